// Tests of the register card without windows: header, storing, refused texts and deletion.
#include "interview/register_card.h"

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/text_utils.h"
#include "platform/messages.h"
#include "registers/register_table_reader.h"
#include "tests/interview/engine_fixture.h"
#include "tests/interview/interview_fixture.h"
#include "tests/support/register_rows.h"

namespace varek {
namespace {

using testing::AddInterviewVariable;
using testing::AddPage;
using testing::TempHome;
using testing::TestPage;

// A register "Contracts" with two records and a document whose first page puts Number (0),
// Date (1) and Client (2) on the card; Notes (3) is not on it.
class RegisterCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUserLocale(DateLocale::Russian);
        ASSERT_TRUE(db.Open(TempHome::Text(home.Root() / "archives.mdb"),
                            SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        first =
            varek::testing::AddTestRecord(db, "Contracts", {{"f1", wxString("first")}}).recordId;
        second = varek::testing::AddTestRecord(db, "Contracts", {{"f1", wxString("<b>Acme</b>")}})
                     .recordId;
        TemplatePart* page = AddPage(doc.body.interview, "Card", 0, 0);
        for (const char* name : {"Number", "Date", "Client{/}{}Name", "Notes"}) {
            VariableEdit(*AddInterviewVariable(page, VariableKind::Text, name)).SetOnCardFlag(1);
        }
        VariableEdit(*page->GetAt(1)).SetKind(VariableKind::Date);
        VariableEdit(*page->GetAt(3)).SetOnCardFlag(0);
    }
    void TearDown() override { SetUserLocale(static_cast<DateLocale>(-1)); }

    DbValue Column(const char* name, std::int64_t id)
    {
        return db.QueryValue(wxString::Format("SELECT %s FROM Contracts WHERE BookID = %lld", name,
                                              static_cast<long long>(id)));
    }

    TempHome home;
    SqliteDatabase db;
    TemplateDocument doc;
    std::int64_t first = 0;
    std::int64_t second = 0;
    RecordingMessageSink sink;
};

TEST_F(RegisterCardTest, HeaderItemsAndWidthsOfAnEmptyPage)
{
    RegisterCard card(db, "Contracts", second, doc, false, {});
    card.PrepareHeader();
    EXPECT_EQ(card.Heading().title, "   Document Card");
    EXPECT_EQ(card.Heading().itemCount, 3);
    EXPECT_EQ(card.Heading().controlCount, 5 + 1 + 3 * 3 + 1); // the date has its "..."
    EXPECT_EQ(card.Geometry().width, 450);
    EXPECT_EQ(card.Geometry().labelWidth, 150);
    EXPECT_EQ(InterviewPageView(*doc.body.interview.GetAt(0)).Width(), 450);
    EXPECT_EQ(InterviewPageView(*doc.body.interview.GetAt(0)).LabelWidth(), 150);
    EXPECT_EQ(card.GetItemPrompt(ItemIndex{2}), "Client Name");
    EXPECT_EQ(card.GetItemTop(ItemIndex{2}), 2 * (card.Geometry().lineHeight + 1) + 9);
    EXPECT_EQ(card.GetItemValue(ItemIndex{2}), "<b>Acme</b>"); // text, as stored
    EXPECT_EQ(card.GetRecordId(), second);

    RegisterCard keep(db, "Contracts", second, doc, true, {});
    keep.SetRegisterName("Letters");
    keep.PrepareHeader();
    EXPECT_EQ(keep.Heading().title, "   Keep in 'Letters'");
    EXPECT_EQ(keep.Heading().controlCount, 5 + 3 * 3 + 1);
}

// Any non-zero flag puts a variable of the register's table on the card, and a kind outside 0-10
// is taken as text.
TEST_F(RegisterCardTest, AnyCardFlagCountsAndUnknownKindsAreText)
{
    TemplatePart* page = doc.body.interview.GetAt(0);
    VariableEdit(*page->GetAt(3)).SetOnCardFlag(2);
    VariableEdit(*page->GetAt(3)).SetKindValue(11);
    RegisterCard card(db, "Contracts", second, doc, false, {});
    card.PrepareHeader();
    EXPECT_EQ(card.Heading().itemCount, 4);
    EXPECT_EQ(card.GetItemType(ItemIndex{3}), VariableKind::Text);
    EXPECT_EQ(card.GetItemPrompt(ItemIndex{3}), "Notes");
    EXPECT_EQ(card.Heading().controlCount, 5 + 1 + 3 * 4 + 1); // only the date has its "..."
}

TEST_F(RegisterCardTest, SavingWritesNumberDateAndFields)
{
    RegisterCard card(db, "Contracts", second, doc, false, {});
    card.PrepareHeader();
    struct Case {
        const char* number;
        std::int64_t numberValue;
        const char* numberText;
    };
    const Case cases[] = {{"12a/2024", 12, "12a/2024"},
                          {"abc", 0, "abc"},
                          {"0123456789", 123456789, "0123456789"}, // the column holds 10
                          // Read as every typed number: its marks by the one rule.
                          {"1,250", 1250, "1,250"},
                          {"1.250,50", 1250, "1.250,50"},
                          {"7.5", 7, "7.5"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(card.SaveValues(
            {wxString::FromUTF8(c.number), wxString::FromUTF8("5 февраля 2024 г."), "Bolt"}));
        EXPECT_EQ(Column("Number", second).AsLong(), c.numberValue) << c.number;
        EXPECT_EQ(Column("NumberS", second).AsText(), c.numberText) << c.number;
        EXPECT_EQ(card.GetItemValue(ItemIndex{0}), c.numberText);
    }
    const OleDateTime date(Column("Date", second).AsDouble());
    EXPECT_EQ(date.GetYear(), 2024);
    EXPECT_EQ(date.GetMonth(), 2);
    EXPECT_EQ(date.GetDay(), 5);
    EXPECT_EQ(Column("f1", second).AsText(), "Bolt");
    EXPECT_EQ(Column("f1", first).AsText(), "first");
    EXPECT_TRUE(sink.messages.empty());
}

// What is typed is stored and shown again as typed, "<" and "&" as text, up to the column's
// full size; one character past it refuses the card with the field's name and limit, and
// nothing of the card is written (never a text cut to fit).
TEST_F(RegisterCardTest, ATextIsStoredAsTypedOrRefusedWholeWithItsFieldAndLimit)
{
    RegisterCard card(db, "Contracts", second, doc, false, {});
    card.PrepareHeader();
    const wxString date = wxString::FromUTF8("5 февраля 2024 г.");
    const wxString full = wxString('x', 254) + "<";
    struct Case {
        wxString number;
        wxString client;
        const char* told; // part of the refusal, "" when stored
    };
    const Case cases[] = {
        {"7", "ACME <Europe> & Co", ""},
        {"8", "<b>x</b> &amp; <img src=x onerror=alert(1)>", ""},
        {"9", full, ""},
        {"10", full + "y",
         "\"Client Name\" of the card can keep at most 255 characters; it holds 256"},
        {"0123456789X", "Bolt",
         "\"Number\" of the card can keep at most 10 characters; it holds 11"},
    };
    wxString kept = "9";
    wxString keptClient;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.Left(40));
        sink.messages.clear();
        const bool stored = *c.told == 0;
        EXPECT_EQ(card.SaveValues({c.number, date, c.client}), stored);
        if (stored) {
            EXPECT_TRUE(sink.messages.empty());
            kept = c.number;
            keptClient = c.client;
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_TRUE(sink.messages[0].Contains(c.told)) << sink.messages[0];
            EXPECT_TRUE(sink.messages[0].Contains("Nothing was saved")) << sink.messages[0];
        }
        EXPECT_EQ(Column("NumberS", second).AsText(), kept);
        EXPECT_EQ(Column("f1", second).AsText(), keptClient);
        EXPECT_EQ(card.GetItemValue(ItemIndex{2}), keptClient);
    }
}

// A NUL in a field, which the card's text boxes would end at, shows as its mark and hides
// nothing after it; the field left as shown keeps what is stored, one typed into the card is
// refused with its reason, and the record stays.
TEST_F(RegisterCardTest, ANulInAFieldShowsAsItsMarkAndIsNeverStored)
{
    const wxString nul = wxString("Ac") + wxUniChar(0) + "me" + wxUniChar(1);
    const wxString shown = wxString("Ac") + wxUniChar(0x2400) + "me" + wxUniChar(0x2401);
    db.Execute("UPDATE Contracts SET f1 = ? WHERE BookID = ?", {nul, DbValue(second)});
    RegisterCard card(db, "Contracts", second, doc, false, {});
    card.PrepareHeader();
    EXPECT_EQ(card.GetItemValue(ItemIndex{2}), shown);
    const wxString date = wxString::FromUTF8("5 февраля 2024 г.");
    EXPECT_TRUE(card.SaveValues({"5", date, shown}));
    EXPECT_EQ(Column("f1", second).AsText(), nul);
    EXPECT_EQ(Column("NumberS", second).AsText(), "5");
    EXPECT_TRUE(sink.messages.empty());

    EXPECT_FALSE(card.SaveValues({"6", date, wxString("Bo") + wxUniChar(0) + "lt"}));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], SqliteDatabase::NulInTextMessage("f1"));
    EXPECT_EQ(Column("f1", second).AsText(), nul);
    EXPECT_EQ(Column("NumberS", second).AsText(), "5");

    sink.messages.clear();
    EXPECT_TRUE(card.SaveValues({"6", date, shown + "!"})); // edited: its marks are text now
    EXPECT_EQ(Column("f1", second).AsText(), shown + "!");
}

