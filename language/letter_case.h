// ApplyTransformation and its helpers: letter case, abbreviation and name parts of a value.
#pragma once

#include <wx/string.h>

#include "language/command_codes.h"
#include "language/format_code.h"

namespace varek {

// Applies a command's transformation to a formatted value. `kind`, `name` and `firstIndex`
// are the command's: a LegalPerson is never abbreviated; a FullName with Initials keeps the
// surname ("Иванов И.&nbsp;И."), then takes the letter case held in `firstIndex` (AllCapitals
// upper, InnerCapitals lower). Upper case keeps "&nbsp;" intact.
wxString ApplyTransformation(const wxString& value, Transformation transformation, CommandKind kind,
                             const wxString& name, int firstIndex);

// First letters of the words of at least three letters (a two-letter word only at the end):
// "Limited Liability Company" gives "LLC" (Abbreviation) or "L.L.C." (Initials). A value in
// capitals or beginning with '[' is kept; a US state under a variable whose name holds "STATE"
// gives its postal code.
wxString Abbreviate(const wxString& value, Transformation mode, const wxString& name);

// The postal code of a US state named by the value, when the variable's name holds "STATE";
// "" otherwise. The keys are the system's own spellings (see the table).
wxString UsStateCode(const wxString& name, const wxString& value);

// A word of a person's name: FirstWord the first, MiddleWords the second, LastWord the third;
// "Петров П.С." gives "П." and "С." as the second and third. Any other code gives "".
wxString PersonNamePart(const wxString& value, FormatCode code);

} // namespace varek
