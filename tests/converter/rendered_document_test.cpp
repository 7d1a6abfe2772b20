// What a converted document looks like once the program renders its template into the
// finished page: every word typed in the document must be there, as typed.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include "converter/converter_run.h"
#include "converter/progress.h"
#include "converter/template_skeleton.h"
#include "converter/word_check.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "docx_builder.h"
#include "language/template_interpreter.h"
#include "platform/messages.h"
#include "render/document_renderer.h"
#include "render/page_text.h"
#include "render/print_preview.h"
#include "tests/platform/temp_home.h"
#include "tests/support/limited_process.h"
#include "tests/support/wx_printing.h"

namespace varek {
namespace {

using testing::Paragraph;
using testing::TempFolder;

// The indent of the lists of these tests (with the hanging indent of 360 the levels give),
// and the template's indent of their items.
constexpr int kRenderedListLeft = 1440;
constexpr int kRenderedListIndent = (kRenderedListLeft - 360) / 50;

class RenderedDocument : public ::testing::Test {
protected:
    RenderedDocument() { ResetProgressCounters(); }

    // The text of the finished page rendered from the template the converter made of a
    // document whose body is `bodyXml`; empty when the conversion failed.
    wxString Rendered(const std::string& bodyXml, const std::string& stylesXml = "",
                      const testing::ZipEntries& moreParts = {})
    {
        const wxString input = temp.path + "doc.docx";
        if (!testing::WriteDocx(input, bodyXml, stylesXml, moreParts)) {
            return wxString();
        }
        ConverterRunOptions options;
        options.workRoot = temp.path + "work";
        options.year = 2026;
        options.replaceExisting = true; // each case converts its document anew
        if (RunConverter(input, options) != 0) {
            return wxString();
        }
        doc = std::make_unique<TemplateDocument>();
        if (LoadTemplateFile(temp.path + "doc.kvr", doc->body) != TemplateFileResult::Loaded) {
            return wxString();
        }
        doc->templateType = PageSetupView(doc->body.pageSetup).Type();
        DocumentRenderer renderer(*doc);
        html = renderer.RenderDocumentHtml(ContentTable::LeftOut);
        return PageText(html);
    }

    // Rendered, with the document converted by the docx2kvr program as a user starts it; its
    // closing message, which it then writes to its error output, is kept in `told`.
    wxString RenderedByTheProgram(const std::string& bodyXml,
                                  const testing::ZipEntries& moreParts = {})
    {
        const std::string folder = temp.path.utf8_string();
        const std::string input = folder + "doc.docx";
        if (!testing::WriteDocx(wxString::FromUTF8(input), bodyXml, "", moreParts)) {
            return wxString();
        }
        std::remove((folder + "doc.kvr").c_str());
        const std::map<std::string, std::string> environment = {
            {"XDG_DATA_HOME", folder + "data"},
            {"VAREK_MESSAGES_TO_STDERR", "1"},
            {"DISPLAY", ""},
            {"WAYLAND_DISPLAY", ""},
        };
        testing::LimitedProcess process({VAREK_BINARY_DIR "/converter/docx2kvr", input},
                                        environment, RLIM_INFINITY, folder + "errors.txt");
        if (!process.WaitForEnd(std::chrono::seconds(60)) || !WIFEXITED(process.EndStatus()) ||
            WEXITSTATUS(process.EndStatus()) != 0) {
            return wxString();
        }
        told = wxString::FromUTF8(process.Errors());
        doc = std::make_unique<TemplateDocument>();
        if (LoadTemplateFile(temp.path + "doc.kvr", doc->body) != TemplateFileResult::Loaded) {
            return wxString();
        }
        doc->templateType = PageSetupView(doc->body.pageSetup).Type();
        DocumentRenderer renderer(*doc);
        html = renderer.RenderDocumentHtml(ContentTable::LeftOut);
        return PageText(html);
    }

    // The text of the header (or footer) of the first printed page of the document converted
    // last, as the print shows it.
    wxString RenderedHeader(bool footer)
    {
        if (!doc) {
            return wxString();
        }
        DocumentRenderer renderer(*doc);
        renderer.ExpandForPrint();
        TemplateInterpreter parser(&renderer);
        return PageText(
            parser.ExpandPageText(BuildHeaderFooterDiv(doc->body.pageSetup, 1, footer), 1));
    }

    // Each paragraph item of the template converted last, in order: its text and left indent.
    struct ItemLayout {
        wxString text;
        int leftIndent = 0;
    };
    std::vector<ItemLayout> ItemLayouts() const
    {
        std::vector<ItemLayout> items;
        for (const TemplateItem* item : StoredItems()) {
            items.push_back({ParagraphView(*item).Text(), ParagraphView(*item).LeftIndent()});
        }
        return items;
    }

    // The items of the template converted last that hold text, groups' own first, in order.
    std::vector<const TemplateItem*> StoredItems() const
    {
        std::vector<const TemplateItem*> items;
        if (!doc) {
            return items;
        }
        const TemplatePart& main = *doc->body.templateText.GetAt(1);
        for (int g = 0; g < main.GetCount(); ++g) {
            const TemplateGroup& group = *main.GetAt(g);
            for (int i = -1; i < group.GetCount(); ++i) {
                const TemplateItem& item = i < 0 ? group.format : *group.GetAt(i);
                if (!ParagraphView(item).Text().empty()) {
                    items.push_back(&item);
                }
            }
        }
        return items;
    }

    std::unique_ptr<TemplateDocument> doc;
    // The finished page's markup of the document converted last.
    wxString html;
    // What the program told on its error output, converting last.
    wxString told;

