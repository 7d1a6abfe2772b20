// Checks of the long consonant tables: unique keys, each consonant's classifier, probes that
// leave other words alone.
#include "declension/word_rules/long_consonant_classifiers.h"
#include "declension/word_rules/long_words.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace varek::declension {
namespace {

const LongConsonantClassifier& Find(wchar_t finalLetter)
{
    for (const LongConsonantClassifier& classifier : LongConsonantClassifiers()) {
        if (classifier.finalLetter == finalLetter)
            return classifier;
    }
    throw std::out_of_range("no classifier");
}

TEST(LongConsonantTables, EveryKeyIsUniqueAndEndsInItsClassifiersLetter)
{
    for (const LongConsonantClassifier& classifier : LongConsonantClassifiers()) {
        SCOPED_TRACE(classifier.name);
        const ConsonantRules& rules = classifier.rules();
        EXPECT_TRUE(rules.Table().Duplicates().empty());
        rules.Table().ForEachKey([&](const EndingRule&, std::wstring_view key) {
            EXPECT_TRUE(!key.empty() && key.back() == classifier.finalLetter)
                << wxString(std::wstring(key)).utf8_string();
        });
        for (const GuardedRule& guarded : rules.Guarded()) {
            EXPECT_EQ(guarded.ending.back(), classifier.finalLetter);
            EXPECT_GE(guarded.Rank(), guarded.ending.size());
        }
    }
}

// Every word of five letters or more that ends in one of the consonants reaches its classifier
// through DeclineWord, and the probe entry takes words of four letters.
TEST(LongConsonantTables, EveryConsonantReachesItsClassifier)
{
    std::size_t reached = 0;
    for (wchar_t letter = L'а'; letter <= L'я'; ++letter) {
        if (!IsLongConsonantFinal(letter))
            continue;
        const LongConsonantClassifier& classifier = Find(letter);
        ++reached;
        // A word made of the first key of the first row that writes a gender.
        std::wstring key;
        for (const EndingRule& rule : classifier.rules().Table().rules()) {
            if (rule.gender != kGenderNotWritten && !(rule.flags & kWholeWord)) {
                key = std::wstring(rule.ending.substr(0, rule.ending.find(L' ')));
                break;
            }
        }
        ASSERT_FALSE(key.empty()) << classifier.name;
        const wxString word = wxString(std::wstring(5, L'а') + key);
        SCOPED_TRACE(word.utf8_string());
        GenderCode direct = GenderCode::Unset;
        Animacy directAnimacy{-7};
        const wxString expected =
            classifier.classify(word, GrammaticalCase::Genitive, direct, directAnimacy);
        GenderCode gender = GenderCode::Unset;
        Animacy animacy{-7};
        EXPECT_EQ(DeclineWord(word, FieldCaseCode::Genitive, gender, animacy), expected);
        EXPECT_NE(gender, GenderCode::Unset);
        EXPECT_EQ(gender, direct);
        EXPECT_EQ(animacy, directAnimacy);

        GenderCode probeGender = GenderCode::Unset;
        Animacy probeAnimacy{-7};
        const wxString probe =
            wxString(std::wstring(4 - std::min<std::size_t>(key.size(), 4), L'а') + key);
        ClassifyLongConsonantWord(probe, kProbeCase, probeGender, probeAnimacy);
        GenderCode directProbe = GenderCode::Unset;
        Animacy directProbeAnimacy{-7};
        classifier.classify(probe, kProbeCase, directProbe, directProbeAnimacy);
        EXPECT_EQ(probeGender, directProbe);
        EXPECT_EQ(probeAnimacy, directProbeAnimacy);
    }
    EXPECT_EQ(reached, 21u);
    EXPECT_EQ(LongConsonantClassifiers().size(), 21u);
}

TEST(LongConsonantTables, ProbeEntryLeavesOtherWordsAlone)
{
    const wchar_t* const kWords[] = {L"кот", L"мама", L"сугробу", L"", L"абвгдэ"};
    for (const wchar_t* word : kWords) {
        GenderCode gender = GenderCode::Unset;
        Animacy animacy{-7};
        EXPECT_EQ(ClassifyLongConsonantWord(word, GrammaticalCase::Genitive, gender, animacy),
                  wxString(word));
        EXPECT_EQ(gender, GenderCode::Unset);
        EXPECT_EQ(static_cast<int>(animacy), -7);
    }
}

// The precedence of guarded rows against the table, on a small made-up rule set.
TEST(LongConsonantRules, GuardedRowsCompeteByTheLengthOfTheirPattern)
{
    using enum Paradigm;
    static constexpr EndingRule kRows[] = {
        {L"аб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
        {L"раб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
        {L"вораб", DeclSgMasc_0_a_Iym, kMasculine, kInanimate},
        {L"краб", DeclSgMasc_0_a_Iem, kMasculine, kInanimate, kWholeWord},
    };
    static const GuardedRule kGuarded[] = {
        // Same length as the table's раб: the guarded row wins when its test holds.
        {L"раб", [](const WordContext& w) { return FirstLetterIs(w, L'з'); }, DeclSgMasc_0_a_Iom,
         kMasculine, kAnimacyNotWritten},
        // Shorter than вораб: never beats it.
        {L"ораб", [](const WordContext&) { return true; }, DeclSgMasc_0_a_Iom, kFeminine,
         kInanimate},
        // ^[в]аб stands for three letters and beats the table's аб.
        {L"аб", [](const WordContext& w) { return LetterFromEndNotIn(w, 3, L"вр"); },
         Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 3},
    };
    const ConsonantRules rules(kRows, kGuarded);
    struct Case {
        const wchar_t* word;
        const wchar_t* genitive;
        GenderCode gender;
        int animacy;
    };
    const Case kLongConsonantTablesCases[] = {
        {L"араб", L"араба", GenderCode::Masculine, 1},       // table раб
        {L"зараб", L"зараба", GenderCode::Masculine, -7},    // guarded раб, same length
        {L"мораб", L"мораба", GenderCode::Feminine, 0},      // guarded ораб beats раб
        {L"совораб", L"совораба", GenderCode::Masculine, 0}, // table вораб beats ораб
        {L"краб", L"краба", GenderCode::Masculine, 0},       // whole word beats all
        {L"шаб", L"шаб", GenderCode::Unset, -7},             // ^[вр]аб: unchanged
        {L"-аб", L"-аб", GenderCode::Unset, -7},             // a hyphen fills ^[…]
        {L"ваб", L"ваба", GenderCode::Masculine, 0},         // table аб
        {L"аб", L"аба", GenderCode::Masculine, 0},           // no third letter: table аб
    };
    for (const Case& c : kLongConsonantTablesCases) {
        SCOPED_TRACE(wxString(c.word).utf8_string());
        GenderCode gender = GenderCode::Unset;
        Animacy animacy{-7};
        EXPECT_EQ(rules.Classify(c.word, GrammaticalCase::Genitive, gender, animacy),
                  wxString(c.genitive));
        EXPECT_EQ(gender, c.gender);
        EXPECT_EQ(static_cast<int>(animacy), c.animacy);
    }
}

} // namespace
} // namespace varek::declension
