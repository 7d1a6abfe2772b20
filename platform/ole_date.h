// OleDateTime, a date and time as days since 30 December 1899, as templates and registers
// store them.
#pragma once

#include <wx/string.h>

namespace varek {

// A date and time on the OLE day scale: whole days since 30 December 1899, the time of day as
// the fraction. Days before the epoch are negative while the time part still counts forward:
// -1.25 is 29 December 1899, 06:00. Years 100 to 9999 are representable.
//
// Dates are stored in templates, registers and settings as such day values, so the scale must
// stay exactly this one.
class OleDateTime {
public:
    enum class Status { Valid, Invalid, Null };

    // 30 December 1899, 00:00, valid.
    OleDateTime() = default;
    explicit OleDateTime(double days) : days(days) {}
    // An impossible date or time gives an invalid value.
    OleDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The local date and time from the system clock.
    static OleDateTime Now();
    static OleDateTime MakeInvalid(double days = 0);

    Status GetStatus() const { return status; }
    void SetStatus(Status s) { status = s; }
    bool IsValid() const { return status == Status::Valid; }

    double GetValue() const { return days; }

    // Sets the value; on an impossible date the value is unchanged and the status invalid.
    bool SetDateTime(int year, int month, int day, int hour, int minute, int second);
    bool SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

    // The parts of the date; -1 for an invalid or out-of-range value.
    int GetYear() const;
    int GetMonth() const;     // 1 to 12
    int GetDay() const;       // 1 to 31
    int GetHour() const;      // 0 to 23
    int GetMinute() const;    // 0 to 59
    int GetSecond() const;    // 0 to 59
    int GetDayOfWeek() const; // 1 Sunday to 7 Saturday
    int GetDayOfYear() const; // 1 to 366

    // The date moved by whole days; the time of day stays as it was.
    OleDateTime AddDays(long long count) const;

    // strftime-like codes with English names, independent of the C library's locale:
    // %d %m %Y %y %H %M %S %I %p %j %B %b %A %a %w %%. An invalid date formats as "".
    wxString Format(const wxString& codes) const;

    bool operator==(const OleDateTime& other) const
    {
        return status == other.status && days == other.days;
    }

private:
    struct Parts {
        int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
    };
    bool Split(Parts& out) const;

    double days = 0;
    Status status = Status::Valid;
};

// Day count of a calendar date on the OLE scale (30 December 1899 is 0), for any year of the
// proleptic Gregorian calendar; no range check.
long long OleDayNumber(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Appends `value` in decimal digits, with leading zeros up to `width` digits (a minus sign
// in front of a negative value). Never goes through printf or the C locale.
void AppendDecimalDigits(wxString& out, int value, int width);

} // namespace varek
