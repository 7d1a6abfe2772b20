// Russian words of numbers in a case and a gender, amounts with their currency words agreed,
// and ordinals.
#include "language/number_words_ru.h"

#include <cwchar>

#include <wx/arrstr.h>

#include "declension/declension.h"
#include "declension/declension_codes.h"
#include "declension/declension_sources.h"
#include "language/number_digits.h"

namespace varek {

namespace {

// The word tables below are written in the case columns, nominative first.
using namespace case_columns;

using CaseWords = const wchar_t* const[kCaseCount];

// Every numeral in the six cases; the accusative is the nominative, as with the inanimate
// nouns that amounts count.
const wchar_t* const kUnits[20][kCaseCount] = {
    {L"", L"", L"", L"", L"", L""},
    {L"один", L"одного", L"одному", L"один", L"одним", L"одном"},
    {L"два", L"двух", L"двум", L"два", L"двумя", L"двух"},
    {L"три", L"трех", L"трем", L"три", L"тремя", L"трех"},
    {L"четыре", L"четырех", L"четырем", L"четыре", L"четырьмя", L"четырех"},
    {L"пять", L"пяти", L"пяти", L"пять", L"пятью", L"пяти"},
    {L"шесть", L"шести", L"шести", L"шесть", L"шестью", L"шести"},
    {L"семь", L"семи", L"семи", L"семь", L"семью", L"семи"},
    {L"восемь", L"восьми", L"восьми", L"восемь", L"восемью", L"восьми"},
    {L"девять", L"девяти", L"девяти", L"девять", L"девятью", L"девяти"},
    {L"десять", L"десяти", L"десяти", L"десять", L"десятью", L"десяти"},
    {L"одиннадцать", L"одиннадцати", L"одиннадцати", L"одиннадцать", L"одиннадцатью",
     L"одиннадцати"},
    {L"двенадцать", L"двенадцати", L"двенадцати", L"двенадцать", L"двенадцатью", L"двенадцати"},
    {L"тринадцать", L"тринадцати", L"тринадцати", L"тринадцать", L"тринадцатью", L"тринадцати"},
    {L"четырнадцать", L"четырнадцати", L"четырнадцати", L"четырнадцать", L"четырнадцатью",
     L"четырнадцати"},
    {L"пятнадцать", L"пятнадцати", L"пятнадцати", L"пятнадцать", L"пятнадцатью", L"пятнадцати"},
    {L"шестнадцать", L"шестнадцати", L"шестнадцати", L"шестнадцать", L"шестнадцатью",
     L"шестнадцати"},
    {L"семнадцать", L"семнадцати", L"семнадцати", L"семнадцать", L"семнадцатью", L"семнадцати"},
    {L"восемнадцать", L"восемнадцати", L"восемнадцати", L"восемнадцать", L"восемнадцатью",
     L"восемнадцати"},
    {L"девятнадцать", L"девятнадцати", L"девятнадцати", L"девятнадцать", L"девятнадцатью",
     L"девятнадцати"},
};
CaseWords kOneFeminine = {L"одна", L"одной", L"одной", L"одну", L"одной", L"одной"};
CaseWords kOneNeuter = {L"одно", L"одного", L"одному", L"одно", L"одним", L"одном"};
CaseWords kTwoFeminine = {L"две", L"двух", L"двум", L"две", L"двумя", L"двух"};
const wchar_t* const kTens[10][kCaseCount] = {
    {L"", L"", L"", L"", L"", L""},
    {L"", L"", L"", L"", L"", L""}, // ten to nineteen are units
    {L"двадцать", L"двадцати", L"двадцати", L"двадцать", L"двадцатью", L"двадцати"},
    {L"тридцать", L"тридцати", L"тридцати", L"тридцать", L"тридцатью", L"тридцати"},
    {L"сорок", L"сорока", L"сорока", L"сорок", L"сорока", L"сорока"},
    {L"пятьдесят", L"пятидесяти", L"пятидесяти", L"пятьдесят", L"пятьюдесятью", L"пятидесяти"},
    {L"шестьдесят", L"шестидесяти", L"шестидесяти", L"шестьдесят", L"шестьюдесятью",
     L"шестидесяти"},
    {L"семьдесят", L"семидесяти", L"семидесяти", L"семьдесят", L"семьюдесятью", L"семидесяти"},
    {L"восемьдесят", L"восьмидесяти", L"восьмидесяти", L"восемьдесят", L"восемьюдесятью",
     L"восьмидесяти"},
    {L"девяносто", L"девяноста", L"девяноста", L"девяносто", L"девяноста", L"девяноста"},
};
const wchar_t* const kHundreds[10][kCaseCount] = {
    {L"", L"", L"", L"", L"", L""},
    {L"сто", L"ста", L"ста", L"сто", L"ста", L"ста"},
    {L"двести", L"двухсот", L"двумстам", L"двести", L"двумястами", L"двухстах"},
    {L"триста", L"трехсот", L"тремстам", L"триста", L"тремястами", L"трехстах"},
    {L"четыреста", L"четырехсот", L"четыремстам", L"четыреста", L"четырьмястами", L"четырехстах"},
    {L"пятьсот", L"пятисот", L"пятистам", L"пятьсот", L"пятьюстами", L"пятистах"},
    {L"шестьсот", L"шестисот", L"шестистам", L"шестьсот", L"шестьюстами", L"шестистах"},
    {L"семьсот", L"семисот", L"семистам", L"семьсот", L"семьюстами", L"семистах"},
    {L"восемьсот", L"восьмисот", L"восьмистам", L"восемьсот", L"восемьюстами", L"восьмистах"},
    {L"девятьсот", L"девятисот", L"девятистам", L"девятьсот", L"девятьюстами", L"девятистах"},
};

// A number's classes by the form of the name after it (Agreement): after 1, after 2 to 4,
// after 5 and more, and behind тысяча, миллион or миллиард.
enum CountClass : int { kAfterOne, kAfterTwo, kAfterFive, kAfterGroupWord, kCountClassCount };

// A noun counted by a number: its nominative after 1, after 2 to 4 and otherwise (the last
// being the genitive plural), and its singular and plural in the six cases.
struct CountedNoun {
    const wchar_t* nominative[kAfterGroupWord];
    const wchar_t* singular[kCaseCount];
    const wchar_t* plural[kCaseCount];
};

// Billions, millions, thousands.
const CountedNoun kGroupWords[3] = {
    {{L"миллиард", L"миллиарда", L"миллиардов"},
     {L"миллиард", L"миллиарда", L"миллиарду", L"миллиард", L"миллиардом", L"миллиарде"},
     {L"миллиарды", L"миллиардов", L"миллиардам", L"миллиарды", L"миллиардами", L"миллиардах"}},
    {{L"миллион", L"миллиона", L"миллионов"},
     {L"миллион", L"миллиона", L"миллиону", L"миллион", L"миллионом", L"миллионе"},
     {L"миллионы", L"миллионов", L"миллионам", L"миллионы", L"миллионами", L"миллионах"}},
    {{L"тысяча", L"тысячи", L"тысяч"},
     {L"тысяча", L"тысячи", L"тысяче", L"тысячу", L"тысячей", L"тысяче"},
     {L"тысячи", L"тысяч", L"тысячам", L"тысячи", L"тысячами", L"тысячах"}},
};

// Which form a noun takes after a number whose last two digits are t and u: the one after 1
// (not 11), after 2 to 4 (not 12 to 14), or after 5 and more.
CountClass FormAfter(int t, int u)
{
    if (t == 1)
        return kAfterFive;
    if (u == 1)
        return kAfterOne;
    if (u >= 2 && u <= 4)
        return kAfterTwo;
    return kAfterFive;
}

// How a number governs the noun after it.
struct Agreement {
    CountClass form = kAfterFive; // as FormAfter
    // The units are zero behind a thousand, a million or a billion: the noun is then governed
    // by that word and stays in the genitive plural in every case ("тысячи рублей").
    bool afterGroupWord = false;

