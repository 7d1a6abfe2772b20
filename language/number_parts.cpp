#include "language/number_parts.h"

#include <algorithm>

#include "core/text_utils.h"
#include "language/number_words_en.h"
#include "language/number_words_ru.h"

namespace varek {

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

// Where the fraction of a typed number begins: the index of its decimal mark, or `length`.
// The settings' decimal mark when it stands once; when it stands several times it marks groups
// ("1,234,567" with a decimal comma), and a single point or comma behind the last of them is the
// decimal mark. Without the settings' mark, a point or a comma that stands once and is followed
// by one or two digits at the end is the decimal mark, as a group has three digits: "2.00" and
// "123456.78" with a decimal comma, "15 000,50" and "2,5" with a decimal point; followed by
// three digits it marks a group ("1.234", "1,234").
size_t FindDecimalMark(const wchar_t* cut, size_t length, wchar_t decimal)
{
    size_t count = 0;
    size_t first = length;
    size_t last = length;
    size_t points = 0;
    size_t commas = 0;
    size_t lastOther = length;
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = cut[i];
        if (c == decimal) {
            ++count;
            if (first == length)
                first = i;
            last = i;
        } else if (c == L'.' || c == L',') {
            lastOther = i;
            ++(c == L'.' ? points : commas);
        }
    }
    if (count == 1)
        return first;
    if (count > 1)
        return lastOther != length && lastOther > last ? lastOther : length;
    if (lastOther == length || (cut[lastOther] == L'.' ? points : commas) != 1)
        return length;
    const size_t digits = length - lastOther - 1;
    bool allDigits = digits >= 1 && digits <= 2;
    for (size_t i = lastOther + 1; i < length && allDigits; ++i)
        allDigits = cut[i] >= L'0' && cut[i] <= L'9';
    return allDigits ? lastOther : length;
}

void SplitRange(const wchar_t* cut, size_t length, wchar_t decimal, NumberPieces& pieces)
{
    const size_t mark = FindDecimalMark(cut, length, decimal);
    pieces.whole.clear();
    pieces.whole.reserve(mark);
    for (size_t i = 0; i < mark; ++i) {
        const wchar_t c = cut[i];
        if (c != L'.' && c != L',' && c != L'$' && c != L' ' && c != L'\u00A0')
            pieces.whole << c;
    }
    if (mark != length)
        pieces.fraction.assign(cut + mark + 1, length - mark - 1);
    else
        pieces.fraction.clear();
}

} // namespace

bool IsTypedDecimalComma(std::wstring_view t, size_t i)
{
    size_t end = i + 1;
    while (IsDigitAt(t, end)) {
        ++end;
    }
    const size_t digits = end - i - 1;
    if (digits < 1 || digits > 2 || (end < t.size() && (t[end] == L',' || t[end] == L'.'))) {
        return false;
    }
    if (i == 0 || !IsDigitAt(t, i - 1)) {
        return false;
    }
    // Back to the number's first digit; a blank belongs to it between digits only.
    for (size_t k = i; k-- > 0;) {
        const wchar_t c = t[k];
        if (c == L',' || c == L'.') {
            return false;
        }
        if ((c == L' ' || c == L'\u00A0') && !IsDigitAt(t, k - 1)) {
            break;
        }
        if (c != L' ' && c != L'\u00A0' && !IsDigitAt(t, k)) {
            break;
        }
    }
    return true;
}

NumberPieces SplitCutNumber(const wxString& cut, const NumberFormat& format)
{
    NumberPieces pieces;
    SplitRange(cut.wc_str(), cut.length(), format.Decimal(), pieces);
    return pieces;
}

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
    const size_t marks = format.thousandSeparator && length > first ? (length - first - 1) / 3 : 0;
    wxString out;
    out.reserve(length + marks * (spaceMark ? 6 : 1) + 8);
    if (first == 1)
        out += L'-';
    for (size_t i = first; i < length; ++i) {
        out += w[i];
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
                       const CurrencyFormat& currency, int fieldCase)
{
    wxString word = text;
    const int space = word.Find(' ');
    if (space != wxNOT_FOUND && !IsGroupSpaceAt(word, static_cast<size_t>(space)))
        word.Truncate(static_cast<size_t>(space) + 1);
    if (russian)
        return RussianAmountInWords(word, kAmountNumber, format, currency, fieldCase);
    return EnglishAmountInWords(word, kAmountNumber, format, currency);
}

} // namespace varek
