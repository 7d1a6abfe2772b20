#include "core/html_text.h"

#include <gtest/gtest.h>

#include "tests/support/wx_printing.h"

using namespace varek;

TEST(HtmlTextTest, FindsWithoutRegardToCase)
{
    const wxString html = wxString::FromUTF8("<div>Текст</DIV><Div class=x>");
    EXPECT_EQ(FindNoCase(html, "<DIV"), 0);
    EXPECT_EQ(FindNoCase(html, "<DIV", 1), 16);
    EXPECT_EQ(FindNoCase(html, "</div"), 10);
    EXPECT_EQ(FindNoCase(html, wxString::FromUTF8("тЕКСТ")), 5);
    EXPECT_EQ(FindNoCase(html, "</span>"), wxNOT_FOUND);
    EXPECT_EQ(FindNoCase(html, "<div", 100), wxNOT_FOUND);
    EXPECT_EQ(FindLastNoCase(html, "<div"), 16);
    EXPECT_EQ(FindLastNoCase(html, "x>"), 27);
    EXPECT_EQ(FindLastNoCase("ab", "abc"), wxNOT_FOUND);
    EXPECT_TRUE(ContainsNoCase(html, "CLASS=X"));
}

TEST(HtmlTextTest, FindTagMatchesWholeTagNames)
{
    const wxString html = "<abbr>x</abbr><A href='a>b'>y</a><td>";
    EXPECT_EQ(FindTag(html, "a"), 14);
    EXPECT_EQ(FindTag(html, "/a"), 29);
    EXPECT_EQ(FindTag(html, "TD"), 33);
    EXPECT_EQ(FindTag(html, "a", 15), wxNOT_FOUND);
    EXPECT_EQ(TagEnd(html, 14), 28u); // the '>' inside the quoted value does not end it
    EXPECT_EQ(TagEnd("<a x", 0), 4u);
}

TEST(HtmlTextTest, AttributesQuotedOrNot)
{
    struct Case {
        const char* tag;
        const char* name;
        const char* value;
        bool found;
    };
    const Case cases[] = {
        {"<TD ALIGN=right WIDTH=2%>", "align", "right", true},
        {"<td align=\"right\" width=\"2%\">", "ALIGN", "right", true},
        {"<A onClick='window.external.Direc(5)';>", "onclick", "window.external.Direc(5)", true},
        {"<a onclick=\"f('x')\">", "onclick", "f('x')", true},
        {"<input disabled>", "disabled", "", true},
        {"<td class = wide >", "class", "wide", true},
        {"<td>", "align", "", false},
        {"<td data-align=x>", "align", "", false},
    };
    for (const Case& c : cases) {
        bool found = !c.found;
        EXPECT_EQ(GetAttribute(c.tag, c.name, &found), c.value) << c.tag;
        EXPECT_EQ(found, c.found) << c.tag;
    }
}

TEST(HtmlTextTest, EscapeKeepsEntities)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"Smith&nbsp;J. &#160; &#;", "Smith&nbsp;J. &#160; &amp;#;"},
        {"\"q\" 'a'", "&quot;q&quot; &#39;a&#39;"},
        {"&", "&amp;"},
        {"<script>", "&lt;script&gt;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeHtmlText(c.input), c.expected) << c.input;
    }
}
