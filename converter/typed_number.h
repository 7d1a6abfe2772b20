#pragma once

#include <wx/string.h>

namespace varek {

// Numbering kinds of a number typed at the start of a paragraph.
constexpr int kTypedNumberNone = 0;
// The mode value of `DetectTypedNumber` that cuts the number off.
constexpr int kTypedNumberStrip = 2;

// Recognises a typed number ("1.", "1.2.", "а)", "IV.", "Статья 5") at the start of `text`.
// On entry `kind` selects the mode: kTypedNumberStrip returns the text without its number,
// any other value returns the number's word. On return `kind` holds the kind found (1 to 13;
// 0 for none).
wxString DetectTypedNumber(wxString text, int& kind);

} // namespace varek
