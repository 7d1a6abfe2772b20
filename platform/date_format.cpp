// Month and weekday words in Russian and English, date pictures written and read, and the
// reading of typed dates and times in either language.
#include "platform/date_format.h"

#include <cwchar>
#include <string>
#include <unordered_map>

namespace varek {

namespace {

// Index 0 is January in all five month tables, so a month number m from 1 to 12 is entry m - 1.
// The same arrays serve MonthName when writing and WordTables when reading, so a changed spelling
// alters both.
const wchar_t* const kEnglishMonths[] = {L"January",   L"February", L"March",    L"April",
                                         L"May",       L"June",     L"July",     L"August",
                                         L"September", L"October",  L"November", L"December"};
const wchar_t* const kEnglishMonthsShort[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                              L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
const wchar_t* const kRussianMonths[] = {L"январь",   L"февраль", L"март",   L"апрель",
                                         L"май",      L"июнь",    L"июль",   L"август",
                                         L"сентябрь", L"октябрь", L"ноябрь", L"декабрь"};
// The form used beside a day number, as in "5 мая". Both this and the nominative are accepted when
// reading.
const wchar_t* const kRussianMonthsGenitive[] = {L"января",   L"февраля", L"марта",  L"апреля",
                                                 L"мая",      L"июня",    L"июля",   L"августа",
                                                 L"сентября", L"октября", L"ноября", L"декабря"};
const wchar_t* const kRussianMonthsShort[] = {L"янв", L"фев", L"мар", L"апр", L"май", L"июн",
                                              L"июл", L"авг", L"сен", L"окт", L"ноя", L"дек"};

// The weekday tables start with Sunday, so day number 1 is Sunday and 7 is Saturday. WeekdayName
// and WordTables both rely on this order.
const wchar_t* const kEnglishWeekdays[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                           L"Thursday", L"Friday", L"Saturday"};
const wchar_t* const kEnglishWeekdaysShort[] = {L"Sun", L"Mon", L"Tue", L"Wed",
                                                L"Thu", L"Fri", L"Sat"};
const wchar_t* const kRussianWeekdays[] = {L"воскресенье", L"понедельник", L"вторник", L"среда",
                                           L"четверг",     L"пятница",     L"суббота"};
const wchar_t* const kRussianWeekdaysShort[] = {L"Вс", L"Пн", L"Вт", L"Ср", L"Чт", L"Пт", L"Сб"};

// Lowers letter by letter through LowerLetter, so the keys put into the word tables and the words
// looked up there go through the same folding and can be compared exactly.
std::wstring LowerWord(const wchar_t* text, size_t length)
{
    std::wstring out(text, length);
    for (auto& c : out)
        c = LowerLetter(c);
    return out;
}

std::wstring LowerWord(const wchar_t* text)
{
    return LowerWord(text, std::wcslen(text));
}

// Lower-case spellings of month and weekday words in both languages.
struct WordTables {
    // Maps a lower-case word to a month number from 1 to 12. Lookups must lower the word first,
    // because the keys hold no capitals.
    std::unordered_map<std::wstring, int> months;
    // Maps a lower-case word to a day number, 1 for Sunday to 7 for Saturday.
    std::unordered_map<std::wstring, int> weekdays;

    WordTables()
    {
        for (int i = 0; i < 12; ++i) {
            // Some words come up twice for one month, such as "may" as both full and short English
            // name. emplace keeps the first entry, and the repeat carries the same number, so
            // nothing is lost.
            for (const wchar_t* w : {kEnglishMonths[i], kEnglishMonthsShort[i], kRussianMonths[i],
                                     kRussianMonthsGenitive[i], kRussianMonthsShort[i]})
                months.emplace(LowerWord(w), i + 1);
        }
        // Common abbreviations longer than the three-letter ones in the arrays. They are written
        // in lower case here because they don't pass through LowerWord.
        months.emplace(L"sept", 9);
        months.emplace(L"сент", 9);
        months.emplace(L"нояб", 11);
        months.emplace(L"февр", 2);
        for (int i = 0; i < 7; ++i) {
            for (const wchar_t* w : {kEnglishWeekdays[i], kEnglishWeekdaysShort[i],
                                     kRussianWeekdays[i], kRussianWeekdaysShort[i]})
                weekdays.emplace(LowerWord(w), i + 1);
        }
        weekdays.emplace(L"tues", 3);
        weekdays.emplace(L"thur", 5);
        weekdays.emplace(L"thurs", 5);
        // Accusative forms that differ from the nominative. The other Russian weekdays have the
        // same spelling in both cases, so they need no extra entry.
        weekdays.emplace(L"среду", 4);
        weekdays.emplace(L"пятницу", 6);
        weekdays.emplace(L"субботу", 7);
    }
};

const WordTables& Tables()
{
    // Built on the first call and then shared read-only. Initialisation of a local static is
    // thread-safe in C++11 and later.
    static const WordTables tables;
    return tables;
}

// Accepts ASCII digits only, which is what makes subtracting L'0' in the parser give a value from
// 0 to 9.
bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Latin A to Z and the whole Cyrillic block U+0400 to U+04FF. Tokenize uses this to find where a
// word ends, so a word may run straight on from a number, as in "5мая".
bool IsLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= 0x0400 && c <= 0x04FF);
}

// Includes the no-break space U+00A0, which often stands between a day and a month in typeset
// text.
bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == 0x00A0 || c == L'\r' || c == L'\n';
}

