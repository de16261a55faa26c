#!/usr/bin/env bash
# Installs what is missing, builds the program and its data (no test, no
# measure) and starts it in a working folder in the build tree (build/run/),
# which holds the meaning store and the card pictures. The deck file is
# copied there only when it is missing, so that the order saved by "Fin"
# carries over to the next run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build" -DBUILD_TESTING=OFF -- melvane melvane-data melvanecards

work="$top/build/run"
mkdir -p "$work"
cp "$top/build/data/zo.dir" "$work/"
cp "$top"/build/data/cards/*.jpg "$work/"
[ -e "$work/zocards.txt" ] || cp "$top/data/zocards.txt" "$work/"
cd "$work"
exec "$top/build/app/melvane"
