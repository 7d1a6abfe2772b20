// A person's name behind a noun of kin (сын, вдова, внучка), through the template interpreter
// with the spelling dictionary on and off: one whose every word reads as a genitive names whose
// kin it is and keeps its case, though its letters would make a woman's name in the nominative
// (сыну Александра Пушкина, not "Александре Пушкиной"); a name that is no genitive is the kin's
// own, beside the noun, and takes its case (отца Евгения Леонова).
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class NamesBehindNounsOfKin : public FirstNamesFieldTest {};

// Each form, but the first two, as a public document printed it.
const RussianFieldCase kNamesBehindNounsOfKin[] = {
    {"сын Александра Пушкина", "{DAT:значение}", "сыну Александра Пушкина"},
    {"вдова Александра Солженицына", "{DAT:значение}", "вдове Александра Солженицына"},
    // eg.ru, «От вдовы Евгения Леонова скрывали ...»
    {"вдова Евгения Леонова", "{GEN:значение}", "вдовы Евгения Леонова"},
    // museum-kam.ru, «Верная жена: 80 лет вдове Солженицына»
    {"вдова Солженицына", "{DAT:значение}", "вдове Солженицына"},
    // voda58.ru, «... откровенное интервью сына Валентины Леонтьевой»
    {"сын Валентины Леонтьевой", "{GEN:значение}", "сына Валентины Леонтьевой"},
    // auditor-sajta.ru: «О жене Александра Ширвиндта, его детях и внуках расскажем»
    {"жена Александра Ширвиндта", "{PREP:значение}", "жене Александра Ширвиндта"},
    // Российская газета, 14.12.2002: «Наш разговор - с внучкой Евгения Петрова»
    {"внучка Евгения Петрова", "{INS:значение}", "внучкой Евгения Петрова"},
    // 7days.ru, «Евгений Благонравов. Чужие родные», 13.03.2020
    {"жена Евгения Евстигнеева Ирина Цывина", "{GEN:значение}",
     "жены Евгения Евстигнеева Ирины Цывиной"},
    // newsbuzz.mirtesen.ru, «Что происходит с единственной дочерью Александра Абдулова»
    {"единственная дочь Александра Абдулова", "{INS:значение}",
     "единственной дочерью Александра Абдулова"},
    // stuki-druki.com: «... подробности жизни своего отца Евгения Леонова»: a nominative's
    // name is the kin's own
    {"отец Евгений Леонов", "{GEN:значение}", "отца Евгения Леонова"},
    {"дочь Мария", "{DAT:значение}", "дочери Марии"},
    // Behind a post a name of a nominative's letters is the holder's (a woman's here).
    {"директор Александра Петрова", "{DAT:значение}", "директору Александре Петровой"},
};

TEST_P(NamesBehindNounsOfKin, ANameInTheGenitiveBehindANounOfKinKeepsItsCase)
{
    ExpectIn("значение", kNamesBehindNounsOfKin);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, NamesBehindNounsOfKin,
                         ::testing::Bool());

} // namespace
