// Tests of conditions: keywords, truth tables, long conditions and the interpreter's IFs.
#include "language/condition_evaluator.h"

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "language/template_interpreter.h"
#include "tests/language/interpreter_probe.h"
#include "tests/language/interpreter_test_host.h"
#include "tests/support/allocation_meter.h"

namespace varek {
namespace {

using testing::FakeHost;
using testing::U8;

TEST(FindConditionKeywordTest, FindsKeywordsOutsideQuotes)
{
    struct Case {
        const char* text;
        const char* keyword;
        int index;
    };
    const Case cases[] = {
        {"X = 1 AND Y = 2", " AND ", 5},
        {"X = 1 and Y = 2", "AND", 6},
        {"\"A AND B\" = X", " AND ", -1},
        {"AND X", " AND ", -1}, // at the very start with a leading space: not found
        {"AND X", "AND", 0},
        {"IF: X THEN y", "THEN", 6},
        {"X OR", " OR ", -1},
        {"X XOR Y", " OR ", -1},
        {"X AND Y", "ЕСЛИ", -1},
        {"X AND Y", "XOR", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindConditionKeyword(U8(c.text), U8(c.keyword)), c.index);
    }
}

// The connectives over atoms that are plain markers: every row of the truth tables, through
// the fixed forms (parentheses) and through the split.
TEST(ConditionTest, TruthTables)
{
    ConditionEvaluator evaluator;
    const wxString T = "(\"#TRUE#\")";
    const wxString F = "(\"#FALSE#\")";
    struct Case {
        wxString text;
        int result;
    };
    const Case cases[] = {
        {T + " AND " + T, 1},
        {T + " AND " + F, 0},
        {F + " AND " + T, 0},
        {F + " AND " + F, 0},
        {T + " AND NOT " + T, 0},
        {T + " AND NOT " + F, 1},
        {F + " AND NOT " + T, 0},
        {F + " AND NOT " + F, 0},
        {T + " OR " + T, 1},
        {T + " OR " + F, 1},
        {F + " OR " + T, 1},
        {F + " OR " + F, 0},
        {T + " OR NOT " + T, 1},
        {T + " OR NOT " + F, 1},
        {F + " OR NOT " + T, 0},
        {F + " OR NOT " + F, 1},
        {"NOT " + T, 0},
        {"NOT " + F, 1},
        {"!" + T, 0},
        {"!" + F, 0},
        // Three operands: AND is split first, so A OR B AND C is (A OR B) AND C.
        {T + " OR " + T + " AND " + F, 0},
        {F + " AND " + F + " OR " + T, 1},
        {T + " AND " + T + " AND NOT " + T, 0},
        {F + " OR NOT " + F, 1},
        {"((" + T + " OR " + F + ") AND " + T + ")", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(evaluator.Evaluate(c.text), c.result);
    }
}

// Groups nested thousands deep and chains of thousands of operands (a pasted text, a damaged
// template) are judged in one pass: the work, measured as the bytes the evaluation allocates,
// grows with the text's length and not with its length times its depth or its operands.
TEST(ConditionTest, LongConditionsCostInProportionToTheirText)
{
    // As the evaluators do: an atom that still holds a connective is reduced in turn.
    condition::AtomFunction atom;
    atom = [&atom](const wxString& a) {
        if (FindConditionKeyword(a, " AND ") >= 0 || FindConditionKeyword(a, " OR ") >= 0) {
            return condition::Reduce(a, atom);
        }
        const wxString t = a.Strip(wxString::both);
        return t == condition::kTrueMarker || t == "T" || t == "X = \"(T)\"" ? 1 : 0;
    };
    const auto nested = [](int levels, const wxString& inner) {
        return wxString('(', levels) + inner + wxString(')', levels);
    };
    const auto chain = [](int operands, const wxString& operand, const wxString& connective,
                          const wxString& last) {
        wxString text;
        for (int i = 0; i < operands; ++i) {
            text += operand + connective;
        }
        return text + last;
    };
    struct Case {
        wxString text;
        int result;
    };
    const Case cases[] = {
        {nested(4000, "T"), 1},
        {nested(4000, "F"), 0},
        {"NOT " + nested(4000, "F"), 1},
        {nested(2000, "T") + " AND " + nested(2000, "F OR T"), 1},
        {nested(3000, nested(1, "T") + " AND " + nested(1, "F")), 0},
        {chain(4000, "T", " AND ", "T"), 1},
        {chain(4000, "T", " AND ", "F"), 0},
        {chain(4000, "F", " OR ", "T"), 1},
        {chain(4000, "F", " OR ", "F"), 0},
        {chain(2000, "T OR F", " AND ", "F OR F"), 0},
        {chain(2000, "T OR F", " AND ", "F OR T"), 1},
        {chain(2000, "(T)", " OR ", "F"), 1},
        // A group's text inside quotes stays as written.
        {"(T) AND X = \"(T)\"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.Left(40));
        const testing::AllocationMeter meter;
        EXPECT_EQ(condition::Reduce(c.text, atom), c.result);
        EXPECT_LT(meter.TotalBytes(), 1000 * c.text.length());
    }
}

TEST(ConditionTest, InterviewEvaluator)
{
    FakeHost host;
    host.AddVariable("X", U8("Иванов"));
    host.AddVariable("N", "1,500");
    host.AddVariable("Z", "05");
    host.AddVariable("Blank", "___");
    host.AddVariable("Old", "01.01.1900");
    VariableEdit(host.AddVariable("Hidden", "yes")).SetHiddenFlag(1);
    TemplateGroup& radio = host.AddVariable("R", "none", VariableKind::CheckBoxes);
    OptionEdit(*radio.items.AddNew()).SetText("none");
    OptionEdit(*radio.items.GetAt(0)).SetHiddenFlag(1);
    host.AddVariable("One", "1");
    host.AddVariable("Two", "2");

    ConditionEvaluator evaluator;
    EXPECT_EQ(evaluator.SetVariables(&host.interview), &host.interview);
    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"X = \"ИВАНОВ\"", 1},
        {"X > \"ИВ\"", 0},
        {"X < \"ИВ\"", 1},
        {"N > 1000", 1},
        {"Z", 1},
        {"NOT Z", 1},
        {"Blank", 0},
        {"Old", 0},
        {"NOT Old", 0},
        {"Hidden", 0},
        {"NOT Hidden", 1},
        {"R", 0},
        {"One = 1 AND Two = 2", 1},
        {"(One = 1) OR (Two = 3)", 1},
        {"(One = 2) OR (Two = 3)", 0},
        {"!(One = 1)", 0},
        {"!(One = 2)", 0},
        {"NOT (One = 1)", 0},
        {"NOT (One = 2)", 1},
        {"One NOT 5", 1},
        {"One != 1", 0},
        {"Missing", 0},
        {"NOT Missing", 1},
        {"Missing = \"\"", 1},
        {"", 0},
        // '>' is found before '=' even inside quotes: "One = " and "1" compared as texts.
        {"One = \"2>1\"", 1},
        // A leading connective is no split: the whole text is one atom.
        {"OR One = 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(evaluator.Evaluate(U8(c.text)), c.result);
    }
    // Under a decimal comma the interview reads numbers as the documents do.
    host.AddVariable("Amount", "1.250", VariableKind::Number);
    host.AddVariable("Price", "1.250,50", VariableKind::Number);
    evaluator.SetVariables(&host.interview);
    NumberFormat european;
    european.thousandSeparator = L'<';
    european.decimalSeparator = L',';
    evaluator.SetNumberFormat(european);
    for (const Case& c : {Case{"Amount > 1000", 1}, Case{"Price > 1250", 1},
                          Case{"Price < 1251", 1}, Case{"N < 2", 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(evaluator.Evaluate(U8(c.text)), c.result);
    }
}

// "Contains" between a long answer and a long literal, with needles that almost match at
// every place (the case where a plain search compares the needle afresh each time).
TEST(ConditionTest, ContainsBetweenLongTexts)
{
    const wxString period = "AB";
    wxString answer;
    for (int i = 0; i < 20000; ++i) {
        answer += period;
    }
    FakeHost host;
    host.AddVariable("Long", answer + "ABC" + answer);
    ConditionEvaluator evaluator;
    evaluator.SetVariables(&host.interview);
    const auto literal = [&period](int times, const wxString& tail) {
        wxString text;
        for (int i = 0; i < times; ++i) {
            text += period;
        }
        return "\"" + text + tail + "\"";
    };
    struct Case {
        wxString text;
        int result;
    } const cases[] = {
        {"Long < " + literal(5000, "C"), 1},
        {"Long < " + literal(5000, "CA"), 1},
        {"Long < " + literal(5000, "CB"), 0},
        {"Long < " + literal(5000, "ABD"), 0},
        {"Long < \"BABC\"", 1},
        {"Long < \"BACAB\"", 0},
        {literal(5000, "ABCAB") + " > Long", 1},
        {literal(30000, "") + " > Long", 0}, // longer than the answer's run of "AB"
        {"Long < " + literal(50000, ""), 0}, // longer than the answer
        {"Long < \"ABABABABABC\"", 1},
        {"Long < \"ABABABABABD\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.Right(12));
        EXPECT_EQ(evaluator.Evaluate(c.text), c.result);
    }
}

TEST(ConditionTest, InterpreterConditions)
{
    FakeHost host;
    host.AddVariable("X", "1");
    host.AddVariable("Y", "2");
    host.AddVariable(U8("Имя"), U8("Иванов"));
    host.AddVariable("Zero", "0");
    host.AddVariable("Empty", U8("01.01.2002г."));
    host.AddVariable(U8("ДатаА"), "01.02.2013");
    host.AddVariable(U8("ДатаБ"), "15.02.2013");
    host.AddVariable("N", "1,500");
    TemplateInterpreter parser(&host);
    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"X = 1 AND Y = 2", 1},
        {"X = 1 AND Y = 3", 0},
        {"(X = 1) OR (Y = 3)", 1},
        {"X = 2 OR Y = 2 AND X = 1", 1},
        {"X = 1 OR Y = 2 AND X = 2", 0},
        {"X", 1},
        {"Zero", 0},
        {"Empty", 0},
        {"Nothing", 0},
        {"NOT Nothing", 1},
        {"!Zero", 1},
        {"Имя = \"иванов\"", 1},
        {"Имя > \"ИВ\"", 0},
        {"Имя < \"ИВ\"", 1},
        {"ДатаА < ДатаБ", 1},
        {"ДатаА >= ДатаБ", 0},
        {"ДатаА = \"1 февраля 2013\"", 1},
        {"X >= 1", 1},
        {"Y <= 1", 0},
        {"!(X = 1)", 0},
        {"!(X = 2)", 0},
        {"N > 1000", 1},
        {"X = \"2>1\"", 1},
        {"OR X = 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InterpreterProbe::ReduceCondition(parser, U8(c.text)), c.result);
    }
}

TEST(ConditionTest, IfStep)
{
    FakeHost host;
    host.AddVariable("X", "1");
    TemplateInterpreter parser(&host);
    EXPECT_EQ(InterpreterProbe::EvaluateIfForm(parser, "IF: X = 1 THEN \"yes\""), "~\"yes\"");
    EXPECT_EQ(InterpreterProbe::EvaluateIfForm(parser, "IF: X = 2 THEN \"yes\""), "~");
    EXPECT_EQ(InterpreterProbe::EvaluateIfForm(parser, "IF: X = 2 THEN \"a\" IF: X = 1 THEN \"b\""),
              "IF:  X = 1 THEN \"b\"");
    EXPECT_EQ(InterpreterProbe::DispatchCondition(parser, "xyz"), "xyz");
}

} // namespace
} // namespace varek
