// Checks of the long vowel tables: no overlapping rows, the pattern notation, each pattern's
// own row.
#include "declension/word_rules/engine.h"
#include "tests/declension/long_vowel_test.h"

#include <algorithm>
#include <cwctype>
#include <set>

namespace varek::declension {
namespace {

using namespace vowel_testing;

// The tables by their final letters. The forms the words of their rows get are checked against
// a record in long_words_test.cpp.
struct NamedTable {
    const char* name;
    const VowelTable& (*table)();
};

const NamedTable kTables[] = {
    {"а", LongVowelTableA}, {"я", LongVowelTableYa},   {"ь", LongVowelTableSoftSign},
    {"о", LongVowelTableO}, {"е", LongVowelTableIe},   {"ё", LongVowelTableIo},
    {"и", LongVowelTableI}, {"ки", LongVowelTableKaI}, {"ы", LongVowelTableYeru},
};

TEST(LongVowelTables, NoOverlappingRows)
{
    for (const NamedTable& named : kTables) {
        SCOPED_TRACE(named.name);
        const VowelTable& table = named.table();
        // Two patterns of one length that match the same word would make the outcome depend on
        // the order of the rows.
        std::vector<std::string> overlaps;
        for (std::wstring_view key : table.Overlaps())
            overlaps.push_back(Utf8(wxString(key.data(), key.size())));
        EXPECT_TRUE(table.Overlaps().empty()) << ::testing::PrintToString(overlaps);
    }
}

TEST(LongVowelTables, PatternNotation)
{
    EXPECT_EQ(ExpandPattern(L"[аб]ка"), (std::vector<std::wstring>{L"ака", L"бка"}));
    // ^[…] and * stand for every other letter and for any character that is no letter.
    const std::vector<std::wstring> negated = ExpandPattern(L"^[ая]я");
    EXPECT_EQ(negated.size(), 33u - 2u + 1u);
    EXPECT_EQ(std::count(negated.begin(), negated.end(), L"ая"), 0);
    EXPECT_EQ(std::count(negated.begin(), negated.end(), L"ёя"), 1);
    EXPECT_EQ(std::count(negated.begin(), negated.end(), std::wstring{kOtherCharacter, L'я'}), 1);
    EXPECT_EQ(ExpandPattern(L"*и").size(), 34u);
    EXPECT_EQ(ExpandPattern(L"**и").size(), 34u * 34u);
    EXPECT_EQ(ExpandPattern(L"ьё"), (std::vector<std::wstring>{L"ьё"}));
}

// The patterns of a row, one by one.
std::vector<std::wstring> PatternsOf(const VowelRule& row)
{
    std::vector<std::wstring> list;
    std::wstring_view rest = row.patterns;
    while (!rest.empty()) {
        const std::size_t space = rest.find(L' ');
        list.emplace_back(rest.substr(0, space));
        if (space == std::wstring_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    return list;
}

// A plain key as a word: the stand-in for "no letter" becomes a hyphen.
std::wstring KeyAsWord(std::wstring key)
{
    std::replace(key.begin(), key.end(), kOtherCharacter, L'-');
    return key;
}

TEST(LongVowelTables, EveryPatternLeadsToItsOwnRow)
{
    for (const NamedTable& named : kTables) {
        SCOPED_TRACE(named.name);
        const VowelTable& table = named.table();
        std::set<std::wstring> wholeWords;
        for (const VowelRule& row : table.rows()) {
            for (const std::wstring& pattern : PatternsOf(row)) {
                if (pattern.starts_with(L'='))
                    for (std::wstring key : ExpandPattern(pattern.substr(1)))
                        wholeWords.insert(KeyAsWord(key));
            }
        }
        for (const VowelRule& row : table.rows()) {
            for (const std::wstring& pattern : PatternsOf(row)) {
                const bool whole = pattern.starts_with(L'=');
                const std::wstring plain = whole ? pattern.substr(1) : pattern;
                for (const std::wstring& key : ExpandPattern(plain)) {
                    const std::wstring word = KeyAsWord(key);
                    // A word as long as an ending is that ending, unless a whole-word row
                    // names the same word.
                    if (!whole && wholeWords.count(word) != 0)
                        continue;
                    EXPECT_EQ(table.Match(word), &row)
                        << Utf8(wxString(pattern)) << " " << Utf8(word);
                }
            }
        }
    }
}

// Words made from the rows' own patterns: every key of a pattern (at most a few per pattern)
// behind a few beginnings, the same words less their last letter, their last two to four
// letters, and capitalised. Several thousand in all.
std::vector<wxString> WordsFromTheTables()
{
    std::set<std::wstring> words;
    const std::wstring beginnings[] = {L"", L"ко", L"пере", L"з"};
    for (const NamedTable& named : kTables) {
        for (const VowelRule& row : named.table().rows()) {
            for (const std::wstring& pattern : PatternsOf(row)) {
                const bool whole = pattern.starts_with(L'=');
                const std::vector<std::wstring> keys =
                    ExpandPattern(whole ? pattern.substr(1) : pattern);
                for (std::size_t i = 0; i < keys.size();
                     i += std::max<std::size_t>(1, keys.size() / 3)) {
                    const std::wstring key = KeyAsWord(keys[i]);
                    for (const std::wstring& beginning : beginnings) {
                        const std::wstring word = whole ? key : beginning + key;
                        words.insert(word);
                        if (word.size() > 1)
                            words.insert(word.substr(0, word.size() - 1));
                        for (std::size_t n = 2; n <= 4 && n <= word.size(); ++n)
                            words.insert(word.substr(word.size() - n));
                        std::wstring capital = word;
                        capital[0] = static_cast<wchar_t>(std::towupper(capital[0]));
                        words.insert(capital);
                        if (whole)
                            break;
                    }
                }
            }
        }
    }
    return {words.begin(), words.end()};
}

TEST(LongVowelTables, ThousandsOfWordsDeclineWithoutEmptyForms)
{
    const std::vector<wxString> words = WordsFromTheTables();
    EXPECT_GT(words.size(), 5000u);
    for (const wxString& word : words) {
        for (int code = 1; code <= 7; ++code) {
            for (const int animacyIn : {0, 1}) {
                GenderCode gender = GenderCode::Unset;
                Animacy animacy{animacyIn};
                const wxString form =
                    DeclineWord(word, static_cast<FieldCaseCode>(code), gender, animacy);
                ASSERT_FALSE(form.empty()) << Utf8(word) << " field case " << code;
                const int genderValue = static_cast<int>(gender);
                ASSERT_TRUE(genderValue >= 0 && genderValue <= 4) << Utf8(word);
                ASSERT_TRUE(animacy == Animacy{animacyIn} || animacy == Animacy::Inanimate ||
                            animacy == Animacy::Animate)
                    << Utf8(word);
            }
        }
    }
}

TEST(LongVowelTables, DeclineWordHandsLongVowelWordsToTheseClassifiers)
{
    std::size_t checked = 0;
    for (const wxString& word : WordsFromTheTables()) {
        if (word.length() < 5 || !IsLongVowelFinal(word.Last()))
            continue;
        for (int code = 0; code <= 8; ++code) {
            GenderCode viaDispatch = GenderCode::Unset;
            GenderCode direct = GenderCode::Unset;
            Animacy animacyViaDispatch{kUntouched};
            Animacy animacyDirect{kUntouched};
            const wxString form = DeclineWord(word, static_cast<FieldCaseCode>(code), viaDispatch,
                                              animacyViaDispatch);
            EXPECT_EQ(form, ClassifyLongVowelWord(
                                word, ToGrammaticalCase(static_cast<FieldCaseCode>(code)), direct,
                                animacyDirect));
            EXPECT_EQ(viaDispatch, direct);
            EXPECT_EQ(animacyViaDispatch, animacyDirect);
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000u);
}

TEST(LongVowelTables, EveryFinalLetterAndLengthGivesAForm)
{
    // Words of every length from two letters up and every final character reach a classifier
    // or the stated default (returned unchanged): none fails or comes back empty.
    const std::wstring finals = L"абвгдежзийклмнопрстуфхцчшщъыьэюяёAZ9-";
    for (std::size_t length = 2; length <= 8; ++length) {
        for (wchar_t last : finals) {
            const std::wstring word = std::wstring(L"пересолнышко").substr(0, length - 1) + last;
            for (int code = -1; code <= 9; ++code) {
                GenderCode gender = GenderCode::Unset;
                Animacy animacy{0};
                const wxString form =
                    DeclineWord(word, static_cast<FieldCaseCode>(code), gender, animacy);
                if (code >= 1 && code <= 7) {
                    EXPECT_FALSE(form.empty()) << Utf8(word);
                }
            }
        }
    }
}

} // namespace
} // namespace varek::declension
