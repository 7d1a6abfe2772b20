// Tests of date answers rewritten when the order of day and month changes.
#include "language/date_answers.h"

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/template_model.h"

using namespace varek;

namespace {

const DateReading kUsual(DateLocale::English);                  // M/d/yyyy
const DateReading kDayFirst(DateLocale::English, "dd/MM/yyyy"); // d/M with slashes
const DateReading kPointsMonthFirst(DateLocale::Russian, "MM.dd.yyyy");

TEST(DateAnswers, FiguresChangePlacesWhenTheirOrderChanges)
{
    struct Case {
        const char* typed;
        const DateReading* from;
        const DateReading* to;
        const char* expected;
    } cases[] = {
        {"01/03/2027", &kUsual, &kDayFirst, "03/01/2027"},
        {"1/3/27", &kUsual, &kDayFirst, "3/1/27"},
        {" 12-25-2026 ", &kUsual, &kDayFirst, " 25-12-2026 "},
        {"25/12/2026", &kDayFirst, &kUsual, "12/25/2026"},
        {"01.03.2027", &kDayFirst, &kPointsMonthFirst, "03.01.2027"},
        // The order of these separators stays: nothing to do.
        {"01.03.2027", &kUsual, &kDayFirst, "01.03.2027"},
        {"01/03/2027", &kDayFirst, &kDayFirst, "01/03/2027"},
        // No date in the old order, the year first, words or a time: left as typed.
        {"13/03/2027", &kUsual, &kDayFirst, "13/03/2027"},
        {"2027/03/01", &kUsual, &kDayFirst, "2027/03/01"},
        {"March 1, 2027", &kUsual, &kDayFirst, "March 1, 2027"},
        {"01/03/2027 10:30", &kUsual, &kDayFirst, "01/03/2027 10:30"},
        {"{Срок}", &kUsual, &kDayFirst, "{Срок}"},
        {"", &kUsual, &kDayFirst, ""},
    };
    for (const Case& c : cases) {
        wxString text = wxString::FromUTF8(c.typed);
        const bool changed = ConvertDateAnswer(text, *c.from, *c.to);
        EXPECT_EQ(text, wxString::FromUTF8(c.expected)) << c.typed;
        EXPECT_EQ(changed, std::string(c.typed) != c.expected) << c.typed;
        // Whatever changed names the same day as before.
        if (changed) {
            EXPECT_EQ(ParseDateTime(text, *c.to).GetValue(),
                      ParseDateTime(wxString::FromUTF8(c.typed), *c.from).GetValue());
        }
    }
}

TEST(DateAnswers, OnlyDateVariablesOfEveryLevelChange)
{
    TemplateTree interview;
    TemplatePart* page = interview.parts.AddNew();
    TemplateGroup* due = page->groups.AddNew();
    VariableEdit(*due).SetKindValue(1);
    VariableEdit(*due).SetValue("01/03/2027");
    TemplateGroup* note = page->groups.AddNew();
    VariableEdit(*note).SetKindValue(0);
    VariableEdit(*note).SetValue("01/03/2027");
    TemplateGroup* nested = page->groups.AddNew();
    VariableEdit(*nested).SetKindValue(4);
    TemplateGroup* inner = nested->nested.parts.AddNew()->groups.AddNew();
    VariableEdit(*inner).SetKindValue(1);
    VariableEdit(*inner).SetValue("12/31/2026");

    EXPECT_EQ(ConvertDateAnswers(interview, kUsual, kDayFirst), 2);
    EXPECT_EQ(VariableView(*due).Value(), "03/01/2027");
    EXPECT_EQ(VariableView(*note).Value(), "01/03/2027");
    EXPECT_EQ(VariableView(*inner).Value(), "31/12/2026");
}

} // namespace
