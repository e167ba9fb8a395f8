#!/usr/bin/env bash
# The scripts as a newcomer meets them, without building or starting anything: scripts/run asks
# scripts/setup for the programs only, and a clean build of those targets compiles no test,
# benchmark or fuzz replay; scripts/setup and scripts/test take their parallelism from
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL when they are set.
#   scripts-test.sh <source folder> <build folder (Ninja)>
set -euo pipefail
SOURCE=$1
BUILD=$2

echec=0
faute() { echo "FAILED: $*" >&2; echec=1; }

# A copy of the scripts where cmake, ctest and dpkg-query note their arguments and the program
# does nothing.
CLONE=$(mktemp -d)
trap 'rm -rf "$CLONE"' EXIT
mkdir -p "$CLONE/scripts" "$CLONE/bin" "$CLONE/build/app"
cp "$SOURCE/scripts/run" "$SOURCE/scripts/setup" "$SOURCE/scripts/test" "$CLONE/scripts/"
touch "$CLONE/build/build.ninja"
for outil in cmake ctest; do
  printf '#!/bin/sh\necho "$*" >> "%s/%s.args"\n' "$CLONE" "$outil" > "$CLONE/bin/$outil"
done
printf '#!/bin/sh\necho "install ok installed"\n' > "$CLONE/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' > "$CLONE/build/app/Lumestra3"
chmod +x "$CLONE"/bin/* "$CLONE/build/app/Lumestra3"
# The sanitizer build of the suite that runs this test is not the clone's.
lance() { (cd "$CLONE" && env -u LUMESTRA_SANITIZE PATH="$CLONE/bin:$PATH" "$@" >/dev/null); }

# scripts/run: the targets it has built.
lance env -u CMAKE_BUILD_PARALLEL_LEVEL scripts/run
ligne=$(cat "$CLONE/cmake.args")
case "$ligne" in
  *"--target "*) read -r -a CIBLES <<< "${ligne#*--target }" ;;
  *) CIBLES=(); faute "scripts/run builds everything: cmake $ligne" ;;
esac
parallele() { grep -qE -- '(^| )-j( |$)' "$1"; }
parallele "$CLONE/cmake.args" || faute "scripts/setup without CMAKE_BUILD_PARALLEL_LEVEL sets no -j: cmake $ligne"

if [ ${#CIBLES[@]} -gt 0 ]; then
  # Every command a clean build of those targets runs, whatever is built already.
  commandes=$(ninja -C "$BUILD" -t commands "${CIBLES[@]}")
  for programme in Lumestra3 Remouta; do
    grep -q -- "-o app/$programme\b" <<< "$commandes" || faute "scripts/run does not build $programme"
  done
  grep -q -- "copy_directory" <<< "$commandes" || faute "scripts/run does not lay out the program folder"
  en_trop=$(grep -oE -- "-o (tests|bench|fuzz)/[^ ]+" <<< "$commandes" | sort -u || true)
  [ -z "$en_trop" ] || faute "scripts/run builds tests, benchmarks or fuzz replays:"$'\n'"$en_trop"
fi

# The parallelism of the environment, when it is set, is the one used.
rm -f "$CLONE"/*.args
lance env CMAKE_BUILD_PARALLEL_LEVEL=2 CTEST_PARALLEL_LEVEL=2 scripts/test
parallele "$CLONE/cmake.args" && faute "scripts/setup overrides CMAKE_BUILD_PARALLEL_LEVEL: $(cat "$CLONE/cmake.args")"
parallele "$CLONE/ctest.args" && faute "scripts/test overrides CTEST_PARALLEL_LEVEL: $(cat "$CLONE/ctest.args")"
grep -q -- "--target" "$CLONE/cmake.args" && faute "scripts/test does not build everything: $(cat "$CLONE/cmake.args")"
rm -f "$CLONE"/*.args
lance env -u CTEST_PARALLEL_LEVEL scripts/test
parallele "$CLONE/ctest.args" || faute "scripts/test without CTEST_PARALLEL_LEVEL sets no -j: $(cat "$CLONE/ctest.args")"

exit $echec
