#!/usr/bin/env bash
# scripts/deps against stand-ins for apt-get and dpkg-query: every step that fails
# says in one line what failed, with the tool's own last message, and exits 1;
# a fetched data package whose checksum is not the pinned one is not kept.
#   deps_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/data" "$work/bin"
cp "$source_dir/scripts/deps" "$work/tree/scripts/deps"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The stand-ins read what to do from files in $work: dpkg-query reports every
# package installed unless $work/missing exists; apt-get runs $work/apt-get.sh.
cat >"$work/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
[ -e "$work/missing" ] && exit 1
printf 'install ok installed'
STUB
cat >"$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "\$*" >>"$work/apt-get.calls"
source "$work/apt-get.sh"
STUB
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"

content="a data package"
sum=$(printf '%s' "$content" | sha256sum | cut -d' ' -f1)
echo "python3-example 1.0-1 $sum" >"$work/tree/data/debian_data_packages.txt"

# Runs the copy of scripts/deps; its standard error is in $work/err.
run_deps() {
  PATH="$work/bin:$PATH" QUILLET_DEB_CACHE=${cache:-$work/cache} \
    bash "$work/tree/scripts/deps" >/dev/null 2>"$work/err"
}

expect_one_line() {  # CASE EXPECTED-PART
  local lines
  lines=$(wc -l <"$work/err")
  [ "$lines" -eq 1 ] || fail "$1: $lines lines on standard error: $(cat "$work/err")"
  grep -qF -- "$2" "$work/err" || fail "$1: no \"$2\" in: $(cat "$work/err")"
}

# The download fails: apt's own error, not its warnings.
cat >"$work/apt-get.sh" <<'SH'
echo "W: Download is performed unsandboxed" >&2
echo "E: Failed to fetch http://mirror/python3-example_1.0-1_all.deb  404  Not Found" >&2
exit 100
SH
run_deps && fail "a failed download exits with 0"
expect_one_line download "scripts/deps: apt-get download python3-example=1.0-1 failed: E: Failed to fetch http://mirror/python3-example_1.0-1_all.deb  404  Not Found"

# The download brings another file than the pinned one: it is not kept.
cat >"$work/apt-get.sh" <<'SH'
printf 'something else' >python3-example_1.0-1_all.deb
SH
run_deps && fail "a package of the wrong checksum exits with 0"
expect_one_line checksum "python3-example=1.0-1 from apt is not the pinned package"
[ -e "$work/cache/python3-example_1.0-1_all.deb" ] && fail "the wrong package is kept"

# The right one is kept and not fetched again.
printf "printf '%s' >python3-example_1.0-1_all.deb\n" "$content" >"$work/apt-get.sh"
rm -f "$work/apt-get.calls"
run_deps || fail "the pinned package: exit code not 0: $(cat "$work/err")"
run_deps || fail "the second run: exit code not 0"
[ "$(wc -l <"$work/apt-get.calls")" -eq 1 ] || fail "the kept package is fetched again"

# A cache folder that cannot be made.
cache=/proc/no-such-folder run_deps && fail "a cache folder that cannot be made exits with 0"
expect_one_line cache "scripts/deps: cannot create the folder /proc/no-such-folder"

# A package missing and apt-get update failing (only as root: otherwise the script
# goes through sudo, which finds the real apt-get).
if [ "$(id -u)" -eq 0 ]; then
  touch "$work/missing"
  cat >"$work/apt-get.sh" <<'SH'
echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1" >&2
exit 100
SH
  run_deps && fail "a failed apt-get update exits with 0"
  expect_one_line update "scripts/deps: apt-get update failed: E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1"
  cat >"$work/apt-get.sh" <<'SH'
case $1 in update) exit 0 ;; esac
echo "E: Unable to locate package libsdl2-dev" >&2
exit 100
SH
  run_deps && fail "a failed apt-get install exits with 0"
  expect_one_line install "failed: E: Unable to locate package libsdl2-dev"
  rm -f "$work/missing"
fi

[ "$failures" -eq 0 ] && echo "deps_test: every case passed"
exit $((failures > 0))
