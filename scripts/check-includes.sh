#!/usr/bin/env bash
# Private headers are included downwards only: a folder of src/ includes itself, the layers below it and
# the public headers. Calls upwards or sideways go through the exported routines.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
  case $1 in
    platform) echo 0 ;;
    shared) echo 1 ;;
    util) echo 2 ;;
    input) echo 3 ;;
    editing) echo 4 ;;
    streams | variables | convergence | hierarchy) echo 5 ;;
    *) echo 99 ;;
  esac
}

status=0
while IFS=: read -r file line text; do
  layer=${file#src/}
  layer=${layer%%/*}
  target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$text")
  [[ $target == flowdeck || $target == "$layer" ]] && continue
  if (($(rank "$target") >= $(rank "$layer"))); then
    echo "$file:$line: includes upwards or sideways: $text"
    status=1
  fi
done < <(grep -rnE '^#include "[^"/]+/' src)
exit $status
