#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own (build-asan/ by default) and runs the whole test
# suite there.  Any finding stops the test that made it, so the run passes
# only when the sanitizers found nothing.
# Usage: scripts/sanitize.sh [build-dir] [extra ctest arguments...]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build-asan}
shift || true

# Same ccache as the ordinary build: paths relative to the source folder.
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# halt_on_error: a finding is a failed test, not a line lost in the log.
# Leaks are looked for too; the suppressions cover only what the system's
# libraries keep until the process ends.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$build/build.ninja" ]; then
  # -O1 keeps the build and the runs quick enough while the reports still
  # name the right lines.
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
cd "$build"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 900 "$@"
