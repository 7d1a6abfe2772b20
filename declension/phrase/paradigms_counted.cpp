// The ending tables of the words a number counts: the nominative plurals each genitive ending
// may come from, a fleeting vowel's, and an adjective's plural endings with their nominative.

#include "declension/phrase/paradigms_counted.h"

namespace varek::declension {

using namespace std::literals;

namespace {

constexpr PluralsOfAGenitive kGenitiveSingular[] = {
    {L"а"sv, {L"ы"sv, L"и"sv}},
    {L"я"sv, {L"и"sv}},
};

constexpr PluralsOfAGenitive kGenitivePlural[] = {
    {L"ов"sv, {L"ы"sv, L"и"sv, L"а"sv}},
    {L"ев"sv, {L"и"sv, L"я"sv, L"ы"sv}},
    {L"ей"sv, {L"и"sv, L"я"sv}},
    {L"ий"sv, {L"ии"sv, L"ия"sv}},
    {L""sv, {L"ы"sv, L"и"sv, L"а"sv, L"я"sv}},
};

constexpr FleetingVowelPlurals kFleetingVowel = {
    {L"а"sv, L"ы"sv, L"и"sv},
    L"й"sv,
    {L"и"sv, L"а"sv},
};

constexpr PluralsOfAGenitive kAdjectivePlural[] = {
    {L"ых"sv, {L"ые"sv}},
    {L"их"sv, {L"ие"sv}},
    {L"ые"sv, {L"ые"sv}},
    {L"ие"sv, {L"ие"sv}},
};

} // namespace

std::span<const PluralsOfAGenitive> PluralsOfAGenitiveSingular()
{
    return kGenitiveSingular;
}

std::span<const PluralsOfAGenitive> PluralsOfAGenitivePlural()
{
    return kGenitivePlural;
}

const FleetingVowelPlurals& PluralsOfAFleetingVowel()
{
    return kFleetingVowel;
}

std::span<const PluralsOfAGenitive> NominativeOfAnAdjectivesPlural()
{
    return kAdjectivePlural;
}

} // namespace varek::declension
