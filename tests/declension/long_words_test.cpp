// Every row of the long words' tables declines as recorded.
#include "declension/word_rules/long_words.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "declension/word_rules/engine.h"
#include "declension/word_rules/long_consonant_classifiers.h"
#include "declension/word_rules/long_vowel_rules.h"

namespace varek::declension {
namespace {

// Every row of the long-word tables makes words: each key of a consonant row, the first key of
// each pattern of a vowel row. The record beside the tests holds what each of these words
// declines to; a row dropped or changed shows as the words whose forms changed, by name.
// To take a meant change of the tables, run this test with VAREK_WRITE_LONG_WORD_FORMS set and
// read the difference of the record before committing it.
const char* const kRecord = VAREK_FIXTURES "/declension/long_word_forms.txt";

void AddKeys(std::wstring_view keys, std::set<std::wstring>& words, bool firstOfPattern)
{
    while (!keys.empty()) {
        const std::size_t space = keys.find(L' ');
        std::wstring_view pattern = keys.substr(0, space);
        if (!pattern.empty() && pattern.front() == L'=')
            pattern.remove_prefix(1);
        if (firstOfPattern) {
            const std::vector<std::wstring> expanded = ExpandPattern(pattern);
            if (!expanded.empty() && !expanded.front().empty()) {
                std::wstring word = expanded.front();
                std::replace(word.begin(), word.end(), kOtherCharacter, L'-');
                words.insert(word);
            }
        } else if (!pattern.empty()) {
            words.emplace(pattern);
        }
        if (space == std::wstring_view::npos)
            break;
        keys.remove_prefix(space + 1);
    }
}

std::set<std::wstring> WordsOfTheRows()
{
    std::set<std::wstring> words;
    for (const LongConsonantClassifier& classifier : LongConsonantClassifiers()) {
        for (const EndingRule& rule : classifier.rules().Table().rules())
            AddKeys(rule.ending, words, false);
        for (const GuardedRule& guarded : classifier.rules().Guarded())
            AddKeys(guarded.ending, words, false);
    }
    for (const VowelTable& (*table)() : {LongVowelTableA, LongVowelTableYa, LongVowelTableSoftSign,
                                         LongVowelTableO, LongVowelTableIe, LongVowelTableIo,
                                         LongVowelTableI, LongVowelTableKaI, LongVowelTableYeru}) {
        for (const VowelRule& row : table().rows())
            AddKeys(row.patterns, words, true);
    }
    return words;
}

// The word, its genitive to prepositional forms, and the gender and animacy it reports.
wxString DeclinedLine(const std::wstring& word)
{
    const bool consonant = IsLongConsonantFinal(word.back());
    wxString line(word);
    GenderCode gender = GenderCode::Unset;
    Animacy animacy{-7};
    for (int value = 2; value <= 6; ++value) {
        const auto grammaticalCase = static_cast<GrammaticalCase>(value);
        gender = GenderCode::Unset;
        animacy = Animacy{-7};
        line += L' ';
        line += consonant ? ClassifyLongConsonantWord(word, grammaticalCase, gender, animacy)
                          : ClassifyLongVowelWord(word, grammaticalCase, gender, animacy);
    }
    return line + wxString::Format(" %d %d", static_cast<int>(gender), static_cast<int>(animacy));
}

TEST(LongWords, EveryRowsWordsDeclineAsRecorded)
{
    const std::set<std::wstring> words = WordsOfTheRows();
    if (std::getenv("VAREK_WRITE_LONG_WORD_FORMS") != nullptr) {
        std::ofstream out(kRecord, std::ios::binary);
        for (const std::wstring& word : words)
            out << DeclinedLine(word).utf8_string() << '\n';
    }
    std::ifstream in(kRecord, std::ios::binary);
    ASSERT_TRUE(in) << kRecord;
    std::set<std::wstring> recorded;
    std::string line;
    while (std::getline(in, line)) {
        const wxString expected = wxString::FromUTF8(line);
        const std::wstring word = expected.BeforeFirst(L' ').ToStdWstring();
        recorded.insert(word);
        EXPECT_EQ(DeclinedLine(word), expected);
    }
    // A row added, or a key written anew, needs its words in the record.
    for (const std::wstring& word : words)
        EXPECT_EQ(recorded.count(word), 1u) << wxString(word).utf8_string();
    EXPECT_GT(recorded.size(), 5000u);
}

} // namespace
} // namespace varek::declension
