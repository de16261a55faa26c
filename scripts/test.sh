#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and a build under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --tests

jobs=$(nproc)

"$top/scripts/build.sh" "$top/build" -DBUILD_TESTING=ON
(cd "$top/build" && ctest --output-on-failure --parallel "$jobs")

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$top/scripts/build.sh" "$top/build-asan" -DBUILD_TESTING=ON -DMELVANE_SANITIZE=ON
(cd "$top/build-asan" && ctest --output-on-failure --parallel "$jobs")
