// Text helpers shared by the interpreter, the dialogs and the databases: trimming, quotes,
// numbers read, dates spotted, and the user's locale.
#include "core/text_utils.h"

#include <atomic>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>

#include "core/globals.h"
#include "platform/messages.h"

namespace varek {

namespace {

std::atomic<int> g_userLocale{-1}; // -1: not set, follow LANG

wxString TrimChar(const wxString& text, wxUniChar c, bool left, bool right)
{
    size_t begin = 0;
    size_t end = text.length();
    while (right && end > begin && text[end - 1] == c) {
        --end;
    }
    while (left && begin < end && text[begin] == c) {
        ++begin;
    }
    return text.Mid(begin, end - begin);
}

const wchar_t kPilcrow = 0x00B6;

const wchar_t* const kWeekdays[] = {L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                                    L"Friday", L"Saturday", L"Sunday"};
const wchar_t* const kWeekdaysLower[] = {L"monday", L"tuesday",  L"wednesday", L"thursday",
                                         L"friday", L"saturday", L"sunday"};

// Every occurrence of `what` removed in one pass from left to right, as wxString::Replace
// does; the text is copied only when there is something to remove.
template <typename String> void RemoveAll(String& text, const wchar_t* what)
{
    size_t found = text.find(what);
    if (found == String::npos) {
        return;
    }
    const size_t n = std::wcslen(what);
    String out;
    out.reserve(text.length());
    size_t from = 0;
    while (found != String::npos) {
        out.append(text, from, found - from);
        from = found + n;
        found = text.find(what, from);
    }
    out.append(text, from, String::npos);
    text.swap(out);
}

wxString RemoveQuotes(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text) {
        if (c != '"') {
            out += c;
        }
    }
    return out;
}

// The trimming that follows the removal of weekday names.
wxString TrimAfterWeekdays(const wxString& text)
{
    wxString t = TrimChar(text, ',', false, true);
    t = TrimChar(t, ',', true, false);
    return TrimWhiteSpaceStart(TrimWhiteSpaceEnd(t));
}

DateLocale ReadLocaleFromEnvironment()
{
    return DateLocaleOfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_TIME"),
                                   std::getenv("LANG"));
}

// The environment's locale is read once: every date test asks for it.
DateLocale LocaleFromEnvironment()
{
    static const DateLocale locale = ReadLocaleFromEnvironment();
    return locale;
}

} // namespace

DateLocale DateLocaleOfEnvironment(const char* lcAll, const char* lcTime, const char* lang)
{
    for (const char* value : {lcAll, lcTime, lang}) {
        if (value && *value) {
            return (value[0] == 'r' && value[1] == 'u') ? DateLocale::Russian : DateLocale::English;
        }
    }
    return DateLocale::English;
}

DateLocale GetUserLocale()
{
    int set = g_userLocale.load();
    return set < 0 ? LocaleFromEnvironment() : static_cast<DateLocale>(set);
}

DateReading GetUserDateReading()
{
    return DateReading(GetUserLocale(), g_ShortDateFormat);
}

void SetUserLocale(DateLocale locale)
{
    g_userLocale.store(static_cast<int>(locale));
}

bool IsVistaOrLater()
{
    return true;
}

double StringToDouble(const wxString& text)
{
    const wchar_t* const p = text.wc_str();
    return ReadDouble(text.length(), [p](size_t i) { return static_cast<uint32_t>(p[i]); });
}

double AsciiToDouble(std::string_view text)
{
    return ReadDouble(text.size(), [text](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(text[i]));
    });
}

int FindParenOutsideQuotes(const wxString& text, int which, bool backward)
{
    const wxUniChar wanted = which == 0 ? '(' : ')';
    const int n = static_cast<int>(text.length());
    bool inQuotes = false;
    for (int k = 0; k < n; ++k) {
        const int i = backward ? n - 1 - k : k;
        const wxUniChar c = text[static_cast<size_t>(i)];
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == wanted) {
            return i;
        }
    }
    return -1;
}