    // The noun's singular in the case, its plural in the case, or its nominative `form` (the
    // nominative, and the accusative after 2 and more: "две тысячи", "пять рублей").
    enum Use { kSingular, kPlural, kNominative };
    Use UseIn(int caseIndex) const
    {
        if (afterGroupWord || caseIndex == kNom || (caseIndex == kAcc && form != kAfterOne))
            return kNominative;
        return form == kAfterOne ? kSingular : kPlural;
    }
};

template <typename Noun> auto NounIn(const Noun& noun, const Agreement& a, int caseIndex)
{
    switch (a.UseIn(caseIndex)) {
    case Agreement::kSingular:
        return noun.singular[caseIndex];
    case Agreement::kPlural:
        return noun.plural[caseIndex];
    default:
        return noun.nominative[a.afterGroupWord ? kAfterFive : a.form];
    }
}

// The words of a number gathered on the stack and handed over in one piece: a number's words
// are written for every amount of every document.
class WordBuffer {
public:
    // Appends the word, after a blank when the buffer holds words already.
    void Word(const wchar_t* word)
    {
        if (!*word)
            return;
        if (size_ != 0 && size_ < kCapacity)
            data_[size_++] = L' ';
        while (*word && size_ < kCapacity)
            data_[size_++] = *word++;
    }
    // Appends to the last word, without a blank.
    void Join(const wchar_t* part)
    {
        while (*part && size_ < kCapacity)
            data_[size_++] = *part++;
    }
    bool Empty() const { return size_ == 0; }
    wxString ToString() const { return wxString(data_, size_); }
    // Appends the words to `out`, after a blank when `out` holds text not ending in one.
    void AppendTo(wxString& out) const
    {
        if (size_ == 0)
            return;
        if (!out.empty() && out.Last() != ' ')
            out << ' ';
        out.append(data_, size_);
    }

private:
    // Twelve digits in the longest case forms take under 300 characters.
    static constexpr std::size_t kCapacity = 400;
    wchar_t data_[kCapacity];
    std::size_t size_ = 0;
};

struct RussianNumber {
    bool empty = true; // no word was written (the value is zero)
    Agreement agreement;
};

// The gender the last group of a number agrees with: "один рубль", "одна крона", "одно эре".
enum class NumeralGender { Masculine, Feminine, Neuter };

// Appends the words of the twelve digits in the case to `out`. Thousands are feminine ("одна
// тысяча", "две тысячи"); `gender` is that of the last group.
RussianNumber AppendRussianNumber(WordBuffer& out, const std::array<int, 12>& d,
                                  NumeralGender gender, int caseIndex)
{
    RussianNumber result;
    for (int g = 0; g < 4; ++g) {
        int h = d[g * 3], t = d[g * 3 + 1], u = d[g * 3 + 2];
        const bool zero = h == 0 && t == 0 && u == 0;
        Agreement agreement;
        agreement.form = FormAfter(t, u);
        if (g == 3) {
            result.agreement.form = agreement.form;
            result.agreement.afterGroupWord = zero && !result.empty;
        }
        if (zero)
            continue;
        if (t == 1) {
            u += 10;
            t = 0;
        }
        const bool female = g == 2 || (g == 3 && gender == NumeralGender::Feminine);
        out.Word(kHundreds[h][caseIndex]);
        out.Word(kTens[t][caseIndex]);
        if (female && u == 1)
            out.Word(kOneFeminine[caseIndex]);
        else if (g == 3 && gender == NumeralGender::Neuter && u == 1)
            out.Word(kOneNeuter[caseIndex]);
        else if (female && u == 2)
            out.Word(kTwoFeminine[caseIndex]);
        else
            out.Word(kUnits[u][caseIndex]);
        if (g < 3)
            out.Word(NounIn(kGroupWords[g], agreement, caseIndex));
        result.empty = false;
    }
    return result;
}

// The same appended to a text, after a blank when the text does not end in one.
RussianNumber AppendRussianNumber(wxString& out, const std::array<int, 12>& d, NumeralGender gender,
                                  int caseIndex)
{
    WordBuffer words;
    const RussianNumber result = AppendRussianNumber(words, d, gender, caseIndex);
    words.AppendTo(out);
    return result;
}

// --- ordinals -------------------------------------------------------------------------------

// The masculine endings of an ordinal in the six cases (the accusative of a thing): "первый",
// "второй" with the stress on the ending, and "третий".
enum OrdinalEnding : int { kEndingY, kEndingStressed, kEndingThird };
const wchar_t* const kOrdinalEndings[3][kCaseCount] = {
    {L"ый", L"ого", L"ому", L"ый", L"ым", L"ом"},
    {L"ой", L"ого", L"ому", L"ой", L"ым", L"ом"},
    {L"ий", L"ьего", L"ьему", L"ий", L"ьим", L"ьем"},
};

struct OrdinalStem {
    const wchar_t* stem;
    OrdinalEnding ending;
};

// Zero to nineteen.
const OrdinalStem kUnitOrdinals[20] = {
    {L"нулев", kEndingStressed}, {L"перв", kEndingY},         {L"втор", kEndingStressed},
    {L"трет", kEndingThird},     {L"четвёрт", kEndingY},      {L"пят", kEndingY},
    {L"шест", kEndingStressed},  {L"седьм", kEndingStressed}, {L"восьм", kEndingStressed},
    {L"девят", kEndingY},        {L"десят", kEndingY},        {L"одиннадцат", kEndingY},
    {L"двенадцат", kEndingY},    {L"тринадцат", kEndingY},    {L"четырнадцат", kEndingY},
    {L"пятнадцат", kEndingY},    {L"шестнадцат", kEndingY},   {L"семнадцат", kEndingY},
    {L"восемнадцат", kEndingY},  {L"девятнадцат", kEndingY},
};
const OrdinalStem kTensOrdinals[10] = {
    {L"", kEndingY},           {L"десят", kEndingY},          {L"двадцат", kEndingY},
    {L"тридцат", kEndingY},    {L"сороков", kEndingStressed}, {L"пятидесят", kEndingY},
    {L"шестидесят", kEndingY}, {L"семидесят", kEndingY},      {L"восьмидесят", kEndingY},
    {L"девяност", kEndingY},
};
const wchar_t* const kHundredsOrdinals[10] = {
    L"",        L"сот",      L"двухсот", L"трехсот",   L"четырехсот",
    L"пятисот", L"шестисот", L"семисот", L"восьмисот", L"девятисот",
};
// Billions, millions, thousands.
const wchar_t* const kGroupOrdinals[3] = {L"миллиардн", L"миллионн", L"тысячн"};

// A round count of thousands, millions or billions makes one word with its ordinal, its
// numerals in the genitive and written together: "двухтысячный", "двадцатиоднотысячный",
// "стотысячный"; one thousand alone is "тысячный".
const wchar_t* const kHundredsInCompound[10] = {
    L"",        L"сто",      L"двухсот", L"трехсот",   L"четырехсот",
    L"пятисот", L"шестисот", L"семисот", L"восьмисот", L"девятисот",
};
const wchar_t* const kTensInCompound[10] = {
    L"",
    L"",
    L"двадцати",
    L"тридцати",
    L"сорока",
    L"пятидесяти",
    L"шестидесяти",
    L"семидесяти",
    L"восьмидесяти",
    L"девяносто",
};
const wchar_t* const kUnitsInCompound[20] = {
    L"",           L"одно",        L"двух",       L"трех",         L"четырех",
    L"пяти",       L"шести",       L"семи",       L"восьми",       L"девяти",
    L"десяти",     L"одиннадцати", L"двенадцати", L"тринадцати",   L"четырнадцати",
    L"пятнадцати", L"шестнадцати", L"семнадцати", L"восемнадцати", L"девятнадцати",
};

// --- fractions ------------------------------------------------------------------------------

// "целая" and the denominators are adjectives: their ending after the number.
const wchar_t* AdjectiveEnding(const Agreement& a, int caseIndex)
{
    static const wchar_t* const kSingular[kCaseCount] = {L"ая", L"ой", L"ой", L"ую", L"ой", L"ой"};
    static const wchar_t* const kPlural[kCaseCount] = {L"ых", L"ых", L"ым", L"ых", L"ыми", L"ых"};
    switch (a.UseIn(caseIndex)) {
    case Agreement::kSingular:
        return kSingular[caseIndex];
    case Agreement::kPlural:
        return kPlural[caseIndex];
    default:
        return a.form == kAfterOne && !a.afterGroupWord ? L"ая" : L"ых";
    }
}

// The stems of the denominators, by the number of fraction digits (1 to 12).
const wchar_t* const kDenominators[12] = {
    L"десят",           L"сот",          L"тысячн",
    L"десятитысячн",    L"стотысячн",    L"миллионн",
    L"десятимиллионн",  L"стомиллионн",  L"миллиардн",
    L"десятимиллиардн", L"стомиллиардн", L"триллионн",
};

// --- currency words ----------------------------------------------------------------------

bool HasCyrillic(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c.GetValue() >= 0x400 && c.GetValue() <= 0x4FF)
            return true;
    return false;
}

// The gender kept with a currency as the declension reads it; FromWords leaves it to the words.
GenderCode GenderCodeOf(CurrencyGender kept)
{
    switch (kept) {
    case CurrencyGender::Masculine:
        return GenderCode::Masculine;
    case CurrencyGender::Feminine:
        return GenderCode::Feminine;
    case CurrencyGender::Neuter:
        return GenderCode::Neuter;
    case CurrencyGender::FromWords:
        break;
    }
    return GenderCode::Unset;
}

NumeralGender NumeralGenderOf(GenderCode gender)
{
    switch (gender) {
    case GenderCode::Feminine:
        return NumeralGender::Feminine;
    case GenderCode::Neuter:
        return NumeralGender::Neuter;
    default:
        return NumeralGender::Masculine;
    }
}

// One name of a currency (its unit or its hundredth) in the form each class of number and each
// case asks for, made once from the three forms of the settings and its gender.
struct CountedName {
    NumeralGender gender = NumeralGender::Masculine;
    wxString forms[kCountClassCount][kCaseCount];

