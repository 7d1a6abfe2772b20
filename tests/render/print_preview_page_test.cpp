// Tests of the print preview page's values and file.
#include "render/print_preview_page.h"

#include <string>

#include <gtest/gtest.h>

#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"

using namespace varek;

namespace print_preview_page_test {

// A4 with margins of 19 mm, and the header's font in its first paragraph.
TemplateTree A4Setup()
{
    TemplateTree tree;
    TemplatePart* part = tree.parts.AddNew();
    PageItemEdit(part->format).SetGeometry({210, 297, {19, 19, 19, 19}});
    TemplateGroup* header = part->groups.AddNew();
    ParagraphEdit(header->format).SetFontFace("Arial");
    ParagraphEdit(header->format).SetFontSize(8);
    return tree;
}

TEST(PrintPreviewPage, TemplateValuesOfAnA4Page)
{
    varek::testing::TempHome home;
    const TemplateTree tree = A4Setup();
    PrintPreviewPage t(&tree, 100, "/tmp");
    EXPECT_EQ(t.pageWidth, "8.267700");
    EXPECT_EQ(t.pageHeight, "12.692890");
    EXPECT_EQ(t.top, "0.748030");
    EXPECT_EQ(t.right, "0.748030");
    EXPECT_EQ(t.layoutWidth, "6.771640");
    EXPECT_EQ(t.layoutHeight, "11.196830");
    EXPECT_EQ(t.headerFont, "Arial");
    EXPECT_EQ(t.headerSize, "8.0pt");
    EXPECT_TRUE(t.GetText().StartsWith("\n<HTML>"));
    EXPECT_TRUE(t.GetText().EndsWith("</BODY>\n</HTML>"));
    EXPECT_NE(t.GetText().Find("width:8.267700in;"), wxNOT_FOUND);
    EXPECT_EQ(t.GetFilePath(), "/tmp/tmplpr.htm");
}

// The header's face goes into the page's style sheet: whatever it holds, it stays a face there
// (no end of the style sheet, no rule, no handler of the page).
TEST(PrintPreviewPage, TheHeadersFaceStaysAFaceInTheStyleSheet)
{
    varek::testing::TempHome home;
    TemplateTree tree = A4Setup();
    ParagraphEdit(tree.GetAt(0)->GetAt(0)->format)
        .SetFontFace("Arial}</STYLE></HEAD><BODY onmouseup=\"NewPrintMy()\" "
                     "onkeyup=\"window.external.PutZoomNumber(3002)\"><STYLE>x{");
    const PrintPreviewPage page(&tree, 100, "/tmp");
    const wxString text = page.GetText();
    const int sheet = text.Find(".varek-header");
    ASSERT_NE(sheet, wxNOT_FOUND);
    // The rule runs whole to its own end, and the page has one body, the program's.
    const wxString rule = text.Mid(static_cast<size_t>(sheet)).BeforeFirst('}');
    EXPECT_TRUE(rule.Contains("font-family:Arial/STYLE/HEADBODY onmouseup=NewPrintMy()")) << rule;
    EXPECT_TRUE(rule.Contains("text-align:right;")) << rule;
    EXPECT_EQ(text.Lower().Find("<body onmouseup"), wxNOT_FOUND);
    EXPECT_EQ(text.Find("<BODY"), text.Find("<BODY>"));
    EXPECT_EQ(text.Find("<BODY"), text.rfind("<BODY"));
    EXPECT_EQ(text.Find("x{"), wxNOT_FOUND);
}

TEST(PrintPreviewPage, WritesTheFileWithoutByteOrderMarkAndReportsFailure)
{
    varek::testing::TempHome home;
    const TemplateTree tree = A4Setup();
    PrintPreviewPage t(&tree, 100, varek::testing::TempHome::Text(home.Root()));
    ASSERT_TRUE(t.WriteTemplateFile());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(t.GetFilePath(), bytes));
    EXPECT_EQ(bytes.substr(0, 6), "\n<HTML");

    RecordingMessageSink sink;
    PrintPreviewPage bad(&tree, 100, "/nonexistent/folder/");
    EXPECT_FALSE(bad.WriteTemplateFile());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].StartsWith("Can't write the file"));
}

TEST(PrintPreviewPage, NoPageItemReportsDocumentFailed)
{
    RecordingMessageSink sink;
    TemplateTree empty;
    PrintPreviewPage t(&empty, 100, "/tmp");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "Document failed.");
    EXPECT_EQ(t.pageWidth, "8.267700"); // an A4 page instead
}

} // namespace print_preview_page_test
