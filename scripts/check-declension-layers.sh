#!/bin/bash
# Checks that the declension's folders are layers that only look down. From the bottom:
#
#   images/      the sources' readers (the word file, the tagged lexicon, the spelling
#                dictionary, the table of nouns)
#   word_rules/  the ending rules: classifiers and paradigms
#   words/       a word's analysis (the one door to the images and the rules) and its classes
#   names/       a person's name and its parts
#   phrase/      a value of several words, places and counted units
#
# A file of a folder may include the declension's own headers (declension/*.h: the doors, the
# codes and the terms every layer speaks in) and those of the folders below its own, never of
# a folder above. Prints each include that looks up and fails when there is one.
# Usage: scripts/check-declension-layers.sh [source-root]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

layers=(images word_rules words names phrase)

rank() {
    local i
    for i in "${!layers[@]}"; do
        [[ ${layers[$i]} == "$1" ]] && { echo "$i"; return; }
    done
    echo -1
}

list_sources() {
    git ls-files -- 'declension/*/*.cpp' 'declension/*/*.h' 2>/dev/null ||
        find declension -mindepth 2 -type f \( -name '*.cpp' -o -name '*.h' \)
}

failed=0
while read -r file; do
    folder=${file#declension/}
    folder=${folder%%/*}
    own=$(rank "$folder")
    if ((own < 0)); then
        echo "$file: declension/$folder/ is no layer of this list; add it where it belongs"
        failed=1
        continue
    fi
    while IFS=: read -r line include; do
        target=${include#*\"declension/}
        target=${target%%/*}
        ((own < $(rank "$target"))) || continue
        echo "$file:$line: $folder/ includes $target/, a layer above it"
        failed=1
    done < <(grep -nE '^\s*#\s*include "declension/[a-z_]+/' "$file" | sed -E 's/:\s*#\s*include /:/' || true)
done < <(list_sources)

if ((failed)); then
    echo "the declension's layers, from the bottom: ${layers[*]}; a layer includes only those below"
    exit 1
fi
