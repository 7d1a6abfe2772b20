// Tests of the stored page and header/footer style block: writing, reading and restoring.
#include "render/header_footer_css.h"

#include <gtest/gtest.h>

#include "core/header_footer_view.h"
#include "core/page_setup_view.h"
#include "core/template_model.h"
#include "render_test_support.h"

using namespace varek;

namespace {

TemplateTree NewPageSetup()
{
    TemplateContent body;
    body.SetDefaults(3, 2010);
    TemplateTree tree;
    CopyItem(tree.format, body.pageSetup.format);
    for (int i = 0; i < body.pageSetup.GetCount(); ++i) {
        CopyPart(*tree.parts.InsertNew(i), *body.pageSetup.GetAt(i));
    }
    return tree;
}

TemplateItem& Group(TemplateTree& tree, int g)
{
    return tree.GetAt(0)->GetAt(g)->format;
}

} // namespace

TEST(HeaderFooterCssTest, BlockOfANewTemplate)
{
    EXPECT_EQ(BuildHeaderFooterCss(NewPageSetup()),
              ".HEADERFOOTERI { pageWidthi:210; pageHeighti:297; marginTopi:12; marginLefti:19; "
              "marginBottomi:19; marginRighti:19; headerFacei:Arial; headerSizei:8; "
              "headerTopi:3; headerSepi:0; headerComLi:; headerComCi:{page number}; "
              "headerComRi:; headerFirstOni:0; headerFirstLi:; headerFirstCi:; headerFirstRi:; "
              "headerEvenOni:0; headerEvenLi:; headerEvenCi:; headerEvenRi:; footerFacei:Arial; "
              "footerBottomi:12; footerSizei:8; footerSepi:0; footerComLi:; footerComCi:; "
              "footerComRi:; footerFirstOni:0; footerFirstLi:; footerFirstCi:; footerFirstRi:; "
              "footerEvenOni:0; footerEvenLi:; footerEvenCi:; footerEvenRi:; }\r\n");
}

TEST(HeaderFooterCssTest, WriterReplacesValuesOutOfRange)
{
    TemplateTree tree = NewPageSetup();
    TemplateItem& page = tree.GetAt(0)->format;
    PageGeometry geometry = PageItemView(page).Geometry();
    geometry.width = 215.9;
    geometry.height = 0;
    geometry.margins.top = -5; // read unsigned: above the range
    geometry.margins.bottom = 0;
    geometry.margins.right = 1001;
    PageItemEdit(page).SetGeometry(geometry);
    HeaderFooterParagraphEdit(Group(tree, 0)).SetSize(72);
    HeaderFooterParagraphEdit(Group(tree, 0)).SetDistance(0);
    HeaderFooterParagraphEdit(Group(tree, 0)).SetSeparatorValue(2);
    HeaderFooterParagraphEdit(Group(tree, 0)).SetFace(wxString());
    HeaderFooterParagraphEdit(Group(tree, 1)).SetDistance(101);
    HeaderFooterParagraphEdit(Group(tree, 1)).SetSeparatorValue(1);
    HeaderFooterParagraphEdit(Group(tree, 5)).SetSwitchValue(-1);
    const wxString block = BuildHeaderFooterCss(tree);
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"pageWidthi:", "215"},   {"pageHeighti:", "297"}, {"marginTopi:", "10"},
                 {"marginBottomi:", "12"}, {"marginRighti:", "12"}, {"headerSizei:", "8"},
                 {"headerTopi:", "3"},     {"headerSepi:", "0"},    {"headerFacei:", "Arial"},
                 {"footerBottomi:", "6"},  {"footerSepi:", "1"},    {"footerEvenOni:", "65535"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetHeaderFooterValue(block, c.key), c.value) << c.key;
    }
    geometry.width = 5000;
    PageItemEdit(page).SetGeometry(geometry);
    EXPECT_EQ(GetHeaderFooterValue(BuildHeaderFooterCss(tree), "pageWidthi:"), "210");
    // A template tree without its header and footer groups still writes a whole block.
    EXPECT_TRUE(BuildHeaderFooterCss(TemplateTree()).EndsWith("footerEvenRi:; }\r\n"));
}

