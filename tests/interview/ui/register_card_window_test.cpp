// Tests of the register card in a window.
#include "interview/ui/register_card_window.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
// After the message dialog's base, which it needs.
#include <wx/generic/msgdlgg.h>
#include <wx/stattext.h>

#include "core/interview_view.h"
#include "core/text_utils.h"
#include "core/ui/message_box_sink.h"
#include "interview/ui/dialog_window.h"
#include "platform/message_text.h"
#include "platform/messages.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "tests/interview/interview_fixture.h"
#include "tests/interview/ui/engine_pages.h"
#include "tests/interview/ui/interview_window_fixture.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/register_rows.h"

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
    const std::int64_t recordId = varek::testing::AddTestRecord(registers, "Contracts").recordId;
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
             EXPECT_EQ(
                 static_cast<wxStaticText*>(ControlOf(card, LabelId(ItemIndex{2})))->GetLabel(),
                 "Client Name");
             varek::testing::Type(*window, ValueId(ItemIndex{0}), "12a/2024");
             varek::testing::Type(*window, ValueId(ItemIndex{1}),
                                  wxString::FromUTF8("5 февраля 2024 г."));
             varek::testing::Type(*window, ValueId(ItemIndex{2}), "Acme");
         },
         [&] { Look(card, "card"); }, [&] { varek::testing::Click(*PageOf(card), kIdOk); }});
    const DialogOutcome cardOutcome = card.DoModal();
    EXPECT_EQ(player.done, 3u);
    EXPECT_TRUE(cardOutcome.accepted);
    EXPECT_EQ(registers.QueryValue("SELECT NumberS FROM Contracts").AsText(), "12a/2024");
    EXPECT_EQ(registers.QueryValue("SELECT Number FROM Contracts").AsLong(), 12);
    EXPECT_EQ(registers.QueryValue("SELECT f1 FROM Contracts").AsText(), "Acme");
    // The width the first page lacked is kept in the template.
    EXPECT_EQ(InterviewPageView(*page).Width(), 450);

    RecordingMessageSink sink;
    sink.answers.push_back(Answer::Yes);
    RegisterCardWindow again(registers, "Contracts", recordId, doc, false, nullptr);
    StepPlayer deleting({[&] {
        EXPECT_EQ(varek::testing::TextOf(*PageOf(again), ValueId(ItemIndex{2})), "Acme");
        varek::testing::Click(*PageOf(again), kIdDelete);
    }});
    const DialogOutcome againOutcome = again.DoModal();
    EXPECT_TRUE(againOutcome.accepted);
    EXPECT_EQ(registers.QueryValue("SELECT COUNT(*) FROM Contracts").AsLong(), 0);
    SetUserLocale(static_cast<DateLocale>(-1));
}

