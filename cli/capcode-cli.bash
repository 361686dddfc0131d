# Bash completion for capcode-cli: its options, the codes ("S" then Tab
# offers S1 to S9, S0 too after --tenths; "KA" offers KA1 to KA9, the A
# codes after a maker letter), and the tolerance letters after a digit code
# ("104" offers 104 and 104B to 104Z); after --check, where a marking is due
# and not where its value is.

_capcode_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W '--all --value --check --columns --measured --digit-code
      --tenths --si --picofarads --json --family=ceramic --family=tantalum --family=film
      --family=electrolytic --help --version' -- "$cur")
    return 0
  fi
  # The columns after --columns are the user's to name.
  [[ ${COMP_WORDS[COMP_CWORD-1]} == --columns ]] && return 0
  local word digits='1 2 3 4 5 6 7 8 9' check= operands=0 ended= columns=
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    if [[ -n $columns ]]; then
      columns=
      continue
    fi
    if [[ -z $ended ]]; then
      case $word in
        --columns) columns=1 ;;
        --value | --all | --help | -h | --version) return 0 ;;
        --tenths) digits="0 $digits" ;;
        --check) check=1 ;;
        --) ended=1 ;;
      esac
    fi
    # A marking and its value make a pair; "-" alone stands for a list.
    [[ -n $ended || $word != -* ]] && [[ $word != - ]] && ((operands++))
  done
  [[ -n $check ]] && ((operands % 2 == 1)) && return 0
  if [[ $cur =~ ^([0-9][A-QS-Z])?[0-9R]{3}$ && ! $cur =~ ^RR ]]; then
    local letter
    COMPREPLY=("$cur")
    for letter in B C D F G H J K M N P Z; do
      COMPREPLY+=("$cur$letter")
    done
    return 0
  fi
  local letters=AaBbCDdEeFfGHJKLMmNnPQRSTtUVWXYyZ
  local maker=
  if [[ ${#cur} -ge 2 && ${cur:0:1} == [A-Z] ]]; then
    maker=${cur:0:1}
  fi
  local codes=() i digit
  for ((i = 0; i < ${#letters}; i++)); do
    for digit in $digits; do
      codes+=("${letters:i:1}$digit")
      [[ -n $maker ]] && codes+=("$maker${letters:i:1}$digit")
    done
  done
  mapfile -t COMPREPLY < <(compgen -W "${codes[*]}" -- "$cur")
}
complete -F _capcode_cli capcode-cli