    void Make(const wxString (&words)[3], CurrencyGender kept)
    {
        const wxString& many = words[1];
        const CountedUnitForms unit =
            DeclineCountedUnit(words[0], many, words[2], GenderCodeOf(kept));
        gender = NumeralGenderOf(unit.gender);
        const wxString& afterTwo = unit.afterTwo.empty() ? many : unit.afterTwo;
        for (int c = 0; c < kCaseCount; ++c) {
            const wxString& plural = unit.plural[c];
            // After 1 the singular of the case; the nominative is the form as typed.
            forms[kAfterOne][c] = unit.singular[c];
            // After 2 and more the nominative and the accusative take the form the number
            // governs; the other cases the plural of the case ("двум кронам", "пяти кронам").
            const bool governed = c == kNom || c == kAcc;
            forms[kAfterTwo][c] = governed ? afterTwo : plural;
            forms[kAfterFive][c] = governed ? many : plural;
            // "тысяча крон", "тысяче крон": тысяча governs the name in every case.
            forms[kAfterGroupWord][c] = many;
        }
    }

    const wxString& After(const Agreement& a, int caseIndex) const
    {
        return forms[a.afterGroupWord ? kAfterGroupWord : a.form][caseIndex];
    }
};

// A currency's Russian names made for the words: its own when they are Russian, else roubles
// and kopecks, so that Russian numbers never stand before English currency words.
struct RussianCurrencyNames {
    CountedName unit;
    CountedName fraction;
};

// Compared in place: the names of every amount are compared with those kept.
bool SameWord(const wxString& a, const wxString& b)
{
    const size_t length = a.length();
    return length == b.length() && std::wmemcmp(a.wc_str(), b.wc_str(), length) == 0;
}

bool SameNames(const CurrencyFormat& a, const CurrencyFormat& b)
{
    for (int i = 0; i < 3; ++i)
        if (!SameWord(a.unitWords[i], b.unitWords[i]) ||
            !SameWord(a.fractionWords[i], b.fractionWords[i]))
            return false;
    return a.unitGender == b.unitGender && a.fractionGender == b.fractionGender;
}

// The names of the currency, made when the settings' currency differs from the one of the
// previous call: amounts are written many at a time with one currency.
const RussianCurrencyNames& NamesOf(const CurrencyFormat& settingsCurrency)
{
    struct Kept {
        bool made = false;
        std::uint64_t sourcesInstalls = 0; // the dictionaries the names were declined with
        CurrencyFormat currency;
        RussianCurrencyNames names;
    };
    thread_local Kept kept;
    const std::uint64_t installs = declension::DeclensionSourcesInstalls();
    if (kept.made && kept.sourcesInstalls == installs && SameNames(kept.currency, settingsCurrency))
        return kept.names;
    static const CurrencyFormat kRouble{
        L"руб.", {L"рубль", L"рублей", L"рубля"}, {L"копейка", L"копеек", L"копейки"},
        2,       CurrencyGender::Masculine,       CurrencyGender::Feminine};
    const CurrencyFormat& russian =
        HasCyrillic(settingsCurrency.unitWords[0]) ? settingsCurrency : kRouble;
    kept.names.unit.Make(russian.unitWords, russian.unitGender);
    kept.names.fraction.Make(russian.fractionWords, russian.fractionGender);
    kept.currency = settingsCurrency;
    kept.sourcesInstalls = installs;
    kept.made = true;
    return kept.names;
}

void RemoveSpaces(wxString& text)
{
    if (text.find(L' ') != wxString::npos)
        text.Replace(L" ", L"");
    if (text.find(L'\u00A0') != wxString::npos)
        text.Replace(L"\u00A0", L"");
}

// Adds one to the twelve digits; false when the sum needs a thirteenth.
bool Increment(std::array<int, 12>& d)
{
    for (int i = 11; i >= 0; --i) {
        if (d[i] < 9) {
            ++d[i];
            return true;
        }
        d[i] = 0;
    }
    return false;
}

// Zero is a noun: "ноль рублей", "нолём рублей"; what it counts stays in the genitive plural.
CaseWords kZero = {L"ноль", L"ноля", L"нолю", L"ноль", L"нолём", L"ноле"};

} // namespace

