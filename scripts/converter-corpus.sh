#!/usr/bin/env bash
# The converter on DOCX files that other programs wrote, measured against pandoc's reading of
# the same files: for each file, the share of pandoc's words that the template keeps as
# stored and in the finished document the program renders from it, the paragraphs of pandoc's
# text whose words are all in the rendered document, the words of the template (pandoc reads
# no text boxes: a template may hold more), docx2kvr's exit status, wall time, peak memory
# and messages; then how many files kept all they should.
#   scripts/converter-corpus.sh [BUILD_DIR] [CORPUS_DIR]   (defaults: build, and
#   ${XDG_CACHE_HOME:-~/.cache}/varekdocs-corpus; a relative BUILD_DIR is taken from the
#   repository's folder)
# The corpus is made once and kept in CORPUS_DIR (delete it to make it again):
#   word/    the test documents that ship with the `mammoth` npm package (written by Word),
#            fetched with `npm pack mammoth`;
#   lo/      LibreOffice's own letter, fax, agenda, business letter and business card
#            templates saved as DOCX with `soffice --headless --convert-to docx`;
#   pandoc/  DOCX files that pandoc writes from the Markdown texts below (no equations: the
#            converter leaves them out and says so, so their words would count as lost);
#   own/     DOCX files that LibreOffice writes from the HTML texts below: nested tables,
#            lists in cells, merged cells, text with "<", ">" and "&", typed numbers.
# Needs: the targets docx2kvr and kvr_text built in BUILD_DIR (kvr_text is a bench tool:
# VAREK_BENCH=ON, the default), pandoc (the reference reading: `pandoc -t plain`), python3,
# npm (reachable registry) and soffice (Debian: libreoffice-writer-nogui) to make the corpus.
# A developer's tool: CI does not run it and install-deps.sh installs none of these.
# DOCX2KVR=PATH measures another build of the converter (an older one, for a before and
# after) with this build's kvr_text.
# Exit code 1 when a file keeps less than 99.5 % of pandoc's words (stored or rendered) or its
# rendered document loses a paragraph.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus=${2:-${XDG_CACHE_HOME:-$HOME/.cache}/varekdocs-corpus}
case "$build" in
/*) ;;
*) build="$PWD/$build" ;;
esac
program=${DOCX2KVR:-$build/converter/docx2kvr}
dump="$build/bench/kvr_text"
for f in "$program" "$dump"; do
    [ -x "$f" ] || { echo "not built: $f" >&2; exit 1; }
done
for tool in pandoc python3; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

work=$(mktemp -d /tmp/varekdocs-corpus.XXXXXX)
trap 'rm -rf "$work"' EXIT

make_word() {
    command -v npm >/dev/null || { echo "needs npm to fetch the Word-written files" >&2; exit 1; }
    mkdir -p "$corpus/word"
    (cd "$work" && npm pack --silent mammoth >/dev/null && tar xzf mammoth-*.tgz)
    cp "$work"/package/test/test-data/*.docx "$corpus/word/"
}

make_lo() {
    command -v soffice >/dev/null || { echo "needs soffice to make the LibreOffice-written files" >&2; exit 1; }
    local templates=/usr/lib/libreoffice/share/template/common
    mkdir -p "$corpus/lo"
    # A profile of its own, so that a running office of the user is neither used nor changed.
    HOME="$work/office" soffice --headless --convert-to docx --outdir "$corpus/lo" \
        "$templates"/wizard/letter/*.ott "$templates"/wizard/fax/*.ott \
        "$templates"/wizard/agenda/[0-9]*.ott "$templates"/officorr/*.ott \
        "$templates"/offimisc/*.ott >/dev/null 2>&1
}

make_pandoc() {
    mkdir -p "$corpus/pandoc" "$work/md"
    cat >"$work/md/headings.md" <<'MD'
# Annual report

The year began slowly. *Orders* fell in January and **recovered** in March, when the new
catalogue reached the shops.

## Sales

Sales grew by a tenth over the year. The northern region did best; the southern one kept
its customers but sold less to each of them.

### By quarter

The first quarter was the weakest, the third the strongest. Nothing in the fourth quarter
suggests a change of course.

## Outlook

We expect the same growth next year, provided that the new warehouse opens on time.
MD
    cat >"$work/md/lists.md" <<'MD'
Shopping list for the office:

- Paper, two boxes
- Toner
    - black
    - cyan
- Coffee

Steps to open the office:

1. Switch the alarm off.
2. Open the blinds.
    1. First the east side.
    2. Then the west side.
3. Start the kettle.

a. Alpha item
b. Beta item
c. Gamma item

Closing remarks follow the lists.
MD
    cat >"$work/md/tables.md" <<'MD'
Prices of the season:

| Item    | Price | Note              |
|---------|------:|-------------------|
| Apples  |  1.20 | from the orchard  |
| Pears   |  1.50 | imported          |
| Plums   |  0.90 | last of the crop  |

+---------------+-------------------------+
| Room          | Equipment               |
+===============+=========================+
| Hall          | Chairs                  |
|               |                         |
|               | Projector               |
+---------------+-------------------------+
| Kitchen       | Kettle                  |
+---------------+-------------------------+

The tables end here.
MD
    cat >"$work/md/notes.md" <<'MD'
The lease was signed in May.[^1] The tenant paid the deposit a week later.[^2]

A second paragraph mentions the landlord's agent.[^3]

[^1]: Signed at the notary's office in the presence of both parties.

[^2]: The deposit equals two months of rent.

[^3]: The agent has since left the firm.
MD
    cat >"$work/md/contract.md" <<'MD'
# Договор аренды

г. Москва, 15 декабря 2026 г.

1. Общие положения

1.1. Арендодатель передаёт, а Арендатор принимает во временное пользование помещение.

1.2. Срок аренды составляет один год.

2. Цена

2.1. Арендная плата вносится ежемесячно, не позднее пятого числа.

2015 год был високосным только в календаре этого договора.

Ouch. Etc. Item. Стороны подписали договор.
MD
    cat >"$work/md/misc.md" <<'MD'
> A quotation from the founder: quality first, speed second.

Code that the manual shows:

    make install
    make check

A [link to the site](https://example.org) and a line  
broken by hand.

Term
:   Its definition in one sentence.

The last paragraph is plain text that goes on for a while, with a smart "quotation", an
apostrophe in the word it's, and an ellipsis...
MD
    cat >"$work/md/long.md" <<'MD'
# Minutes of the meeting

Present: the chair, the secretary, four members.

## Items

1. The minutes of the last meeting were read and approved.
2. The treasurer reported a surplus.
3. The hall will be painted in spring.

## Any other business

None. The meeting closed at nine o'clock.

---

Signed: the secretary.
MD
    local f
    for f in "$work"/md/*.md; do
        pandoc -f markdown -o "$corpus/pandoc/$(basename "${f%.md}").docx" "$f"
    done
}

make_own() {
    command -v soffice >/dev/null || { echo "needs soffice to make the LibreOffice-written files" >&2; exit 1; }
    mkdir -p "$corpus/own" "$work/html"
    cat >"$work/html/sheet.html" <<'HTML'
<html><body>
<h1>Product sheet</h1>
<table border="1">
<tr><td>Model</td><td><table border="1"><tr><td>Inner left</td><td>Inner right</td></tr>
<tr><td>Width 20 mm</td><td><table border="1"><tr><td>Deep cell</td></tr></table></td></tr></table></td></tr>
<tr><td colspan="2">A cell across both columns</td></tr>
<tr><td rowspan="2">Tall cell</td><td>First of two</td></tr>
<tr><td>Second of two</td></tr>
</table>
<p>10 &lt; 20 and 20 &gt; 10; write to Ann &lt;ann@example.org&gt; today. Fish &amp; chips.</p>
</body></html>
HTML
    cat >"$work/html/questions.html" <<'HTML'
<html><body>
<p>Answer every question in the table.</p>
<table border="1">
<tr><td><ol><li>What is your name?</li><li>Where do you live?</li></ol></td>
<td><ul><li>Bullet one</li><li>Bullet two</li></ul></td></tr>
</table>
<ol><li>Outer one<ol><li>Inner one</li><li>Inner two</li></ol></li><li>Outer two<ol><li>Inner again</li></ol></li></ol>
<p>6.2 Price is fixed.</p>
<p>10.1. Delivery is free.</p>
<p>A. Alpha clause</p><p>B. Beta clause</p><p>C. Gamma clause</p>
<p>1. Restarted one</p><p>2. Restarted two</p>
</body></html>
HTML
    HOME="$work/office" soffice --headless --convert-to 'docx:MS Word 2007 XML' --outdir "$corpus/own" \
        "$work"/html/*.html >/dev/null 2>&1
}

[ -d "$corpus/word" ] || make_word
[ -d "$corpus/lo" ] || make_lo
[ -d "$corpus/pandoc" ] || make_pandoc
[ -d "$corpus/own" ] || make_own

echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-42s %6s %7s %7s %6s %5s %5s %4s  %s\n' file words kept% shown% paras ours s MiB \
    "exit, messages"
failed=0
files=0
good=0
for file in "$corpus"/word/*.docx "$corpus"/lo/*.docx "$corpus"/pandoc/*.docx "$corpus"/own/*.docx; do
    name="$(basename "$(dirname "$file")")/$(basename "$file")"
    copy="$work/in.docx"
    rm -f "$work/in.kvr" "$work/ours.txt" "$work/shown.txt"
    cp "$file" "$copy"
    pandoc -f docx -t plain --wrap=none "$file" >"$work/pandoc.txt" 2>/dev/null || : >"$work/pandoc.txt"
    set +e
    line=$(env -u DISPLAY -u WAYLAND_DISPLAY VAREK_MESSAGES_TO_STDERR=1 XDG_DATA_HOME="$work/data" \
        /usr/bin/time -f "TIME %e %M" "$program" "$copy" 2>&1 >/dev/null)
    status=$?
    set -e
    stats=$(printf '%s\n' "$line" | grep '^TIME ' | tail -n 1 || :)
    messages=$(printf '%s\n' "$line" | grep -v -e '^TIME ' -e '^Command exited' |
        sed "s|$copy|FILE|g" | tr '\n' ' ' || :)
    [ -f "$work/in.kvr" ] && "$dump" "$work/in.kvr" >"$work/ours.txt" || : >"$work/ours.txt"
    [ -f "$work/in.kvr" ] && HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" "$dump" --rendered "$work/in.kvr" >"$work/shown.txt" 2>/dev/null ||
        : >"$work/shown.txt"
    result=$(python3 - "$work/pandoc.txt" "$work/ours.txt" "$work/shown.txt" <<'PY'
import re, sys, unicodedata
from collections import Counter

def words(text):
    return Counter(re.findall(r"\w+", unicodedata.normalize("NFC", text).lower()))

reference = open(sys.argv[1], encoding="utf-8").read()
ours = open(sys.argv[2], encoding="utf-8").read()
shown = open(sys.argv[3], encoding="utf-8").read()
# The template's own commands are not words of the document, nor are the entities that
# stand for characters its text would read as markup.
ours = re.sub(r"\{:?[biu]:?\}", "", ours)  # formats may stand inside a word
ours = re.sub(r"\{(?:\\|:?таблица:?|строка:|[^{}]*ячейка:[^{}]*|ж:)\}", " ", ours)
ours = ours.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
have = words(ours)
seen = words(shown)
want = words(reference)
total = sum(want.values())

def share(counts):
    kept = sum(min(n, counts[w]) for w, n in want.items())
    return 100.0 * kept / total if total else 100.0

paragraphs = [p for p in re.split(r"\n\s*\n", reference) if words(p)]
lost = [p for p in paragraphs if any(seen[w] < n for w, n in words(p).items())]
stored, rendered = share(have), share(seen)
print(f"{total} {stored:.2f} {rendered:.2f} {len(paragraphs) - len(lost)}/{len(paragraphs)} "
      f"{sum(have.values())} {int(stored >= 99.5 and rendered >= 99.5 and not lost)}")
for p in lost[:3]:
    print("    lost: " + " ".join(p.split())[:100], file=sys.stderr)
PY
    )
    read -r total share rshare paras ours ok <<<"$result"
    files=$((files + 1))
    if [ "$ok" = 1 ]; then
        good=$((good + 1))
    else
        failed=1
    fi
    seconds=${stats#TIME }
    kb=${seconds#* }
    seconds=${seconds% *}
    printf '%-42s %6s %7s %7s %6s %5s %5s %4s  %s\n' "$name" "$total" "$share" "$rshare" "$paras" \
        "$ours" "$seconds" "$((kb / 1024))" "$status${messages:+, $messages}"
done
echo "$good of $files files keep at least 99.5 % of pandoc's words, stored and rendered, and all its paragraphs"
exit $failed
