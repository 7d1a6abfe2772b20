#pragma once

// The ending tables of the words a number counts (paradigms_counted.cpp): the nominative plurals
// a counted noun's genitive comes from, and the nominative plural of an adjective's plural.

#include <array>
#include <span>
#include <string_view>

namespace varek::declension {

// A genitive's ending and the endings of the nominative plurals that may give it (экземпляра:
// экземпляры; копеек: копейки), tried in this order against the dictionary.
struct PluralsOfAGenitive {
    std::wstring_view genitive;
    std::array<std::wstring_view, 4> plurals; // empty ones end the list
};

// Behind два, три, четыре, оба: the genitive singular's endings.
std::span<const PluralsOfAGenitive> PluralsOfAGenitiveSingular();
// Behind пять and the others: the genitive plural's endings, the last one empty (столов,
// недель: неделя, окон).
std::span<const PluralsOfAGenitive> PluralsOfAGenitivePlural();
// A genitive plural whose vowel before the last consonant is a fleeting one (окон, сестёр): the
// plural's endings behind the consonant; after a vowel the vowel was й (копеек: копейки), the
// `yot` and its plural's endings.
struct FleetingVowelPlurals {
    std::array<std::wstring_view, 3> behindConsonant;
    std::wstring_view yot;
    std::array<std::wstring_view, 2> behindYot;
};
const FleetingVowelPlurals& PluralsOfAFleetingVowel();

// An adjective's plural endings behind a number word (новых, новые) and each one's nominative
// plural (новые).
std::span<const PluralsOfAGenitive> NominativeOfAnAdjectivesPlural();

} // namespace varek::declension
