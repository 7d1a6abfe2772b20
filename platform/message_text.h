// The texts of messages: a value from outside the program quoted cut to a few dozen
// characters, and a text broken into lines of a box's width.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <wx/string.h>

namespace varek {

// The most characters of a value a message quotes.
inline constexpr size_t kQuotedValueLength = 40;

// `value` (read from a file, typed, or written by another program) as a message quotes it: its
// control characters as spaces, so that it keeps to its line, and cut after
// kQuotedValueLength characters with "…" when it is longer. A message stays readable and its
// box small whatever the value holds.
wxString ValueForMessage(const wxString& value);

// `text` broken into lines no wider than `width`: at the spaces between words, its own line
// ends kept, and a word wider than a line (a long path) cut after its last '/' that fits, or
// where it fits. `extents` gives the width of each start of the text it is handed (the width
// of its first character, of its first two, ...): each line of `text` is measured once, so
// the time grows with the length of the text, however long its words.
wxString WrapToWidth(const wxString& text, int width,
                     const std::function<std::vector<int>(const wxString&)>& extents);

} // namespace varek
