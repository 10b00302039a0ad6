#!/usr/bin/env bash
# Builds the Debian package of a Release build (BUILD, default build/release), unpacks it into a
# temporary root and checks it as a player's machine would get it: the packaged game checks its
# content and wins the first level headless from the packaged replay while the source tree is out
# of reach; the desktop entry names an icon and a command that the package holds and passes
# desktop-file-validate; Depends come from the linked libraries; lintian finds no error.
set -euo pipefail
cd "$(dirname "$0")/.."
source_tree=$PWD
BUILD=${BUILD:-build/release}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, got: ${debs[*]}"; exit 1; }
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"
echo "package: $(basename "$deb")"

fail() { echo "package check failed: $*"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* && $depends == *libsdl2* ]] || fail "Depends lacks the linked libraries: $depends"

entry=$root/usr/share/applications/hiltfall.desktop
desktop-file-validate "$entry"
grep -qx 'Categories=Game;ActionGame;' "$entry" || fail "the desktop entry is not filed under Game;ActionGame;"
[ -x "$root/usr/games/$(sed -n 's/^Exec=//p' "$entry")" ] || fail "the desktop entry's command is not in /usr/games"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} icon"
done

# The packaged game, run with the source tree hidden under an empty folder of a private mount
# namespace: it must find everything it reads inside the package.
cat >"$work/run-packaged.sh" <<'EOF'
set -euo pipefail
root=$1 source_tree=$2 data=$3
mount -t tmpfs none "$source_tree"
[ ! -e "$source_tree/content" ] || { echo "the source tree is still reachable"; exit 1; }
game=$root/usr/games/hiltfall
replay=$root/usr/share/games/hiltfall/content/replays/level01.txt
"$game" --check
frames=$(head -1 "$replay" | sed -n 's/.*--frames \([0-9]*\).*/\1/p')
"$game" --headless --level 1 --seed 1 --frames "$frames" --input "$replay" --data-dir "$data" 2>"$data/log.txt"
EOF
mkdir "$work/data"
unshare --user --map-root-user --mount bash "$work/run-packaged.sh" "$root" "$source_tree" "$work/data" ||
  fail "the packaged game did not run on its own (log: $(tail -5 "$work/data/log.txt" 2>/dev/null))"
grep -q '"event":"level_finish".*"result":"Win"' "$work/data/analytics.jsonl" ||
  fail "the packaged game did not win the first level from its replay"

# Lintian's errors and warnings are shown (as root it adds a note, left out); an error fails.
status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v 'root privileges' <<<"$report" || true
[ $status -eq 0 ] || fail "lintian reports errors"
echo "package check passed"
