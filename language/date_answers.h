// Date answers typed in figures rewritten when the reading order of day and month changes.
#pragma once

#include <wx/string.h>

#include "platform/date_format.h"

namespace varek {

class TemplateTree;

// A date answer typed in figures, rewritten for another order of day and month: "01/03/2027"
// read month first (3 January) becomes "03/01/2027" when slashes are read day first, so that
// the answer keeps its day. Only a date in figures whose separator changes its order and that
// names a day in the old order changes; everything else about the text stays. Returns whether
// the text changed.
bool ConvertDateAnswer(wxString& text, const DateReading& from, const DateReading& to);

// Every date variable of the interview (nested interviews included) gets its answer rewritten
// by ConvertDateAnswer, so that answers keep their day when the short date picture changes.
// Returns how many answers changed.
int ConvertDateAnswers(TemplateTree& interview, const DateReading& from, const DateReading& to);

} // namespace varek
