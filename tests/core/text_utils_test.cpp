// Tests of the shared text helpers and the locale the environment chooses.
#include "core/text_utils.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "tests/support/utf8.h"

using namespace varek;
using varek::testing::U;

namespace {

// Checks the text helpers largely through tables of input and expected result, with the input or
// name printed when a row fails. Rows pass through U where a table holds text beyond ASCII. Many
// helpers depend on their arguments alone, but IsDateText also follows the language set by
// SetUserLocale, so the date test sets it before each group of checks. The environment's rule is
// checked by passing the three values in, without changing the real environment.
TEST(TextUtilsTest, FindNumberEnd)
{
    // The result is the index of the number's last character, not one past it: "1,234.56 USD"
    // gives 7, the 6. A start past the end gives the index before it, as "12" from 5 gives 4, and
    // text that is no number gives -1. A blank joins groups only when exactly three digits follow:
    // "1234 567" stops at 3 and "12 3456" at 1.
    struct Case {
        const char* text;
        int start;
        int expected;
    } cases[] = {
        {"1,234.56 USD", 0, 7},
        {"12:30", 0, -1},
        {"12 :", 0, -1},
        {"1.2.3", 0, -1},
        {"abc", 0, -1},
        {"10 %", 0, -1},
        {"$5", 0, 1},
        {"-3", 0, 1},
        {"\"42\" x", 0, 1},
        {"5;", 0, 0},
        {";5", 0, -1},
        {" 5", 0, -1},
        {"x 12", 2, 3},
        {"12", 5, 4},
        {"", 0, -1},
        {"7 руб.", 0, 0},
        {"7руб", 0, -1},
        {".5", 0, 1},
        {"1 2", 0, 0},
        // Blanks and points between groups of digits belong to the number.
        {"1 234 567,89 руб.", 0, 11},
        {"1\xC2\xA0"
         "000",
         0, 4},
        {"1.234.567,89", 0, 11},
        {"1.23.4", 0, -1},
        {"1234 567", 0, 3},
        {"12 3456", 0, 1},
        // Indexes count in the text without its quotes.
        {"\"1\"2\"3 x", 0, 2},
        {"\"\"", 0, -1},
        {"x \"5", 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindNumberEnd(U(c.text), c.start), c.expected) << c.text;
    }
}

TEST(TextUtilsTest, StringToDouble)
{
    // Characters are not checked but counted by their distance from '0'. In "1,5" the comma is
    // worth -4, so 1 * 10 - 4 is 6, and 6 * 10 + 5 is 65. Callers must therefore pass a text
    // already known to be a number with a decimal point.
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"-12.5", -12.5}, {".5", 0.5},      {"+7", 7},        {"1,5", 65},
        {"", 0},          {"0.125", 0.125}, {"1.2.3", 1.183}, // the second point counts as -2: 2,
                                                              // -2, 3 make 183
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(StringToDouble(c.text), c.expected) << c.text;
        // The narrow reading must give the very same double, bit for bit.
        EXPECT_EQ(AsciiToDouble(c.text), StringToDouble(c.text)) << c.text;
    }
}

TEST(TextUtilsTest, ParenthesesAndListCommasOutsideQuotes)
{
    EXPECT_EQ(FindParenOutsideQuotes("a(b)c", 0, false), 1);
    // The closing parenthesis sought is the last one outside quotes, not the one that matches:
    // from 1 the search passes the one at 3 and gives 7.
    EXPECT_EQ(FindParenOutsideQuotes("a(b)c(d)", 1, true), 7);
    EXPECT_EQ(FindParenOutsideQuotes("\"(\" (x)", 0, false), 4);
    EXPECT_EQ(FindParenOutsideQuotes("\"(\"", 0, false), -1);
    // The last closing parenthesis, at 5, is quoted, so the one at 2 is the answer.
    EXPECT_EQ(FindParenOutsideQuotes("(a) \")\"", 1, true), 2);
    // A comma between two digits is a decimal comma and one at the end separates nothing, so both
    // give -1. In "1,5,a" the comma at 1 is passed over and the one at 3 found.
    struct Case {
        const char* text;
        int expected;
    } commas[] = {
        {"a, b", 1}, {"1,5", -1}, {"a,", -1}, {"\"x, y\", z", 6}, {"1,5,a", 3}, {"", -1},
    };
    for (const Case& c : commas) {
        EXPECT_EQ(FindListComma(c.text), c.expected) << c.text;
    }
}

