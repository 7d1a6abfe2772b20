// A typed number answer is one value wherever the program reads it: on the page as shown, in
// the arithmetic, in words, in a condition of the document and of the interview itself, and on
// the register card.

#include <gtest/gtest.h>

#include "core/app_options.h"
#include "core/interview_view.h"
#include "core/template_document.h"
#include "interview/interview_dialog.h"
#include "interview/register_card.h"
#include "language/template_interpreter.h"
#include "platform/messages.h"
#include "registers/register_table_reader.h"
#include "tests/interview/interview_fixture.h"
#include "tests/language/interpreter_test_host.h"
#include "tests/support/register_rows.h"

namespace varek {
namespace {

using testing::FakeHost;
using testing::U8;

// Runs a table of typed numbers, each under its own pair of marks, through the template
// interpreter, an interview dialog and a register card. Every row sets the marks first, both in
// the interpreter's host and in the global options, and then compares what each reader makes of
// the same text. The fixture supplies a register with a single record and a one-field card, and
// puts the global marks back afterwards. The card rows all write to that one record, so each
// stored number replaces the one before.
struct Marks {
    wchar_t grouping;
    wchar_t decimal;
};

class TypedNumberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.Open(testing::TempHome::Text(home.Root() / "archives.mdb"),
                            SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        record = varek::testing::AddTestRecord(db, "Contracts", {}).recordId;
        TemplatePart* page = testing::AddPage(doc.body.interview, "Card", 0, 0);
        VariableEdit(*testing::AddInterviewVariable(page, VariableKind::Text, "Number"))
            .SetOnCardFlag(1);
    }
    void TearDown() override
    {
        g_AppOptions.thousandsSeparator = grouping;
        g_AppOptions.decimalSeparator = decimal;
    }

    // The register's number of the record after the card saved `typed` as its number.
    long long CardNumber(const wxString& typed)
    {
        // A new card is built for each call, so it is prepared under the marks of the current row.
        // A failed save is reported but does not stop the query, which then returns the number
        // left by an earlier row.
        RegisterCard card(db, "Contracts", record, doc, false, {});
        card.PrepareHeader();
        EXPECT_TRUE(card.SaveValues({typed}));
        return db
            .QueryValue(wxString::Format("SELECT Number FROM Contracts WHERE BookID = %lld",
                                         static_cast<long long>(record)))
            .AsLong();
    }

