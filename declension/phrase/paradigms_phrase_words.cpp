// The ending tables of the phrase's word steps: a town's name of a surname's shape, the
// surname's endings it has and the masculine noun's endings it takes in each case.

#include "declension/phrase/paradigms_phrase_words.h"

namespace varek::declension {

using namespace std::literals;

namespace {

constexpr std::array<std::wstring_view, 5> kTownAsSurname = {L"ов"sv, L"ев"sv, L"ёв"sv, L"ин"sv,
                                                             L"ын"sv};
// From the genitive to the prepositional; the accusative is a thing's, the name as typed.
constexpr std::array<std::wstring_view, 5> kTownAsSurnameCases = {L"а"sv, L"у"sv, L""sv, L"ом"sv,
                                                                  L"е"sv};

} // namespace

const std::array<std::wstring_view, 5>& TownAsSurnameEndings()
{
    return kTownAsSurname;
}

const std::array<std::wstring_view, 5>& TownAsSurnameCaseEndings()
{
    return kTownAsSurnameCases;
}

} // namespace varek::declension
