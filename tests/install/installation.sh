#!/usr/bin/env bash
# The installed tree: every file in its freedesktop place, the validators of
# the desktop entry and the AppStream file, and the desktop recognising a plan
# by its content and opening it with KOB; the documents a distribution asks
# for: licence, release history, the manual page with its version.
#   installation.sh BUILD_DIR VERSION ID PLAN.xml RELEASE_DATE LICENCE
source "$(dirname "$0")/pruefen.sh"
build=$1 version=$2 id=$3 plan=$4 datum=$5 lizenz=$6
ziel=$tmp/usr
pruefe "cmake --install" cmake --install "$build" --prefix "$ziel"
share=$ziel/share

dateien=(bin/kob libexec/kob/kob-fenster share/applications/$id.desktop share/metainfo/$id.metainfo.xml
         share/mime/packages/$id.xml share/man/man1/kob.1.gz share/doc/kob/hilfe/index.html
         share/doc/kob/copyright share/doc/kob/changelog.gz
         share/doc/kob/beispiele/Beispiel.xml share/doc/kob/beispiele/Projektpraktikum.xml
         share/doc/kob/beispiele/Rauwarenzurichter.lehrplan.xml share/doc/kob/beispiele/lehrplan.xsd
         share/icons/hicolor/scalable/apps/$id.svg
         share/icons/hicolor/scalable/mimetypes/application-x-kob-plan.svg)
for d in "${dateien[@]}"; do
  [ -f "$ziel/$d" ] || fehlschlag "not installed: $d"
done
for g in 16 22 24 32 48 64 128 256; do
  for bild in apps/$id mimetypes/application-x-kob-plan; do
    png=$share/icons/hicolor/${g}x$g/$bild.png
    enthaelt "icon size" "$(file -b "$png" 2>&1)" "PNG image data, $g x $g,"
  done
done

# Its hints count too: two main categories put KOB twice into some menus.
pruefe "desktop-file-validate" desktop-file-validate "$share/applications/$id.desktop"
grep -E "error|warning|hint" "$tmp/ausgabe" >&2 && fehlschlag "desktop-file-validate complains"
gleich "menu categories" "$(grep '^Categories=' "$share/applications/$id.desktop")" \
  "Categories=Office;"
pruefe "appstreamcli validate" appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
appstream=$(cat "$share/metainfo/$id.metainfo.xml")
enthaelt "AppStream release" "$appstream" "<release version=\"$version\" date=\"$datum\">"
beschreibung=$(xmllint --xpath "string(//release[@version='$version']/description/p[1])" \
  "$share/metainfo/$id.metainfo.xml" 2>/dev/null) || true
[ -n "$beschreibung" ] || fehlschlag "AppStream release $version without a description"
enthaelt "AppStream licence" "$appstream" "<project_license>$lizenz</project_license>"
case "$appstream" in *kobplanung.org*) fehlschlag "AppStream names an invented address" ;; esac

# The manual page, compressed, names this version and its date.
man_kopf=$(zcat "$share/man/man1/kob.1.gz" | head -1)
gleich "manual page header" "$man_kopf" ".TH KOB 1 \"$datum\" \"KOB $version\" \"Benutzerbefehle\""
enthaelt "manual page licence" "$(zcat "$share/man/man1/kob.1.gz")" "GPL\\-3.0\\-or\\-later"
# Every option --help lists has its entry in the manual page, and so has the
# school's settings file.
handbuch=$(zcat "$share/man/man1/kob.1.gz")
for option in $("$ziel/bin/kob" --help | sed -n 's/^  \(-., \)\{0,1\}--\([a-z-]*\).*/\2/p'); do
  case "$handbuch" in *"\\-\\-${option//-/\\-}"*) ;; *) fehlschlag "manual page lacks --$option" ;; esac
done
case "$handbuch" in */etc/xdg/KOB/KOB.conf*) ;; *) fehlschlag "manual page lacks /etc/xdg/KOB/KOB.conf" ;; esac
v=$("$ziel/bin/kob" --version) || true
gleich "installed kob --version" "$v" "kob $version"
# kob finds its part for windows and prints where it was installed.
pruefe "installed kob --pdf" ohne_anzeige "$ziel/bin/kob" --pdf "$tmp/plan.pdf" "$plan"
# The sample plan finds its curriculum beside it, which the schema beside both validates.
beispiele=$ziel/share/doc/kob/beispiele
pruefe "installed kob --abdeckung of the sample" ohne_anzeige "$ziel/bin/kob" --abdeckung \
  "$beispiele/Projektpraktikum.xml"
pruefe "the sample curriculum is valid" xmllint --noout --schema "$beispiele/lehrplan.xsd" \
  "$beispiele/Rauwarenzurichter.lehrplan.xml"

# The desktop of a user who installed into their own data folder.
pruefe "update-mime-database" update-mime-database "$share/mime"
pruefe "update-desktop-database" update-desktop-database "$share/applications"
export XDG_DATA_HOME=$share XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME=$tmp/config
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
gleich "MIME type of a plan" "$(xdg-mime query filetype "$plan")" application/x-kob-plan
printf '<?xml version="1.0"?>\n<andere/>\n' >"$tmp/andere.xml"
gleich "MIME type of other XML" "$(xdg-mime query filetype "$tmp/andere.xml")" application/xml
gleich "program for plans" "$(xdg-mime query default application/x-kob-plan)" "$id.desktop"
gleich "MIME type of a curriculum" \
  "$(xdg-mime query filetype "$beispiele/Rauwarenzurichter.lehrplan.xml")" application/x-kob-lehrplan
ende
