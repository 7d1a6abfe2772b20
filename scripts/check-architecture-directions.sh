#!/bin/bash
# Checks the direction claims of docs/architecture.md against the code:
#  - its table of links is the build's: each library's DEPS (cmake/Varek.cmake's varek_library)
#    are the links the table gives it;
#  - every include respects the table: a file of a library includes only its own headers and
#    those of the libraries below it (the links, followed down);
#  - no two folders include each other;
#  - the files the map names as the ones that speak to the web engine are those that include
#    its header (<wx/webview.h>) or call WebKit's own functions;
#  - the declension's folders are the layers the map lists, from the bottom: a file includes
#    the headers of its own folder and of those below it, never of one above.
# The executables' entry points (app/main/, converter/main/) and tests, benchmarks and fuzzers
# are left out. Prints each claim the code breaks and fails when there is one.
# Usage: scripts/check-architecture-directions.sh [source-root]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
map="$root/docs/architecture.md"
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folders=(platform servicedb core declension language registers databases spelling converter
         render interview editor app)
failed=0
fail() {
    echo "$1"
    failed=1
}

# The map, one line: its sentences cross the lines of the file.
flat=$(tr '\n' ' ' <"$map" | tr -s ' ')

# --- the table of links: "lib dep" lines, each library by its target's name.
awk '
    /^\| library \| links \|/ { inTable = 1; next }
    inTable && /^\|---/ { next }
    inTable && !/^\|/ { inTable = 0 }
    inTable {
        split($0, cells, "|")
        libs = cells[2]; deps = cells[3]
        n = 0
        while (match(libs, /`varek_[a-z_]+`/)) {
            names[++n] = substr(libs, RSTART + 1, RLENGTH - 2); libs = substr(libs, RSTART + RLENGTH)
        }
        count = split(deps, words, ",")
        for (i = 1; i <= n; ++i) {
            print names[i], "-"
            for (j = 1; j <= count; ++j) {
                word = words[j]; gsub(/^ +| +$/, "", word)
                if (word == "their headless library") { base = names[i]; sub(/_ui$/, "", base); print names[i], base }
                else if (word ~ /^[a-z_]+$/) print names[i], "varek_" word
            }
        }
    }' "$map" | sort -u >"$work/table"
if [[ ! -s "$work/table" ]]; then
    fail "the map has no table of links"
fi

# --- the build's links: each varek_library's DEPS that are the program's own libraries.
for folder in "${folders[@]}"; do
    tr '\n' ' ' <"$folder/CMakeLists.txt" | grep -oE 'varek_library\([^)]*\)' |
        sed -E 's/^varek_library\(//; s/\)$//; s/ SOURCES .*//' |
        awk '{ print $1, "-"; deps = 0
               for (i = 2; i <= NF; ++i) {
                   if ($i == "DEPS") deps = 1
                   else if (deps && $i ~ /^varek_/) print $1, $i
               } }'
done | sort -u >"$work/build"
if ! diff -q "$work/table" "$work/build" >/dev/null; then
    diff "$work/table" "$work/build" | sed -nE 's/^< (.*)/the map links \1, the build does not/p; s/^> (.*)/the build links \1, the map does not/p' |
        sed -E 's/ - / (no links) /' >"$work/links" || true
    while IFS= read -r line; do fail "$line"; done <"$work/links"
fi

# --- what each library may include: itself and the libraries below it.
declare -A below
while read -r lib dep; do
    [[ $dep == - ]] && continue
    below[$lib]+=" $dep"
