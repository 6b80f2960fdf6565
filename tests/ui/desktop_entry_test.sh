#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The menu entry opens calendar files: it is valid, takes the file (%f), and xdg-mime names it
# for text/calendar in a private XDG tree that holds only it. The program takes the file as the
# entry gives it: one file is the window's, a second is refused.
# Usage: desktop_entry_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
src=$1
program=$2
entry=$src/packaging/morvisto.desktop
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
grep -Eq '^Exec=morvisto( .*)? %f$' "$entry" || fail "Exec does not take the file as %f"

mkdir -p "$work/data/applications" "$work/config" "$work/system"
cp "$entry" "$work/data/applications/"
update-desktop-database "$work/data/applications"
# No desktop of the machine's own: xdg-mime reads the XDG files alone.
default=$(env -i PATH=/usr/bin:/bin HOME="$work" XDG_DATA_HOME="$work/data" \
  XDG_DATA_DIRS="$work/system" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system" \
  xdg-mime query default text/calendar)
[ "$default" = morvisto.desktop ] || fail "xdg-mime names '$default' for text/calendar"

# The file as the entry hands it over: accepted for the window (which then wants a display),
# a second one is a stray argument.
printf 'BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n' > "$work/x.ics"
set +e
out=$(env -i PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 MORVISTO_DATA_FILE="$work/M.INI" \
  "$program" "$work/x.ics" 2>&1)
status=$?
[ $status -eq 1 ] && [[ $out == *"cannot connect to a display"* ]] ||
  fail "morvisto x.ics without a display: $status, $out"
out=$(env -i PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 MORVISTO_DATA_FILE="$work/M.INI" \
  "$program" "$work/x.ics" "$work/y.ics" 2>&1)
status=$?
set -e
[ $status -eq 2 ] && [[ $out == *"unexpected argument '$work/y.ics'"* ]] ||
  fail "morvisto x.ics y.ics: $status, $out"
[ ! -e "$work/M.INI" ] || fail "a data file was written"
echo "desktop entry: valid, opens text/calendar"
