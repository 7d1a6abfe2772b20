// Where each number of an expression ends, measured once for the whole expression.
#include "language/number_ends.h"

#include <algorithm>
#include <utility>

#include "core/text_utils.h"

namespace varek {

namespace {

bool IsDigitIn(const wchar_t* p, size_t stop, size_t i)
{
    return i < stop && p[i] >= L'0' && p[i] <= L'9';
}

bool IsNumberSign(wchar_t c)
{
    return c == L'$' || c == L',' || c == L'-' || c == L'.' || (c >= L'0' && c <= L'9');
}

} // namespace

NumberEnds::NumberEnds(const wxString& textIn, std::function<void(size_t)> countIn)
    : text(textIn), count(std::move(countIn))
{
}

size_t NumberEnds::ReadEnd(size_t i, size_t stop) const
{
    const wchar_t* const p = text.wc_str();
    size_t k = i;
    while (k < stop) {
        const wchar_t c = p[k];
        if (IsNumberSign(c)) {
            ++k;
            continue;
        }
        // A blank with exactly three digits behind it may stand between groups of digits
        // (FindNumberEnd also looks at the digits in front of it).
        if ((c == L' ' || c == L'\u00A0') && IsDigitIn(p, stop, k + 1) &&
            IsDigitIn(p, stop, k + 2) && IsDigitIn(p, stop, k + 3) && !IsDigitIn(p, stop, k + 4)) {
            ++k;
            continue;
        }
        break;
    }
    // The number ends at k at the latest. A blank there is read on to the next character
    // (a colon after blanks makes the text no number), and a blank is judged by the four
    // characters behind it.
    while (k < stop && p[k] == L' ') {
        ++k;
    }
    return std::min(stop, k + 5);
}

size_t NumberEnds::Next::From(const wxString& text, size_t i, const wchar_t* what)
{
    // Searched again only when the last search began after `i` or found something before it,
    // so that the searches of one text read it about once.
    if (!searched || i < searchedFrom || at < i) {
        const size_t found = text.find(what, i);
        at = found == wxString::npos ? text.length() : found;
        searchedFrom = i;
        searched = true;
    }
    return at;
}

int NumberEnds::At(size_t i)
{
    const size_t n = text.length();
    if (i >= n) {
        return -1;
    }
    const size_t stop = nextQuote.From(text, i, L"\"");
    if (nextZeroPercent.From(text, i, L"0 %") + 3 <= stop) {
        return -1;
    }
    const size_t end = ReadEnd(i, stop);
    count(end - i);
    const int e = FindNumberEnd(text.substr(i, end - i), 0);
    return e < 0 ? -1 : static_cast<int>(i) + e;
}

} // namespace varek
