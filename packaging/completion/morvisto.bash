# SPDX-License-Identifier: MIT
# bash completion of morvisto: its options, the files and values they take. Works with the
# bash-completion package's helpers where they are loaded, and without them.

_morvisto() {
  local cur prev words cword
  if declare -F _init_completion > /dev/null; then
    _init_completion || return
  else
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
  fi

  # Files, those ending in .$1 when given (and folders, to get there).
  _morvisto_files() {
    if declare -F _filedir > /dev/null; then
      _filedir "$@"
    else
      local IFS=$'\n'
      COMPREPLY=($(compgen -d -- "$cur"))
      if [ -n "${1:-}" ]; then
        COMPREPLY+=($(compgen -f -X "!*.$1" -- "$cur") $(compgen -f -X "!*.${1^^}" -- "$cur"))
      else
        COMPREPLY+=($(compgen -f -- "$cur"))
      fi
    fi
  }

  case $prev in
    --export-ics | --data-file | --caldav-password-file)
      _morvisto_files
      return
      ;;
    --import-ics)
      _morvisto_files ics
      return
      ;;
    --print-pdf)
      # The month: this one, or the one after it.
      COMPREPLY=($(compgen -W "$(date +%Y-%m) $(date -d "$(date +%Y-%m-15) +1 month" +%Y-%m 2> /dev/null)" -- "$cur"))
      return
      ;;
    -platform)
      COMPREPLY=($(compgen -W "xcb wayland offscreen" -- "$cur"))
      return
      ;;
    --days | --search | --caldav-url | --caldav-user | -style | -display | -session | -geometry)
      # A value of the user's own.
      return
      ;;
  esac
  # The file after --print-pdf's month.
  if [ "$cword" -ge 2 ] && [ "${words[cword - 2]}" = --print-pdf ]; then
    _morvisto_files pdf
    return
  fi

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--agenda --days --export-ics --import-ics --notify --print-pdf
      --search --caldav-sync --caldav-url --caldav-user --caldav-password-file
      --caldav-confirm-deletes --data-file --help --version -h -v
      -platform -style -display -session -geometry -reverse' -- "$cur"))
  fi
}
complete -F _morvisto morvisto
