// Tests of the register period dialog.
#include "interview/ui/register_period_dialog.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "interview/calendar_dates.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

TEST(RegisterPeriodDialog, DatesComeFromTheCalendarAndTypingSetsTheForm)
{
    varek::testing::TempHome home;
    SetUserLocale(DateLocale::Russian);
    g_ShortDateFormat.clear();
    TemplateDocument doc;
    WriteDocumentPeriod(
        doc, {OleDateTime(2011, 1, 1), OleDateTime(2011, 12, 31), DatePictureForm::Short});
    RegisterPeriodDialog dlg(doc, nullptr);
    EXPECT_EQ(TextOf(dlg, RegisterPeriodDialog::kIdStart), "01.01.2011");
    EXPECT_EQ(TextOf(dlg, RegisterPeriodDialog::kIdEnd), "31.12.2011");
    wxString asked;
    dlg.pickDate = [&asked](const wxString& text, OleDateTime& date, DatePictureForm& form) {
        asked = text;
        date = OleDateTime(2011, 6, 30);
        form = DatePictureForm::Short;
        return true;
    };
    Click(dlg, RegisterPeriodDialog::kIdEndButton);
    EXPECT_EQ(asked, "31.12.2011");
    EXPECT_EQ(TextOf(dlg, RegisterPeriodDialog::kIdEnd), "30.06.2011");
    // Typing changes only the form flag.
    Type(dlg, RegisterPeriodDialog::kIdStart, "1 January 2011, typed");
    Click(dlg, wxID_OK);
    const DocumentPeriod p = ReadDocumentPeriod(doc);
    EXPECT_EQ(p.start, OleDateTime(2011, 1, 1));
    EXPECT_EQ(p.end, OleDateTime(2011, 6, 30));
    EXPECT_EQ(p.form, DatePictureForm::Long);
    SetUserLocale(DateLocale::English);
    g_ShortDateFormat.clear();
}

} // namespace
