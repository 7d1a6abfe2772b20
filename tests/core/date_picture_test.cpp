// Tests of the date picture settled against the locale.
#include "core/date_picture.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/program_settings.h"
#include "core/text_utils.h"
#include "platform/date_format.h"
#include "tests/platform/temp_home.h"

using namespace varek;

namespace {

TEST(SettingsDates, PictureSettledAgainstTheLocale)
{
    varek::testing::TempHome home;
    SetUserLocale(DateLocale::English);
    g_LongDateFormat.clear();
    g_ShortDateFormat.clear();
    ProgramSettings().SetString("LongDateFormat", "no such picture");
    const wxString first = DefaultDatePicture(DateLocale::English, DatePictureForm::Long);
    EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Long), first);
    EXPECT_EQ(g_LongDateFormat, first);
    EXPECT_EQ(g_SystemDateFormats, LocaleDatePictures(DateLocale::English, DatePictureForm::Long));

    const wxString second = LocaleDatePictures(DateLocale::English, DatePictureForm::Short).back();
    ProgramSettings().SetString("ShortDateFormat", second);
    g_ChosenDateForm = DatePictureForm::Short;
    EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Chosen),
              second); // never set: the short picture
    g_ChosenDateForm = DatePictureForm::Long;
    EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Chosen), first);
    g_ChosenDateForm = DatePictureForm::Short;
    // Case counts when matching.
    g_SystemDateFormats = {"dd.MM.yyyy", "d.M.yy"};
    EXPECT_EQ(MatchEnumeratedDateFormat("D.M.YY"), "dd.MM.yyyy");
    EXPECT_EQ(MatchEnumeratedDateFormat("d.M.yy"), "d.M.yy");
    g_LongDateFormat.clear();
    g_ShortDateFormat.clear();
}

} // namespace
