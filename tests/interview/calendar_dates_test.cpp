// Tests of the calendar's dates and the register period.
#include "interview/calendar_dates.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

TEST(CalendarDates, ReadsTheTextOrFallsBackToToday)
{
    // The form is an output that each parse fills in. It starts as Short, so finding Long after
    // the Russian text shows that the parse wrote it.
    DatePictureForm form = DatePictureForm::Short;
    const OleDateTime d =
        ParseCalendarText(wxString::FromUTF8("15 февраля 2011 г."), DateLocale::Russian, form);
    EXPECT_EQ(form, DatePictureForm::Long);
    EXPECT_EQ(d.GetYear(), 2011);
    EXPECT_EQ(d.GetMonth(), 2);
    EXPECT_EQ(d.GetDay(), 15);

    // The weekday in front is skipped, and the day is the number after the month name.
    const OleDateTime w = ParseCalendarText("Monday, March 5, 2012", DateLocale::English, form);
    EXPECT_EQ(w.GetDay(), 5);
    const OleDateTime s = ParseCalendarText("05.03.2012", DateLocale::Russian, form);
    EXPECT_EQ(form, DatePictureForm::Short);
    EXPECT_EQ(s.GetMonth(), 3);

    // The fallback is checked by year alone. A well-formed date can also fall back: 1.1.1850 gives
    // today, just as text without a date does.
    const int thisYear = OleDateTime::Now().GetYear();
    EXPECT_EQ(ParseCalendarText("no date", DateLocale::English, form).GetYear(), thisYear);
    EXPECT_EQ(ParseCalendarText("1.1.1850", DateLocale::Russian, form).GetYear(), thisYear);
}

TEST(CalendarDates, PeriodLivesInThePageSetupItem)
{
    // The period travels through the page setup item and not through fields of its own: Long is
    // stored there as form value 1, and reading the document must give back both ends and the
    // form.
    TemplateDocument doc;
    WriteDocumentPeriod(
        doc, {OleDateTime(2011, 1, 1), OleDateTime(2011, 12, 31), DatePictureForm::Long});
    EXPECT_EQ(PageSetupView(doc.body.pageSetup).PeriodFormValue(), 1);
    const DocumentPeriod p = ReadDocumentPeriod(doc);
    EXPECT_EQ(p.start, OleDateTime(2011, 1, 1));
    EXPECT_EQ(p.end, OleDateTime(2011, 12, 31));
    EXPECT_EQ(p.form, DatePictureForm::Long);

    varek::testing::TempHome home;
    SetUserLocale(DateLocale::English);
    // With no short picture set, formatting has to use the default picture of the user's locale,
    // which the expected value builds directly.
    g_ShortDateFormat.clear();
    EXPECT_EQ(FormatCalendarDate(OleDateTime(2011, 1, 5), DatePictureForm::Short),
              FormatDatePicture(OleDateTime(2011, 1, 5),
                                DefaultDatePicture(DateLocale::English, DatePictureForm::Short),
                                DateLocale::English));
    // An invalid date prints as empty text, so callers need no check of their own before
    // formatting.
    EXPECT_EQ(FormatCalendarDate(OleDateTime::MakeInvalid(), DatePictureForm::Long), "");
    // These pictures are globals shared by the whole test program, so they are emptied again for
    // the tests that follow.
    g_ShortDateFormat.clear();
    g_LongDateFormat.clear();
}

} // namespace