TEST(TextUtilsTest, CapitalizationAndCase)
{
    // TwoCapitals marks a slip of the shift key: two capitals, then a small letter. "MOSCOW" and
    // "MO1" lack that small letter and count as Capitalized. Leading blanks are skipped, but two
    // letters alone, as in "Ив", are too few, and a quote, comma, slash or asterisk in these rows
    // gives None.
    struct Case {
        const char* text;
        Capitalization expected;
    } caps[] = {
        {"MOscow", Capitalization::TwoCapitals},
        {"Moscow", Capitalization::Capitalized},
        {"MOSCOW", Capitalization::Capitalized},
        {"  МОсква", Capitalization::TwoCapitals},
        {"Ив", Capitalization::None},
        {"moscow", Capitalization::None},
        {"O'Neil", Capitalization::None},
        {"A/B test", Capitalization::None},
        {"Москва", Capitalization::Capitalized},
        {"", Capitalization::None},
        {"MOscow, Russia", Capitalization::None},
        {"MOs*", Capitalization::None},
        {"MOs\\x", Capitalization::None},
        {"\"MOscow\"", Capitalization::None},
        {"MO1", Capitalization::Capitalized},
    };
    for (const Case& c : caps) {
        EXPECT_EQ(GetCapitalization(U(c.text)), c.expected) << c.text;
    }
}

TEST(TextUtilsTest, TitleCaseEnglish)
{
    // Small words such as "of" and "the" stay small except at the start or after a hyphen, so
    // "state-of-the-art" gets four capitals. The text is trimmed and lowered first, a doubled
    // opening quote becomes one, and a leading quote or apostrophe doesn't keep the next letter
    // from being raised.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"the lord of the rings", "The Lord of the Rings"},
        {"well-known terms", "Well-Known Terms"},
        {"of mice and men", "Of Mice and Men"},
        {"a tale of two cities", "A Tale of Two Cities"},
        {"state-of-the-art", "State-Of-The-Art"},
        {"  THE END  ", "The End"},
        {"\"\"quoted text\"", "\"Quoted Text\""},
        {"'tis a pity", "'Tis a Pity"},
        {"first-", "First-"},
        {"", ""},
        {"иван петров", "Иван Петров"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleCaseEnglish(U(c.text)), U(c.expected)) << c.text;
    }
}

TEST(TextUtilsTest, WordsAndBars)
{
    EXPECT_EQ(GetFirstWord("  first second "), "first");
    EXPECT_EQ(GetFirstWord("\tone\n"), "one");
    // Runs of blanks make one bar and the outer blanks none, so no empty parts arise.
    EXPECT_EQ(SpacesToBars(" first  two   name "), "first|two|name");
    EXPECT_EQ(RemoveWeekdayNames("Monday, 5 March 2012"), "5 March 2012");
    // Commas go before white space, so a comma before a removed name stays.
    EXPECT_EQ(RemoveWeekdayNames("5 March 2012, Friday"), "5 March 2012,");
    // Here the comma touches the name and goes with it, unlike in the check above.
    EXPECT_EQ(RemoveWeekdayNames("5 March 2012,Friday"), "5 March 2012");
    // Names are matched with their capital only, so "monday" stays.
    EXPECT_EQ(RemoveWeekdayNames("monday, 5 March"), "monday, 5 March");
    EXPECT_EQ(RemoveWeekdayNames("Sunday, 5 May,Sunday"), "5 May");
}

TEST(TextUtilsTest, TrailingDigitsAndPadding)
{
    // At most two digits are taken and the first character always stays: "123" splits into "1" and
    // 23, "12" into "1" and 2, and "7" keeps its digit and gives 0. A trailing blank doesn't hide
    // the digits.
    struct Case {
        const char* text;
        const char* stripped;
        int number;
    } cases[] = {
        {"Table12", "Table", 12},  {"123", "1", 23},      {"12", "1", 2}, {"7", "7", 0},
        {"Table12 ", "Table", 12}, {"Table", "Table", 0}, {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripTrailingDigits(c.text), c.stripped) << c.text;
        EXPECT_EQ(ParseTrailingNumber(c.text), c.number) << c.text;
    }
    EXPECT_EQ(PadTwoDigits(""), "00");
    // The zero goes on the right, so "5" becomes "50", not "05"; longer texts are cut to their
    // first two characters.
    EXPECT_EQ(PadTwoDigits("5"), "50");
    EXPECT_EQ(PadTwoDigits("05"), "05");
    EXPECT_EQ(PadTwoDigits("123"), "12");
}

