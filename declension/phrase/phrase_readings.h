#pragma once

// The phrase read from the tagged lexicon: each word's readings (a word it lacks is a guess the
// rules decide), the head noun whose readings agree with the words in front of it, and the
// readings those words agree with it by.

#include "declension/declension_sources.h"
#include "declension/words/word_analysis.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace varek::declension {

// What a word of a phrase is to its head.
enum class WordRole : unsigned char {
    Guess,    // the lexicon lacks it: the rules decide the phrase
    Stays,    // a particle or a conjunction between agreeing words (то же лицо), as typed
    Modifier, // an adjective, participle, ordinal or determiner agreeing with the head
    Head, // the head noun, or an adjective standing for one (заведующий складом)
};

struct AnalysedWord {
    std::size_t start = 0; // where the word stands in the phrase
    std::size_t length = 0;
    WordRole role = WordRole::Guess;
    WordReading reading; // Modifier: its reading agreeing with the head; Head: its own
    // The number and gender the word takes (a modifier: the head's where its own are open).
    GrammarNumber number = GrammarNumber::None;
    GrammarGender gender = GrammarGender::None;
    // A modifier the lexicon has no adjective reading of (учёный, which it has as a noun only):
    // the rules decline it.
    bool byTheRules = false;
};

// The phrase's words up to its head, as the lexicon reads them. `head` is the head's index in
// `words`, nullopt where the lexicon cannot tell it (a word in front of the head it lacks, a
// participle whose object may follow, no nominative reading): the rules decide such a phrase.
struct PhraseReading {
    std::vector<AnalysedWord> words;
    std::optional<std::size_t> head;
};

// Reads a phrase typed in the nominative (words parted by single spaces). The head is the
// first noun in the nominative whose gender and number the words in front of it agree with; an
// adjective or participle that no agreeing word follows stands for the head itself, and the
// word behind it (a noun in the genitive, instrumental or prepositional, or an adjective
// agreeing with one) is its complement.
// A value is asked in several cases, and its head is asked for by several steps: the readings
// of the last phrases are kept per thread.
std::shared_ptr<const PhraseReading> ReadPhrase(std::wstring_view phrase,
                                                const DeclensionSources& sources);

// The form of a modifier agreeing with its head in the case (the head's animacy for the
// accusative), in lower case; nullopt where the lexicon has none.
std::optional<wxString> AgreeingForm(std::wstring_view lower, const AnalysedWord& word,
                                     GrammaticalCase grammaticalCase, Animacy animacy,
                                     const DeclensionSources& sources);

} // namespace varek::declension