    testing::TempHome home;
    TempFolder temp;
    RecordingMessageSink messages;
};

// Characters that the template's item text reads as markup render as the document shows them.
TEST_F(RenderedDocument, TextRendersAsTyped)
{
    const char* const texts[] = {
        "10 &lt; 20 and 20 &gt; 10",
        "Write to Ann &lt;ann@example.org&gt; today.",
        "Fish &amp; chips &amp;amp; &amp;nbsp; &amp;lt;b&amp;gt;",
        "&lt;b&gt;not bold&lt;/b&gt; &lt;!-- not a comment --&gt; x",
    };
    const char* const shown[] = {
        "10 < 20 and 20 > 10",
        "Write to Ann <ann@example.org> today.",
        "Fish & chips &amp; &nbsp; &lt;b&gt;",
        "<b>not bold</b> <!-- not a comment --> x",
    };
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(shown[i]);
        EXPECT_EQ(Rendered(Paragraph({texts[i]})), shown[i]);
    }
}

// The lines of the rendered page, blanks around them trimmed.
std::vector<wxString> Lines(const wxString& text)
{
    std::vector<wxString> lines;
    for (wxString line : wxSplit(text, '\n', '\0')) {
        line.Trim().Trim(false);
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// A table inside a cell keeps its words, at any depth.
TEST_F(RenderedDocument, NestedTablesKeepTheirText)
{
    const auto cell = [](const std::string& inner) { return "<w:tc>" + inner + "</w:tc>"; };
    const std::string inner =
        "<w:tbl><w:tr>" + cell(Paragraph({"Inner left"})) + cell(Paragraph({"Inner right"})) +
        "</w:tr><w:tr>" +
        cell("<w:tbl><w:tr>" + cell(Paragraph({"Deep"})) + "</w:tr></w:tbl><w:p/>") +
        "</w:tr></w:tbl>";
    const wxString text =
        Rendered("<w:tbl><w:tr>" + cell(Paragraph({"Outer"})) + cell(inner + "<w:p/>") +
                 "</w:tr></w:tbl>" + Paragraph({"After"}));
    for (const char* word : {"Outer", "Inner left | Inner right", "Deep", "After"}) {
        EXPECT_TRUE(text.Contains(word)) << word << " in " << text;
    }
}

// A number typed at the start of a paragraph renders as it was typed: either the template's
// numbering prints the same label, or the label stays text.
TEST_F(RenderedDocument, TypedNumbersRenderAsTyped)
{
    struct Case {
        const char* what;
        std::vector<const char*> paragraphs;
    };
    const Case cases[] = {
        {"two-level numbers that do not start at one",
         {"1. Terms", "6.2 Price is fixed.", "10.1. Delivery", "2. Payment", "2.1. Due"}},
        {"letters after Roman numbers",
         {"I. Part", "A. first", "B. second", "C. third", "D. fourth", "E. fifth", "F. sixth",
          "G. seventh"}},
        {"a series that starts again", {"1. One", "2. Two", "1. Again", "2. Twice"}},
        {"Russian letters and articles",
         {"а) первое", "б) второе", "Статья 5. Цена", "Б) третье", "- дефис"}},
        {"Roman numbers in parentheses and small", {"i) one", "ii) two", "iv. four"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string body;
        for (const char* paragraph : c.paragraphs) {
            body += Paragraph({paragraph});
        }
        const std::vector<wxString> lines = Lines(Rendered(body));
        ASSERT_EQ(lines.size(), c.paragraphs.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            wxString expected = wxString::FromUTF8(c.paragraphs[i]);
            EXPECT_EQ(lines[i], expected);
        }
    }
}

// Word list labels: where the template's numbering would print another label (levels sharing
// one format, letters counted with Roman numbers) the label stays text; in table cells the
// label is always text.
TEST_F(RenderedDocument, ListLabelsRenderAsTheDocumentShowsThem)
{
    const auto level = [](int ilvl, const char* format, const char* picture) {
        return testing::ListLevelXml(ilvl, format, picture);
    };
    const std::string numbering = testing::PartXml(
        "numbering",
        "<w:abstractNum w:abstractNumId=\"0\">" + level(0, "decimal", "%1.") +
            level(1, "decimal", "%2.") + level(2, "lowerLetter", "%3)") +
            "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\">" + level(0, "decimal", "%1.") +
            level(1, "decimal", "%1.%2.") +
            "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
            "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>");
    const auto listed = testing::ListedParagraph;
    const std::string body =
        listed("one", 1, 0) + listed("one one", 1, 1) + listed("one two", 1, 1) +
        listed("two", 1, 0) + listed("two one", 1, 1) + listed("two one a", 1, 2) +
        "<w:tbl><w:tr><w:tc>" + listed("Question", 2, 0) + listed("Part", 2, 1) +
        listed("Part", 2, 1) + "</w:tc><w:tc>" + listed("Next", 2, 0) + "</w:tc></w:tr></w:tbl>" +
        listed("three", 1, 0);
    const wxString text = Rendered(body, "", {{"word/numbering.xml", numbering}});
    const std::vector<wxString> lines = Lines(text);
    const std::vector<wxString> expected = {
        "1. one",      "1. one one", "2. one two",        "2. two",  "1. two one", "a) two one a",
        "1. Question", "1.1. Part",  "1.2. Part 2. Next", "3. three"};
    EXPECT_EQ(lines, expected) << text;
}

// Every number format of a word list level reaches the finished page: as the document shows
// it where a template can write it, in words where the format is words and the template's
// numbering prints the label (a label of the number alone), else in decimal digits, which the
// message names with their counts, each format as the word processor's menu shows it; the
// level's own text stays around the number, no label is silently empty, and every item keeps
// its list's indent.
enum class NumberWriting { Shown, Decimal, Words, Nothing };
// Each level's picture is "No %1 of", but a bullet's (its character) and a level in words
// ("%1": the number alone, which the template's numbering prints in words).
struct NumberFormatCase {
    const char* format;
    NumberWriting how;
    const char* first; // the labels of the first two items, as the page shows them
    const char* second;
};
const NumberFormatCase kFormatCases[] = {
    {"decimal", NumberWriting::Shown, "1", "2"},
    {"upperRoman", NumberWriting::Shown, "I", "II"},
    {"lowerRoman", NumberWriting::Shown, "i", "ii"},
    {"upperLetter", NumberWriting::Shown, "A", "B"},
    {"lowerLetter", NumberWriting::Shown, "a", "b"},
    {"ordinal", NumberWriting::Shown, "1st", "2nd"},
    {"cardinalText", NumberWriting::Words, "One", "Two"},
    {"ordinalText", NumberWriting::Words, "First", "Second"},
    {"hex", NumberWriting::Shown, "1", "2"},
    {"chicago", NumberWriting::Shown, "*", "\u2020"},
    {"ideographDigital", NumberWriting::Decimal, "1", "2"},
    {"japaneseCounting", NumberWriting::Decimal, "1", "2"},
    {"aiueo", NumberWriting::Decimal, "1", "2"},
    {"iroha", NumberWriting::Decimal, "1", "2"},
    {"decimalFullWidth", NumberWriting::Shown, "\uff11", "\uff12"},
    {"decimalHalfWidth", NumberWriting::Shown, "1", "2"},
    {"japaneseLegal", NumberWriting::Decimal, "1", "2"},
    {"japaneseDigitalTenThousand", NumberWriting::Decimal, "1", "2"},
    {"decimalEnclosedCircle", NumberWriting::Shown, "\u2460", "\u2461"},
    {"decimalFullWidth2", NumberWriting::Shown, "\uff11", "\uff12"},
    {"aiueoFullWidth", NumberWriting::Decimal, "1", "2"},
    {"irohaFullWidth", NumberWriting::Decimal, "1", "2"},
    {"decimalZero", NumberWriting::Shown, "01", "02"},
    {"bullet", NumberWriting::Shown, "\u2022", "\u2022"},
    {"ganada", NumberWriting::Decimal, "1", "2"},
    {"chosung", NumberWriting::Decimal, "1", "2"},
    {"decimalEnclosedFullstop", NumberWriting::Shown, "\u2488", "\u2489"},
    {"decimalEnclosedParen", NumberWriting::Shown, "\u2474", "\u2475"},
    {"decimalEnclosedCircleChinese", NumberWriting::Shown, "\u2460", "\u2461"},
    {"ideographEnclosedCircle", NumberWriting::Shown, "\u3220", "\u3221"},
    {"ideographTraditional", NumberWriting::Decimal, "1", "2"},
    {"ideographZodiac", NumberWriting::Decimal, "1", "2"},
    {"ideographZodiacTraditional", NumberWriting::Decimal, "1", "2"},
    {"taiwaneseCounting", NumberWriting::Decimal, "1", "2"},
    {"ideographLegalTraditional", NumberWriting::Decimal, "1", "2"},
    {"taiwaneseCountingThousand", NumberWriting::Decimal, "1", "2"},
    {"taiwaneseDigital", NumberWriting::Decimal, "1", "2"},
    {"chineseCounting", NumberWriting::Decimal, "1", "2"},
    {"chineseLegalSimplified", NumberWriting::Decimal, "1", "2"},
    {"chineseCountingThousand", NumberWriting::Decimal, "1", "2"},
    {"koreanDigital", NumberWriting::Decimal, "1", "2"},
    {"koreanCounting", NumberWriting::Decimal, "1", "2"},
    {"koreanLegal", NumberWriting::Decimal, "1", "2"},
    {"koreanDigital2", NumberWriting::Decimal, "1", "2"},
    {"vietnameseCounting", NumberWriting::Decimal, "1", "2"},
    {"russianLower", NumberWriting::Shown, "\u0430", "\u0431"},
    {"russianUpper", NumberWriting::Shown, "\u0410", "\u0411"},
    {"none", NumberWriting::Nothing, "", ""},
    {"numberInDash", NumberWriting::Decimal, "1", "2"},
    {"hebrew1", NumberWriting::Decimal, "1", "2"},
    {"hebrew2", NumberWriting::Decimal, "1", "2"},
    {"arabicAlpha", NumberWriting::Decimal, "1", "2"},
    {"arabicAbjad", NumberWriting::Decimal, "1", "2"},
    {"hindiVowels", NumberWriting::Decimal, "1", "2"},
    {"hindiConsonants", NumberWriting::Decimal, "1", "2"},
    {"hindiNumbers", NumberWriting::Shown, "\u0967", "\u0968"},
    {"hindiCounting", NumberWriting::Decimal, "1", "2"},
    {"thaiLetters", NumberWriting::Decimal, "1", "2"},
    {"thaiNumbers", NumberWriting::Shown, "\u0e51", "\u0e52"},
    {"thaiCounting", NumberWriting::Decimal, "1", "2"},
    {"bahtText", NumberWriting::Decimal, "1", "2"},
    {"dollarText", NumberWriting::Decimal, "1", "2"},
    {"custom", NumberWriting::Decimal, "1", "2"},
    // Words with the level's text around them: the template's numbering cannot print it.
    {"cardinalText", NumberWriting::Decimal, "1", "2"},
};

TEST_F(RenderedDocument, EveryListNumberFormatIsWrittenOrNamed)
{
    using enum NumberWriting;
    const auto& cases = kFormatCases;
    // One list per format, its level's text around the number ("No 1 of"); a bullet's
    // picture is its character.
    std::string levels;
    std::string body;
    int otherItems = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const NumberFormatCase& c = cases[i];
        const std::string id = std::to_string(i + 1);
        const bool bullet = std::string(c.format) == "bullet";
        levels += "<w:abstractNum w:abstractNumId=\"" + id + "\">" +
                  testing::ListLevelXml(0, c.format,
                                        bullet           ? "\u2022"
                                        : c.how == Words ? "%1"
                                                         : "No %1 of",
                                        kRenderedListLeft) +
                  "</w:abstractNum>";
        body +=
            testing::ListedParagraph(std::string(c.format) + " first", static_cast<int>(i + 1), 0) +
            testing::ListedParagraph(std::string(c.format) + " second", static_cast<int>(i + 1), 0);
        otherItems += c.how == Decimal ? 2 : 0;
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string id = std::to_string(i + 1);
        levels += "<w:num w:numId=\"" + id + "\"><w:abstractNumId w:val=\"" + id + "\"/></w:num>";
    }
    const std::vector<wxString> lines =
        Lines(Rendered(body, "", {{"word/numbering.xml", testing::PartXml("numbering", levels)}}));
    ASSERT_EQ(lines.size(), 2 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const NumberFormatCase& c = cases[i];
        SCOPED_TRACE(c.format);
        const bool around = std::string(c.format) != "bullet" && c.how != Words;
        const auto expected = [&](const char* label, const char* which) {
            const wxString item = wxString(c.format) + " " + which;
            const wxString number = wxString::FromUTF8(label);
            return !around            ? number + " " + item
                   : c.how == Nothing ? "No of " + item
                                      : "No " + number + " of " + item;
        };
        EXPECT_EQ(lines[2 * i], expected(c.first, "first"));
        EXPECT_EQ(lines[2 * i + 1], expected(c.second, "second"));
    }
    for (const ItemLayout& item : ItemLayouts()) {
        SCOPED_TRACE(item.text.ToStdString());
        EXPECT_EQ(item.leftIndent, kRenderedListIndent);
    }
    // Words the template prints are not named; the formats written in digits are, as the
    // menu shows them, one name each.
    ASSERT_EQ(messages.messages.size(), 1u);
    const wxString& told = messages.messages[0];
    EXPECT_TRUE(told.StartsWith(wxString::FromUTF8(wxString::Format(
        "%d list numbers in formats a template has no form for were written in decimal "
        "digits: \"一, 二, 三\" (",
        otherItems))))
        << told;
    EXPECT_TRUE(told.Contains(wxString::FromUTF8("\"ｱ, ｲ, ｳ\" (2 items), \"ｲ, ﾛ, ﾊ\" (2 items)")))
        << told;
    EXPECT_TRUE(told.Contains("more formats (")) << told;
    EXPECT_TRUE(told.EndsWith("(the first in \"ideographDigital first\").")) << told;
    // The paragraphs are named by their words, which are the formats' names here.
    const wxString names = told.BeforeLast('(');
    for (const NumberFormatCase& c : cases) {
        if (c.how == Decimal && std::string(c.format) != "custom") {
            EXPECT_FALSE(names.Contains(c.format)) << c.format << " in " << told;
        }
    }
    EXPECT_FALSE(told.Contains("in words")) << told;
}

// A list in words whose label is the number alone is printed in words by the template, as the
// document shows it: nothing is told. With other text around the number it is written in
// digits, and the message names the format as the menu shows it.
TEST_F(RenderedDocument, ListsInWordsAreNamedOnlyWhereWrittenInDigits)
{
    const auto numbering = [](const char* picture) {
        return testing::PartXml("numbering",
                                "<w:abstractNum w:abstractNumId=\"0\">" +
                                    testing::ListLevelXml(0, "cardinalText", picture) +
                                    "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\">" +
                                    testing::ListLevelXml(0, "ordinalText", picture) +
                                    "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
                                    "w:val=\"0\"/></w:num><w:num w:numId=\"2\"><w:abstractNumId "
                                    "w:val=\"1\"/></w:num>");
    };
    const std::string body = testing::ListedParagraph("apples", 1, 0) +
                             testing::ListedParagraph("pears", 1, 0) +
                             testing::ListedParagraph("gold", 2, 0);
    EXPECT_EQ(Lines(Rendered(body, "", {{"word/numbering.xml", numbering("%1")}})),
              (std::vector<wxString>{"One apples", "Two pears", "First gold"}));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();

    EXPECT_EQ(Lines(Rendered(body, "", {{"word/numbering.xml", numbering("No %1:")}})),
              (std::vector<wxString>{"No 1: apples", "No 2: pears", "No 1: gold"}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "3 list numbers in formats a template has no form for were written in decimal "
              "digits: \"One, Two, Three\" (2 items), \"First, Second, Third\" (1 item) (the "
              "first in \"apples\").");
}

// A list in Russian letters of any length, lower or upper case, in either label form: every
// item shows the label the document shows, where the list puts it, and nothing is told (a
// template counts its own Cyrillic letters otherwise from the tenth on, and has none in upper
// case: those labels stay text in the list's place).
TEST_F(RenderedDocument, RussianLetterListsKeepEveryLabelAndIndent)
{
    const std::wstring alphabet = L"абвгдежзиклмнопрстуфхцчшщэюя";
    struct Case {
        const char* format;
        const char* picture;
        bool upper;
        const char* after;
    } const cases[] = {
        {"russianLower", "%1)", false, ")"},
        {"russianLower", "%1.", false, "."},
        {"russianUpper", "%1.", true, "."},
        {"russianUpper", "%1)", true, ")"},
    };
    constexpr int kItems = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.picture);
        messages.messages.clear();
        const std::string numbering = testing::PartXml(
            "numbering", "<w:abstractNum w:abstractNumId=\"0\">" +
                             testing::ListLevelXml(0, c.format, c.picture, kRenderedListLeft) +
                             "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
                             "w:val=\"0\"/></w:num>");
        std::string body = Paragraph({"Договор"});
        std::vector<wxString> expected = {"Договор"};
        for (int i = 0; i < kItems; ++i) {
            const std::string text = "Пункт " + std::to_string(i + 1);
            body += testing::ListedParagraph(text, 1, 0);
            const size_t letters = alphabet.size();
            wxString label(wxUniChar(alphabet[static_cast<size_t>(i) % letters]),
                           static_cast<size_t>(i) / letters + 1);
            expected.push_back((c.upper ? label.Upper() : label) + c.after + " " +
                               wxString::FromUTF8(text));
        }
        EXPECT_EQ(Lines(Rendered(body, "", {{"word/numbering.xml", numbering}})), expected);
        const std::vector<ItemLayout> items = ItemLayouts();
        ASSERT_EQ(items.size(), static_cast<size_t>(kItems + 1));
        for (size_t i = 1; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].text.ToStdString());
            EXPECT_EQ(items[i].leftIndent, kRenderedListIndent);
        }
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    }
}

// The document is read with every tracked change accepted: inserted text kept, deleted text,
// rows and paragraph marks gone (a deleted mark joins two paragraphs), and the message says
// so.
TEST_F(RenderedDocument, TrackedChangesAreAccepted)
{
    const std::string mark = "w:id=\"9\" w:author=\"Ann\" w:date=\"2026-01-01T00:00:00Z\"";
    const std::string body =
        "<w:p><w:pPr><w:rPr><w:del " + mark +
        "/></w:rPr></w:pPr><w:r><w:t>First half</w:t>"
        "</w:r></w:p><w:p><w:r><w:t xml:space=\"preserve\"> and second half.</w:t></w:r>"
        "<w:ins " +
        mark +
        "><w:r><w:t xml:space=\"preserve\"> Added.</w:t></w:r></w:ins>"
        "<w:del " +
        mark +
        "><w:r><w:delText>Removed.</w:delText></w:r></w:del></w:p>"
        "<w:tbl><w:tr><w:tc>" +
        Paragraph({"Kept row"}) + "</w:tc></w:tr><w:tr><w:trPr><w:del " + mark +
        "/></w:trPr><w:tc><w:p><w:del " + mark +
        "><w:r><w:delText>Gone</w:delText></w:r></w:del></w:p></w:tc></w:tr></w:tbl>" +
        "<w:p><w:pPr><w:rPr><w:ins " + mark + "/></w:rPr></w:pPr>" + "<w:moveFrom " + mark +
        "><w:r><w:t>Moved away</w:t></w:r></w:moveFrom>" + "<w:moveTo " + mark +
        "><w:r><w:t>Moved here</w:t></w:r></w:moveTo></w:p>";
    EXPECT_EQ(Lines(Rendered(body)), (std::vector<wxString>{"First half and second half. Added.",
                                                            "Kept row", "Moved here"}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "8 tracked changes were accepted: the template holds the text "
                                    "as it reads with every change made (the first in \"First "
                                    "half\").");
}

// A command of another template tool that the template language reads as its own (a field in
// a field) stays a command; one it reads as none prints as typed. The message names both.
TEST_F(RenderedDocument, BraceExpressionsAreNamed)
{
    const wxString page =
        Rendered(Paragraph({"Dear {{ name }},"}) + Paragraph({"{% for x in items %}", "{x}"}) +
                 Paragraph({"No braces here."}));
    EXPECT_EQ(Lines(page),
              (std::vector<wxString>{"Dear ,", "{% for x in items %}{x}", "No braces here."}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "1 brace expression was read as template commands ({{ name }}). 2 brace "
              "expressions are no template command and were kept as text, as typed ({% for x in "
              "items %}, {x}).");
}

// The converter counts the words the document shows and those the template holds: a
// document rich in what it converts loses none and says only that its inner table became
// lines, while words it cannot read (here a phonetic guide) are named.
TEST_F(RenderedDocument, TheConverterChecksItsOwnWords)
{
    const std::string numbering = testing::PartXml(
        "numbering", "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start "
                     "w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/>"
                     "</w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
                     "w:val=\"0\"/></w:num>");
    const std::string listed = Paragraph(
        {"Listed item"}, "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>");
    const std::string rich =
        Paragraph({"1. Terms of the lease"}) + Paragraph({"6.2 Price is fixed."}) + listed +
        Paragraph({"Bold", " and ", "split", " ", "apart"}) +
        Paragraph({"Fish &amp; chips &lt;b&gt;"}) + "<w:tbl><w:tr><w:tc>" + listed +
        "<w:tbl><w:tr><w:tc>" + Paragraph({"Inner cell"}) +
        "</w:tc></w:tr></w:tbl><w:p/></w:tc><w:sdt><w:sdtContent><w:tc>" +
        Paragraph({"Body copy"}) + "</w:tc></w:sdtContent></w:sdt></w:tr></w:tbl>" +
        Paragraph({"а) первое"}) + Paragraph({"Статья 1. Цена"});
    const wxString text = Rendered(rich, "", {{"word/numbering.xml", numbering}});
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{"1 table inside a table cell was written as lines of text, the "
                                    "cells of a row separated by \"|\": a template's table cannot "
                                    "hold another table (the first begins \"Inner cell\")."});
    for (const char* words :
         {"Terms of the lease", "6.2 Price is fixed.", "Listed item", "Bold and split apart",
          "Fish & chips <b>", "Inner cell", "Body copy", "а) первое", "Статья 1. Цена"}) {
        EXPECT_TRUE(text.Contains(wxString::FromUTF8(words))) << words << " in " << text;
    }

    messages.messages.clear();
    const wxString unread =
        Rendered(Paragraph({"Kept."}) +
                 "<w:p><w:r><w:t xml:space=\"preserve\">Say </w:t></w:r><w:ruby><w:rubyPr/><w:rt>"
                 "<w:r><w:t>toukyou</w:t></w:r></w:rt><w:rubyBase><w:r><w:t>Tokyo</w:t></w:r>"
                 "</w:rubyBase></w:ruby></w:p>");
    ASSERT_EQ(messages.messages.size(), 1u) << unread;
    EXPECT_EQ(messages.messages[0], "1 paragraph with 2 words could not be imported from " +
                                        temp.path + "doc.docx: \"Say\".");
}

// Words typed at the start of a list paragraph stay: a bulleted "A. Nonymous (chair)" keeps its
// "A.", and a numbered "1. Price" its typed "1." after the label. Paragraphs whose words the
// template lacks are named by their first words, the first few, with how many more.
TEST_F(RenderedDocument, ListParagraphsKeepTypedNumbersAndLossesAreNamed)
{
    const std::string numbering = testing::PartXml(
        "numbering", "<w:abstractNum w:abstractNumId=\"0\">" +
                         testing::ListLevelXml(0, "bullet", "\xe2\x80\xa2") +
                         "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\">" +
                         testing::ListLevelXml(0, "decimal", "%1.") +
                         "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/>"
                         "</w:num><w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>");
    const std::string body = testing::ListedParagraph("A. Nonymous (chair)", 1, 0) +
                             testing::ListedParagraph("B. Secretary", 1, 0) +
                             testing::ListedParagraph("1. Price", 2, 0);
    EXPECT_EQ(Lines(Rendered(body, "", {{"word/numbering.xml", numbering}})),
              (std::vector<wxString>{"\u2022 A. Nonymous (chair)", "\u2022 B. Secretary",
                                     "1. 1. Price"}));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();

    std::string unread;
    for (const char* word : {"one", "two", "three", "four", "five"}) {
        unread += std::string("<w:p><w:r><w:t xml:space=\"preserve\">Say ") + word +
                  " </w:t></w:r><w:ruby><w:rubyPr/><w:rt><w:r><w:t>toukyou</w:t></w:r></w:rt>"
                  "<w:rubyBase><w:r><w:t>Tokyo</w:t></w:r></w:rubyBase></w:ruby></w:p>";
    }
    Rendered(Paragraph({"Kept."}) + unread);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "5 paragraphs with 10 words could not be imported from " +
                                        temp.path +
                                        "doc.docx: \"Say one\", \"Say two\", \"Say three\" and "
                                        "2 more.");
}

// A brace that opens or closes no command is text: the finished document prints it and every
// word after it, in a paragraph, a cell, a note and a header, and the message names it.
TEST_F(RenderedDocument, LoneBracesRenderAsTyped)
{
    const std::string header = testing::PartXml("hdr", Paragraph({"Draft {v2 of the lease"}));
    const std::string footnotes = testing::PartXml(
        "footnotes", "<w:footnote w:id=\"1\"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t "
                     "xml:space=\"preserve\"> See clause 4} of the deed.</w:t></w:r></w:p>"
                     "</w:footnote>");
    const std::string body =
        Paragraph({"SPECIAL {ROVISIONS PERTAINING TO YOUR JURISDICTION&lt; PLEASE REFER"}) +
        "<w:p><w:r><w:t xml:space=\"preserve\">Price {x} and { more</w:t></w:r><w:r><w:rPr>"
        "<w:b/></w:rPr><w:t xml:space=\"preserve\"> bold words</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Noted</w:t></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>"
        "<w:tbl><w:tr><w:tc>" +
        Paragraph({"a } b {", "{", "c"}) + "</w:tc></w:tr></w:tbl>" +
        testing::SectionXml({{"headerReference", "default", "rIdH"}});
    const wxString text = Rendered(
        body, "",
        {{"word/_rels/document.xml.rels", testing::RelationshipsXml({{"rIdH", "header1.xml"}})},
         {"word/header1.xml", header},
         {"word/footnotes.xml", footnotes}});
    EXPECT_EQ(Lines(text),
              (std::vector<wxString>{"SPECIAL {ROVISIONS PERTAINING TO YOUR JURISDICTION< PLEASE "
                                     "REFER",
                                     "Price {x} and { more bold words", "Noted[1]", "a } b {{c",
                                     "[1] See clause 4} of the deed."}))
        << text;
    EXPECT_EQ(RenderedHeader(false), "Draft {v2 of the lease");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "1 brace expression is no template command and was kept as text, as typed ({x}). "
              "7 braces open or close "
              "no template command and were kept as text (\"Draft {v2 of the lease\", "
              "\"SPECIAL {ROVISIONS PERTAINING TO\", \"Price {x} and { more bold words\" and 4 "
              "more). 1 footnote was moved to the end of the template, with its number in "
              "brackets where the text refers to it: a template has no notes (the first begins "
              "\"See clause 4} of the deed.\").");
}