// ---- parsing ----

struct Token {
    enum Kind { Number, Month, Separator, Time, AmPm } kind;
    // For a number this stops growing once it reaches 1000000000, so digits rather than value
    // tells how long the typed number was.
    long long value = 0; // number value; month; separator character; 1 AM, 2 PM
    // Counts leading zeros too. This separates "05", a possible two-digit year, from "2005", and
    // lets "0012" count as a year by its length.
    int digits = 0;      // digits of a number
    bool ordinal = false;
    int hour = 0, minute = 0, second = 0;
};

// Words that may stand in a date without changing it, as in "1 мая 2012 г." or "the 5th of May".
// Tokenize drops them; the point after "г" still becomes a separator token.
bool IsNoiseWord(const std::wstring& w)
{
    return w == L"г" || w == L"год" || w == L"года" || w == L"day" || w == L"of" || w == L"the";
}

// The window runs from 1930 to 2029: 29 becomes 2029 and 30 becomes 1930.
int TwoDigitYear(long long value)
{
    return static_cast<int>(value < 30 ? 2000 + value : 1900 + value);
}

// The typed length decides, not the value: "12" becomes 2012, while "0012" stays year 12.
int YearOf(const Token& t)
{
    return t.digits <= 2 ? TwoDigitYear(t.value) : static_cast<int>(t.value);
}

// True for what can't be a day of the month: three or more digits, or a value above 31. "45" is
// year-like, "12" is not.
bool IsYearLike(const Token& t)
{
    return t.digits >= 3 || t.value > 31;
}

// Reads up to two digits of a time part at `i`; false when there are none.
bool ReadTimePart(const wchar_t* p, size_t n, size_t& i, int& value)
{
    size_t start = i;
    value = 0;
    while (i < n && IsDigit(p[i]) && i - start < 2)
        value = value * 10 + (p[i++] - L'0');
    return i > start;
}

// Builds the failed result with an invalid date value, so a caller that looks only at value can
// still tell that nothing was read. The reason also selects the argument given to MakeInvalid.
DateParseResult Fail(DateParseFailure why)
{
    DateParseResult r;
    r.failure = why;
    r.value = OleDateTime::MakeInvalid(why == DateParseFailure::OutOfRange ? -1 : 0);
    return r;
}

