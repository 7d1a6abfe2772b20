// Tests that the parses AnalyseWord keeps for a document's words stay where they are and answer
// for their own word while thousands more are made, as the steps hold a value's parses while
// they read it; and that a word with capitals reads as its small-letter form.
#include "declension/declension_sources.h"
#include "declension/words/word_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace varek::declension {
namespace {

// The n-th of many words of different lengths and letters, Cyrillic as a document's are. The
// first few hundred differ only in letters the table's hash does not read (the third, fourth
// and sixth of eight: станока, стбнока...), so that their parses are told apart by their words.
constexpr std::size_t kAlikeWords = 300;
std::wstring ManyWord(std::size_t n)
{
    const auto letter = [](std::size_t k) { return static_cast<wchar_t>(L'а' + k % 32); };
    if (n < kAlikeWords)
        return std::wstring{L'с', L'т',           letter(n), letter(n / 32),
                            L'о', letter(n / 64), L'к',      L'а'};
    std::wstring word = L"сло";
    for (std::size_t rest = n + 1; rest > 0; rest /= 32)
        word.push_back(letter(rest));
    return word;
}

TEST(WordAnalysis, AParseStaysPutAndAnswersForItsWordAsManyMoreAreMade)
{
    const DeclensionSources sources = DeclensionSources::Installed();
    ForgetManyAnalyses(sources);
    // More words than any one value holds, so that the table of parses grows many times over
    // while the first ones are held, as a long value's are.
    constexpr std::size_t kWords = 20000;
    std::vector<std::pair<std::size_t, const WordParse*>> held; // the word's number, its parse
    for (std::size_t n = 0; n < kWords; ++n) {
        const std::wstring word = ManyWord(n);
        const WordParse& parse = AnalyseWord(word, sources);
        ASSERT_EQ(parse.Word(), word);
        if (n < kAlikeWords || n % 97 == 0)
            held.emplace_back(n, &parse);
    }
    for (const auto& [n, parse] : held) {
        EXPECT_EQ(parse->Word(), ManyWord(n));
        EXPECT_EQ(&AnalyseWord(ManyWord(n), sources), parse) << "the word was parsed afresh";
    }
    // Between two values the many parses are let go, and a word is parsed afresh.
    ForgetManyAnalyses(sources);
    for (const std::size_t n : {std::size_t{0}, kWords / 2, kWords - 1})
        EXPECT_EQ(AnalyseWord(ManyWord(n), sources).Word(), ManyWord(n));
}

TEST(WordAnalysis, AWordWithCapitalsHasTheReadingsOfItsSmallLetters)
{
    const DeclensionSources sources = DeclensionSources::Installed();
    ASSERT_TRUE(sources.HasDictionaries()) << "the build laid out no tagged lexicon";
    for (const auto& [capitals, small] :
         {std::pair{L"Москва", L"москва"}, std::pair{L"ДИРЕКТОР", L"директор"}}) {
        const WordReadings* readings = AnalyseWord(small, sources).Readings();
        ASSERT_NE(readings, nullptr) << std::wstring(small);
        EXPECT_EQ(AnalyseWord(capitals, sources).Readings(), readings) << std::wstring(capitals);
    }
}

} // namespace
} // namespace varek::declension
