// Tests of the currency parameters dialog: samples, labels and Russian forms.
#include "app/ui/currency_format_dialog.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "language/number_words_ru.h"
#include "platform/messages.h"
#include "tests/app/ui/service_database_fixture.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/event_pump.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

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

// A currency of one's own with Russian names, typed as a user would: every box is labelled, the
// form after 2 to 4 that was left empty shows the form it will be, the sample is all Russian,
// and the saved currency writes "две кроны".
TEST_F(CurrencyFormatDialogTest, OwnRussianCurrencyIsLabelledAndSaidInRussian)
{
    CurrencyFormatTexts t;
    t.symbol = "$";
    CurrencyFormatDialog dlg(t, "1 000,01", nullptr);
    dlg.Show();
    ASSERT_TRUE(varek::testing::PumpUntil([&] { return dlg.IsShownOnScreen(); }));

    // Each column of boxes has a visible heading above it, as wide as a word at least.
    const struct {
        int heading;
        int box;
        const char* text;
    } columns[] = {
        {CurrencyFormatDialog::kIdHeadingOne, CurrencyFormatDialog::kIdUnit1, "1"},
        {CurrencyFormatDialog::kIdHeadingMany, CurrencyFormatDialog::kIdUnit2, "5"},
        {CurrencyFormatDialog::kIdHeadingTwo, CurrencyFormatDialog::kIdUnit3, "2, 3, 4"},
        {CurrencyFormatDialog::kIdHeadingGender, CurrencyFormatDialog::kIdUnitGender, "Gender"}};
    for (const auto& c : columns) {
        wxWindow* heading = dlg.FindWindow(c.heading);
        wxWindow* box = dlg.FindWindow(c.box);
        ASSERT_TRUE(heading != nullptr && box != nullptr);
        EXPECT_TRUE(heading->IsShownOnScreen() && box->IsShownOnScreen()) << c.text;
        EXPECT_TRUE(heading->GetLabel().Contains(c.text)) << heading->GetLabel();
        const wxRect h = heading->GetRect();
        const wxRect b = box->GetRect();
        EXPECT_GT(h.width, 20);
        EXPECT_LE(h.GetBottom(), b.GetTop()) << c.text << ": the heading stands above its box";
        EXPECT_GE(h.GetLeft(), b.GetLeft() - 2) << c.text << ": in the box's column";
        EXPECT_LE(h.GetLeft(), b.GetRight()) << c.text << ": in the box's column";
        EXPECT_FALSE(box->GetToolTipText().empty()) << c.text;
    }

    Type(dlg, CurrencyFormatDialog::kIdSymbol, "kr");
    Type(dlg, CurrencyFormatDialog::kIdUnit1, U8("крона"));
    Type(dlg, CurrencyFormatDialog::kIdUnit2, U8("крон"));
    Type(dlg, CurrencyFormatDialog::kIdFraction1, U8("эре"));
    Type(dlg, CurrencyFormatDialog::kIdFraction2, U8("эре"));
    auto* unit3 = static_cast<wxTextCtrl*>(dlg.FindWindow(CurrencyFormatDialog::kIdUnit3));
    EXPECT_EQ(unit3->GetValue(), "");
    EXPECT_EQ(unit3->GetHint(), U8("кроны"));
    EXPECT_EQ(TextOf(dlg, CurrencyFormatDialog::kIdWordsSample),
              U8("одна тысяча крон один эре; две кроны два эре"));
    auto* fractionGender =
        static_cast<wxChoice*>(dlg.FindWindow(CurrencyFormatDialog::kIdFractionGender));
    fractionGender->SetSelection(3);
    wxCommandEvent chosen(wxEVT_CHOICE, CurrencyFormatDialog::kIdFractionGender);
    chosen.SetEventObject(fractionGender);
    fractionGender->GetEventHandler()->ProcessEvent(chosen);
    const wxString sample = TextOf(dlg, CurrencyFormatDialog::kIdWordsSample);
    EXPECT_EQ(sample, U8("одна тысяча крон одно эре; две кроны два эре"));
    for (const wxUniChar c : sample) {
        EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << "one language";
    }

    Click(dlg, wxID_OK);
    ASSERT_EQ(dlg.GetReturnCode(), wxID_OK);
    const long id = AddCurrency(db, dlg.GetTexts());
    ASSERT_TRUE(ChooseCurrency(db, id, g_AppOptions));
    CurrencyFormat chosenCurrency;
    chosenCurrency.unitWords[0] = g_AppOptions.unitWord1;
    chosenCurrency.unitWords[1] = g_AppOptions.unitWord2;
    chosenCurrency.unitWords[2] = g_AppOptions.unitWord3;
    chosenCurrency.fractionWords[0] = g_AppOptions.fractionWord1;
    chosenCurrency.fractionWords[1] = g_AppOptions.fractionWord2;
    chosenCurrency.fractionWords[2] = g_AppOptions.fractionWord3;
    chosenCurrency.unitGender = CurrencyGenderOf(g_AppOptions.unitGender);
    chosenCurrency.fractionGender = CurrencyGenderOf(g_AppOptions.fractionGender);
    EXPECT_EQ(RussianAmountInWords("3.01", kAmountMoney, NumberFormat(), chosenCurrency),
              U8("три кроны одно эре"));
    dlg.Hide();
}

// Russian names whose form after 2 to 4 cannot be made are not saved until it is typed.
TEST_F(CurrencyFormatDialogTest, AFormThatCannotBeMadeMustBeTyped)
{
    CurrencyFormatTexts t;
    t.symbol = "$";
    CurrencyFormatDialog dlg(t, "1.01", nullptr);
    Type(dlg, CurrencyFormatDialog::kIdUnit1, U8("песо"));
    Type(dlg, CurrencyFormatDialog::kIdUnit2, U8("песос"));
    RecordingMessageSink sink;
    Click(dlg, wxID_OK);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].Contains("after 2, 3 and 4")) << sink.messages[0];
    EXPECT_NE(dlg.GetReturnCode(), wxID_OK);
    Type(dlg, CurrencyFormatDialog::kIdUnit3, U8("песо"));
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetTexts().unit3, U8("песо"));
}

} // namespace
