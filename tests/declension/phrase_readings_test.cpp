// The phrase read from the tagged lexicon: the head found by agreement of gender and number,
// the words in front of it agreeing by their tags, what follows it staying; each class with
// the Russian dictionary check on and off.

#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/images/word_grammar.h"
#include "declension/phrase/phrase_readings.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace varek {
namespace {

// The parameter: whether the declension checks its forms against the dictionary.
class PhraseReadings : public ShippedDictionary, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ShippedDictionary::SetUp();
        if (!GetParam())
            declension::SetRussianWordList(nullptr);
    }
};

// A particle between a determiner and its noun stays, and both agree (то: a determiner the
// rules take for a word of its own).
TEST_P(PhraseReadings, AParticleBetweenAgreeingWordsStays)
{
    ExpectForms({
        {L"то же лицо",
         {L"того же лица", L"тому же лицу", L"то же лицо", L"тем же лицом", L"том же лице"}},
        {L"то же здание",
         {L"того же здания", L"тому же зданию", L"то же здание", L"тем же зданием",
          L"том же здании"}},
        {L"то же самое помещение",
         {L"того же самого помещения", L"тому же самому помещению", L"то же самое помещение",
          L"тем же самым помещением", L"том же самом помещении"}},
        {L"этот же договор",
         {L"этого же договора", L"этому же договору", L"этот же договор", L"этим же договором",
          L"этом же договоре"}},
        {L"такое же изделие",
         {L"такого же изделия", L"такому же изделию", L"такое же изделие", L"таким же изделием",
          L"таком же изделии"}},
    });
}

// A plural head the lexicon reads keeps its complement, adjective and noun in the genitive, as
// typed: the adjective agrees with its own noun, not with the head.
TEST_P(PhraseReadings, APluralHeadsComplementStays)
{
    ExpectForms({
        {L"граждане Российской Федерации",
         {L"граждан Российской Федерации", L"гражданам Российской Федерации",
          L"граждан Российской Федерации", L"гражданами Российской Федерации",
          L"гражданах Российской Федерации"}},
        {L"жители Московской области",
         {L"жителей Московской области", L"жителям Московской области",
          L"жителей Московской области", L"жителями Московской области",
          L"жителях Московской области"}},
        {L"сотрудники налоговой инспекции",
         {L"сотрудников налоговой инспекции", L"сотрудникам налоговой инспекции",
          L"сотрудников налоговой инспекции", L"сотрудниками налоговой инспекции",
          L"сотрудниках налоговой инспекции"}},
        {L"работники муниципальной службы",
         {L"работников муниципальной службы", L"работникам муниципальной службы",
          L"работников муниципальной службы", L"работниками муниципальной службы",
          L"работниках муниципальной службы"}},
    });
}

// Without the tagged lexicon the rules take то, все in front of a particle for determiners too.
TEST_P(PhraseReadings, WithoutTheLexiconAParticleBetweenAgreeingWordsStays)
{
    const auto grammar = declension::SetWordGrammar(nullptr);
    ExpectFormsInCases({
        {L"то же лицо", FieldCaseCode::Genitive, L"того же лица"},
        {L"то же помещение", FieldCaseCode::Instrumental, L"тем же помещением"},
        {L"все же сотрудники", FieldCaseCode::Dative, L"всем же сотрудникам"},
    });
    declension::SetWordGrammar(grammar);
}

// A participle or adjective standing for a person keeps its complement in the instrumental.
TEST_P(PhraseReadings, AnInstrumentalComplementStays)
{
    ExpectForms({
        {L"руководящий группой",
         {L"руководящего группой", L"руководящему группой", L"руководящего группой",
          L"руководящим группой", L"руководящем группой"}},
        {L"руководящий проектом",
         {L"руководящего проектом", L"руководящему проектом", L"руководящего проектом",
          L"руководящим проектом", L"руководящем проектом"}},
        {L"командующий войсками",
         {L"командующего войсками", L"командующему войсками", L"командующего войсками",
          L"командующим войсками", L"командующем войсками"}},
        {L"заведующая отделением",
         {L"заведующей отделением", L"заведующей отделением", L"заведующую отделением",
          L"заведующей отделением", L"заведующей отделением"}},
    });
}

