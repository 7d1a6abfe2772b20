#pragma once
// The marks of a number typed as text: where its decimal mark stands and how far the number
// goes. One reading for the template language's numbers and a register's number alike.

#include <cstddef>
#include <string_view>

namespace varek {

// The one reading of the marks of a typed number, shared by the formatters, the arithmetic,
// the conditions, the answers kept across a change of the settings and a register's number.
// `number` is the number's own text (digits, '.', ',', blanks, a sign or a currency symbol);
// returns the index of its decimal mark, or its length when it has none:
// - a point and a comma both: the last mark is the decimal mark when it stands once, behind
//   every mark of the other kind ("1.250,50" and "1,250.50" are 1250.5 under any settings);
// - the settings' decimal mark standing once is the decimal mark; standing several times it
//   marks groups ("1,234,567" under a decimal comma);
// - another mark standing several times marks groups; standing once it marks a group when
//   exactly three digits follow it ("1.250" under a decimal comma is 1250) and is the decimal
//   mark otherwise ("37.50", "2,5").
// Blanks between digits always mark groups.
size_t FindDecimalMark(std::wstring_view number, wchar_t decimal);

// The length of the typed number that begins at `i` of `text`: digits, and points, commas and
// blanks (or "&nbsp;") that stand between digits ("1 250,50", "1.234.567"); 0 when no digit or
// mark followed by a digit begins there.
size_t TypedNumberLength(std::wstring_view text, size_t i);

} // namespace varek