// Cuts the text into tokens in their typed order and returns false at the first character or word
// it doesn't know. Weekday and noise words are accepted but leave no token, so a weekday isn't
// compared with the date it stands beside.
bool Tokenize(const wxString& text, std::vector<Token>& tokens)
{
    const wchar_t* p = text.wc_str();
    const size_t n = text.length();
    const WordTables& tables = Tables();
    size_t i = 0;
    while (i < n) {
        const wchar_t c = p[i];
        if (IsBlank(c)) {
            ++i;
        } else if (IsDigit(c)) {
            size_t start = i;
            long long value = 0;
            while (i < n && IsDigit(p[i])) {
                // Further digits are skipped once the value reaches 1000000000, which keeps a long
                // digit run from overflowing. The index still advances, so digits counts the full
                // run.
                if (value < 1000000000LL)
                    value = value * 10 + (p[i] - L'0');
                ++i;
            }
            // A number is an hour only with one or two digits, a colon right after it and a digit
            // after the colon. "10:30" is a time; "10 :30" is not, and its colon then makes the
            // whole text fail.
            if (i + 1 < n && p[i] == L':' && IsDigit(p[i + 1]) && i - start <= 2) {
                Token t{Token::Time};
                t.hour = static_cast<int>(value);
                ++i;
                if (!ReadTimePart(p, n, i, t.minute))
                    return false;
                // Seconds are optional and stay 0 when absent. The colon is taken only if a digit
                // follows it.
                if (i + 1 < n && p[i] == L':' && IsDigit(p[i + 1])) {
                    ++i;
                    ReadTimePart(p, n, i, t.second);
                }
                tokens.push_back(t);
                continue;
            }
            Token t{Token::Number};
            t.value = value;
            t.digits = static_cast<int>(i - start);
            // An ordinal ending must be exactly two letters attached to the number, hence the
            // check that no third letter follows. In "5th" the ending is consumed; any other
            // letters stay in place and are read next as a word of their own.
            if (i + 1 < n && IsLetter(p[i]) && IsLetter(p[i + 1]) &&
                (i + 2 >= n || !IsLetter(p[i + 2]))) {
                std::wstring suffix = LowerWord(p + i, 2);
                if (suffix == L"st" || suffix == L"nd" || suffix == L"rd" || suffix == L"th") {
                    t.ordinal = true;
                    i += 2;
                }
            }
            tokens.push_back(t);
        } else if (IsLetter(c)) {
            size_t start = i;
            while (i < n && IsLetter(p[i]))
                ++i;
            std::wstring word = LowerWord(p + start, i - start);
            // Months are looked up before AM/PM, weekday and noise words. The word is already
            // lowered, as the table keys require.
            if (auto m = tables.months.find(word); m != tables.months.end()) {
                Token t{Token::Month};
                t.value = m->second;
                tokens.push_back(t);
            } else if (word == L"am" || word == L"pm") {
                Token t{Token::AmPm};
                t.value = word == L"am" ? 1 : 2;
                tokens.push_back(t);
            } else if (!tables.weekdays.count(word) && !IsNoiseWord(word)) {
                return false;
            }
        } else if (c == L'.' || c == L'/' || c == L'-' || c == L',') {
            // Commas become tokens too. They do no harm beside a month name, where SortTokens
            // skips separators, but IsNumericDate rejects them.
            Token t{Token::Separator};
            t.value = c;
            tokens.push_back(t);
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// An all-numeric date is numbers joined by date separators ('.', '/', '-'), with at most one
// separator after the last ("01.05.2012."): "10 20 30" or "1,5" is no date.
bool IsNumericDate(const std::vector<Token>& tokens)
{
    bool started = false;
    bool afterSeparator = false;
    for (const Token& t : tokens) {
        // A time may stand before or after the date, so its tokens don't count in the alternation
        // of numbers and separators.
        if (t.kind == Token::Time || t.kind == Token::AmPm)
            continue;
        if (t.kind == Token::Number) {
            // Two numbers in a row without a separator, as in "10 20", end the check.
            if (started && !afterSeparator)
                return false;
            started = true;
            afterSeparator = false;
        } else if (t.kind == Token::Separator && t.value != L',') {
            // Rejects a leading separator and a doubled one, as in ".01.05" or "01..05".
            if (!started || afterSeparator)
                return false;
            afterSeparator = true;
        } else {
            return false;
        }
    }
    // A trailing separator is allowed, but a text without numbers is no date.
    return started;
}

// The first of '.', '/' and '-' between the numbers of an all-numeric date.
wchar_t FirstSeparator(const std::vector<Token>& tokens)
{
    for (const Token& t : tokens)
        if (t.kind == Token::Separator)
            return static_cast<wchar_t>(t.value);
    return 0;
}

// The tokens of a date text by what they are: the numbers in order, and at most one month
// name, one time and one AM/PM mark (after the time).
struct DateTokens {
    // These pointers refer to elements of the token vector. That vector must outlive this struct
    // and must not grow after SortTokens has run.
    std::vector<const Token*> numbers;
    const Token* month = nullptr;
    const Token* time = nullptr;
    const Token* ampm = nullptr;
};

// False when a month name, a time or an AM/PM mark comes twice, or a mark without a time.
bool SortTokens(const std::vector<Token>& tokens, DateTokens& parts)
{
    parts.numbers.reserve(tokens.size());
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Number:
            parts.numbers.push_back(&t);
            break;
        case Token::Month:
            if (parts.month)
                return false;
            parts.month = &t;
            break;
        case Token::Time:
            if (parts.time)
                return false;
            parts.time = &t;
            break;
        case Token::AmPm:
            // The mark must follow the time in the text: "10:30 pm" passes, "pm 10:30" does not.
            if (!parts.time || parts.ampm)
                return false;
            parts.ampm = &t;
            break;
        case Token::Separator:
            break;
        }
    }
    return true;
}

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Midnight without a time; false for an hour beside AM/PM outside 1..12.
bool ReadTimeOfDay(const DateTokens& parts, TimeOfDay& time)
{
    // The caller's TimeOfDay keeps its zeros, which is midnight.
    if (!parts.time)
        return true;
    time.hour = parts.time->hour;
    time.minute = parts.time->minute;
    time.second = parts.time->second;
    if (parts.ampm) {
        if (time.hour < 1 || time.hour > 12)
            return false;
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15. Without a mark the hour stays as typed, and its range is checked
        // later by TimeOnly or SetDateTime.
        time.hour = time.hour % 12 + (parts.ampm->value == 2 ? 12 : 0);
    }
    return true;
}

// A text with a time and no date. The parser lets two-digit parts up to 99 through, so the ranges
// are checked here.
DateParseResult TimeOnly(const TimeOfDay& time)
{
    if (time.hour > 23 || time.minute > 59 || time.second > 59)
        return Fail(DateParseFailure::OutOfRange);
    DateParseResult r;
    // An OLE date counts days, so a time alone is a fraction of one day: 18:00 is 64800 / 86400 =
    // 0.75.
    r.value = OleDateTime(static_cast<double>(time.hour * 3600 + time.minute * 60 + time.second) /
                          86400.0);
    r.failure = DateParseFailure::None;
    return r;
}

// The day, month and year a date text names, before the calendar checks them.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    // Set when the day and month were told apart only by the reading's order, so that
    // ParseDateText can report a date that could be read the other way.
    bool dayAndMonthSwappable = false;
};

