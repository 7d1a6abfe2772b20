// The decimal mark and the length of a number typed as text.
#include "core/number_marks.h"

namespace varek {

namespace {

// Reads the punctuation of a typed number: TypedNumberLength finds how far the number reaches in a
// longer text, and FindDecimalMark tells the decimal mark from the group marks within a number's
// own text. Both work on indexes and change nothing. IsDigitAt is false past the end, which lets
// the others look ahead without checking bounds.
bool IsDigitAt(std::wstring_view t, size_t i)
{
    return i < t.size() && t[i] >= L'0' && t[i] <= L'9';
}

size_t DigitsFrom(std::wstring_view t, size_t i)
{
    size_t n = 0;
    while (IsDigitAt(t, i + n)) {
        ++n;
    }
    return n;
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\u00A0';
}

// The marks of one kind in a number: how many, and where the first and the last stand.
struct MarkCount {
    size_t count = 0;
    size_t first = 0;
    size_t last = 0;
    void Add(size_t i)
    {
        if (count++ == 0) {
            first = i;
        }
        last = i;
    }
};

} // namespace

size_t FindDecimalMark(std::wstring_view n, wchar_t decimal)
{
    MarkCount points;
    MarkCount commas;
    for (size_t i = 0; i < n.size(); ++i) {
        if (n[i] == L'.') {
            points.Add(i);
        } else if (n[i] == L',') {
            commas.Add(i);
        }
    }
    if (points.count > 0 && commas.count > 0) {
        // In "1.250,50" the last comma (5) lies behind the last point (1) and stands once, so 5 is
        // returned.
        const MarkCount& later = points.last > commas.last ? points : commas;
        const MarkCount& earlier = points.last > commas.last ? commas : points;
        if (later.count == 1 && later.last > earlier.last) {
            return later.last;
        }
        // Marks of both kinds mixed: the settings' mark where it stands once.
        const MarkCount& own = decimal == L',' ? commas : points;
        // For "1,234.567.890" a decimal comma gives index 1, while a decimal point, standing
        // twice, gives the length.
        return own.count == 1 ? own.first : n.size();
    }
    if (points.count == 0 && commas.count == 0) {
        return n.size();
    }
    const MarkCount& marks = points.count > 0 ? points : commas;
    const wchar_t mark = n[marks.first];
    if (marks.count > 1) {
        return n.size();
    }
    if (mark == decimal) {
        return marks.first;
    }
    // Under a decimal comma "1.250" has no decimal mark, but "1.2505" has one at 1, because four
    // digits follow.
    return DigitsFrom(n, marks.first + 1) == 3 ? n.size() : marks.first;
}

size_t TypedNumberLength(std::wstring_view t, size_t i)
{
    // The index must lie inside the text, as t[i] is read directly. A leading mark counts only
    // before a digit, as in ".5".
    if (!IsDigitAt(t, i) && !((t[i] == L'.' || t[i] == L',') && IsDigitAt(t, i + 1))) {
        return 0;
    }
    size_t j = i;
    while (j < t.size()) {
        const wchar_t c = t[j];
        if (IsDigitAt(t, j)) {
            ++j;
        } else if ((c == L'.' || c == L',') && IsDigitAt(t, j + 1)) {
            // A mark without a digit behind it ends the number, so the full stop in "1.250." is
            // left out.
            ++j;
        } else if (j > i && IsDigitAt(t, j - 1) && IsBlank(c) && DigitsFrom(t, j + 1) == 3) {
            // A blank joins only a group of exactly three digits: "1 250" is one number, "12 30"
            // ends after 12.
            ++j;
        } else if (j > i && IsDigitAt(t, j - 1) && t.substr(j, 6) == L"&nbsp;" &&
                   DigitsFrom(t, j + 6) == 3) {
            j += 6;
        } else {
            break;
        }
    }
    return j - i;
}

} // namespace varek
