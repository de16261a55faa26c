#!/usr/bin/env bash
# bench-transitions.sh [RUNS]: the oracle's moves between windows against a
# floor program that shows the same windows with no logic.
#
# In a private X server (Xvfb) with a window manager (openbox), runs each
# program RUNS times (default 15), alternating. In each run the watcher
# (tools/bench/transwatch.cpp) clicks the menu's "Tirage", then 6 times the
# card table's "Auto" and the result window's "OK", and times each click to
# the first full paint of the window it opens, seen through the X DAMAGE
# extension, and the processor time that the program's threads used
# meanwhile (/proc/PID/task/*/schedstat). The floor
# (tools/bench/transfloor.cpp) lays out the same windows, controls, pictures
# and fonts, and its "Auto" reads three card pictures from the working
# folder as the oracle does. Prints the medians and the ratios oracle /
# floor. A measure, not a test: on a busy machine the figures spread, and
# more runs steady the medians.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
rounds=6
. "$top/scripts/bench-session.sh"
watch="$top/build/tools/bench/melvane-transwatch"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

: >"$work/oracle" && : >"$work/floor"
for i in $(seq "$runs"); do
    (cd "$work" && "$watch" "$rounds" -- "$top/build/app/melvane" 2>/dev/null) >>"$work/oracle"
    (cd "$work" && "$watch" "$rounds" -- "$top/build/tools/bench/melvane-transfloor" 2>/dev/null) >>"$work/floor"
done

field() { sed -n "s/^step=$1 .*$2=\([0-9.]*\).*/\1/p" "$3" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print a / b}'; }
printf '%-28s %21s   %21s %8s\n' "median of each move" "click to paint (ms)" "processor time (ms)" ""
printf '%-28s %7s %6s %6s   %7s %6s %6s %8s\n' "" oracle floor ratio oracle floor ratio samples
for step in menu-table auto-result-first auto-result ok-table; do
    case $step in
    menu-table) name='menu -> card table (first)' ;;
    auto-result-first) name='"Auto" -> result (first)' ;;
    auto-result) name='"Auto" -> result (again)' ;;
    ok-table) name='"OK" -> card table' ;;
    esac
    o=$(field $step paint_ms "$work/oracle"); f=$(field $step paint_ms "$work/floor")
    oc=$(field $step cpu_ms "$work/oracle"); fc=$(field $step cpu_ms "$work/floor")
    n=$(grep -c "^step=$step " "$work/oracle")
    printf '%-28s %7.2f %6.2f %6.3f   %7.2f %6.2f %6.3f %8d\n' "$name" "$o" "$f" "$(ratio "$o" "$f")" \
        "$oc" "$fc" "$(ratio "$oc" "$fc")" "$n"
done
