#!/usr/bin/env bash
# The program's command line as a script or a shell meets it, without a
# display: help and version, wrong calls, and the jobs that draw nothing
# starting without the GUI.
#   aufruf.sh KOB VERSION PLAN.xml
source "$(dirname "$0")/pruefen.sh"
kob=$1 version=$2 plan=$3
export HOME=$tmp/home KOB_EINSTELLUNGEN=$tmp/KOB.conf
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"

rc=0; hilfe=$(ohne_anzeige "$kob" --help 2>"$tmp/err") || rc=$?
gleich "--help exit code" "$rc" 0
enthaelt "--help" "$hilfe" "Aufruf: kob [PLAN.xml …]"
enthaelt "--help" "$hilfe" "Optionen:"
for option in --kalender-erstellen --bundesland --herbstferien --frei --pdf --alles --kopien \
              --kalender-pdf --liste --schueler --lehrer --csv --txt --ics --abdeckung --version; do
  enthaelt "--help names $option" "$hilfe" "$option"
done
gleich "--help writes no errors" "$(cat "$tmp/err")" ""

rc=0; v=$(ohne_anzeige "$kob" --version) || rc=$?
gleich "--version exit code" "$rc" 0
gleich "--version" "$v" "kob $version"
rc=0; v=$(ohne_anzeige "$kob" -v) || rc=$?
gleich "-v" "$rc $v" "0 kob $version"

# Wrong calls: a short usage on standard error, nothing on standard output, exit 2.
falsch() { # falsch MESSAGE ARGS...
  local erwartet=$1; shift
  local rc=0 aus
  aus=$(ohne_anzeige "$kob" "$@" 2>"$tmp/err") || rc=$?
  gleich "kob $* exit code" "$rc" 2
  gleich "kob $* standard output" "$aus" ""
  enthaelt "kob $*" "$(head -1 "$tmp/err")" "$erwartet"
  enthaelt "kob $*" "$(cat "$tmp/err")" "kob --help"
  [ "$(wc -l <"$tmp/err")" -le 10 ] || fehlschlag "kob $*: usage longer than 10 lines"
}
falsch "Unbekannte Option „--gibtsnicht“." --gibtsnicht
falsch "Unbekannte Option „-x“." -x "$plan"
falsch "Nach „--csv“ fehlt ein Wert." "$plan" --csv
falsch "„--alles“ gilt nur mit „--pdf“." --alles "$plan"
falsch "„--csv“ braucht genau einen Plan." --csv "$tmp/a.csv"
falsch "„--abdeckung“ braucht genau einen Plan." --abdeckung
falsch "„--abdeckung“ nimmt keinen Wert." --abdeckung=x "$plan"

# The editor needs a display and says so; the jobs do not.
rc=0; ohne_anzeige "$kob" "$plan" 2>"$tmp/err" || rc=$?
gleich "editor without a display: exit code" "$rc" 1
enthaelt "editor without a display" "$(cat "$tmp/err")" "Keine Anzeige gefunden"
# A display named but not answering: the same, in German, with only our message.
rc=0; ohne_anzeige env DISPLAY=:9876 "$kob" "$plan" 2>"$tmp/err" || rc=$?
gleich "editor with a display that does not answer: exit code" "$rc" 1
gleich "editor with a display that does not answer" "$(cat "$tmp/err")" \
  "kob: Die Anzeige „:9876“ lässt sich nicht öffnen. Starten Sie das Programm in einer laufenden Anzeige oder in einer virtuellen: xvfb-run kob"

# Jobs that draw nothing never load the GUI libraries, nor a platform plugin:
# one that does not exist does not stop them.
ldd "$kob" | grep -E "libQt6(Gui|Widgets|PrintSupport)" && fehlschlag "kob links a GUI library"
for art in csv txt; do
  rc=0; ohne_anzeige env QT_QPA_PLATFORM=gibtsnicht "$kob" --$art "$tmp/aus.$art" "$plan" \
    2>"$tmp/err" || rc=$?
  gleich "--$art exit code" "$rc" 0
  gleich "--$art messages" "$(cat "$tmp/err")" ""
  [ -s "$tmp/aus.$art" ] || fehlschlag "--$art wrote no file"
