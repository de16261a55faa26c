#!/usr/bin/env bash
# bench-startup.sh [RUNS]: the oracle's start-up against two floors.
# bench-startup.sh --callgrind: the same, counted in instructions.
#
# The floors: a bare black Qt window (melvane-bare), and the menu's own
# screen with none of the program's logic (melvane-floor: the same pictures,
# fonts, labels, options, hidden text box and icon, no deck file and no
# shuffle), shown both without and with Qt's French texts, which the oracle
# loads for its dialogs though this screen shows none of them.
#
# In a private X server (Xvfb) with a window manager (openbox), starts each
# program RUNS times (default 21) after one unmeasured round, in turns whose
# order rotates, and measures the time from launch to its first paint (the
# first drawing into its window, seen through the DAMAGE extension) and to
# its first window mapped, and its peak resident memory. Prints for each the
# median with the quartiles, and the ratios of the oracle's medians to each
# floor's. With --callgrind, runs each program once under callgrind up to its
# first flush to the screen and prints the instructions it executed (valgrind
# needed). A measure, not a test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
callgrind=false
if [ "${1:-}" = --callgrind ]; then
    callgrind=true
    shift
    command -v valgrind >/dev/null || { echo "valgrind est requis (apt-get install valgrind)" >&2; exit 2; }
fi
runs=${1:-21}
. "$top/scripts/bench-session.sh"
bench="$top/build/tools/bench"
names=(oracle floor floor-fr bare)
commands=("$top/build/app/melvane" "$bench/melvane-floor" "$bench/melvane-floor --francais"
    "$bench/melvane-bare")
labels=(oracle "menu floor" "floor + fr" "bare window")

if $callgrind; then
    # Everything the program runs, from the loader on, up to the end of its
    # first flush of painted pixels to the window.
    declare -A ir
    for i in "${!names[@]}"; do
        (cd "$work" && exec valgrind --tool=callgrind --callgrind-out-file="$work/cg.${names[i]}.%p" \
            --dump-after='QBackingStore::flush*' ${commands[i]}) >/dev/null 2>&1 &
        vg=$!
        for _ in $(seq 600); do
            ls "$work"/cg."${names[i]}".*.1 >/dev/null 2>&1 && break
            sleep 0.1
        done
        sleep 1
        kill "$vg"
        wait "$vg" || true
        ir[${names[i]}]=$(sed -n 's/^summary: //p' "$work"/cg."${names[i]}".*.1 | head -n1)
    done
    printf '%-34s %14s %12s\n' "instructions to first paint" count "oracle / it"
    for i in "${!names[@]}"; do
        printf '%-34s %14d %12.3f\n' "${labels[i]}" "${ir[${names[i]}]}" \
            "$(awk -v a="${ir[oracle]}" -v b="${ir[${names[i]}]}" 'BEGIN {print a / b}')"
    done
    exit 0
fi

# One measured run. The watcher can miss a first paint that comes before it
# has started watching the new window (a loaded machine); such a run is made
# again.
watch() {
    for _ in 1 2 3; do
        (cd "$work" && "$bench/melvane-mapwatch" 0.5 -- $1) && return
    done
    return 1
}
for i in "${!names[@]}"; do watch "${commands[i]}" >/dev/null; done
for i in "${!names[@]}"; do : >"$work/${names[i]}"; done
for r in $(seq 0 $((runs - 1))); do
    for k in "${!names[@]}"; do
        i=$(((r + k) % ${#names[@]}))
        watch "${commands[i]}" >>"$work/${names[i]}"
    done
done

# Median, first and third quartile (nearest rank) of a field of a program.
stats() {
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/$2" | sort -n |
        awk '{a[NR]=$1} END {m=(NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2);
             print m, a[int((NR+3)/4)], a[int((3*NR+3)/4)]}'
}
printf '%s runs each; median (first quartile - third quartile)\n' "$runs"
printf '%-20s %-26s %-26s %-26s\n' "" "launch to paint (ms)" "launch to map (ms)" "peak memory (KiB)"
declare -A med
for i in "${!names[@]}"; do
    line=$(printf '%-20s' "${labels[i]}")
    for f in paint_ms map_ms maxrss_kb; do
        read -r m q1 q3 <<<"$(stats $f "${names[i]}")"
        med[${names[i]}.$f]=$m
        line+=$(printf ' %-26s' "$m ($q1 - $q3)")
    done
    echo "$line"
done
# Each round ran every program once, close in time: the median of the
# round-by-round ratios is less moved by the machine's load than the ratio
# of the medians.
paired() {
    paste <(sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/oracle") \
        <(sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/$2") |
        awk '{print $1 / $2}' | sort -n |
        awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'
}
echo
printf '%-20s %-26s %-26s %-26s\n' "oracle / ..." paint map memory
for i in 1 2 3; do
    line=$(printf '%-20s' "${labels[i]}")
    for f in paint_ms map_ms maxrss_kb; do
        line+=$(printf ' %-26s' "$(awk -v a="${med[oracle.$f]}" -v b="${med[${names[i]}.$f]}" \
            'BEGIN {printf "%.3f", a / b}') ($(printf '%.3f' "$(paired $f "${names[i]}")"))")
    done
    echo "$line"
done
echo "(ratio of the medians, and in brackets the median of the ratios of each round)"
