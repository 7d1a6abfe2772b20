// Worked examples of phrases, field values and words declined into each case.
#include "declension/declension.h"
#include "declension/word_rules/engine.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

// The whole road of typical field values through phrases, the dispatcher and the long-word
// classifiers: the animacy found on the head noun reaches the adjectives in front of it.

struct Example {
    const wchar_t* value;
    int fieldCase;
    int animacy;
    const wchar_t* expected;
};

TEST(DeclensionExamples, Phrases)
{
    const Example cases[] = {
        {L"генеральный директор", 2, 0, L"генерального директора"},
        {L"генеральный директор", 4, 0, L"генерального директора"},
        {L"новый стол", 4, 0, L"новый стол"},
        {L"новый стол", 2, 0, L"нового стола"},
        {L"новый стол", 4, 1, L"нового стол"},
        {L"старый добрый друг", 2, 0, L"старого доброго друга"},
        {L"новая  сотрудница", 2, 0, L"новой сотрудницы"},
        {L" директор", 2, 0, L" директора"},
    };
    for (const Example& c : cases) {
        EXPECT_EQ(DeclinePhrase(c.value, FieldCaseCode{c.fieldCase}, ValueType::Phrase,
                                Animacy{c.animacy}),
                  c.expected)
            << c.value;
    }
}

TEST(DeclensionExamples, FieldValuesAndWords)
{
    constexpr NumberWordGender kMale = NumberWordGender::Masculine;
    EXPECT_EQ(DeclineFieldValue(L"\"Ромашка\"", ValueType::Phrase, kMale, FieldCaseCode{2},
                                Animacy::Inanimate),
              L"Ромашки");
    EXPECT_EQ(DeclineFieldValue(L"Москва г.", ValueType::Phrase, kMale, FieldCaseCode{2},
                                Animacy::Inanimate),
              L"Москвы г.");
    EXPECT_EQ(DeclineFieldValue(L"генеральный директор", ValueType::Phrase, kMale, FieldCaseCode{2},
                                Animacy::Inanimate),
              L"генерального директора");
    EXPECT_EQ(DeclineNamePhrase(L"Иванов Иван Иванович", FieldCaseCode{2}),
              L"Иванова Иван Ивановича");
    EXPECT_EQ(DeclineWordPreservingCase(L"Директор", FieldCaseCode{2}, Animacy::Inanimate),
              L"Директора");
    EXPECT_EQ(DeclineWordPreservingCase(L"директоР", FieldCaseCode{2}, Animacy::Inanimate),
              L"директоР");

    Animacy animacy{0};
    EXPECT_EQ(GetNounGender(L"книга", animacy), NumberWordGender::Feminine);
    EXPECT_EQ(GetNounGender(L"ножницы", animacy), NumberWordGender::Plural);
    EXPECT_EQ(GetNounGender(L"генеральный директор", animacy), NumberWordGender::Masculine);
    EXPECT_EQ(GetNounGender(L"операция по счету", animacy), NumberWordGender::Feminine);

    const std::pair<const wchar_t*, const wchar_t*> words[] = {
        {L"дом-музей", L"дом-музея"},
        {L"Москва", L"Москвы"},
        {L"Директор", L"Директора"},
    };
    for (const auto& [word, expected] : words) {
        GenderCode gender = GenderCode::Unset;
        animacy = Animacy{0};
        EXPECT_EQ(declension::DeclineWord(word, FieldCaseCode::Genitive, gender, animacy),
                  expected);
    }
    GenderCode gender = GenderCode::Unset;
    animacy = Animacy{0};
    EXPECT_EQ(declension::DeclineWord(L"директор", FieldCaseCode{8}, gender, animacy), L"директор");
    EXPECT_EQ(animacy, Animacy::Animate);
}

} // namespace
} // namespace varek
