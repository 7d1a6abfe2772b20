// How a click on an option changes the answer of its variable.
#pragma once

#include "core/dialog_indexes.h"
#include "core/interview_view.h"

namespace varek {

// How a click on an option changes the answer of its variable, wherever a variable's options
// are shown (the interview, the record editor).

// A radio button: only `option` is checked and the answer is its text. False (nothing
// changed) when the variable has no such option.
bool ChooseRadioOption(VariableEdit& variable, OptionIndex option);

// A check box: `option` is checked or unchecked, and the answer becomes the texts of the
// checked options, separated by spaces; a lone option without text answers "on" or "". False
// (nothing changed) when the variable has no such option.
bool ToggleCheckOption(VariableEdit& variable, OptionIndex option);

} // namespace varek
