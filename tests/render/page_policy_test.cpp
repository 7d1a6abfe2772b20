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

} // namespace
