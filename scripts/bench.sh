#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every benchmark program with the
# arguments given (for example --benchmark_filter=Panel or
# --benchmark_min_time=0.1s). The build names its benchmark programs in
# benchmarks.txt; helper programs that a benchmark launches are not in that
# list and are not run on their own. ZV_JOBS limits the build's jobs, as in
# the other scripts.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/jobs.sh"
"$here/scripts/deps.sh"
build="$here/build/bench"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF
cmake --build "$build" "${build_jobs[@]}"
export QT_QPA_PLATFORM=offscreen
list="$build/benchmarks.txt"
if [ ! -s "$list" ]; then
  echo "bench.sh: the build names no benchmark program ($list)" >&2
  exit 1
fi
# The timing option as the installed Google Benchmark reads it: before 1.8
# --benchmark_min_time takes plain seconds ("0.5") and refuses the "0.5s" that
# later versions document, so that form is handed on without its "s".
version="$(dpkg-query -W -f='${Version}' libbenchmark-dev 2>/dev/null || true)"
args=()
for arg in "$@"; do
  if [[ $arg =~ ^--benchmark_min_time=([0-9.]+)s$ ]] && [ -n "$version" ] \
      && dpkg --compare-versions "$version" lt 1.8; then
    arg="--benchmark_min_time=${BASH_REMATCH[1]}"
  fi
  args+=("$arg")
done
status=0
while IFS= read -r program; do
  [ -n "$program" ] || continue
  echo "== $(basename "$program")"
  # A failing program does not keep the others from running; the script fails at the end.
  "$program" "${args[@]}" || status=$?
done < "$list"
exit "$status"
