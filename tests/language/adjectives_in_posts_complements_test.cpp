// An adjective in -ой in a post's complement in the genitive, in front of the holder's name,
// declined through the template interpreter, the spelling dictionary on and off: the adjective
// agrees with the noun or the adjective behind it (городской больницы) and stays, though its
// spelling is a person's noun in the nominative too (городской, постовой), which would stand in
// apposition to the name (начальник штаба майор Белов) and decline with it.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class AdjectivesInPostsComplements : public ProgramLexiconFieldTest {};

TEST_P(AdjectivesInPostsComplements, TheComplementStaysAndTheNameDeclines)
{
    const RussianFieldForms rows[] = {
        {"главврач Детской городской поликлиники Анна Смирнова",
         {"главврача Детской городской поликлиники Анны Смирновой",
          "главврачу Детской городской поликлиники Анне Смирновой",
          "главврача Детской городской поликлиники Анну Смирнову",
          "главврачом Детской городской поликлиники Анной Смирновой",
          "главвраче Детской городской поликлиники Анне Смирновой"}},
    };
    ExpectFormsIn("значение", rows);
    const RussianFieldCase phrases[] = {
        // Behind it an adjective of the same case, then the noun.
        {"главврач Центральной городской клинической больницы Иван Петров", "{DAT:значение}",
         "главврачу Центральной городской клинической больницы Ивану Петрову"},
        {"директор Первой городской гимназии Иван Петров", "{INS:значение}",
         "директором Первой городской гимназии Иваном Петровым"},
        {"старшая медсестра Центральной городской больницы Анна Смирнова", "{DAT:значение}",
         "старшей медсестре Центральной городской больницы Анне Смирновой"},
        {"директор Московской городской библиотеки Анна Смирнова", "{DAT:значение}",
         "директору Московской городской библиотеки Анне Смирновой"},
        {"председатель Псковской городской думы Иван Петров", "{GEN:значение}",
         "председателя Псковской городской думы Ивана Петрова"},
        // No capitalised adjective in front.
        {"депутат городской думы Анна Смирнова", "{DAT:значение}",
         "депутату городской думы Анне Смирновой"},
        {"начальник постовой службы Иван Петров", "{DAT:значение}",
         "начальнику постовой службы Ивану Петрову"},
        {"главврач Центральной городской больницы Ольга Белова", "{PREP:значение}",
         "главвраче Центральной городской больницы Ольге Беловой"},
        // A rank in the nominative in front of the name stays one and declines with it.
        {"командир взвода рядовой Петров", "{GEN:значение}", "командира взвода рядового Петрова"},
        {"начальник штаба майор Белов", "{DAT:значение}", "начальнику штаба майору Белову"},
    };
    ExpectIn("значение", phrases);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, AdjectivesInPostsComplements,
                         ::testing::Bool());

} // namespace
