// Tests of the HTML searches without regard to case and of text written as HTML.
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

// Tags are read as the web engine reads them: what only looks like a tag inside a comment, a
// declaration, a quoted value (spaced from its '=' or not), a script's or a style sheet's text,
// or the text of a title or text area, is none; letter case does not count.
TEST(HtmlTextTest, FindTagReadsTagsAsTheEngineDoes)
{
    struct Case {
        const char* html;
        const char* name;
    };
    // In each, the tag found is the last "<a>" (or "</a>") of the text; the others are not tags.
    const Case cases[] = {
        {"<!-- <a> --><a>", "a"},
        {"<!--><a>", "a"},
        {"<!---><a>", "a"},
        {"<!-- x --!><a>", "a"},
        {"<!DOCTYPE html><a>", "a"},
        {"<![CDATA[<a>]]><a>", "a"},
        {"<?xml <a>?><a>", "a"},
        {"</ <a>><a>", "a"},
        {"<p title=\"<a>\"><a>", "a"},
        {"<p title = '>' <a>><a>", "a"},
        {"<p title=x'>'<a>", "a"},
        {"<abbr><A>", "a"},
        {"<script>var s = \"<a>\";</script><a>", "a"},
        {"<script><!--<script></script><a></script>--></script><a>", "a"},
        {"<script><!-- </script><a>", "a"},
        {"<SCRIPT>x</scripts><a></SCRIPT ><a>", "a"},
        {"<style>a > b { } <a></style><a>", "a"},
        {"<textarea><a></textarea><a>", "a"},
        {"<title><a></title><a>", "a"},
        {"<noscript><a></noscript><a>", "a"},
        {"<iframe><a></iframe><a>", "a"},
        {"<!-- </a> --></a>", "/a"},
        {"<a title='</a>'></A>", "/a"},
    };
    for (const Case& c : cases) {
        const wxString tag = wxString("<") + c.name + ">";
        EXPECT_EQ(FindTag(c.html, c.name), FindLastNoCase(c.html, tag)) << c.html;
    }
    for (const char* none : {"<a", "<a title='>", "<plaintext><a>", "<!-- <a>", "< a>",
                             "<script><a>", "<xmp></xmp ><a", "<style><a></stylex>"}) {
        EXPECT_EQ(FindTag(none, "a"), wxNOT_FOUND) << none;
    }
    EXPECT_EQ(TagEnd("<a title = \"x>y\" >z", 0), 18u);
    EXPECT_EQ(TagEnd("<!-- a > b -->z", 0), 14u);
    EXPECT_EQ(TagEnd("<!DOCTYPE x>z", 0), 12u);
    EXPECT_EQ(TagEnd("< b", 0), 1u);
    EXPECT_EQ(TagEnd("<a title='x", 0), 11u);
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

// Every character of a text is shown: a control character as its visible mark, one no page may
// hold as the replacement character; tab and line ends as they are. A text handed to the web
// view or a file loses its NUL to the mark, and is not copied when it holds none.
TEST(HtmlTextTest, ControlCharactersShowAsMarks)
{
    const auto text = [](std::initializer_list<wxUniChar::value_type> codes) {
        wxString out;
        for (const auto code : codes) {
            out += wxUniChar(code);
        }
        return out;
    };
    const struct {
        wxString input;
        wxString shown;
    } cases[] = {
        {text({'a', 0, 'b'}), text({'a', 0x2400, 'b'})},
        {text({1, 0x1B, 0x1F, 0x7F}), text({0x2401, 0x241B, 0x241F, 0x2421})},
        {text({'\t', '\n', '\r', ' '}), text({'\t', '\n', '\r', ' '})},
        {text({0x85, 0x9F, 0xD800, 0xFDD0, 0xFDEF, 0x110000}),
         text({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},
        {text({0xA0, 0xFDCF, 0xFDF0, 0x10FFFF}), text({0xA0, 0xFDCF, 0xFDF0, 0x10FFFF})},
        {text({'<', 0, '>'}), text({'&', 'l', 't', ';', 0x2400, '&', 'g', 't', ';'})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeHtmlText(c.input), c.shown);
    }
    wxString copy;
    const wxString page = text({'<', 'p', '>', 'x', 0, 'y', 0xDC00, '<', '/', 'p', '>'});
    EXPECT_EQ(Writable(page, copy), text({'<', 'p', '>', 'x', 0x2400, 'y', 0xFFFD, '<', '/', 'p', '>'}));
    const wxString plain = text({'<', 'p', '>', 1, '\n'});
    EXPECT_EQ(&Writable(plain, copy), &plain);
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

// One text under every rule: what each writer of HTML changes, and what it leaves as it is
// (a quotation mark, an entity already there, a line end, a NUL, a letter past ASCII).
TEST(HtmlTextTest, EachRuleWritesItsOwnCharacters)
{
    const wxString typed = wxString::FromUTF8("T&C <b>\"q\" 'ё' &nbsp;k; v:\r\ny") + wxUniChar(0);
    const struct {
        HtmlRule rule;
        const char* written; // UTF-8; the NUL at the end as written after it
        wxUniChar nul;
    } cases[] = {
        {HtmlRule::Markup, "T&amp;C &lt;b&gt;\"q\" 'ё' &amp;nbsp;k; v:\r\ny", 0},
        {HtmlRule::Attribute, "T&amp;C &lt;b&gt;&quot;q&quot; 'ё' &amp;nbsp;k; v:\r\ny", 0},
        {HtmlRule::LineBreaks, "T&amp;C &lt;b&gt;\"q\" 'ё' &amp;nbsp;k; v:<br>y", 0},
        {HtmlRule::StyleValue,
         "T&amp;C &lt;b&gt;\"q\" 'ё' &amp;nbsp&#59;k&#59;&#32;v&#58;&#13;&#10;y", 0},
        {HtmlRule::ShownText, "T&amp;C &lt;b&gt;\"q\" 'ё' &nbsp;k; v:\r\ny", 0x2400},
        {HtmlRule::ShownAttribute, "T&amp;C &lt;b&gt;&quot;q&quot; &#39;ё&#39; &nbsp;k; v:\r\ny",
         0x2400},
    };
    for (const auto& c : cases) {
        const wxString expected = wxString::FromUTF8(c.written) + c.nul;
        EXPECT_EQ(EscapeHtmlText(typed, c.rule), expected) << c.written;
        wxString out = "kept:";
        AppendHtmlText(out, typed, c.rule);
        EXPECT_EQ(out, "kept:" + expected) << c.written;
    }
    // Blanks after an entity in a style value: each one, so that no "; " is left.
    EXPECT_EQ(EscapeHtmlText("a;  b ", HtmlRule::StyleValue), "a&#59;&#32;&#32;b ");
}
