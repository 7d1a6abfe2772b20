// Tests of the OLE day scale, impossible dates, parts and day arithmetic.
#include "platform/ole_date.h"

#include <gtest/gtest.h>

using varek::OleDateTime;

namespace {

// Checks OleDateTime against fixed day values in both directions, then its refusal of impossible
// dates, its parts and format codes, and its day arithmetic. A value counts days from 30 December
// 1899 in its whole part and holds the time of day in its fraction. Below zero the fraction still
// counts forward from midnight, so -1.25 is 6:00 on 29 December. The rows of this type serve the
// first test; the others build their own values, so the tests may run in any order.
struct DayCase {
    int year, month, day, hour, minute, second;
    double value;
};

// Day values fixed by the stored files of the old program: the scale must match exactly.
const DayCase kDayCases[] = {
    {1899, 12, 30, 0, 0, 0, 0.0},
    {1899, 12, 31, 0, 0, 0, 1.0},
    {1900, 1, 1, 0, 0, 0, 2.0},
    {1900, 3, 1, 0, 0, 0, 61.0},
    {2012, 1, 1, 0, 0, 0, 40909.0},
    {2012, 2, 29, 18, 0, 0, 40968.75},
    {2000, 2, 29, 12, 0, 0, 36585.5},
    {1899, 12, 29, 6, 0, 0, -1.25}, // before the epoch the time still counts forward
    {1800, 1, 1, 0, 0, 0, -36522.0},
    {100, 1, 1, 0, 0, 0, -657434.0},
    {9999, 12, 31, 0, 0, 0, 2958465.0},
};

TEST(OleDateTimeTest, DayScaleBothWays)
{
    for (const auto& c : kDayCases) {
        SCOPED_TRACE(c.value);
        OleDateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_TRUE(built.IsValid());
        EXPECT_DOUBLE_EQ(built.GetValue(), c.value);
        // Goes the other way, from number to parts: 40968.75 is day 40968, 29 February 2012, and
        // 0.75 of 24 hours is 18:00.
        OleDateTime read(c.value);
        EXPECT_EQ(read.GetYear(), c.year);
        EXPECT_EQ(read.GetMonth(), c.month);
        EXPECT_EQ(read.GetDay(), c.day);
        EXPECT_EQ(read.GetHour(), c.hour);
        EXPECT_EQ(read.GetMinute(), c.minute);
    }
}

TEST(OleDateTimeTest, ImpossibleDatesAreInvalid)
{
    // Each row breaks one rule: 2011 and 1900 are no leap years, April has 30 days, and the years
    // 99 and 10000 lie just outside the range whose ends, 100 and 9999, kDayCases accepts.
    struct Case {
        int y, m, d, h, mi, s;
    } cases[] = {{2011, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2012, 13, 1, 0, 0, 0},
                 {2012, 4, 31, 0, 0, 0}, {99, 1, 1, 0, 0, 0},    {10000, 1, 1, 0, 0, 0},
                 {2012, 1, 1, 24, 0, 0}, {2012, 1, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        OleDateTime d(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_FALSE(d.IsValid()) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.GetYear(), -1);
        EXPECT_EQ(d.Format("%d"), "");
    }
    EXPECT_EQ(OleDateTime(3e6).GetYear(), -1); // beyond 9999
}

TEST(OleDateTimeTest, PartsAndFormatCodes)
{
    OleDateTime d(2012, 5, 1, 14, 5, 9);
    // GetDayOfWeek counts from 1 for Sunday, while %w below counts from 0, so the same Tuesday is
    // 3 here and 2 there. Day 122 is 31 + 29 + 31 + 30 + 1 in a leap year.
    EXPECT_EQ(d.GetDayOfWeek(), 3); // a Tuesday
    EXPECT_EQ(d.GetDayOfYear(), 122);
    EXPECT_EQ(d.Format("%d.%m.%Y %y %H:%M:%S %I%p %j %w"), "01.05.2012 12 14:05:09 02PM 122 2");
    EXPECT_EQ(d.Format("%A %a %B %b 100%%"), "Tuesday Tue May May 100%");
    EXPECT_EQ(d.Format("%Y-%m-%d"), "2012-05-01");
    // A time a hair before midnight rounds to the next day, not to 24:00.
    OleDateTime late(40909.0 + 0.9999999);
    // The value is about 0.009 seconds short of midnight, so the date has to move on together with
    // the time.
    EXPECT_EQ(late.Format("%Y-%m-%d %H:%M"), "2012-01-02 00:00");
}

// Plain addition fails across the epoch: 0.75 is 18:00 on 30 December 1899, and a day earlier is
// -1.75, not -0.25.
TEST(OleDateTimeTest, AddDaysKeepsTheTimeAndCrossesTheEpoch)
{
    struct Case {
        double from;
        long long days;
        double to;
    } cases[] = {
        {40909.0, 10, 40919.0}, {40909.25, -10, 40899.25}, {0.75, -1, -1.75},
        {-1.75, 2, 1.75},       {40968.0, 1, 40969.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(OleDateTime(c.from).AddDays(c.days).GetValue(), c.to) << c.from;
    // 2958465 is 31 December 9999, the last valid day, so one day more is invalid; an invalid date
    // stays invalid.
    EXPECT_FALSE(OleDateTime(2958465.0).AddDays(1).IsValid());
    EXPECT_FALSE(OleDateTime::MakeInvalid().AddDays(1).IsValid());
}

} // namespace