wxString RussianCardinalWords(const wxString& text, FieldCaseCode fieldCase)
{
    const std::array<int, 12> digits = ReadTwelveDigits(text);
    const wchar_t* const p = text.wc_str();
    const size_t n = text.length();
    size_t i = 0;
    while (i < n && IsTrimmedSpace(p[i]))
        ++i;
    const bool negative = i < n && p[i] == L'-';
    WordBuffer words;
    if (negative)
        words.Word(L"минус");
    if (AppendRussianNumber(words, digits, NumeralGender::Masculine, ColumnOf(fieldCase)).empty &&
        negative)
        return wxString();
    return words.ToString();
}

wxString RussianAmountInWords(const wxString& text, AmountMode mode, const NumberFormat& format,
                              const CurrencyFormat& settingsCurrency, FieldCaseCode fieldCase)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    wxString& fraction = pieces.fraction;
    RemoveSpaces(fraction);
    RemoveSpaces(pieces.whole);
    CheckFractionDigits(fraction);
    WholeForWords read = ReadWholeForWords(pieces.whole);
    if (!read.anyDigit && fraction.empty())
        return wxString(); // a sign or a currency symbol alone
    const bool negative = read.negative;
    std::array<int, 12>& whole = read.digits;
    const int caseIndex = ColumnOf(fieldCase);

    wxString out;
    out.reserve(96);
    if (mode == kAmountNumber) {
        // Zeros at the end of a long fraction say nothing; other digits past the twelfth have
        // no denominator.
        if (fraction.length() > 12) {
            while (fraction.length() > 12 && fraction.Last() == '0')
                fraction.RemoveLast();
            if (fraction.length() > 12)
                throw NumberWordsError(kTooManyFractionDigits);
        }
        // "2.000" is a whole number as much as "2.00": only a fraction that is not all zeros
        // makes it a count of "целых".
        const bool noFraction = fraction.find_first_not_of(L'0') == wxString::npos;
        if (noFraction && read.IsZero())
            return kZero[caseIndex];
        // "одна целая", "две целых": the whole part agrees with the feminine "целая".
        const RussianNumber w = AppendRussianNumber(
            out, whole, noFraction ? NumeralGender::Masculine : NumeralGender::Feminine, caseIndex);
        if (!noFraction) {
            wxString fractionWords;
            const RussianNumber f = AppendRussianNumber(fractionWords, ReadTwelveDigits(fraction),
                                                        NumeralGender::Feminine, caseIndex);
            if (!f.empty) {
                if (!w.empty)
                    out << L" цел" << AdjectiveEnding(w.agreement, caseIndex) << ' ';
                out << fractionWords << ' ' << kDenominators[fraction.length() - 1]
                    << AdjectiveEnding(f.agreement, caseIndex);
            }
        }
        if (negative && !out.empty())
            out.insert(0, L"минус ");
        return out;
    }

    // Money. ".5" means 50 of the hundredth; further digits are rounded to the hundredth.
    if (fraction.length() == 1)
        fraction << '0';
    std::array<int, 12> fractionDigits{};
    if (fraction.length() >= 2 && fraction != L"00") {
        const wchar_t* const f = fraction.wc_str();
        fractionDigits[10] = f[0] - L'0';
        fractionDigits[11] = f[1] - L'0';
        if (fraction.length() > 2 && fraction[2] >= '5' && fraction[2] <= '9') {
            Increment(fractionDigits);
            if (fractionDigits[9] == 1) {
                fractionDigits = {};
                if (!Increment(whole))
                    throw NumberWordsError(kTooManyWholeDigits);
            }
        }
    }
    const bool noFraction = fractionDigits == std::array<int, 12>{};
    const RussianCurrencyNames& names = NamesOf(settingsCurrency);
    if (noFraction && read.IsZero()) {
        // "ноль рублей ноль копеек": an amount of nothing is still said in full.
        out << kZero[caseIndex] << ' ' << names.unit.forms[kAfterGroupWord][caseIndex];
        const wxString& noHundredths = names.fraction.forms[kAfterGroupWord][caseIndex];
        if (!noHundredths.empty())
            out << ' ' << kZero[caseIndex] << ' ' << noHundredths;
        return out;
    }
    const RussianNumber w = AppendRussianNumber(out, whole, names.unit.gender, caseIndex);
    if (negative)
        out.insert(0, w.empty ? L"минус" : L"минус ");
    // All zeros writes no word: only the unit follows the whole part.
    if (noFraction) {
        out << ' ' << names.unit.After(w.agreement, caseIndex);
        return out;
    }
    if (!w.empty)
        out << ' ' << names.unit.After(w.agreement, caseIndex);
    const RussianNumber f =
        AppendRussianNumber(out, fractionDigits, names.fraction.gender, caseIndex);
    out << ' ' << names.fraction.After(f.agreement, caseIndex);
    return out;
}

