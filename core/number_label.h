// The six numbering counters of one rendering and the label a numbered paragraph gets.
#pragma once

#include <array>

#include <wx/string.h>

#include "core/model_codes.h"

namespace varek {

// The six numbering counters of one rendering (upper series, three decimal levels, lower
// series, lower-case Roman numerals).
using NumberingCounters = std::array<int, 6>;

// The words of number `value` for the styles that print words (ordinal and cardinal words,
// with the style's letter case).
using NumberWordsFunction = wxString (*)(NumberingStyle style, int value);

// The label of numbering style `style`, advancing and clearing `counters` as the style does;
// no "&nbsp;" and no layout (a bullet is "&bull;&nbsp;"). A style without a name has no
// label; without `words` the styles that print words have none either.
wxString FormatNumberLabel(NumberingStyle style, NumberingCounters& counters,
                           NumberWordsFunction words);

} // namespace varek
