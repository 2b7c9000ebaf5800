#!/usr/bin/env bash
# The paths that only a real X server with a window manager shows, tried on the
# program as it ships: the keyboard focus after a plan opens (command line,
# second start, Ctrl+N), Save with nothing changed and with a cell editor open,
# and a second start whose plan asks a question while the first program holds
# typed text. Keys and the mouse are real X events (xdotool); what happened is
# read from the files the program saves.
#   echtes_x.sh KOB_PROGRAMM FIXTURE_PLAN
set -uo pipefail

kob=$(realpath "$1")
vorlage=$(realpath "$2")
arbeit=$(mktemp -d)
fehler=0
prozesse=()

aufraeumen() {
  for p in "${prozesse[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehlschlag() { echo "FEHLER: $*" >&2; fehler=1; }

# Waits up to five seconds for a shell condition.
warten_auf() {
  for _ in $(seq 50); do
    eval "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

anzeige_starten() {
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$arbeit/anzeige" 2>/dev/null &
  prozesse+=($!)
  warten_auf "[ -s '$arbeit/anzeige' ]" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$arbeit/anzeige")"
  openbox --sm-disable >/dev/null 2>&1 &
  prozesse+=($!)
  warten_auf "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
    || { echo "openbox did not start" >&2; exit 1; }
}

# A teacher of our own: settings, runtime folder and plans in the work folder.
umgebung_einrichten() {
  export HOME=$arbeit/home XDG_CONFIG_HOME=$arbeit/config XDG_DATA_HOME=$arbeit/daten
  export XDG_RUNTIME_DIR=$arbeit/laufzeit LC_ALL=C.UTF-8
  unset KOB_EINSTELLUNGEN QT_QPA_PLATFORM
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/KOB" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # No recovery question, no reminder in the way of the keys.
  printf '[General]\nSpeichern=0\nXSL=0\n' > "$XDG_CONFIG_HOME/KOB/KOB.conf"
  plaene=$arbeit/plaene
  mkdir -p "$plaene"
  for name in Kurs B Gesperrt1 Gesperrt2 Gesperrt3; do cp "$vorlage" "$plaene/$name.xml"; done
  # A colleague's plans: each answer gets a plan of its own.
  for n in 1 2 3; do
    printf 'anna,anderer-rechner,4711,2026-03-02T07:45:00\n' > "$plaene/.~lock.Gesperrt$n.xml#"
  done
  head -c 300 "$vorlage" > "$plaene/Kaputt.xml"
}

aktives_fenster() { xdotool getactivewindow getwindowname 2>/dev/null; }

# The program has the keyboard once its main window is the active one.
erster_start() {
  "$kob" "$@" &
  erster=$!
  prozesse+=("$erster")
  sleep 1.5 # the splash
  warten_auf "aktives_fenster | grep -q '^KOB-PLANUNG'" \
    || { fehlschlag "main window not active after the start (active: $(aktives_fenster))"; exit 1; }
}

lebt() { kill -0 "$erster" 2>/dev/null; }

tasten() { xdotool key --clearmodifiers --delay 60 "$@"; sleep 0.3; }
tippen() { xdotool type --delay 40 "$1"; sleep 0.2; }

# The file holds text within five seconds.
enthaelt() { warten_auf "grep -q -- '$2' '$1'"; }
zaehle() { grep -o -- "$2" "$1" | wc -l; }

fall_kommandozeile() {
  echo "-- a plan from the command line takes keys at once"
  tasten Right
  tippen "Eins"
  tasten Return ctrl+s
  enthaelt "$plaene/Kurs.xml" '<LS>Eins</LS>' || fehlschlag "typing after the start did not reach the grid"
  tasten ctrl+c Down ctrl+v ctrl+s
  warten_auf "[ \$(zaehle '$plaene/Kurs.xml' '<LS>Eins</LS>') -eq 2 ]" \
    || fehlschlag "Ctrl+C, Down, Ctrl+V did not copy the cell"
  tasten ctrl+z ctrl+s
  warten_auf "[ \$(zaehle '$plaene/Kurs.xml' '<LS>Eins</LS>') -eq 1 ]" \
    || fehlschlag "Ctrl+Z did not take the paste back"
  local zeilen
  zeilen=$(zaehle "$plaene/Kurs.xml" '<ZEILE>')
  tasten Insert ctrl+s
  warten_auf "[ \$(zaehle '$plaene/Kurs.xml' '<ZEILE>') -gt $zeilen ]" \
    || fehlschlag "Insert did not add a row"
}

fall_speichern_mit_offenem_editor() {
  echo "-- Ctrl+S with the first cell edit still open"
  tasten Down
  tippen "Offen"
  tasten ctrl+s
  enthaelt "$plaene/Kurs.xml" 'Offen' || fehlschlag "Ctrl+S ignored the open cell editor"
}

fall_unveraendert_speichern() {
  echo "-- Ctrl+S on an unchanged plan writes it again"
  rm -f "$plaene/Kurs.xml"
  tasten ctrl+s
  warten_auf "[ -f '$plaene/Kurs.xml' ]" || fehlschlag "Ctrl+S did not write the unchanged plan"
}

fall_neuer_plan() {
  echo "-- Ctrl+N: type, Ctrl+S names the new plan"
  tasten ctrl+n Right
  tippen "Neu"
  tasten Return ctrl+s
  warten_auf "aktives_fenster | grep -q 'Speichern unter'" \
    || { fehlschlag "Ctrl+S on a new plan opened no Save As (active: $(aktives_fenster))"; return; }
  tippen "$plaene/Neu.xml"
  tasten Return
  enthaelt "$plaene/Neu.xml" '<LS>Neu</LS>' || fehlschlag "the new plan lost its typing"
}

# A second start hands a plan over; its opening asks, the teacher answers
# with keys, and the first program goes on with everything typed before.
fall_zweiter_start() {
  local plan=$1 fenster=$2 antwort=$3
  echo "-- second start with $plan, answered by $antwort"
  "$kob" "$plaene/$plan" || fehlschlag "the second start failed"
  if [ -n "$fenster" ]; then
    warten_auf "aktives_fenster | grep -q '$fenster'" \
      || fehlschlag "no question „$fenster“ for $plan (active: $(aktives_fenster))"
    # shellcheck disable=SC2086 # several keys, one after the other
    tasten $antwort
  fi
  sleep 0.5
  lebt || { fehlschlag "the first program died after the answer to $plan"; return 1; }
}

fall_uebergabe_nimmt_tasten() {
  echo "-- a plan handed over takes keys at once"
  "$kob" "$plaene/B.xml" || fehlschlag "the second start failed"
  sleep 0.5
  tasten Right
  tippen "Zwei"
  tasten Return ctrl+s
  enthaelt "$plaene/B.xml" '<LS>Zwei</LS>' || fehlschlag "typing after a handover did not reach the grid"
}

anzeige_starten
umgebung_einrichten
cd "$plaene" || exit 1
erster_start Kurs.xml
fall_kommandozeile
fall_speichern_mit_offenem_editor
fall_unveraendert_speichern
fall_neuer_plan
nummer=0
for antwort in Return Escape "Tab Return"; do
  fall_zweiter_start Gesperrt$((++nummer)).xml "Plan geöffnet" "$antwort" || break
done
lebt && fall_zweiter_start Kaputt.xml "Fehler" Return
lebt && fall_zweiter_start Fehlt.xml "Fehler" Return
lebt && fall_uebergabe_nimmt_tasten
exit $fehler
