// Words whose forms the tagged lexicon gives in a phrase, each class a table of its words, with
// the Russian spelling dictionary and the table of nouns installed and without them.

#include "declension/phrase/word_forms.h"
#include "declension/words/known_words.h"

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

// A noun whose vowel drops (свисток: свистка) or stays (игрок: игрока), and a stressed -ом
// after ж, ш: the dictionary's forms, not the ending's guess.
TEST_P(KnownWords, FleetingVowelsAndStressedEndingsAreTheDictionarys)
{
    Expect({
        {L"свисток", {L"свистка", L"свистку", L"свисток", L"свистком", L"свистке"}},
        {L"звонок", {L"звонка", L"звонку", L"звонок", L"звонком", L"звонке"}},
        {L"потолок", {L"потолка", L"потолку", L"потолок", L"потолком", L"потолке"}},
        {L"игрок", {L"игрока", L"игроку", L"игрока", L"игроком", L"игроке"}},
        {L"знаток", {L"знатока", L"знатоку", L"знатока", L"знатоком", L"знатоке"}},
        {L"нож", {L"ножа", L"ножу", L"нож", L"ножом", L"ноже"}},
        {L"рубеж", {L"рубежа", L"рубежу", L"рубеж", L"рубежом", L"рубеже"}},
        {L"шалаш", {L"шалаша", L"шалашу", L"шалаш", L"шалашом", L"шалаше"}},
    });
}

// A masculine noun in -ль is masculine, and so are the adjectives in front of it.
TEST_P(KnownWords, AMasculineNounInSoftLTakesTheMasculinesEndings)
{
    Expect({
        {L"опытный строгаль",
         {L"опытного строгаля", L"опытному строгалю", L"опытного строгаля", L"опытным строгалем",
          L"опытном строгале"}},
        {L"новый портфель",
         {L"нового портфеля", L"новому портфелю", L"новый портфель", L"новым портфелем",
          L"новом портфеле"}},
        {L"старый дизель",
         {L"старого дизеля", L"старому дизелю", L"старый дизель", L"старым дизелем",
          L"старом дизеле"}},
    });
}

// A machine named as an agent is (-ор, -тель, -чик) is a thing: its accusative is its nominative.
TEST_P(KnownWords, AMachineOfAnAgentsShapeIsAThing)
{
    Expect({
        {L"компрессор",
         {L"компрессора", L"компрессору", L"компрессор", L"компрессором", L"компрессоре"}},
        {L"выключатель",
         {L"выключателя", L"выключателю", L"выключатель", L"выключателем", L"выключателе"}},
        {L"датчик", {L"датчика", L"датчику", L"датчик", L"датчиком", L"датчике"}},
        {L"конденсатор",
         {L"конденсатора", L"конденсатору", L"конденсатор", L"конденсатором", L"конденсаторе"}},
        {L"генератор", {L"генератора", L"генератору", L"генератор", L"генератором", L"генераторе"}},
    });
}

// An agent noun of a loan's shape that neither the lexicon nor the table of nouns knows names a
// person: its accusative is its genitive, alone and behind an adjective.
TEST_P(KnownWords, AnUnknownLoanAgentNounIsAPerson)
{
    Expect({
        {L"тимлид", {L"тимлида", L"тимлиду", L"тимлида", L"тимлидом", L"тимлиде"}},
        {L"промоутер",
         {L"промоутера", L"промоутеру", L"промоутера", L"промоутером", L"промоутере"}},
        {L"мерчандайзер",
         {L"мерчандайзера", L"мерчандайзеру", L"мерчандайзера", L"мерчандайзером",
          L"мерчандайзере"}},
        {L"девелопер",
         {L"девелопера", L"девелоперу", L"девелопера", L"девелопером", L"девелопере"}},
        {L"копирайтер",
         {L"копирайтера", L"копирайтеру", L"копирайтера", L"копирайтером", L"копирайтере"}},
        {L"старший тестировщик",
         {L"старшего тестировщика", L"старшему тестировщику", L"старшего тестировщика",
          L"старшим тестировщиком", L"старшем тестировщике"}},
        {L"ведущий скрамлид",
         {L"ведущего скрамлида", L"ведущему скрамлиду", L"ведущего скрамлида",
          L"ведущим скрамлидом", L"ведущем скрамлиде"}},
        {L"аккаунт-менеджер",
         {L"аккаунт-менеджера", L"аккаунт-менеджеру", L"аккаунт-менеджера", L"аккаунт-менеджером",
          L"аккаунт-менеджере"}},
        {L"техлид", {L"техлида", L"техлиду", L"техлида", L"техлидом", L"техлиде"}},
        {L"вебдизайнер",
         {L"вебдизайнера", L"вебдизайнеру", L"вебдизайнера", L"вебдизайнером", L"вебдизайнере"}},
        {L"маркетолог-аналитик",
         {L"маркетолога-аналитика", L"маркетологу-аналитику", L"маркетолога-аналитика",
          L"маркетологом-аналитиком", L"маркетологе-аналитике"}},
        {L"хедхантер",
         {L"хедхантера", L"хедхантеру", L"хедхантера", L"хедхантером", L"хедхантере"}},
        {L"супервайзер",
         {L"супервайзера", L"супервайзеру", L"супервайзера", L"супервайзером", L"супервайзере"}},
        {L"бариста", {L"баристы", L"баристе", L"баристу", L"баристой", L"баристе"}},
        // things the lexicon knows stay things
        {L"компрессор",
         {L"компрессора", L"компрессору", L"компрессор", L"компрессором", L"компрессоре"}},
        {L"принтер", {L"принтера", L"принтеру", L"принтер", L"принтером", L"принтере"}},
        {L"болид", {L"болида", L"болиду", L"болид", L"болидом", L"болиде"}},
    });
}

// A noun the dictionaries know is theirs in every case, the nominative and a probe of its
// gender among them: the ending rules, which take a noun in -ль or -нь for a feminine, are not
// asked for it.
TEST_P(KnownWords, ANounTheDictionariesKnowHasTheirGenderInEveryCase)
{
    if (!GetParam()) {
        declension::SetRussianWordList(nullptr);
        declension::SetRussianNounTable(nullptr);
    }
    for (const wchar_t* noun : {L"строгаль", L"тюль", L"шампунь", L"лебедь"}) {
        for (const int caseCode : {0, 1, 2, 4}) {
            GenderCode gender = GenderCode::Unset;
            Animacy animacy = Animacy::Inanimate;
            declension::DeclineNoun(noun, FieldCaseCode{caseCode}, gender, animacy);
            EXPECT_EQ(gender, GenderCode::Masculine) << noun << " case " << caseCode;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheDictionary, KnownWords, ::testing::Bool());

} // namespace
} // namespace varek
