#!/usr/bin/env bash
# The installed program: `cmake --install --strip` into a scratch prefix and into one 120
# characters long, zu run on the installed data from empty folders in tmux (the record in the
# state folder, a record here used as before, a record that is a link, the US keyboard by name),
# the refusals and write errors of the command line, the Debian package's contents and lintian's
# verdict on it, and the manual page's cleanliness.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR. Exits 77 (skipped) after all other checks when the
# source has no bundled data to run zu on.
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zu-install-test.XXXXXX")
socket="zu-install-test-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix="$scratch/prefix"
state="$scratch/state"
data_files=()
for f in "$source"/data/*.key "$source"/data/*.txt; do
  [ -e "$f" ] && data_files+=("$(basename "$f")")
done

# --- cmake --install lays out a normal program ---------------------------------------------
install_into() {
  cmake --install "$build" --prefix "$1" --strip >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; fail "cmake --install --prefix $1 --strip"; }
}
install_into "$prefix"
[ -x "$prefix/bin/zu" ] || fail "no executable bin/zu"
readelf -S "$prefix/bin/zu" | grep -q '\.symtab' && fail "bin/zu was not stripped"
[ -f "$prefix/share/man/man6/zu.6.gz" ] || fail "no share/man/man6/zu.6.gz"
cmp -s <(gzip -dc "$prefix/share/man/man6/zu.6.gz") "$source/man/zu.6" || fail "zu.6.gz is not man/zu.6"
for doc in README.md copyright changelog.Debian.gz; do
  [ -f "$prefix/share/doc/zu/$doc" ] || fail "no share/doc/zu/$doc"
done
for f in "${data_files[@]}"; do
  cmp -s "$source/data/$f" "$prefix/share/zu/$f" || fail "share/zu/$f missing or not the bundled file"
done
echo "ok: installed and stripped bin/zu, share/zu (${#data_files[@]} files), man page, README, copyright, changelog"

# --- the command line, without a terminal --------------------------------------------------
zu="$prefix/bin/zu"
version=$("$zu" --version)
"$zu" --help | grep -q -- '--keyboard NAME' || fail "zu --help does not list --keyboard"
for option in --help --version; do
  set +e
  "$zu" $option >/dev/full 2>"$scratch/stderr"
  status=$?
  set -e
  [ $status = 1 ] || fail "zu $option >/dev/full ended with $status, not 1"
  grep -qx 'zu: write error: No space left on device' "$scratch/stderr" || fail "zu $option >/dev/full said: $(cat "$scratch/stderr")"
done
set +e
"$zu" --bogus >"$scratch/stdout" 2>"$scratch/stderr"
status=$?
set -e
[ $status = 2 ] || fail "zu --bogus ended with $status, not 2"
[ ! -s "$scratch/stdout" ] || fail "zu --bogus wrote to standard output"
printf '%s\n' "zu: unrecognized option '--bogus'" "Try 'zu --help' for more information." |
  cmp -s - "$scratch/stderr" || fail "zu --bogus said: $(cat "$scratch/stderr")"
echo "ok: --help and --version fail on a full disk, --bogus is refused with the two GNU lines"

# --- the installed zu on its installed data, in tmux ---------------------------------------
screen() { tmux -L "$socket" capture-pane -p -t zu 2>/dev/null || true; }
# Waits until the screen shows $1; fails, showing the screen, if a data file could not be opened,
# zu ends or 20 seconds pass.
wait_for() {
  local text=$1 last=""
  for _ in $(seq 200); do
    last=$(screen)
    case $last in *"can not open"*) fail "a data file was not opened:"$'\n'"$last" ;; esac
    case $last in *"$text"*) return 0 ;; esac
    if [ -e "$scratch/status" ]; then
      fail "zu ended with status $(cat "$scratch/status") before showing \"$text\"; last screen:"$'\n'"$last"
    fi
    sleep 0.1
  done
  fail "no \"$text\" within 20 s; screen:"$'\n'"$last"
}
keys() { tmux -L "$socket" send-keys -t zu "$@"; }
# Starts PROGRAM in FOLDER with the remaining arguments, the state folder in the scratch folder.
start() {
  local program=$1 folder=$2
  shift 2
  rm -f "$scratch/status"
  tmux -L "$socket" kill-server 2>/dev/null || true
  tmux -L "$socket" -f /dev/null new-session -d -s zu -x 80 -y 25 -c "$folder" \
    "XDG_DATA_HOME='$scratch/data' XDG_STATE_HOME='$state' TERM=xterm-256color '$program' $*; echo \$? >'$scratch/status'"
}
# From the invitation to the menu; $1 is the total time the report must show.
to_menu() {
  wait_for "Press any key ..."
  keys Space
  wait_for "The total time you spent on practice was: $1"
  keys Space
  wait_for "Main Menu"
}
# Exit from the menu, and the status zu ends with.
leave() {
  keys 0
  wait_for "typing this time."
  keys Space
  for _ in $(seq 200); do [ -e "$scratch/status" ] && break; sleep 0.1; done
  [ "$(cat "$scratch/status" 2>/dev/null)" = 0 ] || fail "zu did not end with status 0 after Exit"
}
empty_folder() {
  mkdir "$scratch/$1"
  echo "$scratch/$1"
}
temporaries_in() { find "$@" -maxdepth 1 -name '.zu-record-*' | wc -l; }

ran_terminal=no
bundled=yes
for f in uk.key us.key zu.txt zucourse.txt zugame.txt; do [ -e "$source/data/$f" ] || bundled=no; done
if [ $bundled = yes ]; then
  # First run from an empty folder: a course line typed over more than a second, then Exit.
  first=$(empty_folder first)
  start "$zu" "$first"
  to_menu "0 Hr 0 Min 0 Sec"
  keys 1
  wait_for "The current line: 1"
  keys Enter
  wait_for "The current line: 2"
  line=$(sed -n 2p "$source/data/zucourse.txt" | tr -d '\r')
  keys -l "${line:0:10}"
  sleep 1.3
  keys -l "${line:10}"
  wait_for "║$line"
  keys x
  wait_for "Accuracy:"
  keys Escape
  wait_for "Main Menu"
  leave
  record="$state/zu/zu.rec"
  [ -f "$record" ] || fail "the record was not written to \$XDG_STATE_HOME/zu/zu.rec"
  [ "$(stat -c %a "$state/zu")" = 700 ] || fail "the state folder has mode $(stat -c %a "$state/zu"), not 700"
  [ -z "$(ls -A "$first")" ] || fail "the run left files in its folder: $(ls -A "$first")"
  read -r _ total <"$record"
  [ "$total" -ge 1 ] || fail "the record holds $(cat "$record"): the practice time was not kept"
  echo "ok: the first run from an empty folder kept its record in the state folder ($(cat "$record"))"
  history="$scratch/data/zu/history.db"
  [ -f "$history" ] || fail "the history was not made at \$XDG_DATA_HOME/zu/history.db"
  [ "$(stat -c %a "$scratch/data/zu")" = 700 ] || fail "the data folder has mode $(stat -c %a "$scratch/data/zu"), not 700"
  report=$(XDG_DATA_HOME="$scratch/data" LC_ALL=C "$zu" --stats </dev/null) || fail "zu --stats ended with $?"
  case $report in *"Lines typed    1"*"The ten weakest keys"*) ;; *) fail "zu --stats said:"$'\n'"$report" ;; esac
  echo "ok: the first run kept its course line in the history, and the installed zu --stats reports it"

  # Second run from another empty folder: the first run's time, the same record.
  second=$(empty_folder second)
  start "$zu" "$second"
  to_menu "0 Hr 0 Min $total Sec"
  leave
  [ -z "$(ls -A "$second")" ] || fail "the second run left files in its folder: $(ls -A "$second")"
  echo "ok: a second run from another folder shows the first run's total time"

  # A folder holding zu.rec keeps using it, and the state folder's record is left alone.
  here=$(empty_folder here)
  echo "5 7200" >"$here/zu.rec"
  cp "$record" "$scratch/state-record"
  start "$zu" "$here"
  to_menu "2 Hr 0 Min 0 Sec"
  leave
  [ "$(cat "$here/zu.rec")" = "5 7200" ] || fail "the record here holds $(cat "$here/zu.rec")"
  cmp -s "$record" "$scratch/state-record" || fail "a run with a record here wrote the state folder's"
  echo "ok: a zu.rec in the current folder is used as before"

  # A record that is a link: written through, the link left in place.
  linked=$(empty_folder linked)
  mkdir "$scratch/elsewhere"
  echo "3 60" >"$scratch/elsewhere/real.rec"
  ln -s ../elsewhere/real.rec "$linked/zu.rec"
  touch -d '2 days ago' "$scratch/elsewhere/real.rec"
  start "$zu" "$linked"
  to_menu "0 Hr 1 Min 0 Sec"
  leave
  [ -L "$linked/zu.rec" ] && [ "$(readlink "$linked/zu.rec")" = ../elsewhere/real.rec ] || fail "the record's link was replaced"
  [ "$(cat "$scratch/elsewhere/real.rec")" = "3 60" ] || fail "the link's target holds $(cat "$scratch/elsewhere/real.rec")"
  [ -n "$(find "$scratch/elsewhere/real.rec" -newermt '1 hour ago')" ] || fail "the link's target was not written"
  [ "$(temporaries_in "$linked" "$scratch/elsewhere")" = 0 ] || fail "a temporary file was left behind"
  echo "ok: a record that is a link is written through and the link survives"

  # The US keyboard by name, from an empty folder.
  us=$(empty_folder us)
  start "$zu" "$us" -k us
  wait_for '2@   3#'
  to_menu "0 Hr 0 Min $total Sec"
  leave
  echo "ok: zu -k us from an empty folder draws the US keyboard and reaches the menu"

  # A layout of the system's keymap, where the build reads them.
  if readelf -d "$zu" | grep -q 'NEEDED.*libxkbcommon'; then
    german=$(empty_folder german)
    start "$zu" "$german" -k de
    wait_for 'R    T    Z    U    I    O    P'
    to_menu "0 Hr 0 Min $total Sec"
    leave
    echo "ok: zu -k de draws the German keyboard from the system's keymap and reaches the menu"
  fi

  # An installation under a prefix of 120 characters finds its data.
  long="$scratch/long"
  long="$long/$(printf 'p%.0s' $(seq $((120 - ${#long} - 1))))"
  [ ${#long} = 120 ] || fail "the long prefix has ${#long} characters"
  install_into "$long"
  start "$long/bin/zu" "$(empty_folder long-run)"
  to_menu "0 Hr 0 Min $total Sec"
  leave
  echo "ok: zu installed under a 120-character prefix finds its data and reaches the menu"
  ran_terminal=yes
else
  echo "note: the bundled data is not complete in the source, so the installed zu has nothing to run on"
fi

# --- the Debian package --------------------------------------------------------------------
# A build that lacks an optional part makes no package unless configured to (ZU_PACKAGE_PARTIAL);
# cpack says which parts the package it made holds.
needs() { readelf -d "$prefix/bin/zu" | grep -q "NEEDED.*$1"; }
check_package() {
  if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    if grep -q 'zu: no package without' "$scratch/cpack.log" && ! { needs libasound && needs libxkbcommon; }; then
      echo "ok: cpack refuses a package that lacks a part of zu: $(grep -o 'without [^:]*' "$scratch/cpack.log" | head -1)"
      return
    fi
    cat "$scratch/cpack.log"
    fail "cpack -G DEB"
  fi
  debs=("$scratch"/package/zu_*.deb)
  [ -f "${debs[0]}" ] || fail "cpack made no zu_*.deb"
  deb=${debs[0]}
  made=$(grep -o "zu: made $(basename "$deb").*" "$scratch/cpack.log") || fail "cpack did not say which package it made"
  if needs libasound; then
    case $made in *"with sound (ALSA)"*) ;; *) fail "cpack said: $made" ;; esac
    case $(dpkg-deb -f "$deb" Depends) in *libasound2*) ;; *) fail "Depends does not name libasound2" ;; esac
  else
    case $made in *"WITHOUT sound"*) ;; *) fail "a package without sound was made saying: $made" ;; esac
  fi
  contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
  has() { grep -qx -- "$1" <<<"$contents" || fail "$(basename "$deb") lacks $1"; }
  has ./usr/bin/zu
  has ./usr/share/man/man6/zu.6.gz
  for doc in README.md copyright changelog.Debian.gz; do has "./usr/share/doc/zu/$doc"; done
  for f in "${data_files[@]}"; do has "./usr/share/zu/$f"; done
  [ "$(dpkg-deb -f "$deb" Package)" = zu ] || fail "package name is not zu"
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"
  package_version=$(dpkg-deb -f "$deb" Version)
  [ "zu ${package_version%-*}" = "$version" ] || fail "package version $package_version differs from \"$version\""
  case $(dpkg-deb -f "$deb" Depends) in *libncursesw6*) ;; *) fail "Depends does not name libncursesw6" ;; esac
  case $(dpkg-deb -f "$deb" Depends) in *libsqlite3-0*) ;; *) fail "Depends does not name libsqlite3-0" ;; esac
  recommends=wamerican
  if needs libxkbcommon; then
    case $(dpkg-deb -f "$deb" Depends) in *libxkbcommon0*) ;; *) fail "Depends does not name libxkbcommon0" ;; esac
    recommends="wamerican, xkb-data"
  fi
  [ "$(dpkg-deb -f "$deb" Recommends)" = "$recommends" ] || fail "Recommends is not $recommends"
  echo "ok: $(basename "$deb") holds the program, data, man page, README, copyright and changelog; cpack said: $made"

  # Only optimised builds are hardened (ZU_HARDENED=1 from CTest); a debug or sanitizer build's
  # package is checked for everything else.
  if command -v lintian >/dev/null; then
    lintian --pedantic -I "$deb" >"$scratch/lintian.log" 2>&1 || true
    unwanted='^(E|W): '
    [ "${ZU_HARDENED:-1}" = 1 ] && unwanted="$unwanted|hardening"
    if grep -E "$unwanted" "$scratch/lintian.log"; then fail "lintian found the above in $(basename "$deb")"; fi
    if [ "${ZU_HARDENED:-1}" = 1 ]; then
      echo "ok: lintian --pedantic -I: no error, no warning, no hardening tag"
    else
      echo "ok: lintian --pedantic -I: no error, no warning (a build that is not hardened)"
    fi
  else
    echo "note: lintian is not installed, so the package was not checked with it"
  fi
}
check_package

# --- the manual page -----------------------------------------------------------------------
warnings=$(groff -man -ww -z "$source/man/zu.6" 2>&1)
[ -z "$warnings" ] || fail "groff warns about man/zu.6:"$'\n'"$warnings"
echo "ok: man/zu.6 formats without warnings"

if [ "$ran_terminal" = no ]; then
  echo "SKIPPED: the run on the installed data"
  exit 77
fi
