#!/usr/bin/env bash
# What configure says of the optional parts it leaves out, on the machine's own source: a build
# without ALSA and libxkbcommon (as on a machine without libasound2-dev and libxkbcommon-dev)
# says so in one line each, and the end-to-end suites that CI asks for refuse to be left out.
# Usage: configure_test.sh SOURCE_DIR
set -euo pipefail

source=$(cd "$1" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zu-configure-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake -S "$source" -B "$scratch/without" -DCMAKE_DISABLE_FIND_PACKAGE_ALSA=ON -DZU_XKBCOMMON=OFF \
  -DBUILD_TESTING=OFF >"$scratch/without.log" 2>&1 || { cat "$scratch/without.log"; fail "configure without ALSA"; }
for line in "-- zu: sound left out: CMAKE_DISABLE_FIND_PACKAGE_ALSA is on; zu sounds its tones only on the Linux console" \
            "-- zu: keyboards from the system's keymap left out: ZU_XKBCOMMON is off; keyboards are the bundled templates and template files only"; do
  grep -qxF -- "$line" "$scratch/without.log" || { cat "$scratch/without.log"; fail "configure did not say: $line"; }
done
echo "ok: configure without ALSA and libxkbcommon says what it leaves out and why"

set +e
# A tmux that is not there stands for a machine without it.
cmake -S "$source" -B "$scratch/e2e" -DZU_REQUIRE_E2E=ON -DZU_TMUX=/nonexistent/tmux >"$scratch/e2e.log" 2>&1
status=$?
set -e
[ $status != 0 ] || fail "configure with ZU_REQUIRE_E2E went on without tmux"
# CMake breaks an error's lines where it likes.
tr -s ' \n' '  ' <"$scratch/e2e.log" | grep -qF "zu: the end-to-end suites cannot be built: tmux not found (ZU_REQUIRE_E2E is on)" ||
  { cat "$scratch/e2e.log"; fail "configure did not say why it stopped"; }
cmake -S "$source" -B "$scratch/e2e-off" -DZU_TMUX=/nonexistent/tmux >"$scratch/e2e.log" 2>&1 ||
  fail "configure without ZU_REQUIRE_E2E"
grep -qxF -- "-- zu: the end-to-end suites left out: tmux not found" "$scratch/e2e.log" ||
  { cat "$scratch/e2e.log"; fail "configure did not say the end-to-end suites are left out"; }
echo "ok: without tmux the end-to-end suites are refused with ZU_REQUIRE_E2E and left out with a line without it"
