// The ending tables of places' names: a feminine name in -а, -я, from the genitive to the
// prepositional, by the letter before its ending, and a possessive in front of a town's noun.

#include "declension/phrase/paradigms_places.h"

namespace varek::declension {

using namespace std::literals;

namespace {

// By FemininePlaceRow: after a hard consonant, a hushing one, a velar; -я; -ия; after ц.
constexpr std::array<PlaceCaseEndings, 6> kFeminineRows = {{
    {L"ы"sv, L"е"sv, L"у"sv, L"ой"sv, L"е"sv},
    {L"и"sv, L"е"sv, L"у"sv, L"ей"sv, L"е"sv},
    {L"и"sv, L"е"sv, L"у"sv, L"ой"sv, L"е"sv},
    {L"и"sv, L"е"sv, L"ю"sv, L"ей"sv, L"е"sv},
    {L"и"sv, L"и"sv, L"ю"sv, L"ей"sv, L"и"sv},
    {L"ы"sv, L"е"sv, L"у"sv, L"ей"sv, L"е"sv},
}};

// A short possessive's masculine endings, a thing's accusative.
constexpr PlaceCaseEndings kPossessive = {L"а"sv, L"у"sv, L""sv, L"ым"sv, L"ом"sv};
// A feminine's and a neuter's, added to the masculine's form.
constexpr PlaceCaseEndings kFemininePossessive = {L"ой"sv, L"ой"sv, L"у"sv, L"ой"sv, L"ой"sv};
constexpr PlaceCaseEndings kNeuterPossessive = {L"а"sv, L"у"sv, L"о"sv, L"ым"sv, L"ом"sv};

} // namespace

const PlaceCaseEndings& PossessivePlaceEndings()
{
    return kPossessive;
}

const PlaceCaseEndings& FemininePossessivePlaceEndings()
{
    return kFemininePossessive;
}

const PlaceCaseEndings& NeuterPossessivePlaceEndings()
{
    return kNeuterPossessive;
}

const PlaceCaseEndings& FemininePlaceEndings(FemininePlaceRow row)
{
    return kFeminineRows[static_cast<std::size_t>(row)];
}

std::wstring_view IyaEnding()
{
    return L"ия"sv;
}

} // namespace varek::declension
