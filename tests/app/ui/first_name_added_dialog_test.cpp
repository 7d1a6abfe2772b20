// Tests of the message that tells what Add/Change did with a first name.
#include "app/ui/first_name_added_dialog.h"

#include <gtest/gtest.h>

#include "tests/app/ui/service_database_fixture.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::TextOf;

namespace {

class FirstNameAddedDialogTest : public varek::testing::ServiceDatabaseFixture {};

TEST_F(FirstNameAddedDialogTest, AddNameText)
{
    FirstNameAddedDialog dlg("SASHA", NameOutcome::Added, NameGenderCode::Unisex, nullptr);
    wxString text = TextOf(dlg, FirstNameAddedDialog::kIdText);
    text.Replace("\n", " "); // the label is wrapped to the dialog's width
    EXPECT_EQ(text,
              "Sasha (unisex) was added. Use this name in Dialog Box as Sasha (male) or SAsha "
              "(female).");
    EXPECT_EQ(dlg.GetTitle(), "Varekdocs");
}

} // namespace
