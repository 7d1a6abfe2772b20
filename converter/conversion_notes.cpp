// The closing message of a conversion: one sentence per cause of a change, each with its
// count and first examples, paragraphs named by their first words, the whole bounded in
// length however many causes and examples a document gives.

#include "converter/conversion_notes.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "converter/conversion_result.h"
#include "converter/paragraph_conversion.h"
#include "converter/table_conversion.h"

namespace varek {

namespace {

constexpr size_t kExampleWords = 6;
constexpr size_t kExampleCharacters = 60;

// The bytes `text` takes in UTF-8.
size_t Utf8Size(const wxString& text)
{
    size_t bytes = 0;
    for (const wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    }
    return bytes;
}

// The first words of `text`, white space between them made one blank.
wxString FirstWordsOf(const wxString& text)
{
    wxString words;
    size_t count = 0;
    bool blank = true;
    for (const wxUniChar c : text) {
        const bool space = std::iswspace(static_cast<wint_t>(c.GetValue())) || c == 0xA0;
        if (space) {
            blank = true;
            continue;
        }
        if (blank && !words.empty()) {
            if (++count >= kExampleWords) {
                return words + L"…";
            }
            words += ' ';
        }
        blank = false;
        if (words.size() >= kExampleCharacters) {
            return words + L"…";
        }
        words += c;
    }
    return words;
}

// The text a paragraph shows at its start, plain, at most a few lines long.
wxString ParagraphStart(const DocxNode& paragraph)
{
    constexpr size_t kRead = 4 * kExampleCharacters;
    std::vector<const DocxNode*> runs;
    CollectParagraphRuns(paragraph, runs);
    wxString text;
    for (const DocxNode* run : runs) {
        if (text.size() >= kRead) {
            break;
        }
        RunPiece piece = ReadRun(*run, nullptr, false, kRead - text.size());
        piece.text.Replace("{\\}", " ");
        text += piece.text;
    }
    return text;
}

} // namespace

void NoteCause::Add(const wxString& example, int times)
{
    count += times;
    if (!example.empty() && examples.size() < kNoteExamples) {
        examples.push_back(example);
    }
}

wxString FirstWords(const DocxNode& block)
{
    if (block.Is(L"p")) {
        return FirstWordsOf(ParagraphStart(block));
    }
    std::vector<const DocxNode*> paragraphs;
    CollectTableParagraphs(block, paragraphs);
    for (const DocxNode* paragraph : paragraphs) {
        wxString words = FirstWordsOf(ParagraphStart(*paragraph));
        if (!words.empty()) {
            return words;
        }
    }
    return wxString();
}

wxString Counted(int count, const char* one, const char* many)
{
    return wxString::Format("%d %s", count, count == 1 ? one : many);
}

wxString NamedExamples(const NoteCause& cause, bool quoted)
{
    const wxString quote = quoted ? "\"" : "";
    wxString text;
    for (const wxString& example : cause.examples) {
        // An example is a few words: a typed command may be a page long.
        const wxString shown = example.size() > 2 * kExampleCharacters
                                   ? example.Left(2 * kExampleCharacters) + L"…"
                                   : example;
        text += (text.empty() ? "" : ", ") + quote + shown + quote;
    }
    const int more = cause.count - static_cast<int>(cause.examples.size());
    if (more > 0 && !text.empty()) {
        text += wxString::Format(" and %d more", more);
    }
    return text;
}

wxString JoinNotes(const std::vector<wxString>& sentences, size_t maxBytes)
{
    const auto dropped = [&](size_t from) {
        const size_t count = sentences.size() - from;
        return count == 0 ? wxString()
                          : wxString::Format(" (%zu more note%s not shown.)", count,
                                             count == 1 ? "" : "s");
    };
    wxString text;
    size_t bytes = 0;
    for (size_t i = 0; i < sentences.size(); ++i) {
        const wxString& sentence = sentences[i];
        const size_t size = Utf8Size(sentence) + (text.empty() ? 0 : 1);
        // Room is kept for the note of what was dropped.
        const size_t room = i + 1 < sentences.size() ? maxBytes - 64 : maxBytes;
        if (bytes + size <= room) {
            text += (text.empty() ? "" : " ") + sentence;
            bytes += size;
            continue;
        }
        if (!text.empty()) {
            return text + dropped(i);
        }
        // Not even the first sentence fits: its start does.
        const wxString rest = dropped(i + 1);
        const size_t kept = maxBytes - Utf8Size(rest) - 3;
        for (const wxUniChar c : sentence) {
            const size_t one = Utf8Size(wxString(c));
            if (bytes + one > kept) {
                break;
            }
            text += c;
            bytes += one;
        }
        return text + L"…" + rest;
    }
    return text;
}

namespace {

// " (the first in \"...\")" for a cause whose examples are paragraphs; empty without one.
wxString FirstIn(const NoteCause& cause)
{
    return cause.examples.empty() ? wxString() : " (the first in \"" + cause.examples[0] + "\")";
}

wxString Were(int count)
{
    return count == 1 ? " was" : " were";
}

// The list numbers written in decimal digits for want of their format, by format: each named
// as the word processor's numbering menu shows it, with how many items; the first few named,
// the rest counted.
wxString OtherFormsSentence(const ConversionResult& result)
{
    constexpr size_t kNamedFormats = 5;
    // Formats a user sees alike (the counting forms of one script) are named once.
    std::vector<std::pair<wxString, int>> forms;
    for (const ListLabels::OtherForm& form : result.listLabels.OtherForms()) {
        const auto same = std::find_if(forms.begin(), forms.end(),
                                       [&](const auto& named) { return named.first == form.name; });
        if (same == forms.end()) {
            forms.emplace_back(form.name, form.items);
        } else {
            same->second += form.items;
        }
    }
    wxString named;
    int restItems = 0;
    for (size_t i = 0; i < forms.size(); ++i) {
        const auto& [name, items] = forms[i];
        if (i >= kNamedFormats) {
            restItems += items;
            continue;
        }
        named += (i == 0 ? "" : ", ") + name + " (" + Counted(items, "item", "items") + ")";
    }
    if (forms.size() > kNamedFormats) {
        named += wxString::Format(" and %zu more formats (%s)", forms.size() - kNamedFormats,
                                  Counted(restItems, "item", "items"));
    }
    const NoteCause& items = result.otherForms;
    return Counted(items.count, "list number", "list numbers") +
           " in formats a template has no form for" + Were(items.count) +
           " written in decimal digits: " + named + FirstIn(items) + ".";
}

// The headers and footers of the document that the template has no place for.
wxString HeadersSentence(const NoteCause& parts)
{
    if (parts.count == 1 && parts.examples.size() == 1) {
        return "The " + parts.examples[0] + " was not imported.";
    }
    bool headers = false;
    bool footers = false;
    for (const wxString& part : parts.examples) {
        (part.Contains("footer") ? footers : headers) = true;
    }
    const wxString what = headers && footers ? "headers and footers"
                          : footers          ? "footers"
                                             : "headers";
    NoteCause named = parts;
    for (wxString& part : named.examples) {
        part = "the " + part;
    }
    wxString list = NamedExamples(named, false);
    if (parts.count == static_cast<int>(parts.examples.size())) {
        const size_t last = list.rfind(", the ");
        if (last != wxString::npos) {
            list.replace(last, 2, " and ");
        }
    }
    return wxString::Format("%d %s were not imported: ", parts.count, what) + list + ".";
}

// " (the first begins \"...\")" for a cause whose examples are the first words of what it
// names; empty without one.
wxString FirstBegins(const NoteCause& cause)
{
    return cause.examples.empty() ? wxString()
                                  : " (the first begins \"" + cause.examples[0] + "\")";
}

// What the template holds elsewhere or otherwise than the document, because it has no place
// of that kind: one sentence for each cause met.
std::vector<wxString> ElsewhereSentences(const ConversionResult& result)
{
    std::vector<wxString> sentences;
    const NoteCause& boxes = result.textBoxesMoved;
    if (boxes.count > 0) {
        sentences.push_back(Counted(boxes.count, "text box", "text boxes") + Were(boxes.count) +
                            " imported as ordinary paragraphs after the paragraph " +
                            (boxes.count == 1 ? "it is" : "each is") +
                            " anchored in: a template has no text boxes" + FirstBegins(boxes) +
                            ".");
    }
    const NoteCause& footnotes = result.footnotesMoved;
    const NoteCause& endnotes = result.endnotesMoved;
    if (footnotes.count > 0 || endnotes.count > 0) {
        const int count = footnotes.count + endnotes.count;
        const wxString what = footnotes.count > 0 && endnotes.count > 0
                                  ? Counted(footnotes.count, "footnote", "footnotes") + " and " +
                                        Counted(endnotes.count, "endnote", "endnotes")
                              : footnotes.count > 0
                                  ? Counted(footnotes.count, "footnote", "footnotes")
                                  : Counted(endnotes.count, "endnote", "endnotes");
        sentences.push_back(what + Were(count) + " moved to the end of the template, with " +
                            (count == 1 ? "its number in brackets where the text refers to it"
                                        : "their numbers in brackets where the text refers to "
                                          "them") +
                            ": a template has no notes" +
                            FirstBegins(footnotes.count > 0 ? footnotes : endnotes) + ".");
    }
    const NoteCause& level = result.levelMarkedUp;
    if (level.count > 0) {
        sentences.push_back(
            Counted(level.count, "raised or lowered text has", "raised or lowered texts have") +
            " letters with no raised or lowered character, and" + Were(level.count) +
            " marked as superscript or subscript (" + NamedExamples(level) + ").");
    }
    const NoteCause& tabs = result.alignedTabs;
    if (tabs.count > 0) {
        sentences.push_back(Counted(tabs.count, "paragraph sets", "paragraphs set") +
                            " text at a right-aligned or centred tab stop, and" + Were(tabs.count) +
                            " written as one left-aligned line with a blank for the tab: a "
                            "template's paragraph has no tab stops" +
                            FirstBegins(tabs) + ".");
    }
    const NoteCause& hanging = result.hangingIndents;
    if (hanging.count > 0) {
        sentences.push_back(Counted(hanging.count, "paragraph has", "paragraphs have") +
                            " a hanging indent, and" + Were(hanging.count) + " written with all " +
                            (hanging.count == 1 ? "its" : "their") +
                            " lines at one indent: a template's paragraph cannot set its first "
                            "line out" +
                            FirstBegins(hanging) + ".");
    }
    const NoteCause& colours = result.coloursDropped;
    if (colours.count > 0) {
        sentences.push_back(Counted(colours.count, "coloured text holds", "coloured texts hold") +
                            " a brace, and" + Were(colours.count) +
                            " written in the paragraph's colour so that no template command is "
                            "split (" +
                            NamedExamples(colours) + ").");
    }
    const NoteCause& tables = result.tablesFlattened;
    if (tables.count > 0) {
        sentences.push_back(
            Counted(tables.count, "table inside a table cell", "tables inside table cells") +
            Were(tables.count) +
            " written as lines of text, the cells of a row separated by \"|\": "
            "a template's table cannot hold another table" +
            FirstBegins(tables) + ".");
    }
    return sentences;
}

} // namespace

wxString ClosingNotes(const ConversionResult& result, const wxString& inputPath)
{
    std::vector<wxString> notes;
    const LeftOut& left = result.leftOut;
    if (left.Any()) {
        notes.push_back(left.Describe() + Were(left.Count()) + " not imported from " + inputPath +
                        FirstIn(result.leftOutAt) + ".");
    }
    const NoteCause& lost = result.lostParagraphs;
    if (lost.count > 0) {
        notes.push_back(Counted(lost.count, "paragraph", "paragraphs") + " with " +
                        Counted(result.lostWords, "word", "words") + " could not be imported" +
                        (left.Any() ? wxString() : " from " + inputPath) +
                        (lost.examples.empty() ? wxString() : ": " + NamedExamples(lost)) + ".");
    }
    if (result.cutLabels.count > 0) {
        notes.push_back(
            wxString::Format("%s longer than %zu characters%s cut to %zu",
                             Counted(result.cutLabels.count, "list label", "list labels"),
                             kMaxListLabel, Were(result.cutLabels.count), kMaxListLabel) +
            FirstIn(result.cutLabels) + ".");
    }
    if (result.otherForms.count > 0) {
        notes.push_back(OtherFormsSentence(result));
    }
    if (result.typedCommands > 0) {
        const NoteCause commands{result.typedCommands, result.typedCommandExamples};
        notes.push_back(
            Counted(result.typedCommands, "brace expression was", "brace expressions were") +
            " read as template commands (" + NamedExamples(commands, false) + ").");
    }
    const TextBraces& braces = result.textBraces;
    if (braces.expressions > 0) {
        const NoteCause expressions{braces.expressions, braces.expressionExamples};
        notes.push_back(
            Counted(braces.expressions, "brace expression is", "brace expressions are") +
            " no template command and" + Were(braces.expressions) + " kept as text, as typed (" +
            NamedExamples(expressions, false) + ").");
    }
    if (braces.lone > 0) {
        const NoteCause lone{braces.lone, braces.loneExamples};
        notes.push_back(Counted(braces.lone, "brace opens or closes", "braces open or close") +
                        " no template command and" + Were(braces.lone) + " kept as text (" +
                        NamedExamples(lone) + ").");
    }
    if (result.droppedCharacters > 0) {
        notes.push_back(
            Counted(result.droppedCharacters, "control character", "control characters") +
            ", which no document may hold," + Were(result.droppedCharacters) +
            " left out of the text.");
    }
    if (left.trackedChanges > 0) {
        notes.push_back(Counted(left.trackedChanges, "tracked change was", "tracked changes were") +
                        " accepted: the template holds the text as it reads with every change "
                        "made" +
                        FirstIn(result.trackedAt) + ".");
    }
    if (const int fields = left.Fields(); fields > 0) {
        notes.push_back(Counted(fields, "field", "fields") + " (" + left.DescribeFields() + ")" +
                        Were(fields) + " imported as the text " + (fields == 1 ? "it" : "they") +
                        " showed when the document was saved, which no longer updates" +
                        FirstIn(result.fieldsAt) + ".");
    }
    if (result.headersLeftOut.count > 0) {
        notes.push_back(HeadersSentence(result.headersLeftOut));
    }
    for (wxString& sentence : ElsewhereSentences(result)) {
        notes.push_back(sentence);
    }
    return JoinNotes(notes);
}

} // namespace varek
