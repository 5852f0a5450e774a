#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, in build-fuzz/) and runs each for the given number of
# seconds (default 60), starting from its committed seed corpus. What a run finds goes to
# build-fuzz/fuzz-corpus/<target>/ (new inputs) and build-fuzz/fuzz-artifacts/ (failing inputs);
# the committed corpus is only read. Usage: scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
build_dir="${KW_FUZZ_BUILD_DIR:-build-fuzz}"
KW_BUILD_DIR="$build_dir" KW_BUILD_TYPE=RelWithDebInfo \
  KW_CMAKE_ARGS="-DKW_FUZZ=ON -DKW_BUILD_TESTS=OFF -DKW_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++-14" \
  KW_BUILD_TARGET=kw_fuzzers ./scripts/setup.sh
# Each target once over its seeds (the same run as the fuzz build's tests).
LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0" ctest --test-dir "$build_dir" --output-on-failure --timeout 300

# Leaks inside the units library are its own (fuzz/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(strval version versionfile pagesetup measurement)
mkdir -p "$build_dir/fuzz-artifacts"
for t in "${targets[@]}"; do
  work="$build_dir/fuzz-corpus/$t"
  mkdir -p "$work"
  log="$build_dir/fuzz-$t.log"
  echo "fuzz_$t: ${seconds} s"
  if ! "$build_dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build_dir/fuzz-artifacts/$t-" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$t FAILED (log: $log)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz_$t: ${runs:-?} executions in ${seconds} s, corpus $(ls "$work" | wc -l) new inputs"
done
