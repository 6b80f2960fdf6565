#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shell completions of packaging/completion: both scripts parse (bash -n, zsh -n), name every
# option that `morvisto --help` lists, and complete in a real shell: "--ag" to "--agenda" in bash
# (with and without the bash-completion package's helpers) and in an interactive zsh on a
# pseudo-terminal, the files an option takes after it.
# Usage: completion_test.sh SOURCE_DIR MORVISTO. Exits 77 (skipped) without zsh.
set -euo pipefail
src=$(cd "$1" && pwd)
program=$2
bash_script=$src/packaging/completion/morvisto.bash
zsh_dir=$src/packaging/completion
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }
export LC_ALL=C TZ=UTC

bash -n "$bash_script" || fail "morvisto.bash does not parse"

# Every option of the usage text, and those of the commands that come with it.
options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]+' |
          sed 's/^[ ,]//' | sort -u)
for option in $options --search --print-pdf --caldav-sync --caldav-url --caldav-user \
              --caldav-password-file --caldav-confirm-deletes; do
  grep -qF -- "$option" "$bash_script" || fail "morvisto.bash lacks $option"
  grep -qE -- "'(\(- \*\)'\{[^}]*)?$option[]=[,}]" "$zsh_dir/_morvisto" || fail "_morvisto lacks $option"
done

# What bash completes for the words of a command line, the last being completed; $1 says
# whether the bash-completion package's helpers are loaded.
complete_bash() {
  local helpers=$1
  shift
  (cd "$work/files" && bash --norc --noprofile -c '
    if [ "$1" = yes ]; then source /usr/share/bash-completion/bash_completion; fi
    source "$2"
    shift 2
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    _morvisto morvisto "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' bash "$helpers" "$bash_script" "$@")
}
mkdir -p "$work/files/folder"
touch "$work/files/notes.ics" "$work/files/month.pdf" "$work/files/other.txt"
variants=(no)
[ -f /usr/share/bash-completion/bash_completion ] && variants+=(yes)
for helpers in "${variants[@]}"; do
  while IFS='|' read -r words expected; do
    # A line ending in a blank completes an empty word.
    read -ra list <<< "$words"
    [[ $words == *" " ]] && list+=("")
    got=$(complete_bash "$helpers" morvisto "${list[@]}")
    [ "$got" = "$expected" ] ||
      fail "bash (helpers: $helpers) completes 'morvisto $words' to '$got', not '$expected'"
  done <<CASES
--ag|--agenda 
--caldav-p|--caldav-password-file 
--agenda --da|--data-file --days 
--import-ics |folder notes.ics 
--print-pdf 2026-12 |folder month.pdf 
--export-ics o|other.txt 
--print-pdf 2|$(date +%Y-%m) $(date -d "$(date +%Y-%m-15) +1 month" +%Y-%m) 
CASES
done
echo "bash: completes options and files (bash-completion helpers: ${variants[*]})"

if ! command -v zsh > /dev/null; then
  echo "skipped: zsh is missing (scripts/test installs it)"
  exit 77
fi
zsh -n "$zsh_dir/_morvisto" || fail "_morvisto does not parse"
# An interactive zsh on a pseudo-terminal, its completion system loaded with _morvisto; every
# match offered is printed as well ("<MATCHES ...>").
cat > "$work/complete.zsh" <<'ZSH'
zmodload zsh/zpty
zpty z zsh -f -i
zpty -w z "PS1='> '; fpath=($1 \$fpath); autoload -Uz compinit; compinit -u -D -d /dev/null"
zpty -w z 'compadd() { if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi; local -a hits; builtin compadd -A hits "$@"; (( $#hits )) && print -r -- "<MATCHES ${(j: :)hits}>" > /dev/tty; builtin compadd "$@"; }'
zpty -w -n z "$2"$'\t'
out=
# Up to 60 s: a loaded machine (the sanitizer stage runs beside this) starts zsh slowly.
for i in {1..600}; do
  while zpty -r -t z line; do out+=$line; done
  [[ $out == *"<MATCHES $3"* ]] && break
  sleep 0.1
done
zpty -d z
print -r -- "$out" | grep -ao '<MATCHES [^>]*>' | grep -v '(j: :)' || true
ZSH
got=$(cd "$work/files" && zsh -f "$work/complete.zsh" "$zsh_dir" "morvisto --ag" "--agenda")
grep -qx '<MATCHES --agenda>' <<< "$got" || fail "zsh completes 'morvisto --ag' to: $got"
got=$(cd "$work/files" && zsh -f "$work/complete.zsh" "$zsh_dir" "morvisto --import-ics " "notes.ics")
grep -q 'notes.ics' <<< "$got" && ! grep -q 'other.txt' <<< "$got" ||
  fail "zsh completes 'morvisto --import-ics ' to: $got"
got=$(cd "$work/files" && zsh -f "$work/complete.zsh" "$zsh_dir" "morvisto --print-pdf " "$(date +%Y-%m)")
grep -q "<MATCHES $(date +%Y-%m)" <<< "$got" || fail "zsh completes 'morvisto --print-pdf ' to: $got"
echo "zsh: completes options, months and files"
