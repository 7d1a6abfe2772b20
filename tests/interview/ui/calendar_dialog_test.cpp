// Tests of the calendar dialog reading and formatting dates.
#include "interview/ui/calendar_dialog.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/text_utils.h"
#include "interview/calendar_dates.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;

namespace {

// The short form and the new date are chosen before OK is clicked, and the getters are read from
// the closed dialog.
TEST(CalendarDialog, ReadsTheTextAndFormatsTheChoice)
{
    varek::testing::TempHome home;
    SetUserLocale(DateLocale::Russian);
    g_LongDateFormat.clear();
    g_ShortDateFormat.clear();
    // The text is in the long form while the argument asks for Short, so the Long result below
    // shows that the form found in the text wins over the argument.
    CalendarDialog dlg(wxString::FromUTF8("15 февраля 2011 г."), DatePictureForm::Short, nullptr);
    EXPECT_EQ(dlg.GetForm(), DatePictureForm::Long);
    EXPECT_TRUE(static_cast<wxRadioButton*>(dlg.FindWindow(CalendarDialog::kIdLong))->GetValue());
    Click(dlg, CalendarDialog::kIdShort);
    dlg.SelectDate(OleDateTime(2011, 2, 16));
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetDate(), OleDateTime(2011, 2, 16));
    EXPECT_EQ(dlg.GetForm(), DatePictureForm::Short);
    EXPECT_EQ(dlg.GetText(), "16.02.2011");
    // The locale and both formats are globals that outlive the test, so they are reset for the
    // tests that follow.
    SetUserLocale(DateLocale::English);
    g_LongDateFormat.clear();
    g_ShortDateFormat.clear();
}

} // namespace
