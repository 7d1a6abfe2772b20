// Numbers typed at the start of a paragraph: recognised, cut off with what stood before
// them kept, and matched with the numbering style that prints them.

#include "converter/typed_number.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace varek {

namespace {

bool IsDelimiter(wxUniChar c)
{
    return c == ' ' || c == 0x00A0 || c == '\t';
}

bool IsWhiteSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Cuts the word that starts at or after `from`; `next` receives the position just past the
// word and the one delimiter that follows it.
wxString CutWord(const wxString& text, size_t from, size_t& next)
{
    size_t begin = from;
    while (begin < text.size() && IsDelimiter(text[begin])) {
        ++begin;
    }
    size_t end = begin;
    while (end < text.size() && !IsDelimiter(text[end])) {
        ++end;
    }
    next = end < text.size() ? end + 1 : end;
    return text.Mid(begin, end - begin);
}

const wchar_t* const kMarkup[] = {L"{b:}", L"{:b}", L"{i:}", L"{:i}", L"{u:}", L"{:u}"};

// The opening format commands of `word` that it leaves unclosed, in the order they were
// opened. Cutting the number off must not cut an opening command away from its closing one.
wxString UnclosedOpenings(const wxString& word)
{
    std::vector<wxString> open;
    for (size_t i = 0; i + 4 <= word.size(); ++i) {
        if (word[i] != '{') {
            continue;
        }
        wxString piece = word.Mid(i, 4);
        if (piece == "{b:}" || piece == "{i:}" || piece == "{u:}") {
            open.push_back(piece);
        } else if (piece == "{:b}" || piece == "{:i}" || piece == "{:u}") {
            wxString opening = wxString("{") + piece[2] + ":}";
            for (size_t k = open.size(); k-- > 0;) {
                if (open[k] == opening) {
                    open.erase(open.begin() + static_cast<long>(k));
                    break;
                }
            }
        }
    }
    wxString result;
    for (const wxString& piece : open) {
        result += piece;
    }
    return result;
}

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// A number typed with digits: "1.", "1.2", "1.2.3.", "3)". A run of digits without a point
// is a count or a year ("2015 год"), points between groups of which one has four digits a
// date ("15.12.2026"), and any other character ("12/15/26", "3.5kg") makes the word no number.
int ClassifyDigits(const wxString& word)
{
    const wxUniChar last = word.Last();
    if (last == ')') {
        for (size_t i = 0; i + 1 < word.size(); ++i) {
            if (!IsDigit(word[i])) {
                return kTypedNumberNone;
            }
        }
        return kTypedDecimalParenthesis;
    }
    int pieces = 0;
    size_t pieceLength = 0;
    size_t longest = 0;
    bool point = false;
    for (wxUniChar c : word) {
        if (c == '.') {
            point = true;
            pieceLength = 0;
        } else if (IsDigit(c)) {
            if (pieceLength++ == 0) {
                ++pieces;
            }
            longest = std::max(longest, pieceLength);
        } else {
            return kTypedNumberNone;
        }
    }
    if (!point || pieces < 1 || pieces > 3 || (pieces > 1 && longest >= 4)) {
        return kTypedNumberNone;
    }
    // One to three levels: kTypedDecimal, kTypedDecimalTwoLevels, kTypedDecimalThreeLevels.
    return kTypedDecimal + pieces - 1;
}

// All of `word` but its last character is made of `numerals`.
bool IsRoman(const wxString& word, const wchar_t* numerals)
{
    for (size_t i = 0; i + 1 < word.size(); ++i) {
        if (!std::wcschr(numerals, static_cast<wchar_t>(word[i].GetValue()))) {
            return false;
        }
    }
    return word.size() > 1;
}

// The first letter of the Latin or the Cyrillic alphabet, in either case.
bool StartsAlphabet(wxUniChar letter)
{
    return letter == 'a' || letter == 'A' || letter == 0x0430 || letter == 0x0410;
}

// Whether `letter` may be the next item of a lettered list whose last item was `last`: a
// later letter of the same case and alphabet, a few letters on at most (Russian lists skip
// letters such as "ё", "з", "й").
bool ContinuesList(wxUniChar letter, wxUniChar last)
{
    if (last == 0) {
        return false;
    }
    const auto upper = [](wxUniChar c) { return std::iswupper(static_cast<wint_t>(c.GetValue())); };
    const auto cyrillic = [](wxUniChar c) {
        return c.GetValue() >= 0x0400 && c.GetValue() < 0x0500;
    };
    const long step = static_cast<long>(letter.GetValue()) - static_cast<long>(last.GetValue());
    return upper(letter) == upper(last) && cyrillic(letter) == cyrillic(last) && step >= 1 &&
           step <= 3;
}

} // namespace

