#pragma once

// The check every declined field value passes before it is printed: a value keeps every word
// and every number in figures that was typed, in order. A contract that silently loses a
// party's name is worse than one with a wrong ending, so a value that fails prints as typed, and
// the failure is counted (CountOfValuesPrintedAsTyped in declension.h) for the tests and the
// benchmark to see.

#include <cstddef>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

// The words of a text: runs of characters between white space and no-break spaces that hold a
// letter or a figure (a comma set off by spaces is no word of its own).
std::size_t CountTypedWords(std::wstring_view text);

// Whether `printed` has no fewer words than `typed` and the same numbers in figures in the
// same order.
bool KeepsEveryTypedWord(std::wstring_view typed, std::wstring_view printed);

// `printed` when it keeps every typed word, else `typed` (counted).
wxString PrintedOrTyped(const wxString& typed, wxString printed);

} // namespace varek::declension
