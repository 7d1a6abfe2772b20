#include "language/number_parts.h"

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

NumberPieces SplitCutNumber(const wxString& cut, const NumberFormat& format)
{
    NumberPieces pieces;
    const wxUniChar decimal = format.Decimal();
    const int first = cut.Find(decimal);
    const size_t wholeEnd = first == wxNOT_FOUND ? cut.length() : static_cast<size_t>(first);
    pieces.whole.reserve(wholeEnd);
    for (size_t i = 0; i < wholeEnd; ++i) {
        const wxUniChar c = cut[i];
        if (c != '.' && c != ',' && c != '$')
            pieces.whole << c;
    }
    const int last = cut.Find(decimal, true);
    if (last != wxNOT_FOUND)
        pieces.fraction = cut.Mid(static_cast<size_t>(last) + 1);
    return pieces;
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
    const wxString number = CutAfterNumber(text);
    if (number.empty())
        return wxString();
    const NumberPieces pieces = SplitCutNumber(number, format);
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
