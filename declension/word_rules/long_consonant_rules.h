#pragma once

// The shape every classifier of long consonant-final words shares: one EndingTable of plain
// endings and whole words, read by the engine's longest-match matcher, plus a short list of
// guarded rows for the few outcomes that need more than the final letters (the first letter,
// the word's length, a text it contains, or a letter position that any letter but a few fills).

#include "declension/word_rules/engine.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace varek::declension {

// The rank of a guarded row that stands for a whole word: it outranks every ending.
inline constexpr std::uint8_t kWholeWordRank = 255;

// An outcome that needs a test besides the word's final letters. It applies when the word ends
// with `ending`, `test` holds, and no table row of a longer ending (or a whole-word row) matches.
// `rank` is the length of the pattern the row stands for, when it reads letters in front of
// `ending` (0: the length of `ending`); a guarded row wins a tie with a table row of its rank.
struct GuardedRule {
    std::wstring_view ending;
    bool (*test)(const WordContext& word);
    Paradigm paradigm = Paradigm::None;
    GenderCode gender = kGenderNotWritten;
    RuleAnimacy animacy = kAnimacyNotWritten;
    std::uint8_t rank = 0;

    std::size_t Rank() const { return rank != 0 ? rank : ending.size(); }
};

// Letter tests for guarded rows; each is safe on words of any length.
inline bool FirstLetterIs(const WordContext& word, wchar_t letter)
{
    return word.Length() > 0 && word.At(0) == letter;
}
inline bool FirstLetterIn(const WordContext& word, std::wstring_view letters)
{
    return word.Length() > 0 && letters.find(word.At(0)) != std::wstring_view::npos;
}
// True when the word has an n-th letter from the end and it is none of `letters`. A character
// that is not a lower-case Russian letter (a hyphen, a digit, a capital) counts as such a letter.
inline bool LetterFromEndNotIn(const WordContext& word, std::size_t n, std::wstring_view letters)
{
    const wchar_t letter = word.FromEnd(n);
    return letter != 0 && letters.find(letter) == std::wstring_view::npos;
}
// True for the 33 lower-case Russian letters а..я and ё.
inline bool IsRussianLowerLetter(wchar_t letter)
{
    return (letter >= L'а' && letter <= L'я') || letter == L'ё';
}

// One classifier's rules: the table of plain endings and the guarded rows in front of it.
class ConsonantRules {
public:
    ConsonantRules(std::span<const EndingRule> rows, std::span<const GuardedRule> guarded);

    // The outcome of the word applied (the cells written as it says, its paradigm run with the
    // case), or the word unchanged with the cells untouched when nothing matches.
    wxString Classify(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                      Animacy& animacy) const;

    const EndingTable& Table() const { return table_; }
    std::span<const GuardedRule> Guarded() const { return guarded_; }

private:
    EndingTable table_;
    std::span<const GuardedRule> guarded_;
};

// The length of the longest key of `rule` (its endings, separated by spaces) that the word
// ends with; kWholeWordRank for a whole-word row; 0 when none.
std::size_t MatchedKeyLength(const EndingRule& rule, std::wstring_view word);

} // namespace varek::declension
