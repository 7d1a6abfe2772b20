// Tests of number words and the words they count: the counted noun and its adjectives in the
// plural of the case, read from the tagged lexicon, with the Russian dictionary check on and
// off; a word no source confirms leaves the phrase as typed.

#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include "declension/images/word_grammar.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

class CountedWords : public ShippedDictionary {};

// два, три, четыре, оба (две, обе) take the genitive singular; in the oblique cases the noun
// and its adjectives are plural, and a person's accusative is the genitive. Masculine, feminine
// and neuter nouns, a fleeting vowel, a plural of another stem, an adjective of each plural form.
const std::initializer_list<Forms> kCountedByFew = {
    {L"два экземпляра",
     {L"двух экземпляров", L"двум экземплярам", L"два экземпляра", L"двумя экземплярами",
      L"двух экземплярах"}},
    {L"две справки",
     {L"двух справок", L"двум справкам", L"две справки", L"двумя справками", L"двух справках"}},
    {L"две тетради",
     {L"двух тетрадей", L"двум тетрадям", L"две тетради", L"двумя тетрадями", L"двух тетрадях"}},
    {L"три места", {L"трех мест", L"трем местам", L"три места", L"тремя местами", L"трех местах"}},
    {L"четыре ножа",
     {L"четырех ножей", L"четырем ножам", L"четыре ножа", L"четырьмя ножами", L"четырех ножах"}},
    {L"обе стороны",
     {L"обеих сторон", L"обеим сторонам", L"обе стороны", L"обеими сторонами", L"обеих сторонах"}},
    {L"оба договора",
     {L"обоих договоров", L"обоим договорам", L"оба договора", L"обоими договорами",
      L"обоих договорах"}},
    // persons: the accusative is the genitive
    {L"два брата",
     {L"двух братьев", L"двум братьям", L"двух братьев", L"двумя братьями", L"двух братьях"}},
    {L"две дочери",
     {L"двух дочерей", L"двум дочерям", L"двух дочерей", L"двумя дочерьми", L"двух дочерях"}},
    {L"оба сотрудника",
     {L"обоих сотрудников", L"обоим сотрудникам", L"обоих сотрудников", L"обоими сотрудниками",
      L"обоих сотрудниках"}},
    // adjectives in the genitive plural (masculine, neuter) and the nominative (feminine)
    {L"два новых экземпляра",
     {L"двух новых экземпляров", L"двум новым экземплярам", L"два новых экземпляра",
      L"двумя новыми экземплярами", L"двух новых экземплярах"}},
    {L"две заверенные копии",
     {L"двух заверенных копий", L"двум заверенным копиям", L"две заверенные копии",
      L"двумя заверенными копиями", L"двух заверенных копиях"}},
    // the words behind the counted noun stay
    {L"три экземпляра договора",
     {L"трех экземпляров договора", L"трем экземплярам договора", L"три экземпляра договора",
      L"тремя экземплярами договора", L"трех экземплярах договора"}},
};

TEST_F(CountedWords, TheCountedWordsDeclineWithTheDictionaryCheckOnAndOff)
{
    ExpectForms(kCountedByFew);
    ExpectFormsByTheRulesAlone(kCountedByFew);
}

// A collective numeral counts persons in its own forms (двоих детей) and things, nouns with no
// singular, in its cardinal's (двух суток), in the oblique cases; a thing's accusative is as typed.
const std::initializer_list<Forms> kCountedByCollective = {
    {L"двое суток",
     {L"двух суток", L"двум суткам", L"двое суток", L"двумя сутками", L"двух сутках"}},
    {L"Трое суток",
     {L"Трех суток", L"Трем суткам", L"Трое суток", L"Тремя сутками", L"Трех сутках"}},
    {L"пятеро суток",
     {L"пяти суток", L"пяти суткам", L"пятеро суток", L"пятью сутками", L"пяти сутках"}},
    {L"трое ворот",
     {L"трех ворот", L"трем воротам", L"трое ворот", L"тремя воротами", L"трех воротах"}},
    {L"двое детей",
     {L"двоих детей", L"двоим детям", L"двоих детей", L"двоими детьми", L"двоих детях"}},
};

