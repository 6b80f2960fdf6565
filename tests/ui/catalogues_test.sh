#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every catalogue in translations/ is complete: lupdate over the sources finds no text it lacks
# and none it holds in vain, and lrelease finds every entry finished.
# Usage: catalogues_test.sh SOURCE_DIR
set -euo pipefail
src=$1
bin=/usr/lib/qt6/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$src"/translations/morvisto_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  out=$("$bin/lupdate" -locations none -tr-function-alias QT_TRANSLATE_NOOP+=STORE_TRANSLATE_NOOP \
    -I "$src/src" "$src/src/ui" "$src/src/app" "$src/src/cli" "$src/src/store/messages.h" \
    -ts "$work/$name" 2>&1)
  found=$(grep -o 'Found [0-9]* source text(s) ([0-9]* new and [0-9]* already existing)' <<< "$out" || true)
  if ! grep -q '(0 new and' <<< "$found"; then
    echo "$name lacks texts of the sources: $out"; status=1
  fi
  if grep -q 'obsolete' <<< "$out"; then
    echo "$name holds texts no source has: $out"; status=1
  fi
  out=$("$bin/lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -q ' 0 unfinished' <<< "$out" || grep -qi 'obsolete\|warning\|error' <<< "$out"; then
    echo "$name: $out"; status=1
  fi
  echo "$name: ${found:-?}; $(tail -n 1 <<< "$out" | sed 's/^ *//')"
done
exit $status