// A table in a table cell keeps its lines at any depth: a line per row, its cells joined by
// " | ", the lines of an inner cell and the labels of its lists kept.
TEST_F(RenderedDocument, TablesInCellsKeepTheirLines)
{
    const std::string numbering = testing::PartXml(
        "numbering", "<w:abstractNum w:abstractNumId=\"0\">" +
                         testing::ListLevelXml(0, "decimal", "%1.") +
                         "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/>"
                         "</w:num>");
    const auto cell = [](const std::string& inner) { return "<w:tc>" + inner + "</w:tc>"; };
    const auto row = [](const std::string& cells) { return "<w:tr>" + cells + "</w:tr>"; };
    const auto table = [](const std::string& rows) { return "<w:tbl>" + rows + "</w:tbl>"; };
    const std::string deepest =
        table(row(cell(Paragraph({"Deep A"})) + cell(Paragraph({"Deep B"}))) +
              row(cell(Paragraph({"Deep C"})) + cell(Paragraph({"Deep D"}))));
    const std::string inner =
        table(row(cell(testing::ListedParagraph("Apples", 1, 0) +
                       testing::ListedParagraph("Pears", 1, 0)) +
                  cell(Paragraph({"First line"}) + Paragraph({"Second line"}))) +
              row(cell(deepest + "<w:p/>") + cell(Paragraph({"Beside"}))));
    const wxString text = Rendered(table(row(cell(Paragraph({"Outer"})) + cell(inner + "<w:p/>"))) +
                                       Paragraph({"After"}),
                                   "", {{"word/numbering.xml", numbering}});
    EXPECT_EQ(Lines(text),
              (std::vector<wxString>{"Outer 1. Apples", "2. Pears | First line", "Second line",
                                     "Deep A | Deep B", "Deep C | Deep D | Beside", "After"}))
        << text;
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{"2 tables inside table cells were written as lines of text, "
                                    "the cells of a row separated by \"|\": a template's table "
                                    "cannot hold another table (the first begins \"Apples\")."});
}

// The converter's check of itself counts the words the finished document shows of a stored
// text, not the words stored: what a brace hides from the page is missing from the check too.
TEST_F(RenderedDocument, TheCheckCountsWhatTheFinishedDocumentShows)
{
    const char* const stored[] = {
        "SPECIAL {ROVISIONS PERTAINING TO YOUR JURISDICTION",
        "Keep } this {x} and the rest",
        "A {b:}bold{:b} word, &#123; an open and &#125; a closing brace, 10 &lt; 20",
        "Line one{\\}line two{} and {i:}more{:i} {Q} {{w}}",
        "{таблица:}\r\n   {строка:}\r\n      {ячейка:1,1,1,1,50}Cell one\r\n      "
        "{ячейка:1,1,1,1,50}Cell } two\r\n{:таблица}",
    };
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        TemplatePart section;
        TemplateGroup& group = *section.groups.AddNew();
        ParagraphEdit(group.format).SetIncludedValue(1);
        ParagraphEdit item(*group.items.AddNew());
        item.SetText(wxString::FromUTF8(text));
        item.SetIncludedValue(1);
        ConvertedTemplate made;
        made.BuildSkeleton(std::move(section), 2026);
        ASSERT_TRUE(WriteTemplateFile(temp.path + "made.kvr", made));
        TemplateDocument shown;
        ASSERT_EQ(LoadTemplateFile(temp.path + "made.kvr", shown.body), TemplateFileResult::Loaded);
        shown.templateType = PageSetupView(shown.body.pageSetup).Type();
        DocumentRenderer renderer(shown);
        const wxString page = PageText(renderer.RenderDocumentHtml(ContentTable::LeftOut));
        // The words on the page counted up, those the check finds counted down: none left.
        WordCounts words;
        CountWords(page, words, 1);
        CountTemplateWords(wxString::FromUTF8(text), words);
        EXPECT_EQ(words.Surplus(), 0) << page;
        EXPECT_EQ(words.Shortfall(), 0) << page;
    }
}

// The check counts each occurrence of a word, across as many distinct words as a long
// paragraph holds.
TEST(WordCheck, CountsEachOccurrenceOfManyDistinctWords)
{
    wxString shown;
    wxString made;
    for (int i = 0; i < 20000; ++i) {
        shown += wxString::Format("w%d w%d ", i, i % 7);
        if (i % 5000 != 0) {
            made += wxString::Format("w%d w%d ", i, i % 7);
        }
    }
    made += "extra";
    WordCounts words;
    CountWords(shown, words, 1);
    CountWords(made, words, -1);
    EXPECT_EQ(words.Surplus(), 8); // "w0" twice, "w5000", "w10000", "w15000" and their pairs
    EXPECT_EQ(words.Shortfall(), 1);
    words.clear();
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(MissingWords(words), 0);
}

// How the page's markup shows the text that starts with `text`: the size, weight and slant of
// the font tags opened last before it, and the alignment of its paragraph.
struct ShownLook {
    wxString size;
    bool bold = false;
    bool italic = false;
    wxString align;
};

ShownLook LookOf(const wxString& html, const wxString& text)
{
    ShownLook look;
    const size_t at = html.find(text);
    if (at == wxString::npos) {
        return look;
    }
    const wxString before = html.substr(0, at);
    const size_t font = before.rfind("<font style='font-size: ");
    if (font != wxString::npos) {
        const size_t from = font + wxStrlen("<font style='font-size: ");
        look.size = before.substr(from, before.find("pt", from) - from);
        const wxString tags = before.substr(font);
        look.bold = tags.Contains("<b>");
        look.italic = tags.Contains("<i>");
    }
    const size_t paragraph = before.rfind("<DIV");
    const size_t align =
        paragraph == wxString::npos ? wxString::npos : before.find("text-align:", paragraph);
    if (align != wxString::npos) {
        look.align = before.substr(align + wxStrlen("text-align:")).BeforeFirst(';');
    }
    return look;
}

// Styles as the word processors write them: the document's defaults, the default paragraph
// style, and the heading styles with their linked character styles.
std::string HeadingStyles(const std::string& defaultSize, const std::string& headingOne,
                          const std::string& headingOneChar, const std::string& more = "")
{
    return "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" "
           "w:hAnsiTheme=\"minorHAnsi\" w:cstheme=\"minorBidi\"/><w:sz w:val=\"" +
           defaultSize + "\"/><w:szCs w:val=\"" + defaultSize +
           "\"/><w:lang w:val=\"en-US\"/></w:rPr></w:rPrDefault><w:pPrDefault/>"
           "</w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
           "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
           "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
           "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/>"
           "<w:semiHidden/><w:unhideWhenUsed/></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/>"
           "<w:link w:val=\"Heading1Char\"/><w:uiPriority w:val=\"9\"/><w:qFormat/><w:pPr>"
           "<w:keepNext/><w:keepLines/><w:spacing w:before=\"480\" w:after=\"0\"/>"
           "<w:outlineLvl w:val=\"0\"/></w:pPr>" +
           headingOne +
           "</w:style>"
           "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"Heading1Char\">"
           "<w:name w:val=\"Heading 1 Char\"/><w:basedOn w:val=\"DefaultParagraphFont\"/>"
           "<w:link w:val=\"Heading1\"/><w:uiPriority w:val=\"9\"/>" +
           headingOneChar + "</w:style>" + more;
}

