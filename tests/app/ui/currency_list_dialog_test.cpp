// Tests of the currency list dialog: new, choose and delete.
#include "app/ui/currency_list_dialog.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include "core/app_options.h"
#include "platform/messages.h"
#include "tests/app/ui/service_database_fixture.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;

namespace {

class CurrencyListDialogTest : public varek::testing::ServiceDatabaseFixture {};

TEST_F(CurrencyListDialogTest, CurrencyListNewChooseAndDelete)
{
    AppOptions options;
    CurrencyListDialog dlg("1,000.01", db, options, nullptr);
    wxListBox* list = dlg.GetList();
    const unsigned before = list->GetCount();
    ASSERT_GT(before, 0u);
    EXPECT_EQ(list->GetString(0), "dollar  ( $ )");
    EXPECT_FALSE(dlg.FindWindow(CurrencyListDialog::kIdEdit)->IsEnabled());

    dlg.editCurrency = [](CurrencyFormatTexts& t) {
        t.symbol = "Fr";
        t.unit1 = "franc";
        t.placement = 2;
        return true;
    };
    Click(dlg, CurrencyListDialog::kIdNew);
    ASSERT_EQ(list->GetCount(), before + 1);
    EXPECT_EQ(list->GetStringSelection(), "franc  ( Fr )");
    EXPECT_TRUE(dlg.FindWindow(CurrencyListDialog::kIdDelete)->IsEnabled());

    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(options.currencySymbol, "Fr");
    EXPECT_EQ(options.symbolPlacement, 2);

    RecordingMessageSink sink;
    sink.answers = {Answer::No, Answer::Yes};
    Click(dlg, CurrencyListDialog::kIdDelete);
    EXPECT_EQ(list->GetCount(), before + 1);
    list->SetSelection(static_cast<int>(before));
    Click(dlg, CurrencyListDialog::kIdDelete);
    EXPECT_EQ(list->GetCount(), before);
    ASSERT_EQ(sink.questions.size(), 2u);
    EXPECT_EQ(sink.questions[0], "Do you want to delete this item?");
}

} // namespace
