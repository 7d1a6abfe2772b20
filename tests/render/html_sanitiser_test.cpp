// Tests of the sanitiser every text a file brings passes on its way to a page.
#include <string>

#include <gtest/gtest.h>

#include "render/html_sanitiser.h"
#include "tests/support/active_markup.h"

using namespace varek;
using varek::testing::ActiveMarkupIn;

namespace {

struct SanitiserCase {
    const char* input;
    // What must not be in the answer (lower case), and what must (as written).
    const char* gone;
    const char* kept;
};

// Active markup of every kind, spelled the ways parsers and engines take it.
const SanitiserCase kActiveMarkup[] = {
    {"Before <img src=x onerror=\"window.external.PutZoomNumber(111)\"> after", "onerror",
     "Before "},
    {"<IMG SRC=x ONERROR=alert(1)>text", "onerror", "text"},
    {"<img/src=x/onerror=alert(1)>text", "onerror", "text"},
    {"<script>window.external.Direc(1)</script>text", "direc", "text"},
    {"<SCRIPT SRC=http://host/x.js></SCRIPT>text", "script", "text"},
    {"<svg onload=alert(1)><circle r=4/></svg>text", "svg", "text"},
    {"<svg><script>alert(1)</script></svg>text", "alert", "text"},
    {"<math><mtext><img src=x onerror=alert(1)></mtext></math>text", "onerror", "text"},
    {"<a href=\"javascript:alert(1)\">link</a>", "javascript", "link"},
    {"<a href=\"JaVaScRiPt&#58;alert(1)\">link</a>", "alert", "link"},
    {"<a href=\"http://host/\">link</a>", "http", "link"},
    {"<iframe src=\"file:///etc/passwd\"></iframe>text", "iframe", "text"},
    {"<object data=x.swf></object><embed src=x.swf>text", "x.swf", "text"},
    {"<meta http-equiv=\"refresh\" content=\"0;url=http://host/\">text", "refresh", "text"},
    {"<base href=\"http://host/\">text", "base", "text"},
    {"<form action=\"http://host/\"><input name=a><button>Go</button></form>text", "form", "text"},
    {"<link rel=stylesheet href=\"http://host/x.css\">text", "host", "text"},
    {"<p style=\"background:url(http://host/x.png)\">text</p>", "url", "text"},
    {"<p style=\"background:u\\72l(http://host/x.png)\">text</p>", "host", "text"},
    {"<p style=\"width:expression(alert(1))\">text</p>", "expression", "text"},
    {"<style>@import 'http://host/x.css';</style>text", "import", "text"},
    {"<style>@font-face{font-family:f;src:url(http://host/f.ttf)}</style>text", "host", "text"},
    {"<img src=\"http://host/leak.png\">text", "host", "text"},
    {"<img src=\"//host/leak.png\">text", "host", "text"},
    {"<body onload=alert(1)>text", "onload", "text"},
    {"<div onmouseover=alert(1)>text</div>", "onmouseover", "text"},
    {"<!--><img src=x onerror=alert(1)>-->text", "onerror", "text"},
    {"<b title=\"\"><img src=x onerror=alert(1)>\">text</b>", "onerror", "text"},
    {"<noscript><p title=\"</noscript><img src=x onerror=alert(1)>\"></noscript>text", "onerror",
     "text"},
    // An open quote at the end would run on into the page's markup after the text.
    {"<img src=x alt=\"", "alt=\"\n", "<img src=\"x\" alt=\"\">"},
    {"<table><tr><td background=\"http://host/x.png\">cell</td></tr></table>", "host", "cell"},
    // A file address that names a host is the network.
    {"<img src=\"file://host/share/x.png\">text", "host", "text"},
    {"<img src=\"FILE://host/share/x.png\">text", "host", "text"},
    // A named picture stands for a property of the page's document to its scripts.
    {"<img name=\"body\" src=\"x.png\">text", "name", "text"},
    {"<img name=getElementById id=getElementById>text", "name", "text"},
    // The program's own marks and names are no template's.
    {"<b data-varek-own='0123'>text</b>", "varek", "text"},
    {"<table><tr ID=\"Varek-later-rows\" data-feed=1 data-total=300000 data-part=1><td>text</td>"
     "</tr></table>",
     "varek", "text"},
    // The program's style sheets name its own classes: a class list that holds one goes.
    {"<div class=\"varek-page\">text</div>", "class", "text"},
    {"<div class=\"wide\tVAREK-Layout\">text</div>", "class", "text"},
};

TEST(HtmlSanitiserTest, ActiveMarkupGoesAndTheTextStays)
{
    for (const SanitiserCase& c : kActiveMarkup) {
        const wxString out = SanitiseHtml(wxString::FromUTF8(c.input));
        EXPECT_EQ(out.Lower().Find(c.gone), wxNOT_FOUND) << c.input << " -> " << out;
        EXPECT_NE(out.Find(c.kept), wxNOT_FOUND) << c.input << " -> " << out;
        // What is written anew reads the same again: nothing more goes.
        EXPECT_EQ(SanitiseHtml(out), out) << c.input;
    }
}

std::string Repeated(const char* piece, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Markup the parser does not read whole, or reads only by recovering from an error, each
// followed by every kind of payload: none of it is markup in the answer, whatever the parser
// made of the text before it, and the answer reads the same again.
TEST(HtmlSanitiserTest, WhatTheParserDidNotReadWholeNeverComesBackAsMarkup)
{
    const std::string payload =
        "X<img src=http://127.0.0.1:9/leak onclick=x onerror=y><script>alert(1)</script>"
        "<a href=\"javascript:alert(2)\" onmouseover=z>j</a><iframe src=http://a/></iframe>"
        "<object data=http://a/o></object><embed src=http://a/e><link rel=stylesheet "
        "href=http://a/s><base href=http://a/><meta http-equiv=refresh content=\"0;url=http://a/\">"
        "<img src=//a/b><p style=\"background:url(http://a/u)\">Y</p>";
    const struct {
        const char* name;
        std::string before;
    } cases[] = {
        {"nesting 255 deep", "A" + Repeated("<b>", 255)},
        {"nesting 256 deep", "A" + Repeated("<b>", 256)},
        {"nesting 1 000 deep", "A" + Repeated("<b>", 1000)},
        {"nesting 100 000 deep", "A" + Repeated("<b>", 100000)},
        {"nesting of mixed tags", Repeated("<div><span><font>", 120)},
        {"a text run over 10 000 000 characters", "<b>" + std::string(10000001, 'x')},
        {"a text run of references", "<b>" + Repeated("&amp;", 2000001)},
        {"unclosed tags", "<b><i><u><table><tr><td><ul><li>"},
        {"a tag left open", "<b title=\"x\" "},
        {"a quote left open", "<img src=x alt='"},
        {"misnested tags", "<b><i>x</b>y</i><p><div>z</p></div><table><b><tr>w</table>"},
        {"stray end tags", "</td></tr></table></div></body></html>"},
        {"a comment", "<!-- note -->"},
        {"an unclosed comment", "<!-- note "},
        {"a short comment", "<!-->"},
        {"a bogus comment", "<!x><? y ?></ z>"},
        {"a conditional comment", "<!--[if IE]><b><![endif]-->"},
        {"CDATA", "<![CDATA[ x ]]>"},
        {"unclosed CDATA", "<![CDATA[ x "},
        {"CDATA in foreign markup", "<svg><![CDATA[</svg>]]>"},
        {"a raw text left open", "<style>b{}"},
        {"a title left open", "<title>"},
        {"a textarea left open", "<textarea>"},
    };
    for (const auto& c : cases) {
        const wxString input = wxString::FromUTF8(c.before + payload);
        const wxString out = SanitiseHtml(input);
        const wxScopedCharBuffer utf8 = out.utf8_str();
        EXPECT_EQ(ActiveMarkupIn(std::string_view(utf8.data(), utf8.length())), "") << c.name;
        EXPECT_TRUE(SanitiseHtml(out) == out) << c.name << ": not the same when read again";
        const wxString page = SanitiseHtml("<html><body>" + input, HtmlScope::Page);
        const wxScopedCharBuffer pageUtf8 = page.utf8_str();
        EXPECT_EQ(ActiveMarkupIn(std::string_view(pageUtf8.data(), pageUtf8.length()), true), "")
            << c.name << " in a whole page";
    }
}

// A clean text comes back as it was spelt at any depth the parser reads, and a text beyond that
// loses only what lies beyond.
TEST(HtmlSanitiserTest, TheTextBeforeTheParsersLimitsStays)
{
    const wxString shallow = "A" + Repeated("<b>", 200) + "deep" + Repeated("</b>", 200) + "after";
    EXPECT_EQ(SanitiseHtml(shallow), shallow);
    const wxString deep = "A" + Repeated("<b>", 300) + "deep<img src=http://a/>";
    const wxString out = SanitiseHtml(deep);
    EXPECT_TRUE(out.StartsWith("A<b><b>")) << out.Left(40);
    EXPECT_EQ(out.Find("http"), wxNOT_FOUND);
}

// The formatting the template language, the editor and the word processors' pages write comes
// back byte for byte.
TEST(HtmlSanitiserTest, FormattingComesBackAsItWas)
{
    const char* const kFormatting[] = {
        "plain text, no markup: 5 < 6 & 7 > 3",
        "<B>bold</B> <I>italic</I> <U>under</U> <b><i>both</i></b>",
        "<FONT face='Times New Roman' color=#FF0000 size=3>red</FONT>",
        "<font style='font-size: 12.0pt;'><SPAN STYLE=color:#0000BD>field</SPAN></font>",
        "<P style=\"margin-top:2mm;text-align:center;\">a<BR>b<br/>c</P>",
        "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=0 WIDTH=100%><TBODY><TR><TD COLSPAN=2 "
        "VALIGN=top>1</TD><TH>2</TH></TR></TBODY></TABLE>",
        "<img src='file:///home/user/pictures/logo.png' />",
        "<IMG SRC=\"data:image/png;base64,iVBORw0KGgo=\">",
        "<img src='file://localhost/home/user/logo.png'><img src='file:/home/user/logo.png'>",
        "<DIV STYLE='filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr=#fff, "
        "endColorStr=#000, gradientType=1);'>x</DIV>",
        "<A NAME=top>here</A> <a href=\"#top\">back</a> <B ID=t>marked</B>",
        "<B CLASS=\"myvarek-x title\">a class of its own</B>",
        "<UL><LI>one<LI>two</UL><OL TYPE=a START=2><LI>x</OL>",
        "&nbsp;&laquo;quoted&raquo; Привет, <NOBR>мир</NOBR>",
    };
    for (const char* text : kFormatting) {
        const wxString input = wxString::FromUTF8(text);
        EXPECT_EQ(SanitiseHtml(input), input) << text;
    }
}

TEST(HtmlSanitiserTest, AWholePageKeepsItsHeadAndLosesWhatRuns)
{
    const wxString clean =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD><META "
        "http-equiv=Content-Type content=\"text/html; charset=utf-8\"><TITLE></TITLE><STYLE "
        "type=\"text/css\"> TD { vertical-align:top;} </STYLE></HEAD><BODY><P>text</P></BODY>"
        "</HTML>";
    EXPECT_EQ(SanitiseHtml(clean, HtmlScope::Page), clean);

    wxString dirty = clean;
    dirty.Replace("<TITLE>", "<META http-equiv=refresh content=\"0;url=http://host/\"><BASE "
                             "href=\"http://host/\"><SCRIPT>alert(1)</SCRIPT><TITLE>");
    dirty.Replace("<BODY>", "<BODY onload=\"alert(2)\">");
    const wxString out = SanitiseHtml(dirty, HtmlScope::Page);
    for (const char* gone : {"refresh", "base", "script", "alert", "onload"}) {
        EXPECT_EQ(out.Lower().Find(gone), wxNOT_FOUND) << gone << " in " << out;
    }
    for (const char* kept : {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
                             "charset=utf-8", "vertical-align:top", "<p>text</p>"}) {
        EXPECT_NE(out.Find(kept), wxNOT_FOUND) << kept << " not in " << out;
    }
}

} // namespace
