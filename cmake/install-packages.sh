#!/bin/sh
# Installs those packages of one group of packages.txt that are missing.
set -eu

missing=""
for package in $(sed -n "s/^$1 //p" "$(dirname "$0")/../packages.txt"); do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Carrying on in the hope that you have the equivalents of:$missing" >&2
    exit 0
fi

echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
# One unreachable third-party source must not stop packages that come from Debian's own.
$sudo apt-get update -q || true
# shellcheck disable=SC2086 # the list is meant to be split into words
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends $missing
