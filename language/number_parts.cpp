// Numbers found and split in typed text: decimal marks, ambiguous numbers, plain numbers and
// leading whole numbers.
#include "language/number_parts.h"

#include <algorithm>

#include "core/text_utils.h"
#include "language/number_words_en.h"
#include "language/number_words_ru.h"

namespace varek {

// Reads the number a typed text begins with and writes it again as plain digits, grouped digits,
// an amount with its currency symbol, or words. FindNumberEnd tells where the number stops and
// FindDecimalMark where its whole part does; SplitRange turns that stretch into NumberPieces, from
// which the grouped and currency forms are built. PlainNumber and its helpers take another path:
// they walk the characters once and refuse a number whose group marks are misplaced. Nothing is
// kept between calls, as the separators come in with each NumberFormat.
wxString CutAfterNumber(const wxString& text)
{
    wxString clean = text;
    if (clean.Find('"') != wxNOT_FOUND)
        clean.Replace(L"\"", L"");
    const int end = FindNumberEnd(clean, 0);
    if (end < 0)
        return wxString();
    return clean.Left(static_cast<size_t>(end) + 1);
}

namespace {

bool IsDigitAt(std::wstring_view t, size_t i)
{
    return i < t.size() && t[i] >= L'0' && t[i] <= L'9';
}

// A minus sign stays in the whole part, so callers must expect it: "-1,234.56" with a decimal
// point gives "-1234" and "56". The fraction is copied as it stands, with no check that it holds
// digits.
void SplitRange(const wchar_t* cut, size_t length, wchar_t decimal, NumberPieces& pieces)
{
    const size_t mark = FindDecimalMark(std::wstring_view(cut, length), decimal);
    pieces.whole.clear();
    pieces.whole.reserve(mark);
    for (size_t i = 0; i < mark; ++i) {
        const wchar_t c = cut[i];
        if (c != L'.' && c != L',' && c != L'$' && c != L' ' && c != L'\u00A0')
            pieces.whole << c;
    }
    // FindDecimalMark returns the length when there is no decimal mark. Without this test the
    // count below would wrap around to a huge size.
    if (mark != length)
        pieces.fraction.assign(cut + mark + 1, length - mark - 1);
    else
        pieces.fraction.clear();
}

} // namespace

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\u00A0';
}

size_t DigitsFrom(std::wstring_view t, size_t i)
{
    size_t n = 0;
    while (IsDigitAt(t, i + n))
        ++n;
    return n;
}

} // namespace

bool IsAmbiguousNumber(std::wstring_view n, const NumberFormat& format)
{
    const wchar_t decimal = format.Decimal();
    const wchar_t grouping = format.thousandSeparator == L'<' ? L' ' : format.thousandSeparator;
    // The length stands for "no mark met yet". A second mark of either kind ends the test, since
    // only a number with a single mark can be ambiguous.
    size_t at = n.size();
    for (size_t i = 0; i < n.size(); ++i) {
        if (n[i] == L'.' || n[i] == L',') {
            if (at != n.size())
                return false;
            at = i;
        }
    }
    return at != n.size() && n[at] != decimal && n[at] != grouping &&
           FindDecimalMark(n, decimal) == n.size();
}

namespace {

// PlainNumber appended to `out`; false, with `out` as it was, when the number is none of these
// settings.
bool AppendPlainNumber(std::wstring_view n, const NumberFormat& format, wxString& out)
{
    // Remembered so that a refusal halfway through can take back just this number and leave the
    // caller's earlier text in `out`.
    const size_t start = out.length();
    const size_t mark = FindDecimalMark(n, format.Decimal());
    for (size_t i = 0; i < n.size(); ++i) {
        const wchar_t c = n[i];
        if (IsDigitAt(n, i)) {
            out += c;
        } else if (i == mark) {
            out += L'.';
        } else if (c == L'.' || c == L',' || IsBlank(c) || c == L'&') {
            // A group mark stands between groups of three digits.
            if (i > mark || DigitsFrom(n, i + (c == L'&' ? 6 : 1)) != 3) {
                out.erase(start);
                return false;
            }
            // The group behind "&nbsp;" begins six characters on. Five are skipped here and the
            // loop's own step takes the sixth.
            if (c == L'&')
                i += 5;
        }
    }
    return out.length() > start;
}

} // namespace

wxString PlainNumber(std::wstring_view n, const NumberFormat& format)
{
    wxString out;
    out.reserve(n.size());
    AppendPlainNumber(n, format, out);
    return out;
}

