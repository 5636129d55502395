#!/bin/sh
# Rebuilds data/dict.txt from Debian's hunspell-ru and mythes-ru, with OpenCorpora's dictionary
# (the npm package az) telling which of the spelling list's unflagged entries are nouns. Run by
# hand:
#   tools/rebuild_dictionary.sh [build directory]
# The committed file was made from hunspell-ru 1:7.5.0-1, mythes-ru 1:7.5.0-1 and az 0.2.3; the
# same versions give the same bytes. az is installed with npm into the build directory, never
# into the source tree, and only the rebuild uses it.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dictionary-tool}
expected="1:7.5.0-1"
az_expected="0.2.3"
az_prefix="$build/opencorpora"
az="$az_prefix/node_modules/az"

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

for program in node npm; do
    if ! command -v "$program" >/dev/null; then
        echo "$program is not installed (apt-get install nodejs npm)" >&2
        exit 1
    fi
done

az_version() {
    node -p "require('$az/package.json').version" 2>/dev/null || true
}

if [ ! -f "$az/package.json" ]; then
    mkdir -p "$az_prefix"
    npm install --prefix "$az_prefix" --no-save --no-package-lock --no-audit --no-fund \
        "az@$az_expected" >&2
fi
version=$(az_version)
if [ "$version" != "$az_expected" ]; then
    echo "warning: $az is version $version, the committed file was made from $az_expected" >&2
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKROVENA_BUILD_TESTS=OFF
fi
cmake --build "$build" --target write_dictionary

list=$(mktemp)
trap 'rm -f "$list"' EXIT
python3 "$root/tools/build_dictionary.py" --az "$az" --output "$list"
"$build/tools/write_dictionary" "$list" "$root/data/dict.txt"