namespace {

bool IsDigitAt(const wchar_t* p, size_t n, size_t i)
{
    return i < n && p[i] >= L'0' && p[i] <= L'9';
}

// Exactly three digits behind the mark at i, then no digit.
bool ThreeDigitsBehind(const wchar_t* p, size_t n, size_t i)
{
    return IsDigitAt(p, n, i + 1) && IsDigitAt(p, n, i + 2) && IsDigitAt(p, n, i + 3) &&
           !IsDigitAt(p, n, i + 4);
}

bool IsGroupSpace(const wchar_t* p, size_t n, size_t i)
{
    if (i >= n || (p[i] != L' ' && p[i] != L'\u00A0'))
        return false;
    size_t digits = 0;
    while (digits < i && IsDigitAt(p, n, i - digits - 1))
        ++digits;
    return digits >= 1 && digits <= 3 && ThreeDigitsBehind(p, n, i);
}

// Points that mark groups of digits ("1.234.567,89"): every point is followed by exactly
// three digits, and one to three digits stand in front of the first.
bool PointsMarkGroups(const wchar_t* p, size_t begin, size_t end)
{
    bool first = true;
    for (size_t i = begin; i < end; ++i) {
        if (p[i] != L'.')
            continue;
        if (!ThreeDigitsBehind(p, end, i))
            return false;
        if (first) {
            size_t digits = 0;
            while (digits < i - begin && IsDigitAt(p, end, i - digits - 1))
                ++digits;
            if (digits < 1 || digits > 3)
                return false;
            first = false;
        }
    }
    return true;
}

} // namespace

bool IsGroupSpaceAt(const wxString& text, size_t i)
{
    return IsGroupSpace(text.wc_str(), text.length(), i);
}

int FindNumberEnd(const wxString& textIn, int start)
{
    if (textIn.find(L"0 %") != wxString::npos) {
        return -1;
    }
    // A text whose character at `start` (double quotes not counted) cannot begin a number is
    // none: told where it stands, since a long text with quotes would be copied below.
    {
        const wchar_t* const q = textIn.wc_str();
        const size_t wanted = start < 0 ? 0 : static_cast<size_t>(start);
        size_t seen = 0;
        for (size_t k = 0, n = textIn.length(); k < n; ++k) {
            const wchar_t c = q[k];
            if (c == L'"') {
                continue;
            }
            if (seen++ == wanted) {
                if (c != L'$' && c != L',' && c != L'-' && c != L'.' && (c < L'0' || c > L'9')) {
                    return -1;
                }
                break;
            }
        }
    }
    // Measured on the text without its double quotes; most texts have none to remove.
    wxString unquoted;
    const bool quoted = textIn.find(L'"') != wxString::npos;
    if (quoted) {
        unquoted = RemoveQuotes(textIn);
    }
    const wxString& text = quoted ? unquoted : textIn;
    if (text.empty()) {
        return -1;
    }
    if (start < 0) {
        start = 0;
    }
    const wchar_t* const p = text.wc_str();
    const int n = static_cast<int>(text.length());
    bool digit = false;
    int points = 0;
    // Several points are group marks, not decimal points: they must stand between groups of
    // three digits, or the text is no number.
    const auto end = [&](int last) {
        if (last < 0 || points < 2) {
            return last;
        }
        return PointsMarkGroups(p, static_cast<size_t>(start), static_cast<size_t>(last) + 1) ? last
                                                                                              : -1;
    };
    for (int i = start; i < n; ++i) {
        const wchar_t c = p[i];
        if (c == L'$' || c == L',' || c == L'-' || (c >= L'0' && c <= L'9')) {
            digit = true;
        } else if (c == L'.') {
            ++points;
            digit = true;
        } else if (c == L' ' || c == L'\u00A0') {
            if (!digit) {
                return -1;
            }
            // A blank between groups of digits ("1 234 567,89") belongs to the number.
            if (IsGroupSpace(p, static_cast<size_t>(n), static_cast<size_t>(i))) {
                continue;
            }
            if (c != L' ') {
                return end(i - 1);
            }
            int j = i;
            while (j < n && p[j] == L' ') {
                ++j;
            }
            if (j < n && p[j] == L':') {
                return -1;
            }
            return end(i - 1);
        } else if (c == L':' || IsLetter(c)) {
            return -1;
        } else {
            return digit ? end(i - 1) : -1;
        }
    }
    return end(start >= n ? start - 1 : n - 1);
}

