#pragma once

// The ending tables the word engine's own rules build and check forms with (word_classes.cpp,
// figures.cpp): the regular declensions by a noun's ending, a masculine's and a soft
// feminine's oblique endings, the ordinal's short endings. Endings only; the rules that choose
// among them stay with their callers. The tables are in paradigms_word_engine.cpp.

#include "declension/declension_codes.h"
#include "declension/word_rules/paradigms.h"

#include <array>
#include <span>
#include <string_view>

namespace varek::declension {

// A regular declension of a noun by its ending: the nominative's ending it replaces, the
// letters one of which stands in front of it (empty: any), then the genitive, dative,
// accusative ("=": the nominative), instrumental and prepositional endings.
struct RegularDeclension {
    std::wstring_view nominative;
    std::wstring_view lettersBefore;
    std::array<std::wstring_view, 5> endings;
};
// The noun declensions a spelling dictionary is asked about, hard masculine first.
std::span<const RegularDeclension> RegularDeclensions();
// The accusative ending that stands for the nominative in RegularDeclension::endings.
inline constexpr std::wstring_view kSameAsNominative = L"=";

// The oblique endings of a singular noun but the accusative: genitive, dative, instrumental,
// prepositional.
struct ObliqueEndings {
    std::wstring_view genitive, dative, instrumental, prepositional;
};
const ObliqueEndings& HardMasculineEndings();      // -а, -у, -ом, -е
const ObliqueEndings& SoftMasculineEndings();      // -я, -ю, -ем, -е
const ObliqueEndings& SoftFeminineEndings();       // -и, -и, -ью, -и
std::wstring_view StressedSoftInstrumental();      // -ём (огнём, рублём)
std::wstring_view UnstressedHushingInstrumental(); // -ем after ж, ш, ч, щ, ц (коучем)

// The endings that swap after ж, ш, ч, щ, ц by the stress (-ом and -ем, -ой and -ей), each
// pair both ways.
struct EndingSwap {
    std::wstring_view from, to;
};
std::span<const EndingSwap> HushingEndingSwaps();

// The nominative singular endings of the masculine and feminine declensions (none, -ь, -а, -я,
// -й): a person's plural is its stem with one of them for a singular (соседи: сосед, судьи:
// судья).
std::span<const std::wstring_view> PersonsSingularEndings();

// An adjective's endings: the nominative of the masculine (-ый, -ий, -ой), the genitive of the
// masculine and neuter (-ого, -его), the reflexive particle of a participle (-ся), and the
// comparative's -ее (ранее, позднее), which is an adverb's too.
std::span<const std::wstring_view> MasculineAdjectiveEndings();
std::span<const std::wstring_view> AdjectiveGenitiveEndings();
std::wstring_view ReflexiveParticle();
std::wstring_view ComparativeEnding();

// A possessive adjective's nominative ending (-ье, -ья, -ьи), the gender it shows and the
// paradigm its other cases take from the stem with its ь (козье: козьего, козья: козьей,
// козьи: козьих).
struct PossessiveAdjectiveEnding {
    std::wstring_view nominative;
    GenderCode gender;
    Paradigm paradigm;
};
std::span<const PossessiveAdjectiveEnding> PossessiveAdjectiveEndings();

// An ordinal in figures: the short endings it takes (1-й, 1-го, 1-му, 1-м) by gender, for the
// cases from the nominative to the prepositional (the accusative a thing's), and the typed
// nominative endings that show each gender (-й, -ый; -я, -ая; -е, -ое; -ые, -ие).
struct OrdinalEndings {
    GenderCode gender;
    std::array<std::wstring_view, 6> endings;
};
std::span<const OrdinalEndings> OrdinalShortEndings();
struct OrdinalNominative {
    std::wstring_view ending;
    GenderCode gender;
};
std::span<const OrdinalNominative> OrdinalNominativeEndings();

} // namespace varek::declension
