// What a converted document looks like once the program renders its template into the
// finished page: every word typed in the document must be there, as typed.

#include <vector>

#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include "converter/converter_run.h"
#include "converter/progress.h"
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "docx_builder.h"
#include "platform/messages.h"
#include "render/document_renderer.h"
#include "render/page_text.h"
#include "tests/platform/temp_home.h"
#include "tests/support/wx_printing.h"

namespace varek {
namespace {

using testing::Paragraph;
using testing::TempFolder;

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
        if (RunConverter(input, options) != 0) {
            return wxString();
        }
        TemplateDocument doc;
        if (LoadTemplateFile(temp.path + "doc.kvr", doc.body) != TemplateFileResult::Loaded) {
            return wxString();
        }
        doc.templateType = PageSetupView(doc.body.pageSetup).Type();
        DocumentRenderer renderer(doc);
        return PageText(renderer.RenderDocumentHtml(ContentTable::LeftOut));
    }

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
    const auto level = [](int ilvl, const char* format, const char* text) {
        return wxString::Format("<w:lvl w:ilvl=\"%d\"><w:start w:val=\"1\"/><w:numFmt "
                                "w:val=\"%s\"/><w:lvlText w:val=\"%s\"/></w:lvl>",
                                ilvl, format, text)
            .ToStdString();
    };
    const std::string numbering = testing::PartXml(
        "numbering",
        "<w:abstractNum w:abstractNumId=\"0\">" + level(0, "decimal", "%1.") +
            level(1, "decimal", "%2.") + level(2, "lowerLetter", "%3)") +
            "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\">" + level(0, "decimal", "%1.") +
            level(1, "decimal", "%1.%2.") +
            "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
            "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>");
    const auto listed = [](const char* text, int numId, int ilvl) {
        return Paragraph({text}, wxString::Format("<w:numPr><w:ilvl w:val=\"%d\"/><w:numId "
                                                  "w:val=\"%d\"/></w:numPr>",
                                                  ilvl, numId)
                                     .ToStdString());
    };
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

} // namespace
} // namespace varek
