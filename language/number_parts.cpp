#include "language/number_parts.h"

#include "core/text_utils.h"
#include "language/number_words_en.h"
#include "language/number_words_ru.h"

namespace varek {

wxString CutAfterNumber(const wxString& text)
{
    wxString clean = text;
    clean.Replace("\"", "");
    const int end = FindNumberEnd(clean, 0);
    if (end < 0)
        return wxString();
    return clean.Left(static_cast<size_t>(end) + 1);
}

wxString IntegerPartOf(const wxString& text, const NumberFormat& format)
{
    wxString clean = text;
    clean.Replace("$", "");
    wxString number = CutAfterNumber(clean);
    const int separator = number.Find(format.Decimal());
    if (separator != wxNOT_FOUND)
        number.Truncate(static_cast<size_t>(separator));
    wxString out;
    out.reserve(number.length());
    for (wxUniChar c : number)
        if (c != '.' && c != ',')
            out << c;
    return out;
}

wxString FractionPartOf(const wxString& text, const NumberFormat& format)
{
    const wxString number = CutAfterNumber(text);
    const int separator = number.Find(format.Decimal(), true);
    if (separator == wxNOT_FOUND)
        return wxString();
    return number.Mid(static_cast<size_t>(separator) + 1);
}

wxString FormatGroupedNumber(const wxString& text, const NumberFormat& format)
{
    const wxString number = CutAfterNumber(text);
    if (number.empty())
        return wxString();
    const wxString whole = IntegerPartOf(number, format);
    const wxString fraction = FractionPartOf(number, format);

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
                out << "&nbsp;";
            else
                out << format.thousandSeparator;
        }
    }
    if (format.Decimal() == L'<')
        out << "&nbsp;";
    else
        out << format.Decimal();
    out << PadTwoDigits(fraction);
    return out;
}

wxString FormatCurrency(const wxString& text, const NumberFormat& format,
                        const CurrencyFormat& currency)
{
    const wxString grouped = FormatGroupedNumber(text, format);
    switch (currency.symbolPlacement) {
    case 0:
        return currency.symbol + grouped;
    case 1:
        return grouped + currency.symbol;
    default:
        return grouped + "&nbsp;" + currency.symbol;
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
