// Tests of the table, block and picture commands.
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "language/template_interpreter.h"
#include "tests/language/interpreter_test_host.h"

namespace varek {
namespace {

using testing::FakeHost;
using testing::U8;

wxString Expand(FakeHost& host, const char* text)
{
    TemplateInterpreter parser(&host);
    return parser.ExpandText(U8(text));
}

TEST(TemplateTablesTest, TableStart)
{
    FakeHost host;
    EXPECT_EQ(Expand(host, "{TABLE:}"),
              "<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4  STYLE='font-family:Arial;'>");
    EXPECT_EQ(Expand(host, "{TABLE:50%,2 FIXED}"),
              "<TABLE WIDTH=50% CELLSPACING=0 CELLPADDING=2 STYLE='font-family:Arial;table-"
              "layout:fixed;'>");
    EXPECT_EQ(Expand(host, "{YELLOW TABLE:}"),
              "<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4  BGCOLOR=YELLOW STYLE='font-"
              "family:Arial;'>");
    host.paragraph.lineHeight = "0.250000";
    EXPECT_EQ(Expand(host, U8("{ТАБЛИЦА:80%}")),
              "<TABLE WIDTH=80% CELLSPACING=0 CELLPADDING=4  STYLE='line-height:0.250000in;font-"
              "family:Arial;'>");
}

TEST(TemplateTablesTest, RowsAndCellsCloseWhatIsOpen)
{
    FakeHost host;
    host.paragraph.fontWeight = "700";
    const wxString html = Expand(host, "{TABLE:}{ROW:}{CELL:}a{CELL:1,0,1,0,50%,2,-3}b"
                                       "{ROW: 20}{ITALIC RIGHT TOP CELL:}c{:TABLE}after");
    const wxString expected =
        "<TABLE WIDTH=100%  CELLSPACING=0 CELLPADDING=4  STYLE='font-family:Arial;'>"
        "<TR>"
        "<TD  STYLE='vertical-align:middle;'><font face='Arial'><font style='font-size:12.0pt;'>"
        "<b>a"
        "</b></font></font></TD>"
        "<TD COLSPAN=2 ROWSPAN=3 STYLE='width:50%;border-top:1px solid black;border-bottom:1px "
        "solid black;vertical-align:middle;'><font face='Arial'><font style='font-size:12.0pt;'>"
        "<b>b"
        "</b></font></font></TD></TR><TR STYLE='height:20px;'>"
        "<TD  STYLE='text-align:right;vertical-align:top;'><font face='Arial'><font "
        "style='font-size:12.0pt;'><b><i>c"
        "</TD></TR></TABLE><font style='font-size:12.0pt;'>after";
    EXPECT_EQ(html.utf8_string(), expected.utf8_string());
}

// Each rendering has its own table state: a row left open by one leaves no closing tags in
// front of the next one's rows and cells.
TEST(TemplateTablesTest, ARenderingStartsWithNoTableOpen)
{
    FakeHost host;
    const wxString open = Expand(host, "{TABLE:}{ROW:}{CELL:}a");
    ASSERT_FALSE(open.Contains("</TD>"));
    EXPECT_EQ(Expand(host, "{ROW:}"), "<TR>");
    EXPECT_TRUE(Expand(host, "{CELL:}b").StartsWith("<TD "));
}

// The paragraph's face stays one value in a cell, quoted so that the interpreter's taking out
// of double quotes leaves it whole; a paragraph without a face gives a tag without one.
TEST(TemplateTablesTest, CellFaceIsQuoted)
{
    const struct {
        const char* face;
        const char* tag;
    } cases[] = {
        {"Times New Roman", "'><font face='Times New Roman'><font style="},
        {"Arial", "'><font face='Arial'><font style="},
        {"", "'><font><font style="},
    };
    for (const auto& c : cases) {
        FakeHost host;
        host.paragraph.fontFamily = c.face;
        const wxString html = Expand(host, "{TABLE:}{ROW:}{CELL:}a{:TABLE}");
        EXPECT_NE(html.Find(c.tag), wxNOT_FOUND) << html;
        EXPECT_EQ(html.Find("face=>"), wxNOT_FOUND) << html;
    }
}

TEST(TemplateTablesTest, CellFontSizes)
{
    struct Case {
        const char* command;
        const char* size;
    };
    const Case cases[] = {
        {"{CELL:X-SMALL}", "10.0pt"},      {"{CELL:SMALL}", "11.0pt"},
        {"{CELL:LARGE SIZE+2}", "15.0pt"}, {"{CELL:XX-LARGE}", "15.0pt"},
        {"{CELL:SIZE-3}", "9.0pt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        FakeHost host;
        EXPECT_NE(Expand(host, c.command).Find(wxString("font-size:") + c.size), wxNOT_FOUND);
    }
}

TEST(ClauseBlockTest, Blocks)
{
    FakeHost host;
    EXPECT_EQ(Expand(host, "{БЛОК:60 ПРАВ КУРСИВ}"),
              "</SPAN><SPAN STYLE='cursor:default;vertical-align:top;width:60%;text-align:right;"
              "font-style:italic;'>");
    EXPECT_TRUE(host.pendingSpan);
    EXPECT_EQ(Expand(host, "{БЛОК:}"),
              "</SPAN><SPAN STYLE='cursor:default;vertical-align:top;width:0%;'>");
    host.directTextAccess = true;
    EXPECT_EQ(Expand(host, "{BLOCK:30 UNDERLINE CENTER}"),
              "</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:30%;border-bottom-style:"
              "solid;border-bottom-color:black;border-bottom-width:1px;text-align:center;'>");
    // Without a colon it is a plain variable.
    EXPECT_EQ(Expand(host, "{БЛОК}"), "");
}

TEST(ClauseBlockTest, NumberedBlocksCountTheirClauses)
{
    FakeHost host;
    const wxString html = Expand(host, "{БЛОК:30 WITHNUMBEROFCLAUSE}one {БЛОК:30 "
                                       "WITHNUMBEROFCLAUSE}two {NUMBEROFCLAUSE}");
    const wxString opening1 = "</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:5%;"
                              "text-align:right;'>1.&nbsp;&nbsp;</SPAN><SPAN STYLE='cursor:"
                              "hand;vertical-align:top;width:30%;'>";
    wxString opening2 = opening1;
    opening2.Replace(">1.&nbsp;", ">2.&nbsp;");
    EXPECT_EQ(html, opening1 + "one " + opening2 + "two 2");
    EXPECT_EQ(html.Find('{'), wxNOT_FOUND);
}

TEST(PictureTest, PictureBecomesAnEscapedFileUrl)
{
    const wxString folder = wxFileName::CreateTempFileName("varek-pictures");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxMkdir(folder));
    const wxString name = U8("logo 'a'<b>.png");
    {
        wxFFile file(folder + "/" + name, "w");
        ASSERT_TRUE(file.IsOpened());
        file.Write("x");
    }
    FakeHost host;
    host.pictureFolder = folder;
    TemplateInterpreter parser(&host);
    const wxString html = parser.ExpandText("[{" + name + "}]");
    const wxString url = "file://" + folder + "/logo%20%27a%27%3Cb%3E.png";
    EXPECT_EQ(html, "[<img src='" + url + "' />]");
    EXPECT_EQ(parser.ExpandText("[{missing.png}]"), "[]");
    wxRemoveFile(folder + "/" + name);
    wxRmdir(folder);
}

} // namespace
} // namespace varek