namespace detail {

// The length is returned even when the number is refused: WithPlainNumbers needs it to pass those
// characters on one by one, without starting a new number in the middle of the refused one.
size_t AppendPlainNumberAt(std::wstring_view text, size_t i, const NumberFormat& format,
                           wxString& out, bool& appended)
{
    const size_t length = TypedNumberLength(text, i);
    const size_t start = out.length();
    // Written in place: no text is made for each number of an answer.
    appended = length > 0 && AppendPlainNumber(text.substr(i, length), format, out);
    if (appended && out[start] == L'.') {
        out.insert(start, 1, L'0');
    }
    return length;
}

} // namespace detail

NumberPieces SplitCutNumber(const wxString& cut, const NumberFormat& format)
{
    NumberPieces pieces;
    SplitRange(cut.wc_str(), cut.length(), format.Decimal(), pieces);
    return pieces;
}

// `pieces` is left as it was when the result is false. Only a text with double quotes is copied;
// any other is split in its own buffer.
bool SplitNumber(const wxString& text, const NumberFormat& format, NumberPieces& pieces)
{
    if (text.find(L'"') != wxString::npos) {
        const wxString cut = CutAfterNumber(text);
        if (cut.empty())
            return false;
        SplitRange(cut.wc_str(), cut.length(), format.Decimal(), pieces);
        return true;
    }
    const int end = FindNumberEnd(text, 0);
    if (end < 0)
        return false;
    SplitRange(text.wc_str(), std::min(text.length(), static_cast<size_t>(end) + 1),
               format.Decimal(), pieces);
    return true;
}

wxString IntegerPartOf(const wxString& text, const NumberFormat& format)
{
    wxString clean = text;
    if (clean.Find('$') != wxNOT_FOUND)
        clean.Replace(L"$", L"");
    return SplitCutNumber(CutAfterNumber(clean), format).whole;
}

wxString FractionPartOf(const wxString& text, const NumberFormat& format)
{
    return SplitCutNumber(CutAfterNumber(text), format).fraction;
}

wxString FormatGroupedNumber(const wxString& text, const NumberFormat& format)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    const wxString& whole = pieces.whole;
    const wchar_t* const w = whole.wc_str();
    const size_t length = whole.length();

    // Room for the whole result is made first.
    const bool spaceMark = format.thousandSeparator == L'<';
    const bool spaceDecimal = format.Decimal() == L'<';
    const size_t first = length > 0 && w[0] == L'-' ? 1 : 0;
    // The sign is not counted among the digits: "-123456" has six, so (7 - 1 - 1) / 3 gives one
    // mark. The 8 added to the reserve below covers "&nbsp;" as decimal mark and two fraction
    // digits.
    const size_t marks = format.thousandSeparator && length > first ? (length - first - 1) / 3 : 0;
    wxString out;
    out.reserve(length + marks * (spaceMark ? 6 : 1) + 8);
    if (first == 1)
        out += L'-';
    for (size_t i = first; i < length; ++i) {
        out += w[i];
        // Digits still to come. In "1234567" a mark follows the 1 (six to come) and the 4 (three
        // to come), and none follows the last digit.
        const size_t right = length - i - 1;
        if (format.thousandSeparator && right > 0 && right % 3 == 0) {
            if (spaceMark)
                out += L"&nbsp;";
            else
                out += format.thousandSeparator;
        }
    }
    if (spaceDecimal)
        out += L"&nbsp;";
    else
        out += format.Decimal();
    // The hundredths as PadTwoDigits writes them: the first two figures, or a zero added.
    const wxString& fraction = pieces.fraction;
    if (fraction.empty())
        out += L"00";
    else if (fraction.length() == 1)
        (out += fraction.wc_str()[0]) += L'0';
    else
        out.append(fraction.wc_str(), 2);
    return out;
}

wxString FormatCurrency(const wxString& text, const NumberFormat& format,
                        const CurrencyFormat& currency)
{
    const wxString grouped = FormatGroupedNumber(text, format);
    // A number that was found has at least a decimal mark and two figures here, so empty can only
    // mean that there was none, and no symbol is written alone.
    if (grouped.empty())
        return wxString();
    switch (currency.symbolPlacement) {
    case 0:
        return currency.symbol + grouped;
    case 1:
        return grouped + currency.symbol;
    default:
        return grouped + L"&nbsp;" + currency.symbol;
    }
}

wxString NumberInWords(const wxString& text, bool russian, const NumberFormat& format,
                       const CurrencyFormat& currency, FieldCaseCode fieldCase)
{
    wxString word = text;
    const int space = word.Find(' ');
    // Only the first blank is looked at. "12 apples" is cut to "12 ", while in "1 234 apples" the
    // blank belongs to the number and the formatter finds the end itself.
    if (space != wxNOT_FOUND && !IsGroupSpaceAt(word, static_cast<size_t>(space)))
        word.Truncate(static_cast<size_t>(space) + 1);
    if (russian)
        return RussianAmountInWords(word, kAmountNumber, format, currency, fieldCase);
    return EnglishAmountInWords(word, kAmountNumber, format, currency);
}

} // namespace varek