Capitalization GetCapitalization(const wxString& textIn)
{
    for (wxUniChar c : textIn) {
        if (c == '"' || c == '\'' || c == '*' || c == ',' || c == '/' || c == '\\') {
            return Capitalization::None;
        }
    }
    const wxString text = TrimWhiteSpaceStart(textIn);
    if (text.length() < 3 || !IsUpperLetter(text[0])) {
        return Capitalization::None;
    }
    return IsUpperLetter(text[1]) && IsLowerLetter(text[2]) ? Capitalization::TwoCapitals
                                                            : Capitalization::Capitalized;
}

wxString RemoveWeekdayNames(const wxString& textIn)
{
    wxString text(textIn);
    for (const wchar_t* day : kWeekdays) {
        RemoveAll(text, day);
    }
    return TrimAfterWeekdays(text);
}

wxString GetFirstWord(const wxString& textIn)
{
    const wxString text = TrimWhiteSpace(textIn);
    const int blank = text.Find(' ');
    return blank == wxNOT_FOUND ? text : text.Left(static_cast<size_t>(blank));
}

wxString SpacesToBars(const wxString& textIn)
{
    wxString text = TrimChar(textIn, ' ', true, true);
    while (text.Replace(L"  ", L" ") > 0) {
    }
    text.Replace(L" ", L"|");
    return text;
}

bool IsDateText(const wxString& text)
{
    return IsDateText(text, GetUserDateReading());
}

bool IsDateText(const wxString& textIn, const DateReading& reading)
{
    // Most values are no dates, so the tests that need no copy come first. The marks removed
    // below only shorten the text, and none of them is a digit or a colon: a text shorter than
    // six characters, one with a colon, or one without a digit (a date needs a day, a month or
    // a year number; a time is refused with its colon) can be no date.
    const size_t length = textIn.length();
    if (length < 6) {
        return false;
    }
    const wchar_t* const p = textIn.wc_str();
    bool digit = false;
    for (size_t i = 0; i < length; ++i) {
        if (p[i] == L':') {
            return false;
        }
        digit = digit || (p[i] >= L'0' && p[i] <= L'9');
    }
    if (!digit) {
        return false;
    }

    std::wstring text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        if (p[i] != kPilcrow && p[i] != L'"') {
            text += p[i];
        }
    }
    RemoveAll(text, L"&nbsp;");
    if (text.length() < 6 || text.length() > 32) {
        return false;
    }
    if (text.length() < 11) {
        int points = 0;
        int hyphens = 0;
        int commas = 0;
        bool letter = false;
        for (wchar_t c : text) {
            points += c == L'.';
            hyphens += c == L'-';
            commas += c == L',';
            letter = letter || IsLetter(c);
        }
        if (points == 1 || hyphens == 1 || (commas > 0 && !letter)) {
            return false;
        }
    }
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    // Every phrase ends in "day of" and every weekday name in "day": most texts need no
    // look for them.
    if (text.find(L"day of") != std::wstring::npos) {
        for (const wchar_t* phrase : {L"th day of", L"st day of", L"nd day of", L"rd day of"}) {
            RemoveAll(text, phrase);
        }
    }
    if (text.find(L"day") != std::wstring::npos) {
        for (const wchar_t* day : kWeekdaysLower) {
            RemoveAll(text, day);
        }
    }
    // TrimAfterWeekdays, in place: commas at the end, then at the start, then white space.
    size_t begin = 0;
    size_t end = text.length();
    while (end > begin && text[end - 1] == L',') {
        --end;
    }
    while (begin < end && text[begin] == L',') {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(text[end - 1])) {
        --end;
    }
    while (begin < end && IsWhiteSpace(text[begin])) {
        ++begin;
    }
    const wxString date(text.data() + begin, end - begin);
    return ParseDateTime(date, reading).IsValid();
}

