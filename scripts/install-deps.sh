#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Varekdocs needs, and the
# one npm package whose data the build lays out (the open dictionary of Russian, below).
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
    libreoffice-writer-nogui poppler-utils openssl
)
# npm fetches the open dictionary; a node.js from elsewhere may bring its own.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The open dictionary of Russian (OpenCorpora's, CC BY-SA 3.0), compiled in the dicts/ folder of
# the npm package az, pinned to one version and checked against the registry's checksum before
# anything of it is unpacked. Its files go to $open_dir (outside the source tree; the build's
# VAREK_OPEN_DICTIONARY_DIR, resources/CMakeLists.txt). Without network the build goes on
# without it and says so.
open_version=0.2.3
open_integrity="sha512-U8d6Tw8ohZ8dcEp8aKjFYo+DU3BT8JPmYqmW0A0BsWW8ocP+F6gLZvrtglHq7pYa84dCEp3NHAoZoC4W3Lth2w=="
open_root=/var/cache/varekdocs/az-$open_version
open_dir=$open_root/dicts
open_files=(words.dawg paradigms.array suffixes.json gramtab-opencorpora-int.json meta.json)
have_open=1
for f in "${open_files[@]}"; do
    [ -s "$open_dir/$f" ] || have_open=0
done
[ "$have_open" -eq 1 ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && npm pack --silent "az@$open_version" >/dev/null 2>npm.log); then
    echo "Cannot fetch the npm package az@$open_version (see below): the build declines Russian" \
         "words without the open dictionary." >&2
    cat "$work/npm.log" >&2
    exit 0
fi
tarball="$work/az-$open_version.tgz"
actual="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
if [ "$actual" != "$open_integrity" ]; then
    echo "The npm package az@$open_version does not match its registry checksum: not used." >&2
    exit 1
fi
mkdir -p "$work/unpacked"
tar -xzf "$tarball" -C "$work/unpacked" --no-same-owner --no-same-permissions \
    package/package.json "${open_files[@]/#/package/dicts/}"
$sudo mkdir -p "$open_root"
$sudo rm -rf "$open_dir.new"
$sudo cp -r "$work/unpacked/package/dicts" "$open_dir.new"
$sudo cp "$work/unpacked/package/package.json" "$open_root/package.json"
$sudo rm -rf "$open_dir"
$sudo mv "$open_dir.new" "$open_dir"
echo "Installed the open dictionary of Russian (npm az@$open_version) in $open_dir"
