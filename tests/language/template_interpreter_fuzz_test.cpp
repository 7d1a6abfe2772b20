// Tests of the interpreter on random texts, commands and bytes, within a time bound.
#include <random>

#include <gtest/gtest.h>

#include "language/condition_evaluator.h"
#include "language/template_interpreter.h"
#include "tests/language/interpreter_probe.h"
#include "tests/language/interpreter_test_host.h"
#include "tests/support/time_bound.h"

namespace varek {
namespace {

using testing::FakeHost;
using testing::TimeBound;
using testing::U8;

// Each test's rounds take a few seconds; far past that, the interpreter is looping.
constexpr std::chrono::seconds kFuzzTimeBound{120};

// Pieces that the interpreter treats specially, so that random texts reach its odd corners:
// braces, quotes, markers, keywords, operators, prefixes, indexes, table and block words.
const char* const kPieces[] = {
    "{",
    "{",
    "}",
    "}",
    "\"",
    "\"",
    " ",
    " ",
    "IF ",
    "IF:",
    " THEN ",
    " ELSE ",
    " AND ",
    " OR ",
    "NOT ",
    "!",
    "(",
    ")",
    "=",
    "<",
    ">",
    ">=",
    "!=",
    "+",
    "-",
    "*",
    "/",
    "\\",
    "^",
    "%",
    ",",
    ":",
    ".",
    "[",
    "]",
    "[2ПО5]",
    "[0]",
    "[-3]",
    "¶",
    "‡",
    "&ASSIGN;",
    "~",
    "\"#TRUE#\"",
    "#FALSE#",
    "TABLE:",
    "CELL:",
    "ROW:",
    ":TABLE",
    "БЛОК:",
    "WITHNUMBEROFCLAUSE",
    "X",
    "Сумма",
    "Дата",
    "ФИО",
    "Loop",
    "Party.Name",
    "0",
    "7",
    "12.5",
    "1,000",
    "01.02.2013",
    "99999999999999999999",
    "\r\n",
    "INWORDS:",
    "GENITIVE:",
    "CURRENCYINWORDS:",
    "HE:",
    "LONG:",
    "FRACTION:",
    "INITIALS:",
    "FORMAT:",
    "DAY:",
    "x.png",
    "PAGENUMBER",
    "ENDOFTABLE",
    "B:",
    ":BI",
    "year",
    "ДАТАДОКУМЕНТА",
    "\xC2\xA0",
    "_PATH",
    "sqrt(",
    "2^3^2",
    "ЕСЛИ ",
    "ИНАЧЕ",
};

wxString RandomText(std::mt19937& random, int pieces)
{
    std::uniform_int_distribution<size_t> pick(0, std::size(kPieces) - 1);
    wxString text;
    for (int i = 0; i < pieces; ++i) {
        text += U8(kPieces[pick(random)]);
    }
    return text;
}

class TemplateInterpreterFuzzTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.AddVariable("X", "1");
        host.AddVariable(U8("Сумма"), "1,500.25");
        host.AddVariable(U8("Дата"), "01.02.2013");
        host.AddVariable(U8("ФИО"), U8("Петров Пётр Петрович"));
        host.AddVariable("Loop", "{Loop}{X}{Loop}");
        TemplateGroup& party = host.AddVariable("Party", "");
        FakeHost::AddField(party, "Name", "{Party.Name}");
    }

    FakeHost host;
};

TEST_F(TemplateInterpreterFuzzTest, RandomTextsExpandWithoutCrashOrHang)
{
    std::mt19937 random(20131205);
    std::uniform_int_distribution<int> length(1, 40);
    const TimeBound bound(kFuzzTimeBound);
    for (int round = 0; round < 3000; ++round) {
        const wxString text = RandomText(random, length(random));
        SCOPED_TRACE(text.utf8_string());
        ASSERT_TRUE(bound.Within()) << "round " << round;
        host.viewMode = static_cast<ViewMode>(round % 3);
        TemplateInterpreter parser(&host);
        const wxString html = parser.ExpandText(text);
        // A text without commands comes back as it is.
        if (text.Find('{') == wxNOT_FOUND && text.Find('}') == wxNOT_FOUND) {
            EXPECT_EQ(html, text);
        }
        if (host.assigned.GetCount() > 200) {
            host.assigned.items.RemoveAll();
        }
    }
}

TEST_F(TemplateInterpreterFuzzTest, RandomCommandsAndConditionsNeverFail)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 12);
    ConditionEvaluator interview;
    interview.SetVariables(&host.interview);
    const TimeBound bound(kFuzzTimeBound);
    for (int round = 0; round < 3000; ++round) {
        const wxString text = RandomText(random, length(random));
        SCOPED_TRACE(text.utf8_string());
        ASSERT_TRUE(bound.Within()) << "round " << round;
        TemplateCommand command(&host);
        command.Classify(text);
        EXPECT_GE(static_cast<int>(command.kind), 0);
        const int a = interview.Evaluate(text);
        EXPECT_TRUE(a == 0 || a == 1);
        // A self-referring value stops with the limit error, which ExpandText turns into
        // its red message; nothing else escapes.
        try {
            TemplateInterpreter parser(&host);
            const int b = InterpreterProbe::ReduceCondition(parser, text);
            EXPECT_TRUE(b == 0 || b == 1);
        } catch (const ExpansionLimitError&) {
        }
    }
}

TEST_F(TemplateInterpreterFuzzTest, RandomBytesOfEveryKind)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<int> code(1, 0x44F);
    const TimeBound bound(kFuzzTimeBound);
    for (int round = 0; round < 1000; ++round) {
        ASSERT_TRUE(bound.Within()) << "round " << round;
        wxString text;
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            text += wxUniChar(code(random));
        }
        TemplateInterpreter parser(&host);
        parser.ExpandText(text);
        parser.ExpandText("{" + text + "}");
    }
}

// The bound itself: a call that never returns ends the run soon after the bound.
TEST(FuzzTimeBound, AHangEndsTheRun)
{
    EXPECT_EXIT(
        {
            const TimeBound bound(std::chrono::seconds(2));
            std::this_thread::sleep_for(std::chrono::seconds(60));
        },
        ::testing::ExitedWithCode(1), "past its time bound");
}

} // namespace
} // namespace varek
