// Words of a value that is no name and no date, pronouns, and a line of a wrapped text.
#pragma once

#include <functional>
#include <optional>

#include <wx/string.h>

#include "declension/declension_codes.h"
#include "language/command_codes.h"
#include "language/format_code.h"
#include "language/number_parts.h"
#include "language/template_date.h"

namespace varek {

// A word of a value that is no person's name and no date: FirstWord the first word, MiddleWords
// the middle words, LastWord the last word ("Alpha Beta Gamma Delta": "Alpha", "Beta Gamma",
// "Delta"). A value of only blanks and punctuation gives "".
wxString WordOfValue(const wxString& value, FormatCode code);

// The gender kept for a variable (none when none is), asked by the upper-cased variable name
// without spaces.
using GenderLookup = std::function<std::optional<NameGenderCode>(const wxString& key)>;

// The English pronoun of a format code (He "HE:", His "HIS:", Him "HIM:", Himself "HIMSELF:") that
// agrees with the person the variable holds: the interview variable's gender, else the gender
// kept with an assignment, else the gender the name itself tells for sure (GenderOfPersonName);
// a unisex name is female when written like "SAsha" (two capitals).
wxString FormatPronoun(FormatCode formatCode, const wxString& variableName, const wxString& value,
                       const GenderLookup& interviewGender, const GenderLookup& assignedGender);

// The fixed format "FORMAT:": a Number grouped, a Date as "05 March 2010" from `date`,
// anything else unchanged.
wxString FormatValue(const wxString& value, CommandKind kind, const TemplateDate& date,
                     const NumberFormat& format);

// Line `line` (from 1) of the value wrapped at `width` characters; "&nbsp;" when the value
// has fewer lines. Each line ends before the last blank within the width, or is cut at the
// width when it holds none.
wxString LineOfWrappedText(const wxString& value, int line, int width);

} // namespace varek
