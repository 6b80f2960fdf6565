#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `morvisto FILE.ics` as a file manager starts it, on a real X display (Xvfb) with a window
# manager (openbox), driven by its keys (xdotool): the preview shows, Esc adds nothing, Import
# adds the notes. Exits 77 (the test is skipped) when one of these programs is missing;
# scripts/test installs them.
# Usage: open_file_display_test.sh PROGRAM
set -u
program=$1
for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is missing (scripts/test installs xvfb, openbox and xdotool)"
    exit 77
  fi
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up when it has published its desktops: windows mapped from then on are
# managed and get the focus, as a file manager's are.
for _ in $(seq 200); do xdotool get_num_desktops > /dev/null 2>&1 && break; sleep 0.05; done

data=$work/MORVISTO.INI
printf '[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\nDate=10/03/1998\nMessage= Dentist\nType=0\n' > "$data"
cp "$data" "$work/before"
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19980320\r\nSUMMARY:Concert\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19980310\r\nSUMMARY:Clash\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' > "$work/x.ics"

# Starts the program on the file, waits for its preview, presses `keys` in it, then ends the
# program with Alt+X (Exit) in the main window.
run() {
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 LANGUAGE= MORVISTO_DATA_FILE="$data" \
    XDG_RUNTIME_DIR="$work" "$program" "$work/x.ics" > "$work/out" 2>&1 &
  local pid=$!
  local preview
  preview=$(timeout 20 xdotool search --sync --name '^Import x\.ics$' | head -n 1)
  [ -n "$preview" ] || { kill $pid; cat "$work/out"; fail "no preview window"; }
  xdotool windowactivate --sync "$preview" 2> /dev/null || xdotool windowfocus --sync "$preview"
  xdotool key --clearmodifiers "$@"
  for _ in $(seq 100); do xdotool search --name '^Import x\.ics$' > /dev/null || break; sleep 0.05; done
  ! xdotool search --name '^Import x\.ics$' > /dev/null || { kill $pid; fail "the preview stayed"; }
  local main
  main=$(xdotool search --name '3D Morvisto' | head -n 1)
  xdotool windowactivate --sync "$main" 2> /dev/null || true
  xdotool key --clearmodifiers alt+x
  for _ in $(seq 200); do kill -0 $pid 2> /dev/null || break; sleep 0.05; done
  kill -0 $pid 2> /dev/null && { kill $pid; fail "the program did not end on Exit"; }
  wait $pid
}

run Escape
cmp -s "$data" "$work/before" || fail "Esc in the preview changed the data file: $(cat "$data")"
run alt+i
grep -q '^Message= Concert' "$data" || fail "Import added no note: $(cat "$data")"
! grep -q 'Clash' "$data" || fail "the day that has a note got the event: $(cat "$data")"
echo "the preview showed; Esc added nothing, Import added the note"
