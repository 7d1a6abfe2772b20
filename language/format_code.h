// FormatCode, the format a field's prefix asks its value in ("LONG:", "DAY:", "HIS:" ...).
#pragma once

// The format a template field asks its value in, as its prefix names it ("LONG:", "DAY:",
// "HIS:"…). The values are the numbers the language has always given the formats; they stay
// as they are.

namespace varek {

enum class FormatCode : int {
    AsTyped = 0,          // no prefix: the value as it stands (a full name's parts joined)
    InWords = 1,          // "INWORDS:": a number or a date in words
    ShortDate = 2,        // "SHORT:": a date with the short picture
    LongDate = 3,         // "LONG:": a date with the long picture
    Fraction = 4,         // "FRACTION:": a number's fractional part in figures
    Aliquot = 9,          // "ALIQUOT:": a number's whole part in figures
    FractionInWords = 10, // "INWORDS:FRACTION:": the fractional part in words
    AliquotInWords = 11,  // "INWORDS:ALIQUOT:": the whole part in words
    Currency = 12,        // "CURRENCY:": an amount of money in figures
    Dollars = 13,         // "DOLLARS:": an amount of money in figures, as "CURRENCY:"
    CurrencyInWords = 14, // "CURRENCYINWORDS:", "DOLLARSINWORDS:": an amount of money in words
    Ordinal = 17,         // "ORDINAL:": an ordinal in figures ("21st")
    OrdinalInWords = 18,  // "ORDINALINWORDS:": an ordinal in words ("twenty-first")
    Day = 25,             // "DAY:": a date's day in two figures ("05")
    DayInWords = 26,      // "DAYINWORDS:": a date's day as an ordinal in words ("fifth")
    DayOfWeek = 27,       // "DAYOFWEEK:": the weekday's name
    DayTh = 28,           // "DAYTH:": a date's day as an ordinal in figures ("5th")
    Month = 29,           // "MONTH:": a date's month in figures
    MonthInWords = 30,    // "MONTHINWORDS:": the month's name
    Year = 31,            // "YEAR:": a date's year in figures
    YearInWords = 32,     // "YEARINWORDS:": read, and the value left as it stands
    CustomDate = 33,      // "CUSTOMDATE:": read, and the value left as it stands
    FirstWord = 34,       // "FIRST:": a name's first part, a value's first word
    MiddleWords = 35,     // "MIDDLE:": a name's middle part, a value's middle words
    LastWord = 36,        // "LAST:": a name's last part, a value's last word
    Fixed = 38,           // "FORMAT:": a number grouped, a date as "05 March 2010"
    He = 79,              // "HE:": the pronoun that agrees with the person the value names
    His = 80,             // "HIS:"
    Him = 81,             // "HIM:"
    Himself = 82,         // "HIMSELF:"
};

// The number a file or a page stores for a format code.
constexpr int StoredNumber(FormatCode code)
{
    return static_cast<int>(code);
}

// The pronoun codes, "HE:" to "HIMSELF:", in that order.
constexpr bool IsPronoun(FormatCode code)
{
    return code >= FormatCode::He && code <= FormatCode::Himself;
}

} // namespace varek
