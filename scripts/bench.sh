#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
build="$here/build/bench"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
for b in "$build"/bench/bench_* "$build"/bin/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