TEST(HeaderFooterCssTest, Readers)
{
    const wxString block = "x .HEADERFOOTERI { headerComLi:a; b; headerSizei:-12pt; "
                           "marginTopi:x1; footerEvenRi:last;\r\n";
    EXPECT_EQ(GetHeaderFooterValue(block, "headerComLi:"), "a");
    EXPECT_EQ(GetHeaderFooterInt(block, "headerSizei:"), -12);
    EXPECT_EQ(GetHeaderFooterInt(block, "marginTopi:"), 0);
    EXPECT_EQ(GetHeaderFooterValue(block, "footerEvenRi:"), "last");
    EXPECT_EQ(GetHeaderFooterValue(block, "pageWidthi:"), "");
    EXPECT_EQ(GetHeaderFooterValue("headerComLi:a; ", "headerComLi:"), "");
}

TEST(HeaderFooterCssTest, TextsThatLookLikeTheBlockRoundTrip)
{
    TemplateTree tree = NewPageSetup();
    const wxString tricky[] = {"<DIV class=x>",    "a; b",
                               "footerSizei:99; ", "line\r\nbreak",
                               "&amp; &lt;",       wxString::FromUTF8("Договор № 5: «копия»")};
    int k = 0;
    for (int g = 0; g < 6; ++g) {
        HeaderFooterParagraphEdit(Group(tree, g)).SetLeftText(tricky[k++ % 6]);
        HeaderFooterParagraphEdit(Group(tree, g)).SetCentreText(tricky[k++ % 6]);
        HeaderFooterParagraphEdit(Group(tree, g)).SetRightText(tricky[k++ % 6]);
    }
    HeaderFooterParagraphEdit(Group(tree, 1)).SetSwitchValue(1);
    HeaderFooterParagraphEdit(Group(tree, 4)).SetSwitchValue(1);
    const wxString block = BuildHeaderFooterCss(tree);
    EXPECT_EQ(block.Find("<DIV"), wxNOT_FOUND);
    EXPECT_EQ(GetHeaderFooterInt(block, "footerSizei:"), 8);

    TemplateTree restored;
    RestorePageSettingsFromCss(restored, block + "\r\n");
    ASSERT_EQ(restored.GetCount(), 1);
    ASSERT_EQ(restored.GetAt(0)->groups.GetSize(), 6);
    for (int g = 0; g < 6; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(HeaderFooterParagraphView(Group(restored, g)).LeftText(),
                  HeaderFooterParagraphView(Group(tree, g)).LeftText());
        EXPECT_EQ(HeaderFooterParagraphView(Group(restored, g)).CentreText(),
                  HeaderFooterParagraphView(Group(tree, g)).CentreText());
        EXPECT_EQ(HeaderFooterParagraphView(Group(restored, g)).RightText(),
                  HeaderFooterParagraphView(Group(tree, g)).RightText());
    }
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 1)).SwitchValue(), 1);
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 4)).SwitchValue(), 1);
    EXPECT_EQ(PageItemView(restored.GetAt(0)->format).Geometry().width, 210);
    EXPECT_EQ(PageItemView(restored.GetAt(0)->format).Geometry().margins.top, 12);
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 1)).Distance(), 12);
}

TEST(HeaderFooterCssTest, OldBlocksWithRawTextsStillRead)
{
    const wxString old = ".HEADERFOOTERI { pageWidthi:200; headerComLi:Page; one; "
                         "headerComCi:<DIV>; }\r\n";
    EXPECT_EQ(GetHeaderFooterText(old, "headerComLi:"), "Page");
    EXPECT_EQ(GetHeaderFooterText(old, "headerComCi:"), "<DIV>");
    EXPECT_EQ(FindStoredPageStart(old + "\r\n<DIV>page</DIV>"), static_cast<int>(old.length()) + 2);
    EXPECT_EQ(FindStoredPageStart("<STYLE></STYLE><DIV>x"), 15);
    EXPECT_EQ(FindStoredPageStart("no page"), wxNOT_FOUND);
}

