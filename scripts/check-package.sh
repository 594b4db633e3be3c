#!/usr/bin/env bash
# Usage: check-package.sh BUILD-DIR WORK-DIR
# Installs the build into a fresh prefix and builds and runs a separate project against it, in C++ and C, and
# the parser's loop and the quick start, whose output must be what they print in the tree; and a program of the
# sample engine's road, whose messages must be those of the installed flowdeck-host on the same input.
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

# What flowdeck-host prints of the messages: while it reads the input, at the end of input and in the edit.
messages() { awk '/^=== /{keep = ($0 == "=== INPUT" || $0 == "=== END OF INPUT" || $0 == "=== EDIT")} keep && NF'; }
cd "$source_dir/tests/package"
status=0
"$work/prefix/bin/flowdeck-host" embedding.inp embedding_edit.inp >"$work/host.txt" || status=$?
test "$status" -eq 1  # the input has its mistakes
messages <"$work/host.txt" >"$work/host_messages.txt"
grep -q "AT INPUT LINE" "$work/host_messages.txt"
"$work/consumer/embedding" embedding.inp embedding_edit.inp | messages | diff "$work/host_messages.txt" -
