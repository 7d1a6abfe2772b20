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
