#include "language/number_words_ru.h"

#include "language/number_digits.h"

namespace varek {

namespace {

const wchar_t* const kUnits[] = {
    L"",           L"один",        L"два",        L"три",          L"четыре",
    L"пять",       L"шесть",       L"семь",       L"восемь",       L"девять",
    L"десять",     L"одиннадцать", L"двенадцать", L"тринадцать",   L"четырнадцать",
    L"пятнадцать", L"шестнадцать", L"семнадцать", L"восемнадцать", L"девятнадцать"};
const wchar_t* const kTens[] = {
    L"",          L"десять",     L"двадцать",  L"тридцать",    L"сорок",
    L"пятьдесят", L"шестьдесят", L"семьдесят", L"восемьдесят", L"девяносто"};
const wchar_t* const kHundreds[] = {L"",          L"сто",      L"двести",   L"триста",
                                    L"четыреста", L"пятьсот",  L"шестьсот", L"семьсот",
                                    L"восемьсот", L"девятьсот"};
// Group words in the three forms: after 1, after 2 to 4, otherwise.
const wchar_t* const kGroupWords[3][3] = {{L"миллиард", L"миллиарда", L"миллиардов"},
                                          {L"миллион", L"миллиона", L"миллионов"},
                                          {L"тысяча", L"тысячи", L"тысяч"}};

// Which form a noun takes after a number whose last two digits are t and u:
// 0 after 1 (not 11), 1 after 2 to 4 (not 12 to 14), 2 otherwise.
int FormAfter(int t, int u)
{
    if (t == 1)
        return 2;
    if (u == 1)
        return 0;
    if (u >= 2 && u <= 4)
        return 1;
    return 2;
}

void AppendWord(wxString& out, const wchar_t* word)
{
    if (!*word)
        return;
    if (!out.empty() && out.Last() != ' ')
        out << ' ';
    out << word;
}

struct RussianNumber {
    bool empty = true; // no word was written (the value is zero)
    int form = 2;      // the form a noun takes after the number, as FormAfter
};

// Appends the words of the twelve digits to `out` (a space in front when `out` is not empty).
// Thousands are feminine ("одна тысяча", "две тысячи"); `feminine` makes the last group so.
RussianNumber AppendRussianNumber(wxString& out, const std::array<int, 12>& d, bool feminine)
{
    RussianNumber result;
    for (int g = 0; g < 4; ++g) {
        int h = d[g * 3], t = d[g * 3 + 1], u = d[g * 3 + 2];
        const bool zero = h == 0 && t == 0 && u == 0;
        const int form = FormAfter(t, u);
        if (g == 3)
            result.form = form;
        if (zero)
            continue;
        if (t == 1) {
            u += 10;
            t = 0;
        }
        const bool female = g == 2 || (g == 3 && feminine);
        AppendWord(out, kHundreds[h]);
        AppendWord(out, kTens[t]);
        if (female && u == 1)
            AppendWord(out, L"одна");
        else if (female && u == 2)
            AppendWord(out, L"две");
        else
            AppendWord(out, kUnits[u]);
        if (g < 3)
            AppendWord(out, kGroupWords[g][form]);
        result.empty = false;
    }
    return result;
}

// The Russian form index (0 after 1, 1 after 2 to 4, 2 otherwise) picks these word forms:
// form 1, form 3, form 2 of the currency words.
const wxString& CurrencyWord(const wxString (&words)[3], int form)
{
    static const int kWordIndex[] = {0, 2, 1};
    return words[kWordIndex[form]];
}

} // namespace

wxString RussianCardinalWords(const wxString& text)
{
    wxString out;
    out.reserve(64);
    AppendRussianNumber(out, ReadTwelveDigits(text), false);
    return out;
}

wxString RussianAmountInWords(const wxString& text, int mode, const NumberFormat& format,
                              const CurrencyFormat& currency)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    wxString& fraction = pieces.fraction;
    if (fraction.find(L' ') != wxString::npos)
        fraction.Replace(L" ", L"");
    const std::array<int, 12> whole = ReadTwelveDigits(pieces.whole);

    wxString out;
    out.reserve(96);
    if (mode == kAmountNumber) {
        // "2.000" is a whole number as much as "2.00": only a fraction that is not all zeros
        // makes it a count of "целых".
        const bool noFraction = fraction.find_first_not_of(L'0') == wxString::npos;
        // "одна целая", "две целых": the whole part agrees with the feminine "целая".
        const RussianNumber w = AppendRussianNumber(out, whole, !noFraction);
        if (noFraction)
            return out;
        wxString fractionWords;
        const RussianNumber f =
            AppendRussianNumber(fractionWords, ReadTwelveDigits(fraction), true);
        if (f.empty)
            return out;
        if (!w.empty)
            out << (w.form == 0 ? L" целая " : L" целых ");
        out << fractionWords;
        if (fraction.length() == 1)
            out << (f.form == 0 ? L" десятая" : L" десятых");
        else
            out << (f.form == 0 ? L" сотая" : L" сотых");
        return out;
    }

    // Money. ".5" means 50 of the hundredth.
    if (fraction.length() == 1)
        fraction << '0';
    const bool feminineUnit = currency.unitWords[0] == L"гривна";
    const bool feminineFraction = currency.fractionWords[1].Contains(L"копеек");
    const RussianNumber w = AppendRussianNumber(out, whole, feminineUnit);
    std::array<int, 12> fractionDigits{};
    if (fraction != L"00")
        fractionDigits = ReadTwelveDigits(fraction);
    // All zeros writes no word: only the unit follows the whole part.
    if (fractionDigits == std::array<int, 12>{}) {
        out << ' ' << CurrencyWord(currency.unitWords, w.form);
        return out;
    }
    if (!w.empty)
        out << ' ' << CurrencyWord(currency.unitWords, w.form) << ' ';
    const RussianNumber f = AppendRussianNumber(out, fractionDigits, feminineFraction);
    out << ' ' << CurrencyWord(currency.fractionWords, f.form);
    return out;
}

} // namespace varek
