#!/usr/bin/env bash
# Runs the checks in .clang-tidy over src/ and tools/, or over the source files given. JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# Debian 12's default, version 14, has no checks for coroutines.
tidy=clang-tidy-19
tools/setup.sh $tidy
cmake --preset quick --log-level=WARNING >/dev/null

(($#)) || set -- src tools
find "$@" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" $tidy -p build/quick --quiet --extra-arg=-fno-caret-diagnostics --extra-arg=-w
echo "clang-tidy found nothing."
