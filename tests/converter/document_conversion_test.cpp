// Tests of a document's conversion into groups and items: numbering codes, switches and the
// progress steps.
#include "converter/document_conversion.h"
#include "core/paragraph_view.h"
#include "core/services.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>

#include "converter/progress.h"
#include "core/template_model.h"
#include "docx_builder.h"
#include "platform/archive.h"
#include "platform/messages.h"
#include "tests/support/wx_printing.h"

namespace varek {
namespace {

using testing::DocumentXml;
using testing::Paragraph;

// Records the progress the converter shows.
class RecordedProgressServices : public ProgressDisplay {
public:
    // The counters are globals that outlive a test, so each recorder starts them afresh; otherwise
    // the absolute positions compared below would depend on which tests ran earlier.
    RecordedProgressServices() { ResetProgressCounters(); }
    void Show(int position) override { positions.push_back(position); }
    // Positions in the order shown, repeats included, so a test can compare the whole course of
    // the bar and not just its end.
    std::vector<int> positions;
};
using RecordedProgress = ScopedServices<RecordedProgressServices>;

// Goes in as the `pPr` argument of Paragraph, which wraps it in w:pPr.
const std::string kCentred = "<w:jc w:val=\"center\"/>";

// Converts body XML by way of a tree in memory, with no package on disk. The `progress` parameter
// is not read: asking for it makes the caller keep a recorder in place while the conversion runs.
std::unique_ptr<TemplatePart> Convert(const std::string& body, RecordedProgress& progress)
{
    (void)progress;
    DocxXmlTree tree = DocxXmlTree::ParseDocument(DocumentXml(body));
    ConversionResult result;
    ConvertDocumentTree(result, tree);
    // Only the section leaves; the tree and the rest of the result are destroyed on return, so the
    // checks made afterwards work on the section alone.
    return std::move(result.section);
}

// The section in short: one line per group, "own item text | item text | ...".
std::vector<wxString> Outline(const TemplatePart& section)
{
    // Every item is preceded by " | ", even an empty one. A group with an empty heading and the
    // items Intro and More reads " | Intro | More", and a heading A with one empty item reads "A |
    // ".
    std::vector<wxString> lines;
    for (const auto& group : section.groups) {
        wxString line = ParagraphView(group->format).Text();
        for (const auto& item : group->items) {
            line += " | " + ParagraphView(*item).Text();
        }
        lines.push_back(line);
    }
    return lines;
}

// Makes the Cyrillic literals independent of the locale: a wxString built straight from a char
// pointer is decoded with the current locale's encoding, not as UTF-8.
wxString U(const char* text)
{
    return wxString::FromUTF8(text);
}

// One row of the table below: `what` names the case in a failure trace, `body` is the XML inside
// w:body and `outline` is what Outline must give for it.
struct ConversionCase {
    const char* what;
    std::string body;
    std::vector<wxString> outline;
};

TEST(ConvertDocument, GroupsAndItems)
{
    const std::string table = "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>T</w:t></w:r></w:p></w:tc>"
                              "</w:tr></w:tbl>";
    // The expected text of the one-cell table: lines end in CR LF, the row mark is indented by 3
    // spaces and the cell mark by 6, and only the table has a closing mark.
    const wxString tableText = wxString::FromUTF8("{таблица:}\r\n   {строка:}\r\n      "
                                                  "{ячейка:}T\r\n{:таблица}");
    // Typed numbers choose the place of a paragraph and are cut from its text: "1." opens a group,
    // "1.1." adds an item to it. An empty paragraph adds a break to the text before it instead of
    // making an item, and one holding only a tab counts as empty too. Of two centred paragraphs in
    // a row the second is an item, but after an empty one a centred paragraph opens a new group.
    const ConversionCase cases[] = {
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
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the counters do not run on from the previous conversion.
        RecordedProgress progress;
        std::unique_ptr<TemplatePart> section = Convert(c.body, progress);
        // Holds for the case without blocks as well: the section exists there and merely has no
        // groups, which differs from having no section at all.
        ASSERT_TRUE(section);
        EXPECT_EQ(Outline(*section), c.outline);
    }
}

TEST(ConvertDocument, NumberingCodesAndOnOff)
{
    RecordedProgress progress;
    std::unique_ptr<TemplatePart> section = Convert(
        Paragraph({"1. Общие положения"}) + Paragraph({"1.1. Текст"}) + Paragraph({"а) пункт"}),
        progress);
    // Stops the test here on a wrong count, since the lines below take the group at index 0.
    ASSERT_EQ(section->groups.GetSize(), 1);
    const TemplateGroup& group = *section->GetAt(0);
    // The value is a code for the form of the typed number, not the number itself: "1." gives 1
    // here and "1.1." gives 2.
    EXPECT_EQ(ParagraphView(group.format).NumberingValue(), 1);
    EXPECT_EQ(ParagraphView(*group.items.GetAt(0)).NumberingValue(), 2);
    // "а)" is printed by the Cyrillic letters with a parenthesis, as typed.
    EXPECT_EQ(ParagraphView(*group.items.GetAt(1)).NumberingValue(), 20);
    EXPECT_EQ(ParagraphView(*group.items.GetAt(1)).Text(), wxString::FromUTF8("пункт"));
    // Nothing in the paragraphs mentions a switch, so 1 is the state the conversion gives by
    // itself, to heading and item alike.
    EXPECT_EQ(ParagraphView(group.format).IncludedValue(), 1);
    EXPECT_EQ(ParagraphView(*group.items.GetAt(0)).IncludedValue(), 1);
}

TEST(ConvertDocument, ProgressSteps)
{
    // 3 body paragraphs and a table whose cells hold 5 paragraphs: 9 blocks, step 110.
    std::string cells;
    // Each cell holds one empty paragraph, which still counts as a block: 3 paragraphs, 1 table
    // and 5 cell paragraphs make 9.
    for (int i = 0; i < 5; ++i) {
        cells += "<w:tc><w:p/></w:tc>";
    }
    RecordedProgress progress;
    Convert(Paragraph({"a"}) + Paragraph({"b"}) + "<w:tbl><w:tr>" + cells + "</w:tr></w:tbl>" +
                Paragraph({"c"}),
            progress);
    std::vector<int> expected;
    // First come single steps, one for each of the 9 blocks, nested ones included.
    for (int i = 1; i <= 9; ++i) {
        expected.push_back(i);
    }
    int position = 9;
    // Then two passes go over the 4 top-level blocks a, b, table and c; the table's step is 111,
    // the others are 110. The positions run 119, 229, 340, 450 and then 560, 670, 781, 891.
    for (int pass = 0; pass < 2; ++pass) {
        for (int step : {110, 110, 111, 110}) {
            position += step;
            expected.push_back(position);
        }
    }
    EXPECT_EQ(progress.positions, expected);
    // The global counter must agree with the last position shown: 9 + 2 * 441 = 891.
    EXPECT_EQ(g_ProgressPos, 9 + 2 * (3 * 110 + 111));
}

TEST(ConvertDocument, BodyIsFoundByName)
{
    RecordedProgress progress;
    std::unique_ptr<TemplatePart> section = Convert("", progress);
    // Here w:background stands before w:body, so taking the root's first child for the body would
    // find no paragraph.
    DocxXmlTree tree = DocxXmlTree::ParseDocument(
        std::string("<w:document ") + testing::kWordNamespace + "><w:background/><w:body>" +
        Paragraph({"x"}) + "</w:body></w:document>");
    ConversionResult result;
    ConvertDocumentTree(result, tree);
    ASSERT_TRUE(result.section);
    EXPECT_EQ(result.section->groups.GetSize(), 1);
}

// The document part missing is told; the styles part a package need not have is not.
TEST(ConvertDocument, AMissingDocumentPartShowsItsMessage)
{
    RecordingMessageSink messages;
    RecordedProgress progress;
    // The folder is left empty, so both the document part and the styles part are absent.
    testing::TempFolder temp;
    ConversionResult result;
    ConvertDocument(result, temp.path);
    // Comparing the whole list also proves that nothing was said about the styles.
    EXPECT_EQ(messages.messages, (std::vector<wxString>{"Error opening file"}));
    EXPECT_FALSE(result.section);
    EXPECT_FALSE(result.documentOpened);
}

// Reduces a result to a comparable value: the serialized section, or a fixed text when there is
// none. Two results without a section thus compare equal, while an empty section still differs
// from a missing one.
std::string SectionBytes(const ConversionResult& result)
{
    if (!result.section) {
        return "no section";
    }
    CArchive ar;
    result.section->Serialize(ar);
    return ar.Bytes();
}

// Converting each block as it is read gives the section the whole tree gives, also where
// the XML breaks off, blocks sit in content controls or a second body follows; so do the
// groups handed over one by one, while the section never holds more than the one being made.
TEST(ConvertDocument, StreamedConversionEqualsTheWholeTree)
{
    const std::string styles =
        "<w:style w:type=\"paragraph\" w:styleId=\"List\"><w:pPr><w:numPr><w:numId "
        "w:val=\"1\"/></w:numPr></w:pPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Big\"><w:rPr><w:sz w:val=\"40\"/>"
        "<w:b/></w:rPr></w:style>";
    const std::string table = "<w:tbl><w:tr><w:tc>" + Paragraph({"cell"}) + "</w:tc><w:tc>" +
                              Paragraph({"1. in cell"}) + "</w:tc></w:tr></w:tbl>";
    // Mixes what could make the two ways of reading differ: a typed number, a paragraph of two
    // runs, an empty paragraph, tables at the top and in a control, both styles, nested controls,
    // and a control whose paragraph is not inside w:sdtContent.
    const std::string body =
        Paragraph({"Heading"}, kCentred) + Paragraph({"1. First"}) + Paragraph({"text ", "more"}) +
        "<w:p/>" + table + Paragraph({"listed"}, "<w:pStyle w:val=\"List\"/>") +
        "<w:p><w:r><w:rPr><w:rStyle w:val=\"Big\"/></w:rPr><w:t>big</w:t></w:r></w:p>" +
        "<w:sdt><w:sdtPr/><w:sdtContent>" + Paragraph({"2. In control"}) + "<w:sdt><w:sdtContent>" +
        Paragraph({"nested"}) + table + "</w:sdtContent></w:sdt></w:sdtContent></w:sdt>" +
        "<w:sdt>" + Paragraph({"no content"}) + "</w:sdt>" + Paragraph({"last"});
    const std::string whole = DocumentXml(body);
    // Each cut ends just before the first occurrence of the word, leaving all elements around it
    // unclosed. Cutting at "in cell", for example, keeps the table's first cell whole and breaks
    // off in the second.
    const std::string documents[] = {
        whole,
        // Broken off inside a paragraph, inside a table, inside a control.
        whole.substr(0, whole.find("more")),
        whole.substr(0, whole.find("in cell")),
        whole.substr(0, whole.find("nested")),
        // A second body is no body of the document.
        std::string("<w:document ") + testing::kWordNamespace + "><w:body>" + Paragraph({"one"}) +
            "</w:body><w:body>" + Paragraph({"two"}) + "</w:body></w:document>",
        std::string("<w:document ") + testing::kWordNamespace + "><w:background/>" +
            Paragraph({"outside"}) + "</w:document>",
        std::string("<w:document ") + testing::kWordNamespace + "/>",
        DocumentXml(""),
    };
    for (const std::string& xml : documents) {
        SCOPED_TRACE(xml);
        RecordingMessageSink messages;
        testing::TempFolder temp;
        // wxFile creates no folders, so "word" must exist before the parts are written;
        // `temp.path` already ends in a slash.
        ASSERT_TRUE(wxFileName::Mkdir(temp.path + "word"));
        for (const auto& [name, text] : {std::pair{"document.xml", xml},
                                         std::pair{"styles.xml", testing::StylesXml(styles)}}) {
            // The file is closed at the end of each round of the loop, so both parts are complete
            // on disk before the conversion reads them.
            wxFile file(temp.path + "word/" + name, wxFile::write);
            ASSERT_TRUE(file.Write(text.data(), text.size()));
        }
        RecordedProgress progress;
        ConversionResult streamed;
        ConvertDocument(streamed, temp.path);

        // From here to the end of the loop body `whole` means this result and hides the XML string
        // of the same name.
        ConversionResult whole;
        // The styles must be in place before ConvertDocumentTree, which is given only the
        // document's tree; the streamed conversion has the folder to read them from.
        whole.styles =
            std::make_unique<DocxXmlTree>(DocxXmlTree::ParseStyles(testing::StylesXml(styles)));
        DocxXmlTree tree = DocxXmlTree::ParseDocument(xml);
        ConvertDocumentTree(whole, tree);

        EXPECT_EQ(SectionBytes(streamed), SectionBytes(whole));
        EXPECT_EQ(streamed.documentOpened, whole.documentOpened);

        ConversionResult handing;
        TemplatePart taken;
        int mostHeld = 0;
        // The callback takes ownership of each group and keeps it in `taken`. It reads
        // `handing.section`, so the section must already exist when the first group arrives.
        ConvertDocument(handing, temp.path, [&](std::unique_ptr<TemplateGroup> group) {
            mostHeld = std::max(mostHeld, handing.section->groups.GetSize());
            taken.groups.Add(std::move(group));
        });
        EXPECT_EQ(handing.groupsHandedOver, taken.groups.GetSize());
        // Without a section there is nothing to look into, and no group may have been handed over
        // either.
        if (whole.section) {
            EXPECT_LE(mostHeld, 1);
            EXPECT_TRUE(handing.section->groups.IsEmpty());
            CArchive ar;
            taken.Serialize(ar);
            // `taken` is a new part given only the groups, so equal bytes also mean that the
            // converted section serializes nothing beyond them that differs from a new part.
            EXPECT_EQ(ar.Bytes(), SectionBytes(whole));
        } else {
            EXPECT_EQ(handing.groupsHandedOver, 0);
        }
        // The sink lives through all three conversions of this document, so XML that breaks off
        // must not bring up a message in any of them.
        EXPECT_TRUE(messages.messages.empty());
    }
}

// The streamed reader keeps none of the blocks it handed over, and its bar follows the bytes.
TEST(DocxXmlTree, StreamedBlocksAreHandedOverAndDropped)
{
    RecordedProgress progress;
    std::vector<wxString> seen;
    DocxXmlTree tree = DocxXmlTree::ParseDocumentInBlocks(
        DocumentXml(Paragraph({"a"}) + "<w:tbl><w:tr><w:tc>" + Paragraph({"b"}) +
                    "</w:tc></w:tr></w:tbl><w:sdt><w:sdtContent>" + Paragraph({"c"}) +
                    "</w:sdtContent></w:sdt>"),
        [&](DocxNode& block) { seen.push_back(block.name); });
    // The table comes as one block, without a separate call for the paragraph "b" inside it,
    // whereas a content control is passed through and its paragraph "c" is handed over itself.
    EXPECT_EQ(seen, (std::vector<wxString>{"p", "tbl", "p"}));
    const DocxNode& body = tree.Root().children.at(0);
    ASSERT_EQ(body.children.size(), 1u); // the emptied content control
    // The path is w:sdt, then w:sdtContent: the wrappers stay in the tree, but the paragraph is
    // gone.
    EXPECT_TRUE(body.children[0].children.at(0).children.empty());
    // The counter includes nested paragraphs, so it is one more than the blocks handed over: a,
    // the table, b and c.
    EXPECT_EQ(g_BlockCounter, 4);
    // A document this small moves the bar once, straight to 1000.
    EXPECT_EQ(progress.positions, (std::vector<int>{1000}));
}

// A text already ending in a break gets just one more "{\}" before the closing "{}", with no
// further line ends. A bare "{}" is not taken for a break, so the full mark follows it, as it does
// after an empty text.
TEST(AppendParagraphBreak, AddsOneMark)
{
    EXPECT_EQ(AppendParagraphBreak("x"), "x\r\n\r\n{\\}{}");
    EXPECT_EQ(AppendParagraphBreak("x\r\n\r\n{\\}{}"), "x\r\n\r\n{\\}{\\}{}");
    EXPECT_EQ(AppendParagraphBreak("{}"), "{}\r\n\r\n{\\}{}");
    EXPECT_EQ(AppendParagraphBreak(""), "\r\n\r\n{\\}{}");
}

} // namespace
} // namespace varek
