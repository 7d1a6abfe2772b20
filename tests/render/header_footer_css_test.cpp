#include "render/header_footer_css.h"

#include <gtest/gtest.h>

#include "core/template_model.h"
#include "render_test_support.h"

using namespace varek;

namespace {

TemplateTree NewPageSetup()
{
    TemplateContent body;
    body.SetDefaults(3, 2010);
    TemplateTree shell;
    CopyItem(shell.format, body.pageSetup.format);
    for (int i = 0; i < body.pageSetup.GetCount(); ++i) {
        CopyPart(*shell.parts.InsertNew(i), *body.pageSetup.GetAt(i));
    }
    return shell;
}

TemplateItem& Group(TemplateTree& shell, int g)
{
    return shell.GetAt(0)->GetAt(g)->format;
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
    TemplateTree shell = NewPageSetup();
    TemplateItem& page = shell.GetAt(0)->format;
    page.width = 215.9;
    page.fontSize = 0;
    page.topMargin = -5; // read unsigned: above the range
    page.bold = 0;
    page.alignment = 1001;
    Group(shell, 0).fontSize = 72;
    Group(shell, 0).topMargin = 0;
    Group(shell, 0).spacing = 2;
    Group(shell, 0).fontFace.clear();
    Group(shell, 1).topMargin = 101;
    Group(shell, 1).spacing = 1;
    Group(shell, 5).onOff = -1;
    const wxString block = BuildHeaderFooterCss(shell);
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
    page.width = 5000;
    EXPECT_EQ(GetHeaderFooterValue(BuildHeaderFooterCss(shell), "pageWidthi:"), "210");
    // A shell without its header and footer groups still writes a whole block.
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
    TemplateTree shell = NewPageSetup();
    const wxString tricky[] = {"<DIV class=x>",    "a; b",
                               "footerSizei:99; ", "line\r\nbreak",
                               "&amp; &lt;",       wxString::FromUTF8("Договор № 5: «копия»")};
    int k = 0;
    for (int g = 0; g < 6; ++g) {
        Group(shell, g).caption = tricky[k++ % 6];
        Group(shell, g).text = tricky[k++ % 6];
        Group(shell, g).extraText = tricky[k++ % 6];
    }
    Group(shell, 1).onOff = 1;
    Group(shell, 4).onOff = 1;
    const wxString block = BuildHeaderFooterCss(shell);
    EXPECT_EQ(block.Find("<DIV"), wxNOT_FOUND);
    EXPECT_EQ(GetHeaderFooterInt(block, "footerSizei:"), 8);

    TemplateTree restored;
    RestorePageSettingsFromCss(restored, block + "\r\n");
    ASSERT_EQ(restored.GetCount(), 1);
    ASSERT_EQ(restored.GetAt(0)->groups.GetSize(), 6);
    for (int g = 0; g < 6; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(Group(restored, g).caption, Group(shell, g).caption);
        EXPECT_EQ(Group(restored, g).text, Group(shell, g).text);
        EXPECT_EQ(Group(restored, g).extraText, Group(shell, g).extraText);
    }
    EXPECT_EQ(Group(restored, 1).onOff, 1);
    EXPECT_EQ(Group(restored, 4).onOff, 1);
    EXPECT_EQ(restored.GetAt(0)->format.width, 210);
    EXPECT_EQ(restored.GetAt(0)->format.topMargin, 12);
    EXPECT_EQ(Group(restored, 1).topMargin, 12);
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
    EXPECT_EQ(page.width, 210);
    EXPECT_EQ(page.fontSize, 297);
    EXPECT_EQ(page.topMargin, 12);
    EXPECT_EQ(page.bold, 19);
    EXPECT_EQ(page.alignment, 19);
    EXPECT_EQ(page.leftMargin, 19);
    EXPECT_EQ(Group(empty, 0).fontFace, "Arial");
    EXPECT_EQ(Group(empty, 0).topMargin, 3);
    EXPECT_EQ(Group(empty, 1).fontSize, 10);
    EXPECT_EQ(Group(empty, 1).topMargin, 6);

    TemplateTree oneGroup;
    oneGroup.parts.AddNew()->groups.AddNew()->format.caption = "old";
    RestorePageSettingsFromCss(oneGroup, block);
    ASSERT_EQ(oneGroup.GetCount(), 2);
    EXPECT_EQ(oneGroup.GetAt(0)->groups.GetSize(), 6);
    EXPECT_EQ(oneGroup.GetAt(1)->GetAt(0)->format.caption, "old");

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
        {"height", page.fontSize, 70000 - 65536},
        {"top", page.topMargin, -7},
        {"left", page.leftMargin, 19},
        {"bottom", page.bold, 5},
        {"right", page.alignment, 66},
        {"code", page.code, 0},
        {"header size", Group(restored, 0).fontSize, -2},
        {"header distance", Group(restored, 0).topMargin, 3},
        {"header line", Group(restored, 0).spacing, 5},
        {"first header", Group(restored, 1).onOff, 2},
        {"even header", Group(restored, 2).onOff, -1},
        {"footer size", Group(restored, 1).fontSize, 9},
        {"footer distance", Group(restored, 1).topMargin, 4},
        {"footer line", Group(restored, 1).spacing, -1},
        {"first footer", Group(restored, 4).onOff, 3},
        {"even footer", Group(restored, 5).onOff, 1},
        {"ordinary footer", Group(restored, 3).onOff, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.field;
    }
    EXPECT_EQ(page.width, 210);
    EXPECT_EQ(Group(restored, 0).fontFace, "Times");
    EXPECT_EQ(Group(restored, 1).fontFace, "Mono");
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
    TemplateTree shell = NewPageSetup();
    const char* texts[6][3] = {{"Left", "Page {page number}", "Right"},
                               {"First left", "", "First right"},
                               {"", "Even centre", ""},
                               {"Footer left", "", ""},
                               {"", "", "First footer"},
                               {"Even footer", "", ""}};
    for (int g = 0; g < 6; ++g) {
        Group(shell, g).caption = texts[g][0];
        Group(shell, g).text = texts[g][1];
        Group(shell, g).extraText = texts[g][2];
    }
    Group(shell, 0).spacing = 1;
    Group(shell, 1).onOff = 1;
    Group(shell, 2).onOff = 1;
    Group(shell, 4).onOff = 0;
    Group(shell, 5).onOff = 1;
    const wxString block = BuildHeaderFooterCss(shell);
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
        EXPECT_EQ(Group(restored, g).caption, texts[g][0]);
        EXPECT_EQ(Group(restored, g).text, texts[g][1]);
        EXPECT_EQ(Group(restored, g).extraText, texts[g][2]);
    }
    EXPECT_EQ(Group(restored, 0).spacing, 1);
    EXPECT_EQ(Group(restored, 1).onOff, 1);
    EXPECT_EQ(Group(restored, 2).onOff, 1);
    EXPECT_EQ(Group(restored, 4).onOff, 0);
    EXPECT_EQ(Group(restored, 5).onOff, 1);
}