// A month's name with a day, a year or both in either order; the first day of the month
// without a day, the default year without a year.
DateParseFailure ReadNamedMonthDate(const DateTokens& parts, int defaultYear, DateParts& date)
{
    const std::vector<const Token*>& numbers = parts.numbers;
    date.month = static_cast<int>(parts.month->value);
    if (numbers.size() > 2)
        return DateParseFailure::WrongKind;
    const Token* dayToken = nullptr;
    const Token* yearToken = nullptr;
    if (numbers.size() == 2) {
        const Token* a = numbers[0];
        const Token* b = numbers[1];
        // The day is assumed to come first unless the numbers show otherwise. "2012 May 5" is
        // swapped because 2012 is year-like and 5 is not; "12 May 5th" is swapped because the
        // ordinal must be the day, giving 5 May 2012.
        if (IsYearLike(*a) && !IsYearLike(*b))
            std::swap(a, b);
        else if (b->ordinal && !a->ordinal)
            std::swap(a, b);
        dayToken = a;
        yearToken = b;
    } else if (numbers.size() == 1) {
        // "May 2012" and "May 45" name a year, while "May 12" names a day in the default year. An
        // ordinal is taken as a day even above 31, and the calendar check then refuses it.
        if (IsYearLike(*numbers[0]) && !numbers[0]->ordinal)
            yearToken = numbers[0];
        else
            dayToken = numbers[0];
    } else {
        // A month name alone is not accepted as a date.
        return DateParseFailure::WrongKind;
    }
    date.day = dayToken ? static_cast<int>(dayToken->value) : 1;
    date.year = yearToken ? YearOf(*yearToken) : defaultYear;
    return DateParseFailure::None;
}

