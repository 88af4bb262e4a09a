#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test (Qt on its offscreen platform); builds the program and the
# tests with clang too. ZV_JOBS limits the jobs of the builds and of the
# test run (unset: the build's default and one test a core).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/jobs.sh"
"$here/scripts/deps.sh"
build="$here/build/test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON
cmake --build "$build" "${build_jobs[@]}"
# The same code compiled with clang as well: building is the check, the test
# run below is the GCC build's.
clang_build="$here/build/clang"
cmake -S "$here" -B "$clang_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZV_BENCH=OFF
cmake --build "$clang_build" "${build_jobs[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
# Only system libraries that leak on their own are suppressed.
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1
cd "$build"
ctest --output-on-failure -j "$test_jobs" "$@"
