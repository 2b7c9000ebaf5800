#!/bin/sh
# Writes the release history of NEWS in Debian's changelog format, the form
# dpkg and lintian expect of /usr/share/doc/kob/changelog.gz.
#   debian-changelog.sh NEWS "Name <address>" CHANGELOG
# A release in NEWS starts with a line "KOB <version>, <YYYY-MM-DD>"; its
# items start with "* ", their continuation lines with two spaces.
set -eu
news=$1 betreuer=$2 ziel=$3
awk -v betreuer="$betreuer" '
function abschliessen(  befehl, datum) {
  if (version == "") return
  befehl = "LC_ALL=C TZ=UTC date -R -d " tag
  befehl | getline datum
  close(befehl)
  print ""
  print " -- " betreuer "  " datum
  print ""
}
/^KOB [0-9][0-9.]*, [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/ {
  abschliessen()
  version = $2; sub(/,$/, "", version); tag = $3
  print "kob (" version ") unstable; urgency=medium"
  print ""
  next
}
version != "" && /^(\* |  )/ { print "  " $0 }
END { abschliessen() }
' "$news" >"$ziel"
