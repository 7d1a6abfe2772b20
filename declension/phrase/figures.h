#pragma once

// Numbers written in figures at the head of a phrase: an ordinal ("1-й", "3-я", "5-е") that
// agrees with the phrase after it, and a number in front of an adjective and its noun
// ("26 гарнизонный военный суд"), which names the thing rather than counts it.

#include "declension/declension_codes.h"

#include <optional>

#include <wx/string.h>

namespace varek::declension {

struct DeclensionSources;

// The phrase in the case with its leading number in figures kept and, for an ordinal, its
// ending made to agree; nullopt when the phrase does not start with such a number.
std::optional<wxString> DeclineAfterAFigure(const wxString& phrase, FieldCaseCode caseCode);
// The same with the word file and dictionary of the sources a value's declension was handed.
std::optional<wxString> DeclineAfterAFigure(const wxString& phrase, FieldCaseCode caseCode,
                                            const DeclensionSources& sources);

} // namespace varek::declension
