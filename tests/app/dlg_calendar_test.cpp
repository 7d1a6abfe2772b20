#include "app/dlg_calendar.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/dlg_field_list.h"
#include "core/globals.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "core/varek_doc.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

TEST(Calendar, ReadsTheTextOrFallsBackToToday)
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

TEST(Calendar, PeriodLivesInThePageSetupItem)
{
    CVarekDoc doc;
    WriteDocumentPeriod(doc, {OleDateTime(2011, 1, 1), OleDateTime(2011, 12, 31), true});
    EXPECT_EQ(doc.body.pageSetup.format.spacing, 1);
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

TEST(FieldList, FieldsNamesAndAtomicSave)
{
    CVarekDoc doc;
    EXPECT_TRUE(RegisterFields(doc).empty()); // no interview page: no field read
    CRaz* page = doc.body.interview.parts.AddNew();
    for (int i = 0; i < 32; ++i) {
        page->groups.AddNew()->format.caption = wxString::Format("Field{/}%d", i);
    }
    ASSERT_EQ(RegisterFields(doc).size(), 30u);
    EXPECT_EQ(FieldListText("Date{/}of {}birth{\\}x"), "Date of birth x");

    const fs::path dir = fs::temp_directory_path() / ("varek_fields_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const wxString path = wxString::FromUTF8((dir / "register.kvr").string());
    ASSERT_TRUE(SaveTemplateFile(path, doc.body));
    doc.SetPathName(path, false);
    RegisterFields(doc)[3]->onOff = 1;
    ASSERT_TRUE(SaveFieldListDocument(doc));
    CBody reread;
    ASSERT_EQ(LoadTemplateFile(path, reread), TemplateFileResult::Loaded);
    EXPECT_EQ(reread.interview.GetAt(0)->GetAt(3)->format.onOff, 1);

    // A file that cannot be written is reported and the old one stays whole.
    RecordingMessageSink sink;
    doc.SetPathName(wxString::FromUTF8((dir / "missing" / "x.kvr").string()), false);
    EXPECT_FALSE(SaveFieldListDocument(doc));
    EXPECT_EQ(sink.messages.size(), 1u);
    doc.SetPathName(wxString(), false);
    EXPECT_FALSE(SaveFieldListDocument(doc));
    EXPECT_EQ(sink.messages.size(), 2u);
    fs::remove_all(dir);
}

} // namespace
