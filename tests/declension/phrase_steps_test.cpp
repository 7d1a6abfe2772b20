// Tests of the phrase steps: the head's animacy, compounds, words taken whole.
#include "declension/declension.h"
#include "tests/declension/shipped_dictionary.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace varek {
namespace {

// What each step of the phrase declension decides, one table a step, with the program's
// dictionary and table of nouns installed.

struct StepCase {
    const wchar_t* typed;
    FieldCaseCode caseCode;
    const wchar_t* expected;
};

constexpr FieldCaseCode kGen = FieldCaseCode::Genitive;
constexpr FieldCaseCode kDat = FieldCaseCode::Dative;
constexpr FieldCaseCode kAcc = FieldCaseCode::Accusative;

void ExpectPhrases(std::initializer_list<StepCase> cases)
{
    for (const StepCase& c : cases) {
        EXPECT_EQ(DeclineFieldValue(c.typed, ValueType::Phrase, NumberWordGender::Masculine,
                                    c.caseCode, Animacy::Inanimate),
                  c.expected)
            << c.typed;
    }
}

using PhraseSteps = ShippedDictionary;

// The head's animacy is decided once, from the first source that knows it, and the adjectives
// in front of it agree in the accusative: the rows (бухгалтер), an agent suffix no row knows
// (копирайтер), a thing of an agent's ending (принтер), a noun whose own accusative is its
// genitive (лица), a noun in -а behind a masculine adjective (судья).
TEST_F(PhraseSteps, HeadAnimacyDecidesTheAdjectivesAccusative)
{
    ExpectPhrases({
        {L"старший бухгалтер", kAcc, L"старшего бухгалтера"},
        {L"ведущий копирайтер", kAcc, L"ведущего копирайтера"},
        {L"цветной принтер", kAcc, L"цветной принтер"},
        {L"главный офис", kAcc, L"главный офис"},
        {L"третьи лица", kAcc, L"третьих лиц"},
        {L"мировой судья", kAcc, L"мирового судью"},
        {L"старший бухгалтер", kGen, L"старшего бухгалтера"},
    });
}

// A compound declines as its parts say: a first part that stays (шеф-, вице-, кафе-), two nouns
// that both decline, a person behind a thing keeping the thing's accusative.
TEST_F(PhraseSteps, CompoundsDeclineAsTheirPartsSay)
{
    ExpectPhrases({
        {L"шеф-повар", kGen, L"шеф-повара"},
        {L"вице-президент", kAcc, L"вице-президента"},
        {L"кафе-бар", kDat, L"кафе-бару"},
        {L"вагон-ресторан", kGen, L"вагона-ресторана"},
        {L"водитель-экспедитор", kAcc, L"водителя-экспедитора"},
        {L"завод-изготовитель", kAcc, L"завод-изготовитель"},
    });
}

// A word that is no single lower-case word is taken whole: an abbreviation stays, a word in
// capitals declines in capitals, alternatives joined by a slash decline both, a place on a river
// declines its first word only.
TEST_F(PhraseSteps, WordsTakenWhole)
{
    for (const StepCase& c : {
             StepCase{L"ЕГРЮЛ", kGen, L"ЕГРЮЛ"},
             StepCase{L"пгт", kGen, L"пгт"},
             StepCase{L"ДИРЕКТОР", kGen, L"ДИРЕКТОРА"},
             StepCase{L"менеджер/консультант", kGen, L"менеджера/консультанта"},
             StepCase{L"Ростов-на-Дону", kDat, L"Ростову-на-Дону"},
         }) {
        EXPECT_EQ(DeclineWordPreservingCase(c.typed, c.caseCode, Animacy::Inanimate), c.expected)
            << c.typed;
    }
}

// The typed capitals come back on the declined form, inside a compound too.
TEST_F(PhraseSteps, TypedCapitalsStay)
{
    ExpectPhrases({
        {L"IT-директор", kGen, L"IT-директора"},
        {L"Главный Бухгалтер", kDat, L"Главному Бухгалтеру"},
        {L"Южно-Сахалинск", kGen, L"Южно-Сахалинска"},
    });
}

} // namespace
} // namespace varek
