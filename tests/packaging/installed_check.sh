#!/usr/bin/env bash
# Run as root inside a fresh Debian root: installs the package with apt, uses the
# installed programs from the search path and from other folders, removes the
# package and checks that nothing of it is left.
set -euo pipefail
deb=$1
export DEBIAN_FRONTEND=noninteractive

apt-get update -qq
apt-get install -y -qq "$deb" </dev/null >/dev/null
files=$(dpkg -L quillet)

usage=$(quillet /? | tr -d '\r')
grep -q "^Syntax: " <<<"$usage" || { echo "quillet /? printed: $usage"; exit 1; }

run_headless() { # FOLDER SCRIPT
    local dir=$1
    printf '%b' "$2" >"$dir/script"
    (cd "$dir" && env -i PATH="$PATH" HOME="$HOME" QUILLET_VIDEO=headless \
        QUILLET_SCRIPT="$dir/script" QUILLET_TRACE="$dir/trace" quillet /C >/dev/null)
}

work=$(mktemp -d)
run_headless "$work" 'key k\nkey Esc\nkey Esc\nkey Alt+X\n'
grep -q 'PHYSICAL CONSTANTS (1)' "$work/trace" || { echo "no constants page"; exit 1; }
if grep -q "Can't find file Constant.Dbs" "$work/trace"; then
    echo "the installed calculator did not find its constants"
    exit 1
fi

# F1 from another folder: the viewer and the manual are found beside the program.
other=$(mktemp -d)
run_headless "$other" 'key F1\nkey Esc\nkey Alt+X\n'
grep -q '^exec "Tamo.Exe" "[0-9]*" "/usr/lib/quillet/Manual.Doc"' "$other/trace" ||
    { echo "the viewer was not started from the private folder"; cat "$other/trace"; exit 1; }
[ "$(grep -c '^exit 0' "$other/trace")" -ge 2 ] ||
    { echo "the viewer or the calculator failed"; cat "$other/trace"; exit 1; }

apt-get purge -y -qq quillet </dev/null >/dev/null
left=0
while read -r path; do
    [ "$path" = /. ] && continue
    if [ -e "$path" ] || [ -L "$path" ]; then
        # Shared folders such as /usr/share/icons stay for other packages.
        [ -d "$path" ] && [ -n "$(ls -A "$path")" ] && continue
        echo "left behind: $path"
        left=1
    fi
done <<<"$files"
exit $left
