// Tests of number answers rewritten for new separators.
#include "language/number_answers.h"

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/template_model.h"

using namespace varek;

namespace {

NumberFormat Marks(wchar_t grouping, wchar_t decimal)
{
    NumberFormat format;
    format.thousandSeparator = grouping;
    format.decimalSeparator = decimal;
    return format;
}

TEST(NumberAnswers, TypedMarksAreRewrittenForTheNewSeparators)
{
    struct Case {
        const char* typed;
        NumberFormat from;
        NumberFormat to;
        const char* expected;
    };
    const NumberFormat us = Marks(L',', L'.');
    const NumberFormat european = Marks(L'<', L',');
    const Case cases[] = {
        {"1,250.50", us, european, "1 250,50"},
        {"1 250,50", european, us, "1,250.50"},
        {"-1,234,567.8 CHF", us, european, "-1 234 567,8 CHF"},
        {"$1,250", us, european, "$1 250"},
        {"1250.5", us, Marks(0, L','), "1250,5"},
        {"1,250.50", us, Marks(0, L'.'), "1250.50"},
        {"1.250,50", Marks(L'.', L','), us, "1,250.50"},
        // Marks of neither kind are read as every typed number is read: a single point before
        // three digits marks a group, a blank between groups too, a point before two digits is
        // the decimal mark, and a point and a comma make the last one the decimal mark.
        {"1.250", european, us, "1,250"},
        {"1.250,50", european, us, "1,250.50"},
        {"37.50", european, us, "37.50"},
        {"2.5", european, Marks(L'.', L','), "2,5"},
        {"1 250.50", us, european, "1 250,50"},
        {"1.250,50", us, european, "1 250,50"},
        {"1,250", european, us, "1.250"},
        // Marks not between digits end the number; groups of other sizes leave it alone.
        {"12.5.2020", us, european, "12.5.2020"},
        {"12 34", european, us, "12 34"},
        {"approx. 3", us, european, "approx. 3"},
        {"about 1,000 pieces, 5.5 kg", us, european, "about 1 000 pieces, 5.5 kg"},
        // Nothing to do.
        {"1,250.50", us, us, "1,250.50"},
        {"{Price}.5", us, european, "{Price}.5"},
        {"", us, european, ""},
    };
    for (const Case& c : cases) {
        wxString text = c.typed;
        const bool changed = ConvertNumberAnswer(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.typed;
        EXPECT_EQ(changed, text != c.typed) << c.typed;
    }
}

TEST(NumberAnswers, OnlyNumberVariablesOfEveryLevelChange)
{
    TemplateTree interview;
    TemplatePart* page = interview.parts.AddNew();
    TemplateGroup* amount = page->groups.AddNew();
    VariableEdit(*amount).SetKindValue(3);
    VariableEdit(*amount).SetValue("1,250.50");
    TemplateGroup* note = page->groups.AddNew();
    VariableEdit(*note).SetKindValue(0);
    VariableEdit(*note).SetValue("1,250.50");
    TemplateGroup* nested = page->groups.AddNew();
    VariableEdit(*nested).SetKindValue(4);
    TemplateGroup* inner = nested->nested.parts.AddNew()->groups.AddNew();
    VariableEdit(*inner).SetKindValue(3);
    VariableEdit(*inner).SetValue("7.5");

    EXPECT_EQ(ConvertNumberAnswers(interview, Marks(L',', L'.'), Marks(L'<', L',')), 2);
    EXPECT_EQ(VariableView(*amount).Value(), "1 250,50");
    EXPECT_EQ(VariableView(*note).Value(), "1,250.50");
    EXPECT_EQ(VariableView(*inner).Value(), "7,5");
}

} // namespace
