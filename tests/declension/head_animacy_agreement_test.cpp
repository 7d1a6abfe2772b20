// Tests of one animacy for a head noun and the words in front of it in the accusative, whichever
// source decides it (the table of nouns, the word file's persons, the tagged lexicon, the rows),
// with the Russian dictionary check on and off.

#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

class HeadAnimacyAgreement : public ShippedDictionary {};

// Persons the word file lists whose lexicon reading is a thing (дворник: the wiper), persons
// the lexicon knows (строгаль), agent endings that are things in the lexicon (выключатель,
// обогреватель), with an adjective, a determiner or a complement behind.
const std::initializer_list<FormInCase> kAgreeing = {
    {L"старший дворник", FieldCaseCode::Accusative, L"старшего дворника"},
    {L"этот дворник", FieldCaseCode::Accusative, L"этого дворника"},
    {L"старший дворник школы", FieldCaseCode::Accusative, L"старшего дворника школы"},
    {L"старший строгаль", FieldCaseCode::Accusative, L"старшего строгаля"},
    {L"новый выключатель", FieldCaseCode::Accusative, L"новый выключатель"},
    {L"масляный обогреватель", FieldCaseCode::Accusative, L"масляный обогреватель"},
    {L"новый компрессор", FieldCaseCode::Accusative, L"новый компрессор"},
    {L"опытный водитель", FieldCaseCode::Accusative, L"опытного водителя"},
    {L"младший сторож", FieldCaseCode::Accusative, L"младшего сторожа"},
    {L"старший кладовщик", FieldCaseCode::Accusative, L"старшего кладовщика"},
    {L"новый токарь", FieldCaseCode::Accusative, L"нового токаря"},
};

TEST_F(HeadAnimacyAgreement, TheWordsInFrontTakeTheAnimacyTheHeadDeclinesWith)
{
    ExpectFormsInCases(kAgreeing);
    const auto list = declension::SetRussianWordList(nullptr);
    const auto nouns = declension::SetRussianNounTable(nullptr);
    ExpectFormsInCases(kAgreeing);
    declension::SetRussianWordList(list);
    declension::SetRussianNounTable(nouns);
}

} // namespace
} // namespace varek
