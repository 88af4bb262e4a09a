# Sourced by the build scripts: how many jobs the build and the test run may
# use at once. ZV_JOBS, when set, limits both (on a machine shared with
# others); unset, the build takes Ninja's own default and the tests one job a
# core.
if [ -n "${ZV_JOBS:-}" ]; then
  if ! [[ $ZV_JOBS =~ ^[1-9][0-9]*$ ]]; then
    echo "$(basename "$0"): ZV_JOBS must be a whole number of jobs above 0, not '$ZV_JOBS'" >&2
    exit 2
  fi
  build_jobs=(-j "$ZV_JOBS")
  test_jobs="$ZV_JOBS"
else
  build_jobs=()
  test_jobs="$(nproc)"
fi
