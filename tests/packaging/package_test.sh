#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it holds: the
# private folder with every file, the link on the search path, the desktop entry,
# icons, metadata and manual pages, and no program called install on the path.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/quillet_*_amd64.deb)
[ "$(basename "$deb")" = quillet_1.0.0_amd64.deb ] || { echo "package named $deb"; exit 1; }
dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' >"$work/list"

failures=0
expect() {
    grep -qxF -- "$1" "$work/list" || { echo "missing from the package: $1"; failures=1; }
}
for file in quillet Tamo install Manual.Doc Constant.Dbs Periodic.Dbs; do
    expect "./usr/lib/quillet/$file"
done
expect "./usr/bin/quillet -> ../lib/quillet/quillet"
expect "./usr/share/applications/quillet.desktop"
expect "./usr/share/metainfo/example.quillet.Quillet.metainfo.xml"
expect "./usr/share/man/man1/quillet.1.gz"
expect "./usr/share/man/man1/Tamo.1.gz"
expect "./usr/share/doc/quillet/copyright"
for size in 16 22 24 32 48 64 128 256; do
    expect "./usr/share/icons/hicolor/${size}x${size}/apps/quillet.png"
done
if grep -E '/bin/(install|Tamo)( |$)' "$work/list"; then
    echo "a bin folder holds a program other than quillet"
    failures=1
fi

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/quillet.desktop" || failures=1
# A user who cannot see the window starts it speaking without a terminal.
grep -qx 'Exec=env QUILLET_SPEECH=1 quillet' "$work/root/usr/share/applications/quillet.desktop" ||
    { echo "the desktop entry has no action with speech on"; failures=1; }
appstreamcli validate --no-net "$work/root/usr/share/metainfo/"*.metainfo.xml >"$work/as.log" ||
    { cat "$work/as.log"; failures=1; }
# Each icon is the digits' square of the keypad: its four edges are the keypad's
# face alone, with no part of the buttons around it.
edge_colours() {
    convert "$1" -crop "$2" +repage -format %c histogram:info:- | wc -l
}
for size in 16 22 24 32 48 64 128 256; do
    icon=$work/root/usr/share/icons/hicolor/${size}x${size}/apps/quillet.png
    got=$(identify -format '%wx%h' "$icon")
    [ "$got" = "${size}x${size}" ] || { echo "icon ${size}: $got"; failures=1; }
    last=$((size - 1))
    for edge in "${size}x1+0+0" "${size}x1+0+$last" "1x${size}+0+0" "1x${size}+$last+0"; do
        [ "$(edge_colours "$icon" "$edge")" = 1 ] ||
            { echo "icon ${size}: the edge $edge shows more than the keypad's face"; failures=1; }
    done
done
# The manual stands alone: the package ships no README for it to point to.
if grep -qa 'README' "$work/root/usr/lib/quillet/Manual.Doc"; then
    echo "the manual points to a README the package does not hold"
    failures=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
    *libsdl2*) ;;
    *) echo "computed dependencies lack SDL: $depends"; failures=1 ;;
esac
exit $failures