// Two or three numbers: a number of three or more digits is the year; otherwise the day and
// month come in the order the reading gives their separator.
DateParseFailure ReadNumericDate(const std::vector<Token>& tokens, const DateTokens& parts,
                                 const DateReading& reading, int defaultYear, DateParts& date)
{
    const std::vector<const Token*>& numbers = parts.numbers;
    if (!IsNumericDate(tokens))
        return DateParseFailure::WrongKind;
    // Runs before the narrowing to int, so the values below are at most 9999. An unbroken
    // "20120501" therefore ends as OutOfRange, not as WrongKind.
    for (const Token* t : numbers)
        if (t->digits > 4)
            return DateParseFailure::OutOfRange;
    // A point has its own order; slash and hyphen share the other one. Only the first separator
    // decides, even if the text mixes them.
    const bool dayFirst =
        FirstSeparator(tokens) == L'.' ? reading.pointDayFirst : reading.slashDayFirst;
    if (numbers.size() == 3) {
        // Year first means year, month, day whatever the reading says: "2012-05-06" is 6 May, and
        // the order isn't in doubt.
        if (numbers[0]->digits >= 3) {
            date.year = static_cast<int>(numbers[0]->value);
            date.month = static_cast<int>(numbers[1]->value);
            date.day = static_cast<int>(numbers[2]->value);
        } else {
            // With "05/06/12", day first gives 5 June 2012 and month first gives 6 May 2012.
            date.month = static_cast<int>(numbers[dayFirst ? 1 : 0]->value);
            date.day = static_cast<int>(numbers[dayFirst ? 0 : 1]->value);
            date.year = YearOf(*numbers[2]);
            date.dayAndMonthSwappable = true;
        }
    } else if (numbers.size() == 2) {
        // Month and year without a day, in either order: "05.2012" and "2012.05" both give 1 May
        // 2012.
        if (numbers[0]->digits >= 3 || numbers[1]->digits >= 3) {
            const bool yearFirst = numbers[0]->digits >= 3;
            date.year = static_cast<int>(numbers[yearFirst ? 0 : 1]->value);
            date.month = static_cast<int>(numbers[yearFirst ? 1 : 0]->value);
            date.day = 1;
        } else {
            date.month = static_cast<int>(numbers[dayFirst ? 1 : 0]->value);
            date.day = static_cast<int>(numbers[dayFirst ? 0 : 1]->value);
            date.year = defaultYear;
            date.dayAndMonthSwappable = true;
        }
    } else {
        // Reached with a single number or with more than three.
        return DateParseFailure::WrongKind;
    }
    return DateParseFailure::None;
}

} // namespace

