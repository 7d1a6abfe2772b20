#include "app/ui/currency_format_dialog.h"

#include <gtest/gtest.h>

#include "tests/app/ui/service_database_fixture.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

class CurrencyFormatDialogTest : public varek::testing::ServiceDatabaseFixture {};

TEST_F(CurrencyFormatDialogTest, CurrencyFormatSamplesAndEmptySymbol)
{
    CurrencyFormatTexts t;
    t.symbol = "$";
    t.unit2 = "dollars";
    t.fraction1 = "cent";
    t.placement = 2;
    CurrencyFormatDialog dlg(t, "1,000.01", nullptr);
    EXPECT_EQ(TextOf(dlg, CurrencyFormatDialog::kIdAmountSample), "1,000.01 $");
    EXPECT_EQ(TextOf(dlg, CurrencyFormatDialog::kIdWordsSample),
              "One thousand dollars and one cent");
    EXPECT_FALSE(dlg.FindWindow(CurrencyFormatDialog::kIdUnit3)->IsShown());
    Click(dlg, CurrencyFormatDialog::kIdBefore);
    Type(dlg, CurrencyFormatDialog::kIdSymbol, "USD ");
    EXPECT_EQ(TextOf(dlg, CurrencyFormatDialog::kIdAmountSample), "USD 1,000.01");
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetTexts().symbol, "USD");
    EXPECT_EQ(dlg.GetTexts().placement, 0);

    CurrencyFormatDialog empty(t, "1.01", nullptr);
    Type(empty, CurrencyFormatDialog::kIdSymbol, "  ");
    Click(empty, wxID_OK);
    EXPECT_EQ(empty.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(empty.GetTexts().symbol, "$");
}

} // namespace