TEST(HeaderFooterCssTest, RestoreOnlyWhenTheHeaderGroupsAreMissing)
{
    const wxString block = ".HEADERFOOTERI { pageWidthi:0; headerFacei:; footerSizei:10; }\r\n";
    TemplateTree empty;
    RestorePageSettingsFromCss(empty, block);
    ASSERT_EQ(empty.GetCount(), 1);
    const TemplateItem& page = empty.GetAt(0)->format;
    EXPECT_EQ(PageItemView(page).Geometry().width, 210);
    EXPECT_EQ(PageItemView(page).Geometry().height, 297);
    EXPECT_EQ(PageItemView(page).Geometry().margins.top, 12);
    EXPECT_EQ(PageItemView(page).Geometry().margins.bottom, 19);
    EXPECT_EQ(PageItemView(page).Geometry().margins.right, 19);
    EXPECT_EQ(PageItemView(page).Geometry().margins.left, 19);
    EXPECT_EQ(HeaderFooterParagraphView(Group(empty, 0)).Face(), "Arial");
    EXPECT_EQ(HeaderFooterParagraphView(Group(empty, 0)).Distance(), 3);
    EXPECT_EQ(HeaderFooterParagraphView(Group(empty, 1)).Size(), 10);
    EXPECT_EQ(HeaderFooterParagraphView(Group(empty, 1)).Distance(), 6);

    TemplateTree oneGroup;
    HeaderFooterParagraphEdit(oneGroup.parts.AddNew()->groups.AddNew()->format).SetLeftText("old");
    RestorePageSettingsFromCss(oneGroup, block);
    ASSERT_EQ(oneGroup.GetCount(), 2);
    EXPECT_EQ(oneGroup.GetAt(0)->groups.GetSize(), 6);
    EXPECT_EQ(HeaderFooterParagraphView(oneGroup.GetAt(1)->GetAt(0)->format).LeftText(), "old");

    TemplateTree full = NewPageSetup();
    const int parts = full.GetCount();
    RestorePageSettingsFromCss(full, block);
    EXPECT_EQ(full.GetCount(), parts);
}

// A block written by hand or by another version may hold any number: the part rebuilt from it
// keeps the separators and switches as they are (only the writer reads a line as 0 or 1), and
// the page and the parameters take their defaults only for 0.
TEST(HeaderFooterCssTest, RestoreKeepsTheStoredNumbers)
{
    const wxString block =
        ".HEADERFOOTERI { pageWidthi:-3; pageHeighti:70000; marginTopi:-7; marginLefti:0; "
        "marginBottomi:5; marginRighti:66; headerFacei:Times; headerSizei:-2; headerTopi:0; "
        "headerSepi:5; headerFirstOni:2; headerEvenOni:-1; footerFacei:Mono; footerSizei:9; "
        "footerBottomi:4; footerSepi:-1; footerFirstOni:3; footerEvenOni:1; }\r\n";
    TemplateTree restored;
    RestorePageSettingsFromCss(restored, block);
    ASSERT_EQ(restored.GetCount(), 1);
    const TemplateItem& page = restored.GetAt(0)->format;
    const struct {
        const char* field;
        int actual, expected;
    } cases[] = {
        {"height", PageItemView(page).Geometry().height, 70000 - 65536},
        {"top", PageItemView(page).Geometry().margins.top, -7},
        {"left", PageItemView(page).Geometry().margins.left, 19},
        {"bottom", PageItemView(page).Geometry().margins.bottom, 5},
        {"right", PageItemView(page).Geometry().margins.right, 66},
        {"code", PageItemView(page).KindValue(), 0},
        {"header size", HeaderFooterParagraphView(Group(restored, 0)).Size(), -2},
        {"header distance", HeaderFooterParagraphView(Group(restored, 0)).Distance(), 3},
        {"header line", HeaderFooterParagraphView(Group(restored, 0)).SeparatorValue(), 5},
        {"first header", HeaderFooterParagraphView(Group(restored, 1)).SwitchValue(), 2},
        {"even header", HeaderFooterParagraphView(Group(restored, 2)).SwitchValue(), -1},
        {"footer size", HeaderFooterParagraphView(Group(restored, 1)).Size(), 9},
        {"footer distance", HeaderFooterParagraphView(Group(restored, 1)).Distance(), 4},
        {"footer line", HeaderFooterParagraphView(Group(restored, 1)).SeparatorValue(), -1},
        {"first footer", HeaderFooterParagraphView(Group(restored, 4)).SwitchValue(), 3},
        {"even footer", HeaderFooterParagraphView(Group(restored, 5)).SwitchValue(), 1},
        {"ordinary footer", HeaderFooterParagraphView(Group(restored, 3)).SwitchValue(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.field;
    }
    EXPECT_EQ(PageItemView(page).Geometry().width, 210);
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 0)).Face(), "Times");
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 1)).Face(), "Mono");
    // Written again, a line is a line only at 1, and a switch as its unsigned number.
    const wxString again = BuildHeaderFooterCss(restored);
    EXPECT_EQ(GetHeaderFooterValue(again, "headerSepi:"), "0");
    EXPECT_EQ(GetHeaderFooterValue(again, "footerSepi:"), "0");
    EXPECT_EQ(GetHeaderFooterValue(again, "headerFirstOni:"), "2");
    EXPECT_EQ(GetHeaderFooterValue(again, "headerEvenOni:"), "65535");
    EXPECT_EQ(GetHeaderFooterValue(again, "pageHeighti:"), "297");
}

