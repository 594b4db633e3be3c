#!/usr/bin/env bash
# Usage: check-library.sh LIBRARY EXPORT-LIST
# Fails when the library's exported names differ from the list, or when loading it would run code.
set -euo pipefail

exported=$(nm -D --defined-only "$1" | awk '{ print $3 }' | sort)
listed=$(awk '!/^#/ && NF { print $1 }' "$2" | sort)
extra=$(comm -23 <(echo "$exported") <(echo "$listed"))
missing=$(comm -13 <(echo "$exported") <(echo "$listed"))
if [[ -n $extra ]]; then
  printf '%s exports names that %s does not list:\n%s\n' "$1" "$2" "$extra" >&2
  exit 1
fi
if [[ -n $missing ]]; then
  printf '%s lacks names that %s lists:\n%s\n' "$1" "$2" "$missing" >&2
  exit 1
fi

if nm "$1" | grep '_GLOBAL__sub_I_' >&2; then
  echo "$1 has static constructors; loading it must run nothing." >&2
  exit 1
fi