TEST(TextUtilsTest, VariableNames)
{
    // The words AND, OR and NOT are refused in either case when they stand beside other words,
    // since a condition could not tell them from operators. "AND" alone and "ORDER" pass. Digits
    // are refused only when noDigits is set.
    struct Case {
        const char* name;
        bool noDigits;
        bool valid;
    } cases[] = {
        {"A-B", false, false},  {"X AND Y", false, false},      {"NOT X", false, false},
        {"X OR", false, false}, {"AND", false, true},           {"VAR1", false, true},
        {"VAR1", true, false},  {"Сумма договора", true, true}, {"  ", false, false},
        {"a{b}", false, false}, {"ORDER", false, true},         {"x not y", false, false},
    };
    for (const Case& c : cases) {
        // A new sink for each row makes the count below that row's own: one message for a refusal,
        // none for a valid name.
        RecordingMessageSink messages;
        EXPECT_EQ(IsValidVariableName(U(c.name), c.noDigits), c.valid) << c.name;
        EXPECT_EQ(messages.messages.size(), c.valid ? 0u : 1u) << c.name;
        if (!c.valid && !messages.messages.empty()) {
            EXPECT_EQ(messages.messages[0], "Wrong name");
        }
    }
}

TEST(TextUtilsTest, DateTexts)
{
    // What counts as a date depends on the language, so it is set here and not taken from an
    // earlier test.
    SetUserLocale(DateLocale::English);
    // A weekday needs a full date beside it: "Monday, 5th" and "Monday, March" fail. A time of day
    // spoils a date on either side, and three bare numbers are a date with points but not with
    // blanks.
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"1.5", false},
        {"12:30 5 May", false},
        {"Monday, 5 March 2012", true},
        {"5 March 2012", true},
        {"5 March 2012, Friday", true},
        {"5th day of March, 2012", true},
        {"\"5 March 2012\"", true},
        {"12,345", false},
        {"1-2345", false},
        {"hello world", false},
        {"12.05.2012", true},
        {"a very long text that is certainly not a date", false},
        // The date marks, quotes and no-break spaces of assembled values are not read.
        {"¶5 March 2012¶", true},
        {"5&nbsp;March&nbsp;2012", true},
        {"&nbsp;1.5&nbsp;", false},
        {"Monday, 5th", false},
        {"Monday, March", false},
        {"5 March 2012 12:00", false},
        {"10 20 30", false},
        {"Friday, the 13th day of May 2011", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDateText(U(c.text)), c.expected) << c.text;
    }
    SetUserLocale(DateLocale::Russian);
    EXPECT_TRUE(IsDateText(U("5 марта 2012 г.")));
    EXPECT_EQ(GetUserLocale(), DateLocale::Russian);
}

TEST(TextUtilsTest, TheEnvironmentChoosesTheDateLanguage)
{
    // The first value that is neither null nor empty decides, in the order LC_ALL, LC_TIME, LANG.
    // "C.UTF-8" counts as set, so it gives English although LANG is Russian.
    struct Case {
        const char *lcAll, *lcTime, *lang;
        DateLocale expected;
    } cases[] = {
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", DateLocale::Russian}, // dates apart from the rest
        {"", "", "ru_RU.UTF-8", DateLocale::Russian},
        {"en_GB.UTF-8", "ru_RU.UTF-8", nullptr, DateLocale::English}, // LC_ALL rules them all
        {nullptr, "C.UTF-8", "ru_RU.UTF-8", DateLocale::English},
        {nullptr, nullptr, nullptr, DateLocale::English},
    };
    for (const Case& c : cases) {
        // Null values are replaced in the failure text because streaming a null character pointer
        // is undefined.
        EXPECT_EQ(DateLocaleOfEnvironment(c.lcAll, c.lcTime, c.lang), c.expected)
            << (c.lcTime ? c.lcTime : "-") << " " << (c.lang ? c.lang : "-");
    }
    // The template language's document tells the same rule (there is no option for it).
    std::ifstream file(VAREK_SOURCE_DIR "/docs/template-language.md");
    const std::string doc{std::istreambuf_iterator<char>(file), {}};
    // If the document could not be opened, doc is empty and this check fails; the next one alone
    // would pass.
    EXPECT_NE(doc.find("`LC_ALL`, `LC_TIME` and `LANG`"), std::string::npos);
    EXPECT_EQ(doc.find("chosen in the options"), std::string::npos);
}

TEST(TextUtilsTest, SmallPredicates)
{
    EXPECT_TRUE(IsDigitChar('0'));
    EXPECT_TRUE(IsDigitChar('9'));
    // This character is a digit in Unicode, but only 0 to 9 may count, as the number readers
    // compute with the distance from '0'.
    EXPECT_FALSE(IsDigitChar(wxUniChar(0x0661))); // Arabic-Indic one
    EXPECT_TRUE(IsVistaOrLater());
}

} // namespace
