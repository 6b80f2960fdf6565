#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a window test as a screen reader's user runs the program: a real X display (Xvfb) with a
# window manager (openbox), a session bus and the accessibility bus that screen readers listen
# to, the windows on Qt's xcb platform with its bridge to that bus switched on. Exits 77 (the
# test is skipped) when one of these programs is missing; scripts/test installs them.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb openbox dbus-run-session dbus-send "$launcher"; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is missing (scripts/test installs xvfb, openbox, dbus-daemon, dbus-bin and at-spi2-core)"
    exit 77
  fi
done

if [ -z "${WITH_ATSPI_INSIDE:-}" ]; then
  WITH_ATSPI_INSIDE=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
"$launcher" > "$work/atspi.log" 2>&1 &
pids+=($!)
# The bus launcher registers itself on the session bus; the bridge asks it for the address.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2> /dev/null | grep -q true && break
  sleep 0.05
done

# X and the bus libraries keep memory to the end of the process: not this program's leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
