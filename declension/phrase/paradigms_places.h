#pragma once

// The ending tables of places' names (paradigms_places.cpp): a feminine name in -а, -я from the
// genitive to the prepositional, by the letter before its ending, and a possessive in front of a
// town's noun.

#include <array>
#include <string_view>

namespace varek::declension {

// The endings from the genitive to the prepositional, in place of the name's -а or -я.
using PlaceCaseEndings = std::array<std::wstring_view, 5>;

// The rows of a feminine place's name, by the letter before -а or -я.
enum class FemininePlaceRow { HardA, HushingA, VelarA, SoftYa, Iya, TseA };

// The endings of the row (Кинешма, Сакмара; Кокча, Волжа; Вичуга; Ельня; Колумбия; Винница).
const PlaceCaseEndings& FemininePlaceEndings(FemininePlaceRow row);
// The endings from the genitive to the prepositional of a man's name's possessive in front of
// the noun of a town's name (Сергиев Посад: Сергиева, Сергиеву, Сергиев, Сергиевым, Сергиевом),
// added to it.
const PlaceCaseEndings& PossessivePlaceEndings();
// The same of a feminine possessive (Кузьмина Гать: Кузьминой, Кузьмину) and a neuter one
// (Царёво Займище: Царёва, Царёво), added to the masculine's form, the word without its -а, -о.
const PlaceCaseEndings& FemininePossessivePlaceEndings();
const PlaceCaseEndings& NeuterPossessivePlaceEndings();
// The ending of the Iya row's names (Колумбия, Мурсия), whose и stays in every case.
std::wstring_view IyaEnding();

} // namespace varek::declension
