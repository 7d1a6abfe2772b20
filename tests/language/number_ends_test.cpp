// Tests of where the numbers of an expression end.
#include "language/number_ends.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_utils.h"

namespace varek {
namespace {

// What the ends of numbers are: FindNumberEnd on the text from the number's first character to
// the next double quote.
int MeasuredOnTheRest(const wxString& text, size_t i)
{
    size_t stop = text.find(L'"', i);
    if (stop == wxString::npos) {
        stop = text.length();
    }
    const int e = FindNumberEnd(text.substr(i, stop - i), 0);
    return e < 0 ? -1 : static_cast<int>(i) + e;
}

// Every digit of the text measured in order, as the cutting of an expression measures them
// (some twice); each result is compared with the measure on the rest of the text.
void ExpectSameEnds(const wxString& text, size_t& read)
{
    NumberEnds ends(text, [&read](size_t n) { read += n; });
    for (size_t i = 0; i < text.length(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            continue;
        }
        const int expected = MeasuredOnTheRest(text, i);
        ASSERT_EQ(ends.At(i), expected) << "at " << i << " of \"" << text << "\"";
        ASSERT_EQ(ends.At(i), expected) << "again at " << i << " of \"" << text << "\"";
    }
}

TEST(NumberEndsTest, EndsAreThoseOfTheRestOfTheText)
{
    const wchar_t* const cases[] = {
        L"1,234.56 USD",
        L"12:30 and 12   : x",
        L"1.2.3 1.234.567,89 1.23.4",
        L"1 234 567,89 руб. 1234 567 12 3456 1 2",
        L"1\u00A0000 1\u00A0"
        L"00 2\u00A0"
        L"000x",
        L"5; 7руб 7 руб. $5 -3 .5",
        L"10 % later 20",
        L"3 \"0 %\" 4 x",
        L"1 \"2\" 3\" 4 %",
        L"A 12 B 3 C",
        L"99",
        L"1)1)1)1)x",
        L"1,1,1,1x",
        L"1 1 1 1 1:",
        L"1 234 5678 901",
        L"0 %0 %0 %",
    };
    for (const wchar_t* text : cases) {
        size_t read = 0;
        ExpectSameEnds(text, read);
    }
}

// Texts made of the characters that decide where numbers end, in every order: the measure
// read in place agrees with the measure on the rest of the text everywhere.
TEST(NumberEndsTest, GeneratedTextsAgreeWithTheRestOfTheText)
{
    const wchar_t alphabet[] = L"0123456789000111   ,,..$-:a%\")\u00A0";
    const size_t letters = sizeof(alphabet) / sizeof(alphabet[0]) - 1;
    std::mt19937 generator(4821);
    std::uniform_int_distribution<size_t> pick(0, letters - 1);
    std::uniform_int_distribution<size_t> length(1, 40);
    for (int round = 0; round < 20000; ++round) {
        wxString text;
        const size_t n = length(generator);
        for (size_t k = 0; k < n; ++k) {
            text += alphabet[pick(generator)];
        }
        size_t read = 0;
        ExpectSameEnds(text, read);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Measuring every number of a long expression reads about the expression once, not the rest
// of it once per number.
TEST(NumberEndsTest, ManyNumbersAreReadInProportionToTheText)
{
    struct Case {
        const wchar_t* piece;
    } cases[] = {{L"1)"}, {L"1 a "}, {L"12 "}, {L"0 %1"}, {L"1\""}};
    for (const Case& c : cases) {
        wxString text;
        for (int i = 0; i < 20000; ++i) {
            text += c.piece;
        }
        size_t read = 0;
        NumberEnds ends(text, [&read](size_t n) { read += n; });
        for (size_t i = 0; i < text.length(); ++i) {
            if (text[i] >= '0' && text[i] <= '9') {
                ends.At(i);
            }
        }
        EXPECT_LT(read, 8 * text.length()) << c.piece;
    }
}

} // namespace
} // namespace varek
