#!/bin/sh
# Rebuilds data/dict.txt from Debian's hunspell-ru and mythes-ru. Run by hand:
#   tools/rebuild_dictionary.sh [build directory]
# The committed file was made from hunspell-ru 1:7.5.0-1 and mythes-ru 1:7.5.0-1; the same
# versions give the same bytes.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dictionary-tool}
expected="1:7.5.0-1"

for package in hunspell-ru mythes-ru; do
    version=$(dpkg-query -W -f '${Version}' "$package" 2>/dev/null || true)
    if [ -z "$version" ]; then
        echo "$package is not installed (apt-get install $package)" >&2
        exit 1
    fi
    if [ "$version" != "$expected" ]; then
        echo "warning: $package is $version, the committed file was made from $expected" >&2
    fi
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKROVENA_BUILD_TESTS=OFF
fi
cmake --build "$build" --target write_dictionary

list=$(mktemp)
trap 'rm -f "$list"' EXIT
python3 "$root/tools/build_dictionary.py" --output "$list"
"$build/tools/write_dictionary" "$list" "$root/data/dict.txt"
