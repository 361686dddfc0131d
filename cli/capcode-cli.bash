# Bash completion for capcode-cli: its options, and the codes ("S" then Tab
# offers S1 to S9; "KA" offers KA1 to KA9, the A codes after a maker letter).

_capcode_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W '--all --value --json --help --version' -- "$cur")
    return 0
  fi
  local word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    case $word in
      --value | --all | --help | -h | --version) return 0 ;;
    esac
  done
  local letters=AaBbCDdEeFfGHJKLMmNnPQRSTtUVWXYyZ
  local maker=
  if [[ ${#cur} -ge 2 && ${cur:0:1} == [A-Z] ]]; then
    maker=${cur:0:1}
  fi
  local codes=() i digit
  for ((i = 0; i < ${#letters}; i++)); do
    for digit in 1 2 3 4 5 6 7 8 9; do
      codes+=("${letters:i:1}$digit")
      [[ -n $maker ]] && codes+=("$maker${letters:i:1}$digit")
    done
  done
  mapfile -t COMPREPLY < <(compgen -W "${codes[*]}" -- "$cur")
}
complete -F _capcode_cli capcode-cli
