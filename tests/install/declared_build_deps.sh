#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every package a finished package build used is declared: each file the build
# used (its compilers, every header it read, the libraries and tools its commands name) must
# belong to a package that Build-Depends or build-essential names, or to
# one of their dependencies. A build machine that happens to hold an undeclared package
# otherwise hides the missing declaration until a distribution builds it.
# Usage: declared_build_deps.sh SOURCE_TREE BUILD_DIR (a finished Ninja build)
set -euo pipefail
tree=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The names in Build-Depends (alternatives, versions, architectures and profiles dropped).
sed -n '/^Build-Depends:/,/^[A-Z][A-Za-z-]*:/p' "$tree/debian/control" |
  sed '1s/^Build-Depends://; /^[A-Z][A-Za-z-]*:/d' | tr ',|' '\n\n' |
  sed 's/([^)]*)//g; s/<[^>]*>//g; s/\[[^]]*\]//g; s/:[a-z]*//g; s/[[:space:]]//g' |
  sed '/^$/d' > "$work/declared"
echo build-essential >> "$work/declared"

# Their closure over the installed packages' Depends and Pre-Depends, and what provides them.
dpkg-query -W -f='${Package}\t${Depends}, ${Pre-Depends}, \t${Provides}\n' > "$work/installed"
awk -F'\t' '
  function names(list, out,   n, i, parts, name) {
    gsub(/\([^)]*\)/, "", list); gsub(/\|/, ",", list); gsub(/:[a-z]+/, "", list)
    gsub(/[[:space:]]/, "", list)
    n = split(list, parts, ",")
    for (i = 1; i <= n; i++) if (parts[i] != "") out[parts[i]] = 1
  }
  FNR == NR { want[$1] = 1; next }
  {
    deps[$1] = $2
    split("", p); names($3, p)
    for (v in p) providers[v] = providers[v] " " $1
  }
  END {
    for (w in want) queue[++tail] = w
    while (head < tail) {
      name = queue[++head]
      if (name in inside) continue
      inside[name] = 1
      # A virtual package stands for every installed package that provides it.
      if (name in providers) { n = split(providers[name], ps, " "); for (i = 1; i <= n; i++) queue[++tail] = ps[i] }
      if (!(name in deps)) continue
      split("", d); names(deps[name], d)
      for (x in d) if (!(x in inside)) queue[++tail] = x
    }
    for (x in inside) print x
  }' "$work/declared" "$work/installed" | sort -u > "$work/inside"

# Files under /usr the build used: the compilers CMake chose, every header the compiler read
# (ninja's dependency log), and the libraries and tools the build's commands name.
{
  grep -E '^CMAKE_(C|CXX)_COMPILER:' "$build/CMakeCache.txt" | cut -d= -f2-
  ninja -C "$build" -t deps | grep -oE '^ +/usr/[^ ]+'
  grep -oE '/usr/[^ ;:"$]+' "$build/build.ninja"
} | sed 's/^ *//' | sort -u |
  while read -r path; do
    if [ -e "$path" ]; then
      printf '%s\t%s\n' "$path" "$path"
      printf '%s\t%s\n' "$path" "$(readlink -f "$path")"
    fi
  done | sort -u > "$work/paths"
cut -f2 "$work/paths" | sort -u | xargs -r dpkg -S 2> /dev/null | sed '/^diversion/d' |
  awk -F': ' '{ n = split($1, ps, ", "); for (i = 1; i <= n; i++) { sub(/:.*/, "", ps[i]); print $2 "\t" ps[i] } }' \
    > "$work/owners" || true

missing=$(awk -F'\t' '
  FILENAME == ARGV[1] { inside[$1] = 1; next }
  FILENAME == ARGV[2] { owners[$1] = owners[$1] " " $2; next }
  {
    asked[$1] = 1
    if ($2 in owners) {
      found[$1] = found[$1] owners[$2]
      n = split(owners[$2], ps, " ")
      for (i = 1; i <= n; i++) if (ps[i] in inside) ok[$1] = 1
    }
  }
  END { for (p in asked) if (p in found && !(p in ok)) print "  " p " (" substr(found[p], 2) ")" }
' "$work/inside" "$work/owners" "$work/paths" | sort)
if [ -n "$missing" ]; then
  echo "The build used files of packages that Build-Depends does not declare:"
  echo "$missing"
  exit 1
fi
echo "Every package the build used is declared ($(cut -f1 "$work/paths" | sort -u | wc -l) files checked)."