    // Both marks are copied while the fixture is constructed, before the test body changes the
    // options, so TearDown can restore them even after a failed assertion.
    const wchar_t grouping = g_AppOptions.thousandsSeparator;
    const wchar_t decimal = g_AppOptions.decimalSeparator;
    testing::TempHome home;
    SqliteDatabase db;
    TemplateDocument doc;
    std::int64_t record = 0;
    RecordingMessageSink sink;
};

TEST_F(TypedNumberTest, OneAnswerIsOneValueOnThePageInConditionsAndOnTheCard)
{
    // With '<' as the grouping mark, FORMAT writes &nbsp; between the groups, and typed dots or
    // spaces are still read as grouping: "1.250,50" and "1 250,50" are both 1250.5.
    const Marks european{L'<', L','};
    const Marks us{L',', L'.'};
    const Marks points{L'.', L','};
    // The digits after a lone mark matter as well as the marks in force. "1.250" is 1250 under the
    // european marks but 1.25 under the us ones, where the dot is the decimal mark, while "37.50"
    // is 37.5 even under the european marks. The card keeps the whole part only, so 37.5 is stored
    // as 37. A card value of 0 marks a text the card must refuse.
    const struct {
        Marks marks;
        const char* typed;
        const char* shown;        // {FORMAT:Amount}
        const char* doubled;      // {Amount*2}
        const char* words;        // {INWORDS:Amount}
        const char* overThousand; // {IF Amount > 1000 ...}
        long long card;           // the register's number when typed as the card's number
    } cases[] = {
        {european, "1.250,50", "1&nbsp;250,50", "2501", "One thousand two hundred fifty point five",
         "yes", 1250},
        {european, "1 250,50", "1&nbsp;250,50", "2501", "One thousand two hundred fifty point five",
         "yes", 1250},
        {european, "1.250", "1&nbsp;250,00", "2500", "One thousand two hundred fifty", "yes", 1250},
        {european, "37.50", "37,50", "75", "Thirty-seven point five", "no", 37},
        {european, "3.14159", "3,14", "6,28", "Three point one four one five nine", "no", 3},
        {us, "1.250,50", "1,250.50", "2,501", "One thousand two hundred fifty point five", "yes",
         1250},
        {us, "1,250", "1,250.00", "2,500", "One thousand two hundred fifty", "yes", 1250},
        {us, "1.250", "1.25", "2.50", "One point two five", "no", 1},
        {us, "2,5", "2.50", "5", "Two point five", "no", 2},
        {points, "1.250", "1.250,00", "2500", "One thousand two hundred fifty", "yes", 1250},
        {points, "1.234.567,8", "1.234.567,80", "2469135,60",
         "One million two hundred thirty-four thousand five hundred sixty-seven point eight", "yes",
         0}, // longer than the card's number column (10): refused there, not cut
        {points, "1.234.567", "1.234.567,00", "2469134",
         "One million two hundred thirty-four thousand five hundred sixty-seven", "yes", 1234567},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FakeHost host;
        // The interpreter gets its marks through the host. The dialog and the card are given no
        // host, so the global options must carry the same pair, or the readers would be compared
        // under different rules.
        host.numberFormat.thousandSeparator = c.marks.grouping;
        host.numberFormat.decimalSeparator = c.marks.decimal;
        g_AppOptions.thousandsSeparator = c.marks.grouping;
        g_AppOptions.decimalSeparator = c.marks.decimal;
        host.AddVariable("Amount", U8(c.typed), VariableKind::Number);
        host.AddVariable("Quantity", "1", VariableKind::Number);
        TemplateInterpreter parser(&host);
        EXPECT_EQ(parser.ExpandText("{FORMAT:Amount}"), U8(c.shown));
        EXPECT_EQ(parser.ExpandText("{Amount*2}"), U8(c.doubled));
        // Quantity is 1, so the product must print exactly like the answer itself; a value misread
        // or rounded on assignment would show here. The assignment adds no text of its own.
        EXPECT_EQ(parser.ExpandText("{Total=Amount*Quantity}{FORMAT:Total}"), U8(c.shown));
        EXPECT_EQ(parser.ExpandText("{INWORDS:Amount}"), U8(c.words));
        EXPECT_EQ(parser.ExpandText("{IF Amount > 1000 THEN \"yes\" ELSE \"no\"}"),
                  U8(c.overThousand));
        // The interview's own hide condition reads the answer under the same marks.
        TemplateTree tree;
        TemplatePart* page = testing::AddPage(tree, "Page");
        testing::AddInterviewVariable(page, VariableKind::Number, "Amount");
        testing::AddInterviewVariable(page, VariableKind::Text, "Note", "", "Amount > 1000");
        InterviewDialog interview(nullptr, {}, tree, PageIndex{}, {});
        // Setting the answer must re-evaluate the condition of Note at once, since nothing else is
        // called before the flag is read. The flag is 1 when the condition holds: 1250 hides Note,
        // 37.5 leaves it shown.
        interview.SetItemValue(ItemIndex{0}, U8(c.typed));
        EXPECT_EQ(VariableView(*interview.GetTemplateTree().GetAt(0)->GetAt(1)).HiddenFlag(),
                  std::string(c.overThousand) == "yes" ? 1 : 0);
        if (c.card != 0) {
            EXPECT_EQ(CardNumber(U8(c.typed)), c.card);
        } else {
            // "1.234.567,8" has 11 characters with its marks, one more than the column takes. The
            // single message is cleared so that the check after the loop covers the other rows.
            RegisterCard card(db, "Contracts", record, doc, false, {});
            card.PrepareHeader();
            EXPECT_FALSE(card.SaveValues({U8(c.typed)}));
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_TRUE(sink.messages[0].Contains("at most 10 characters")) << sink.messages[0];
            sink.messages.clear();
        }
    }
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace varek
