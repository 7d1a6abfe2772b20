// A radio option chosen and a check option toggled in the answer of their variable.
#include "core/option_answers.h"

namespace varek {

// Applies a click on an option to its variable: the checked states change first, then the answer
// is set from the option texts. An index without an option returns false before anything is
// changed.
bool ChooseRadioOption(VariableEdit& variable, OptionIndex option)
{
    if (!variable.OptionAt(option.value)) {
        return false;
    }
    for (int k = 0; k < variable.OptionCount(); ++k) {
        variable.OptionAt(k)->SetChecked(false);
    }
    OptionEdit chosen = *variable.OptionAt(option.value);
    chosen.SetChecked(true);
    variable.SetValue(chosen.Text());
    return true;
}

bool ToggleCheckOption(VariableEdit& variable, OptionIndex option)
{
    std::optional<OptionEdit> clicked = variable.OptionAt(option.value);
    if (!clicked) {
        return false;
    }
    clicked->SetChecked(!clicked->IsChecked());
    if (variable.OptionCount() == 1 && clicked->Text().empty()) {
        variable.SetValue(clicked->IsChecked() ? wxString("on") : wxString());
        return true;
    }
    wxString value;
    // Goes through the options in their own order, so the answer does not depend on the order of
    // clicks; Trim removes the last separator.
    for (const OptionView each : variable.Options()) {
        if (each.IsChecked()) {
            value += each.Text() + " ";
        }
    }
    value.Trim(true);
    variable.SetValue(value);
    return true;
}

} // namespace varek
