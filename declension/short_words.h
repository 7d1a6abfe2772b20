#pragma once

// The classifier of words of two, three and four letters, chosen by DeclineWord.

#include "declension/engine.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace varek::declension {

// The closed lists of words of two, three and four letters, by length and (for three and four
// letters) final letter; Len3Other and Len4Other hold the words of the other final letters.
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

// The form of `word` in `grammaticalCase` by the list of `wordClass`; a word the list does not
// hold is left as it is.
wxString ClassifyShortWord(ShortWordClass wordClass, const wxString& word,
                           GrammaticalCase grammaticalCase, GenderCode& gender,
                           Animacy& animacy);

// Every short-word list's rows, in the order of ShortWordClass, by name (for tests and tools).
struct ShortWordTable {
    ShortWordClass wordClass;
    std::string_view name;
    std::span<const EndingRule> rules;
};
std::span<const ShortWordTable> ShortWordTables();

} // namespace varek::declension