// A heading keeps what its paragraph style shows, bold, italic, size and alignment, wherever
// the style holds it: in itself, in its linked character style, or in the style it is based
// on, and whether or not the style names its type; the paragraph after it keeps the size of
// its own style.
TEST_F(RenderedDocument, HeadingsKeepTheLookOfTheirStyle)
{
    // Word 2007 and 2010, and python-docx's own template, write bold headings.
    const std::string bold14 = "<w:rPr><w:rFonts w:asciiTheme=\"majorHAnsi\"/><w:b/><w:bCs/>"
                               "<w:color w:val=\"365F91\"/><w:sz w:val=\"28\"/>"
                               "<w:szCs w:val=\"28\"/></w:rPr>";
    const std::string headingTwo =
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
        "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:link w:val=\"Heading2Char\"/>"
        "<w:pPr><w:keepNext/><w:spacing w:before=\"200\" w:after=\"0\"/>"
        "<w:outlineLvl w:val=\"1\"/></w:pPr><w:rPr><w:b/><w:bCs/><w:color w:val=\"4F81BD\"/>"
        "<w:sz w:val=\"26\"/><w:szCs w:val=\"26\"/></w:rPr></w:style>";
    // Word 2013 and later write headings larger, in colour, not bold.
    const std::string plain16 = "<w:rPr><w:rFonts w:asciiTheme=\"majorHAnsi\"/>"
                                "<w:color w:val=\"2F5496\"/><w:sz w:val=\"32\"/>"
                                "<w:szCs w:val=\"32\"/></w:rPr>";
    // A style based on a heading, centred and in italics.
    const std::string subtitle =
        "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"Lead\">"
        "<w:name w:val=\"Lead\"/><w:basedOn w:val=\"Heading1\"/><w:pPr><w:jc w:val=\"center\"/>"
        "</w:pPr><w:rPr><w:i/></w:rPr></w:style>";
    // A web editor's export names no type on its styles, which makes each a paragraph style;
    // beside it the same style with its type.
    const auto exported = [](const char* type) {
        return std::string("<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"22\"/></w:rPr>"
                           "</w:rPrDefault></w:docDefaults><w:style ") +
               type +
               "w:styleId=\"Title1\"><w:name w:val=\"heading 1\"/><w:pPr><w:keepNext/>"
               "</w:pPr><w:rPr><w:b/><w:sz w:val=\"40\"/><w:szCs w:val=\"40\"/></w:rPr>"
               "</w:style>";
    };
    struct Case {
        const char* what;
        std::string styles;
        const char* style;
        ShownLook heading;
        const char* bodySize;
    };
    const Case cases[] = {
        {"a style without a type", exported(""), "Title1", {"20.0", true, false, ""}, "11.0"},
        {"the same style with its type",
         exported("w:type=\"paragraph\" "),
         "Title1",
         {"20.0", true, false, ""},
         "11.0"},
        {"Word 2010 and python-docx, heading 1",
         HeadingStyles("24", bold14, bold14),
         "Heading1",
         {"14.0", true, false, ""},
         "12.0"},
        {"Word 2010 and python-docx, heading 2",
         HeadingStyles("24", bold14, bold14, headingTwo),
         "Heading2",
         {"13.0", true, false, ""},
         "12.0"},
        {"Word 2013 and later",
         HeadingStyles("22", plain16, plain16),
         "Heading1",
         {"16.0", false, false, ""},
         "11.0"},
        {"the look in the linked character style only",
         HeadingStyles("22", "", bold14),
         "Heading1",
         {"14.0", true, false, ""},
         "11.0"},
        {"a centred italic style based on a heading",
         HeadingStyles("24", bold14, bold14, subtitle),
         "Lead",
         {"14.0", true, true, "center"},
         "12.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string body =
            Paragraph({"Terms of delivery"}, std::string("<w:pStyle w:val=\"") + c.style + "\"/>") +
            Paragraph({"The goods are delivered within ten days."});
        const wxString text = Rendered(body, c.styles);
        ASSERT_TRUE(text.Contains("Terms of delivery")) << text;
        const ShownLook heading = LookOf(html, "Terms of delivery");
        EXPECT_EQ(heading.size, c.heading.size) << html;
        EXPECT_EQ(heading.bold, c.heading.bold) << html;
        EXPECT_EQ(heading.italic, c.heading.italic) << html;
        EXPECT_EQ(heading.align, c.heading.align.empty() ? "left" : c.heading.align) << html;
        const ShownLook after = LookOf(html, "The goods are delivered");
        EXPECT_EQ(after.size, c.bodySize) << html;
        EXPECT_FALSE(after.bold) << html;
    }
}

// What the template holds elsewhere or otherwise than the document is named in the closing
// message, one sentence for each, with the first words of the first that shows any: text
// boxes, a footnote, an endnote and a table inside a table.
TEST_F(RenderedDocument, WhatATemplateCannotHoldIsNamed)
{
    const std::string textBox =
        "<w:p><w:r><mc:AlternateContent "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
        "<mc:Choice Requires=\"wps\"><w:drawing><wp:anchor "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
        "<wp:docPr id=\"1\" name=\"Text Box 1\"/><a:graphic "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData "
        "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp "
        "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
        "<wps:txbx><w:txbxContent>" +
        Paragraph({"Boxed figures for the quarter"}) +
        "</w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
        "</w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape "
        "xmlns:v=\"urn:schemas-microsoft-com:vml\"><v:textbox><w:txbxContent>" +
        Paragraph({"Boxed figures for the quarter"}) +
        "</w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent>"
        "</w:r><w:r><w:t>The report follows.</w:t></w:r></w:p>";
    const std::string noted =
        "<w:p><w:r><w:t>Prices apply</w:t></w:r><w:r><w:rPr><w:rStyle "
        "w:val=\"FootnoteReference\"/></w:rPr><w:footnoteReference w:id=\"1\"/></w:r>"
        "<w:r><w:t xml:space=\"preserve\"> from May</w:t></w:r><w:r>"
        "<w:endnoteReference w:id=\"2\"/></w:r></w:p>";
    const auto notesPart = [](const char* kind, const char* id, const char* text) {
        const std::string element = std::string("w:") + kind;
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:" + std::string(kind) + "s " +
               testing::kWordNamespace + "><" + element +
               " w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></" +
               element + "><" + element + " w:id=\"" + id + "\"><w:p><w:r><w:" + kind +
               "Ref/></w:r><w:r><w:t xml:space=\"preserve\"> " + text + "</w:t></w:r></w:p></" +
               element + "></w:" + kind + "s>";
    };
    const auto cell = [](const std::string& inner) { return "<w:tc>" + inner + "</w:tc>"; };
    const std::string nested = "<w:tbl><w:tr>" + cell(Paragraph({"Outer cell"})) +
                               cell("<w:tbl><w:tr>" + cell(Paragraph({"Inner left"})) +
                                    cell(Paragraph({"Inner right"})) + "</w:tr></w:tbl><w:p/>") +
                               "</w:tr></w:tbl>";
    // A box of a form's punctuation alone names nothing to find it by: the next one is named.
    const std::string punctuation =
        "<w:p><w:r><w:pict><v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\"><v:textbox>"
        "<w:txbxContent>" +
        Paragraph({", ,"}) + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
    const wxString text = Rendered(
        punctuation + textBox + noted + nested + Paragraph({"End"}), "",
        {{"word/footnotes.xml", notesPart("footnote", "1", "See the annex for the rates.")},
         {"word/endnotes.xml", notesPart("endnote", "2", "Rates are net of tax.")}});
    ASSERT_TRUE(text.Contains("Boxed figures for the quarter")) << text;
    ASSERT_EQ(messages.messages.size(), 1u);
    const wxString& message = messages.messages[0];
    for (const char* said :
         {"2 text boxes were imported as ordinary paragraphs after the paragraph each is "
          "anchored in: a template has no text boxes (the first begins \"Boxed figures for the "
          "quarter\").",
          "1 footnote and 1 endnote were moved to the end of the template, with their numbers "
          "in brackets where the text refers to them: a template has no notes (the first "
          "begins \"See the annex for the rates.\").",
          "1 table inside a table cell was written as lines of text, the cells of a row "
          "separated by \"|\": a template's table cannot hold another table (the first begins "
          "\"Inner left\")."}) {
        EXPECT_TRUE(message.Contains(said)) << said << "\nin: " << message;
    }
}

// A run of plain text, and one raised ("superscript") or lowered ("subscript") by its own
// properties.
std::string PlainRunXml(const std::string& text)
{
    return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

std::string LevelledRunXml(const std::string& text, const std::string& level)
{
    return "<w:r><w:rPr><w:vertAlign w:val=\"" + level +
           "\"/></w:rPr><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// Raised and lowered text keeps its level in the characters that show it so; a run with a
// character that has no such form is marked as superscript or subscript, and named.
TEST_F(RenderedDocument, RaisedAndLoweredTextKeepsItsLevel)
{
    // "Lift" raises by a baseline shift; "Flat" puts its raised base back on the line.
    const std::string styles =
        "<w:style w:type=\"character\" w:styleId=\"Power\"><w:rPr>"
        "<w:vertAlign w:val=\"superscript\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Lift\"><w:rPr>"
        "<w:position w:val=\"8\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Flat\"><w:basedOn w:val=\"Power\"/>"
        "<w:rPr><w:vertAlign w:val=\"baseline\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"FlatLift\"><w:basedOn w:val=\"Power\"/>"
        "<w:rPr><w:vertAlign w:val=\"baseline\"/><w:position w:val=\"6\"/></w:rPr></w:style>";
    const auto up = [](const std::string& text) { return LevelledRunXml(text, "superscript"); };
    const auto down = [](const std::string& text) { return LevelledRunXml(text, "subscript"); };
    // A run with the run properties `rPr`.
    const auto run = [](const std::string& rPr, const std::string& text) {
        return "<w:r><w:rPr>" + rPr + "</w:rPr><w:t xml:space=\"preserve\">" + text +
               "</w:t></w:r>";
    };
    const auto plain = PlainRunXml;
    struct Case {
        std::string runs;
        const char* stored;
        const char* kept; // the example the message names; empty when none
    };
    const Case cases[] = {
        {plain("Давление 10") + up("6") + plain(" Па"), "Давление 10⁶ Па", ""},
        {plain("Площадь 40 м") + up("2"), "Площадь 40 м²", ""},
        {plain("угол 30") + up("°") + plain("15") + up("′") + plain(", объём 2 м") + up("³"),
         "угол 30°15′, объём 2 м³", ""},
        {plain("Раствор H") + down("2") + plain("SO") + down("4"), "Раствор H₂SO₄", ""},
        // A hyphen or minus of any code point, typed or a no-break hyphen of the word
        // processor's own, has the raised and lowered minus.
        {plain("mol·kg") + up("\u2011"
                              "1"),
         "mol·kg⁻¹", ""},
        {plain("kg") +
             "<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:noBreakHyphen/><w:t>1"
             "</w:t></w:r>",
         "kg⁻¹", ""},
        {plain("x") + up("\u2010\u2012\u2013\u2212\uFE63\uFF0D-"), "x⁻⁻⁻⁻⁻⁻⁻", ""},
        {plain("a") + down("n\u2011"
                           "1"),
         "aₙ₋₁", ""},
        {plain("10") + up("\uFF0D\uFF13"), "10⁻³", ""},
        {plain("при p &lt; 10") + up("−6"), "при p &lt; 10⁻⁶", ""},
        {plain("энергия E = mc") +
             "<w:r><w:rPr><w:rStyle w:val=\"Power\"/></w:rPr><w:t>2</w:t></w:r>",
         "энергия E = mc²", ""},
        {plain("term x") + up("(n+1)") + plain(", a") + down("ij"), "term x⁽ⁿ⁺¹⁾, aᵢⱼ", ""},
        {plain("Смена 1") + up("-я") + plain(" начинается"), "Смена 1<sup>-я</sup> начинается",
         "-я"},
        {plain("gas CO") + down("2,g"), "gas CO<sub>2,g</sub>", "2,g"},
        // A baseline shift raises or lowers as well, the run's own or its style's.
        {plain("объём 5 см") + run("<w:position w:val=\"6\"/>", "3"), "объём 5 см³", ""},
        {plain("вода H") + run("<w:position w:val=\"-5\"/>", "2") + plain("O"), "вода H₂O", ""},
        {plain("площадь 9 км") + run("<w:rStyle w:val=\"Lift\"/>", "2"), "площадь 9 км²", ""},
        {plain("Смена 2") + run("<w:position w:val=\"3\"/>", "-я"), "Смена 2<sup>-я</sup>", "-я"},
        {plain("ion Na") + run("<w:rStyle w:val=\"Lift\"/>", "+,aq"), "ion Na<sup>+,aq</sup>",
         "+,aq"},
        // A superscript or subscript alignment wins over a shift; over a raised style, a shift
        // of nought and a "baseline" alignment with no shift keep the text on the line.
        {plain("x") + run("<w:vertAlign w:val=\"subscript\"/><w:position w:val=\"6\"/>", "1"), "x₁",
         ""},
        {plain("пункт 4") + run("<w:rStyle w:val=\"Lift\"/><w:position w:val=\"0\"/>", "5"),
         "пункт 45", ""},
        {plain("mc") + run("<w:rStyle w:val=\"Flat\"/>", "2"), "mc2", ""},
        {plain("n") + run("<w:rStyle w:val=\"Power\"/><w:vertAlign w:val=\"baseline\"/>", "7"),
         "n7", ""},
        // A "baseline" alignment only keeps the text at its full size: a shift still moves
        // it off the line, and the page shows it raised or lowered, in the smaller raised or
        // lowered characters.
        {plain("Давление 10") +
             run("<w:vertAlign w:val=\"baseline\"/><w:position w:val=\"6\"/>", "6"),
         "Давление 10⁶", ""},
        {plain("вода H") + run("<w:vertAlign w:val=\"baseline\"/><w:position w:val=\"-4\"/>", "2") +
             plain("O"),
         "вода H₂O", ""},
        {plain("площадь 3 м") + run("<w:rStyle w:val=\"FlatLift\"/>", "2"), "площадь 3 м²", ""},
        {plain("объём 8 м") + run("<w:rStyle w:val=\"Flat\"/><w:position w:val=\"5\"/>", "3"),
         "объём 8 м³", ""},
        {plain("пункт 6") + run("<w:rStyle w:val=\"FlatLift\"/><w:position w:val=\"0\"/>", "1"),
         "пункт 61", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        messages.messages.clear();
        const wxString page = Rendered("<w:p>" + c.runs + "</w:p>", styles);
        const std::vector<const TemplateItem*> items = StoredItems();
        ASSERT_EQ(items.size(), 1u) << page;
        EXPECT_EQ(ParagraphView(*items[0]).Text(), wxString::FromUTF8(c.stored));
        if (*c.kept == 0) {
            EXPECT_TRUE(messages.messages.empty()) << messages.messages[0];
            continue;
        }
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0],
                  wxString::FromUTF8("1 raised or lowered text has letters with no raised or "
                                     "lowered character, and was marked as superscript or "
                                     "subscript (\"") +
                      wxString::FromUTF8(c.kept) + "\").");
        // The page shows it raised or lowered, as the editor's own commands mark it.
        const wxString tag = wxString::FromUTF8(c.stored).Contains("<sup>") ? "sup" : "sub";
        EXPECT_TRUE(html.Contains("<" + tag + ">" + wxString::FromUTF8(c.kept) + "</" + tag + ">"))
            << html;
    }
}

// A run's bold or italics stay the run's: the paragraph is bold or italic as a whole only
// where its style makes it so, or every run of it is.
TEST_F(RenderedDocument, ARunsLookStaysTheRuns)
{
    const std::string styles =
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
        "<w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:basedOn w:val=\"Normal\"/>"
        "<w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Light\"><w:rPr><w:b w:val=\"0\"/></w:rPr>"
        "</w:style>";
    const auto bold = [](const std::string& text) {
        return "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
    };
    const auto italic = [](const std::string& text) {
        return "<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
    };
    const auto plain = PlainRunXml;
    struct Case {
        std::string paragraph;
        const char* stored;
        int bold;
        int italic;
    };
    const Case cases[] = {
        {"<w:p>" + plain("Обычный текст ") + bold("Жирный текст") + "</w:p>",
         "Обычный текст {b:}Жирный текст{:b}", 0, 0},
        {"<w:p>" + bold("Bold opening") + plain(" and a plain close") + "</w:p>",
         "{b:}Bold opening{:b} and a plain close", 0, 0},
        {"<w:p>" + italic("Курсив") + plain(" и прямой") + "</w:p>", "{i:}Курсив{:i} и прямой", 0,
         0},
        {"<w:p>" + plain("Seen in ") +
             "<w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t>strong</w:t></w:r>" +
             plain(" type") + "</w:p>",
         "Seen in {b:}strong{:b} type", 0, 0},
        {"<w:p>" + bold("Весь") + bold(" жирный") + "</w:p>", "{b:}Весь жирный{:b}", 700, 0},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + plain("Заголовок") + "</w:p>",
         "Заголовок", 700, 0},
        // A run that switches its style's bold off, wherever it stands, leaves the others
        // theirs, each in its own format commands.
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + plain("Раздел ") +
             "<w:r><w:rPr><w:b w:val=\"0\"/></w:rPr><w:t>пояснение</w:t></w:r></w:p>",
         "{b:}Раздел {:b}пояснение", 0, 0},
        {std::string("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>") +
             "<w:r><w:rPr><w:b w:val=\"false\"/></w:rPr><w:t>Note:</w:t></w:r>" +
             plain(" the heading") + "</w:p>",
         "Note:{b:} the heading{:b}", 0, 0},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + plain("Part ") +
             "<w:r><w:rPr><w:rStyle w:val=\"Light\"/></w:rPr><w:t>two</w:t></w:r>" +
             plain(" ends") + "</w:p>",
         "{b:}Part {:b}two{b:} ends{:b}", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Rendered(c.paragraph, styles);
        const std::vector<const TemplateItem*> items = StoredItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(ParagraphView(*items[0]).Text(), wxString::FromUTF8(c.stored));
        EXPECT_EQ(ParagraphView(*items[0]).Bold(), c.bold);
        EXPECT_EQ(ParagraphView(*items[0]).Italic(), c.italic);
    }
}

