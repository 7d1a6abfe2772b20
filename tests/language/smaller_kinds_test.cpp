// Smaller kinds of Russian values declined through the template interpreter with the lexicons
// the program installs, the spelling dictionary on and off: a name in quotes that heads its
// adjectives, a noun that only begins like a post glued to its noun, a form two adjectives
// share, a foreign place's name in -ы or -и that never changes, a head noun no source knows.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class SmallerKinds : public ProgramLexiconFieldTest {};

// A one-word name in quotes behind adjectives alone, as sports news write a club (игрок испанской
// «Барселоны», в составе московского «Спартака»), is the head they agree with: it declines as a
// thing's noun, its quotes kept. Behind a noun it names (компания «Заря») it stays; one of a
// declining ending that would not agree prints as typed rather than half declined.
TEST_P(SmallerKinds, AQuotedNameBehindItsAdjectivesIsTheirHead)
{
    const RussianFieldCase rows[] = {
        {"испанская «Барселона»", "{GEN:значение}", "испанской «Барселоны»"},
        {"московский «Спартак»", "{GEN:значение}", "московского «Спартака»"},
        {"московский «Спартак»", "{ACC:значение}", "московский «Спартак»"},
        {"армейский «Спартак»", "{DAT:значение}", "армейскому «Спартаку»"},
        {"питерский «Зенит»", "{DAT:значение}", "питерскому «Зениту»"},
        {"лондонский «Арсенал»", "{PREP:значение}", "лондонском «Арсенале»"},
        {"казанский «Рубин»", "{GEN:значение}", "казанского «Рубина»"},
        {"туринский «Ювентус»", "{GEN:значение}", "туринского «Ювентуса»"},
        {"ярославский «Локомотив»", "{INS:значение}", "ярославским «Локомотивом»"},
        {"итальянский «Милан»", "{GEN:значение}", "итальянского «Милана»"},
        {"мюнхенская «Бавария»", "{DAT:значение}", "мюнхенской «Баварии»"},
        {"тольяттинская «Лада»", "{GEN:значение}", "тольяттинской «Лады»"},
        {"английский «Челси»", "{GEN:значение}", "английского «Челси»"},
        {"компания «Заря»", "{GEN:значение}", "компании «Заря»"},
        {"ООО «Ромашка»", "{GEN:значение}", "ООО «Ромашка»"},
    };
    ExpectIn("значение", rows);
}

// A noun the dictionaries decline whose first letters are a post's short first part (пом, зам)
// and whose rest reads as a genitive (ада, инка) is that noun (помады), not a post glued to its
// noun that never changes (замглавы).
TEST_P(SmallerKinds, ANounThatBeginsLikeAGluedPostDeclines)
{
    const RussianFieldCase rows[] = {
        {"помада", "{GEN:значение}", "помады"},
        {"губная помада", "{GEN:значение}", "губной помады"},
        {"помада", "{INS:значение}", "помадой"},
        {"заминка", "{GEN:значение}", "заминки"},
        {"заминка", "{PREP:значение}", "заминке"},
        {"замглавы", "{GEN:значение}", "замглавы"},
        // More of the dictionaries' nouns that begin with зам, пом, зав and decline.
        {"заметка", "{GEN:значение}", "заметки"},
        {"замена", "{INS:значение}", "заменой"},
        {"помеха", "{GEN:значение}", "помехи"},
        {"пометка", "{DAT:значение}", "пометке"},
        {"помарка", "{GEN:значение}", "помарки"},
        {"заварка", "{GEN:значение}", "заварки"},
        {"завеса", "{INS:значение}", "завесой"},
        {"замазка", "{GEN:значение}", "замазки"},
        {"помолвка", "{PREP:значение}", "помолвке"},
        {"заморозка", "{GEN:значение}", "заморозки"},
        // A post glued to the noun it governs stays.
        {"помдиректора", "{DAT:значение}", "помдиректора"},
    };
    ExpectIn("значение", rows);
}

