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
    bool longForm = false;
    const OleDateTime d =
        ParseCalendarText(wxString::FromUTF8("15 февраля 2011 г."), DateLocale::Russian, longForm);
    EXPECT_TRUE(longForm);
    EXPECT_EQ(d.GetYear(), 2011);
    EXPECT_EQ(d.GetMonth(), 2);
    EXPECT_EQ(d.GetDay(), 15);

    const OleDateTime w = ParseCalendarText("Monday, March 5, 2012", DateLocale::English, longForm);
    EXPECT_EQ(w.GetDay(), 5);
    const OleDateTime s = ParseCalendarText("05.03.2012", DateLocale::Russian, longForm);
    EXPECT_FALSE(longForm);
    EXPECT_EQ(s.GetMonth(), 3);

    const int thisYear = OleDateTime::Now().GetYear();
    EXPECT_EQ(ParseCalendarText("no date", DateLocale::English, longForm).GetYear(), thisYear);
    EXPECT_EQ(ParseCalendarText("1.1.1850", DateLocale::Russian, longForm).GetYear(), thisYear);
}

TEST(CalendarDates, PeriodLivesInThePageSetupItem)
{
    TemplateDocument doc;
    WriteDocumentPeriod(doc, {OleDateTime(2011, 1, 1), OleDateTime(2011, 12, 31), true});
    EXPECT_EQ(PageSetupView(doc.body.pageSetup).PeriodFormValue(), 1);
    const DocumentPeriod p = ReadDocumentPeriod(doc);
    EXPECT_EQ(p.start, OleDateTime(2011, 1, 1));
    EXPECT_EQ(p.end, OleDateTime(2011, 12, 31));
    EXPECT_TRUE(p.longForm);

    varek::testing::TempHome home;
    SetUserLocale(DateLocale::English);
    g_ShortDateFormat.clear();
    EXPECT_EQ(FormatCalendarDate(OleDateTime(2011, 1, 5), false),
              FormatDatePicture(OleDateTime(2011, 1, 5),
                                DefaultDatePicture(DateLocale::English, false),
                                DateLocale::English));
    EXPECT_EQ(FormatCalendarDate(OleDateTime::MakeInvalid(), true), "");
    g_ShortDateFormat.clear();
    g_LongDateFormat.clear();
}

} // namespace
