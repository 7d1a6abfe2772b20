/*
 * Drives the calculator, calendar and register period dialogs by clicks and typed text, without
 * showing them modally, and checks what they display and hand back. The calculator passes its
 * expression through static text shared by its instances, while the period dialog reads its dates
 * from a document and writes them back on OK. The date tests switch global locale and format
 * settings, so each sets them before building its dialog and resets them at the end.
 */
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "interview/calculator_text.h"
#include "interview/calendar_dates.h"
#include "interview/ui/calculator_dialog.h"
#include "interview/ui/calendar_dialog.h"
#include "interview/ui/register_period_dialog.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;
namespace fs = std::filesystem;

namespace {

TEST(CalculatorDialog, KeypadSpinAndLastValue)
{
    // Only the expression is taken over: the blanks and the trailing currency word are gone from
    // the display.
    CalculatorDialog::SetExpressionText("12 + 3,5 USD");
    {
        CalculatorDialog dlg(nullptr);
        EXPECT_EQ(dlg.GetDisplayText(), "12+3,5");
        EXPECT_EQ(dlg.GetDigitCountText(), "2");
        Click(dlg, kCalcKeyClear);
        for (int key : {kCalcKey2, kCalcKeyTimes, kCalcKeyOpen, kCalcKey3, kCalcKeyPlus, kCalcKey4,
                        kCalcKeyClose}) {
            Click(dlg, key);
        }
        EXPECT_EQ(dlg.GetDisplayText(), "2*(3+4)");
        EXPECT_EQ(dlg.GetDigitCountText(), "0");
        Click(dlg, kCalcKeyEquals);
        EXPECT_EQ(dlg.GetDisplayText(), "14");
        auto* spin = static_cast<CalculatorSpinButton*>(dlg.FindWindow(CalculatorSpinButton::kId));
        // The argument is a position on the button: 5 steps the value up, 14 to 15, and 20 steps
        // it down, twice here, 15 to 13.
        spin->ClickAt(5);
        EXPECT_EQ(dlg.GetDisplayText(), "15");
        spin->ClickAt(20);
        spin->ClickAt(20);
        EXPECT_EQ(dlg.GetDisplayText(), "13");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    }
    // The calculator keeps its value for the next use.
    CalculatorDialog again(nullptr);
    // The first dialog is already destroyed here, so the value can only come from the static text.
    EXPECT_EQ(again.GetDisplayText(), "13");
    EXPECT_EQ(CalculatorDialog::GetExpressionText(), "13");
}

TEST(CalendarDialog, ReadsTheTextAndFormatsTheChoice)
{
    varek::testing::TempHome home;
    SetUserLocale(DateLocale::Russian);
    g_LongDateFormat.clear();
    g_ShortDateFormat.clear();
    // False asks for the short form, but the long date in the text makes the dialog open in the
    // long form.
    CalendarDialog dlg(wxString::FromUTF8("15 февраля 2011 г."), false, nullptr);
    EXPECT_TRUE(dlg.IsLongForm());
    EXPECT_TRUE(static_cast<wxRadioButton*>(dlg.FindWindow(CalendarDialog::kIdLong))->GetValue());
    Click(dlg, CalendarDialog::kIdShort);
    dlg.SelectDate(OleDateTime(2011, 2, 16));
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetDate(), OleDateTime(2011, 2, 16));
    EXPECT_FALSE(dlg.IsLongForm());
    EXPECT_EQ(dlg.GetText(), "16.02.2011");
    SetUserLocale(DateLocale::English);
    g_LongDateFormat.clear();
    g_ShortDateFormat.clear();
}

TEST(PeriodDialog, DatesComeFromTheCalendarAndTypingSetsTheForm)
{
    varek::testing::TempHome home;
    SetUserLocale(DateLocale::Russian);
    g_ShortDateFormat.clear();
    TemplateDocument doc;
    // The period must be in the document before the dialog is built, since its fields are filled
    // from there.
    WriteDocumentPeriod(doc, {OleDateTime(2011, 1, 1), OleDateTime(2011, 12, 31), false});
    RegisterPeriodDialog dlg(doc, nullptr);
    EXPECT_EQ(TextOf(dlg, RegisterPeriodDialog::kIdStart), "01.01.2011");
    EXPECT_EQ(TextOf(dlg, RegisterPeriodDialog::kIdEnd), "31.12.2011");
    wxString asked;
    // Stands in for the calendar: it records the text it is given, hands back 30 June through the
    // references and returns true to accept the choice.
    dlg.pickDate = [&asked](const wxString& text, OleDateTime& date, bool& longForm) {
        asked = text;
        date = OleDateTime(2011, 6, 30);
        longForm = false;
        return true;
    };
    Click(dlg, RegisterPeriodDialog::kIdEndButton);
    EXPECT_EQ(asked, "31.12.2011");
    EXPECT_EQ(TextOf(dlg, RegisterPeriodDialog::kIdEnd), "30.06.2011");
    // Typing changes only the form flag.
    Type(dlg, RegisterPeriodDialog::kIdStart, "1 January 2011, typed");
    Click(dlg, wxID_OK);
    const DocumentPeriod p = ReadDocumentPeriod(doc);
    // The start keeps its stored date although its field now holds other text.
    EXPECT_EQ(p.start, OleDateTime(2011, 1, 1));
    EXPECT_EQ(p.end, OleDateTime(2011, 6, 30));
    // The stored period and the picker both gave false, so the true comes from the typing that
    // followed.
    EXPECT_TRUE(p.longForm);
    SetUserLocale(DateLocale::English);
    g_ShortDateFormat.clear();
}

} // namespace
