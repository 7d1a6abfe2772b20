#!/bin/sh
# Writes the table of Russian nouns the declension reads (declension/images/noun_table.h tells its
# format) from the Russian analysers of Apertium language pairs:
#
#   make_noun_table.sh <lt-paradigm> <output> <analyser.automorf.bin>...
#
# lt-paradigm lists an analyser's forms that match a pattern, one "lemma<tags>:form" a line;
# the nominatives give each noun's animacy, the plural's other cases its forms. Written beside
# the output and renamed over it, so that a failed run leaves no half file.
set -eu
paradigm=$1
output=$2
shift 2

for analyser in "$@"; do
    printf '%s\n' '*<n><*><sg><nom>' '*<n><*><pl><nom>' '*<n><*><pl><gen>' \
        '*<n><*><pl><dat>' '*<n><*><pl><ins>' '*<n><*><pl><prp>' |
        "$paradigm" -a "$analyser"
done | LC_ALL=C sort -u | LC_ALL=C awk '
    # A form with ё and the same with е are one spelling (the declension folds them alike).
    function fold(text) {
        gsub(/ё/, "е", text)
        return text
    }
    # lemma<n><gender><animacy><number><case>:form
    match($0, /<n><[a-z]+><(aa|nn)><(sg|pl)><(nom|gen|dat|ins|prp)>:/) {
        tags = substr($0, 1, RSTART + RLENGTH - 2)
        form = substr($0, RSTART + RLENGTH)
        n = split(tags, t, "<")
        grammaticalCase = substr(t[n], 1, 3)
        noun = substr(tags, 1, length(tags) - 5)   # the lemma and its tags but the case
        if (grammaticalCase == "nom") {
            if (!((noun, fold(form)) in isNominative)) {
                isNominative[noun, fold(form)] = 1
                pairs[++pairCount] = noun SUBSEP form
                nominatives[noun]++
            }
            animate[noun] = substr(t[n - 2], 1, 2) == "aa"
            plural[noun] = substr(t[n - 1], 1, 2) == "pl"
        } else if (!((noun, grammaticalCase) in forms)) {
            forms[noun, grammaticalCase] = form
        } else if (fold(forms[noun, grammaticalCase]) != fold(form)) {
            variants[noun] = 1
        }
    }
    END {
        for (i = 1; i <= pairCount; i++) {
            split(pairs[i], pair, SUBSEP)
            noun = pair[1]
            id = pair[2] "\t" (plural[noun] ? "p" : "s")
            a = animate[noun] ? "a" : "i"
            # A noun with two forms of a case (сыновья and сыны, людей and человек) gives no
            # forms: which goes with which is not told.
            oblique = ""
            if (plural[noun] && nominatives[noun] == 1 && !(noun in variants))
                oblique = forms[noun, "gen"] " " forms[noun, "dat"] " " forms[noun, "ins"] " " \
                          forms[noun, "prp"]
            if (oblique ~ /^ | $|  /) oblique = ""
            if (id in animacy) {
                # Two nouns of one spelling: "b" where they differ; no forms unless the same.
                if (animacy[id] != a) animacy[id] = "b"
                if (obliqueOf[id] != oblique) obliqueOf[id] = ""
            } else {
                animacy[id] = a
                obliqueOf[id] = oblique
            }
        }
        for (id in animacy)
            print id "\t" animacy[id] (obliqueOf[id] == "" ? "" : "\t" obliqueOf[id])
    }' | LC_ALL=C sort >"$output.new"

[ -s "$output.new" ] || { echo "make_noun_table.sh: no nouns read" >&2; exit 1; }
mv "$output.new" "$output"