done
rc=0; ohne_anzeige env QT_QPA_PLATFORM=gibtsnicht "$kob" --ics "$tmp/aus.ics" "$plan" \
  2>"$tmp/err" || rc=$?
gleich "--ics exit code" "$rc" 0
enthaelt "--ics" "$(head -c 15 "$tmp/aus.ics")" "BEGIN:VCALENDAR"
rc=0; ohne_anzeige "$kob" --ics "$tmp/x.ics" "$tmp/fehlt.xml" 2>"$tmp/err" || rc=$?
gleich "--ics of a missing plan: exit code" "$rc" 1
rc=0; ohne_anzeige env QT_QPA_PLATFORM=gibtsnicht "$kob" --kalender-erstellen 2024-09-02 \
  2024-11-08 2>"$tmp/err" || rc=$?
gleich "--kalender-erstellen exit code" "$rc" 0
[ -s "$HOME/.local/share/KOB/Kalender.str" ] || fehlschlag "--kalender-erstellen wrote no calendar"

# The PDF prints run in kob-fenster, which kob becomes; it needs no display either.
rc=0; ohne_anzeige "$kob" --pdf "$tmp/plan.pdf" "$plan" 2>"$tmp/err" || rc=$?
gleich "--pdf exit code" "$rc" 0
gleich "--pdf messages" "$(cat "$tmp/err")" ""
enthaelt "--pdf" "$(head -c 5 "$tmp/plan.pdf")" "%PDF-"

# A failing job keeps its message and exit code.
rc=0; ohne_anzeige "$kob" --csv "$tmp/x.csv" "$tmp/fehlt.xml" 2>"$tmp/err" || rc=$?
gleich "--csv of a missing plan: exit code" "$rc" 1
enthaelt "--csv of a missing plan" "$(cat "$tmp/err")" "fehlt.xml"

# The coverage of a plan's curriculum: tab-separated lines on standard output,
# without the GUI. The sample plan lies beside its curriculum.
beispiele=$(dirname "$plan")/../../../examples
tab=$'\t'
rc=0; aus=$(ohne_anzeige env QT_QPA_PLATFORM=gibtsnicht "$kob" --abdeckung \
  "$beispiele/Projektpraktikum.xml" 2>"$tmp/err") || rc=$?