// Folds Latin and Cyrillic capitals by fixed offsets, without regard to the system locale. Other
// characters come back unchanged.
wchar_t LowerLetter(wchar_t c)
{
    if (c >= L'A' && c <= L'Z')
        return static_cast<wchar_t>(c + 32);
    if (c >= 0x0410 && c <= 0x042F)
        return static_cast<wchar_t>(c + 32);
    // The capitals before А, Ё among them, lie 80 below their small letters: U+0401 becomes
    // U+0451. The main alphabet above uses 32.
    if (c >= 0x0400 && c <= 0x040F)
        return static_cast<wchar_t>(c + 80);
    return c;
}

// Gives an empty string for a month outside 1 to 12. English has no genitive, so there that form
// gives the full name.
wxString MonthName(int month, DateLocale locale, MonthForm form)
{
    if (month < 1 || month > 12)
        return wxString();
    if (locale == DateLocale::English)
        return form == MonthForm::Abbreviated ? kEnglishMonthsShort[month - 1]
                                              : kEnglishMonths[month - 1];
    switch (form) {
    case MonthForm::Genitive:
        return kRussianMonthsGenitive[month - 1];
    case MonthForm::Abbreviated:
        return kRussianMonthsShort[month - 1];
    default:
        return kRussianMonths[month - 1];
    }
}

// Expects 1 for Sunday to 7 for Saturday and gives an empty string for other numbers.
wxString WeekdayName(int dayOfWeek, DateLocale locale, bool abbreviated)
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return wxString();
    if (locale == DateLocale::English)
        return abbreviated ? kEnglishWeekdaysShort[dayOfWeek - 1] : kEnglishWeekdays[dayOfWeek - 1];
    return abbreviated ? kRussianWeekdaysShort[dayOfWeek - 1] : kRussianWeekdays[dayOfWeek - 1];
}

// Accepts full, short and, for Russian, genitive spellings in any letter case; 0 means the word is
// no month. The word must come without blanks or a trailing point, since the lookup is exact.
int MatchMonthWord(const wxString& word)
{
    const auto& months = Tables().months;
    auto it = months.find(LowerWord(word.wc_str(), word.length()));
    return it == months.end() ? 0 : it->second;
}

int MatchWeekdayWord(const wxString& word)
{
    const auto& weekdays = Tables().weekdays;
    auto it = weekdays.find(LowerWord(word.wc_str(), word.length()));
    return it == weekdays.end() ? 0 : it->second;
}

// The lists are built once and live until the program ends, so the returned reference may be kept.
const std::vector<wxString>& LocaleDatePictures(DateLocale locale, DatePictureForm form)
{
    static const std::vector<wxString> kEnglishShort = {L"M/d/yyyy",   L"M/d/yy",   L"MM/dd/yy",
                                                        L"MM/dd/yyyy", L"yy/MM/dd", L"yyyy-MM-dd",
                                                        L"dd-MMM-yy"};
    static const std::vector<wxString> kEnglishLong = {L"dddd, MMMM d, yyyy", L"MMMM d, yyyy",
                                                       L"dddd, d MMMM, yyyy", L"d MMMM, yyyy"};
    static const std::vector<wxString> kRussianShort = {L"dd.MM.yyyy", L"dd.MM.yy", L"d.M.yy",
                                                        L"d.M.yyyy",   L"dd/MM/yy", L"yyyy-MM-dd"};
    static const std::vector<wxString> kRussianLong = {L"d MMMM yyyy 'г.'", L"dd MMMM yyyy 'г.'",
                                                       L"d MMMM yyyy", L"dd MMMM yyyy"};
    const bool longPictures = form == DatePictureForm::Long;
    if (locale == DateLocale::English)
        return longPictures ? kEnglishLong : kEnglishShort;
    return longPictures ? kRussianLong : kRussianShort;
}