// The words in front of a head the lexicon knows take the forms of their lemma and tags in
// the head's gender, number and animacy: determiners, ordinals, possessives, pronouns.
TEST_P(PhraseReadings, WordsInFrontOfTheHeadAgreeByTheirTags)
{
    ExpectForms({
        {L"вся сумма", {L"всей суммы", L"всей сумме", L"всю сумму", L"всей суммой", L"всей сумме"}},
        {L"наша организация",
         {L"нашей организации", L"нашей организации", L"нашу организацию", L"нашей организацией",
          L"нашей организации"}},
        {L"третья сторона",
         {L"третьей стороны", L"третьей стороне", L"третью сторону", L"третьей стороной",
          L"третьей стороне"}},
        {L"рыбий жир",
         {L"рыбьего жира", L"рыбьему жиру", L"рыбий жир", L"рыбьим жиром", L"рыбьем жире"}},
        {L"каждый работник",
         {L"каждого работника", L"каждому работнику", L"каждого работника", L"каждым работником",
          L"каждом работнике"}},
        {L"чужое имущество",
         {L"чужого имущества", L"чужому имуществу", L"чужое имущество", L"чужим имуществом",
          L"чужом имуществе"}},
        {L"учёный секретарь",
         {L"учёного секретаря", L"учёному секретарю", L"учёного секретаря", L"учёным секретарем",
          L"учёном секретаре"}},
        {L"рабочий посёлок",
         {L"рабочего посёлка", L"рабочему посёлку", L"рабочий посёлок", L"рабочим посёлком",
          L"рабочем посёлке"}},
        {L"Зелёная улица",
         {L"Зелёной улицы", L"Зелёной улице", L"Зелёную улицу", L"Зелёной улицей",
          L"Зелёной улице"}},
    });
    // A typed ё of the ending stays where the form is the typed word, and goes where the
    // ending changes.
    ExpectFormsInCases({{L"своё имущество", FieldCaseCode::Genitive, L"своего имущества"},
                        {L"своё имущество", FieldCaseCode::Accusative, L"своё имущество"},
                        {L"моё решение", FieldCaseCode::Instrumental, L"моим решением"}});
}

// A first part the lexicon has no noun in the nominative of (a loan in -а, or another word's
// form) or knows as indeclinable, glued to a man's or a trade's noun, names what the person
// does and stays; a noun in the nominative, and a person, stand in apposition and decline.
TEST_P(PhraseReadings, AnActivityGluedToAPersonStays)
{
    ExpectForms({
        {L"йога-инструктор",
         {L"йога-инструктора", L"йога-инструктору", L"йога-инструктора", L"йога-инструктором",
          L"йога-инструкторе"}},
        {L"зумба-тренер",
         {L"зумба-тренера", L"зумба-тренеру", L"зумба-тренера", L"зумба-тренером",
          L"зумба-тренере"}},
        {L"капоэйра-инструктор",
         {L"капоэйра-инструктора", L"капоэйра-инструктору", L"капоэйра-инструктора",
          L"капоэйра-инструктором", L"капоэйра-инструкторе"}},
        {L"дзюдо-тренер",
         {L"дзюдо-тренера", L"дзюдо-тренеру", L"дзюдо-тренера", L"дзюдо-тренером",
          L"дзюдо-тренере"}},
        {L"фирма-поставщик",
         {L"фирмы-поставщика", L"фирме-поставщику", L"фирму-поставщик", L"фирмой-поставщиком",
          L"фирме-поставщике"}},
        {L"няня-воспитатель",
         {L"няни-воспитателя", L"няне-воспитателю", L"няню-воспитателя", L"няней-воспитателем",
          L"няне-воспитателе"}},
    });
}

// The typed capitals come back letter by letter whatever the process's locale (a program
// that set none reads Cyrillic letters as no letters).
TEST_P(PhraseReadings, TypedCapitalsStayWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    ExpectFormsInCases({
        {L"Российская Федерация", FieldCaseCode::Genitive, L"Российской Федерации"},
        {L"Государственная Дума", FieldCaseCode::Instrumental, L"Государственной Думой"},
    });
    // A word in capitals declines where the dictionary knows it, else the phrase stays whole.
    ExpectFormsInCases({{L"НОВЫЙ ДОГОВОР", FieldCaseCode::Dative,
                         GetParam() ? L"НОВОМУ ДОГОВОРУ" : L"НОВЫЙ ДОГОВОР"}});
    std::setlocale(LC_ALL, previous.c_str());
}