TEST(HeaderFooterCssTest, TrimAfterLastDiv)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"<DIV>a</DIV>\r\n</BODY>", "<DIV>a</DIV>"},
        {"<div>a</div>", "<div>a</div>"},
        {"<DIV>a</DIV><DIV>b</DIxyz", "<DIV>a</DIV><DIV>b</DIV>"},
        {"</DIabc", "</DIV>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimAfterLastDiv(c.input), c.expected) << c.input;
    }
}

// Common, first-page and even-page headers and footers with their switches.
TEST(HeaderFooterCssTest, HeaderAndFooterVariants)
{
    TemplateTree tree = NewPageSetup();
    const char* texts[6][3] = {{"Left", "Page {page number}", "Right"},
                               {"First left", "", "First right"},
                               {"", "Even centre", ""},
                               {"Footer left", "", ""},
                               {"", "", "First footer"},
                               {"Even footer", "", ""}};
    for (int g = 0; g < 6; ++g) {
        HeaderFooterParagraphEdit(Group(tree, g)).SetLeftText(texts[g][0]);
        HeaderFooterParagraphEdit(Group(tree, g)).SetCentreText(texts[g][1]);
        HeaderFooterParagraphEdit(Group(tree, g)).SetRightText(texts[g][2]);
    }
    HeaderFooterParagraphEdit(Group(tree, 0)).SetSeparatorValue(1);
    HeaderFooterParagraphEdit(Group(tree, 1)).SetSwitchValue(1);
    HeaderFooterParagraphEdit(Group(tree, 2)).SetSwitchValue(1);
    HeaderFooterParagraphEdit(Group(tree, 4)).SetSwitchValue(0);
    HeaderFooterParagraphEdit(Group(tree, 5)).SetSwitchValue(1);
    const wxString block = BuildHeaderFooterCss(tree);
    EXPECT_EQ(block,
              ".HEADERFOOTERI { pageWidthi:210; pageHeighti:297; marginTopi:12; marginLefti:19; "
              "marginBottomi:19; marginRighti:19; headerFacei:Arial; headerSizei:8; "
              "headerTopi:3; headerSepi:1; headerComLi:Left; headerComCi:Page {page number}; "
              "headerComRi:Right; headerFirstOni:1; headerFirstLi:First left; headerFirstCi:; "
              "headerFirstRi:First right; headerEvenOni:1; headerEvenLi:; headerEvenCi:Even "
              "centre; headerEvenRi:; footerFacei:Arial; footerBottomi:12; footerSizei:8; "
              "footerSepi:0; footerComLi:Footer left; footerComCi:; footerComRi:; "
              "footerFirstOni:0; footerFirstLi:; footerFirstCi:; footerFirstRi:First footer; "
              "footerEvenOni:1; footerEvenLi:Even footer; footerEvenCi:; footerEvenRi:; }\r\n");
    TemplateTree restored;
    RestorePageSettingsFromCss(restored, block);
    for (int g = 0; g < 6; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(HeaderFooterParagraphView(Group(restored, g)).LeftText(), texts[g][0]);
        EXPECT_EQ(HeaderFooterParagraphView(Group(restored, g)).CentreText(), texts[g][1]);
        EXPECT_EQ(HeaderFooterParagraphView(Group(restored, g)).RightText(), texts[g][2]);
    }
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 0)).SeparatorValue(), 1);
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 1)).SwitchValue(), 1);
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 2)).SwitchValue(), 1);
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 4)).SwitchValue(), 0);
    EXPECT_EQ(HeaderFooterParagraphView(Group(restored, 5)).SwitchValue(), 1);
}
