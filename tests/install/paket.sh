#!/usr/bin/env bash
# The Debian package: built by CPack with computed dependencies, checked by
# lintian as Debian checks its own, its programs hardened, unpacked into a
# temporary root, and the program started from there.
#   paket.sh BUILD_DIR VERSION ID PLAN.xml MAINTAINER [HOMEPAGE]
source "$(dirname "$0")/pruefen.sh"
build=$1 version=$2 id=$3 plan=$4 betreuer=$5 webseite=${6:-}
# CPack builds no package without a maintainer, and none is invented: a
# machine that knows nobody (a fresh one without a git identity) skips.
if [ -z "$betreuer" ]; then
  echo "SKIP: no package maintainer known: set DEBFULLNAME and DEBEMAIL, or git's user.name" \
       "and user.email: the next configure (./kob test) finds them" >&2
  exit 77
fi
pruefe "cpack" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paket"
deb=$(ls "$tmp"/paket/kob_"$version"_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { fehlschlag "no kob_${version}_*.deb"; ende; }

gleich "package version" "$(dpkg-deb -f "$deb" Version)" "$version"
abh=$(dpkg-deb -f "$deb" Depends)
# Found by dpkg-shlibdeps, not written by hand.
for lib in libqt6widgets6 libqt6printsupport6 libqt6core6 libjpeg62-turbo libc6; do
  enthaelt "computed dependency" "$abh" "$lib"
done
# What the program loads without linking it; the German dialogs and the
# dictionary are no mere recommendation, so a minimal install stays German.
for paket in qt6-qpa-plugins fonts-liberation qt6-translations-l10n "hunspell-de-at | hunspell-de-de"; do
  enthaelt "dependency named by hand" ", $abh," ", $paket,"
done
gleich "recommended packages" "$(dpkg-deb -f "$deb" Recommends)" ""

# Control data: the maintainer set at build time, a home page only where one
# is set, a German summary and a long description of several lines.
gleich "maintainer" "$(dpkg-deb -f "$deb" Maintainer)" "$betreuer"
gleich "home page" "$(dpkg-deb -f "$deb" Homepage)" "$webseite"
beschreibung=$(dpkg-deb -f "$deb" Description)
gleich "summary" "$(head -1 <<<"$beschreibung")" \
  "Lehrstoffverteilung für lehrgangsmäßig geführte Berufsschulen"
[ "$(wc -l <<<"$beschreibung")" -ge 5 ] || fehlschlag "long description too short: $beschreibung"
grep -q '^ \.$' <<<"$beschreibung" || fehlschlag "long description has one paragraph only"
lang=$(awk 'length > 80' <<<"$beschreibung")
gleich "description lines over 80 characters" "$lang" ""

# lintian: no error and no warning, and none of them silenced by an override.
# Its whole output, notes included, stands in the test log.
rc=0; lintian --fail-on error,warning --display-info "$deb" >"$tmp/lintian" 2>&1 || rc=$?
sed 's/^/    lintian: /' "$tmp/lintian"
gleich "lintian exit code" "$rc" 0
grep -E '^[EW]: ' "$tmp/lintian" >&2 && fehlschlag "lintian reports errors or warnings"
dpkg-deb -c "$deb" | grep -q 'lintian/overrides' && fehlschlag "the package overrides lintian"

pruefe "dpkg -x" dpkg -x "$deb" "$tmp/wurzel"
for d in usr/bin/kob usr/libexec/kob/kob-fenster usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/mime/packages/$id.xml usr/share/icons/hicolor/256x256/apps/$id.png; do
  [ -f "$tmp/wurzel/$d" ] || fehlschlag "not in the package: $d"
done
doc=usr/share/doc/kob
for d in $doc/copyright $doc/changelog.gz usr/share/man/man1/kob.1.gz; do
  [ -f "$tmp/wurzel/$d" ] || fehlschlag "not in the package: $d"
done
# The copyright file in Debian's machine-readable format, the licence by its
# short name and the full text in the system's common licences.
kopf=$(head -1 "$tmp/wurzel/$doc/copyright")
gleich "copyright format" "$kopf" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
enthaelt "copyright licence" "$(cat "$tmp/wurzel/$doc/copyright")" "License: GPL-3+"
enthaelt "copyright licence" "$(cat "$tmp/wurzel/$doc/copyright")" "/usr/share/common-licenses/GPL-3"
# The release history: the newest entry is this version, by the maintainer.
neu=$(zcat "$tmp/wurzel/$doc/changelog.gz" | head -1)
gleich "newest changelog entry" "$neu" "kob ($version) unstable; urgency=medium"
enthaelt "changelog signed by" "$(zcat "$tmp/wurzel/$doc/changelog.gz")" " -- $betreuer  "
# Compressed as Debian's tools do: no name and no time stamp in the gzip header.
for gz in $doc/changelog.gz usr/share/man/man1/kob.1.gz; do
  kopf=$(od -An -tx1 -N8 "$tmp/wurzel/$gz" | tr -d ' ')
  gleich "$gz gzip header (magic, no name, no time)" "$kopf" 1f8b080000000000
done

# The programs: stripped, and built with the distribution's hardening flags:
# position independent, full RELRO and BIND_NOW, stack protector and
# fortified library calls.
for p in usr/bin/kob usr/libexec/kob/kob-fenster; do
  programm=$tmp/wurzel/$p
  enthaelt "$p stripped" "$(file -b "$programm")" ", stripped"
  enthaelt "$p position independent" "$(readelf -hW "$programm")" "DYN (Position-Independent"
  enthaelt "$p RELRO" "$(readelf -lW "$programm")" "GNU_RELRO"
  readelf -dW "$programm" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW' ||
    fehlschlag "$p: not linked with BIND_NOW"
  symbole=$(readelf --dyn-syms -W "$programm")
  enthaelt "$p stack protector" "$symbole" "__stack_chk_fail"
  grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbole" || fehlschlag "$p: no fortified library call"
done
v=$(ohne_anzeige "$tmp/wurzel/usr/bin/kob" --version) || true
gleich "packaged kob --version" "$v" "kob $version"
pruefe "packaged kob --pdf" ohne_anzeige "$tmp/wurzel/usr/bin/kob" --pdf "$tmp/plan.pdf" "$plan"
ende
