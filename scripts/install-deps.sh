#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Varekdocs needs.
# The only place in the project that names packages. Quiet when everything is present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    libwxgtk3.2-dev libwxgtk-webview3.2-dev
    libsqlite3-dev sqlite3 libxml2-dev zlib1g-dev
    libhunspell-1.7-0 hunspell-en-us hunspell-en-gb hunspell-ru
    apertium-bel-rus apertium-rus-ukr lttoolbox-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdg-utils shared-mime-info fonts-dejavu-core fonts-liberation2
    clang libclang-rt-dev
    libreoffice-writer-nogui poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
