// Tests of the list-title and item-text dialog's forms.
#include "core/ui/list_text_dialog.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "platform/messages.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

TEST(ListTextDialog, ListTitleAndItemForms)
{
    // Must be in place before OK is refused, because the count of its messages shows that the user
    // was told exactly once.
    RecordingMessageSink sink;
    {
        // True selects the title form: one line, with checks on OK. The same dialog is used again
        // after the refusal, so a refused text must not end it.
        ListTextDialog dlg("", true, nullptr);
        EXPECT_EQ(dlg.GetTitle(), "Title of List");
        EXPECT_FALSE(
            static_cast<wxTextCtrl*>(dlg.FindWindow(ListTextDialog::kIdText))->IsMultiLine());
        Type(dlg, ListTextDialog::kIdText, "Price-list");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), 0); // refused: still open
        EXPECT_EQ(sink.messages.size(), 1u);
        // OK tidies the text before accepting it: the outer blanks go and the three inner ones
        // become one.
        Type(dlg, ListTextDialog::kIdText, "  My   list  ");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
        EXPECT_EQ(dlg.GetText(), "My list");
    }
    {
        ListTextDialog dlg("old", false, nullptr);
        EXPECT_EQ(dlg.GetTitle(), "Item");
        EXPECT_TRUE(
            static_cast<wxTextCtrl*>(dlg.FindWindow(ListTextDialog::kIdText))->IsMultiLine());
        EXPECT_EQ(TextOf(dlg, ListTextDialog::kIdText), "old");
        // In the item form a blank text counts as a cancel, so GetText still returns the text the
        // dialog was opened with.
        Type(dlg, ListTextDialog::kIdText, "   ");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
        EXPECT_EQ(dlg.GetText(), "old");
    }
}

} // namespace
