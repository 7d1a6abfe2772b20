#pragma once

// The classifier of words of two, three and four letters, chosen by DeclineWord: the words
// are rows of the lexicon file (class short-word), each with its paradigm, gender and animacy,
// grouped here in lists by length and final letter.

#include "declension/word_rules/engine.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace varek::declension {

struct DeclensionSources;

// The closed lists of words of two, three and four letters, by length and (for three and four
// letters) final letter; Len3Other and Len4Other hold the words of the other final letters.
// A row "-афе" of the file is an ending of a four-letter word rather than a word.
enum class ShortWordClass : std::uint8_t {
    Len2,
    Len3A,
    Len3I,
    Len3Yeru,
    Len3Other,
    Len4Other,
    Len4A,
    Len4Be,
    Len4Ve,
    Len4Ghe,
    Len4De,
    Len4Ie,
    Len4Ze,
    Len4I,
    Len4ShortI,
    Len4Ka,
    Len4El,
    Len4Em,
    Len4En,
    Len4O,
    Len4Pe,
    Len4Er,
    Len4Es,
    Len4Te,
    Len4Yeru,
    Len4SoftSign,
    Len4Ya,
};

// The list a word of two to four letters goes to, by its length and final letter.
ShortWordClass ShortWordClassOf(std::size_t length, wchar_t finalLetter);

// The form of `word` in `grammaticalCase` by the list of `wordClass`; a word the list does not
// hold is left as it is.
wxString ClassifyShortWord(ShortWordClass wordClass, const wxString& word,
                           GrammaticalCase grammaticalCase, GenderCode& gender, Animacy& animacy);
// The same by the short-word rows of the sources' word file rather than the installed word file's.
wxString ClassifyShortWord(ShortWordClass wordClass, const wxString& word,
                           GrammaticalCase grammaticalCase, GenderCode& gender, Animacy& animacy,
                           const DeclensionSources& sources);

// Every short-word list's rows as the current lexicon gives them, a word a row, in the order
// of ShortWordClass, by name (for tests and tools); the rows view the lexicon's words.
struct ShortWordTable {
    ShortWordClass wordClass;
    std::string_view name;
    std::vector<EndingRule> rules;
};
std::vector<ShortWordTable> ShortWordTables();

} // namespace varek::declension
