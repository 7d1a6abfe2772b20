/*
 * Drives two small entry dialogs by hand: a test builds one, types into the control with a known
 * id, clicks OK and reads the return code and the text. The dialogs are never run modally, so a
 * return code of 0 means that OK was refused. The second test takes one dialog class through both
 * of its forms, which the constructor's flag selects.
 */
#include "core/ui/entry_dialogs.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "platform/messages.h"
#include "tests/support/dlg_test_util.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

TEST(EntryDialogs, OneLineEntryShowsTheCallersTexts)
{
    CDlgSimple1 dlg("New List", "Name", "draft", nullptr);
    EXPECT_EQ(dlg.GetTitle(), "New List");
    EXPECT_EQ(dlg.FindWindow(CDlgSimple1::kIdFrame)->GetLabel(), "Name");
    EXPECT_EQ(TextOf(dlg, CDlgSimple1::kIdValue), "draft");
    Type(dlg, CDlgSimple1::kIdValue, "a/b"); // no check: the caller validates
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetValue(), "a/b");
}

TEST(EntryDialogs, ListTitleAndItemForms)
{
    // Has to exist before OK is refused, as it records the message that the refusal raises.
    RecordingMessageSink sink;
    {
        CFragment dlg("", true, nullptr);
        EXPECT_EQ(dlg.GetTitle(), "Title of List");
        EXPECT_FALSE(static_cast<wxTextCtrl*>(dlg.FindWindow(CFragment::kIdText))->IsMultiLine());
        Type(dlg, CFragment::kIdText, "Price-list");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), 0); // refused: still open
        EXPECT_EQ(sink.messages.size(), 1u);
        // Blanks at the ends are dropped and each run inside becomes one, giving "My list".
        Type(dlg, CFragment::kIdText, "  My   list  ");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
        EXPECT_EQ(dlg.GetText(), "My list");
    }
    {
        CFragment dlg("old", false, nullptr);
        EXPECT_EQ(dlg.GetTitle(), "Item");
        EXPECT_TRUE(static_cast<wxTextCtrl*>(dlg.FindWindow(CFragment::kIdText))->IsMultiLine());
        EXPECT_EQ(TextOf(dlg, CFragment::kIdText), "old");
        // An item of blanks only ends as a cancel, and the old text is kept.
        Type(dlg, CFragment::kIdText, "   ");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
        EXPECT_EQ(dlg.GetText(), "old");
    }
}

} // namespace
