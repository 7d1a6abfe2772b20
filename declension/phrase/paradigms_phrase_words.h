#pragma once

// The ending tables the phrase's word steps read (paradigms_phrase_words.cpp): a town's name of
// a surname's shape, the surname's endings it has and the noun's endings it takes.

#include <array>
#include <string_view>

namespace varek::declension {

// The surname endings of a town's name of a surname's shape (Ростов, Королёв, Пушкин).
const std::array<std::wstring_view, 5>& TownAsSurnameEndings();
// The endings from the genitive to the prepositional such a name takes, as a masculine noun
// does (Ростова, Ростову, Ростов, Ростовом, Ростове), added to it.
const std::array<std::wstring_view, 5>& TownAsSurnameCaseEndings();

} // namespace varek::declension
