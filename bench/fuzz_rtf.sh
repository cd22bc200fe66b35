#!/usr/bin/env bash
# Fuzzes the RTF reader with libFuzzer (clang) for a while, 15 minutes unless
# told otherwise:  bench/fuzz_rtf.sh [seconds] [build-dir]
# Starts from the committed fixtures and earlier findings; a crash, hang or
# memory blow-up leaves its input in the build folder's fuzz-findings/.  A
# finding, once fixed, goes into tests/fuzz/rtf_regressions/ so the normal
# test run reads it every time.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-900}
build=${2:-$here/build-fuzz}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVM_FUZZ=ON
fi
cmake --build "$build" --target rtf_fuzz --parallel 2

corpus=$build/fuzz-corpus
findings=$build/fuzz-findings
mkdir -p "$corpus" "$findings"
cp -n "$here"/tests/platform/richtext/fixtures/*.rtf "$here"/tests/fuzz/rtf_regressions/* "$corpus"/ 2>/dev/null || true
cd "$findings"
QT_QPA_PLATFORM=offscreen "$build/bin/rtf_fuzz" "$corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=20000 \
  -artifact_prefix="$findings/" -print_final_stats=1