// Makes two passes over the picture: the first only looks for a day number, because in "MMMM d"
// the month is written before the day is met; the second writes the text. Output is added to what
// out already holds.
void AppendDatePicture(wxString& out, const OleDateTime& date, const wxString& picture,
                       DateLocale locale)
{
    const int year = date.GetYear();
    // An invalid date shows as a negative year, and then nothing is appended.
    if (year < 0)
        return;
    const int month = date.GetMonth();
    const int day = date.GetDay();
    const wchar_t* p = picture.wc_str();
    const size_t n = picture.length();

    // A day number in the picture makes Russian full month names genitive.
    bool hasDayNumber = false;
    for (size_t i = 0; i < n;) {
        // Quoted text is skipped so that a letter d inside it doesn't count as a day number.
        if (p[i] == L'\'') {
            ++i;
            while (i < n && p[i] != L'\'')
                ++i;
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < n && p[i + run] == p[i])
            ++run;
        // One or two d write a number; longer runs write the weekday and leave the month
        // nominative. So "d MMMM" gives "5 мая" and "MMMM yyyy" gives "май 2012".
        if (p[i] == L'd' && run <= 2)
            hasDayNumber = true;
        i += run;
    }

    for (size_t i = 0; i < n;) {
        const wchar_t c = p[i];
        if (c == L'\'') {
            ++i;
            if (i < n && p[i] == L'\'') { // '' is one apostrophe
                out << L'\'';
                ++i;
                continue;
            }
            // Copies quoted text up to the closing apostrophe, with a doubled one inside written
            // as one. Without a closing apostrophe, the rest of the picture is literal.
            while (i < n) {
                if (p[i] == L'\'') {
                    if (i + 1 < n && p[i + 1] == L'\'') {
                        out << L'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out << p[i++];
            }
            continue;
        }
        // A run of equal letters is one field, and its length chooses the form: M and MM a number,
        // MMM the short name, four or more the full name.
        size_t run = 1;
        while (i + run < n && p[i + run] == c)
            ++run;
        switch (c) {
        case L'd':
            if (run <= 2)
                AppendDecimalDigits(out, day, static_cast<int>(run));
            else
                out << WeekdayName(date.GetDayOfWeek(), locale, run == 3);
            break;
        case L'M':
            if (run <= 2)
                AppendDecimalDigits(out, month, static_cast<int>(run));
            else if (run == 3)
                out << MonthName(month, locale, MonthForm::Abbreviated);
            else
                out << MonthName(month, locale,
                                 hasDayNumber ? MonthForm::Genitive : MonthForm::Nominative);
            break;
        case L'y':
            // One or two y keep the last two digits, 2012 giving 12; three or more write the whole
            // year.
            if (run <= 2)
                AppendDecimalDigits(out, year % 100, static_cast<int>(run));
            else
                AppendDecimalDigits(out, year, 0);
            break;
        case L'g':
            out << (locale == DateLocale::English ? L"A.D." : L"н. э.");
            break;
        default:
            // Characters with no meaning here, such as points, slashes and blanks, are copied as
            // often as they stand.
            for (size_t k = 0; k < run; ++k)
                out << c;
            break;
        }
        i += run;
    }
}

wxString FormatDatePicture(const OleDateTime& date, const wxString& picture, DateLocale locale)
{
    wxString out;
    out.reserve(picture.length() + 16);
    AppendDatePicture(out, date, picture, locale);
    return out;
}

DateReading::DateReading(DateLocale locale)
    : locale(locale), slashDayFirst(locale == DateLocale::Russian)
{
}

// Starts from the locale's defaults through the other constructor, then changes only the order
// belonging to the picture's separator. "M/d/yyyy" sets slashDayFirst to false and leaves
// pointDayFirst alone.
DateReading::DateReading(DateLocale locale, const wxString& shortPicture) : DateReading(locale)
{
    // The first run of d, M and y outside quotes; a numeric day or month is one or two letters
    // (three or more write a name).
    int dayAt = -1;
    int monthAt = -1;
    int yearAt = -1;
    wchar_t separator = 0;
    bool quoted = false;
    const size_t length = shortPicture.length();
    for (size_t i = 0; i < length;) {
        const wchar_t c = shortPicture[i];
        if (c == L'\'') {
            // A doubled apostrophe flips the state twice and so leaves it as it was.
            quoted = !quoted;
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < length && shortPicture[i + run] == c) {
            ++run;
        }
        if (!quoted) {
            // Three or more d write the weekday; three or more M the month's name.
            const bool numeric = run <= 2;
            if (c == L'd' && numeric && dayAt == -1) {
                dayAt = static_cast<int>(i);
            } else if (c == L'M' && monthAt == -1) {
                monthAt = numeric ? static_cast<int>(i) : -2;
            } else if (c == L'y' && yearAt == -1) {
                yearAt = static_cast<int>(i);
            } else if ((c == L'.' || c == L'/' || c == L'-') && separator == 0 &&
                       (dayAt >= 0) != (monthAt >= 0)) {
                separator = c;
            }
        }
        i += run;
    }
    // Keeps the locale's defaults when the picture lacks a numeric day or month or a separator
    // between them, or puts the year first. A year-first picture says nothing about the order of
    // day and month in a text such as "05/06".
    if (dayAt < 0 || monthAt < 0 || separator == 0 ||
        (yearAt >= 0 && yearAt < dayAt && yearAt < monthAt)) {
        return;
    }
    const bool dayFirst = dayAt < monthAt;
    (separator == L'.' ? pointDayFirst : slashDayFirst) = dayFirst;
}

// Runs in stages, each needing the one before: tokens, their sorting, the time, then the date by
// month name or by numbers, and last the calendar check in SetDateTime. Unreadable text ends as
// WrongKind; readable text with impossible values ends as OutOfRange.
DateParseResult ParseDateText(const wxString& text, const DateReading& reading, int defaultYear)
{
    std::vector<Token> tokens;
    tokens.reserve(8);
    DateTokens parts;
    if (!Tokenize(text, tokens) || !SortTokens(tokens, parts))
        return Fail(DateParseFailure::WrongKind);
    TimeOfDay time;
    if (!ReadTimeOfDay(parts, time))
        return Fail(DateParseFailure::OutOfRange);
    // No month and no number leaves a time alone, or nothing at all, as with an empty text or a
    // bare weekday.
    if (!parts.month && parts.numbers.empty())
        return parts.time ? TimeOnly(time) : Fail(DateParseFailure::WrongKind);

    DateParts date;
    const DateParseFailure failure =
        parts.month ? ReadNamedMonthDate(parts, defaultYear, date)
                    : ReadNumericDate(tokens, parts, reading, defaultYear, date);
    if (failure != DateParseFailure::None)
        return Fail(failure);
    DateParseResult r;
    if (!r.value.SetDateTime(date.year, date.month, date.day, time.hour, time.minute, time.second))
        r = Fail(DateParseFailure::OutOfRange);
    else
        r.failure = DateParseFailure::None;
    // Filled after the calendar check because Fail replaces the whole result. A date such as
    // 31.02.2012 thus fails but still reports the numbers that were read.
    r.year = date.year;
    r.month = date.month;
    r.day = date.day;
    // The swapped reading must be a different and possible date: 05.06.2012 qualifies, 05.05.2012
    // is the same both ways, and 25.06.2012 has no month 25.
    r.readTwoWays = r.ok() && date.dayAndMonthSwappable && date.day != date.month && date.day <= 12;
    return r;
}

// Takes the current year for a date typed without one. The reason for a failure is dropped here;
// the caller gets only the invalid value.
OleDateTime ParseDateTime(const wxString& text, const DateReading& reading)
{
    return ParseDateText(text, reading, OleDateTime::Now().GetYear()).value;
}

} // namespace varek
