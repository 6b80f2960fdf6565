#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test with a Secret Service of its own: a private session bus (dbus-run-session) with
# gnome-keyring-daemon's secrets component, its login keyring made and unlocked in a temporary
# HOME, so that the test never touches the user's keyring. Exits 77 (skipped) when
# gnome-keyring-daemon or dbus-run-session is not installed.
# Usage: with_keyring.sh PROGRAM [ARGS...]
set -euo pipefail
for tool in dbus-run-session gnome-keyring-daemon; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed"; exit 77; }
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
export MORVISTO_TEST_KEYRING=1
exec dbus-run-session -- bash -c '
  # The keyring daemon of this bus, its login keyring unlocked with a password of the test.
  printf "test" | gnome-keyring-daemon --unlock --components=secrets > /dev/null
  status=0
  "$@" || status=$?
  # The daemon ends with the bus; the bus ends when this shell does.
  exit $status' keyring "$@"
