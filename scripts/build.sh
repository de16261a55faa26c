#!/usr/bin/env bash
# build.sh DIR [cmake options...] [-- targets...]: configures the project
# into DIR and builds the targets named, or all of them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
options=()
while (($#)) && [ "$1" != -- ]; do
    options+=("$1")
    shift
done
targets=()
if (($#)); then
    shift
    targets=(--target "$@")
fi
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