wxString RussianFormAfterTwo(const wxString& one, const wxString& many, CurrencyGender gender)
{
    return DeclineCountedUnit(one, many, wxString(), GenderCodeOf(gender)).afterTwo;
}

wxString RussianOrdinalInWords(const wxString& text, const NumberFormat& format,
                               FieldCaseCode fieldCase)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    RemoveSpaces(pieces.whole);
    const WholeForWords read = ReadOrdinalForWords(pieces.whole, pieces.fraction);
    if (!read.anyDigit)
        return wxString();
    const int caseIndex = ColumnOf(fieldCase);
    const std::array<int, 12>& d = read.digits;
    int last = 3;
    while (last >= 0 && d[last * 3] == 0 && d[last * 3 + 1] == 0 && d[last * 3 + 2] == 0)
        --last;
    WordBuffer words;
    if (last < 0) {
        words.Word(kUnitOrdinals[0].stem);
        words.Join(kOrdinalEndings[kUnitOrdinals[0].ending][caseIndex]);
        return words.ToString();
    }
    // Only the last word is an ordinal; the numbers in front of it stay in the nominative:
    // "две тысячи двадцать первого".
    std::array<int, 12> front{};
    std::copy(d.begin(), d.begin() + last * 3, front.begin());
    AppendRussianNumber(words, front, NumeralGender::Masculine, kNom);
    const int h = d[last * 3], t = d[last * 3 + 1], u = d[last * 3 + 2];
    if (last < 3) {
        wxString word;
        if (!(h == 0 && t == 0 && u == 1)) {
            word << kHundredsInCompound[h];
            if (t == 1)
                word << kUnitsInCompound[10 + u];
            else
                word << kTensInCompound[t] << kUnitsInCompound[u];
        }
        word << kGroupOrdinals[last] << kOrdinalEndings[kEndingY][caseIndex];
        words.Word(word.wc_str());
        return words.ToString();
    }
    OrdinalStem stem{kHundredsOrdinals[h], kEndingY};
    if (t == 1) {
        words.Word(kHundreds[h][kNom]);
        stem = kUnitOrdinals[10 + u];
    } else if (u != 0) {
        words.Word(kHundreds[h][kNom]);
        words.Word(kTens[t][kNom]);
        stem = kUnitOrdinals[u];
    } else if (t != 0) {
        words.Word(kHundreds[h][kNom]);
        stem = kTensOrdinals[t];
    }
    words.Word(stem.stem);
    words.Join(kOrdinalEndings[stem.ending][caseIndex]);
    return words.ToString();
}

wxString RussianOrdinalWithSuffix(const wxString& text, const NumberFormat& format,
                                  FieldCaseCode fieldCase)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    RemoveSpaces(pieces.whole);
    if (pieces.whole.find_first_of(L"0123456789") == wxString::npos)
        return wxString();
    // The ending of the ordinal's words, written after a hyphen: "21-й", "21-го", "3-м".
    static const wchar_t* const kEndings[kCaseCount] = {L"-й", L"-го", L"-му", L"-й", L"-м", L"-м"};
    return pieces.whole + kEndings[ColumnOf(fieldCase)];
}

} // namespace varek
