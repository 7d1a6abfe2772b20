#pragma once

#include <wx/string.h>

namespace varek {

// Transformation codes of a command (the letter case its variable's name was written in, or
// the abbreviation prefixes).
inline constexpr int kTransformUpper = 102;
inline constexpr int kTransformCapitalizeFirst = 103;
inline constexpr int kTransformLower = 104;
inline constexpr int kTransformTitle = 105;
inline constexpr int kTransformAbbreviation = 6;
inline constexpr int kTransformInitials = 7;

// Value kinds that the transformations treat apart.
inline constexpr int kKindLegalPerson = 52;
inline constexpr int kKindPersonName = 53;

// Applies a command's transformation to a formatted value. `kind`, `name` and `firstIndex`
// are the command's: a legal person (52) is never abbreviated; a person's name (53) with
// initials (7) keeps the surname ("Иванов И.&nbsp;И."), then takes the letter case held in
// `firstIndex` (102 upper, 104 lower). Upper case keeps "&nbsp;" intact.
wxString ApplyTransformation(const wxString& value, int transformation, int kind,
                             const wxString& name, int firstIndex);

// First letters of the words of at least three letters (a two-letter word only at the end):
// "Limited Liability Company" gives "LLC" (mode 6) or "L.L.C." (mode 7). A value in capitals
// or beginning with '[' is kept; a US state under a variable whose name holds "STATE" gives
// its postal code.
wxString Abbreviate(const wxString& value, int mode, const wxString& name);

// The postal code of a US state named by the value, when the variable's name holds "STATE";
// "" otherwise. The keys are the system's own spellings (see the table).
wxString UsStateCode(const wxString& name, const wxString& value);

// A word of a person's name: code 34 the first, 35 the second, 36 the third; "Петров П.С."
// gives "П." and "С." as the second and third.
wxString PersonNamePart(const wxString& value, int code);

} // namespace varek