// Each paragraph takes the spacing and first-line indent of its own style and the
// document's defaults: never those of a heading it is not.
TEST_F(RenderedDocument, EachParagraphTakesItsOwnStylesSpacing)
{
    const auto styles = [](const std::string& paragraphDefaults) {
        return "<w:docDefaults><w:pPrDefault><w:pPr>" + paragraphDefaults +
               "</w:pPr></w:pPrDefault></w:docDefaults>"
               "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
               "<w:name w:val=\"Normal\"/></w:style>"
               "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:basedOn w:val=\"Normal\"/>"
               "<w:pPr><w:spacing w:before=\"480\" w:after=\"120\"/><w:ind w:firstLine=\"567\"/>"
               "</w:pPr></w:style>"
               "<w:style w:type=\"paragraph\" w:styleId=\"BodyText\"><w:basedOn w:val=\"Normal\"/>"
               "</w:style>";
    };
    const std::string body = Paragraph({"Раздел"}, "<w:pStyle w:val=\"Heading1\"/>") +
                             Paragraph({"Первый абзац"}) +
                             Paragraph({"Второй абзац"}, "<w:pStyle w:val=\"Normal\"/>") +
                             Paragraph({"Третий абзац"}, "<w:pStyle w:val=\"BodyText\"/>");
    struct Case {
        const char* what;
        std::string defaults;
        int bodySpace; // the body paragraphs' space before (the heading's is 480/50 + 120/50)
    };
    const Case cases[] = {
        {"no spacing but the heading's", "", 0},
        {"the defaults' spacing", "<w:spacing w:before=\"100\" w:after=\"200\"/>", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rendered(body, styles(c.defaults));
        const std::vector<const TemplateItem*> items = StoredItems();
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(ParagraphView(*items[0]).SpaceBefore(), 11);
        EXPECT_EQ(ParagraphView(*items[0]).FirstLineIndent(), 11);
        for (size_t i = 1; i < items.size(); ++i) {
            SCOPED_TRACE(ParagraphView(*items[i]).Text());
            EXPECT_EQ(ParagraphView(*items[i]).SpaceBefore(), c.bodySpace);
            EXPECT_EQ(ParagraphView(*items[i]).FirstLineIndent(), 0);
        }
    }
}

// The size of text follows the sizes of its style chain and runs; the size for complex
// scripts is that of complex-script text only.
TEST_F(RenderedDocument, SizesFollowTheOrdinarySizeOnly)
{
    const std::string styles =
        "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr>"
        "</w:rPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
        "<w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:basedOn w:val=\"Normal\"/>"
        "<w:rPr><w:b/><w:szCs w:val=\"32\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:basedOn w:val=\"Heading1\"/>"
        "<w:rPr><w:sz w:val=\"28\"/><w:szCs w:val=\"36\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading3\"><w:basedOn w:val=\"Heading2\"/>"
        "<w:rPr><w:szCs w:val=\"26\"/></w:rPr></w:style>";
    const auto run = [](const std::string& rPr, const std::string& text) {
        return "<w:p><w:r><w:rPr>" + rPr + "</w:rPr><w:t>" + text + "</w:t></w:r></w:p>";
    };
    const std::string body = Paragraph({"Раздел первый"}, "<w:pStyle w:val=\"Heading1\"/>") +
                             Paragraph({"Подраздел"}, "<w:pStyle w:val=\"Heading2\"/>") +
                             Paragraph({"Пункт"}, "<w:pStyle w:val=\"Heading3\"/>") +
                             run("<w:szCs w:val=\"40\"/>", "Обычный") +
                             run("<w:sz w:val=\"22\"/><w:szCs w:val=\"40\"/>", "Мелкий") +
                             run("<w:rtl/><w:szCs w:val=\"40\"/>", "عربي") +
                             run("<w:cs/><w:szCs w:val=\"36\"/>", "ไทย");
    Rendered(body, styles);
    const std::vector<const TemplateItem*> items = StoredItems();
    const int sizes[] = {12, 14, 14, 12, 11, 20, 18};
    ASSERT_EQ(items.size(), std::size(sizes));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(ParagraphView(*items[i]).Text());
        EXPECT_EQ(ParagraphView(*items[i]).FontSize(), sizes[i]);
    }
}

// A paragraph that gives no size of its own keeps the size of the last paragraph that gave
// one, not that of a heading its style sized.
TEST_F(RenderedDocument, ASizeCarriesPastAStyledHeading)
{
    const std::string styles =
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
        "<w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:basedOn w:val=\"Normal\"/>"
        "<w:rPr><w:sz w:val=\"32\"/></w:rPr></w:style>";
    const auto sized = [](const std::string& text, int halfPoints) {
        return "<w:p><w:r><w:rPr><w:sz w:val=\"" + std::to_string(halfPoints) +
               "\"/></w:rPr><w:t>" + text + "</w:t></w:r></w:p>";
    };
    const std::string heading = "<w:pStyle w:val=\"Heading1\"/>";
    const std::string body = sized("Вступление", 20) + Paragraph({"Раздел"}, heading) +
                             Paragraph({"Текст без размера"}) + sized("Крупный", 28) +
                             Paragraph({"Другой раздел"}, heading) +
                             Paragraph({"Снова без размера"});
    Rendered(body, styles);
    const std::vector<const TemplateItem*> items = StoredItems();
    const int sizes[] = {10, 16, 10, 14, 16, 14};
    ASSERT_EQ(items.size(), std::size(sizes));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(ParagraphView(*items[i]).Text());
        EXPECT_EQ(ParagraphView(*items[i]).FontSize(), sizes[i]);
    }
}

// Where a list overrides a level more than once, the last override gives its labels.
TEST_F(RenderedDocument, TheLastOverrideOfALevelGivesItsLabels)
{
    const std::string numbering = testing::PartXml(
        "numbering",
        "<w:abstractNum w:abstractNumId=\"0\">" + testing::ListLevelXml(0, "decimal", "%1.") +
            "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/>"
            "<w:lvlOverride w:ilvl=\"0\">" +
            testing::ListLevelXml(0, "upperRoman", "%1.") +
            "</w:lvlOverride><w:lvlOverride w:ilvl=\"0\">" +
            testing::ListLevelXml(0, "lowerLetter", "(%1)") + "</w:lvlOverride></w:num>");
    const std::string body = testing::ListedParagraph("first", 1, 0) +
                             testing::ListedParagraph("second", 1, 0) +
                             testing::ListedParagraph("third", 1, 0);
    const std::vector<wxString> expected = {"(a) first", "(b) second", "(c) third"};
    EXPECT_EQ(Lines(Rendered(body, "", {{"word/numbering.xml", numbering}})), expected);
}

