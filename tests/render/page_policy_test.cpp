// Tests of the policy every page the program shows carries, and the nonce of its own scripts.
#include <gtest/gtest.h>

#include "render/page_policy.h"

using namespace varek;

namespace {

TEST(PagePolicyTest, ThePolicyLeadsThePageAndOnlyTheProgramsScriptsCarryTheNonce)
{
    const wxString meta =
        "<META http-equiv=\"Content-Security-Policy\" content=\"" + PagePolicy("n1") + "\">";
    struct Case {
        wxString page;
        wxString expected;
    };
    const wxString mark(wxUniChar(0xFEFF));
    const Case cases[] = {
        {"<HTML><HEAD><TITLE></TITLE><SCRIPT>own()</SCRIPT></HEAD><BODY><script>own()"
         "</script><SCRIPT>other()</SCRIPT></BODY></HTML>",
         meta +
             "<HTML><HEAD><TITLE></TITLE><SCRIPT nonce=\"n1\">own()</SCRIPT></HEAD><BODY><script "
             "nonce=\"n1\">own()</script><SCRIPT>other()</SCRIPT></BODY></HTML>"},
        // A script with an address would load it under the nonce: only bare ones are the
        // program's.
        {"<HTML><BODY><SCRIPT src=x>own()</SCRIPT><script type=module>own()</script></BODY>"
         "</HTML>",
         meta + "<HTML><BODY><SCRIPT src=x>own()</SCRIPT><script type=module>own()</script>"
                "</BODY></HTML>"},
        {"<P>text</P>", meta + "<P>text</P>"},
        // A doctype (and a byte order mark) that lead the page stay first: they set its mode.
        {mark + " \n<!DOCTYPE html><p>x", mark + " \n<!DOCTYPE html>" + meta + "<p>x"},
        {mark + "<p>x", mark + meta + "<p>x"},
        {"<!DOCTYPE html <p>x", "<!DOCTYPE html <p>" + meta + "x"},
        {"<!DOCTYPE html", meta + "<!DOCTYPE html"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithPagePolicy(c.page, "n1", {"own()"}), c.expected) << c.page;
    }
    for (const char* part : {"default-src 'none'", "script-src 'nonce-n1' 'unsafe-eval';",
                             "img-src file: data:", "base-uri 'none'", "form-action 'none'"}) {
        EXPECT_NE(PagePolicy("n1").Find(part), wxNOT_FOUND) << part;
    }
    EXPECT_EQ(PagePolicy("n1").Find("http"), wxNOT_FOUND);
    EXPECT_NE(NewPageNonce(), NewPageNonce());
    EXPECT_EQ(NewPageNonce().length(), 32u);
}

// Raw pages (no sanitiser before them) whose markup tries to swallow the policy (a head tag in
// a comment, a title, a text area, a script's or a style sheet's text) or to redirect it into
// the body (a head tag in a value, quoted or spaced from its '='), or to have the nonce given
// to a script that is not the program's (its text in a value, a comment, a text area, a style
// sheet or an SVG element; a script with an address; a script whose text runs on past the
// program's): the policy stands first, whole, before anything of the page's, every byte of the
// page stays, and only the program's bare scripts, read as the engine reads them, carry the
// nonce.
TEST(PagePolicyTest, NoMarkupOfThePageSwallowsOrRedirectsThePolicy)
{
    const wxString meta =
        "<META http-equiv=\"Content-Security-Policy\" content=\"" + PagePolicy("n1") + "\">";
    const wxString first = "<SCRIPT nonce=\"n1\">first()</SCRIPT>";
    struct Case {
        const char* page;
        int owned; // scripts that take the nonce
    };
    const Case cases[] = {
        {"<!-- <head> --><html><body><img src=x></body></html>", 0},
        {"<html><title><head></title><body><img src=x>", 0},
        {"<html><textarea><HEAD></textarea><img src=x>", 0},
        {"<html><body><script>var h = '<head>';</script><img src=x>", 0},
        {"<html><body><style>/* <head> */</style><img src=x>", 0},
        {"<html><body><p title='<head '>x</p><img src=x>", 0},
        {"<html><body><p title = \"><head>\">x</p><img src=x>", 0},
        {"<!--<html><head>--><p>x", 0},
        {"<div title=\"<script>own()</script>\">x</div>", 0},
        {"<!-- <script>own()</script> -->", 0},
        {"<textarea><script>own()</script></textarea>", 0},
        {"<style><script>own()</script></style>", 0},
        {"<svg><script>own()</script></svg><script>own()</script>", 0},
        {"<script src=\"http://127.0.0.1:9/x.js\">own()</script>", 0},
        {"<script>own()</scripts></script>", 0},
        {"<script><!--<script>own()</script>--></script>", 0},
        {"<ScRiPt>own()</sCrIpT ><p title='<script>own()</script>'>", 1},
        {"<head><script>own()</script></head><body><script>own()</script>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const wxString page = c.page;
        const wxString shown = WithPagePolicy(page, "n1", {"own()"}, "first()");
        ASSERT_TRUE(shown.StartsWith(meta + first)) << shown;
        wxString rest = shown.Mid(meta.length() + first.length());
        EXPECT_EQ(rest.Replace(" nonce=\"n1\"", ""), static_cast<size_t>(c.owned)) << shown;
        EXPECT_EQ(rest, page);
    }
}

// The marks the renderer writes take the page's nonce; a mark of any other value (one a
// template made up, the nonce of another page), a handler of the program's own calls without
// the renderer's mark, and the mark's text written as text, stay as they were, and so does
// every other byte of the page.
TEST(PagePolicyTest, OnlyTheRenderersMarksTakeThePagesNonce)
{
    const wxString own = OwnMark();
    ASSERT_TRUE(own.StartsWith(" data-varek-own='"));
    // The run's key: as long as a nonce.
    EXPECT_EQ(own.length(), wxString(" data-varek-own=''").length() + 32);
    const wxString nonce = NewPageNonce();
    const wxString stamped = " data-varek-own='" + nonce + "'";
    struct Case {
        wxString page;
        wxString expected;
    };
    const wxString forged =
        "<B data-varek-own=\"n1\" onclick=\"window.external.Stolbzy(0)\">a</B>"
        "<TR DATA-VAREK-OWN=\"" +
        own.AfterFirst('\'').BeforeLast('\'').Upper() +
        "\" data-feed=1 data-total=300000 data-part=1><TD>b</TD></TR>"
        "<u onclick=\"window.external.Bing(1,2,1)\">c</u>&lt;a" +
        own.Mid(1).Left(15) + "&gt; <!-- <a onclick=x> -->";
    const Case cases[] = {
        {"<DIV><A" + own + " onClick='window.external.Bing(1,2,1)';>Item</A></DIV>",
         "<DIV><A" + stamped + " onClick='window.external.Bing(1,2,1)';>Item</A></DIV>"},
        {"<TR><TD onclick=\"window.external.CardKontr(5)\"" + own + " ALIGN=left>5</TD>"
         "<TR" + own + " DATA-FEED=\"1\">",
         "<TR><TD onclick=\"window.external.CardKontr(5)\"" + stamped + " ALIGN=left>5</TD>"
         "<TR" + stamped + " DATA-FEED=\"1\">"},
        {forged, forged},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StampOwnMarks(c.page, nonce), c.expected) << c.page;
    }
}

} // namespace
