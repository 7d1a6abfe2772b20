#!/usr/bin/env bash
# Counts the Russian string literals in the declension's C++ code (comments left out), per
# file and in all, outside the ending tables (paradigms*.cpp, long_*.cpp) that stay compiled: those files hold
# tables of endings only, never word lists or rules.
# Usage: scripts/count-russian-literals.sh [--all] [source folder, default declension]
set -euo pipefail
shopt -s nullglob
all=0
if [[ "${1:-}" == "--all" ]]; then all=1; shift; fi
dir="${1:-$(dirname "$0")/../declension}"
total=0
for f in "$dir"/*.cpp "$dir"/*.h "$dir"/*/*.cpp "$dir"/*/*.h; do
    base=$(basename "$f")
    if [[ $all == 0 && ( $base == paradigms*.cpp || $base == long_* ) ]]; then continue; fi
    # Drop /* */ and // comments (not inside a string), then count the literals left.
    n=$(perl -CSD -Mutf8 -0777 -ne '
        my $out = "";
        while (/\G(?:("(?:[^"\\\n]|\\.)*")|(\x27(?:[^\x27\\\n]|\\.)*\x27)|(\/\/[^\n]*)|(\/\*.*?\*\/)|(.))/gsc) {
            $out .= defined $1 ? $1 : defined $2 ? $2 : defined $5 ? $5 : " ";
        }
        my $count = () = $out =~ /(?:L|u8)?"(?:[^"\\\n]|\\.)*[а-яА-ЯёЁ](?:[^"\\\n]|\\.)*"/g;
        print $count;' "$f")
    if [[ $n -gt 0 ]]; then printf '%5d  %s\n' "$n" "$base"; fi
    total=$((total + n))
done
printf '%5d  total\n' "$total"