// A form two adjectives share (большая: большой, больший; меньшая: меньший, меньшой; старшая:
// старший, старшой) is the one a value means: большой кастрюли, меньшей части.
TEST_P(SmallerKinds, AFormTwoAdjectivesShareIsTheCommonOnes)
{
    const RussianFieldCase rows[] = {
        {"большая кастрюля", "{GEN:значение}", "большой кастрюли"},
        {"большая кастрюля", "{INS:значение}", "большой кастрюлей"},
        {"большая семья", "{GEN:значение}", "большой семьи"},
        {"большие города", "{PREP:значение}", "больших городах"},
        {"большая комната", "{DAT:значение}", "большой комнате"},
        {"большой зал", "{DAT:значение}", "большому залу"},
        {"меньшая часть", "{GEN:значение}", "меньшей части"},
        {"старшая медсестра", "{GEN:значение}", "старшей медсестры"},
        {"старшие воспитатели", "{DAT:значение}", "старшим воспитателям"},
        {"старшая дочь", "{GEN:значение}", "старшей дочери"},
        {"старший брат", "{GEN:значение}", "старшего брата"},
        {"большая дорога", "{GEN:значение}", "большой дороги"},
        {"большая перемена", "{GEN:значение}", "большой перемены"},
        {"большая сцена", "{DAT:значение}", "большой сцене"},
    };
    ExpectIn("значение", rows);
}

// A place's name in -ы or -и that no source knows as a plural is as often a foreign one that
// never changes (Алматы, Батуми, Тольятти): it stays, alone and behind its settlement's word. A
// name the lexicon knows as a plural, or one of the Russian plural's suffix -цы, declines.
TEST_P(SmallerKinds, AForeignPlaceInYOrIStays)
{
    const RussianFieldCase rows[] = {
        {"Алматы", "{PREP:значение}", "Алматы"},
        {"Алматы", "{DAT:значение}", "Алматы"},
        {"Алматы", "{INS:значение}", "Алматы"},
        {"город Алматы", "{PREP:значение}", "городе Алматы"},
        {"Батуми", "{PREP:значение}", "Батуми"},
        {"Сухуми", "{PREP:значение}", "Сухуми"},
        {"Поти", "{PREP:значение}", "Поти"},
        {"Тольятти", "{PREP:значение}", "Тольятти"},
        {"Бриндизи", "{PREP:значение}", "Бриндизи"},
        {"Малави", "{PREP:значение}", "Малави"},
        {"Гаити", "{PREP:значение}", "Гаити"},
        {"Кигали", "{PREP:значение}", "Кигали"},
        {"Нагасаки", "{PREP:значение}", "Нагасаки"},
        {"Кимры", "{PREP:значение}", "Кимрах"},
        {"Люберцы", "{PREP:значение}", "Люберцах"},
        {"Чебоксары", "{DAT:значение}", "Чебоксарам"},
    };
    ExpectIn("значение", rows);
}

// A head noun no source knows declines by the rows of its ending: a loan of the English -jay is
// a person's trade of the -ей declension (диджея, диджеем), not a word that never changes behind
// an adjective that declines (it printed "ведущего диджей"); the others take their ending's forms.
TEST_P(SmallerKinds, AHeadNounNoSourceKnowsDeclinesByItsEnding)
{
    const RussianFieldCase rows[] = {
        {"диджей", "{GEN:значение}", "диджея"},
        {"диджей", "{ACC:значение}", "диджея"},
        {"ведущий диджей", "{GEN:значение}", "ведущего диджея"},
        {"ведущий диджей", "{INS:значение}", "ведущим диджеем"},
        {"диджей радиостанции", "{DAT:значение}", "диджею радиостанции"},
        {"виджей", "{DAT:значение}", "виджею"},
        {"хоким", "{GEN:значение}", "хокима"},
        {"хоким района", "{DAT:значение}", "хокиму района"},
        {"аким района", "{GEN:значение}", "акима района"},
        {"стример", "{GEN:значение}", "стримера"},
        {"тиктокер", "{INS:значение}", "тиктокером"},
        // More trades of job notices no source knows, each by its ending's rows: a person's
        // accusative where the ending is an agent's.
        {"ютубер", "{ACC:значение}", "ютубера"},
        {"таргетолог", "{ACC:значение}", "таргетолога"},
        {"геймдизайнер", "{INS:значение}", "геймдизайнером"},
        {"тимлид", "{ACC:значение}", "тимлида"},
        {"скрам-мастер", "{DAT:значение}", "скрам-мастеру"},
        {"фудблогер", "{ACC:значение}", "фудблогера"},
        {"бариста", "{INS:значение}", "баристой"},
        {"сторителлер", "{GEN:значение}", "сторителлера"},
    };
    ExpectIn("значение", rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, SmallerKinds, ::testing::Bool());

} // namespace