// The card's box shows the stored text as it is ("<" as text, a NUL as its mark, nothing cut
// after it); a text past its column keeps the card open with its name and limit told and the
// typed text in the box; the text typed then is stored as typed.
TEST_F(RegisterCardWindowTest, TheBoxShowsTheStoredTextAndStoresWhatIsTyped)
{
    SetUserLocale(DateLocale::Russian);
    SqliteDatabase registers;
    ASSERT_TRUE(registers.Open(g_WorkFolders.databases.current + "archives.mdb",
                               SqliteDatabase::OpenMode::Create));
    ASSERT_TRUE(CreateRegisterTable(registers, "Contracts"));
    const wxString stored = wxString("ACME <Europe>") + wxUniChar(0) + " & Co";
    const std::int64_t recordId = varek::testing::AddTestRecord(registers, "Contracts").recordId;
    // As another program writes it: the store itself refuses a NUL.
    registers.Execute("UPDATE Contracts SET f1 = CAST(X'41434D45203C4575726F70653E00202620436F' "
                      "AS TEXT)");
    ASSERT_EQ(registers.QueryValue("SELECT length(CAST(f1 AS BLOB)) FROM Contracts").AsLong(), 19);
    TemplatePart* page = AddPage(doc.body.interview, "Card", 0, 0);
    for (const char* name : {"Number", "Date", "Client Name"}) {
        VariableEdit(*AddInterviewVariable(page, VariableKind::Text, name)).SetOnCardFlag(1);
    }
    VariableEdit(*page->GetAt(1)).SetKind(VariableKind::Date);

    RecordingMessageSink sink;
    const wxString tooLong(wxUniChar('a'), 256);
    const wxString typed = "Bolt <Asia> & Sons <b>x</b>";
    RegisterCardWindow card(registers, "Contracts", recordId, doc, false, nullptr);
    StepPlayer player(
        {[&] {
             EnginePageDialog* window = PageOf(card);
             EXPECT_EQ(varek::testing::TextOf(*window, ValueId(ItemIndex{2})),
                       wxString("ACME <Europe>") + wxUniChar(0x2400) + " & Co");
             varek::testing::Type(*window, ValueId(ItemIndex{1}), "01.02.2024");
             varek::testing::Type(*window, ValueId(ItemIndex{2}), tooLong);
             varek::testing::Click(*window, kIdOk);
         },
         [&] {
             EnginePageDialog* window = PageOf(card);
             EXPECT_TRUE(window->IsShown());
             ASSERT_EQ(sink.messages.size(), 1u);
             EXPECT_TRUE(sink.messages[0].Contains(
                 "\"Client Name\" of the card can keep at most 255 characters; it holds 256"))
                 << sink.messages[0];
             EXPECT_EQ(varek::testing::TextOf(*window, ValueId(ItemIndex{2})), tooLong);
             varek::testing::Type(*window, ValueId(ItemIndex{2}), typed);
             varek::testing::Click(*window, kIdOk);
         }});
    const DialogOutcome cardOutcome = card.DoModal();
    EXPECT_EQ(player.done, 2u);
    EXPECT_TRUE(cardOutcome.accepted);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(registers.QueryValue("SELECT f1 FROM Contracts").AsText(), typed);

    RegisterCardWindow again(registers, "Contracts", recordId, doc, false, nullptr);
    StepPlayer looking({[&] {
        EXPECT_EQ(varek::testing::TextOf(*PageOf(again), ValueId(ItemIndex{2})), typed);
        varek::testing::Click(*PageOf(again), kIdCancel);
    }});
    again.DoModal();
    SetUserLocale(static_cast<DateLocale>(-1));
}

// The words of `text` with any run of white space as one space.
wxString Words(const wxString& text)
{
    wxString words;
    wxString flat = text;
    flat.Replace("\n", " ");
    for (const wxUniChar c : flat) {
        if (c != ' ' || (!words.empty() && words.Last() != ' ')) {
            words += c;
        }
    }
    return words.Trim();
}

