#!/bin/bash
# Checks that every name docs/architecture.md writes in backticks is in the code: each
# identifier in a backticked span is one the sources use, each path a file or folder of the
# tree, and a name the map places in a file is in that file. Prints the names it cannot find
# and fails when there is one.
# Usage: scripts/check-architecture-names.sh [source-root]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
map="$root/docs/architecture.md"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every identifier the sources, build files and scripts hold.
find "$root" \( -name build -o -name '.git' -o -name docs \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.txt' -o -name '*.cmake' -o -name '*.sh' \
    -o -name '*.sql' -o -name '*.js' -o -name '*.css' -o -name '*.html' \) -print0 |
    xargs -0 grep -ohE '[A-Za-z_][A-Za-z0-9_]*' | sort -u >"$work/identifiers"

# The spans in backticks, one a line (a span never crosses a line in the map).
grep -oE '`[^`]+`' "$map" | sed 's/^`//; s/`$//' | sort -u >"$work/spans"

missing=0
while IFS= read -r span; do
    # A path: a file or folder of the tree (a trailing slash or star names a folder or files).
    if [[ "$span" =~ ^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.*-]*)+$ || "$span" =~ ^[A-Za-z0-9_-]+\.(h|cpp|md|sh|txt|cmake)$ ]]; then
        path=${span%/}
        # A path inside another file (a DOCX package's part) is one the code writes out.
        if ! compgen -G "$root/$path" >/dev/null && ! compgen -G "$root/$path*" >/dev/null &&
            ! grep -rqF --exclude-dir=build --exclude-dir=.git --include='*.cpp' --include='*.h' --include='*.txt' -- "$span" "$root"; then
            echo "no such path: $span"
            missing=1
        fi
    else
        printf '%s\n' "$span" >>"$work/code-spans"
    fi
done <"$work/spans"

# Otherwise each identifier of the span, quoted texts left out.
if [[ -s "$work/code-spans" ]] &&
    ! awk 'NR == FNR { known[$0] = 1; next }
           { span = $0; text = $0; gsub(/"[^"]*"/, "", text)
             while (match(text, /[A-Za-z_][A-Za-z0-9_]*/)) {
                 name = substr(text, RSTART, RLENGTH); text = substr(text, RSTART + RLENGTH)
                 if (!(name in known)) { printf "not in the code: %s (in `%s`)\n", name, span; bad = 1 }
             } }
           END { exit bad }' "$work/identifiers" "$work/code-spans"; then
    missing=1
fi
# A name said to be in a file ("**render/page_rendering.cpp** `Name`", "`Name`
# (core/work_folders.h)") is in that file.
{
    grep -oE '\*\*[A-Za-z0-9_/.]+\.(cpp|h)\*\*:? `[A-Za-z_:~]+' "$map" |
        sed -E 's/^\*\*([^*]+)\*\*:? `(.*)$/\1 \2/'
    grep -oE '`[A-Za-z_:~]+` \([A-Za-z0-9_]+/[A-Za-z0-9_/]+\.(cpp|h)\)' "$map" |
        sed -E 's/^`([^`]+)` \(([^)]+)\)$/\2 \1/'
} | sort -u | while read -r file name; do
    # A mention outside a comment: the code there uses or defines it.
    if ! grep -qE -- "^[^/]*\\b${name##*::}\\b" "$root/$file" 2>/dev/null; then
        echo "not in $file: $name"
        echo missing >>"$work/misplaced"
    fi
done
if [[ -s "$work/misplaced" ]]; then
    missing=1
fi
exit $missing
