#!/usr/bin/env bash
# Usage: check-library.sh LIBRARY EXPORT-LIST
# Fails when the library exports a name that is not listed, or would run code when it is loaded.
set -euo pipefail

extra=$(comm -23 <(nm -D --defined-only "$1" | awk '{ print $3 }' | sort) <(grep -v '^#' "$2" | sort))
if [[ -n $extra ]]; then
  printf '%s exports names that %s does not list:\n%s\n' "$1" "$2" "$extra" >&2
  exit 1
fi

if nm "$1" | grep '_GLOBAL__sub_I_' >&2; then
  echo "$1 has static constructors; loading it must run nothing." >&2
  exit 1
fi
