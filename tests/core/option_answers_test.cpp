// Tests of option clicks changing their variable's answer.
#include "core/option_answers.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/model_builders.h"

namespace varek {
namespace {

// Picks the function a row calls: Radio goes to ChooseRadioOption, Check to ToggleCheckOption.
enum class Click { Radio, Check };

// One click on a freshly built variable. The options and checked lists run in parallel and need
// equal lengths, since one index reads both; checkedAfter must not be longer than options, because
// its index goes to OptionAt and the result is dereferenced.
struct Case {
    std::vector<const char*> options;
    std::vector<bool> checked;
    Click click;
    // Zero-based. With two options, 2 is past the end, and -1 is before the start: both clicks
    // must return false and leave the answer and flags alone.
    int option;
    bool changed;
    const char* value;              // the answer after the click
    std::vector<bool> checkedAfter; // the options' flags after the click
};

TEST(OptionAnswers, AClickSetsTheOptionsAndTheAnswer)
{
    // Toggling index 1 of {true, false, true} checks the middle option, and the answer becomes the
    // checked texts joined by spaces, "а б в". A checked option without text answers "on".
    const Case cases[] = {
        {{"а", "б"}, {true, false}, Click::Radio, 1, true, "б", {false, true}},
        {{"а", "б"}, {true, false}, Click::Radio, 0, true, "а", {true, false}},
        {{"а", "б"}, {true, false}, Click::Radio, 2, false, "old", {true, false}},
        {{"а", "б", "в"}, {true, false, true}, Click::Check, 1, true, "а б в", {true, true, true}},
        {{"а", "б"}, {true, false}, Click::Check, 0, true, "", {false, false}},
        {{"Gift", "Card"}, {false, true}, Click::Check, 0, true, "Gift Card", {true, true}},
        {{""}, {false}, Click::Check, 0, true, "on", {true}},
        {{""}, {true}, Click::Check, 0, true, "", {false}},
        {{"а"}, {false}, Click::Check, -1, false, "old", {false}},
    };
    for (const Case& c : cases) {
        TemplateTree tree;
        TemplatePart* page = testing::AddPage(tree, "P");
        // The answer starts as "old", which no option spells, so a refused click shows as "old"
        // still standing.
        TemplateGroup* group = testing::AddVariable(*page, "V", VariableKind::CheckBoxes, "old");
        for (size_t k = 0; k < c.options.size(); ++k) {
            OptionEdit option(*group->items.AddNew());
            option.SetText(wxString::FromUTF8(c.options[k]));
            option.SetChecked(c.checked[k]);
        }
        VariableEdit variable(*group);
        const bool changed = c.click == Click::Radio
                                 ? ChooseRadioOption(variable, OptionIndex{c.option})
                                 : ToggleCheckOption(variable, OptionIndex{c.option});
        const wxString label =
            wxString::Format("%s %d", c.click == Click::Radio ? "radio" : "check", c.option);
        EXPECT_EQ(changed, c.changed) << label;
        EXPECT_EQ(variable.Value(), wxString::FromUTF8(c.value)) << label;
        for (size_t k = 0; k < c.checkedAfter.size(); ++k) {
            EXPECT_EQ(variable.OptionAt(static_cast<int>(k))->IsChecked(), c.checkedAfter[k])
                << label << " option " << k;
        }
    }
}

} // namespace
} // namespace varek
