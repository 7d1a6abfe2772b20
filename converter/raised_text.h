#pragma once

// Raised and lowered text (a document's superscript and subscript runs) written with the
// characters that show it raised or lowered on any line, and read back for the word check.

#include <wx/string.h>

namespace varek {

// Where a run's text stands against the line.
enum class TextLevel { Line, Raised, Lowered };

// `text` in the raised or lowered forms of its characters; blanks stay as they are. False,
// with `text` untouched, when a character has no such form (a Cyrillic letter, "q", a
// comma): the text then stays on the line.
bool WriteAtLevel(wxString& text, TextLevel level);

// The character a raised or lowered form stands for ("²" for "2"), or `c` itself.
wchar_t CharacterOnTheLine(wchar_t c);

} // namespace varek