TEST_F(CountedWords, ACollectiveNumeralTakesTheCardinalsFormsCountingThings)
{
    ExpectForms(kCountedByCollective);
    ExpectFormsByTheRulesAlone(kCountedByCollective);
    // Nouns whose plural only the dictionary confirms: declined with it, as typed without it.
    const std::initializer_list<Forms> confirmed = {
        {L"двое ножниц",
         {L"двух ножниц", L"двум ножницам", L"двое ножниц", L"двумя ножницами", L"двух ножницах"}},
        {L"четверо саней",
         {L"четырех саней", L"четырем саням", L"четверо саней", L"четырьмя санями",
          L"четырех санях"}},
    };
    ExpectForms(confirmed);
    // Without the spelling dictionary, the table of nouns and the open dictionary (a build
    // without its package), nothing confirms the plural.
    const auto list = declension::SetRussianWordList(nullptr);
    const auto nouns = declension::SetRussianNounTable(nullptr);
    ASSERT_NE(declension::CurrentWordGrammar(), nullptr); // the program's, to be put back
    const auto grammar = declension::SetWordGrammar(declension::WordGrammar::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.grammar.bin")));
    for (const Forms& row : confirmed)
        for (FieldCaseCode c : {FieldCaseCode::Genitive, FieldCaseCode::Dative})
            EXPECT_EQ(DeclineFieldValue(row.typed, ValueType::Phrase, NumberWordGender::Masculine,
                                        c, Animacy::Inanimate),
                      row.typed);
    declension::SetRussianWordList(list);
    declension::SetRussianNounTable(nouns);
    declension::SetWordGrammar(grammar);
}

// A counting form whose plural in the lexicon is another word's (человек: люди, людей) is no
// reading to take the plural of: the phrase stays as typed rather than print "пяти людей".
TEST_F(CountedWords, ACountingFormOfAnotherPluralStaysAsTyped)
{
    const std::initializer_list<Forms> kept = {
        {L"пять человек",
         {L"пять человек", L"пять человек", L"пять человек", L"пять человек", L"пять человек"}},
    };
    ExpectForms(kept);
    ExpectFormsByTheRulesAlone(kept);
}

// Without the lexicon the dictionary confirms the rules' plurals; with neither, nothing confirms
// them and the phrase stays as typed rather than print a guess.
TEST_F(CountedWords, WithoutTheLexiconTheDictionaryConfirmsOrThePhraseStays)
{
    ASSERT_NE(declension::CurrentWordGrammar(), nullptr); // the program's, opened to be put back
    const auto grammar = declension::SetWordGrammar(nullptr);
    ExpectForms({
        {L"два экземпляра",
         {L"двух экземпляров", L"двум экземплярам", L"два экземпляра", L"двумя экземплярами",
          L"двух экземплярах"}},
        {L"обе стороны",
         {L"обеих сторон", L"обеим сторонам", L"обе стороны", L"обеими сторонами",
          L"обеих сторонах"}},
    });
    ExpectFormsByTheRulesAlone({
        {L"два экземпляра",
         {L"два экземпляра", L"два экземпляра", L"два экземпляра", L"два экземпляра",
          L"два экземпляра"}},
    });
    declension::SetWordGrammar(grammar);
}

// один и тот же is a determiner, no count: the whole phrase declines as the phrase step declines
// тот же; a number word joined by a conjunction to no determiner, and a determiner alone in the
// accusative (a person's or a thing's, no word tells), stay as typed.
TEST_F(CountedWords, OneAndTheSameDeclinesWholeAsADeterminer)
{
    const std::initializer_list<Forms> kSame = {
        {L"одно и то же лицо",
         {L"одного и того же лица", L"одному и тому же лицу", L"одно и то же лицо",
          L"одним и тем же лицом", L"одном и том же лице"}},
        {L"одна и та же сторона",
         {L"одной и той же стороны", L"одной и той же стороне", L"одну и ту же сторону",
          L"одной и той же стороной", L"одной и той же стороне"}},
        {L"один и тот же сотрудник",
         {L"одного и того же сотрудника", L"одному и тому же сотруднику",
          L"одного и того же сотрудника", L"одним и тем же сотрудником",
          L"одном и том же сотруднике"}},
        {L"одни и те же документы",
         {L"одних и тех же документов", L"одним и тем же документам", L"одни и те же документы",
          L"одними и теми же документами", L"одних и тех же документах"}},
        {L"одни и те же сотрудники",
         {L"одних и тех же сотрудников", L"одним и тем же сотрудникам",
          L"одних и тех же сотрудников", L"одними и теми же сотрудниками",
          L"одних и тех же сотрудниках"}},
        // одни alone agrees as один does
        {L"одни документы",
         {L"одних документов", L"одним документам", L"одни документы", L"одними документами",
          L"одних документах"}},
        {L"одно и то же",
         {L"одного и того же", L"одному и тому же", L"одно и то же", L"одним и тем же",
          L"одном и том же"}},
        {L"один или два экземпляра",
         {L"один или два экземпляра", L"один или два экземпляра", L"один или два экземпляра",
          L"один или два экземпляра", L"один или два экземпляра"}},
    };
    ExpectForms(kSame);
    ExpectFormsByTheRulesAlone(kSame);
}

} // namespace
} // namespace varek
