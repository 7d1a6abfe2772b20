// The ending tables of persons' names: each name pattern's endings in the oblique cases, and the
// nominative endings of surnames and patronymics with the pattern each takes. Tables only: the
// rules that choose among them are in name_rules.cpp.

#include "declension/names/name_rules.h"

#include <iterator>

namespace varek::declension {

namespace {

using enum NamePatternId;

// Indexed by NamePatternId: the letters cut from the nominative, then the endings of the
// genitive, dative, accusative, instrumental and prepositional.
// clang-format off
constexpr NamePattern kNamePatterns[] = {
    {0, {}},                                                // NotDeclined
    {0, {L"а", L"у", L"а", L"ым", L"е"}},                   // Ov
    {0, {L"а", L"у", L"а", L"ом", L"е"}},                   // Hard
    {0, {L"а", L"у", L"а", L"ем", L"е"}},                   // Ich
    {2, {L"йца", L"йцу", L"йца", L"йцем", L"йце"}},         // EtsY
    {2, {L"ца", L"цу", L"ца", L"цом", L"це"}},              // Ets
    {2, {L"ца", L"цу", L"ца", L"цем", L"це"}},              // EtsEm
    {2, {L"йца", L"йцу", L"йца", L"йцом", L"йце"}},         // EtsYOm
    {2, {L"ьца", L"ьцу", L"ьца", L"ьцем", L"ьце"}},         // EtsSoft
    {2, {L"ьца", L"ьцу", L"ьца", L"ьцом", L"ьце"}},         // EtsSoftOm
    {1, {L"я", L"ю", L"я", L"ем", L"е"}},                   // Soft
    {1, {L"я", L"ю", L"я", L"ем", L"и"}},                   // SoftIy
    {2, {L"ого", L"ому", L"ого", L"им", L"ом"}},            // AdjGkzh
    {2, {L"ого", L"ому", L"ого", L"ым", L"ом"}},            // AdjY
    {2, {L"его", L"ему", L"его", L"им", L"ем"}},            // AdjHush
    {1, {L"ы", L"е", L"у", L"ой", L"е"}},                   // APlain
    {1, {L"и", L"е", L"у", L"ой", L"е"}},                   // AGkzh
    {1, {L"и", L"е", L"у", L"ей", L"е"}},                   // AHush
    {1, {L"и", L"е", L"ю", L"ей", L"е"}},                   // Ya
    {1, {L"и", L"и", L"ю", L"ей", L"и"}},                   // Iya
    {1, {L"ой", L"ой", L"у", L"ой", L"ой"}},                // FemSurname
    {2, {L"ой", L"ой", L"ую", L"ой", L"ой"}},               // FemAdj
    {2, {L"ей", L"ей", L"ую", L"ей", L"ей"}},               // FemAdjHush
    {1, {L"и", L"и", L"ь", L"ью", L"и"}},                   // FemSoft
    {2, {L"ка", L"ку", L"ка", L"ком", L"ке"}},              // Onok
    {1, {L"ы", L"е", L"у", L"ей", L"е"}},                   // ATse
};
static_assert(std::size(kNamePatterns) == static_cast<std::size_t>(ATse) + 1);

// A man's surname: the endings whose pattern its last letters alone tell (the possessives' -ов,
// -ин: Ивановым, Пушкиным), the longer first.
constexpr NameEnding kMasculineSurnameEndings[] = {
    {L"ов", Ov}, {L"ев", Ov}, {L"ёв", Ov}, {L"ин", Ov}, {L"ын", Ov},
    {L"ич", Ich},
    {L"ёнок", Onok, 5}, {L"онок", Onok, 5}, {L"енок", Onok, 5},
    {L"ых", NotDeclined},
    {L"гих", NotDeclined}, {L"ких", NotDeclined}, {L"хих", NotDeclined}, {L"жих", NotDeclined},
    {L"ших", NotDeclined}, {L"щих", NotDeclined}, {L"чих", NotDeclined}, {L"них", NotDeclined},
    {L"кий", AdjGkzh}, {L"хий", AdjGkzh},
    {L"жий", AdjHush}, {L"чий", AdjHush}, {L"ший", AdjHush}, {L"щий", AdjHush},
    {L"ий", SoftIy},
    {L"гой", AdjGkzh, 4}, {L"кой", AdjGkzh, 4}, {L"хой", AdjGkzh, 4}, {L"жой", AdjGkzh, 4},
    {L"ой", AdjY, 4}, {L"ый", AdjY, 4},
};

// A woman's surname of a possessive's endings, of an adjective's, and of -ия.
constexpr NameEnding kFeminineSurnameEndings[] = {
    {L"ова", FemSurname}, {L"ева", FemSurname}, {L"ёва", FemSurname}, {L"ина", FemSurname},
    {L"ына", FemSurname},
    {L"жая", FemAdjHush}, {L"чая", FemAdjHush}, {L"шая", FemAdjHush}, {L"щая", FemAdjHush},
    {L"ая", FemAdj},
    {L"ия", Iya},
};

// A patronymic in the nominative: a man's in -ич, a woman's in -вна, -чна.
constexpr NameEnding kPatronymicEndings[] = {
    {L"ич", Ich, 0, GenderCode::Masculine},
    {L"вна", APlain, 0, GenderCode::Feminine},
    {L"чна", APlain, 0, GenderCode::Feminine},
};
// clang-format on

} // namespace

const NamePattern& NamePatternOf(NamePatternId id)
{
    return kNamePatterns[static_cast<std::size_t>(id)];
}

std::span<const NameEnding> MasculineSurnameEndings()
{
    return kMasculineSurnameEndings;
}

std::span<const NameEnding> FeminineSurnameEndings()
{
    return kFeminineSurnameEndings;
}

std::span<const NameEnding> PatronymicEndings()
{
    return kPatronymicEndings;
}

} // namespace varek::declension
