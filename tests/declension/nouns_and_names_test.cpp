// Tests of words spelt as a common noun and as a name: a value typed in lower case declines as
// the noun, a capitalised one as the name, and a name declines by one reading in every case,
// with the Russian dictionary check on and off.

#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

class NounsAndNames : public ShippedDictionary {};

// Nouns that are women's and men's first names too: the noun's forms in lower case, alone and
// with a word in front, whether the word file has a noun row of its own (вера, лев) or not.
const std::initializer_list<Forms> kNounsSpeltAsNames = {
    {L"любовь", {L"любви", L"любви", L"любовь", L"любовью", L"любви"}},
    {L"вера", {L"веры", L"вере", L"веру", L"верой", L"вере"}},
    {L"надежда", {L"надежды", L"надежде", L"надежду", L"надеждой", L"надежде"}},
    {L"лилия", {L"лилии", L"лилии", L"лилию", L"лилией", L"лилии"}},
    {L"слава", {L"славы", L"славе", L"славу", L"славой", L"славе"}},
    {L"вечная любовь",
     {L"вечной любви", L"вечной любви", L"вечную любовь", L"вечной любовью", L"вечной любви"}},
    {L"любовь к родине",
     {L"любви к родине", L"любви к родине", L"любовь к родине", L"любовью к родине",
      L"любви к родине"}},
};

TEST_F(NounsAndNames, ALowerCaseWordThatIsAlsoAFirstNameDeclinesAsTheNoun)
{
    ExpectForms(kNounsSpeltAsNames);
    ExpectFormsByTheRulesAlone(kNounsSpeltAsNames);
    // лев the animal, an animate noun: its accusative is the genitive.
    ExpectFormsInCases({{L"лев", FieldCaseCode::Genitive, L"льва"},
                        {L"лев", FieldCaseCode::Instrumental, L"львом"}});
}

// The same spelling with a capital is the name.
TEST_F(NounsAndNames, ACapitalisedFirstNameKeepsTheNamesForms)
{
    const std::initializer_list<FormInCase> names = {
        {L"Лев", FieldCaseCode::Genitive, L"Льва"},
        {L"Вера", FieldCaseCode::Genitive, L"Веры"},
        {L"Надежда", FieldCaseCode::Dative, L"Надежде"},
    };
    ExpectFormsInCases(names);
    const auto list = declension::SetRussianWordList(nullptr);
    const auto nouns = declension::SetRussianNounTable(nullptr);
    ExpectFormsInCases(names);
    ExpectFormsInCases({{L"Любовь", FieldCaseCode::Genitive, L"Любови"}});
    declension::SetRussianWordList(list);
    declension::SetRussianNounTable(nouns);
}

// A name the dictionary spells out form by form with none of its endings (Елец, Ельца) declines
// by one reading in every case: the cases it does not list are on the stem of the genitive it
// does, and are no non-words for lacking an entry. Without the dictionary the rules give the
// same forms.
TEST_F(NounsAndNames, ANameTheDictionaryListsFormByFormDeclinesInEveryCase)
{
    const std::initializer_list<Forms> spelt = {
        {L"Елец", {L"Ельца", L"Ельцу", L"Ельца", L"Ельцом", L"Ельце"}},
        {L"елец", {L"ельца", L"ельцу", L"ельца", L"ельцом", L"ельце"}},
        {L"город Елец",
         {L"города Ельца", L"городу Ельцу", L"город Елец", L"городом Ельцом", L"городе Ельце"}},
        // a common noun the dictionary spells out so
        {L"новый овен",
         {L"нового овна", L"новому овну", L"нового овна", L"новым овном", L"новом овне"}},
    };
    ExpectForms(spelt);
    ExpectFormsByTheRulesAlone(spelt);
    // With no genitive listed the dictionary confirms no case: the name stays as typed in each.
    ExpectForms({{L"Павелец", {L"Павелец", L"Павелец", L"Павелец", L"Павелец", L"Павелец"}}});
}

} // namespace
} // namespace varek
