// A post's short part glued to the noun it governs (замглавы, завотделением, помдиректора),
// declined through the template interpreter, the spelling dictionary on and off: the post never
// changes, its rest being in the genitive or the instrumental already (замглавы is no plural),
// and it names a person, so the holder's name behind it declines.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class GluedPosts : public ProgramLexiconFieldTest {};

TEST_P(GluedPosts, ThePostStaysAndItsHoldersNameDeclines)
{
    const RussianFieldForms rows[] = {
        // The rest reads as a plural's nominative too (главы): no plural noun for all that.
        {"замглавы района",
         {"замглавы района", "замглавы района", "замглавы района", "замглавы района",
          "замглавы района"}},
        {"замглавы города Ольга Иванова",
         {"замглавы города Ольги Ивановой", "замглавы города Ольге Ивановой",
          "замглавы города Ольгу Иванову", "замглавы города Ольгой Ивановой",
          "замглавы города Ольге Ивановой"}},
    };
    ExpectFormsIn("значение", rows);
    const RussianFieldCase phrases[] = {
        {"замминистра здравоохранения Анна Смирнова", "{DAT:значение}",
         "замминистра здравоохранения Анне Смирновой"},
        {"завотделением хирургии Петров", "{GEN:значение}", "завотделением хирургии Петрова"},
        {"завлабораторией Иван Петров", "{INS:значение}", "завлабораторией Иваном Петровым"},
        {"помдиректора Петров", "{DAT:значение}", "помдиректора Петрову"},
        {"замначальника отдела Иван Петров", "{GEN:значение}", "замначальника отдела Ивана Петрова"},
        {"завсектором Ольга Белова", "{INS:значение}", "завсектором Ольгой Беловой"},
        // A rest no dictionary has, ending in a noun's genitive (директора).
        {"замгендиректора Сергей Орлов", "{GEN:значение}", "замгендиректора Сергея Орлова"},
        {"замглавврача", "{DAT:значение}", "замглавврача"},
        {"завотделением", "{PREP:значение}", "завотделением"},
        {"помглавы", "{PREP:значение}", "помглавы"},
        // A rest in the nominative, or a word the dictionaries decline, is a noun of its own.
        {"замглавком", "{GEN:значение}", "замглавкома"},
        {"завхоз Петров", "{DAT:значение}", "завхозу Петрову"},
        {"завуч школы", "{DAT:значение}", "завучу школы"},
        {"завмаг", "{GEN:значение}", "завмага"},
        {"замполит", "{DAT:значение}", "замполиту"},
    };
    ExpectIn("значение", phrases);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, GluedPosts, ::testing::Bool());

} // namespace
