#!/usr/bin/env bash
# Builds the program with its resources and starts it. ZV_JOBS limits the
# build's jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/jobs.sh"
# Without the ALSA sequencer the default MIDI back end has no ports: say how
# to use JACK instead (unless it is chosen already), before the long build and
# again as the program starts, beside what it says about MIDI.
api="${ZUVOV_VARNEL_MIDI_API:-}"
jack_hint() {
  if [ ! -e /dev/snd/seq ] && [ "${api,,}" != "jack" ]; then
    echo "run.sh: no ALSA sequencer here (/dev/snd/seq is missing), so MIDI through ALSA will not work." >&2
    echo "run.sh: start a JACK server (e.g. 'jackd -d dummy') and run with ZUVOV_VARNEL_MIDI_API=jack to use it." >&2
  fi
}
jack_hint
"$here/scripts/deps.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCH=OFF
# A plain build makes the program and, beside its bin/ folder, Resources/.
cmake --build "$build" "${build_jobs[@]}"
jack_hint
exec "$build/bin/zuvov-varnel" "$@"
