#!/usr/bin/env bash
# Runs every fuzz target side by side for longer than CI does: fuzz/run.sh [seconds] [build folder].
# The same CTest tests as CI's fuzz label, given more time; new inputs grow the build's corpus and
# crashing inputs land in <build>/fuzz/artifacts/. Ends with each target's executions and result.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=${2:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -DZU_FUZZ=ON -DBUILD_TESTING=OFF -DZU_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$build" -j"$(nproc)"

log="$build/fuzz/last-run.log"
status=0
ctest --test-dir "$build" -L fuzz -j"$(nproc)" -V >"$log" 2>&1 || status=$?
# ctest -V prefixes each line of a test's output with the test's number.
for number in $(grep -oE '^ *[0-9]+: Test command' "$log" | grep -oE '[0-9]+'); do
  name=$(grep -m1 -oE "^ *$number: Test command: [^ ]*" "$log" | sed 's|.*/||')
  runs=$(grep -E "^ *$number: stat::number_of_executed_units" "$log" | grep -oE '[0-9]+$' || echo '?')
  result=$(grep -oE "fuzz\.$name \.+\**( *[A-Za-z]+)+" "$log" | grep -oE '(Passed|Failed|Timeout)' | head -1 || true)
  echo "$name: ${result:-?}, $runs executions"
done
exit $status