namespace {

// A typed number found at the start of a text: its kind and word, where the text after it
// begins, and the markup that must stay in front of that rest.
struct FoundNumber {
    int kind = kTypedNumberNone;
    wxString word;
    size_t start = 0; // the first character that is no white space
    size_t end = 0;   // where the rest begins
    wxString kept;    // markup the number's word opened, to keep before the rest
};

// A number is a short word at the start: only that much of the text is ever looked at, so
// that a long paragraph is neither copied nor scanned whole.
constexpr size_t kNumberWindow = 256;

FoundNumber FindTypedNumber(const wxString& text, bool strip, TypedListState* list)
{
    FoundNumber found;
    size_t start = 0;
    while (start < text.size() && IsWhiteSpace(text[start])) {
        ++start;
    }
    found.start = start;
    found.end = start;
    const wxString trimmed = text.substr(start, kNumberWindow);

    size_t position = 0;
    wxString word = CutWord(trimmed, 0, position);
    const bool markedWord = word.size() > 4 && word.EndsWith(L"{ж:}");
    wxString openings = strip ? UnclosedOpenings(word) : wxString();
    for (const wchar_t* markup : kMarkup) {
        word.Replace(markup, "");
    }
    int kind = kTypedNumberNone;
    const size_t n = word.size();
    if (n > 0 && n <= 8) {
        const wxUniChar first = word[0];
        const wxUniChar last = word.Last();
        const bool closed = last == '.' || last == ')';
        if (IsDigit(first)) {
            kind = ClassifyDigits(word);
        } else if (closed && IsRoman(word, L"IVX")) {
            kind = last == '.' ? kTypedUpperRoman : kTypedNumberNone;
        } else if (closed && IsRoman(word, L"ivx")) {
            kind = last == '.' ? kTypedLowerRoman : kTypedLowerRomanParenthesis;
        } else if (n == 2 && closed && std::iswalpha(static_cast<wint_t>(first.GetValue()))) {
            const bool listed =
                !list || StartsAlphabet(first) || ContinuesList(first, list->lastLetter);
            if (listed) {
                const bool upper = std::iswupper(static_cast<wint_t>(first.GetValue()));
                kind = last == '.'
                           ? (upper ? kTypedUpperLetter : kTypedLowerLetter)
                           : (upper ? kTypedUpperLetterParenthesis : kTypedLowerLetterParenthesis);
                if (list && !strip) {
                    list->lastLetter = first;
                }
            }
        } else if (word.StartsWith(L"Статья") && n == 6) {
            size_t after = position;
            wxString number = CutWord(trimmed, position, after);
            if (!number.empty() && IsDigit(number[0])) {
                kind = kTypedDecimal;
                word = number;
                position = after;
            }
        } else if (word == "-" || word.StartsWith("-{")) {
            kind = kTypedDash;
        }
    }

    found.kind = kind;
    if (kind != kTypedNumberNone) {
        found.word = word;
        found.end = start + position;
        found.kept = (markedWord ? wxString(L"{ж:}") : wxString()) + openings;
    }
    return found;
}

} // namespace

wxString DetectTypedNumber(const wxString& text, int& kind, TypedListState* list, wxString* number)
{
    const bool strip = kind == kTypedNumberStrip;
    const FoundNumber found = FindTypedNumber(text, strip, list);
    kind = found.kind;
    if (!strip) {
        return found.word;
    }
    if (number) {
        *number = found.word;
    }
    return found.kept + text.substr(found.end);
}

void StripTypedNumber(wxString& text, int& kind, TypedListState* list, wxString* number,
                      CutNumber* undo)
{
    const FoundNumber found = FindTypedNumber(text, true, list);
    kind = found.kind;
    if (number) {
        *number = found.word;
    }
    if (undo) {
        undo->cut = text.substr(0, found.end);
        undo->kept = found.kept.size();
    }
    // In place: the text is moved up over what is cut, never copied.
    text.replace(0, found.end, found.kept);
}

NumberingStyle TypedNumberStyle(const wxString& word, int kind)
{
    const bool cyrillic =
        !word.empty() && word[0].GetValue() >= 0x0400 && word[0].GetValue() < 0x0500;
    switch (kind) {
    case kTypedDecimal:
        return NumberingStyle::Decimal;
    case kTypedDecimalTwoLevels:
        return NumberingStyle::DecimalTwoLevels;
    case kTypedDecimalThreeLevels:
        return NumberingStyle::DecimalThreeLevels;
    case kTypedDecimalParenthesis:
        return NumberingStyle::DecimalParenthesis;
    case kTypedUpperRoman:
        return NumberingStyle::UpperRoman;
    case kTypedLowerRoman:
        return NumberingStyle::LowerRoman;
    case kTypedLowerRomanParenthesis:
        return NumberingStyle::LowerRomanParenthesis;
    case kTypedUpperLetter:
        return cyrillic ? NumberingStyle::None : NumberingStyle::UpperLetter;
    case kTypedLowerLetter:
        return cyrillic ? NumberingStyle::CyrillicLetter : NumberingStyle::LowerLetter;
    case kTypedLowerLetterParenthesis:
        return cyrillic ? NumberingStyle::CyrillicLetterParenthesis
                        : NumberingStyle::LowerLetterParenthesis;
    default:
        return NumberingStyle::None;
    }
}

} // namespace varek
