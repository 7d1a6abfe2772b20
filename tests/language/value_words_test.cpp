// Tests of the words of a value, pronouns and wrapped lines.
#include "language/value_words.h"

#include <map>

#include <gtest/gtest.h>

#include "tests/support/allocation_meter.h"

using namespace varek;

namespace {

// Checks how a template value is turned into text: its words, the pronoun that fits it, its fixed
// format and the lines it wraps into. Most tests walk a table of cases and stream the inputs into
// the failure message, so a failing row can be told from the others. Wrapping is tested three
// ways: by hand-picked rows, by comparison with ReferenceLine over generated texts, and by the
// memory a late line costs.
TEST(ValueWordsTest, WordOfValue)
{
    // A lone word counts as the first and not also as the last, runs of blanks separate like one
    // blank, and a value of nothing but blanks and punctuation has no words.
    const struct {
        const char* value;
        const char* first;
        const char* middle;
        const char* last;
    } cases[] = {
        {"Alpha Beta Gamma Delta", "Alpha", "Beta Gamma", "Delta"},
        {"Alpha Beta", "Alpha", "", "Beta"},
        {"Alpha", "Alpha", "", ""},
        {"  Alpha   Beta  ", "Alpha", "", "Beta"},
        {" - . ", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordOfValue(c.value, FormatCode::FirstWord), c.first) << c.value;
        EXPECT_EQ(WordOfValue(c.value, FormatCode::MiddleWords), c.middle) << c.value;
        EXPECT_EQ(WordOfValue(c.value, FormatCode::LastWord), c.last) << c.value;
    }
}

TEST(ValueWordsTest, PronounsAgreeWithTheGender)
{
    using Table = std::map<wxString, NameGenderCode>;
    // Keys are upper case without blanks, so the field "Client Name" is found as CLIENTNAME and
    // "partner" as PARTNER.
    Table interview = {{"CLIENTNAME", NameGenderCode::Female},
                       {"BOSS", NameGenderCode::Male},
                       {"FRIEND", NameGenderCode::Unisex}};
    Table assigned = {{"PARTNER", NameGenderCode::Male}};
    // The returned function holds a reference to its table, so both tables must outlive the calls;
    // an absent key gives an empty optional, not a default gender.
    auto lookIn = [](Table& table) {
        return [&table](const wxString& key) {
            auto it = table.find(key);
            return it == table.end() ? std::optional<NameGenderCode>() : it->second;
        };
    };
    // For a Unisex name the capitals of the value decide: "SAsha", with two capitals and then
    // small letters, is female, while "Sasha", "SASHA" and "sasha" are male. Quotes around the
    // value do not change this.
    const struct {
        FormatCode code;
        const char* name;
        const char* value;
        const char* expected;
    } cases[] = {
        {FormatCode::His, "Client Name", "Anna", "her"},
        {FormatCode::His, "Boss", "Ivan", "his"},
        {FormatCode::His, "Nobody", "X", "its"},
        {FormatCode::His, "partner", "Oleg", "his"},
        {FormatCode::His, "Friend", "SAsha", "her"},
        {FormatCode::His, "Friend", "\"SAsha\"", "her"},
        {FormatCode::His, "Friend", "Sasha", "his"},
        {FormatCode::His, "Friend", "SASHA", "his"},
        {FormatCode::His, "Friend", "sasha", "his"},
        {FormatCode::He, "Boss", "", "he"},
        {FormatCode::He, "Client Name", "", "she"},
        {FormatCode::He, "Nobody", "", "it"},
        {FormatCode::Him, "Boss", "", "him"},
        {FormatCode::Him, "Client Name", "", "her"},
        {FormatCode::Himself, "Client Name", "", "herself"},
        {FormatCode::Himself, "Nobody", "", "itself"},
        // Nothing kept: the name tells, as it tells its declension; the kept gender wins.
        {FormatCode::He, "Nobody", "Иванова Анна Петровна", "she"},
        {FormatCode::His, "Nobody", "\"Петров Пётр Петрович\"", "his"},
        {FormatCode::He, "Nobody", "Гаспарян Анна", "she"},
        {FormatCode::He, "Nobody", "ООО «Ромашка»", "it"},
        {FormatCode::He, "Boss", "Иванова Анна Петровна", "he"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPronoun(c.code, c.name, wxString::FromUTF8(c.value), lookIn(interview),
                                lookIn(assigned)),
                  c.expected)
            << StoredNumber(c.code) << " " << c.name << " " << c.value;
}

TEST(ValueWordsTest, FixedFormat)
{
    TemplateDate date;
    date.SetDate(OleDateTime(2010, 3, 5));
    const NumberFormat format;
    // For a date the text comes from the TemplateDate alone; the value passed in plays no part.
    EXPECT_EQ(FormatValue("ignored", CommandKind::Date, date, format), "05 March 2010");
    EXPECT_EQ(FormatValue("1234.5", CommandKind::Number, date, format), "1,234.50");
    EXPECT_EQ(FormatValue("plain text", CommandKind::Variable, date, format), "plain text");
}

TEST(ValueWordsTest, LinesOfWrappedText)
{
    const struct {
        const char* value;
        int line;
        int width;
        const char* expected;
    } cases[] = {
        {"The quick brown fox", 1, 10, "The quick"},
        {"The quick brown fox", 2, 10, "brown fox"},
        {"The quick brown fox", 3, 10, "&nbsp;"},
        {"The quick brown fox", 0, 10, "The quick"},
        {"abc def", 1, 7, "abc"},
        {"abc def", 1, 8, "abc def"},
        {"abcdefghijkl mn", 1, 5, "abcde"}, // a word longer than the width is cut
        {"abcdefghijkl mn", 2, 5, "fghij"},
        {"abcdefghijkl mn", 3, 5, "kl"}, // "kl mn" is not shorter than the width
        {"abcdefghijkl mn", 4, 5, "mn"},
        {"some text", 1, 0, ""},
        {"some text", 1000000, 0, ""},
        {"some text", 1000000, 4, "&nbsp;"},
        {" abcdefgh", 2, 5, "abcde"}, // the empty first line drops only the blank in front
        {"", 1, 10, "&nbsp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineOfWrappedText(c.value, c.line, c.width), c.expected)
            << c.value << " " << c.line << " " << c.width;
}

// The wrapped lines as they were first told: the rest of the text copied for each line skipped.
wxString ReferenceLine(const wxString& value, int line, int width)
{
    const auto first = [width](const wxString& text) {
        // The sign is tested before the cast, as a negative width would become a huge size_t and
        // let any text through whole.
        if (width > 0 && text.length() < static_cast<size_t>(width))
            return text;
        const wxString head = text.Left(width > 0 ? static_cast<size_t>(width) : 0);
        // Searches from the end, so the line breaks at the last blank within the width; only ' '
        // counts here, not a tab or line break.
        const int space = head.Find(' ', true);
        return space == wxNOT_FOUND ? head : head.Left(static_cast<size_t>(space));
    };
    wxString text = value;
    for (int i = 1; i < line && !text.empty(); ++i) {
        wxString rest = text.Mid(first(text).length());
        // Trims whitespace of both kinds of end, tabs and line breaks too, which also gets past a
        // leading blank that made the line empty.
        rest.Trim(true).Trim(false);
        // With a width of zero or less nothing is taken from the text, so once it is trimmed
        // further passes would change nothing.
        if (rest == text)
            break;
        text = rest;
    }
    return text.empty() ? wxString(L"&nbsp;") : first(text);
}

// Texts of words, runs of blanks, tabs and line breaks, every line and width of them: the same
// lines as the rest copied for each line skipped gave.
TEST(ValueWordsTest, WrappedLinesMatchTheCopyingReading)
{
    // The second dimension has to hold the longest piece and its terminator: "cdefghi" fills all
    // 8.
    const wchar_t pieces[][8] = {L"ab",  L" ",       L"  ",           L"\t",
                                 L"\n ", L"cdefghi", L"\u0416\u0416", L" \r"};
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    unsigned lcg = 7;
    for (int round = 0; round < 300; ++round) {
        wxString value;
        const int count = static_cast<int>(lcg % 12);
        for (int i = 0; i < count; ++i) {
            lcg = lcg * 1103515245u + 12345u;
            // Uses the high bits, since the low bits of such a generator repeat after a few steps.
            value += pieces[(lcg >> 16) % std::size(pieces)];
        }
        // Steps once more outside the loop: after a count of 0 the state would otherwise stay put
        // and all later rounds would be empty too.
        lcg = lcg * 1103515245u + 12345u;
        for (int width = -1; width <= 9; ++width) {
            for (int line = 0; line <= 8; ++line) {
                ASSERT_EQ(LineOfWrappedText(value, line, width), ReferenceLine(value, line, width))
                    << "[" << value << "] " << line << " " << width;
            }
        }
    }
}

// A late line of a long text is found without copying the text once per line skipped.
TEST(ValueWordsTest, ALateLineOfALongTextIsFoundWithoutCopiesOfTheRest)
{
    wxString value;
    for (int i = 0; i < 12000; ++i) {
        value += wxString::Format("word%05d ", i);
    }
    // Starts after the text is built, so that its own allocations are not counted.
    const varek::testing::AllocationMeter meter;
    // Each word takes 10 characters with its blank, so a line of width 40 holds four; 2999 skipped
    // lines pass 11996 words.
    EXPECT_EQ(LineOfWrappedText(value, 3000, 40), "word11996 word11997 word11998 word11999");
    // The limit is far below even one copy of the 120,000 characters.
    EXPECT_LT(meter.TotalBytes(), 4096u);
}

} // namespace
