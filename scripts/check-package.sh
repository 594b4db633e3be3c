#!/usr/bin/env bash
# Usage: check-package.sh BUILD-DIR WORK-DIR
# Installs the build into a fresh prefix and builds and runs a separate project against it, in C++ and C, and
# the parser's loop and the quick start, whose output must be what they print in the tree.
set -euo pipefail

build=$1
work=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$source_dir/tests/package" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer"
"$work/consumer/consumer"
"$work/consumer/c_consumer"
(cd "$source_dir/examples/c" && "$work/consumer/c_window" window.txt | diff window.expected -)
cd "$source_dir/examples/quickstart"
"$work/consumer/quickstart" feed.inp | diff expected.txt -
