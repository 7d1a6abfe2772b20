// Values holding a code of letters and figures glued together (a product, model or grade code),
// declined through the template interpreter with the Russian spelling dictionary on and off: the
// code stays as typed, the words round it decline as round a word that stays, and in the
// accusative a person's head takes the genitive, a thing's stays. Numbers in figures and the
// ordinals with their endings decline as they did.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class GluedCodes : public RussianFieldTest {};

TEST_P(GluedCodes, TheCodeStaysAndItsHeadDeclines)
{
    const RussianFieldCase cases[] = {
        // Persons: figures in front of letters, behind them, and both.
        {"бухгалтер 1С", "{ACC:значение}", "бухгалтера 1С"},
        {"кассир 2Т", "{INS:значение}", "кассиром 2Т"},
        {"менеджер B2B", "{DAT:значение}", "менеджеру B2B"},
        {"техник АБ12", "{PREP:значение}", "технике АБ12"},
        {"главный специалист 1С", "{ACC:значение}", "главного специалиста 1С"},
        {"специалистка 1С", "{ACC:значение}", "специалистку 1С"},
        {"разработчики 1С", "{ACC:значение}", "разработчиков 1С"},
        {"инженер-конструктор 3D", "{GEN:значение}", "инженера-конструктора 3D"},
        {"водитель категории B1", "{ACC:значение}", "водителя категории B1"},
        {"машинист крана КС45717", "{INS:значение}", "машинистом крана КС45717"},
        {"специалист 1С по зарплате", "{DAT:значение}", "специалисту 1С по зарплате"},
        // Things: the accusative is the nominative.
        {"сканер 3D", "{ACC:значение}", "сканер 3D"},
        {"сканер 3D", "{GEN:значение}", "сканера 3D"},
        {"роутер 5G", "{PREP:значение}", "роутере 5G"},
        {"шина R16", "{ACC:значение}", "шину R16"},
        {"лазер CO2", "{INS:значение}", "лазером CO2"},
        {"принтеры А3", "{ACC:значение}", "принтеры А3"},
        {"телефон Nokia3310", "{DAT:значение}", "телефону Nokia3310"},
        {"станки ЧПУ16", "{GEN:значение}", "станков ЧПУ16"},
        // A code alone stays.
        {"5G", "{GEN:значение}", "5G"},
    };
    Expect(cases);
}

// A number apart from its words and an ordinal with its ending decline as they did; figures with
// a small Russian ending and no hyphen (5ти) are no code and leave the value as typed.
TEST_P(GluedCodes, NumbersAndOrdinalsDeclineAsBefore)
{
    const RussianFieldCase cases[] = {
        {"2 новых дома", "{INS:значение}", "2 новыми домами"},
        {"5 рублей", "{INS:значение}", "5 рублями"},
        {"1-й заместитель", "{ACC:значение}", "1-го заместителя"},
        {"3-й отдел", "{DAT:значение}", "3-му отделу"},
        {"3-я бригада", "{ACC:значение}", "3-ю бригаду"},
        {"26 гарнизонный военный суд", "{GEN:значение}", "26 гарнизонного военного суда"},
        {"1 000 рублей", "{INS:значение}", "1 000 рублями"},
        {"3,5 тонны", "{GEN:значение}", "3,5 тонны"},
        {"смартфон iPhone 15", "{INS:значение}", "смартфоном iPhone 15"},
        {"5ти рублей", "{INS:значение}", "5ти рублей"},
    };
    Expect(cases);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, GluedCodes, ::testing::Bool());

} // namespace