// A register file held by another program: the card's OK tells it in a message box the user
// reads whole, every line of its text inside the box and the box inside the screen (the file's
// name, what happened and what to do make a long text).
TEST_F(RegisterCardWindowTest, TheLockedFileMessageFitsItsBox)
{
    SqliteDatabase registers;
    const wxString file = g_WorkFolders.databases.current + "archives.mdb";
    ASSERT_TRUE(registers.Open(file, SqliteDatabase::OpenMode::Create));
    ASSERT_TRUE(CreateRegisterTable(registers, "Contracts"));
    const std::int64_t recordId = varek::testing::AddTestRecord(registers, "Contracts").recordId;
    registers.SetBusyTimeout(50);
    SqliteDatabase other;
    ASSERT_TRUE(other.Open(file));
    other.Execute("BEGIN IMMEDIATE");
    TemplatePart* page = AddPage(doc.body.interview, "Card", 0, 0);
    for (const char* name : {"Number", "Date", "Client Name"}) {
        VariableEdit(*AddInterviewVariable(page, VariableKind::Text, name)).SetOnCardFlag(1);
    }
    VariableEdit(*page->GetAt(1)).SetKind(VariableKind::Date);

    MessageBoxSink boxes("Varekdocs");
    MessageSink* kept = SetMessageSink(&boxes);
    wxString shown;
    RegisterCardWindow card(registers, "Contracts", recordId, doc, false, nullptr);
    StepPlayer player(
        {[&] {
             varek::testing::Type(*PageOf(card), ValueId(ItemIndex{1}), "01.02.2024");
             varek::testing::Type(*PageOf(card), ValueId(ItemIndex{2}), "Acme");
             varek::testing::Click(*PageOf(card), kIdOk);
         },
         [&] {
             auto* box = varek::testing::ShownDialog<wxGenericMessageDialog>();
             ASSERT_NE(box, nullptr) << "no message box came up";
             const wxRect boxRect = box->GetScreenRect();
             const wxRect screen = wxDisplay(0u).GetGeometry();
             EXPECT_TRUE(screen.Contains(boxRect)) << boxRect.x << "," << boxRect.width;
             for (wxWindow* child : box->GetChildren()) {
                 if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                     const wxRect line = label->GetScreenRect();
                     EXPECT_TRUE(boxRect.Contains(line))
                         << label->GetLabel() << " at " << line.x << "+" << line.width;
                     EXPECT_LE(label->GetBestSize().GetWidth(), line.width) << label->GetLabel();
                     shown += label->GetLabel() + " ";
                 }
             }
             box->EndModal(wxID_OK);
         },
         [&] { varek::testing::Click(*PageOf(card), kIdCancel); }});
    card.DoModal();
    SetMessageSink(kept);
    other.Execute("ROLLBACK");
    EXPECT_EQ(player.done, 3u);
    const wxString told = Words(shown);
    EXPECT_TRUE(told.Contains(file)) << told;
    EXPECT_TRUE(told.Contains("in use by another program")) << told;
    EXPECT_TRUE(told.Contains("Nothing was written.")) << told;
    EXPECT_EQ(registers.QueryValue("SELECT f1 FROM Contracts").AsText(), "");
}

// A register whose number another program wrote as 100 000 letters: the warning before the
// card quotes it cut, in a box that fits the screen and comes up at once; the card follows.
TEST_F(RegisterCardWindowTest, AStrayNumberOfAnyLengthIsToldInABoxThatFitsTheScreen)
{
    const wxString file = g_WorkFolders.databases.current + "archives.mdb";
    const wxString stray(wxUniChar('x'), 100000);
    {
        SqliteDatabase registers;
        ASSERT_TRUE(registers.Open(file, SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(registers, "Contracts"));
        registers.Execute("INSERT INTO Contracts (Number) VALUES (?)", {stray});
    }
    MessageBoxSink boxes("Varekdocs");
    MessageSink* kept = SetMessageSink(&boxes);
    const auto started = std::chrono::steady_clock::now();
    double secondsToBox = -1;
    wxString shown;
    StepPlayer player({[&] {
        auto* box = varek::testing::ShownDialog<wxGenericMessageDialog>();
        ASSERT_NE(box, nullptr) << "no message box came up";
        secondsToBox =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const wxRect boxRect = box->GetScreenRect();
        const wxRect screen = wxDisplay(0u).GetGeometry();
        EXPECT_TRUE(screen.Contains(boxRect))
            << boxRect.x << "," << boxRect.y << " " << boxRect.width << "x" << boxRect.height;
        EXPECT_LT(boxRect.height, screen.height / 2);
        for (wxWindow* child : box->GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                EXPECT_TRUE(boxRect.Contains(label->GetScreenRect())) << label->GetLabel();
                shown += label->GetLabel() + " ";
            }
        }
        box->EndModal(wxID_OK);
    }});
    bool cardRan = false;
    const StoreResult result = StoreInRegisterTable(
        file, "Contracts", RegisterEntry{},
        [&](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
            cardRan = true;
            return false;
        },
        "page");
    SetMessageSink(kept);
    EXPECT_EQ(player.done, 1u);
    EXPECT_TRUE(cardRan);
    EXPECT_EQ(result.outcome, StoreOutcome::Cancelled);
    ::testing::Test::RecordProperty("seconds_to_box", std::to_string(secondsToBox));
    const wxString told = Words(shown);
    const wxString quoted = wxString(wxUniChar('x'), kQuotedValueLength) + wxUniChar(0x2026);
    EXPECT_TRUE(told.Contains("(number \"" + quoted + "\")")) << told.Left(300);
    EXPECT_LT(told.length(), 600u) << told.Left(300);
}

} // namespace
