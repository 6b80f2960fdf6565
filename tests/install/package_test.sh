#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package in a copy of the source tree, holds the package and its .changes to
# lintian --pedantic (no error and no warning), unpacks the package into a throw-away root and
# starts the program from there with --version.
# Usage: package_test.sh SOURCE_DIR PROJECT_VERSION. Exits 77 (skipped) without the Debian tools.
set -euo pipefail
src=$1
version=$2

for tool in dpkg-buildpackage dh lintian; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is missing (scripts/test installs debhelper, dpkg-dev and lintian)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/morvisto-$version
mkdir "$tree"
# The files of the tree as it stands, edits included, without build folders.
if git -C "$src" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard |
    tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$tree"
else
  tar -C "$src" --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$tree"
fi

# The test suite has its own run; here only the package is built.
if ! (cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=2" DEB_BUILD_PROFILES=nocheck \
        dpkg-buildpackage -us -uc -b) > "$work/build.log" 2>&1; then
  tail -n 60 "$work/build.log"
  echo "dpkg-buildpackage failed"
  exit 1
fi

# A distribution builds from the declared build dependencies alone: everything this build used
# must come from them.
bash "$src/tests/install/declared_build_deps.sh" "$tree" "$tree"/obj-* || exit 1

arch=$(dpkg --print-architecture)
deb=$work/morvisto_${version}_${arch}.deb
changes=$work/morvisto_${version}_${arch}.changes
if [ ! -f "$deb" ] || [ ! -f "$changes" ]; then
  echo "no morvisto_${version}_${arch}.deb and .changes; built:"; ls "$work"
  echo "(debian/changelog must carry the project version $version)"
  exit 1
fi
[ -f "$work/morvisto-dbgsym_${version}_${arch}.deb" ] || { echo "no debug symbols package"; exit 1; }

# lintian checks the .changes and every package it lists.
lintian_rc=0
lintian --pedantic --display-info --fail-on error,warning "$changes" > "$work/lintian.txt" 2>&1 ||
  lintian_rc=$?
cat "$work/lintian.txt"
if [ "$lintian_rc" -ne 0 ] || grep -Eq '^[EW]: ' "$work/lintian.txt"; then
  echo "lintian reports errors or warnings (exit $lintian_rc)"
  exit 1
fi

fail() { echo "$1"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
# Qt loads the SVG image plugin at run time, so no library link announces it: without the
# package the window icon falls back to a coarse picture.
grep -qw libqt6svg6 <<< "$depends" || fail "Depends lacks libqt6svg6: $depends"
grep -qw libqt6widgets6 <<< "$depends" || fail "Depends lacks the Qt libraries: $depends"

root=$work/root
dpkg -x "$deb" "$root"
# debian/control repeats the CMake defaults for the home page and the maker's mail by hand; the
# package built from them must agree with what the program and its metadata were built with.
homepage=$(dpkg-deb -f "$deb" Homepage)
grep -qF "<url type=\"homepage\">$homepage</url>" "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "Homepage $homepage differs from the AppStream metadata's"
mail=$(dpkg-deb -f "$deb" Maintainer | sed -n 's/.*<\(.*\)>.*/\1/p')
[ -n "$mail" ] || fail "no mail address in the Maintainer field"
grep -qaF "$mail" "$root/usr/bin/morvisto" || fail "the about box does not give the maintainer's mail $mail"
for f in usr/bin/morvisto usr/share/man/man1/morvisto.1.gz usr/share/doc/morvisto/copyright \
         usr/share/doc/morvisto/changelog.gz usr/share/applications/morvisto.desktop \
         usr/share/icons/hicolor/scalable/apps/morvisto.svg usr/share/morvisto/morvisto.txt \
         usr/share/morvisto/morvisto.de.txt usr/share/morvisto/translations/morvisto_de.qm \
         usr/share/morvisto/translations/morvisto_ja.qm usr/share/bash-completion/completions/morvisto \
         usr/share/zsh/vendor-completions/_morvisto; do
  [ -e "$root/$f" ] || fail "not in the package: /$f"
done
# Nothing runs at login for every account; an entry an older package installed goes on upgrade.
autostart=$(find "$root" -path '*/autostart/*' -print)
[ -z "$autostart" ] || fail "the package has a system-wide autostart entry: $autostart"
dpkg-deb -e "$deb" "$work/control"
grep -q 'rm_conffile /etc/xdg/autostart/morvisto-notify.desktop' "$work/control/postinst" ||
  fail "an upgrade keeps the autostart entry of an older package (no rm_conffile in postinst)"

ls "$root"/usr/share/metainfo/*.metainfo.xml > /dev/null || fail "no AppStream metadata"
binary=$root/usr/bin/morvisto
! readelf -d "$binary" | grep -Eq 'RPATH|RUNPATH' || fail "the binary carries a run path"
! readelf -S "$binary" | grep -q '\.symtab' || fail "the binary is not stripped"
readelf -d "$binary" | grep -q 'BIND_NOW' || fail "the binary is not linked with -z now"

# The installed program, started the way a user would, reports its version and ends.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
rc=0
HOME=$work/home XDG_DATA_HOME= XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen \
  timeout 20 "$binary" --version > "$work/out.txt" 2> "$work/err.txt" || rc=$?
if [ "$rc" -ne 0 ] || ! grep -qF "$version" "$work/out.txt"; then
  echo "morvisto --version: exit $rc (124: still running after 20 s); stdout:"
  cat "$work/out.txt"; echo "stderr:"; cat "$work/err.txt"
  exit 1
fi
echo "package morvisto_${version}_${arch}.deb: lintian clean; installed program says: $(head -n 1 "$work/out.txt")"
