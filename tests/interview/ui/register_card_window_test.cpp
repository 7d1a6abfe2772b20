#include "interview/ui/register_card_window.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "core/interview_view.h"
#include "core/text_utils.h"
#include "databases/register_table_reader.h"
#include "interview/ui/dialog_window.h"
#include "platform/messages.h"
#include "tests/interview/interview_fixture.h"
#include "tests/interview/ui/engine_pages.h"
#include "tests/interview/ui/interview_window_fixture.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::AddInterviewVariable;
using varek::testing::AddPage;
using varek::testing::ControlOf;
using varek::testing::Look;
using varek::testing::PageOf;
using varek::testing::StepPlayer;

namespace {

class RegisterCardWindowTest : public varek::testing::InterviewWindowFixture {};

TEST_F(RegisterCardWindowTest, TheCardWritesItsRegisterRowAndDeletesIt)
{
    SetUserLocale(DateLocale::Russian);
    SqliteDatabase registers;
    ASSERT_TRUE(registers.Open(g_WorkFolders.databases.current + "archives.mdb",
                               SqliteDatabase::OpenMode::Create));
    ASSERT_TRUE(CreateRegisterTable(registers, "Contracts"));
    const std::int64_t recordId = AddNumberedRecord(registers, "Contracts").recordId;
    TemplatePart* page = AddPage(doc.body.interview, "Card", 0, 0);
    for (const char* name : {"Number", "Date", "Client Name"}) {
        VariableEdit(*AddInterviewVariable(page, VariableKind::Text, name)).SetOnCardFlag(1);
    }
    VariableEdit(*page->GetAt(1)).SetKind(VariableKind::Date);

    RegisterCardWindow card(registers, "Contracts", recordId, doc, false, nullptr);
    StepPlayer player(
        {[&] {
             EnginePageDialog* window = PageOf(card);
             EXPECT_EQ(window->GetTitle(), "Document Card");
             EXPECT_EQ(static_cast<wxStaticText*>(ControlOf(card, LabelId(2)))->GetLabel(),
                       "Client Name");
             varek::testing::Type(*window, ValueId(0), "12a/2024");
             varek::testing::Type(*window, ValueId(1), wxString::FromUTF8("5 февраля 2024 г."));
             varek::testing::Type(*window, ValueId(2), "Acme");
         },
         [&] { Look(card, "card"); }, [&] { varek::testing::Click(*PageOf(card), kIdOk); }});
    card.DoModal();
    EXPECT_EQ(player.done, 3u);
    EXPECT_TRUE(card.accepted);
    EXPECT_EQ(registers.QueryValue("SELECT NumberS FROM Contracts").AsText(), "12a/2024");
    EXPECT_EQ(registers.QueryValue("SELECT Number FROM Contracts").AsLong(), 12);
    EXPECT_EQ(registers.QueryValue("SELECT f1 FROM Contracts").AsText(), "Acme");
    // The width the first page lacked is kept in the template.
    EXPECT_EQ(InterviewPageView(*page).Width(), 450);

    RecordingMessageSink sink;
    sink.answers.push_back(Answer::Yes);
    RegisterCardWindow again(registers, "Contracts", recordId, doc, false, nullptr);
    StepPlayer deleting({[&] {
        EXPECT_EQ(varek::testing::TextOf(*PageOf(again), ValueId(2)), "Acme");
        varek::testing::Click(*PageOf(again), kIdDelete);
    }});
    again.DoModal();
    EXPECT_TRUE(again.accepted);
    EXPECT_EQ(registers.QueryValue("SELECT COUNT(*) FROM Contracts").AsLong(), 0);
    SetUserLocale(static_cast<DateLocale>(-1));
}

} // namespace
