// OleDateTime: dates on the OLE day scale composed from and split into their parts, formatted,
// and the calendar rules (leap years, month lengths).
#include "platform/ole_date.h"

#include <cmath>
#include <ctime>

namespace varek {

namespace {

constexpr long long kUnixEpochOnOleScale = 25569; // 1 January 1970
constexpr double kMinDays = -657434.0;            // 1 January 100
constexpr double kMaxDays = 2958466.0;            // 1 January 10000, exclusive

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's civil algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

// The OLE value of a calendar day index and a time of day in seconds.
double Compose(long long dayIndex, long long seconds)
{
    const double time = static_cast<double>(seconds) / 86400.0;
    const double day = static_cast<double>(dayIndex);
    return dayIndex < 0 ? day - time : day + time;
}

// Splits a value into its calendar day index and its time of day, rounded to the second.
void Decompose(double value, long long& dayIndex, long long& seconds)
{
    const double whole = std::trunc(value);
    dayIndex = static_cast<long long>(whole);
    seconds = std::llround(std::fabs(value - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++dayIndex;
    }
}

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

} // namespace

// Decimal digits without printf: the C library's locale never touches a date.
void AppendDecimalDigits(wxString& out, int value, int width)
{
    wchar_t digits[12];
    int n = 0;
    unsigned v = static_cast<unsigned>(value < 0 ? -value : value);
    do {
        digits[n++] = static_cast<wchar_t>(L'0' + v % 10);
        v /= 10;
    } while (v != 0 && n < 12);
    if (value < 0)
        out << L'-';
    for (int i = n; i < width; ++i)
        out << L'0';
    while (n > 0)
        out << digits[--n];
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

long long OleDayNumber(int year, int month, int day)
{
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
           kUnixEpochOnOleScale;
}

OleDateTime::OleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

OleDateTime OleDateTime::Now()
{
    // Asked for by every template command; the local time is worked out once a second.
    thread_local std::time_t lastSecond = -1;
    thread_local OleDateTime lastValue;
    const std::time_t now = std::time(nullptr);
    if (now != lastSecond) {
        std::tm local{};
        localtime_r(&now, &local);
        lastValue = OleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec);
        lastSecond = now;
    }
    return lastValue;
}

OleDateTime OleDateTime::MakeInvalid(double days)
{
    OleDateTime result(days);
    result.status = Status::Invalid;
    return result;
}

bool OleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        status = Status::Invalid;
        return false;
    }
    days = Compose(OleDayNumber(year, month, day), hour * 3600LL + minute * 60LL + second);
    status = Status::Valid;
    return true;
}

bool OleDateTime::Split(Parts& out) const
{
    if (status != Status::Valid || !std::isfinite(days) || days < kMinDays - 1 || days >= kMaxDays)
        return false;
    long long dayIndex = 0;
    long long seconds = 0;
    Decompose(days, dayIndex, seconds);
    CivilFromDays(dayIndex - kUnixEpochOnOleScale, out.year, out.month, out.day);
    if (out.year < 100 || out.year > 9999)
        return false;
    out.hour = static_cast<int>(seconds / 3600);
    out.minute = static_cast<int>(seconds / 60 % 60);
    out.second = static_cast<int>(seconds % 60);
    // 30 December 1899 was a Saturday.
    out.dayOfWeek = static_cast<int>(((dayIndex + 6) % 7 + 7) % 7) + 1;
    out.dayOfYear = static_cast<int>(dayIndex - OleDayNumber(out.year, 1, 1)) + 1;
    return true;
}

int OleDateTime::GetYear() const
{
    Parts p{};
    return Split(p) ? p.year : -1;
}
int OleDateTime::GetMonth() const
{
    Parts p{};
    return Split(p) ? p.month : -1;
}
int OleDateTime::GetDay() const
{
    Parts p{};
    return Split(p) ? p.day : -1;
}
int OleDateTime::GetHour() const
{
    Parts p{};
    return Split(p) ? p.hour : -1;
}
int OleDateTime::GetMinute() const
{
    Parts p{};
    return Split(p) ? p.minute : -1;
}
int OleDateTime::GetSecond() const
{
    Parts p{};
    return Split(p) ? p.second : -1;
}
int OleDateTime::GetDayOfWeek() const
{
    Parts p{};
    return Split(p) ? p.dayOfWeek : -1;
}
int OleDateTime::GetDayOfYear() const
{
    Parts p{};
    return Split(p) ? p.dayOfYear : -1;
}

OleDateTime OleDateTime::AddDays(long long count) const
{
    if (status != Status::Valid)
        return *this;
    long long dayIndex = 0;
    long long seconds = 0;
    Decompose(days, dayIndex, seconds);
    OleDateTime result(Compose(dayIndex + count, seconds));
    Parts check{};
    if (!result.Split(check))
        result.status = Status::Invalid;
    return result;
}

wxString OleDateTime::Format(const wxString& codes) const
{
    Parts p{};
    if (!Split(p))
        return wxString();
    wxString out;
    out.reserve(codes.length() + 16);
    for (auto it = codes.begin(); it != codes.end(); ++it) {
        if (*it != '%') {
            out << *it;
            continue;
        }
        if (++it == codes.end()) {
            out << '%';
            break;
        }
        switch (static_cast<wchar_t>(*it)) {
        case 'd':
            AppendDecimalDigits(out, p.day, 2);
            break;
        case 'm':
            AppendDecimalDigits(out, p.month, 2);
            break;
        case 'Y':
            AppendDecimalDigits(out, p.year, 0);
            break;
        case 'y':
            AppendDecimalDigits(out, p.year % 100, 2);
            break;
        case 'H':
            AppendDecimalDigits(out, p.hour, 2);
            break;
        case 'I':
            AppendDecimalDigits(out, p.hour % 12 == 0 ? 12 : p.hour % 12, 2);
            break;
        case 'p':
            out << (p.hour < 12 ? "AM" : "PM");
            break;
        case 'M':
            AppendDecimalDigits(out, p.minute, 2);
            break;
        case 'S':
            AppendDecimalDigits(out, p.second, 2);
            break;
        case 'j':
            AppendDecimalDigits(out, p.dayOfYear, 3);
            break;
        case 'w':
            AppendDecimalDigits(out, p.dayOfWeek - 1, 0);
            break;
        case 'B':
            out << kMonths[p.month - 1];
            break;
        case 'b':
            out << wxString(kMonths[p.month - 1]).Left(3);
            break;
        case 'A':
            out << kWeekdays[p.dayOfWeek - 1];
            break;
        case 'a':
            out << wxString(kWeekdays[p.dayOfWeek - 1]).Left(3);
            break;
        case '%':
            out << '%';
            break;
        default:
            out << '%' << *it;
            break;
        }
    }
    return out;
}

} // namespace varek