gleich "--abdeckung exit code" "$rc" 0
gleich "--abdeckung" "$aus" "Kompetenzbereich${tab}Bezeichnung${tab}geplant${tab}Soll
PP${tab}Projektpraktikum${tab}20${tab}20
Summe${tab}${tab}28${tab}"
gleich "--abdeckung messages" "$(cat "$tmp/err")" ""
# An id the curriculum does not have is named on standard error; its row
# still counts in the sum.
mkdir -p "$tmp/lp"
cp "$beispiele/Rauwarenzurichter.lehrplan.xml" "$tmp/lp/"
sed 's|<KB>PP</KB></ZEILE>|<KB>ALT</KB></ZEILE>|' "$beispiele/Projektpraktikum.xml" >"$tmp/lp/Alt.xml"
sed -i '0,/<KB>ALT<\/KB>/s|<KB>ALT</KB>|<KB>PP</KB>|' "$tmp/lp/Alt.xml"
rc=0; aus=$(ohne_anzeige "$kob" --abdeckung "$tmp/lp/Alt.xml" 2>"$tmp/err") || rc=$?
gleich "--abdeckung with an unknown id: exit code" "$rc" 0
enthaelt "--abdeckung with an unknown id" "$aus" "PP${tab}Projektpraktikum${tab}4${tab}20"
enthaelt "--abdeckung with an unknown id" "$aus" "Summe${tab}${tab}28${tab}"
enthaelt "--abdeckung names the unknown id" "$(cat "$tmp/err")" "„ALT“ (4 Zeilen) ist unbekannt"
# No curriculum, or one that cannot be read: a German message and 1.
rc=0; aus=$(ohne_anzeige "$kob" --abdeckung "$plan" 2>"$tmp/err") || rc=$?
gleich "--abdeckung without a curriculum: exit code" "$rc" 1
gleich "--abdeckung without a curriculum: standard output" "$aus" ""
enthaelt "--abdeckung without a curriculum" "$(cat "$tmp/err")" "ist mit keinem Lehrplan verbunden"
rm "$tmp/lp/Rauwarenzurichter.lehrplan.xml"
rc=0; aus=$(ohne_anzeige "$kob" --abdeckung "$tmp/lp/Alt.xml" 2>"$tmp/err") || rc=$?
gleich "--abdeckung with its curriculum missing: exit code" "$rc" 1
enthaelt "--abdeckung with its curriculum missing" "$(cat "$tmp/err")" "Rauwarenzurichter.lehrplan.xml"
echo '<lehrplan><beruf>x</beruf>' >"$tmp/lp/Rauwarenzurichter.lehrplan.xml"
rc=0; ohne_anzeige "$kob" --abdeckung "$tmp/lp/Alt.xml" >/dev/null 2>"$tmp/err" || rc=$?
gleich "--abdeckung with a damaged curriculum: exit code" "$rc" 1
enthaelt "--abdeckung with a damaged curriculum" "$(cat "$tmp/err")" "Zeile 2, Spalte 1:"
rc=0; ohne_anzeige "$kob" --abdeckung "$tmp/fehlt.xml" >/dev/null 2>"$tmp/err" || rc=$?
gleich "--abdeckung of a missing plan: exit code" "$rc" 1

# An output never replaces its own input, another plan or a folder: exit code
# 1, a German message, every file as it was. The PDF prints too, in kob-fenster.
mkdir -p "$tmp/ordner"
cp "$plan" "$tmp/Kurs.xml"
cp "$plan" "$tmp/Anderer.xml"
ln -s "$tmp/Kurs.xml" "$tmp/Verweis.xml"
kalender=$HOME/.local/share/KOB/Kalender.str
stand() { cat "$tmp/Kurs.xml" "$tmp/Anderer.xml" "$kalender" "$kalender.regeln" | sha1sum; ls -A "$tmp/ordner"; }
vorher=$(stand)
abgelehnt() { # abgelehnt MESSAGE ARGS...
  local erwartet=$1; shift
  local rc=0
  ohne_anzeige "$kob" "$@" 2>"$tmp/err" || rc=$?
  gleich "kob $* exit code" "$rc" 1
  enthaelt "kob $*" "$(cat "$tmp/err")" "$erwartet"
  gleich "kob $* leaves every file as it was" "$(stand)" "$vorher"
}
for art in csv txt ics pdf; do
  abgelehnt "ist zugleich die Eingabe" --$art "$tmp/Kurs.xml" "$tmp/Kurs.xml"
  abgelehnt "ist zugleich die Eingabe" --$art "$tmp/Verweis.xml" "$tmp/Kurs.xml"
  abgelehnt "ist ein KOB-Plan" --$art "$tmp/Anderer.xml" "$tmp/Kurs.xml"
  abgelehnt "ist ein Ordner" --$art "$tmp/ordner" "$tmp/Kurs.xml"
  abgelehnt "ist ein KOB-Kalender" --$art "$kalender" "$tmp/Kurs.xml"
  abgelehnt "Gründe der freien Tage" --$art "$kalender.regeln" "$tmp/Kurs.xml"
done
abgelehnt "ist zugleich die Eingabe" --kalender-pdf "$kalender" --liste
abgelehnt "ist ein KOB-Plan" --kalender-pdf "$tmp/Kurs.xml" --lehrer
ende
