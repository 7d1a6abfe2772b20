#pragma once

// The classifiers of words of five or more letters that end in a vowel or the soft sign, and
// the rule rows they are written in.
//
// A row lists endings in a small pattern notation, all with one outcome:
//   - a letter stands for itself; [абв] for any one of the letters in the brackets;
//     ^[абв] for any character but those letters; * for any one character;
//   - a pattern that begins with = is the whole word ("=*емена": any six-letter word in емена).
// ^[…] and * also match a character that is no lower-case Russian letter (a hyphen, a digit, a
// capital), which no letter and no […] ever matches. The patterns are expanded into plain
// endings once, and the engine's longest-match EndingTable chooses the row.
//
// Most rows only apply their outcome. A few make one more test (the first letter, the length,
// a text inside the word, the case, or a question to the classifier of the singular) that
// chooses between the outcomes written on the same row.

#include "declension/word_rules/engine.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varek::declension {

// The test a row makes after its ending has matched; `then` is the outcome when it passes.
enum class RowTest : std::uint8_t {
    None,
    // The word's first character is one of `text`: then; else otherwise.
    FirstLetter,
    // First character one of `text`: then; else fewer than `count` letters: otherwise; else third.
    FirstLetterElseShorterThan,
    // Fewer than `count` letters: then; else otherwise.
    ShorterThan,
    // `text` anywhere in the word: then; else otherwise.
    Contains,
    // The word is exactly `text`: then; else otherwise.
    WordIs,
    // Genitive and the word is exactly `text`: no paradigm, the form is the word's first letter
    // followed by `extra`, with then's cells; every other word and case: otherwise.
    GenitiveOfWord,
    // The consonant classifier is asked about the word less its last letter, with `probeCase`
    // and a local animacy cell at 0: animate then; otherwise otherwise.
    ProbeStem,
    // The singular is the word less `count` letters plus `extra`; its instrumental (case
    // `probeCase`) is tested: `text` found in the form with one blank appended (ProbeSingularFind)
    // or the form ends in `text` (ProbeSingularEndsWith). Passed: then (animate) or otherwise;
    // failed: third (animate) or fourth.
    ProbeSingularFind,
    ProbeSingularEndsWith,
    // The word less its last letter in case `probeCase`: a form ending in `text` gives then
    // (animate) or otherwise; any other form declines the word with third, after writing the
    // probe's animacy into the animacy cell (an adjectival plural such as a surname).
    ProbeInstrumentalEnding,
    // then is applied; a result equal to `text` gets `extra` appended.
    AppendWhenResultIs,
    // The whole word is handed to ClassifyLongKaI with the same case and cells.
    HandToKaI,
};

// One row: its patterns and what a word that matches them gets.
struct VowelRule {
    std::wstring_view patterns;
    EndingRule then;
    RowTest test = RowTest::None;
    std::wstring_view text = {};
    EndingRule otherwise = {};
    EndingRule third = {};
    EndingRule fourth = {};
    std::uint8_t count = 0;
    std::wstring_view extra = {};
    GrammaticalCase probeCase = kProbeCase;
};

// An outcome for the rows: the paradigm and the cells it writes.
constexpr EndingRule Out(Paradigm paradigm, GenderCode gender = kGenderNotWritten,
                         RuleAnimacy animacy = kAnimacyNotWritten)
{
    return EndingRule{{}, paradigm, gender, animacy, 0};
}

// The word unchanged, nothing written.
inline constexpr EndingRule kUnchanged = Out(Paradigm::None);

// One classifier's rows, expanded into plain endings for the engine's matcher.
class VowelTable {
public:
    // A character that is no lower-case Russian letter at one of `stopPositions` from the end
    // (1 = the last) makes the classifier return the word unchanged, nothing written, before any
    // row is looked at.
    explicit VowelTable(std::span<const VowelRule> rows,
                        std::vector<std::size_t> stopPositions = {});
    VowelTable(const VowelTable&) = delete;
    VowelTable& operator=(const VowelTable&) = delete;

    // The row whose pattern is the longest that the word matches, or nullptr.
    const VowelRule* Match(std::wstring_view word) const;

    // Runs the matched row (its test included) on the word, or returns the word unchanged.
    wxString Classify(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                      Animacy& animacy) const;

    std::span<const VowelRule> rows() const { return rows_; }
    // Patterns as written in the rows (before expansion).
    std::size_t PatternCount() const { return patternCount_; }
    // Plain keys that two patterns expand to: two rows of one length that overlap.
    const std::vector<std::wstring_view>& Overlaps() const { return table_->Duplicates(); }

private:
    std::span<const VowelRule> rows_;
    std::vector<std::size_t> stopPositions_;
    std::size_t patternCount_ = 0;
    std::vector<std::wstring> joined_; // each engine row's plain endings, space-separated
    std::vector<EndingRule> rules_;
    std::vector<std::size_t> owners_; // rules_[i] comes from rows_[owners_[i]]
    std::unique_ptr<EndingTable> table_;
};

// The stand-in for every character that is no lower-case Russian letter, in the plain endings.
inline constexpr wchar_t kOtherCharacter = L'#';

bool IsRussianLowerLetter(wchar_t c);

// The plain endings one pattern stands for (without the leading =), for the tests too.
std::vector<std::wstring> ExpandPattern(std::wstring_view pattern);

// The classifiers, chosen by ClassifyLongVowelWord by the final letter; ClassifyLongKaI is
// reached only from ClassifyLongI, for words in ки.
wxString ClassifyLongA(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       Animacy& animacy);
wxString ClassifyLongYa(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy);
wxString ClassifyLongSoftSign(const wxString& word, GrammaticalCase grammaticalCase,
                              GenderCode& gender, Animacy& animacy);
wxString ClassifyLongO(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       Animacy& animacy);
wxString ClassifyLongIe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy);
wxString ClassifyLongIo(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy);
wxString ClassifyLongI(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       Animacy& animacy);
wxString ClassifyLongKaI(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         Animacy& animacy);
wxString ClassifyLongYeru(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                          Animacy& animacy);

// Each classifier's table, for the tests.
const VowelTable& LongVowelTableA();
const VowelTable& LongVowelTableYa();
const VowelTable& LongVowelTableSoftSign();
const VowelTable& LongVowelTableO();
const VowelTable& LongVowelTableIe();
const VowelTable& LongVowelTableIo();
const VowelTable& LongVowelTableI();
const VowelTable& LongVowelTableKaI();
const VowelTable& LongVowelTableYeru();

} // namespace varek::declension
