// NumberEnds, where the numbers of one expression end.
#pragma once

#include <cstddef>
#include <functional>

#include <wx/string.h>

namespace varek {

// Where the numbers of one expression end. A number is measured as FindNumberEnd measures the
// stretch from its first character to the next double quote, but only the characters that can
// decide where it ends are read, and the next quote and the next "0 %" (which makes a stretch
// no number) are each searched for once per expression: an expression of many numbers costs
// about its length, where measuring each number on the rest of the expression cost its length
// once per number.
class NumberEnds {
public:
    // `count` is told how many characters a measure reads before it reads them.
    NumberEnds(const wxString& text, std::function<void(size_t)> count);

    // The index of the last character of the number that begins at `i` (FindNumberEnd on the
    // text from `i` to the next double quote, counted from `i`); -1 when none begins there.
    int At(size_t i);

private:
    // The end of the characters FindNumberEnd reads from `i` in a stretch that ends at `stop`:
    // the number's characters, blanks that may stand between groups of digits, and the
    // characters after them that decide where it ends.
    size_t ReadEnd(size_t i, size_t stop) const;

    const wxString& text;
    std::function<void(size_t)> count;
    // The next occurrence of a text at or after an index; the text's length when there is none.
    struct Next {
        size_t From(const wxString& text, size_t i, const wchar_t* what);
        size_t searchedFrom = 0;
        size_t at = 0;
        bool searched = false;
    };
    Next nextQuote;
    Next nextZeroPercent;
};

} // namespace varek
