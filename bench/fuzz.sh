#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer (clang), each for the
# given number of seconds (600 unless told), one after another:
#   bench/fuzz.sh [seconds] [target ...]     targets: settings pictures decimal
#                                            listformat sumpad textrows rtf (all by default)
# The build goes to build-fuzz/ (or $VM_FUZZ_BUILD).  Each target starts from
# its seeds and earlier findings (tests/fuzz/seeds/<target>/,
# tests/fuzz/regressions/<target>/, for rtf the reader's fixtures) and grows
# its corpus in build-fuzz/fuzz-corpus/<target>/.  A crash, a failed check, a
# hang or a memory blow-up leaves its input in build-fuzz/fuzz-findings/; once
# fixed it goes into tests/fuzz/regressions/<target>/ so the normal test run
# reads it every time.  The last lines of each run (executions, time) are
# printed as a summary at the end.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings pictures decimal listformat sumpad textrows rtf)
build=${VM_FUZZ_BUILD:-$here/build-fuzz}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVM_FUZZ=ON
fi
cmake --build "$build" --parallel 2 --target "${targets[@]/%/_fuzz}"

summary=$build/fuzz-summary.txt
: >"$summary"
for t in "${targets[@]}"; do
  corpus=$build/fuzz-corpus/$t
  findings=$build/fuzz-findings/$t
  mkdir -p "$corpus" "$findings"
  if [ "$t" = rtf ]; then
    cp -n "$here"/tests/platform/richtext/fixtures/*.rtf "$here"/tests/fuzz/rtf_regressions/* "$corpus"/ 2>/dev/null || true
  else
    cp -n "$here"/tests/fuzz/seeds/"$t"/* "$corpus"/ 2>/dev/null || true
    cp -n "$here"/tests/fuzz/regressions/"$t"/* "$corpus"/ 2>/dev/null || true
  fi
  log=$build/fuzz-$t.log
  echo "== $t: $seconds s"
  status=0
  (cd "$findings" && QT_QPA_PLATFORM=offscreen "$build/bin/${t}_fuzz" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=20000 \
    -artifact_prefix="$findings/" -print_final_stats=1) >"$log" 2>&1 || status=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  secs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo '?')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')
  if [ $status -eq 0 ]; then result=clean; else result="FAILED (exit $status, see $log and $findings)"; fi
  echo "$t: $execs executions in ${secs:-?} s, coverage $cov, $result" | tee -a "$summary"
done
echo "summary in $summary"
