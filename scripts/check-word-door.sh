#!/bin/bash
# Checks that a word's grammar is asked only through its analysis: outside the image code
# (declension/images/), the analysis (declension/words/word_analysis.*) and the sources' install
# (declension/declension_sources.*), no source file of the program includes an image's header or
# names the classes that read the images. The build-time tool, the benchmarks, the fuzzers and
# the tests may build images of their own. Prints each file and line that asks around the
# analysis and fails when there is one; outside declension/words/, also each call of the word
# file's own tables (a word is asked there only through its parse, AnalyseWord).
# Usage: scripts/check-word-door.sh [source-root]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

allowed='^(declension/images/|declension/words/word_analysis\.(h|cpp)$|declension/declension_sources\.(h|cpp)$|resources/lexicon/tool/|bench/|fuzz/|tests/)'
classes='\b(Lexicon|RussianWordList|RussianNounTable|WordGrammar)\b'

# One grep over the tracked sources; comments may speak of the word file or the lexicon, code
# may not name the readers.
# Outside a git checkout, every source file below the root.
list_sources() {
    git ls-files -z -- '*.cpp' '*.h' 2>/dev/null ||
        find . \( -name .git -o -name 'build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'
}
# fail_on <allowed files> <pattern> <advice>: each line of code (not a comment) of the other
# files that matches, then the advice, and the script fails.
fail_on() {
    local found
    found=$(list_sources |
        grep -zvE "$1" |
        xargs -0 -r grep -nHE "$2" |
        grep -vE '^[^:]+:[0-9]+:\s*//' || true)
    if [[ -n "$found" ]]; then
        echo "$found"
        echo "$3"
        exit 1
    fi
}

fail_on "$allowed" "#include \"declension/images/|$classes" \
    "ask these through declension/words/word_analysis.h"
# Outside declension/words/, a word is asked only through its parse (AnalyseWord): the word
# file's own tables are the word steps' there.
fail_on '^(declension/words/|tests/|bench/|fuzz/|resources/lexicon/tool/)' \
    '\b(ClassEndings|WordFileRules)\(' "outside declension/words/, ask a word through AnalyseWord"
