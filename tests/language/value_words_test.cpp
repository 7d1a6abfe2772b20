#include "language/value_words.h"

#include <map>

#include <gtest/gtest.h>

using namespace varek;

namespace {

TEST(ValueWordsTest, WordOfValue)
{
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
        EXPECT_EQ(WordOfValue(c.value, 34), c.first) << c.value;
        EXPECT_EQ(WordOfValue(c.value, 35), c.middle) << c.value;
        EXPECT_EQ(WordOfValue(c.value, 36), c.last) << c.value;
    }
}

TEST(ValueWordsTest, PronounsAgreeWithTheGender)
{
    std::map<wxString, int> interview = {{"CLIENTNAME", 1}, {"BOSS", 2}, {"FRIEND", 3}};
    std::map<wxString, int> assigned = {{"PARTNER", 2}};
    auto lookIn = [](std::map<wxString, int>& table) {
        return [&table](const wxString& key) {
            auto it = table.find(key);
            return it == table.end() ? 0 : it->second;
        };
    };
    const struct {
        int code;
        const char* name;
        const char* value;
        const char* expected;
    } cases[] = {
        {80, "Client Name", "Anna", "her"},
        {80, "Boss", "Ivan", "his"},
        {80, "Nobody", "X", "its"},
        {80, "partner", "Oleg", "his"},
        {80, "Friend", "SAsha", "her"},
        {80, "Friend", "\"SAsha\"", "her"},
        {80, "Friend", "Sasha", "his"},
        {80, "Friend", "SASHA", "his"},
        {80, "Friend", "sasha", "his"},
        {79, "Boss", "", "he"},
        {79, "Client Name", "", "she"},
        {79, "Nobody", "", "it"},
        {81, "Boss", "", "him"},
        {81, "Client Name", "", "her"},
        {82, "Client Name", "", "herself"},
        {82, "Nobody", "", "itself"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPronoun(c.code, c.name, c.value, lookIn(interview), lookIn(assigned)),
                  c.expected)
            << c.code << " " << c.name << " " << c.value;
}

TEST(ValueWordsTest, FixedFormat)
{
    CDaty date;
    date.SetDate(OleDateTime(2010, 3, 5));
    const NumberFormat format;
    EXPECT_EQ(FormatValue("ignored", kKindDate, date, format), "05 March 2010");
    EXPECT_EQ(FormatValue("1234.5", kKindNumber, date, format), "1,234.50");
    EXPECT_EQ(FormatValue("plain text", 0, date, format), "plain text");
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

} // namespace
