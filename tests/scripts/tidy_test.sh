#!/usr/bin/env bash
# scripts/tidy on a small tree of its own: the files of a library are checked as one
# unit, a fault in any of them is reported at its own line, files whose anonymous
# names collide are still each checked, a file the build does not list is checked
# alone, and a file found clean is not checked again.
#   tidy_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/src/lib" "$tree/build"
cp "$source_dir/scripts/tidy" "$tree/scripts/tidy"
cp "$source_dir/.clang-tidy" "$tree/.clang-tidy"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Files one and two each have a helper of the same name, so that they cannot share
# a unit; three and four can. A fault reads a value after it was moved from
# (bugprone-use-after-move).
clean() {
  printf 'int %s() { return %s; }\n' "$1" "$2"
}
with_helper() {
  printf 'namespace {\nint helper() { return 1; }\n}  // namespace\n'
}
moved_from() {
  cat <<EOF
#include <string>
#include <utility>
int $1() {
    std::string a = "text";
    std::string b = std::move(a);
    return int(a.size() + b.size());
}
EOF
}

{ with_helper; clean one 1; } >"$tree/src/lib/one.cpp"
{ with_helper; moved_from two; } >"$tree/src/lib/two.cpp"
clean three 3 >"$tree/src/lib/three.cpp"
moved_from four >"$tree/src/lib/four.cpp"
clean unlisted 5 >"$tree/src/lib/unlisted.cpp"

# The compile commands as CMake writes them, for every file but unlisted.cpp.
{
  echo "["
  for name in one two three four; do
    cat <<EOF
{
  "directory": "$tree/build",
  "command": "/usr/bin/c++ -I$tree/src -std=c++20 -o src/lib/CMakeFiles/lib.dir/$name.cpp.o -c $tree/src/lib/$name.cpp",
  "file": "$tree/src/lib/$name.cpp"
},
EOF
  done
  echo "]"
} | sed -z 's/},\n]/}\n]/' >"$tree/build/compile_commands.json"

git -C "$tree" init --quiet
git -C "$tree" add .

run_tidy() {
  QUILLET_TIDY_CACHE=$work/stamps "$tree/scripts/tidy" "$tree/build" >"$work/out" 2>"$work/err"
}
moved="error: 'a' used after it was moved"

run_tidy && fail "a tree with two faults passed"
for name in two four; do
  grep -q "src/lib/$name.cpp:[0-9]*:16: $moved" "$work/err" ||
    fail "the fault of $name.cpp is not reported: $(cat "$work/err")"
done
grep -q "one.cpp\|three.cpp\|unlisted.cpp" "$work/err" && fail "a clean file is reported: $(cat "$work/err")"
grep -q "three.cpp" $(grep -l "four.cpp" "$tree/build/tidy"/*.cpp) ||
  fail "three.cpp and four.cpp were not checked as one unit"

# Mended, every file is found clean and stamped; the next run checks nothing.
{ with_helper; clean two 2; } >"$tree/src/lib/two.cpp"
clean four 4 >"$tree/src/lib/four.cpp"
run_tidy || fail "the mended tree fails: $(cat "$work/err")"
grep -qx "clang-tidy: every file under src/ is clean" "$work/out" || fail "no closing line: $(cat "$work/out")"
stamps=$(find "$work/stamps" -type f | wc -l)
[ "$stamps" -eq 5 ] || fail "$stamps stamps for 5 files"
touch -d '2000-01-01' "$work/stamps"/*
run_tidy || fail "the second run fails: $(cat "$work/err")"
[ -z "$(find "$work/stamps" -type f -newermt '2000-01-02')" ] || fail "the second run checked a stamped file"

# A file added since the build was configured, the only one unchecked, is checked
# alone.
moved_from late >"$tree/src/lib/late.cpp"
git -C "$tree" add src/lib/late.cpp
run_tidy && fail "the added file's fault passed"
grep -q "src/lib/late.cpp:[0-9]*:16: $moved" "$work/err" ||
  fail "the added file's fault is not reported: $(cat "$work/err")"

# A fault in a file whose stamp no longer matches is found again.
moved_from three >"$tree/src/lib/three.cpp"
run_tidy && fail "a new fault passed"
grep -q "src/lib/three.cpp:[0-9]*:16: $moved" "$work/err" ||
  fail "the new fault is not reported: $(cat "$work/err")"

if ((failures > 0)); then
  echo "$failures failures" >&2
  exit 1
fi
echo "scripts/tidy: units, parts, stamps and faults as expected"
