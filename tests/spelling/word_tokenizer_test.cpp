// Tests of the words found in a text under check.
#include "spelling/word_tokenizer.h"

#include <utility>

#include <gtest/gtest.h>

namespace varek {
namespace {

using Words = std::vector<std::pair<std::string, int>>;

Words Tokenize(const wxString& text)
{
    std::vector<WordEntry> entries;
    TokenizeText(entries, text);
    Words words;
    for (const WordEntry& entry : entries) {
        words.emplace_back(entry.word, entry.end);
    }
    return words;
}

TEST(WordTokenizerTest, Table)
{
    struct Case {
        const wchar_t* text;
        Words words;
    };
    const Case cases[] = {
        {L"", {}},
        {L"<P>Teh&nbsp;cat</P>", {{"Teh", 6}, {"cat", 15}}},
        {L"a&gt;b", {{"a", 1}, {"b", 6}}},
        {L"a&lt;b", {{"a", 1}, {"b", 6}}},
        {L"a&amp;b", {{"a", 1}, {"amp", 5}, {"b", 7}}},
        {L"<A HREF=x.htm>link</A>", {{"link", 18}}},
        {L"<p class=\"x y\">  </p>", {}},
        {L"state-of-the-art", {{"state", 5}, {"of", 8}, {"the", 12}, {"art", 16}}},
        {L"it's it\u2019s", {{"it", 2}, {"s", 4}, {"it", 7}, {"s", 9}}},
        {L"abc123def", {{"abc", 3}, {"def", 9}}},
        {L"12 345,6", {}},
        {L"ab\r\ncd ", {{"ab", 2}, {"cd", 6}}},
        {L"\u0441\u0434\u0435\u043B\u043A\u0430\n\u0421\u043A\u0438\u0434\u043A\u0430",
         {{"\xD1\x81\xD0\xB4\xD0\xB5\xD0\xBB\xD0\xBA\xD0\xB0", 6},
          {"\xD0\xA1\xD0\xBA\xD0\xB8\xD0\xB4\xD0\xBA\xD0\xB0", 13}}},
        {L"<div>one</div><div>two</div>", {{"one", 8}, {"two", 22}}},
        {L"one two", {{"one", 3}, {"two", 7}}},
        {L"a\tb", {{"a", 1}, {"b", 3}}},
        {L"a\u00A0b",
         {{"a\xC2\xA0"
           "b",
           3}}},
        // Dashes end a word like the hyphen; punctuation alone is never a word.
        {L"a\u2014b a\u2013b", {{"a", 1}, {"b", 3}, {"a", 5}, {"b", 7}}},
        {L"one \u2014 two", {{"one", 3}, {"two", 9}}},
        {L"wait\u2026 \u2018yes\u2019 \u201Eда\u201C",
         {{"wait", 4}, {"yes", 10}, {"\xD0\xB4\xD0\xB0", 15}}},
        {L"} { ^ | >", {}},
        {L"x>y", {{"x>y", 3}}},
        {L"{a}|b^c", {{"{a}|b^c", 7}}},
        {L"\u00ABдоговор\u00BB \u2116 5",
         {{"\xD0\xB4\xD0\xBE\xD0\xB3\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x80", 8}}},
        {L"<b>Hello</b>, мир!", {{"Hello", 8}, {"\xD0\xBC\xD0\xB8\xD1\x80", 17}}},
        {L"word<br>next", {{"word", 4}, {"next", 12}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.words, Tokenize(c.text)) << wxString(c.text);
    }
}

TEST(WordTokenizerTest, StartIsTheWordsFirstCharacter)
{
    std::vector<WordEntry> words;
    TokenizeText(words, L"<p>ab\r\ncd x");
    ASSERT_EQ(3u, words.size());
    EXPECT_EQ(3, words[0].start);
    EXPECT_EQ(5, words[0].end);
    EXPECT_EQ(7, words[1].start);
    EXPECT_EQ(10, words[2].start);
}

} // namespace
} // namespace varek
