#!/usr/bin/env bash
# Checks format and clang-tidy findings of the given files, or of the whole tree.
set -euo pipefail
cd "$(dirname "$0")/.."

files=("$@")
((${#files[@]})) || mapfile -t files < <(find include src standin examples tests bench fuzz -name '*.cpp' -o -name '*.h')

scripts/check-includes.sh
clang-format --dry-run --Werror "${files[@]}"
printf '%s\n' "${files[@]}" | { grep -E '^(src|standin|examples)/.*\.cpp$' || true; } |
  xargs -r -n 1 -P "${JOBS:-$(nproc)}" clang-tidy --quiet -p build/release \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-ignored-optimization-argument \
    2> >(grep -v 'warnings\? generated' >&2)
echo "lint: ${#files[@]} files are clean"
