// Tests of the policy every page the program shows carries, and the nonce of its own scripts.
#include <gtest/gtest.h>

#include "render/page_policy.h"

using namespace varek;

namespace {

TEST(PagePolicyTest, ThePolicyLeadsTheHeadAndOnlyTheProgramsScriptsCarryTheNonce)
{
    const wxString meta =
        "<META http-equiv=\"Content-Security-Policy\" content=\"" + PagePolicy("n1") + "\">";
    struct Case {
        const char* page;
        wxString expected;
    };
    const Case cases[] = {
        {"<HTML><HEAD><TITLE></TITLE><SCRIPT>own()</SCRIPT></HEAD><BODY><script>own()"
         "</script><SCRIPT>other()</SCRIPT></BODY></HTML>",
         "<HTML><HEAD>" + meta +
             "<TITLE></TITLE><SCRIPT nonce=\"n1\">own()</SCRIPT></HEAD><BODY><script "
             "nonce=\"n1\">own()</script><SCRIPT>other()</SCRIPT></BODY></HTML>"},
        {"<HTML><BODY><SCRIPT src=x>own()</SCRIPT></BODY></HTML>",
         "<HTML><HEAD>" + meta +
             "</HEAD><BODY><SCRIPT src=x nonce=\"n1\">own()</SCRIPT></BODY></HTML>"},
        {"<P>text</P>", "<HEAD>" + meta + "</HEAD><P>text</P>"},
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

// The links the program writes (as the renderer writes them, and moved onto table cells) get
// the page's mark; a handler of any other call, or written as text, stays as it was, and so
// does every other byte of the page.
TEST(PagePolicyTest, OnlyTheProgramsLinksAreMarked)
{
    struct Case {
        const char* page;
        const char* expected;
    };
    const Case cases[] = {
        {"<DIV><A onClick='window.external.Bing(1,2,1)';>Item</A></DIV>",
         "<DIV><A data-varek-call=\"n1\" onClick='window.external.Bing(1,2,1)';>Item</A></DIV>"},
        {"<TR><TD onclick=\"window.external.CardKontr(5)\" ALIGN=left>5</TD>"
         "<td\tonclick=\"window.external.Direc(-3)\">x</td></TR>",
         "<TR><TD data-varek-call=\"n1\" onclick=\"window.external.CardKontr(5)\" ALIGN=left>5"
         "</TD><td data-varek-call=\"n1\"\tonclick=\"window.external.Direc(-3)\">x</td></TR>"},
        {"<B onclick=\"window.external.SetHeaderAndFooter()\">a</B><b onclick='alert(1)'>b</b>"
         "<i onclick=\"window.external.PutZoomNumber(2003)\">c</i>"
         "<u onclick=\"window.external.Bing(1,2,1); print()\">d</u>"
         "&lt;a onclick='window.external.Bing(1)'&gt; 1 < 2 <!-- <a onclick=x> -->",
         "<B onclick=\"window.external.SetHeaderAndFooter()\">a</B><b onclick='alert(1)'>b</b>"
         "<i onclick=\"window.external.PutZoomNumber(2003)\">c</i>"
         "<u onclick=\"window.external.Bing(1,2,1); print()\">d</u>"
         "&lt;a onclick='window.external.Bing(1)'&gt; 1 < 2 <!-- <a onclick=x> -->"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkPageLinks(c.page, "n1"), c.expected) << c.page;
    }
}

} // namespace
