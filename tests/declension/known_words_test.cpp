// Words whose forms the tagged lexicon gives in a phrase, each class a table of its words, with
// the Russian spelling dictionary and the table of nouns installed and without them.

#include "declension/known_words.h"

#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

class KnownWords : public ShippedDictionary, public ::testing::WithParamInterface<bool> {
protected:
    void Expect(std::initializer_list<Forms> rows)
    {
        if (GetParam()) {
            ExpectForms(rows);
            return;
        }
        ExpectFormsByTheRulesAlone(rows);
    }
};

// A possessive adjective of an animal or a person keeps its soft sign in every form and agrees
// with its noun's gender, number and animacy.
TEST_P(KnownWords, PossessiveAdjectivesKeepTheirSoftSign)
{
    Expect({
        {L"козий сыр",
         {L"козьего сыра", L"козьему сыру", L"козий сыр", L"козьим сыром", L"козьем сыре"}},
        {L"волчья яма",
         {L"волчьей ямы", L"волчьей яме", L"волчью яму", L"волчьей ямой", L"волчьей яме"}},
        {L"лисьи норы",
         {L"лисьих нор", L"лисьим норам", L"лисьи норы", L"лисьими норами", L"лисьих норах"}},
        {L"птичий двор",
         {L"птичьего двора", L"птичьему двору", L"птичий двор", L"птичьим двором",
          L"птичьем дворе"}},
        {L"собачья будка",
         {L"собачьей будки", L"собачьей будке", L"собачью будку", L"собачьей будкой",
          L"собачьей будке"}},
        {L"бычье сердце",
         {L"бычьего сердца", L"бычьему сердцу", L"бычье сердце", L"бычьим сердцем",
          L"бычьем сердце"}},
        {L"медвежий угол",
         {L"медвежьего угла", L"медвежьему углу", L"медвежий угол", L"медвежьим углом",
          L"медвежьем угле"}},
    });
}

// The accusative of a possessive agrees with a noun that names a being.
TEST_P(KnownWords, APossessiveInFrontOfABeingTakesItsGenitiveInTheAccusative)
{
    Expect({
        {L"заячий сторож",
         {L"заячьего сторожа", L"заячьему сторожу", L"заячьего сторожа", L"заячьим сторожем",
          L"заячьем стороже"}},
    });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheDictionary, KnownWords, ::testing::Bool());

} // namespace
} // namespace varek
