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

void SplitRange(const wchar_t* cut, size_t length, wchar_t decimal, NumberPieces& pieces)
{
    size_t first = length;
    size_t last = length;
    for (size_t i = 0; i < length; ++i) {
        if (cut[i] == decimal) {
            if (first == length)
                first = i;
            last = i;
        }
    }
    pieces.whole.clear();
    pieces.whole.reserve(first);
    for (size_t i = 0; i < first; ++i) {
        const wchar_t c = cut[i];
        if (c != L'.' && c != L',' && c != L'$')
            pieces.whole << c;
    }
    if (last != length)
        pieces.fraction.assign(cut + last + 1, length - last - 1);
    else
        pieces.fraction.clear();
}

} // namespace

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

    wxString out;
    out.reserve(whole.length() * 2 + 8);
    size_t first = 0;
    if (!whole.empty() && whole[0] == '-') {
        out << '-';
        first = 1;
    }
    const size_t length = whole.length();
    for (size_t i = first; i < length; ++i) {
        out << whole[i];
        const size_t right = length - i - 1;
        if (format.thousandSeparator && right > 0 && right % 3 == 0) {
            if (format.thousandSeparator == L'<')
                out << L"&nbsp;";
            else
                out << format.thousandSeparator;
        }
    }
    if (format.Decimal() == L'<')
        out << L"&nbsp;";
    else
        out << format.Decimal();
    out << PadTwoDigits(pieces.fraction);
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
                       const CurrencyFormat& currency)
{
    wxString word = text;
    const int space = word.Find(' ');
    if (space != wxNOT_FOUND)
        word.Truncate(static_cast<size_t>(space) + 1);
    if (russian)
        return RussianAmountInWords(word, kAmountNumber, format, currency);
    return EnglishAmountInWords(word, kAmountNumber, format, currency);
}

} // namespace varek
