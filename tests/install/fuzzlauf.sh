#!/usr/bin/env bash
# The fuzz runner's report: a target that ran fewer than 1,000 inputs is named
# in a warning and the run ends with 3, so that "0 new findings" of a target
# that hardly ran is never taken for a clean result.
#   fuzzlauf.sh FUZZ_RUN
source "$(dirname "$0")/pruefen.sh"
lauf=$1

# Stand-ins for libFuzzer programs: they report a number of runs as libFuzzer
# does and find nothing.
attrappe() { # attrappe NAME RUNS
  printf '#!/usr/bin/env bash\necho "#%s\tDONE   cov: 10 ft: 10 corp: 1/1b exec/s: 1 rss: 30Mb"\n' "$2" \
    >"$tmp/ziele/$1"
  chmod +x "$tmp/ziele/$1"
}
mkdir -p "$tmp/ziele"
attrappe fuzz_langsam 11
attrappe fuzz_schnell 250000

rc=0; "$lauf" "$tmp/ziele" 1 >"$tmp/bericht" 2>&1 || rc=$?
bericht=$(cat "$tmp/bericht")
gleich "too few runs: exit code" "$rc" 3
enthaelt "the warning" "$bericht" "WARNING: fewer than 1000 runs"
enthaelt "the slow target named with its runs" "$bericht" "  fuzz_langsam (11)"
case "$bericht" in *"fuzz_schnell (250000)"*) fehlschlag "a target with enough runs is named" ;; esac
enthaelt "the summary line" "$(grep '^fuzz_langsam' "$tmp/bericht")" "(too few runs)"

rc=0; "$lauf" "$tmp/ziele" 1 fuzz_schnell >"$tmp/bericht" 2>&1 || rc=$?
gleich "enough runs: exit code" "$rc" 0
case "$(cat "$tmp/bericht")" in *WARNING*) fehlschlag "a warning without cause" ;; esac
ende
