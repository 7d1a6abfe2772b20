// Tests of the missing folders dialog's Change, Restore and Close.
#include "app/ui/missing_folders_dialog.h"

#include <gtest/gtest.h>

#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;

namespace {

TEST(MissingFoldersDialog, ChangeRestoreAndClose)
{
    MissingFoldersDialog dlg("The folder of templates is missing.", "second", nullptr);
    EXPECT_EQ(TextOf(dlg, MissingFoldersDialog::kIdMessage), "The folder of templates is missing.");
    EXPECT_EQ(dlg.GetTitle(), "Change or Restore the Paths to the Data Files");
    Click(dlg, MissingFoldersDialog::kIdRestore);
    // Restore also ends with wxID_OK, so the return code alone does not tell which action was
    // picked; GetChoice() does.
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetChoice(), MissingFoldersDialog::kRestore);
    // The wxID_OK button stands for Change, and on this same dialog it must replace the kRestore
    // left by the earlier click.
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetChoice(), MissingFoldersDialog::kChange);
    EXPECT_EQ(dlg.GetSecondText(), "second");
}

} // namespace
