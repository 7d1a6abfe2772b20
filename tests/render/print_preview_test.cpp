// Tests of the print preview's zoom, page values, headers and script calls.
#include "render/print_preview.h"

#include <gtest/gtest.h>

#include "core/header_footer_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/program_settings.h"
#include "core/template_model.h"
#include "tests/platform/temp_home.h"

using namespace varek;

namespace {

// A4 with margins of 19 mm and six header/footer paragraphs.
TemplateTree A4Setup()
{
    TemplateTree tree;
    TemplatePart* part = tree.parts.AddNew();
    PageItemEdit(part->format).SetGeometry({210, 297, {19, 19, 19, 19}});
    for (int i = 0; i < 6; ++i) {
        TemplateGroup* group = part->groups.AddNew();
        HeaderFooterParagraphEdit(group->format).SetFace("Arial");
        HeaderFooterParagraphEdit(group->format).SetSize(8);
        HeaderFooterParagraphEdit(group->format).SetDistance(i == 0 ? 10 : 6);
    }
    return tree;
}

TEST(PrintPreview, ZoomFromTheSettings)
{
    varek::testing::TempHome home;
    EXPECT_EQ(ReadPreviewZoom(), 100); // missing: 1, below 5
    const struct {
        std::uint32_t stored;
        int zoom;
    } cases[] = {{4, 100},       {5, 5},       {150, 150},        {0, 100},
                 {10000, 10000}, {10001, 100}, {2147483647, 100}, {4294967295, 100}};
    for (const auto& c : cases) {
        ProgramSettings().SetDword("ZoomNumber", c.stored);
        EXPECT_EQ(ReadPreviewZoom(), c.zoom) << c.stored;
    }
}

TEST(PrintPreview, PageParameters)
{
    const TemplateTree tree = A4Setup();
    const struct {
        int n;
        const char* text;
    } cases[] = {{1, "8.267700in"},  {3, "0.748030in"}, {5, "6.811010in"},
                 {6, "10.196830in"}, {0, ""},           {7, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetPageParam(tree, c.n), c.text) << c.n;
    }
    EXPECT_EQ(GetPageParam(TemplateTree(), 1), "");
}

TEST(PrintPreview, HeaderAndFooterVariantsAndLayouts)
{
    TemplateTree tree = A4Setup();
    TemplatePart& part = *tree.GetAt(0);
    ParagraphEdit(part.GetAt(0)->format).SetName("Left");
    ParagraphEdit(part.GetAt(1)->format).SetIncludedValue(1);
    ParagraphEdit(part.GetAt(1)->format).SetText("First");
    ParagraphEdit(part.GetAt(2)->format).SetIncludedValue(1);
    ParagraphEdit(part.GetAt(2)->format).SetNumberingText("Even");
    ParagraphEdit(part.GetAt(0)->format).SetLineSpacing(1);
    ParagraphEdit(part.GetAt(3)->format).SetName("L");
    ParagraphEdit(part.GetAt(3)->format).SetText("C");

    const wxString first = BuildHeaderFooterDiv(tree, 1, false);
    EXPECT_TRUE(first.StartsWith("<DIV ID='myheaderi1' STYLE='position:absolute;font-family:"
                                 "Arial;font-size:8.0pt;color:gray;\nborder-bottom:1 solid "
                                 "gray;\ntop:0.393700in; width:6.771640in; left:0.748030in;'>"))
        << first;
    EXPECT_NE(first.Find("<TD STYLE='width:98%;text-align:center;'>First</TD>"), wxNOT_FOUND);
    EXPECT_NE(BuildHeaderFooterDiv(tree, 2, false)
                  .Find("<TD STYLE='width:98%;text-align:right;'>Even</TD</TR></TABLE></DIV>"),
              wxNOT_FOUND);
    EXPECT_NE(BuildHeaderFooterDiv(tree, 3, false)
                  .Find("<TD STYLE='width:98%;text-align:left;'>Left</TD>"),
              wxNOT_FOUND);
    const wxString footer = BuildHeaderFooterDiv(tree, 3, true);
    EXPECT_TRUE(footer.StartsWith("<DIV ID='myfooteri3'"));
    EXPECT_NE(footer.Find("top:null;bottom:0.236220in; "), wxNOT_FOUND);
    EXPECT_NE(footer.Find("width:33%;text-align:left;'>L</TD><TD STYLE='width:34%;"), wxNOT_FOUND);
    EXPECT_EQ(footer.Find("border-top"), wxNOT_FOUND);
    EXPECT_EQ(BuildHeaderFooterDiv(TemplateTree(), 1, false), "");

    // Three blank texts: the left-only table with an empty cell and no separator, even on.
    ParagraphEdit(part.GetAt(0)->format).SetName("   ");
    const wxString blank = BuildHeaderFooterDiv(tree, 3, false);
    EXPECT_EQ(blank.Find("border-bottom"), wxNOT_FOUND);
    EXPECT_TRUE(blank.EndsWith("<TD STYLE='width:98%;text-align:left;'>   </TD><TD "
                               "STYLE='width:1%;'></TD><TD STYLE='width:1%;'></TD</TR></TABLE>"
                               "</DIV>"))
        << blank;
}

TEST(PrintPreview, ScriptLiteralsAndCallsFromThePage)
{
    EXPECT_EQ(JsStringLiteral("a'b\\c\n</script>"), "'a\\'b\\\\c\\n\\x3C/script>'");
    // Control characters by their codes: a NUL would end the script where the web view reads it
    // as a C string.
    wxString controls = "a";
    controls += wxUniChar(0);
    controls += wxUniChar(0x1F);
    controls += wxUniChar(0x7F);
    controls += wxUniChar(0xD800);
    controls += "\t";
    EXPECT_EQ(JsStringLiteral(controls), "'a\\x00\\x1F\\x7F\\uFFFD\\x09'");
    const struct {
        const char* message;
        bool ok;
        long argument;
    } cases[] = {{"NewPrintMy:", true, 0},       {"PutZoomNumber:150", true, 150},
                 {"PutZoomNumber:-1", false, 0}, {"PutZoomNumber:1e3", false, 0},
                 {"PagesReady:", false, 0},      {"Bing:1", false, 0},
                 {"NewPrintMy", false, 0},       {"PutZoomNumber:999999", false, 0}};
    for (const auto& c : cases) {
        PreviewCall call;
        EXPECT_EQ(ParsePreviewCall(c.message, call), c.ok) << c.message;
        if (c.ok) {
            EXPECT_EQ(call.argument, c.argument);
        }
    }
}

} // namespace