// A field that another program wrote with bytes that are no UTF-8 shows each such piece as
// "�" and the rest as written; saved as shown, it is UTF-8 again.
TEST_F(RegisterCardTest, BytesThatAreNoUtf8ShowAsReplacementsAndSaveBackAsUtf8)
{
    db.Execute("UPDATE Contracts SET f1 = CAST(X'41636D65FF3CC0AF3E' AS TEXT) WHERE BookID = ?",
               {DbValue(second)});
    RegisterCard card(db, "Contracts", second, doc, false, {});
    card.PrepareHeader();
    const wxString R(wxUniChar(0xFFFD));
    const wxString shown = "Acme" + R + "<" + R + R + ">";
    EXPECT_EQ(card.GetItemValue(ItemIndex{2}), shown);
    EXPECT_TRUE(card.SaveValues({"5", wxString::FromUTF8("5 февраля 2024 г."), shown}));
    EXPECT_EQ(db.QueryValue("SELECT hex(CAST(f1 AS BLOB)) FROM Contracts WHERE BookID = ?",
                            {DbValue(second)})
                  .AsText(),
              "41636D65EFBFBD3CEFBFBDEFBFBD3E");
    EXPECT_EQ(Column("f1", first).AsText(), "first");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(RegisterCardTest, AnUnreadableDateOrADatabaseErrorKeepsTheCardOpen)
{
    RegisterCard card(db, "Contracts", second, doc, false, {});
    TestPage page;
    card.BuildTemplate();
    card.AttachPage(&page);
    card.OnInitDialog();
    page.texts[ValueId(ItemIndex{0})] = "77";
    page.texts[ValueId(ItemIndex{1})] = "soon";
    card.OnCommand(kIdOk, ControlEvent::Clicked);
    EXPECT_FALSE(page.ended);
    EXPECT_FALSE(card.Outcome().accepted);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].Contains("soon"));
    EXPECT_EQ(Column("Number", second).AsLong(), 2); // nothing written

    db.Execute("DROP TABLE Contracts");
    page.texts[ValueId(ItemIndex{1})] = "01.02.2024";
    card.OnCommand(kIdOk, ControlEvent::Clicked);
    EXPECT_FALSE(page.ended);
    EXPECT_FALSE(card.Outcome().accepted);
    EXPECT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(card.GetItemValue(ItemIndex{0}), "<ERROR>");
    card.AttachPage(nullptr);
}

