#!/usr/bin/env bash
# bench-startup.sh [RUNS]: the oracle's start-up against a bare Qt window.
#
# In a private X server (Xvfb) with a window manager (openbox), starts each
# program RUNS times (default 9), alternating, and measures the time from
# launch to its first window mapped and its peak resident memory. Prints the
# medians and the ratios oracle / bare window. A measure, not a test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build" >/dev/null

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

cp "$top/build/data/zo.dir" "$top"/build/data/cards/*.jpg "$top/data/zocards.txt" "$work/"
watch="$top/build/tools/bench/melvane-mapwatch"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

: >"$work/oracle" && : >"$work/bare"
for i in $(seq "$runs"); do
    (cd "$work" && "$watch" 0.5 -- "$top/build/app/melvane") >>"$work/oracle"
    "$watch" 0.5 -- "$top/build/tools/bench/melvane-bare" >>"$work/bare"
done

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }
om=$(field map_ms "$work/oracle"); bm=$(field map_ms "$work/bare")
or=$(field maxrss_kb "$work/oracle"); br=$(field maxrss_kb "$work/bare")
printf '%-22s %12s %12s %8s\n' "median of $runs runs" oracle "bare window" ratio
printf '%-22s %12.1f %12.1f %8.3f\n' "launch to map (ms)" "$om" "$bm" "$(awk -v a="$om" -v b="$bm" 'BEGIN {print a / b}')"
printf '%-22s %12d %12d %8.3f\n' "peak memory (KiB)" "$or" "$br" "$(awk -v a="$or" -v b="$br" 'BEGIN {print a / b}')"
