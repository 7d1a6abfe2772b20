// English words of whole numbers, amounts and ordinals.
#include "language/number_words_en.h"

#include "core/text_utils.h"
#include "language/number_digits.h"

namespace varek {

namespace {

// Builds English words for whole numbers, amounts and ordinals from tables indexed by digit.
// SplitNumber first parts the value; the checked readers of number_digits.h then turn the parts
// into twelve digits or throw NumberWordsError, and AppendEnglishNumber says those digits in
// groups of three. Zero has no words in the tables, so the functions that must say it test for it
// before they call the group writer. OrdinalWithSuffix stands apart: it keeps the digits as
// written and only chooses an ending.
const wchar_t* const kUnits[] = {L"",        L"one",     L"two",       L"three",    L"four",
                                 L"five",    L"six",     L"seven",     L"eight",    L"nine",
                                 L"ten",     L"eleven",  L"twelve",    L"thirteen", L"fourteen",
                                 L"fifteen", L"sixteen", L"seventeen", L"eighteen", L"nineteen"};
const wchar_t* const kTens[] = {L"",      L"ten",   L"twenty",  L"thirty", L"forty",
                                L"fifty", L"sixty", L"seventy", L"eighty", L"ninety"};
const wchar_t* const kHundreds[] = {L"",
                                    L"one hundred",
                                    L"two hundred",
                                    L"three hundred",
                                    L"four hundred",
                                    L"five hundred",
                                    L"six hundred",
                                    L"seven hundred",
                                    L"eight hundred",
                                    L"nine hundred"};
const wchar_t* const kGroupWords[] = {L"billion", L"million", L"thousand"};

const wchar_t* const kOrdinalUnits[] = {L"",      L"first", L"second",  L"third",  L"fourth",
                                        L"fifth", L"sixth", L"seventh", L"eighth", L"ninth"};
const wchar_t* const kTeenOrdinals[] = {L"tenth",      L"eleventh",  L"twelfth",   L"thirteenth",
                                        L"fourteenth", L"fifteenth", L"sixteenth", L"seventeenth",
                                        L"eighteenth", L"nineteenth"};
const wchar_t* const kTensOrdinals[] = {L"",          L"tenth",    L"twentieth", L"thirtieth",
                                        L"fortieth",  L"fiftieth", L"sixtieth",  L"seventieth",
                                        L"eightieth", L"ninetieth"};

// Empty table entries, those for the digit 0, add neither word nor blank. A blank already at the
// end, as after "minus ", is not doubled.
void AppendWord(wxString& out, const wchar_t* word)
{
    if (!*word)
        return;
    if (!out.empty() && out.Last() != ' ')
        out << ' ';
    out << word;
}

// Appends nothing at all when every digit is 0. A group of zeros is skipped along with its group
// word, so 1000015 gives "one million fifteen" with no "thousand".
void AppendEnglishNumber(wxString& out, const std::array<int, 12>& d)
{
    for (int g = 0; g < 4; ++g) {
        int h = d[g * 3], t = d[g * 3 + 1], u = d[g * 3 + 2];
        if (h == 0 && t == 0 && u == 0)
            continue;
        // Ten to nineteen are single words: 15 becomes unit 15 with no tens, which is why kUnits
        // runs to nineteen.
        if (t == 1) {
            u += 10;
            t = 0;
        }
        AppendWord(out, kHundreds[h]);
        if (t != 0 && u != 0) {
            AppendWord(out, kTens[t]);
            out << '-' << kUnits[u];
        } else {
            AppendWord(out, kTens[t]);
            AppendWord(out, kUnits[u]);
        }
        if (g < 3)
            AppendWord(out, kGroupWords[g]);
    }
}

// The whole part of a value for the ordinal formatters as written, "" for none.
wxString OrdinalDigits(const wxString& text, const NumberFormat& format)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    wxString& whole = pieces.whole;
    if (whole.find_first_of(L"0123456789") == wxString::npos)
        return wxString();
    return whole;
}

} // namespace

// Zero gives the empty text, so callers must deal with it themselves.
wxString EnglishCardinalWords(const wxString& text)
{
    wxString out;
    out.reserve(64);
    AppendEnglishNumber(out, ReadTwelveDigits(text));
    return out;
}

// Each digit is said on its own, so "05" gives " point zero five". The blank in front lets the
// result be joined directly to the words of the whole part, and no digits give no "point" either.
wxString EnglishDigitsAfterPoint(const wxString& digits)
{
    wxString words;
    for (wxUniChar c : digits) {
        if (c == '0')
            AppendWord(words, L"zero");
        else if (c >= '1' && c <= '9')
            AppendWord(words, kUnits[c.GetValue() - '0']);
    }
    return words.empty() ? wxString() : L" point " + words;
}