bool IsValidVariableName(const wxString& nameIn, bool noDigits)
{
    const wxString name = ToUpper(TrimWhiteSpace(nameIn));
    static const wxString kForbidden = ".,:;`!@?#$%^&*()+-=|*'\"[]\\/<>|~{}";
    bool valid = !name.empty();
    for (size_t i = 0; valid && i < name.length(); ++i) {
        if (kForbidden.Find(name[i]) != wxNOT_FOUND) {
            valid = false;
        }
    }
    for (const char* word : {"NOT", "AND", "OR"}) {
        const wxString w(word);
        if (name.Find(" " + w + " ") != wxNOT_FOUND || name.EndsWith(" " + w) ||
            name.StartsWith(w + " ")) {
            valid = false;
        }
    }
    if (noDigits) {
        for (wxUniChar c : name) {
            if (IsDigitChar(c)) {
                valid = false;
            }
        }
    }
    if (!valid) {
        ShowMessage("Wrong name", MessageKind::Warning);
    }
    return valid;
}

wxString TitleCaseEnglish(const wxString& textIn)
{
    wxString text = ToLower(TrimChar(textIn, ' ', true, true));
    wxString prefix;
    if (!text.empty() && (text[0] == '"' || text[0] == '\'')) {
        prefix = text[0];
        text = TrimChar(text, text[0], true, false);
    }
    wxString out;
    size_t start = 0;
    bool first = true;
    while (start < text.length()) {
        size_t end = start;
        while (end < text.length() && text[end] != ' ' && text[end] != '-') {
            ++end;
        }
        bool hyphen = end < text.length() && text[end] == '-';
        wxString word = text.Mid(start, end - start + (hyphen ? 1 : 0));
        start = end + 1;
        word = TrimChar(word, ' ', true, true);
        static const wchar_t* const kSmall[] = {L"and", L"of", L"or", L"to", L"a", L"an", L"the"};
        bool small = false;
        for (const wchar_t* s : kSmall) {
            small = small || word == s;
        }
        if (small && !first) {
            out += word + " ";
        } else {
            if (!word.empty()) {
                word[0] = ToUpperChar(word[0]);
            }
            out += word;
            if (!hyphen) {
                out += ' ';
            }
        }
        first = false;
    }
    return prefix + TrimChar(out, ' ', true, true);
}

bool IsDigitChar(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

int FindListComma(const wxString& text)
{
    bool inQuotes = false;
    for (size_t i = 0; i < text.length(); ++i) {
        if (text[i] == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && text[i] == ',' && i + 1 < text.length() &&
                   !IsDigitChar(text[i + 1])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

wxString StripTrailingDigits(const wxString& textIn)
{
    const wxString text = TrimWhiteSpaceEnd(textIn);
    size_t n = text.length();
    while (n > 1 && IsDigitChar(text[n - 1])) {
        --n;
    }
    return text.Left(n);
}

int ParseTrailingNumber(const wxString& textIn)
{
    const wxString text = TrimWhiteSpaceEnd(textIn);
    size_t begin = text.length();
    while (begin > 1 && IsDigitChar(text[begin - 1])) {
        --begin;
    }
    unsigned value = 0; // wraps like the platform's integer reader on absurd lengths
    for (size_t i = begin; i < text.length(); ++i) {
        value = value * 10 + static_cast<unsigned>(text[i].GetValue() - '0');
    }
    return static_cast<int>(value);
}

wxString PadTwoDigits(const wxString& text)
{
    if (text.empty()) {
        return "00";
    }
    if (text.length() == 1) {
        return text + "0";
    }
    return text.Left(2);
}

} // namespace varek