// A last word of an adjective's ending that no source knows as an adjective, behind adjectives
// that need a head, is the head noun: it takes a noun's ending, or the phrase stays as typed,
// never an adjective's ending agreeing with the words in front.
TEST_P(PhraseReadings, AnUnknownLastWordBehindAdjectivesIsTheHead)
{
    for (const wchar_t* typed : {L"Новый Уренгой", L"Большой Кураной", L"Верхний Ухтой",
                                 L"Красный Сулин", L"Старый Мурзий", L"Новая Уренгой"}) {
        const std::wstring_view typedView(typed);
        const std::wstring last(typedView.substr(typedView.rfind(L' ') + 1));
        const std::wstring stem = last.substr(0, last.size() - 2);
        for (const FieldCaseCode caseCode :
             {FieldCaseCode::Genitive, FieldCaseCode::Dative, FieldCaseCode::Instrumental,
              FieldCaseCode::Prepositional}) {
            const wxString form =
                DeclineFieldValue(typed, ValueType::Phrase, NumberWordGender::Masculine, caseCode,
                                  Animacy::Inanimate);
            const std::wstring got = form.ToStdWstring();
            const std::wstring gotLast = got.substr(got.rfind(L' ') + 1);
            for (const wchar_t* adjectiveEnding :
                 {L"ого", L"его", L"ому", L"ему", L"ым", L"им", L"ом", L"ем"}) {
                EXPECT_NE(gotLast, stem + adjectiveEnding)
                    << typed << " case " << static_cast<int>(caseCode);
            }
        }
    }
    // With the dictionary the noun's forms are sure; without it the phrase stays as typed.
    const bool sure = GetParam();
    ExpectFormsInCases({
        {L"Новый Уренгой", FieldCaseCode::Genitive, sure ? L"Нового Уренгоя" : L"Новый Уренгой"},
        {L"Новый Уренгой", FieldCaseCode::Dative, sure ? L"Новому Уренгою" : L"Новый Уренгой"},
        {L"Новый Уренгой", FieldCaseCode::Instrumental,
         sure ? L"Новым Уренгоем" : L"Новый Уренгой"},
        {L"Новый Уренгой", FieldCaseCode::Accusative, L"Новый Уренгой"},
        {L"город Новый Уренгой", FieldCaseCode::Genitive,
         sure ? L"города Нового Уренгоя" : L"город Новый Уренгой"},
        {L"Верхний Ухтой", FieldCaseCode::Genitive, L"Верхний Ухтой"},
        {L"Большой Кураной", FieldCaseCode::Dative, L"Большой Кураной"},
    });
    // What stays right: an ordinal behind its noun, adjectives the lexicon knows as nouns, a
    // place's name with a noun head.
    ExpectFormsInCases({
        {L"раздел второй", FieldCaseCode::Genitive, L"раздела второго"},
        {L"старший рабочий", FieldCaseCode::Accusative, L"старшего рабочего"},
        {L"главный дежурный", FieldCaseCode::Genitive, L"главного дежурного"},
        {L"Великий Новгород", FieldCaseCode::Genitive, L"Великого Новгорода"},
        {L"Нижний Тагил", FieldCaseCode::Dative, L"Нижнему Тагилу"},
        {L"Старый Оскол", FieldCaseCode::Instrumental, L"Старым Осколом"},
        {L"Красный Сулин", FieldCaseCode::Genitive, L"Красного Сулина"},
        {L"Железнодорожный", FieldCaseCode::Genitive, L"Железнодорожного"},
        {L"новый блорфский", FieldCaseCode::Genitive, L"новый блорфский"},
    });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheCheck, PhraseReadings, ::testing::Bool());

// The head the lexicon reads: the noun the words in front of it agree with; a word it lacks in
// front of the head leaves the phrase to the rules.
TEST(ReadPhrase, FindsTheHeadByAgreement)
{
    const declension::DeclensionSources sources = declension::DeclensionSources::Installed();
    ASSERT_NE(sources.grammar, nullptr) << "the build made no tagged lexicon";
    struct Row {
        const wchar_t* phrase;
        int head; // -1: the rules decide
    };
    for (const Row& row : {Row{L"главный специалист отдела кадров", 1}, Row{L"то же лицо", 2},
                           Row{L"служащий банка", 0}, Row{L"управляющий партнёр", 1},
                           Row{L"новые правила игры", 1}, Row{L"руководящий группой", 0},
                           Row{L"блорфский специалист", -1}, Row{L"возглавляющий отдел", -1}}) {
        const auto read = declension::ReadPhrase(row.phrase, sources);
        EXPECT_EQ(read->head ? static_cast<int>(*read->head) : -1, row.head) << row.phrase;
    }
}

} // namespace
} // namespace varek