// An equation of one sign, number or letter keeps it on the page; any other stands as a
// mark, named in the message as the page shows it: the words around it never meet.
TEST_F(RenderedDocument, InlineEquationsKeepTheirTextOrAMark)
{
    const auto math = [](const std::string& inner) {
        return "<m:oMath xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\">" +
               inner + "</m:oMath>";
    };
    const auto mr = [](const std::string& text) { return "<m:r><m:t>" + text + "</m:t></m:r>"; };
    const std::string fraction =
        "<m:f><m:num>" + mr("1") + "</m:num><m:den>" + mr("2") + "</m:den></m:f>";
    const std::string power =
        "<m:sSup><m:e>" + mr("x") + "</m:e><m:sup>" + mr("2") + "</m:sup></m:sSup>";
    const auto plain = PlainRunXml;
    struct Case {
        std::string runs;
        const char* page;
        bool named;
    };
    const Case cases[] = {
        {plain("fragments of 400") + math(mr("-")) + plain("500bp"), "fragments of 400-500bp",
         false},
        {plain("от 30") + math(mr("–")) + plain("40,000 руб."), "от 30–40,000 руб.", false},
        {plain("Let ") + math(mr("x")) + plain(" be large"), "Let x be large", false},
        {plain("n = ") + math(mr("10")) + math(mr("+")) + plain("1"), "n = 10+1", false},
        {plain("half a") + math(fraction) + plain("b"), "half a[…]b", true},
        {plain("ratio ") + math(power) + plain(" holds"), "ratio […] holds", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        messages.messages.clear();
        const std::vector<wxString> lines = Lines(Rendered("<w:p>" + c.runs + "</w:p>"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], wxString::FromUTF8(c.page));
        if (!c.named) {
            EXPECT_TRUE(messages.messages.empty()) << messages.messages[0];
            continue;
        }
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(messages.messages[0].StartsWith("1 equation was not imported"))
            << messages.messages[0];
        EXPECT_TRUE(messages.messages[0].EndsWith(" (the first in \"" + wxString::FromUTF8(c.page) +
                                                  "\")."))
            << messages.messages[0];
    }
}

// Shapes that hold no text, fields turned into the text they showed, and the text boxes of a
// footer are each named, counted as the document holds them; the boxes' words reach the
// footer.
TEST_F(RenderedDocument, WhatVanishedSilentlyIsNamed)
{
    const std::string vml = "xmlns:v=\"urn:schemas-microsoft-com:vml\" "
                            "xmlns:o=\"urn:schemas-microsoft-com:office:office\"";
    const std::string rule = "<w:r><w:pict><v:rect " + vml +
                             " o:hr=\"t\" o:hrstd=\"t\" style=\"width:0;height:1.5pt\"/>"
                             "</w:pict></w:r>";
    const std::string lines = "<w:r><w:pict><v:group " + vml +
                              "><v:line from=\"0,0\" to=\"90pt,0\"/><v:oval/></v:group>"
                              "<v:line " +
                              vml + " from=\"0,0\" to=\"0,90pt\"/></w:pict></w:r>";
    const std::string connector =
        "<w:r><w:drawing><wp:anchor "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
        "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
        "<a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
        "<wps:wsp xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
        "<wps:cNvCnPr/><wps:spPr><a:custGeom><a:rect l=\"0\" t=\"0\" r=\"r\" b=\"b\"/>"
        "</a:custGeom></wps:spPr></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing>"
        "</w:r>";
    const auto field = [](const std::string& instruction, const std::string& result) {
        return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText "
               "xml:space=\"preserve\">" +
               instruction +
               "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/>"
               "</w:r>" +
               result + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    };
    const auto plain = PlainRunXml;
    const std::string fieldEnd = "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    // A table of contents from its first paragraph to its last, with a page reference inside.
    const std::string contents =
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText "
        "xml:space=\"preserve\"> TOC \\o \"1-3\" \\h </w:instrText></w:r><w:r><w:fldChar "
        "w:fldCharType=\"separate\"/></w:r>" +
        plain("Introduction ") + field(" PAGEREF _Toc1 \\h ", plain("3")) + "</w:p><w:p>" +
        plain("Methods 5") + fieldEnd + "</w:p>";
    // A form's blanks with a field in them: no words to name the place by.
    const std::string blanks =
        "<w:p>" + plain(", ") + field(" DOCVARIABLE City ", plain(" ")) + plain(" ,") + "</w:p>";
    const std::string body =
        blanks + "<w:p>" + plain("Section one") + rule + "</w:p><w:p>" + plain("Drawn") + lines +
        connector + "</w:p><w:p>" + plain("Signed on ") +
        field(" DATE\\@ \"dd.MM.yyyy\" ", plain("17.12.2026")) + plain(" as agreed ") +
        "<w:fldSimple w:instr=\" CITATION Smi20 \\l 1033 \">" + plain("(Smith 2020)") +
        "</w:fldSimple>" + field(" HYPERLINK \"https://example.org\" ", plain("our site")) +
        "</w:p>" + contents + testing::SectionXml({{"footerReference", "default", "rIdF"}});
    const auto box = [&](const std::string& paragraphs) {
        return "<w:r><w:pict><v:shape " + vml + "><v:textbox><w:txbxContent>" + paragraphs +
               "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>";
    };
    const std::string footer = testing::PartXml(
        "ftr", "<w:p>" + box(Paragraph({"Acme Ltd"}) + Paragraph({"12 Main Street"})) +
                   box(Paragraph({"Phone 555 0100"})) + "</w:p>" + Paragraph({"Confidential"}));
    const wxString page = Rendered(
        body, "",
        {{"word/_rels/document.xml.rels", testing::RelationshipsXml({{"rIdF", "footer1.xml"}})},
         {"word/footer1.xml", footer}});
    ASSERT_TRUE(page.Contains("17.12.2026")) << page;
    const wxString shownFooter = RenderedHeader(true);
    for (const char* words : {"Acme Ltd", "12 Main Street", "Phone 555 0100", "Confidential"}) {
        EXPECT_TRUE(shownFooter.Contains(words)) << words << " in " << shownFooter;
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    const wxString& message = messages.messages[0];
    for (const char* said :
         {"4 shapes without text and 1 horizontal rule were not imported from ",
          " (the first in \"Section one\").",
          "4 fields (1 date, 1 citation, 1 table of contents and 1 document property) were "
          "imported as the text they "
          "showed when the document was saved, which no longer updates (the first in \"Signed "
          "on 17.12.2026 as agreed (Smith…\").",
          "2 text boxes were imported as ordinary paragraphs after the paragraph each is "
          "anchored in: a template has no text boxes (the first begins \"Acme Ltd\")."}) {
        EXPECT_TRUE(message.Contains(said)) << said << "\nin: " << message;
    }
    EXPECT_FALSE(message.Contains("could not be imported")) << message;
}

// A header's or footer's shapes without text and its fields kept as text are named as the
// body's are; a page number field becomes the template's own and is not.
TEST_F(RenderedDocument, AHeadersShapesAndFieldsAreNamed)
{
    const std::string shape =
        "<w:r><w:drawing><wps:wsp "
        "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
        "<wps:cNvCnPr/><wps:spPr/></wps:wsp></w:drawing></w:r>";
    const auto field = [](const std::string& instruction, const std::string& shown) {
        return "<w:fldSimple w:instr=\"" + instruction + "\">" + PlainRunXml(shown) +
               "</w:fldSimple>";
    };
    const std::string header = testing::PartXml("hdr", "<w:p>" + PlainRunXml("Head office, page ") +
                                                           shape + field(" PAGE ", "2") + "</w:p>");
    const std::string footer = testing::PartXml(
        "ftr", "<w:p>" + PlainRunXml("Printed ") + field(" PRINTDATE ", "01.02.2026") +
                   PlainRunXml(", sheets ") + field(" NUMPAGES ", "4") + "</w:p>");
    Rendered("<w:p>" + PlainRunXml("Body text") + "</w:p>" +
                 testing::SectionXml({{"headerReference", "default", "rIdH"},
                                      {"footerReference", "default", "rIdF"}}),
             "",
             {{"word/_rels/document.xml.rels",
               testing::RelationshipsXml({{"rIdH", "header1.xml"}, {"rIdF", "footer1.xml"}})},
              {"word/header1.xml", header},
              {"word/footer1.xml", footer}});
    ASSERT_EQ(messages.messages.size(), 1u);
    const wxString& message = messages.messages[0];
    for (const char* said :
         {"1 shape without text was not imported from ", " (the first in \"Head office, page 2\").",
          "2 fields (1 date and 1 page number) were imported as the text they showed when the "
          "document was saved, which no longer updates (the first in \"Printed 01.02.2026, "}) {
        EXPECT_TRUE(message.Contains(said)) << said << "\nin: " << message;
    }
}

// A header's or footer's pictures, equations, charts and comments are counted and named as
// the body's are; an equation of plain text keeps its text, and a variant the template has no
// place for is named as a whole, not counted again.
TEST_F(RenderedDocument, AHeadersPicturesEquationsAndCommentsAreNamed)
{
    const auto paragraph = [](const std::string& runs) {
        return std::string("<w:p ") + testing::kDrawingNamespaces + ">" + runs + "</w:p>";
    };
    const auto graphic = [](const std::string& kind, const std::string& inner) {
        return "<w:r><w:drawing><wp:inline><a:graphic><a:graphicData "
               "uri=\"http://schemas.openxmlformats.org/drawingml/2006/" +
               kind + "\">" + inner + "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
    };
    const std::string picture = graphic("picture", "<pic:pic/>");
    const std::string chart = graphic("chart", "<c:chart/>");
    const std::string oldPicture = "<w:r><w:pict><v:shape><v:imagedata/></v:shape></w:pict></w:r>";
    const auto math = [](const std::string& inner) { return "<m:oMath>" + inner + "</m:oMath>"; };
    const auto mr = [](const std::string& text) { return "<m:r><m:t>" + text + "</m:t></m:r>"; };
    const std::string fraction =
        math("<m:f><m:num>" + mr("a") + "</m:num><m:den>" + mr("b") + "</m:den></m:f>");
    const std::string comment = "<w:r><w:commentReference w:id=\"4\"/></w:r>";
    const auto plain = PlainRunXml;
    struct Case {
        std::string header;
        std::string footer;
        std::string firstPage; // a first-page header, which is not imported
        const char* left;      // what the message says was not imported; empty: nothing
        const char* first;     // the paragraph it names first
        const char* footerShown;
    };
    const Case cases[] = {
        {paragraph(picture + plain("Acme Ltd")), paragraph(plain("Page footer")), "",
         "1 picture was", "Acme Ltd", "Page footer"},
        {paragraph(plain("Plain head")),
         paragraph(plain("Ratio ") + fraction + plain(" agreed") + comment) +
             paragraph(oldPicture + chart + plain("Charted")),
         "", "1 picture, 1 equation, 1 chart and 1 comment were", "Ratio […] agreed",
         "Ratio […] agreed\nCharted"},
        {paragraph(plain("Range 10") + math(mr("–")) + plain("20")), paragraph(plain("Foot")), "",
         "", "", "Foot"},
        {paragraph(plain("Every page")), paragraph(plain("Foot")),
         paragraph(picture + plain("Cover only")), "", "", "Foot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footerShown);
        messages.messages.clear();
        std::vector<std::vector<std::string>> references = {{"headerReference", "default", "rIdH"},
                                                            {"footerReference", "default", "rIdF"}};
        testing::ZipEntries parts = {
            {"word/_rels/document.xml.rels",
             testing::RelationshipsXml(
                 {{"rIdH", "header1.xml"}, {"rIdF", "footer1.xml"}, {"rIdP", "header2.xml"}})},
            {"word/header1.xml", testing::PartXml("hdr", c.header)},
            {"word/footer1.xml", testing::PartXml("ftr", c.footer)}};
        if (!c.firstPage.empty()) {
            references.push_back({"headerReference", "first", "rIdP"});
            parts.push_back({"word/header2.xml", testing::PartXml("hdr", c.firstPage)});
        }
        Rendered(Paragraph({"Body text"}) + testing::SectionXml(references), "", parts);
        EXPECT_EQ(RenderedHeader(true), wxString::FromUTF8(c.footerShown));
        const wxString said = messages.messages.empty() ? wxString() : messages.messages[0];
        const wxString leftOut = wxString::FromUTF8(c.left) + " not imported from " + temp.path +
                                 "doc.docx (the first in \"" + wxString::FromUTF8(c.first) + "\").";
        if (*c.left != 0) {
            EXPECT_TRUE(said.Contains(leftOut)) << said;
        } else {
            EXPECT_FALSE(said.Contains("not imported from")) << said;
        }
    }
}

// Whether the page's markup shows `word` (found once) inside bold tags opened in its own
// cell or paragraph: a cell's tags are its own, and its bold or the table's reaches no text
// after the table.
bool ShownBold(const wxString& html, const wxString& word, const wxString& tag = "b")
{
    const size_t at = html.find(word);
    EXPECT_NE(at, wxString::npos) << word;
    EXPECT_EQ(html.find(word, at + 1), wxString::npos) << word;
    wxString before = html.substr(0, at == wxString::npos ? 0 : at).Lower();
    const size_t cell = before.rfind("<td");
    const size_t paragraph = before.rfind("<div");
    const size_t opened = cell == wxString::npos        ? paragraph
                          : paragraph == wxString::npos ? cell
                                                        : std::max(cell, paragraph);
    before = before.substr(opened == wxString::npos ? 0 : opened);
    int open = 0;
    const wxString opening = "<" + tag + ">";
    const wxString closing = "</" + tag + ">";
    for (size_t k = before.find(opening); k != wxString::npos; k = before.find(opening, k + 1)) {
        ++open;
    }
    for (size_t k = before.find(closing); k != wxString::npos; k = before.find(closing, k + 1)) {
        --open;
    }
    return open > 0;
}

// A table shows bold what the document shows bold, its runs', its paragraphs' styles' and its
// table style's first and last rows and columns, and nothing else: the table item is bold as
// a whole only where every run of every cell is, and a header row keeps its bold to itself.
TEST_F(RenderedDocument, ATablesBoldStaysWhereTheDocumentShowsIt)
{
    const std::string styles =
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
        "<w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"TableHead\"><w:basedOn w:val=\"Normal\"/>"
        "<w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"Plain\"><w:tblPr/></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"Banded\"><w:basedOn w:val=\"Plain\"/>"
        "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr></w:tblStylePr>"
        "<w:tblStylePr w:type=\"firstCol\"><w:rPr><w:b/></w:rPr></w:tblStylePr>"
        "<w:tblStylePr w:type=\"lastRow\"><w:rPr><w:i/></w:rPr></w:tblStylePr>"
        "</w:style>"
        "<w:style w:type=\"table\" w:styleId=\"BandedToo\"><w:basedOn w:val=\"Banded\"/>"
        "</w:style>";
    const auto run = [](const std::string& rPr, const std::string& text) {
        return "<w:r><w:rPr>" + rPr + "</w:rPr><w:t>" + text + "</w:t></w:r>";
    };
    const auto bold = [&](const std::string& text) { return run("<w:b/>", text); };
    const auto cell = [](const std::string& runs, const std::string& style = "") {
        return "<w:tc><w:p>" +
               (style.empty() ? "" : "<w:pPr><w:pStyle w:val=\"" + style + "\"/></w:pPr>") + runs +
               "</w:p></w:tc>";
    };
    const auto plain = PlainRunXml;
    // A table of two rows: "Name Sum" over "Ivanov Moscow", with the table properties `tblPr`.
    const auto table = [&](const std::string& tblPr, const std::string& head,
                           const std::string& body) {
        return "<w:tbl><w:tblPr>" + tblPr + "</w:tblPr><w:tr>" + head + "</w:tr><w:tr>" + body +
               "</w:tr></w:tbl>";
    };
    const std::string body = cell(plain("Ivanov")) + cell(plain("Moscow"));
    const auto styled = [](const std::string& style, const std::string& look) {
        return "<w:tblStyle w:val=\"" + style + "\"/><w:tblLook " + look + "/>";
    };
    struct Case {
        const char* what;
        std::string table;
        std::vector<const char*> bold; // the words shown bold; the others are not
        int itemBold;
    };
    const Case cases[] = {
        {"a bold header row",
         table("", cell(bold("Name")) + cell(bold("Sum")), body),
         {"Name", "Sum"},
         0},
        {"every run bold",
         table("", cell(bold("Name")) + cell(bold("Sum")),
               cell(bold("Ivanov")) + cell(run("<w:b/><w:i/>", "Moscow"))),
         {"Name", "Sum", "Ivanov", "Moscow"},
         700},
        {"a heading style's row",
         table("", cell(plain("Name"), "TableHead") + cell(plain("Sum"), "TableHead"), body),
         {"Name", "Sum"},
         0},
        {"a run that switches its style's bold off",
         table("",
               cell(run("<w:b w:val=\"0\"/>", "Name"), "TableHead") +
                   cell(plain("Sum"), "TableHead"),
               body),
         {"Sum"},
         0},
        {"a table style's first row",
         table(styled("Banded", "w:firstRow=\"1\" w:firstColumn=\"0\""),
               cell(plain("Name")) + cell(plain("Sum")), body),
         {"Name", "Sum"},
         0},
        {"a table style's first row and column by the look's bits",
         table(styled("BandedToo", "w:val=\"04A0\""), cell(plain("Name")) + cell(plain("Sum")),
               body),
         {"Name", "Sum", "Ivanov"},
         0},
        {"a table style whose look switches the first row off",
         table(styled("Banded", "w:firstRow=\"0\" w:firstColumn=\"0\""),
               cell(plain("Name")) + cell(plain("Sum")), body),
         {},
         0},
        {"a run that switches the first row's bold off",
         table(styled("Banded", "w:firstRow=\"1\""),
               cell(run("<w:b w:val=\"0\"/>", "Name")) + cell(plain("Sum")), body),
         {"Sum"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rendered(c.table + Paragraph({"After"}), styles);
        const std::vector<const TemplateItem*> items = StoredItems();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(ParagraphView(*items[0]).Bold(), c.itemBold);
        // No style gives a size: the table takes the one a paragraph would, never none.
        EXPECT_EQ(ParagraphView(*items[0]).FontSize(), 12);
        for (const char* word : {"Name", "Sum", "Ivanov", "Moscow"}) {
            const bool shown = std::find_if(c.bold.begin(), c.bold.end(), [&](const char* b) {
                                   return std::strcmp(b, word) == 0;
                               }) != c.bold.end();
            EXPECT_EQ(ShownBold(html, word), shown) << word << "\n" << html;
        }
        EXPECT_FALSE(ShownBold(html, "After")) << html;
    }
}

// What a document types prints as it shows it: brace expressions that are no command (set
// notation, JSON, code, unbalanced braces) as text while fields and the language's commands stay
// commands; a control character no document may hold is left out and counted; what the page
// cannot lay out as the document does is named, and a colour kept.
TEST_F(RenderedDocument, WhatTheDocumentShowsPrintsAsItShowsIt)
{
    const auto plain = PlainRunXml;
    const auto down = [](const std::string& text) { return LevelledRunXml(text, "subscript"); };
    const auto up = [](const std::string& text) { return LevelledRunXml(text, "superscript"); };
    const auto paragraph = [](const std::string& runs, const std::string& pPr = "") {
        return "<w:p>" + (pPr.empty() ? "" : "<w:pPr>" + pPr + "</w:pPr>") + runs + "</w:p>";
    };
    const auto run = [](const std::string& rPr, const std::string& inner) {
        return "<w:r><w:rPr>" + rPr + "</w:rPr>" + inner + "</w:r>";
    };
    const std::string note = "<w:footnoteReference w:id=\"1\"/>";
    const std::string second = "<w:footnoteReference w:id=\"2\"/>";
    const std::string raised = "<w:vertAlign w:val=\"superscript\"/>";
    const std::string footnotes = testing::PartXml(
        "footnotes", "<w:footnote w:id=\"1\"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t "
                     "xml:space=\"preserve\"> Source.</w:t></w:r></w:p></w:footnote>"
                     "<w:footnote w:id=\"2\"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t "
                     "xml:space=\"preserve\"> Again.</w:t></w:r></w:p></w:footnote>");
    const std::string moved = "2 footnotes were moved to the end of the template, with their "
                              "numbers in brackets where the text refers to them: a template has "
                              "no notes (the first begins \"Source.\"). ";
    struct Case {
        const char* what;
        std::string body;
        std::vector<const char*> lines;
        const char* message; // empty: none
        const char* html;    // what the page's markup holds; empty: not asked
    };
    const Case cases[] = {
        {"set notation",
         paragraph(plain("The set F = {f") + down("1") + plain(", f") + down("2") +
                   plain(", …} and the pair {a; b} are given.")),
         {"The set F = {f₁, f₂, …} and the pair {a; b} are given."},
         "2 brace expressions are no template command and were kept as text, as typed "
         "({f₁, f₂, …}, {a; b}).",
         ""},
        {"a set whose member is marked up",
         paragraph(plain("Given {x") + down("N,i") + plain("}.")),
         {"Given {xN,i}."},
         "1 brace expression is no template command and was kept as text, as typed ({xN,i}). 1 "
         "raised or lowered text has letters with no raised or lowered character, and was marked "
         "as superscript or subscript (\"N,i\").",
         ""},
        {"sets of one letter, of numbers and by a rule",
         Paragraph({"Sets {x}, {1, 2, 3}, {12.5} and {x | x &gt; 0}."}),
         {"Sets {x}, {1, 2, 3}, {12.5} and {x | x > 0}."},
         "4 brace expressions are no template command and were kept as text, as typed ({x}, "
         "{1, 2, 3}, {12.5} and 1 more).",
         ""},
        {"JSON",
         Paragraph({"Send {\"id\": 7, \"ok\": {\"a\": [1]}} now."}),
         {"Send {\"id\": 7, \"ok\": {\"a\": [1]}} now."},
         "2 brace expressions are no template command and were kept as text, as typed "
         "({\"id\": 7, \"ok\": {\"a\": [1]}}, {\"a\": [1]}).",
         ""},
        {"code",
         Paragraph({"if (n &gt; 0) { return n - 1; } else {}"}),
         {"if (n > 0) { return n - 1; } else {}"},
         "2 brace expressions are no template command and were kept as text, as typed ({ return "
         "n - 1; }, {}).",
         ""},
        {"a phrase in braces",
         Paragraph({"Term { some code, part of the second definition } ends."}),
         {"Term { some code, part of the second definition } ends."},
         "1 brace expression is no template command and was kept as text, as typed ({ some "
         "code, part of the second definition }).",
         ""},
        {"braces in a field's result, which a program wrote",
         paragraph("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText "
                   "xml:space=\"preserve\"> ADDIN ZOTERO_BIBL {\"uncited\":[]} CSL_BIBLIOGRAPHY "
                   "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" +
                   plain("Smith, J. Sequencing {DNA} fast.")) +
             paragraph(plain("Second {RNA} entry.") +
                       "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>") +
             Paragraph({"After {Фамилия}."}),
         {"Smith, J. Sequencing {DNA} fast.", "Second {RNA} entry.", "After ."},
         "1 brace expression was read as template commands ({Фамилия}). 2 brace expressions are "
         "no template command and were kept as text, as typed ({DNA}, {RNA}). 1 field (1 "
         "bibliography) was imported as the text it showed when the document was saved, which no "
         "longer updates (the first in \"Smith, J. Sequencing {DNA} fast.\").",
         ""},
        {"unbalanced braces",
         Paragraph({"Close } then open { here"}),
         {"Close } then open { here"},
         "2 braces open or close no template command and were kept as text (\"Close } then "
         "open { here\" and 1 more).",
         ""},
        {"fields and the language's commands",
         Paragraph({"{IF Цена &gt; 1 THEN \"дорого\"}Dear {Фамилия}, {\"welcome\"} "
                    "{LONG:Дата}{B:}bold{:B} {Цена*Количество}{Итого=Цена*2}{! note}{x1}{Дата "
                    "договора аренды}."}),
         {"Dear , welcome bold ."},
         "11 brace expressions were read as template commands ({IF Цена > 1 THEN \"дорого\"}, "
         "{Фамилия}, {\"welcome\"} and 8 more).",
         "<B>bold</B>"},
        {"a control character in a field instruction and in text",
         paragraph("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText "
                   "xml:space=\"preserve\"> DATE \x02\\@ \"d.MM.yyyy\" </w:instrText></w:r>"
                   "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" +
                   plain("12.03.2024") + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>") +
             Paragraph({"Bell&#x7; and&#8; \x0b here"}),
         {"12.03.2024", "Bell and here"},
         "4 control characters, which no document may hold, were left out of the text. 1 field "
         "(1 date) was imported as the text it showed when the document was saved, which no "
         "longer updates (the first in \"12.03.2024\").",
         ""},
        {"a note reference in raised brackets of the document's own",
         paragraph(plain("Noted") + up("[") + run(raised, note) + up("]")) +
             paragraph(plain("Again") + run(raised, "<w:t>[</w:t>" + second + "<w:t>]</w:t>")),
         {"Noted[1]", "Again[2]", "[1] Source.", "[2] Again."},
         "3 raised or lowered texts have letters with no raised or lowered character, and were "
         "marked as superscript or subscript (\"[\", \"]\", \"[\").",
         "Noted<sup>[</sup>1<sup>]</sup>"},
        {"text at a right tab stop",
         paragraph(plain("Moscow") + "<w:r><w:tab/><w:t>12 March 2024</w:t></w:r>",
                   "<w:tabs><w:tab w:val=\"right\" w:pos=\"9355\"/></w:tabs>"),
         {"Moscow 12 March 2024"},
         "1 paragraph sets text at a right-aligned or centred tab stop, and was written as one "
         "left-aligned line with a blank for the tab: a template's paragraph has no tab stops "
         "(the first begins \"Moscow 12 March 2024\").",
         ""},
        {"a hanging indent",
         Paragraph({"1.1 Terms of the lease"}, "<w:ind w:left=\"720\" w:hanging=\"720\"/>"),
         {"1.1 Terms of the lease"},
         "1 paragraph has a hanging indent, and was written with all its lines at one indent: a "
         "template's paragraph cannot set its first line out (the first begins \"1.1 Terms of "
         "the lease\").",
         ""},
        {"colours",
         paragraph(plain("Say ") + run("<w:color w:val=\"C00000\"/>", "<w:t>Warning</w:t>") +
                   plain(" to ") + run("<w:color w:val=\"0070C0\"/>", "<w:t>{Фамилия}</w:t>") +
                   run("<w:color w:val=\"000000\"/>", "<w:t xml:space=\"preserve\"> now</w:t>")),
         {"Say Warning to now"},
         "1 brace expression was read as template commands ({Фамилия}). 1 coloured text holds a "
         "brace, and was written in the paragraph's colour so that no template command is split "
         "(\"{Фамилия}\").",
         "<font color=\"#c00000\">Warning</font>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.messages.clear();
        const bool notes = c.body.find("footnoteReference") != std::string::npos;
        const wxString page =
            notes ? Rendered(c.body, "", {{"word/footnotes.xml", footnotes}}) : Rendered(c.body);
        std::vector<wxString> lines;
        for (const char* line : c.lines) {
            lines.push_back(wxString::FromUTF8(line));
        }
        EXPECT_EQ(Lines(page), lines) << html;
        wxString message = wxString::FromUTF8((notes ? moved : "") + c.message);
        message.Trim();
        if (message.empty()) {
            EXPECT_TRUE(messages.messages.empty()) << messages.messages[0];
        } else {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0], message);
        }
        if (*c.html != 0) {
            EXPECT_TRUE(html.Contains(wxString::FromUTF8(c.html))) << html;
        }
    }
}

// A brace span becomes a command only where the template language runs it as the document
// means it: a field, or one of the language's commands with what it asks for. Sets and lists
// of names, schemas of names and types, settings and phrases print as typed, nested or not,
// and the closing message counts them; fields, other programs' placeholders among them, and
// the language's own commands stay what they are.
TEST_F(RenderedDocument, BracesThatAreNoCommandPrintAsTyped)
{
    struct Case {
        const char* typed;
        const char* shown; // the line on the page; nullptr: as typed
        int kept;          // the brace expressions kept as text
    };
    const Case cases[] = {
        // Sets and lists of words, of names, of identifiers with digits.
        {"S = {x1, x2, x3}", nullptr, 1},
        {"Colours {red, green, blue}.", nullptr, 1},
        {"Авторы {Иванов, Петров}.", nullptr, 1},
        {"Bounds {min, max}.", nullptr, 1},
        {"POST /send {to_address, amount}", nullptr, 1},
        {"Fruit {apple, banana, cherry, plum}", nullptr, 1},
        {"Стороны света {север, юг, запад, восток}", nullptr, 1},
        {"Комиссия {Сидоров, Кузнецова, Смирнов}", nullptr, 1},
        {"Имена {Анна, Мария}", nullptr, 1},
        {"Pairs {a1, b2} and {v1, v2, ..., vn}", nullptr, 2},
        {"Keys {user_id, order_id2}", nullptr, 1},
        {"Strings {\"red\", \"green\", \"blue\"}", nullptr, 1},
        // Nested sets, a member of one name among them.
        {"Blocks {{x1, x2}, {y1, y2}}", nullptr, 3},
        {"Mixed {{1, 2}, {a3}}", nullptr, 3},
        {"Группы {{Иванов}, {Петров, Сидоров}}", nullptr, 3},
        // Schemas of names and their types.
        {"{name: string, age: int}", nullptr, 1},
        {"{code: int, error: String, result: double}", nullptr, 1},
        {"Returns {id: int}", nullptr, 1},
        {"User {email: string, verified: bool}", nullptr, 1},
        {"Анкета {Имя: строка, Возраст: число}", nullptr, 1},
        {"Note {TODO: check this}", nullptr, 1},
        // A format of a number, which the language asks of a field's value only.
        {"Five {INWORDS:5}", nullptr, 1},
        // Settings: a key and its value.
        {"Set {key = value}", nullptr, 1},
        {"Use {timeout = 30}", nullptr, 1},
        {"Flags {debug = true, level = 2}", nullptr, 1},
        {"Параметр {цвет = красный}", nullptr, 1},
        // Phrases of four words or more.
        {"See {see the notes below}", nullptr, 1},
        {"Текст {здесь будет текст договора}", nullptr, 1},
        // Fields, other programs' placeholders, and the language's own commands.
        {"Dear {Фамилия}.", "Dear .", 0},
        {"Code {a3}.", "Code .", 0},
        {"GET /users/{id}/orders", "GET /users//orders", 0},
        {"Party {Дата договора аренды}.", "Party .", 0},
        {"Signed {\"Иванов\", Фамилия}.", "Signed Иванов .", 0},
        {"In words {INWORDS:Сумма}.", "In words .", 0},
        {"Of {genitive: currency in words: Цена} and {GEN:фио}.", "Of and .", 0},
        {"{IF Цена &gt; 1 THEN \"дорого\"}Sum {Итого=Цена*2}{Цена*Количество}{B:}bold{:B}.",
         "Sum bold.", 0},
        // A placeholder inside text that is no command, not a member of a set, stays a field.
        {"Body {\"name\": \"{Фамилия}\"}", "Body {\"name\": \"\"}", 1},
    };
    std::string body;
    std::vector<wxString> lines;
    int kept = 0;
    for (const Case& c : cases) {
        body += Paragraph({c.typed});
        wxString typed = wxString::FromUTF8(c.typed);
        typed.Replace("&gt;", ">");
        lines.push_back(c.shown ? wxString::FromUTF8(c.shown) : typed);
        kept += c.kept;
    }
    const std::vector<wxString> page = Lines(RenderedByTheProgram(body));
    EXPECT_EQ(page.size(), lines.size()) << told;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(std::find(page.begin(), page.end(), lines[i]), page.end())
            << "not on the page: " << lines[i];
    }
    EXPECT_NE(told.find(wxString::Format("%d brace expressions are no template command and were "
                                         "kept as text, as typed ({x1, x2, x3}, {red, green, "
                                         "blue}, {Иванов, Петров} and %d more).",
                                         kept, kept - 3)),
              wxString::npos)
        << told;
    EXPECT_NE(told.find("14 brace expressions were read as template commands ({Фамилия}, {a3}, "
                        "{id} and 11 more)."),
              wxString::npos)
        << told;
}

// An assignment of a bare value standing alone in braces is a command where a command of the same
// document reads the name it assigns, wherever the two stand and in whichever order, through a
// field, a format, a condition, a calculation or another assignment; where nothing reads it, or
// only text does, it is a setting the document typed, and prints as typed.
TEST_F(RenderedDocument, AnAssignmentIsACommandWhereTheDocumentReadsItsName)
{
    struct Case {
        const char* what;
        std::string body;
        std::vector<const char*> lines;
        int kept;                          // the brace expressions kept as text
        testing::ZipEntries parts = {};    // a header's or the notes' parts
        const char* headerShown = nullptr; // nullptr: no header
    };
    const auto cell = [](const std::string& paragraphs) {
        return "<w:tbl><w:tr><w:tc>" + paragraphs + "</w:tc></w:tr></w:tbl>";
    };
    const std::string section = testing::SectionXml({{"headerReference", "default", "rIdH"}});
    const auto header = [](const std::string& paragraphs) {
        return testing::ZipEntries{
            {"word/_rels/document.xml.rels", testing::RelationshipsXml({{"rIdH", "header1.xml"}})},
            {"word/header1.xml", testing::PartXml("hdr", paragraphs)}};
    };
    const auto textBox = [](const std::string& paragraphs, const std::string& after) {
        return "<w:p><w:r><w:drawing><wp:anchor "
               "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/"
               "wordprocessingDrawing\">"
               "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
               "<a:graphicData "
               "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp "
               "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
               "<wps:txbx><w:txbxContent>" +
               paragraphs +
               "</w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
               "</w:drawing></w:r><w:r><w:t>" +
               after + "</w:t></w:r></w:p>";
    };
    const auto footnote = [](const std::string& text) {
        return testing::ZipEntries{
            {"word/footnotes.xml",
             testing::PartXml("footnotes", "<w:footnote w:id=\"1\"><w:p><w:r><w:t "
                                           "xml:space=\"preserve\">" +
                                               text + "</w:t></w:r></w:p></w:footnote>")}};
    };
    const Case cases[] = {
        // Commands.
        {"read later in the same paragraph",
         Paragraph({"{Скидка=10}Скидка {Скидка}%."}),
         {"Скидка 10%."},
         0},
        {"read in another paragraph, in other letters",
         Paragraph({"{НДС = 20}"}) + Paragraph({"НДС {ндс}%."}),
         {"НДС 20%."},
         0},
        {"read before it is assigned",
         Paragraph({"Город: {Город}."}) + Paragraph({"{Город=\"Москва\"}Конец."}),
         {"Город: .", "Конец."},
         0},
        {"assigned in a table cell",
         cell(Paragraph({"{Ставка=12}Ставка"})) + Paragraph({"Ставка {Ставка}."}),
         {"Ставка", "Ставка 12."},
         0},
        {"assigned in the header",
         Paragraph({"Для {Организация}."}) + section,
         {"Для ."},
         0,
         header(Paragraph({"{Организация=\"Ромашка\"}Шапка"})),
         "Шапка"},
        {"read in the header",
         Paragraph({"{Отдел=\"Склад\"}Текст."}) + section,
         {"Текст."},
         0,
         header(Paragraph({"Отдел: {Отдел}"})),
         "Отдел: Склад"},
        {"assigned in a text box",
         textBox(Paragraph({"{Курс=92,5}Курс"}), "Итог") + Paragraph({"Сумма {Курс*2}."}),
         {"Итог", "Курс", "Сумма 185."},
         0},
        {"read in a footnote",
         "<w:p><w:r><w:t>{Ставка=5}Текст</w:t></w:r><w:r><w:footnoteReference "
         "w:id=\"1\"/></w:r></w:p>",
         {"Текст[1]", "Ставка 5%."},
         0,
         footnote("Ставка {Ставка}%.")},
        {"read through INWORDS:",
         Paragraph({"{Сумма=5}Сумма: {INWORDS:Сумма}."}),
         {"Сумма: Five."},
         0},
        {"read through GEN:", Paragraph({"{Город=\"Москва\"}Из {GEN:Город}."}), {"Из Москвы."}, 0},
        {"read by a condition",
         Paragraph({"{Город=\"Москва\"}{IF Город = \"Москва\" THEN \"столица\" ELSE "
                    "\"город\"}."}),
         {"столица."},
         0},
        {"read by a condition's branch",
         Paragraph({"{Ставка=7}{IF 1 = 2 THEN \"нет\" ELSE Ставка}%."}),
         {"7%."},
         0},
        {"read by a calculation",
         Paragraph({"{Цена=200}{Скидка=10}Итого {Цена*Скидка/100}."}),
         {"Итого 20."},
         0},
        {"read by an assignment that calculates",
         Paragraph({"{Ставка=10}{Скидка=Ставка*2}Скидка {Скидка}%."}),
         {"Скидка 20%."},
         0},
        {"a chain of assignments read at its end",
         Paragraph({"{Ставка=10}"}) + Paragraph({"{Скидка=Ставка}"}) +
             Paragraph({"Скидка {Скидка}%."}),
         {"Скидка 10%."},
         0},
        {"a list of assignments, each read",
         Paragraph({"{Скидка=10, НДС=20}Ставки {Скидка}/{НДС}."}),
         {"Ставки 10/20."},
         0},
        // Text as typed.
        {"a setting", Paragraph({"Use {timeout = 30}."}), {"Use {timeout = 30}."}, 1},
        {"a setting of a word", Paragraph({"Set {mode = fast}."}), {"Set {mode = fast}."}, 1},
        {"an assignment nothing reads",
         Paragraph({"Скидка {Скидка=10} везде."}),
         {"Скидка {Скидка=10} везде."},
         1},
        {"a name read only by text",
         Paragraph({"{Цвет = 1}"}) + Paragraph({"Размеры {Цвет, Размер, Вес}."}),
         {"{Цвет = 1}", "Размеры {Цвет, Размер, Вес}."},
         2},
        {"a chain nothing reads at its end",
         Paragraph({"{Ставка=10}"}) + Paragraph({"{Скидка=Ставка}"}),
         {"{Ставка=10}", "{Скидка=Ставка}"},
         2},
        {"two settings that read only each other",
         Paragraph({"{alpha = beta}"}) + Paragraph({"{beta = alpha}"}),
         {"{alpha = beta}", "{beta = alpha}"},
         2},
        {"a list of assignments, one of them read",
         Paragraph({"{Скидка=10, НДС=20}Скидка {Скидка}."}),
         {"{Скидка=10, НДС=20}Скидка ."},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<wxString> page = Lines(RenderedByTheProgram(c.body, c.parts));
        std::vector<wxString> lines;
        for (const char* line : c.lines) {
            lines.push_back(wxString::FromUTF8(line));
        }
        EXPECT_EQ(page, lines) << told;
        if (c.headerShown) {
            EXPECT_EQ(RenderedHeader(false), wxString::FromUTF8(c.headerShown));
        }
        const wxString kept =
            c.kept == 1 ? wxString("1 brace expression is no template command")
                        : wxString::Format("%d brace expressions are no template command", c.kept);
        EXPECT_EQ(told.Contains(kept), c.kept > 0) << told;
        EXPECT_EQ(told.Contains("no template command"), c.kept > 0) << told;
    }
}

// A table style's first and last rows fall on the table's first and last rows, whatever rows lie
// between: a header row bold, a total row italic, and no body row either.
TEST_F(RenderedDocument, ATableStylesFirstAndLastRowsAreTheTablesOwn)
{
    const std::string styles =
        "<w:style w:type=\"table\" w:styleId=\"Totals\">"
        "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr></w:tblStylePr>"
        "<w:tblStylePr w:type=\"lastRow\"><w:rPr><w:i/></w:rPr></w:tblStylePr></w:style>";
    const auto row = [](const char* name, const char* sum) {
        return "<w:tr><w:tc>" + Paragraph({name}) + "</w:tc><w:tc>" + Paragraph({sum}) +
               "</w:tc></w:tr>";
    };
    const std::string rows = row("Name", "Sum") + row("Ivanov", "Ten") + row("Petrov", "Twenty") +
                             row("Sidorov", "Thirty") + row("Total", "Sixty");
    struct Case {
        const char* look;
        bool header;
        bool total;
    };
    const Case cases[] = {{"w:firstRow=\"1\" w:lastRow=\"1\"", true, true},
                          {"w:val=\"0060\"", true, true},
                          {"w:firstRow=\"0\" w:lastRow=\"1\"", false, true},
                          {"w:firstRow=\"1\" w:lastRow=\"0\"", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        Rendered("<w:tbl><w:tblPr><w:tblStyle w:val=\"Totals\"/><w:tblLook " + std::string(c.look) +
                     "/></w:tblPr>" + rows + "</w:tbl>" + Paragraph({"After"}),
                 styles);
        for (const char* word : {"Name", "Sum"}) {
            EXPECT_EQ(ShownBold(html, word), c.header) << word << "\n" << html;
            EXPECT_FALSE(ShownBold(html, word, "i")) << word << "\n" << html;
        }
        for (const char* word : {"Total", "Sixty"}) {
            EXPECT_EQ(ShownBold(html, word, "i"), c.total) << word << "\n" << html;
            EXPECT_FALSE(ShownBold(html, word)) << word << "\n" << html;
        }
        for (const char* word : {"Ivanov", "Ten", "Petrov", "Twenty", "Sidorov", "Thirty"}) {
            EXPECT_FALSE(ShownBold(html, word)) << word << "\n" << html;
            EXPECT_FALSE(ShownBold(html, word, "i")) << word << "\n" << html;
        }
    }
}

} // namespace
} // namespace varek
