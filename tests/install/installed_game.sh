#!/usr/bin/env bash
# The game as a person installs it. `prefix` installs the build into a fresh
# prefix with cmake --install; `package` makes the Debian package with CPack
# and unpacks it into a scratch root. Either copy must play a level headless
# from a working folder of its own to the same state as the build tree's
# game, read its levels from its own data folder (without them it stops with
# a message, although the checkout is still there), and carry its font, its
# desktop entry and its icon. The package must depend on runtime libraries
# only.
#
#   installed_game.sh prefix|package BUILD_DIR SOURCE_DIR CMAKE CPACK
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: installed_game.sh prefix|package BUILD_DIR SOURCE_DIR CMAKE CPACK" >&2; exit 2; }
how=$1 build=$2 source=$3 cmake=$4 cpack=$5
unset GLEAMHOLLOW_LEVELS GLEAMHOLLOW_ASSETS

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

root="$work/root"
case "$how" in
prefix)
    "$cmake" --install "$build" --prefix "$root/usr" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
    ;;
package)
    "$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack"; }
    debs=("$work"/package/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
    deb="${debs[0]}"
    [ "$(dpkg-deb -f "$deb" Package)" = gleamhollow ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
    depends="$(dpkg-deb -f "$deb" Depends)"
    [ -n "$depends" ] || fail "the package names no dependencies"
    IFS=',|' read -ra wanted <<<"$depends"
    for dependency in "${wanted[@]}"; do
        name="$(echo "$dependency" | sed -e 's/^ *//' -e 's/[ (].*//')"
        case "$name" in
        *-dev | *gtest* | *gmock* | *benchmark*) fail "the package depends on a build or test package: $name" ;;
        lib*) ;;
        *) fail "the package depends on something else than a runtime library: $name" ;;
        esac
    done
    dpkg-deb -x "$deb" "$root"
    ;;
*)
    fail "unknown way of installing: $how"
    ;;
esac

game="$root/usr/bin/gleamhollow"
data="$root/usr/share/gleamhollow"
[ -x "$game" ] || fail "no game at $game"
for file in "$data/levels/dirt_and_emeralds.scene" "$data/fonts/DejaVuSans.ttf" "$data/fonts/DejaVuSans-Bold.ttf" \
    "$root/usr/share/applications/gleamhollow.desktop" "$root/usr/share/icons/hicolor/64x64/apps/gleamhollow.png"; do
    [ -s "$file" ] || fail "not installed: ${file#"$root"}"
done
desktop-file-validate "$root/usr/share/applications/gleamhollow.desktop" || fail "the desktop entry is not valid"
icon="$root/usr/share/icons/hicolor/64x64/apps/gleamhollow.png"
# The PNG signature, then the header's width and height (64 x 64).
[ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"
[ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = 0000004000000040 ] || fail "the icon is not 64 x 64"

# Played from a folder that holds nothing of the game.
elsewhere="$work/elsewhere"
mkdir "$elsewhere"
cd "$elsewhere"
level=dirt_and_emeralds
play() {
    local data_dir
    data_dir="$(mktemp -d "$work/data.XXXX")"
    "$1" --headless --scene "$level" --input "$source/levels/solutions/$level.all.input" --frames 3000 --hash \
        --data-dir "$data_dir"
}
want="$(play "$build/gleamhollow" | grep '^hash ')" || fail "the build tree's game did not play $level"
got="$(play "$game" 2>"$work/err" | grep '^hash ')" || { cat "$work/err" >&2; fail "the installed game did not play $level"; }
[ "$got" = "$want" ] || fail "the installed game ended in $got, the build tree's in $want"

# Its levels are its own: without them it says so and stops.
rm -r "$data/levels"
if play "$game" >"$work/out" 2>"$work/err"; then fail "the installed game played without its levels"; fi
grep -q "no levels folder" "$work/err" || { cat "$work/err" >&2; fail "no message about the missing levels"; }
echo "the game installed by $how plays $level from $elsewhere: $got"
