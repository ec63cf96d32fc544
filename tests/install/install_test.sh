#!/usr/bin/env bash
# The installed program: `cmake --install` into a scratch prefix, zu run on the installed data from
# an empty folder in tmux, the Debian package's contents and the manual page's cleanliness.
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
data_files=()
for f in "$source"/data/*.key "$source"/data/*.txt; do
  [ -e "$f" ] && data_files+=("$(basename "$f")")
done

# --- cmake --install lays out a normal program ---------------------------------------------
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; fail "cmake --install"; }
[ -x "$prefix/bin/zu" ] || fail "no executable bin/zu"
[ -f "$prefix/share/man/man6/zu.6" ] || fail "no share/man/man6/zu.6"
[ -f "$prefix/share/doc/zu/README.md" ] || fail "no share/doc/zu/README.md"
for f in "${data_files[@]}"; do
  cmp -s "$source/data/$f" "$prefix/share/zu/$f" || fail "share/zu/$f missing or not the bundled file"
done
echo "ok: installed bin/zu, share/zu (${#data_files[@]} files), man page and README"

# --- the installed zu on its installed data, from an empty folder --------------------------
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

ran_terminal=no
bundled=yes
for f in uk.key zu.txt zucourse.txt zugame.txt; do [ -e "$source/data/$f" ] || bundled=no; done
if [ $bundled = yes ]; then
  empty="$scratch/empty"
  mkdir "$empty"
  tmux -L "$socket" -f /dev/null new-session -d -s zu -x 80 -y 25 -c "$empty" \
    "TERM=xterm-256color XDG_DATA_HOME='$scratch/data' XDG_STATE_HOME='$scratch/state' '$prefix/bin/zu'; echo \$? >'$scratch/status'"
  wait_for "Press any key ..."
  tmux -L "$socket" send-keys -t zu Space
  wait_for "The total time you spent on practice was:"
  tmux -L "$socket" send-keys -t zu Space
  wait_for "Main Menu"
  tmux -L "$socket" send-keys -t zu 0
  wait_for "typing this time."
  tmux -L "$socket" send-keys -t zu Space
  for _ in $(seq 200); do [ -e "$scratch/status" ] && break; sleep 0.1; done
  [ "$(cat "$scratch/status" 2>/dev/null)" = 0 ] || fail "zu did not end with status 0 after Exit"
  [ -f "$empty/zu.rec" ] || fail "the record file was not written in the current folder"
  [ ! -e "$prefix/share/zu/zu.rec" ] || fail "the record file was written into the data folder"
  ran_terminal=yes
  echo "ok: installed zu ran from an empty folder through the intro, total time, menu and Exit"
else
  echo "note: the bundled data is not complete in the source, so the installed zu has nothing to run on"
fi

# --- the Debian package --------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
debs=("$scratch"/package/zu_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no zu_*.deb"
deb=${debs[0]}
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
has() { grep -qx -- "$1" <<<"$contents" || fail "$(basename "$deb") lacks $1"; }
has ./usr/bin/zu
grep -qxE -- './usr/share/man/man6/zu\.6(\.gz)?' <<<"$contents" || fail "$(basename "$deb") lacks the man page"
has ./usr/share/doc/zu/README.md
for f in "${data_files[@]}"; do has "./usr/share/zu/$f"; done
[ "$(dpkg-deb -f "$deb" Package)" = zu ] || fail "package name is not zu"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
version=$("$prefix/bin/zu" --version)
[ "zu $(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version differs from \"$version\""
case $(dpkg-deb -f "$deb" Depends) in *libncursesw6*) ;; *) fail "Depends does not name libncursesw6" ;; esac
if readelf -d "$prefix/bin/zu" | grep -q 'NEEDED.*libxkbcommon'; then
  case $(dpkg-deb -f "$deb" Depends) in *libxkbcommon0*) ;; *) fail "Depends does not name libxkbcommon0" ;; esac
  [ "$(dpkg-deb -f "$deb" Recommends)" = xkb-data ] || fail "Recommends is not xkb-data"
fi
echo "ok: $(basename "$deb") holds the program, data, man page and README"

# --- the manual page -----------------------------------------------------------------------
warnings=$(groff -man -ww -z "$source/man/zu.6" 2>&1)
[ -z "$warnings" ] || fail "groff warns about man/zu.6:"$'\n'"$warnings"
echo "ok: man/zu.6 formats without warnings"

if [ "$ran_terminal" = no ]; then
  echo "SKIPPED: the run on the installed data"
  exit 77
fi
