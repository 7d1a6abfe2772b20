// Random and degenerate text through the declension: it ends, and keeps the typed words.
#include "declension/declension.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/long_words.h"
#include "declension/word_rules/short_words.h"
#include "tests/support/printed_as_typed_check.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <random>

namespace varek::declension {
namespace {

// Every entry point on random Cyrillic and mixed text: no crash, no read past the end (run under
// a sanitizer to see the latter), and the outputs keep their ranges.

constexpr std::wstring_view kCyrillic = L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr std::wstring_view kMixed = L"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЕЁЙКОЯ"
                                     L"abcxyzXYZ0129 .,-\"[]‡»\t\n";

wxString RandomText(std::mt19937& random, std::wstring_view alphabet, std::size_t maxLength)
{
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> odd(0, 40);
    wxString text;
    const std::size_t n = length(random);
    for (std::size_t i = 0; i < n; ++i) {
        // Now and then a character from anywhere in the basic plane, lone surrogates included.
        if (odd(random) == 0)
            text += static_cast<wchar_t>(std::uniform_int_distribution<int>(1, 0xFFFF)(random));
        else
            text += alphabet[pick(random)];
    }
    return text;
}

void ExpectCellsInRange(GenderCode gender, Animacy cell, GenderCode genderBefore, int animacyBefore)
{
    const int animacy = static_cast<int>(cell);
    const int g = static_cast<int>(gender);
    EXPECT_TRUE(gender == genderBefore || (g >= 1 && g <= 4)) << g;
    EXPECT_TRUE(animacy == animacyBefore || animacy == 0 || animacy == 1) << animacy;
}

void RunEveryEntryPoint(const wxString& text, int caseValue)
{
    const FieldCaseCode fieldCase{caseValue};
    const GrammaticalCase grammaticalCase{caseValue};

    GenderCode gender = GenderCode{9};
    Animacy animacy{7};
    DeclineWord(text, fieldCase, gender, animacy);
    ExpectCellsInRange(gender, animacy, GenderCode{9}, 7);

    // Classifiers called directly with words of any length, as a careless caller might.
    for (const EndingClassifier classifier : {ClassifyLongConsonantWord, ClassifyLongVowelWord}) {
        gender = GenderCode{9};
        animacy = Animacy{7};
        classifier(text, grammaticalCase, gender, animacy);
        ExpectCellsInRange(gender, animacy, GenderCode{9}, 7);
    }
    for (const ShortWordClass wordClass :
         {ShortWordClass::Len2, ShortWordClass::Len3Other, ShortWordClass::Len4A,
          ShortWordClass::Len4Ie, ShortWordClass::Len4I}) {
        gender = GenderCode{9};
        animacy = Animacy{7};
        ClassifyShortWord(wordClass, text, grammaticalCase, gender, animacy);
        ExpectCellsInRange(gender, animacy, GenderCode{9}, 7);
    }
    for (std::size_t p = 0; p <= kParadigmCount; ++p)
        ApplyParadigm(static_cast<Paradigm>(p), text, grammaticalCase, Animacy{caseValue & 1});

    for (const ValueType type :
         {ValueType::Phrase, ValueType::PersonName, ValueType::NumberInWords, ValueType{2}}) {
        DeclinePhrase(text, fieldCase, type, Animacy{caseValue & 1});
        DeclineFieldValue(text, type, NumberWordGender{caseValue & 3}, fieldCase,
                          Animacy{caseValue & 1});
    }
    DeclineWordPreservingCase(text, fieldCase, Animacy::Animate);
    DeclineNumeralWord(text, fieldCase);
    DeclinePersonNamePart(text, NumberWordGender::Masculine, fieldCase);
    DeclinePersonNamePart(text, NumberWordGender::Feminine, fieldCase);
    DeclineNamePhrase(text, fieldCase);
    DeclinePatronymic(text, fieldCase);
    DeclineFullName(text, fieldCase);
    DeclineSurname(text, GenderCode{caseValue & 3}, fieldCase);
    ArrangeNameParts(text, LegalFormWriting::Expanded,
                     [](const wxString& t) { return t + L" полное"; });
    ArrangeNameParts(text, LegalFormWriting::Abbreviated, AbbreviationLookup{});

    const int split = FindPhraseSplit(text);
    EXPECT_TRUE(split == -1 || (split >= 2 && split <= static_cast<int>(text.length()) + 1));
    animacy = Animacy{5};
    const int numberGender = static_cast<int>(GetNounGender(text, animacy));
    EXPECT_TRUE(numberGender >= 0 && numberGender <= 3);
}

TEST(DeclensionFuzz, RandomCyrillicText)
{
    // Random text is no value the rules are made for: where it prints as typed, the check did
    // its work.
    const PrintedAsTypedCheck::Allowed asTyped;
    std::mt19937 random(20260117);
    for (int i = 0; i < 3000; ++i)
        RunEveryEntryPoint(RandomText(random, kCyrillic, 12), i % 11 - 2);
}

TEST(DeclensionFuzz, RandomMixedText)
{
    const PrintedAsTypedCheck::Allowed asTyped;
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i)
        RunEveryEntryPoint(RandomText(random, kMixed, 30), i % 11 - 2);
}

TEST(DeclensionFuzz, VeryLongAndDegenerateInput)
{
    const PrintedAsTypedCheck::Allowed asTyped;
    std::mt19937 random(99);
    const wxString inputs[] = {
        RandomText(random, kMixed, 20000),
        wxString(L'а', 100000),
        wxString(L' ', 5000),
        wxString(L'.', 300),
        wxString(L'"', 300),
        wxString(L"и ") + wxString(L'и', 3000),
        wxString(L'\0', 3),
        wxString(L"Х оглы оглы оглы кызы"),
        wxString(L"И.И.И.И.И.И.И.И.И. - -- &nbsp;&nbsp; &nbsp"),
    };
    for (const wxString& input : inputs) {
        for (const int c : {-1, 0, 2, 4, 6, 7, 8, 100})
            RunEveryEntryPoint(input, c);
    }
    // A word no rule declines comes back whole, however long.
    EXPECT_EQ(DeclineFieldValue(wxString(L'а', 100000), ValueType::Phrase,
                                NumberWordGender::Masculine, FieldCaseCode::Genitive,
                                Animacy::Inanimate)
                  .length(),
              100000u);
}

} // namespace
} // namespace varek::declension
