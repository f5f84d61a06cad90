#!/usr/bin/env bash
# Builds the Debian package with CPack into a fresh folder, checks its control fields and
# contents, extracts it (without installing it into the system) and runs the extracted program.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed:"$'\n'"$(cat "$work/cpack.log")"
packages=("$work"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single .deb"
deb=${packages[0]}

info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = tavrelix ] || fail "package name is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
for library in libqt6widgets6 libx11-6 libxtst6 libstdc++6; do
    grep -q "\b$library\b" <<<"$(field Depends)" || fail "Depends lacks $library: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/tavrelix ./usr/share/tavrelix/Kestrum.wav \
            ./usr/share/tavrelix/manual/index.html ./usr/share/tavrelix/manual/bug-report.html \
            ./usr/share/applications/org.tavrelix.Tavrelix.desktop \
            ./usr/share/metainfo/org.tavrelix.Tavrelix.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/org.tavrelix.Tavrelix.png; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
if grep -qv '^\./usr/' <<<"$(grep -v '^\./$' <<<"$contents")"; then
    fail "the package puts files outside /usr"
fi

dpkg-deb -x "$deb" "$work/root"
version=$("$work/root/usr/bin/tavrelix" --version) || fail "the extracted program does not run"
[ "$version" = "tavrelix $(field Version)" ] ||
    fail "the program says '$version', the package $(field Version)"
echo "package ok: $(basename "$deb")"
