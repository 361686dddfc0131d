# shellcheck shell=sh
# The system PATH of a Wine prefix, for the installer tests; sourced, with
# wine_run set to the build's wine-run.
#
# Wine's Windows Installer leaves the separator behind where it takes a
# folder off PATH, and Wine's Command Prompt stops looking along PATH at an
# empty entry (Windows' own goes on): tidy_system_path takes the empty
# entries out, before a test installs and after it uninstalls.

environment_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'

system_path_value() {
  "$wine_run" reg query "$environment_key" /v PATH 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *PATH *REG_[A-Z_]*SZ *//p'
}

# The folders on the system PATH, one a line.
system_path() {
  system_path_value | tr ';' '\n' | sed '/^$/d'
}

tidy_system_path() {
  tidy="$(system_path | paste -sd ';' -)"
  [ "$tidy" = "$(system_path_value)" ] ||
    "$wine_run" reg add "$environment_key" /v PATH /t REG_EXPAND_SZ /d "$tidy" /f >/dev/null
}
