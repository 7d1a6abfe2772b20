// Tests of the word engine's own ending tables: each is a declension the engine's paradigms
// hold as well, so that a mistyped ending in one of them is caught.
#include "declension/word_rules/paradigms_word_engine.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <string>

namespace varek::declension {
namespace {

constexpr GrammaticalCase kObliqueCases[] = {
    GrammaticalCase::Genitive, GrammaticalCase::Dative, GrammaticalCase::Accusative,
    GrammaticalCase::Instrumental, GrammaticalCase::Prepositional};

// A word of the row's ending: a stem of a few letters, its last one of the letters allowed.
std::wstring SampleWord(const RegularDeclension& row)
{
    std::wstring word = L"ба";
    word += row.lettersBefore.empty() ? L'р' : row.lettersBefore.front();
    word.append(row.nominative);
    return word;
}

// Whether some paradigm of the engine gives the word the forms the row gives it.
bool SomeParadigmDeclinesAsTheRow(const std::wstring& word, const RegularDeclension& row)
{
    const std::wstring stem = word.substr(0, word.size() - row.nominative.size());
    for (std::size_t p = 0; p < kParadigmCount; ++p) {
        bool all = true;
        for (std::size_t i = 0; i < row.endings.size() && all; ++i) {
            const std::wstring expected =
                row.endings[i] == kSameAsNominative ? word : stem + std::wstring(row.endings[i]);
            all = ApplyParadigm(static_cast<Paradigm>(p), wxString(word), kObliqueCases[i]) ==
                  wxString(expected);
        }
        if (all)
            return true;
    }
    return false;
}

TEST(WordEngineEndings, EachRegularDeclensionIsOneOfTheParadigms)
{
    ASSERT_FALSE(RegularDeclensions().empty());
    for (const RegularDeclension& row : RegularDeclensions()) {
        for (const wchar_t letter :
             row.lettersBefore.empty() ? std::wstring_view(L" ") : row.lettersBefore) {
            RegularDeclension one = row;
            const std::wstring letters(1, letter);
            if (letter != L' ')
                one.lettersBefore = letters;
            const std::wstring word = SampleWord(one);
            EXPECT_TRUE(SomeParadigmDeclinesAsTheRow(word, row)) << word;
        }
    }
}

// The oblique endings the rules build fleeting-vowel and soft-sign forms with are those of the
// masculine and feminine paradigms.
TEST(WordEngineEndings, ObliqueEndingsAreThoseOfTheParadigms)
{
    const struct {
        const ObliqueEndings& endings;
        Paradigm paradigm;
    } rows[] = {{HardMasculineEndings(), Paradigm::DeclSgMasc_0_a_Iom},
                {SoftMasculineEndings(), Paradigm::DeclSgMasc_j_ya},
                {SoftFeminineEndings(), Paradigm::DeclSgFemSoft_j_i_Ijyu}};
    for (const auto& row : rows) {
        const auto& forms = GetParadigm(row.paradigm).forms;
        EXPECT_EQ(row.endings.genitive, forms[1]) << GetParadigm(row.paradigm).name;
        EXPECT_EQ(row.endings.dative, forms[2]) << GetParadigm(row.paradigm).name;
        EXPECT_EQ(row.endings.instrumental, forms[4]) << GetParadigm(row.paradigm).name;
        EXPECT_EQ(row.endings.prepositional, forms[5]) << GetParadigm(row.paradigm).name;
    }
}

// An ordinal's short ending is the end of the full ordinal's form (второго: 2-го, вторым: 2-м,
// второй for the feminine's oblique cases: 2-й), for every gender and case.
TEST(WordEngineEndings, OrdinalShortEndingsEndTheFullOrdinal)
{
    const struct {
        GenderCode gender;
        Paradigm full;
    } rows[] = {{GenderCode::Masculine, Paradigm::DeclSgAdjMasc_oy_ogo_Iym},
                {GenderCode::Feminine, Paradigm::DeclSgAdjFem_aya_oy},
                {GenderCode::Neuter, Paradigm::DeclSgAdjNeut_oe_ogo_Iym},
                {GenderCode::Plural, Paradigm::DeclPlAdj_e_kh}};
    const wxString second[] = {L"второй", L"вторая", L"второе", L"вторые"};
    ASSERT_EQ(OrdinalShortEndings().size(), 4u);
    for (std::size_t g = 0; g < 4; ++g) {
        const OrdinalEndings& ordinal = OrdinalShortEndings()[g];
        EXPECT_EQ(ordinal.gender, rows[g].gender);
        for (std::size_t c = 0; c < ordinal.endings.size(); ++c) {
            const wxString full =
                ApplyParadigm(rows[g].full, second[g], static_cast<GrammaticalCase>(c + 1));
            EXPECT_TRUE(
                full.EndsWith(wxString(ordinal.endings[c].data(), ordinal.endings[c].size())))
                << full << " " << c;
        }
    }
}

} // namespace
} // namespace varek::declension
