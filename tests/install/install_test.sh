#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary root (DESTDIR, prefix /usr), validates the desktop entries
# and the metadata, and
# starts the installed program with a temporary HOME: it must come up and keep running.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
root=$work/root
prefix=$root/usr
DESTDIR=$root cmake --install "$build" --prefix /usr --strip > /dev/null

for f in bin/morvisto share/morvisto/morvisto.txt share/applications/morvisto.desktop \
         share/icons/hicolor/32x32/apps/morvisto.png share/icons/hicolor/scalable/apps/morvisto.svg \
         share/man/man1/morvisto.1 share/morvisto/translations/morvisto_de.qm \
         share/morvisto/translations/morvisto_fr.qm share/morvisto/translations/morvisto_es.qm \
         share/morvisto/translations/morvisto_ja.qm share/morvisto/morvisto.de.txt \
         share/bash-completion/completions/morvisto share/zsh/vendor-completions/_morvisto; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/morvisto.desktop"
# Nothing runs at login for every account: the reminder's autostart entry is the user's own.
autostart=$(find "$root" -path '*/autostart/*' -print)
[ -z "$autostart" ] || { echo "installed a system-wide autostart entry: $autostart"; exit 1; }
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
grep -q 'release version="1.0.4.2"' "$prefix"/share/metainfo/*.metainfo.xml
grep -q '<project_license>MIT</project_license>' "$prefix"/share/metainfo/*.metainfo.xml
# The installed program loads Qt from the system's library folders only, and carries no symbols.
! readelf -d "$prefix/bin/morvisto" | grep -Eq 'RPATH|RUNPATH' || { echo "installed with a run path"; exit 1; }
! readelf -S "$prefix/bin/morvisto" | grep -q '\.symtab' || { echo "installed unstripped"; exit 1; }

mkdir -p "$work/home"
HOME=$work/home XDG_DATA_HOME= XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/morvisto" > "$work/out.txt" 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the installed program did not keep running:"; cat "$work/out.txt"; exit 1
fi
# An installed copy keeps its data in the user's data folder, not beside the program.
[ -d "$work/home/.local/share/morvisto" ] || { echo "no user data folder"; exit 1; }
[ ! -e "$prefix/bin/MORVISTO.INI" ] || { echo "data beside the installed program"; exit 1; }
echo "installed program running with pid $pid; data folder $work/home/.local/share/morvisto"

# The installed program finds its catalogues: without a display it says so in German.
msg=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LC_MESSAGES LANGUAGE=de LC_ALL=C \
      "$prefix/bin/morvisto" 2>&1 || true)
grep -q 'keine Verbindung' <<< "$msg" || { echo "the installed program speaks no German: $msg"; exit 1; }
