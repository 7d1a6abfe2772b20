#include "converter/document_conversion.h"

#include <gtest/gtest.h>

#include "converter/progress.h"
#include "core/template_model.h"
#include "docx_builder.h"
#include "platform/messages.h"

namespace varek {
namespace {

using testing::DocumentXml;
using testing::Paragraph;

class RecordingProgress : public ProgressSink {
public:
    RecordingProgress() : previous(SetProgressSink(this)) { ResetProgressCounters(); }
    ~RecordingProgress() override { SetProgressSink(previous); }
    void SetPosition(int position) override { positions.push_back(position); }
    std::vector<int> positions;

private:
    ProgressSink* previous;
};

const std::string kCentred = "<w:jc w:val=\"center\"/>";

std::unique_ptr<CRaz> Convert(const std::string& body, RecordingProgress& progress)
{
    (void)progress;
    DocxXmlTree tree = DocxXmlTree::ParseDocument(DocumentXml(body));
    ConversionResult result;
    ConvertDocumentTree(result, tree);
    return std::move(result.section);
}

// The section in short: one line per group, "own item text | item text | ...".
std::vector<wxString> Outline(const CRaz& section)
{
    std::vector<wxString> lines;
    for (const auto& group : section.groups) {
        wxString line = group->format.text;
        for (const auto& item : group->items) {
            line += " | " + item->text;
        }
        lines.push_back(line);
    }
    return lines;
}

wxString U(const char* text)
{
    return wxString::FromUTF8(text);
}

struct Case {
    const char* what;
    std::string body;
    std::vector<wxString> outline;
};

TEST(ConvertDocument, GroupsAndItems)
{
    const std::string table = "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>T</w:t></w:r></w:p></w:tc>"
                              "</w:tr></w:tbl>";
    const wxString tableText = wxString::FromUTF8("{таблица:}\r\n   {строка:}\r\n      "
                                                  "{ячейка:}T\r\n{:таблица}");
    const Case cases[] = {
        {"typed numbers open groups",
         Paragraph({"1. Общие положения"}) + Paragraph({"1.1. Текст"}) + Paragraph({"1.2. Текст"}) +
             Paragraph({"2. Цена"}) + Paragraph({"2.1. Текст"}),
         {U("Общие положения | Текст | Текст"), U("Цена | Текст")}},
        {"an unnumbered start gets an empty heading",
         Paragraph({"Intro"}) + Paragraph({"More"}),
         {" | Intro | More"}},
        {"centred title and subtitle",
         Paragraph({"Title"}, kCentred) + Paragraph({"Sub"}, kCentred) + Paragraph({"Body"}),
         {"Title | Sub | Body"}},
        {"a centred paragraph after an empty one opens a group",
         Paragraph({"Title"}, kCentred) + Paragraph({"Sub"}, kCentred) + "<w:p/>" +
             Paragraph({"Next"}, kCentred),
         {"Title | Sub\r\n\r\n{\\}{}", "Next | "}},
        {"group followed by a group gets an empty item",
         Paragraph({"1. A"}) + Paragraph({"2. B"}),
         {"A | ", "B | "}},
        {"one and two empty paragraphs",
         Paragraph({"x"}) + "<w:p/>" + Paragraph({"y"}) + "<w:p/><w:p><w:r><w:tab/></w:r></w:p>",
         {" | x\r\n\r\n{\\}{} | y\r\n\r\n{\\}{\\}{}"}},
        {"an empty paragraph after a heading without items ends the heading",
         Paragraph({"1. A"}) + "<w:p/>" + Paragraph({"b"}),
         {"A\r\n\r\n{\\}{} | b"}},
        {"an empty paragraph before the first group changes nothing",
         "<w:p/>" + Paragraph({"1. A"}) + Paragraph({"b"}),
         {"A | b"}},
        {"a table before any paragraph", table + Paragraph({"x"}), {" | " + tableText + " | x"}},
        {"paragraphs inside a block content control are converted",
         "<w:sdt><w:sdtContent>" + Paragraph({"inside"}) + "</w:sdtContent></w:sdt>",
         {" | inside"}},
        {"no blocks at all", "<w:sectPr/>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingProgress progress;
        std::unique_ptr<CRaz> section = Convert(c.body, progress);
        ASSERT_TRUE(section);
        EXPECT_EQ(Outline(*section), c.outline);
    }
}

TEST(ConvertDocument, NumberingCodesAndOnOff)
{
    RecordingProgress progress;
    std::unique_ptr<CRaz> section = Convert(Paragraph({"1. Общие положения"}) +
                                                Paragraph({"1.1. Текст"}) + Paragraph({"а) пункт"}),
                                            progress);
    ASSERT_EQ(section->groups.GetSize(), 1);
    const CPar& group = *section->GetAt(0);
    EXPECT_EQ(group.format.code, 1);
    EXPECT_EQ(group.items.GetAt(0)->code, 2);
    EXPECT_EQ(group.items.GetAt(1)->code, 12);
    EXPECT_EQ(group.items.GetAt(1)->text, wxString::FromUTF8("пункт"));
    EXPECT_EQ(group.format.onOff, 1);
    EXPECT_EQ(group.items.GetAt(0)->onOff, 1);
}

TEST(ConvertDocument, ProgressSteps)
{
    // 3 body paragraphs and a table whose cells hold 5 paragraphs: 9 blocks, step 110.
    std::string cells;
    for (int i = 0; i < 5; ++i) {
        cells += "<w:tc><w:p/></w:tc>";
    }
    RecordingProgress progress;
    Convert(Paragraph({"a"}) + Paragraph({"b"}) + "<w:tbl><w:tr>" + cells + "</w:tr></w:tbl>" +
                Paragraph({"c"}),
            progress);
    std::vector<int> expected;
    for (int i = 1; i <= 9; ++i) {
        expected.push_back(i);
    }
    int position = 9;
    for (int pass = 0; pass < 2; ++pass) {
        for (int step : {110, 110, 111, 110}) {
            position += step;
            expected.push_back(position);
        }
    }
    EXPECT_EQ(progress.positions, expected);
    EXPECT_EQ(g_ProgressPos, 9 + 2 * (3 * 110 + 111));
}

TEST(ConvertDocument, BodyIsFoundByName)
{
    RecordingProgress progress;
    std::unique_ptr<CRaz> section = Convert("", progress);
    DocxXmlTree tree = DocxXmlTree::ParseDocument(
        std::string("<w:document ") + testing::kWordNamespace + "><w:background/><w:body>" +
        Paragraph({"x"}) + "</w:body></w:document>");
    ConversionResult result;
    ConvertDocumentTree(result, tree);
    ASSERT_TRUE(result.section);
    EXPECT_EQ(result.section->groups.GetSize(), 1);
}

TEST(ConvertDocument, MissingPartsShowTheirMessages)
{
    RecordingMessageSink messages;
    RecordingProgress progress;
    testing::TempFolder temp;
    ConversionResult result;
    ConvertDocument(result, temp.path);
    EXPECT_EQ(messages.messages,
              (std::vector<wxString>{"Error opening file", "Error opening file"}));
    EXPECT_FALSE(result.section);
    EXPECT_FALSE(result.documentOpened);
}

TEST(AppendParagraphBreak, AddsOneMark)
{
    EXPECT_EQ(AppendParagraphBreak("x"), "x\r\n\r\n{\\}{}");
    EXPECT_EQ(AppendParagraphBreak("x\r\n\r\n{\\}{}"), "x\r\n\r\n{\\}{\\}{}");
    EXPECT_EQ(AppendParagraphBreak("{}"), "{}\r\n\r\n{\\}{}");
    EXPECT_EQ(AppendParagraphBreak(""), "\r\n\r\n{\\}{}");
}

} // namespace
} // namespace varek
