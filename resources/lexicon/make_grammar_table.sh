#!/bin/sh
# Writes the forms of every Russian word that declines, with their lemmas and tags, from the
# Russian analysers of Apertium language pairs, for make_lexicon_image grammar to lay out:
#
#   make_grammar_table.sh <lt-paradigm> <output> <analyser.automorf.bin>...
#
# lt-paradigm lists an analyser's forms that match a pattern, one "lemma<tags>:form" a line.
# Kept: nouns, proper nouns, adjectives, participles, determiners, pronouns, numerals, in a
# case (the forms of verbs other than participles, short and comparative adjectives go). Written
# beside the output and renamed over it, so that a failed run leaves no half file.
set -eu
paradigm=$1
output=$2
shift 2

for analyser in "$@"; do
    printf '%s\n' '*<n><*>' '*<np><*>' '*<adj><*>' '*<vblex><*><pp><*>' '*<vblex><*><pprs><*>' \
        '*<det><*>' '*<prn><*>' '*<num><*>' |
        "$paradigm" -a "$analyser"
done | LC_ALL=C grep -E '<(nom|gen|dat|acc|ins|prp|loc)>:' | LC_ALL=C sort -u >"$output.new"

[ -s "$output.new" ] || { echo "make_grammar_table.sh: no forms read" >&2; exit 1; }
mv "$output.new" "$output"
