// The ending tables of the word engine's own rules: regular noun declensions, oblique endings,
// adjectives' and possessives' endings, ordinals' short endings. Endings only, no rules.

#include "declension/word_rules/paradigms_word_engine.h"

#include "declension/word_rules/letter_sets.h"

namespace varek::declension {

namespace {

constexpr std::wstring_view kHard = kHardStemConsonants;
constexpr auto kVelarStops = Letters(L'г', L'к');
constexpr std::wstring_view kVelarsAndHushing = kVelarAndHushingLetters;
constexpr std::wstring_view kHushingAndTse = kHushingAndTseLetters;
// The consonants and soft sign in front of -я, -е of a soft stem.
constexpr auto kBeforeSoftEnding =
    Letters(L'б', L'в', L'д', L'з', L'л', L'м', L'н', L'п', L'р', L'с', L'т', L'ф', L'ь');
constexpr std::wstring_view kSoft = kBeforeSoftEnding;

// clang-format off
constexpr RegularDeclension kRegularDeclensions[] = {
    {L"",   kHard,             {L"а",  L"у",  L"=",  L"ом",  L"е"}},
    {L"",   kVelarStops,       {L"а",  L"у",  L"=",  L"ом",  L"е"}},
    {L"",   kHushingAndTse,    {L"а",  L"у",  L"=",  L"ем",  L"е"}},
    {L"",   kHushingAndTse,    {L"а",  L"у",  L"=",  L"ом",  L"е"}},
    {L"й",  L"",               {L"я",  L"ю",  L"=",  L"ем",  L"е"}},
    {L"ь",  L"",               {L"я",  L"ю",  L"=",  L"ем",  L"е"}},
    {L"ь",  L"",               {L"и",  L"и",  L"=",  L"ью",  L"и"}},
    {L"а",  kHard,             {L"ы",  L"е",  L"у",  L"ой",  L"е"}},
    {L"а",  kVelarsAndHushing, {L"и",  L"е",  L"у",  L"ой",  L"е"}},
    {L"а",  kHushingAndTse,    {L"и",  L"е",  L"у",  L"ей",  L"е"}},
    {L"я",  kSoft,             {L"и",  L"е",  L"ю",  L"ей",  L"е"}},
    {L"ия", L"",               {L"ии", L"ии", L"ию", L"ией", L"ии"}},
    {L"о",  kHard,             {L"а",  L"у",  L"=",  L"ом",  L"е"}},
    {L"е",  kSoft,             {L"я",  L"ю",  L"=",  L"ем",  L"е"}},
    {L"ие", L"",               {L"ия", L"ию", L"=",  L"ием", L"ии"}},
};

constexpr ObliqueEndings kHardMasculine{L"а", L"у", L"ом", L"е"};
constexpr ObliqueEndings kSoftMasculine{L"я", L"ю", L"ем", L"е"};
constexpr ObliqueEndings kSoftFeminine{L"и", L"и", L"ью", L"и"};

constexpr EndingSwap kHushingSwaps[] = {
    {L"ом", L"ем"}, {L"ем", L"ом"}, {L"ой", L"ей"}, {L"ей", L"ой"},
};

constexpr std::wstring_view kPersonsSingular[] = {L"", L"ь", L"а", L"я", L"й"};

constexpr std::wstring_view kMasculineAdjective[] = {L"ый", L"ий", L"ой"};
constexpr std::wstring_view kAdjectiveGenitive[] = {L"ого", L"его"};

constexpr PossessiveAdjectiveEnding kPossessive[] = {
    {L"ье", GenderCode::Neuter,   Paradigm::DeclSgAdjNeut_e_ego},
    {L"ья", GenderCode::Feminine, Paradigm::DeclSgFem_ya_ey},
    {L"ьи", GenderCode::Plural,   Paradigm::DeclPlAdj_0_kh},
};

constexpr OrdinalEndings kOrdinal[] = {
    {GenderCode::Masculine, {L"й", L"го", L"му", L"й", L"м",  L"м"}},
    {GenderCode::Feminine,  {L"я", L"й",  L"й",  L"ю", L"й",  L"й"}},
    {GenderCode::Neuter,    {L"е", L"го", L"му", L"е", L"м",  L"м"}},
    {GenderCode::Plural,    {L"е", L"х",  L"м",  L"е", L"ми", L"х"}},
};

constexpr OrdinalNominative kOrdinalNominative[] = {
    {L"й",  GenderCode::Masculine}, {L"ый", GenderCode::Masculine},
    {L"ий", GenderCode::Masculine}, {L"ой", GenderCode::Masculine},
    {L"я",  GenderCode::Feminine},  {L"ая", GenderCode::Feminine},
    {L"яя", GenderCode::Feminine},
    {L"е",  GenderCode::Neuter},    {L"ое", GenderCode::Neuter},
    {L"ее", GenderCode::Neuter},
    {L"ые", GenderCode::Plural},    {L"ие", GenderCode::Plural},
};
// clang-format on

} // namespace

std::span<const RegularDeclension> RegularDeclensions()
{
    return kRegularDeclensions;
}

const ObliqueEndings& HardMasculineEndings()
{
    return kHardMasculine;
}

const ObliqueEndings& SoftMasculineEndings()
{
    return kSoftMasculine;
}

const ObliqueEndings& SoftFeminineEndings()
{
    return kSoftFeminine;
}

std::wstring_view StressedSoftInstrumental()
{
    return L"ём";
}

std::wstring_view UnstressedHushingInstrumental()
{
    return kSoftMasculine.instrumental;
}

std::span<const EndingSwap> HushingEndingSwaps()
{
    return kHushingSwaps;
}

std::span<const std::wstring_view> PersonsSingularEndings()
{
    return kPersonsSingular;
}

std::span<const std::wstring_view> MasculineAdjectiveEndings()
{
    return kMasculineAdjective;
}

std::span<const std::wstring_view> AdjectiveGenitiveEndings()
{
    return kAdjectiveGenitive;
}

std::wstring_view ReflexiveParticle()
{
    return L"ся";
}

std::wstring_view ComparativeEnding()
{
    return L"ее";
}

std::span<const PossessiveAdjectiveEnding> PossessiveAdjectiveEndings()
{
    return kPossessive;
}

std::span<const OrdinalEndings> OrdinalShortEndings()
{
    return kOrdinal;
}

std::span<const OrdinalNominative> OrdinalNominativeEndings()
{
    return kOrdinalNominative;
}

} // namespace varek::declension
