#!/usr/bin/env bash
# Signing the Windows programs and the .msi as the package scripts do when
# given a certificate (packaging/windows/pack.sh sign), with a throw-away
# certificate authority and code-signing certificate made here: copies of
# this build's packed programs and .msi are signed, each signature verifies
# against the test authority (and not against the system's), a signature
# that another authority made is refused, the signed capcode-cli.exe still
# runs under Wine, and this build's own packages, made without a
# certificate, carry no signature.
#
#   signing.sh WINE_RUN PACK EPOCH_FILE STAGE MSI
# STAGE is the folder of the packed programs, MSI this build's .msi.
set -euo pipefail
wine_run="$1"
pack="$2"
epoch_file="$3"
stage="$4"
msi="$5"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A certificate authority and a code-signing certificate it issued, valid
# from a day before the release time (the signatures' signing time) for
# ten years: make_certificates FOLDER NAME
make_certificates() {
  local folder="$1" name="$2" start
  mkdir -p "$folder"
  start="$(date -u -d "@$(($(cat "$epoch_file") - 86400))" '+%Y-%m-%d %H:%M:%S')"
  (
    cd "$folder"
    faketime -f "@$start" openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -keyout ca.key \
      -out ca.pem -subj "/CN=$name test authority" \
      -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
    openssl req -newkey rsa:2048 -nodes -keyout key.pem -out signer.csr \
      -subj "/CN=$name test signer"
    printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
      extendedKeyUsage=codeSigning >signer.ext
    faketime -f "@$start" openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key \
      -CAcreateserial -days 3650 -extfile signer.ext -out signer.pem
    cat signer.pem ca.pem >chain.pem
  ) >"$folder/openssl.log" 2>&1 || {
    cat "$folder/openssl.log" >&2
    fail "openssl could not make the $name certificates"
  }
}

make_certificates "$work/capcode" capcode
make_certificates "$work/other" other

files=()
for program in "$stage"/*.exe; do
  cp "$program" "$work/"
  files+=("$work/$(basename "$program")")
done
cp "$msi" "$work/"
files+=("$work/$(basename "$msi")")
[ "${#files[@]}" -ge 2 ] || fail "no programs in $stage"

for file in "${files[@]}"; do
  if osslsigncode verify -in "$file" >/dev/null 2>&1; then
    fail "$(basename "$file") of this build, made without a certificate, is signed"
  fi
done

"$pack" sign --certificate "$work/capcode/chain.pem" --key "$work/capcode/key.pem" \
  --ca "$work/capcode/ca.pem" --epoch-file "$epoch_file" "${files[@]}" ||
  fail "pack.sh sign failed"

for file in "${files[@]}"; do
  name="$(basename "$file")"
  osslsigncode verify -CAfile "$work/capcode/ca.pem" -in "$file" >"$work/verify.log" 2>&1 || {
    cat "$work/verify.log" >&2
    fail "the signature of $name does not verify against the test authority"
  }
  grep -q "capcode test signer" "$work/verify.log" || fail "$name is not signed by the test signer"
  if osslsigncode verify -in "$file" >/dev/null 2>&1; then
    fail "the signature of $name verifies against the system's authorities"
  fi
  echo "$name: signed, and the signature verifies"
done

# pack.sh verifies what it signs: a signature of another authority's
# certificate does not verify against the capcode test authority.
cp "$stage/capcode-cli.exe" "$work/other.exe"
if "$pack" sign --certificate "$work/other/chain.pem" --key "$work/other/key.pem" \
  --ca "$work/capcode/ca.pem" --epoch-file "$epoch_file" "$work/other.exe" 2>/dev/null; then
  fail "pack.sh sign took a signature that does not verify"
fi
echo "a signature that does not verify fails the signing"

export LANG=C.UTF-8
unset LC_ALL LC_NUMERIC
output="$("$wine_run" "$work/capcode-cli.exe" S4)" || fail "the signed capcode-cli.exe failed"
[ "$output" = "Érték: 47.00 nF " ] || fail "the signed capcode-cli.exe printed '$output'"
echo "passed: the signed capcode-cli.exe runs under Wine"