done <"$work/table"
reach() {
    local lib=$1 seen=" $1 " queue=($1) next dep
    while ((${#queue[@]})); do
        next=${queue[0]}
        queue=("${queue[@]:1}")
        for dep in ${below[$next]:-}; do
            if [[ $seen != *" $dep "* ]]; then
                seen+="$dep "
                queue+=("$dep")
            fi
        done
    done
    echo "$seen"
}
declare -A reachable
for folder in "${folders[@]}"; do
    for lib in "varek_$folder" "varek_${folder}_ui"; do
        reachable[$lib]=$(reach "$lib")
    done
done

libraryOf() { # path -> the library its folder builds
    local top=${1%%/*} rest=${1#*/}
    if [[ $rest == ui/* ]]; then echo "varek_${top}_ui"; else echo "varek_$top"; fi
}

# The sources as they are in the tree (a file deleted but not yet committed is gone); outside a
# git checkout, every source file of the folders.
{ git ls-files -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}" 2>/dev/null ||
    find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \); } |
    grep -vE '^[a-z]+/main/' | while IFS= read -r file; do
        [[ -f $file ]] && echo "$file"
    done >"$work/sources" || true
tr '\n' '\0' <"$work/sources" | xargs -0 grep -nHE '^\s*#include "[a-z_]+/' |
    sed -E 's/^([^:]+):([0-9]+):\s*#include "([^"]+)".*/\1 \2 \3/' >"$work/includes" || true

isFolder() {
    local f
    for f in "${folders[@]}"; do [[ $f == "$1" ]] && return 0; done
    return 1
}
: >"$work/pairs"
while read -r file line target; do
    to=${target%%/*}
    isFolder "$to" || continue
    from=${file%%/*}
    [[ $from != "$to" ]] && echo "$from $to" >>"$work/pairs"
    fromLib=$(libraryOf "$file")
    toLib=$(libraryOf "$target")
    if [[ ${reachable[$fromLib]} != *" $toLib "* ]]; then
        fail "$file:$line includes $target: $fromLib does not link $toLib"
    fi
done <"$work/includes"

# --- no two folders include each other.
sort -u "$work/pairs" >"$work/folder-pairs"
while read -r a b; do
    if [[ $a < $b ]] && grep -qx "$b $a" "$work/folder-pairs"; then
        fail "$a/ and $b/ include each other"
    fi
done <"$work/folder-pairs"
if [[ $flat != *"include one another in one direction only"* ]]; then
    fail "the map no longer says that folders include one another in one direction only"
fi

# --- the files that speak to the web engine.
claimed=$(printf '%s\n' "$flat" | grep -oE 'speak to the web engine[^.]*: [^;]*' | head -1 |
    grep -oE '[a-z_]+(/[a-z_]+)+\.(cpp|h)' | sort -u || true)
if [[ -z $claimed ]]; then
    fail "the map does not say which files speak to the web engine"
fi
actual=$(tr '\n' '\0' <"$work/sources" |
    xargs -0 grep -lE '^\s*#include <wx/webview|^[^/]*\bwebkit_[a-z_]+' | sort -u || true)
while IFS= read -r file; do
    [[ -n $file ]] && fail "$file speaks to the web engine; the map does not say so"
done < <(comm -13 <(echo "$claimed") <(echo "$actual"))
while IFS= read -r file; do
    [[ -n $file ]] && fail "the map says $file speaks to the web engine; it does not"
done < <(comm -23 <(echo "$claimed") <(echo "$actual"))

# --- the declension's layers, from the bottom.
layers=$(printf '%s\n' "$flat" | grep -oE 'layers that only look down, from the bottom: [a-z_/, ]+' |
    head -1 | sed -E 's/.*from the bottom: //' | grep -oE '[a-z_]+/' | tr -d '/' || true)
if [[ -z $layers ]]; then
    fail "the map does not list the declension's layers from the bottom"
fi
rankOf() {
    local i=0 layer
    for layer in $layers; do
        [[ $layer == "$1" ]] && { echo $i; return; }
        i=$((i + 1))
    done
    echo -1
}
while [[ -n $layers ]] && read -r file line target; do
    [[ $file == declension/*/* && $target == declension/*/* ]] || continue
    from=${file#declension/}
    from=${from%%/*}
    to=${target#declension/}
    to=${to%%/*}
    [[ $from == "$to" ]] && continue
    fromRank=$(rankOf "$from")
    toRank=$(rankOf "$to")
    if ((fromRank < 0 || toRank < 0)); then
        fail "$file:$line: declension/$from/ or declension/$to/ is no layer the map lists"
    elif ((toRank > fromRank)); then
        fail "$file:$line includes $target: declension/$to/ is above declension/$from/"
    fi
done <"$work/includes"

exit $failed
