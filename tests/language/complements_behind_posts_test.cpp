// A body's short name in the genitive between a post and its holder's first name and surname,
// declined through the template interpreter, the spelling dictionary on and off: the short name
// is the post's complement and stays as typed, whatever its ending looks like to the name rules
// (Минфина is no woman's surname, Минпросвещения no first name), and the holder declines.

#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

// The holder's first name is told by the first names the service database installs.
class ComplementsBehindPosts : public FirstNamesFieldTest {};

TEST_P(ComplementsBehindPosts, AShortNameInTheGenitiveStaysAndTheHolderDeclines)
{
    const RussianFieldForms rows[] = {
        // A short name of a surname's shape in front of a name that opens with its first name.
        {"глава Минфина Антон Силуанов",
         {"главы Минфина Антона Силуанова", "главе Минфина Антону Силуанову",
          "главу Минфина Антона Силуанова", "главой Минфина Антоном Силуановым",
          "главе Минфина Антоне Силуанове"}},
        {"глава Минтранса Роман Старовойт",
         {"главы Минтранса Романа Старовойта", "главе Минтранса Роману Старовойту",
          "главу Минтранса Романа Старовойта", "главой Минтранса Романом Старовойтом",
          "главе Минтранса Романе Старовойте"}},
        // A short name in -я or -а no dictionary has.
        {"министр Минпросвещения Сергей Кравцов",
         {"министра Минпросвещения Сергея Кравцова", "министру Минпросвещения Сергею Кравцову",
          "министра Минпросвещения Сергея Кравцова", "министром Минпросвещения Сергеем Кравцовым",
          "министре Минпросвещения Сергее Кравцове"}},
        {"глава Минздрава Михаил Мурашко",
         {"главы Минздрава Михаила Мурашко", "главе Минздрава Михаилу Мурашко",
          "главу Минздрава Михаила Мурашко", "главой Минздрава Михаилом Мурашко",
          "главе Минздрава Михаиле Мурашко"}},
        {"руководитель Росгидромета Игорь Шумаков",
         {"руководителя Росгидромета Игоря Шумакова", "руководителю Росгидромета Игорю Шумакову",
          "руководителя Росгидромета Игоря Шумакова",
          "руководителем Росгидромета Игорем Шумаковым",
          "руководителе Росгидромета Игоре Шумакове"}},
        {"глава Ростуризма Зарина Догузова",
         {"главы Ростуризма Зарины Догузовой", "главе Ростуризма Зарине Догузовой",
          "главу Ростуризма Зарину Догузову", "главой Ростуризма Зариной Догузовой",
          "главе Ростуризма Зарине Догузовой"}},
    };
    ExpectFormsIn("значение", rows);
    const RussianFieldCase phrases[] = {
        {"гендиректор Роскосмоса Дмитрий Баканов", "{GEN:значение}",
         "гендиректора Роскосмоса Дмитрия Баканова"},
        {"глава Минприроды Александр Козлов", "{GEN:значение}",
         "главы Минприроды Александра Козлова"},
        {"губернатор Подмосковья Андрей Воробьёв", "{DAT:значение}",
         "губернатору Подмосковья Андрею Воробьёву"},
        {"глава Минэнерго Сергей Цивилев", "{INS:значение}", "главой Минэнерго Сергеем Цивилевым"},
        // The holder's own surname first: the word behind the post is the holder's, and hers.
        {"директор Петрова Анна Сергеевна", "{DAT:значение}", "директору Петровой Анне Сергеевне"},
        {"директор школы Петрова Анна", "{GEN:значение}", "директора школы Петровой Анны"},
    };
    ExpectIn("значение", phrases);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, ComplementsBehindPosts,
                         ::testing::Bool());

} // namespace
