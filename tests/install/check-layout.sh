#!/usr/bin/env bash
# Installs the build into a fresh DESTDIR and checks what lands where: every file of the table,
# the icon sizes against their theme folders, the menu entry and the AppStream metadata with
# their validators, and that the installed program runs and keeps its settings in
# $XDG_CONFIG_HOME/tavrelix even where it could write beside itself (as root can).
# Usage: check-layout.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr
id=org.tavrelix.Tavrelix

expected=(
    bin/tavrelix
    share/tavrelix/Kestrum.wav
    share/tavrelix/manual/index.html
    share/tavrelix/manual/bug-report.html
    share/tavrelix/manual/feature-request.html
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] ||
    fail "installed files differ from the table:"$'\n'"$(diff <(echo "$wanted") <(echo "$actual"))"
[ -x "$prefix/bin/tavrelix" ] || fail "bin/tavrelix is not executable"

# A PNG holds its width and height as big-endian 32-bit numbers at bytes 16 and 20.
for icon in "$prefix"/share/icons/hicolor/*/apps/$id.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    height=$(od -An -tu1 -j20 -N4 "$icon" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [ "${width}x${height}" = "$folder" ] || fail "icon in $folder is ${width}x${height}"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" ||
    fail "desktop-file-validate refuses the menu entry"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" ||
    fail "the menu entry does not name the installed icon"
grep -qx "Exec=tavrelix" "$prefix/share/applications/$id.desktop" ||
    fail "the menu entry does not start the installed program"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli refuses the metadata"
version=$("$prefix/bin/tavrelix" --version)
grep -q "<release version=\"${version#tavrelix }\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata's release is not the program's version ($version)"

# Help > Instructions opens the installed manual when no website is set (--help names it).
manual=$(env -u DISPLAY XDG_CONFIG_HOME="$root/config" "$prefix/bin/tavrelix" --help |
    sed -n 's/^Manual: //p')
[ "$manual" = "file://$prefix/share/tavrelix/manual/index.html" ] ||
    fail "Help > Instructions opens '$manual', not the installed manual"
grep -q '<title>Tavrelix manual - Tavrelix</title>' "$prefix/share/tavrelix/manual/index.html" ||
    fail "the installed manual has no title"
grep -q 'href="bug-report.html"' "$prefix/share/tavrelix/manual/index.html" ||
    fail "the manual does not lead to the bug-report page"

# Where the installed program keeps its settings, with and without $XDG_CONFIG_HOME.
settings_line() { env "$@" "$prefix/bin/tavrelix" --help | sed -n 's/^Settings file: //p'; }
cases=(
    "XDG_CONFIG_HOME=$root/config|$root/config/tavrelix/Tavrel.ini"
    "XDG_CONFIG_HOME=relative HOME=$root/home|$root/home/.config/tavrelix/Tavrel.ini"
    "HOME=$root/home|$root/home/.config/tavrelix/Tavrel.ini"
)
for case in "${cases[@]}"; do
    environment=${case%%|*}
    want=${case#*|}
    # shellcheck disable=SC2086  # the environment field is a list of assignments
    got=$(settings_line -u XDG_CONFIG_HOME $environment)
    [ "$got" = "$want" ] || fail "with $environment the settings file is '$got', not '$want'"
done
echo "install layout ok: $version"