wxString EnglishAmountInWords(const wxString& text, AmountMode mode, const NumberFormat& format,
                              const CurrencyFormat& currency)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    wxString& fraction = pieces.fraction;
    wxString& whole = pieces.whole;
    if (mode == kAmountMoney || mode == kAmountNumber) {
        CheckFractionDigits(fraction);
        const WholeForWords read = ReadWholeForWords(whole);
        // A number such as ".5" has no whole digit but does have a fraction, so it goes on.
        if (!read.anyDigit && fraction.empty())
            return wxString(); // a sign or a currency symbol alone
        const bool zeroWhole = read.IsZero();
        wxString out;
        out.reserve(160);
        if (mode == kAmountMoney) {
            // Written straight into the result: amounts run for every field of a document.
            const bool one = read.digits == std::array<int, 12>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
            // The singular is for exactly one, with or without a minus sign; zero and 21 take the
            // plural.
            const wxString& unit = currency.unitWords[one ? 0 : 1];
            // Two digits of hundredths, as PadTwoDigits, without converting narrow literals.
            if (fraction.length() < 2)
                fraction.append(2 - fraction.length(), L'0');
            else
                fraction.Truncate(2);
            // Tested after the cut to two digits, so "0.004" counts as nothing. Returning before
            // the sign is written also keeps "minus" away from a zero amount.
            const bool zeroFraction = fraction == L"00";
            if (zeroWhole && zeroFraction) {
                // "zero dollars and zero cents": an amount of nothing is still said in full.
                out << L"zero " << unit;
                if (!currency.fractionWords[1].empty())
                    out << L" and zero " << currency.fractionWords[1];
                return out;
            }
            if (read.negative)
                out << L"minus ";
            AppendEnglishNumber(out, read.digits);
            if (zeroFraction) {
                out << ' ' << unit;
                return out;
            }
            // Without whole units only the hundredths are said: "0.05" gives "five cents" and
            // "-0.05" "minus five cents".
            if (!zeroWhole)
                out << ' ' << unit << L" and ";
            // Here `out` is empty or ends in a space, so the hundredths add none of their own.
            AppendEnglishNumber(out, ReadTwelveDigits(fraction));
            out << ' ' << currency.fractionWords[fraction == L"01" ? 0 : 1];
            return out;
        }
        // Zeros at the end of the fraction say nothing of the number: "37.50" is "thirty-seven
        // point five" and "12.00" "twelve"; the digits before them are read out.
        while (!fraction.empty() && fraction.Last() == L'0')
            fraction.RemoveLast();
        const bool noFraction = fraction.empty();
        // This must follow the removal of zeros, so that "0.00" is "zero"; "-0" ends here too,
        // before its sign is written.
        if (zeroWhole && noFraction)
            return L"zero";
        if (read.negative)
            out << L"minus ";
        AppendEnglishNumber(out, read.digits);
        if (!noFraction) {
            if (zeroWhole)
                out << L"nought";
            out << EnglishDigitsAfterPoint(fraction);
        }
        return out;
    }
    // The two modes left read with ReadTwelveDigits instead of the checked reader, so they throw
    // no NumberWordsError.
    wxString tail;
    if (mode == kAmountWhole)
        whole = CutAfterNumber(text);
    else
        tail = fraction;
    wxString out;
    out.reserve(64 + tail.length());
    AppendEnglishNumber(out, ReadTwelveDigits(whole));
    out << tail;
    return out;
}

wxString EnglishOrdinalInWords(const wxString& text, const NumberFormat& format)
{
    NumberPieces pieces;
    if (!SplitNumber(text, format, pieces))
        return wxString();
    const WholeForWords read = ReadOrdinalForWords(pieces.whole, pieces.fraction);
    if (!read.anyDigit)
        return wxString();
    if (read.IsZero())
        return L"zeroth";
    // The digits without leading zeros: "007" is the seventh.
    wxString digits;
    // Zero has already returned, so at least one digit is kept and the reads of digits[n - 1]
    // below stay in range.
    for (int d : read.digits)
        if (!digits.empty() || d != 0)
            digits << static_cast<wchar_t>(L'0' + d);
    const size_t n = digits.length();
    const wxUniChar last = digits[n - 1];
    const int l = last >= '0' && last <= '9' ? static_cast<int>(last.GetValue() - '0') : 0;
    const bool hasPrevious = n >= 2;
    const wxUniChar previous = hasPrevious ? digits[n - 2] : wxUniChar('0');
    const int p =
        previous >= '0' && previous <= '9' ? static_cast<int>(previous.GetValue() - '0') : 0;

    // The words of the number with its last one or two digits replaced by zeros.
    auto wordsWithZeros = [&](size_t zeros) {
        return EnglishCardinalWords(digits.Left(n - zeros) + wxString('0', zeros));
    };
    if (hasPrevious && previous != '0') {
        if (previous == '1') {
            const wxString ordinal = kTeenOrdinals[l];
            // With just two digits the front would be "00", which has no words, and the result
            // would begin with a blank.
            return n > 2 ? wordsWithZeros(2) + L" " + ordinal : ordinal;
        }
        if (last != '0')
            return wordsWithZeros(1) + L"-" + kOrdinalUnits[l];
        const wxString ordinal = kTensOrdinals[p];
        return n > 2 ? wordsWithZeros(2) + L" " + ordinal : ordinal;
    }
    // The digit before is 0 or absent here: 105 gives "one hundred fifth", with a blank and no
    // hyphen, and 5 just "fifth".
    if (last != '0') {
        const wxString ordinal = kOrdinalUnits[l];
        return n > 1 ? wordsWithZeros(1) + L" " + ordinal : ordinal;
    }
    // What is left ends in "00", so its last word is hundred, thousand, million or billion, and
    // each of these takes a plain "th".
    return EnglishCardinalWords(digits) + L"th";
}

wxString OrdinalWithSuffix(const wxString& text, const NumberFormat& format)
{
    const wxString digits = OrdinalDigits(text, format);
    if (digits.empty())
        return wxString();
    const size_t n = digits.length();
    const wxUniChar last = digits[n - 1];
    // 11, 12 and 13 take "th" in spite of their last digit, and so do 111 or 212. The length test
    // keeps a single digit from being read out of range.
    const bool teen = n >= 2 && digits[n - 2] == '1';
    const wchar_t* suffix = L"th";
    if (!teen && last == '1')
        suffix = L"st";
    else if (!teen && last == '2')
        suffix = L"nd";
    else if (!teen && last == '3')
        suffix = L"rd";
    return digits + suffix;
}

} // namespace varek
