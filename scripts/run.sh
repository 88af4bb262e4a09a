#!/usr/bin/env bash
# Builds the program with its resources and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCH=OFF
# A plain build makes the program and, beside its bin/ folder, Resources/.
cmake --build "$build"
exec "$build/bin/zuvov-varnel" "$@"
