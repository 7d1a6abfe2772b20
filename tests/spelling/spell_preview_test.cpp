// Tests of the misspelt word's preview.
#include "spelling/spell_preview.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

TEST(SpellPreviewTest, TemplateAroundTheWord)
{
    struct Case {
        const char* text;
        const char* word; // its last occurrence is the current word
        const char* expected;
    };
    const Case cases[] = {
        {"<DIV align=justify>Hello wrold</DIV>", "wrold", "<DIV align=left>Hello %%shold%%"},
        {"<div style=\"text-align:justify;\">Hello wrold</div><p>next</p>", "wrold",
         "<div style=\"text-align:left;\">Hello %%shold%%"},
        // No DIV: nothing is cut, the first TD is still rewritten.
        {"<p>x</p><TD class=a>one wrold rest</TD></TR></TABLE>", "wrold",
         "<p>x</p><DIV class=a>one %%shold%% rest"},
        // A DIV before a TD: the head begins at the TD.
        {"<p>abc</p><DIV >a <TABLE><TR><TD style=\"FONT-SIZE: 14pt\">b wrold</TD>", "wrold",
         "<DIV style=\"FONT-SIZE: 10pt;  14pt\">b %%shold%%"},
        {"<DIV style=\"MARGIN-TOP: 3px; LINE-HEIGHT: 2\">wrold tail", "wrold",
         "<DIV style=\"MARGIN-TOP:-12px;MARGIN-LEFT:-4px; 3px; LINE-NOHEIGHT: 2\">%%shold%% "
         "tail"},
        {"<DIV style=\"VERTICAL-ALIGN: top\"><FONT face=Arial>wrold</FONT></DIV>", "wrold",
         "<DIV style=\"MARGIN-TOP:-12px;MARGIN-LEFT:-4px; top\"><FONT face=Tahoma, "
         "Arial>%%shold%%</FONT>"},
        // The web view quotes the face: Tahoma goes inside the quotes, the whole face after it.
        {"<div style=\"vertical-align: top\"><font face=\"Times New Roman\">wrold</font></div>",
         "wrold",
         "<div style=\"MARGIN-TOP:-12px;MARGIN-LEFT:-4px; top\"><font face=\"Tahoma, Times New "
         "Roman\">%%shold%%</font>"},
        {"<DIV style='VERTICAL-ALIGN: top'><font face='Times New Roman'>wrold</font></DIV>",
         "wrold",
         "<DIV style='MARGIN-TOP:-12px;MARGIN-LEFT:-4px; top'><font face='Tahoma, Times New "
         "Roman'>%%shold%%</font>"},
    };
    for (const Case& c : cases) {
        const wxString text = c.text;
        const int start = text.rfind(c.word);
        ASSERT_NE(wxNOT_FOUND, start);
        const int end = start + static_cast<int>(wxString(c.word).length());
        EXPECT_EQ(wxString(c.expected), BuildPreviewTemplate(text, start, end)) << c.text;
    }
    EXPECT_EQ("", BuildPreviewTemplate("abc", 0, 0));
    EXPECT_EQ("", BuildPreviewTemplate("abc", 0, 9));
}

TEST(SpellPreviewTest, ShorteningKeepsTagsAndTheLastText)
{
    const wxString text150(L'a', 150);
    EXPECT_EQ("<p>" + text150, ShortenPreviewHead("<p>" + text150));
    const wxString text151 = "b" + text150;
    EXPECT_EQ("<p>..." + wxString(L'a', 149), ShortenPreviewHead("<p>" + text151));
    // Tags far before the word survive whole; text before them goes.
    const wxString head = "<p>" + wxString('x', 100) + "<b class=\"k\">" + wxString('y', 100);
    EXPECT_EQ("<p>..." + wxString('x', 49) + "<b class=\"k\">" + wxString('y', 100),
              ShortenPreviewHead(head));
    EXPECT_EQ("no tag at all", ShortenPreviewHead("no tag at all"));
}

TEST(SpellPreviewTest, TailCutAtTheFirstClosingBlock)
{
    EXPECT_EQ(" rest", TrimPreviewTail(" rest</TD></TR></TABLE>"));
    EXPECT_EQ(" a", TrimPreviewTail(" a</div>b</td>"));
    EXPECT_EQ(" whole", TrimPreviewTail(" whole"));
}

} // namespace
} // namespace varek
