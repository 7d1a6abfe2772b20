// Tests of the one-line entry dialog's texts.
#include "core/ui/line_entry_dialog.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>

#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

TEST(LineEntryDialog, OneLineEntryShowsTheCallersTexts)
{
    // The null parent lets the dialog stand alone. The title, the frame's label and the starting
    // value are three separate texts, each checked at its own place.
    LineEntryDialog dlg("New List", "Name", "draft", nullptr);
    EXPECT_EQ(dlg.GetTitle(), "New List");
    EXPECT_EQ(dlg.FindWindow(LineEntryDialog::kIdFrame)->GetLabel(), "Name");
    EXPECT_EQ(TextOf(dlg, LineEntryDialog::kIdValue), "draft");
    Type(dlg, LineEntryDialog::kIdValue, "a/b"); // no check: the caller validates
    // The slash in the value doesn't keep OK from closing the dialog, and the value comes back
    // unchanged.
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetValue(), "a/b");
}

} // namespace
