// Tests of the page rewritten for the web view.
#include "render/page_adapt.h"

#include <gtest/gtest.h>

#include "render_test_support.h"

using namespace varek;

TEST(PageAdaptTest, LinksAroundCellsMoveOntoTheCells)
{
    const wxString row =
        "<TR STYLE=\"x\"><A onClick='window.external.Direc(7)';><TD ALIGN=\"right\">"
        "1</TD></A><A onClick='window.external.CardKontr(7)';><TD>d</TD><A "
        "onClick='window.external.CardKontr(7)';><TD>e</TD></A></TR>";
    EXPECT_EQ(AdaptPageForWebView(row),
              "<TR STYLE=\"x\"><TD onclick=\"window.external.Direc(7)\" ALIGN=\"right\">1</TD>"
              "<TD onclick=\"window.external.CardKontr(7)\">d</TD><TD "
              "onclick=\"window.external.CardKontr(7)\">e</TD></TR>");
}

TEST(PageAdaptTest, HeaderLinkAndEmptyLinks)
{
    EXPECT_EQ(AdaptPageForWebView("<THEAD><A onClick='window.external.Stolbzy(0)';><TH S=1>a</TH>"
                                  "<TH>b</TH></A></THEAD>"),
              "<THEAD><TH onclick=\"window.external.Stolbzy(0)\" S=1>a</TH><TH "
              "onclick=\"window.external.Stolbzy(0)\">b</TH></THEAD>");
    EXPECT_EQ(AdaptPageForWebView("<THEAD><A onClick='f(0)';></A></THEAD>"), "<THEAD></THEAD>");
}

TEST(PageAdaptTest, LinksInsideTextAndCellsStay)
{
    const wxString paragraph =
        "<DIV style='cursor:default;'><A onClick='window.external.Bing(1,2,1)';"
        ">text <A href=x>in</A></A></DIV><TD><A onClick='g()';>c</A></TD>";
    EXPECT_EQ(AdaptPageForWebView(paragraph), paragraph);
}

TEST(PageAdaptTest, GradientsAndHandCursor)
{
    EXPECT_EQ(AdaptPageForWebView(
                  "<TD STYLE=\"text-indent:-3px;filter:progid:DXImageTransform.Microsoft.Gradient("
                  "startColorStr=#83858B, endColorStr=#A4C3EB, gradientType=1);\"></TD><TD "
                  "STYLE=\"filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr=#1, "
                  "endColorStr=#2, gradientType=0);cursor:hand;\">"),
              "<TD STYLE=\"text-indent:-3px;background:linear-gradient(to right, #83858B, "
              "#A4C3EB);\"></TD><TD STYLE=\"background:linear-gradient(to bottom, #1, #2);"
              "cursor:pointer;\">");
}

// What a user typed (a register's record, a document's text) is never restyled: only the
// page's own tags and style sheets are.
TEST(PageAdaptTest, OnlyThePagesOwnMarkupIsRewritten)
{
    const wxString typed = "a:b; cursor:hand; filter:progid:DXImageTransform.Microsoft.Gradient("
                           "startColorStr=#1, endColorStr=#2, gradientType=0)";
    struct Case {
        const char* name;
        wxString page;
        wxString adapted;
    } const cases[] = {
        {"cell text", "<TD STYLE='cursor:hand;'>" + typed + "</TD>",
         "<TD STYLE='cursor:pointer;'>" + typed + "</TD>"},
        {"script text", "<SCRIPT>var rows = ['" + typed + "'];</SCRIPT><p style=\"cursor:hand\">",
         "<SCRIPT>var rows = ['" + typed + "'];</SCRIPT><p style=\"cursor:pointer\">"},
        {"comment", "<!-- <td style='cursor:hand'> -->", "<!-- <td style='cursor:hand'> -->"},
        {"style sheet", "<style>td { cursor:hand; }</style>" + typed,
         "<style>td { cursor:pointer; }</style>" + typed},
        {"quoted '>'", "<td title=\"a>b\" style='cursor:hand'>cursor:hand</td>",
         "<td title=\"a>b\" style='cursor:pointer'>cursor:hand</td>"},
        {"unclosed tag", "text cursor:hand <td style='cursor:hand'",
         "text cursor:hand <td style='cursor:pointer'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdaptPageForWebView(c.page), c.adapted) << c.name;
    }
}