// A number changed on the card to one that another record holds is refused with the record's
// name, and the card stays open with what was typed; a free number, and the record's own
// number kept, are stored. The card's accept step runs only after the card was saved.
TEST_F(RegisterCardTest, ATakenNumberKeepsTheCardOpenAndNamesItsRecord)
{
    db.Execute("UPDATE Contracts SET NumberS = '001' WHERE BookID = ?", {DbValue(first)});
    RegisterCard card(db, "Contracts", second, doc, false, {});
    int accepted = 0;
    card.accept = [&] { return ++accepted == 1 ? wxString("held elsewhere") : wxString(); };
    TestPage page;
    card.BuildTemplate();
    card.AttachPage(&page);
    card.OnInitDialog();
    struct Case {
        const char* number;
        bool stored;
        const char* told; // part of the message, "" for none
    };
    const Case cases[] = {
        {"1", false,
         "The number 1 is already taken in the register \"Contracts\" by record 1 "
         "(No. 001, first). Type another number; the next free number is 3."},
        {"1/b", false, "record 1"},
        {"2", false, "held elsewhere"}, // its own number: the card's accept step refuses
        {"2", true, ""},
        {"3000000000", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        sink.messages.clear();
        page.texts[ValueId(ItemIndex{0})] = c.number;
        page.texts[ValueId(ItemIndex{1})] = "01.02.2024";
        card.OnCommand(kIdOk, ControlEvent::Clicked);
        EXPECT_EQ(page.ended, c.stored);
        EXPECT_EQ(page.texts[ValueId(ItemIndex{0})], c.number);
        if (*c.told != 0) {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_TRUE(sink.messages[0].Contains(c.told)) << sink.messages[0];
        } else {
            EXPECT_TRUE(sink.messages.empty());
        }
        page.ended = false;
    }
    EXPECT_EQ(Column("Number", second).AsLong(), 3000000000LL);
    EXPECT_EQ(Column("Number", first).AsLong(), 1);
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE Number = 1").AsLong(), 1);
    card.AttachPage(nullptr);
}

TEST_F(RegisterCardTest, DeleteRemovesOnlyItsOwnRecord)
{
    RegisterCard card(db, "Contracts", second, doc, false, {});
    sink.answers.push_back(Answer::No);
    EXPECT_EQ(card.DeleteRecord(), 2);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Contracts").AsLong(), 2);
    EXPECT_EQ(doc.modified, 0);
    sink.answers.push_back(Answer::Yes);
    EXPECT_EQ(card.DeleteRecord(), 1);
    EXPECT_TRUE(card.Outcome().accepted);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Contracts").AsLong(), 1);
    EXPECT_EQ(db.QueryValue("SELECT BookID FROM Contracts").AsLong(), first);
    EXPECT_EQ(doc.modified, 1);
}

} // namespace
} // namespace varek
