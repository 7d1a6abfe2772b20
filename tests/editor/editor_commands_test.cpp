// Tests of the editing commands' state from the page status and of font sizes.
#include <gtest/gtest.h>

#include "editor/editor_commands.h"
#include "editor/page_script.h"

namespace varek {
namespace {

TEST(PageStatus, ReadsFlagsSizeAndFaceAndNothingElse)
{
    std::optional<PageStatus> status =
        ParsePageStatus("status|bold:7|italic:x|:3|undo:2|size:12|face:Times New Roman|x");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->FlagsOf("bold"), 7);
    EXPECT_EQ(status->FlagsOf("italic"), 0);
    EXPECT_EQ(status->FlagsOf("undo"), 2);
    EXPECT_FALSE(status->CanRun("undo"));
    EXPECT_TRUE(status->CanRun("bold"));
    EXPECT_EQ(status->fontSize, 12);
    EXPECT_EQ(status->fontFace, "Times New Roman|x");
    EXPECT_FALSE(ParsePageStatus("edited"));
    EXPECT_FALSE(ParsePageStatus("statusbold:1"));
}

TEST(CommandUi, FollowsThePageModeAndTemplateType)
{
    PageStatus status = *ParsePageStatus(
        "status|bold:7|italic:3|copy:3|cut:1|paste:3|selectAll:3|undo:1|justifyCenter:5");
    struct Case {
        int id;
        int mode;
        int type;
        bool enabled, checked, visible;
    };
    const Case cases[] = {
        {kCmdBold, 2, 3, true, true, true},
        {kCmdItalic, 2, 3, true, false, true},
        {kCmdCenter, 0, 3, true, true, true}, // latched only checks; enabling is the page's
        {kCmdUnderline, 2, 3, true, false, true},
        {kCmdCopy, 2, 3, true, false, true},
        {kCmdCut, 2, 3, false, false, true},
        {kCmdUndo, 2, 3, false, false, true},
        {kCmdPaste, 2, 3, false, false, false}, // hidden in a template
        {kCmdSelectAll, 2, 2, false, false, false},
        {kCmdPaste, 2, 0, true, false, true}, // shown for a stored document
        {kCmdSelectAll, 2, 0, true, false, true},
        {kCmdFromList, 2, 3, true, false, true},
        {kCmdFromList, 0, 3, false, false, true},
        {kCmdFromList, 1, 3, false, false, true},
        {kCmdFont, 1, 3, false, false, true},
        {kCmdFromDatabase, 2, 3, true, false, true},
        {kCmdFromDatabase, 1, 3, false, false, true},
        {kCmdFromClauses, 2, 3, true, false, true},
        {kCmdFromClauses, 1, 3, false, false, true},
        {kCmdDocumentParts, 1, 3, true, false, true},
        {kCmdDocumentParts, 0, 2, true, false, true},
        {kCmdDocumentParts, 2, 3, false, false, true}, // the finished document is edited
        {kCmdDocumentParts, 1, 0, false, false, true}, // a stored document has no structure
        {kCmdDecreaseTopMargin, 0, 3, true, false, true},
        {kCmdZoomIn, 0, 3, true, false, true},
    };
    for (const Case& c : cases) {
        std::optional<CommandUi> ui = GetCommandUi(c.id, status, static_cast<ViewMode>(c.mode),
                                                   static_cast<TemplateType>(c.type));
        ASSERT_TRUE(ui) << c.id;
        EXPECT_EQ(ui->enabled, c.enabled) << c.id << " mode " << c.mode << " type " << c.type;
        EXPECT_EQ(ui->checked, c.checked) << c.id;
        EXPECT_EQ(ui->visible, c.visible) << c.id << " type " << c.type;
    }
    // The interview: document templates only, in every mode.
    using enum TemplateType;
    EXPECT_TRUE(GetCommandUi(807, status, ViewMode::Edit, Document)->enabled);
    EXPECT_FALSE(GetCommandUi(807, status, ViewMode::Home, Register)->enabled);
    EXPECT_FALSE(GetCommandUi(807, status, ViewMode::Home, StoredDocument)->enabled);
    EXPECT_FALSE(GetCommandUi(808, status, ViewMode::Edit, Document)); // not the view's yet
}

TEST(FontSizeBox, TakesSixToThirtyTwoPoints)
{
    struct Case {
        const char* text;
        int points; // 0: ignored
    };
    const Case cases[] = {{"12", 12}, {"6", 6}, {"32", 32},    {"5", 0},   {"33", 0},
                          {"", 0},    {"x", 0}, {" 10pt", 10}, {"-12", 0}, {"99999999999", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FontSizeFromText(c.text).value_or(0), c.points) << c.text;
    }
    EXPECT_EQ(FontSizeText(24).value_or("-"), "24");
    EXPECT_FALSE(FontSizeText(48));
}

TEST(ScriptCall, EveryTextGoesThroughTheOneEscapingWrapper)
{
    EXPECT_EQ(ScriptCall("setFontSizePoints", {12}), "VarekEditor.setFontSizePoints(12)");
    wxString call =
        ScriptCall("replaceSelectionText", {wxString::FromUTF8("a'b\\c\n</script>\u2028\u2029")});
    EXPECT_EQ(call, "VarekEditor.replaceSelectionText('a\\'b\\\\c\\n\\x3C/script>\\u2028\\u2029')");
    EXPECT_EQ(ScriptCall("exec", {wxString("bold"), wxString()}), "VarekEditor.exec('bold', '')");
}

// The UTF-8 call is the wide call, byte for byte, also where the escaped characters and
// characters outside ASCII fall on the edges of the parts it is escaped in.
TEST(ScriptCall, TheUtf8CallIsTheWideCallInUtf8)
{
    const wxString special = wxString::FromUTF8("'\\\n<  ж😀");
    for (const size_t length :
         {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{200001}}) {
        wxString text;
        for (size_t i = 0; i < length; ++i) {
            text += special[i % special.length()];
        }
        const std::string wide =
            ScriptCall("addRows", {text, wxString::FromUTF8("ещё"), 3}).utf8_string();
        EXPECT_EQ(ScriptCallUtf8("addRows", {text, wxString::FromUTF8("ещё"), 3}), wide) << length;
    }
}

} // namespace
} // namespace varek
