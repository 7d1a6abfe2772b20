// Tests of the word engine's ending tables and of its letter tests on short words.
#include "declension/word_rules/engine.h"
#include "declension/word_rules/short_words.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>

namespace varek::declension {
namespace {

using enum Paradigm;

// Cell values no classifier writes: a cell that still holds one was left untouched.
constexpr GenderCode kGenderSentinel = GenderCode{9};
constexpr int kAnimacySentinel = 7;

constexpr EndingRule kSampleRules[] = {
    {L"ор", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"тор ктор", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"вор", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimacyNotWritten},
    {L"вор", DeclSgMasc_0_a_Iom, kFeminine, kInanimate, kWholeWord},
    {L"ор", DeclSgMasc_0_a_Iom, kNeuter, kInanimate},
};

TEST(EndingTable, LongestEndingWinsAndWholeWordsComeFirst)
{
    const EndingTable table(kSampleRules);
    EXPECT_EQ(table.size(), 6u);
    ASSERT_EQ(table.Duplicates().size(), 1u);
    EXPECT_EQ(std::wstring(table.Duplicates()[0]), L"ор");

    EXPECT_EQ(table.Match(L"забор"), &kSampleRules[0]);
    EXPECT_EQ(table.Match(L"директор"), &kSampleRules[1]);
    EXPECT_EQ(table.Match(L"мотор"), &kSampleRules[1]);
    EXPECT_EQ(table.Match(L"вор"), &kSampleRules[3]);
    EXPECT_EQ(table.Match(L"обвор"), &kSampleRules[2]);
    EXPECT_EQ(table.Match(L"ор"), &kSampleRules[0]);
    EXPECT_EQ(table.Match(L"р"), nullptr);
    EXPECT_EQ(table.Match(L""), nullptr);
    EXPECT_EQ(table.Match(L"ОР"), nullptr);
    EXPECT_EQ(table.Match(L"стол"), nullptr);
}

TEST(EndingTable, EmptyTableAndCatchAllRow)
{
    const EndingTable empty(std::span<const EndingRule>{});
    EXPECT_EQ(empty.Match(L"слово"), nullptr);
    EXPECT_EQ(empty.size(), 0u);

    static constexpr EndingRule kCatchAll[] = {
        {L"", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
        {L"ка", DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
    };
    const EndingTable table(kCatchAll);
    EXPECT_EQ(table.Match(L"рука"), &kCatchAll[1]);
    EXPECT_EQ(table.Match(L"дом"), &kCatchAll[0]);
    EXPECT_EQ(table.Match(L""), &kCatchAll[0]);
}

TEST(EndingTable, AKeyTooLongForASlotIsReportedAndTheOthersStillMatch)
{
    static const std::wstring kLong(300, L'а');
    const EndingRule rules[] = {
        {kLong, DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
        {L"ка", DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
        {L"ор", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    };
    const EndingTable table(rules);
    ASSERT_EQ(table.Duplicates().size(), 1u);
    EXPECT_EQ(table.Duplicates()[0].size(), kLong.size());
    EXPECT_EQ(table.Match(L"рука"), &rules[1]);
    EXPECT_EQ(table.Match(L"забор"), &rules[2]);
    EXPECT_EQ(table.Match(L"б" + kLong), nullptr);
}

TEST(WordContext, LetterTestsAreSafeOnShortWords)
{
    GenderCode gender = kGenderSentinel;
    Animacy animacy{kAnimacySentinel};
    const wxString empty;
    const WordContext none(empty, GrammaticalCase::Genitive, gender, animacy);
    EXPECT_EQ(none.FromEnd(1), 0);
    EXPECT_EQ(none.FromEnd(0), 0);
    EXPECT_EQ(none.At(0), 0);
    EXPECT_FALSE(none.EndsWith(L"а"));
    EXPECT_TRUE(none.Is(L""));

    const wxString word = L"кот";
    const WordContext context(word, GrammaticalCase::Genitive, gender, animacy);
    EXPECT_EQ(context.FromEnd(1), L'т');
    EXPECT_EQ(context.FromEnd(3), L'к');
    EXPECT_EQ(context.FromEnd(4), 0);
    EXPECT_EQ(context.At(2), L'т');
    EXPECT_EQ(context.At(3), 0);
    EXPECT_TRUE(context.Contains(L"от"));
    EXPECT_EQ(context.Decline(DeclSgMascAnim_0_a_Iom), L"кота");
    EXPECT_EQ(gender, kGenderSentinel);
    EXPECT_EQ(static_cast<int>(animacy), kAnimacySentinel);
}

TEST(WordContext, RowFlagsOrderTheAnimacyWriteAndReplaceYo)
{
    struct Case {
        EndingRule rule;
        const wchar_t* word;
        int animacyBefore;
        const wchar_t* expected;
        int animacyAfter;
    };
    const Case cases[] = {
        // Written first: the paradigm sees the row's 0.
        {{L"те", DeclPlAdj_0_kh, kPlural, kInanimate}, L"те", 1, L"те", 0},
        // Written after: the paradigm sees the caller's 1.
        {{L"мой", DeclPronMy, kMasculine, kInanimate, kAnimacyAfterParadigm},
         L"мой",
         1,
         L"моего",
         0},
        // Not written: the caller's value decides and stays.
        {{L"эти", DeclPlAdj_0_kh, kPlural, kAnimacyNotWritten}, L"эти", 1, L"этих", 1},
        {{L"пётр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kYoToYeBeforeParadigm},
         L"пётр",
         0,
         L"петра",
         1},
    };
    for (const Case& c : cases) {
        GenderCode gender = kGenderSentinel;
        Animacy animacy{c.animacyBefore};
        const wxString word = c.word;
        const WordContext context(word, GrammaticalCase::Accusative, gender, animacy);
        EXPECT_EQ(context.Apply(c.rule), c.expected) << c.word;
        EXPECT_EQ(static_cast<int>(animacy), c.animacyAfter) << c.word;
        EXPECT_EQ(gender, c.rule.gender) << c.word;
    }
}

struct DispatchCase {
    const wchar_t* word;
    int fieldCase;
    const wchar_t* expected;
    GenderCode gender; // kGenderSentinel: untouched
    int animacy;       // kAnimacySentinel: untouched
};

TEST(DeclineWord, DispatcherEdgeCases)
{
    const DispatchCase cases[] = {
        {L"стол", 0, L"стол", kMasculine, 0},
        {L"стол", -5, L"стол", kMasculine, 0},
        {L"стол", 1, L"стол", kMasculine, 0},
        {L"стол", 2, L"стола", kMasculine, 0},
        {L"мама", 4, L"маму", kFeminine, 1},
        {L"мама", 5, L"маму", kFeminine, 1},
        {L"мама", 6, L"мамой", kFeminine, 1},
        {L"мама", 7, L"маме", kFeminine, 1},
        {L"мама", 8, L"мам", kFeminine, 1},
        {L"стол", 8, L"стол", kMasculine, 0},
        {L"  стол  ", 2, L"стола", kMasculine, 0},
        {L"\tстол\n", 2, L"стола", kMasculine, 0},
        // Too short, empty, all white space, an unfilled field: trimmed, cells untouched.
        {L"я", 2, L"я", kGenderSentinel, kAnimacySentinel},
        {L"  я ", 2, L"я", kGenderSentinel, kAnimacySentinel},
        {L"", 2, L"", kGenderSentinel, kAnimacySentinel},
        {L"    ", 2, L"", kGenderSentinel, kAnimacySentinel},
        {L"[стол]", 2, L"[стол]", kGenderSentinel, kAnimacySentinel},
        {L" [поле ", 2, L"[поле", kGenderSentinel, kAnimacySentinel},
        // Capitals match no rule.
        {L"Стол", 2, L"Стол", kGenderSentinel, kAnimacySentinel},
        {L"СТОЛ", 2, L"СТОЛ", kGenderSentinel, kAnimacySentinel},
        {L"стОл", 2, L"стОл", kGenderSentinel, kAnimacySentinel},
        {L"Мама", 2, L"Мама", kGenderSentinel, kAnimacySentinel},
        {L"Иван", 2, L"Иван", kGenderSentinel, kAnimacySentinel},
        {L"Ум", 2, L"Ум", kGenderSentinel, kAnimacySentinel},
        {L"Кафе", 2, L"Кафе", kNeuter, kAnimacySentinel},
        {L"ДИРЕКТОР", 2, L"ДИРЕКТОР", kGenderSentinel, kAnimacySentinel},
        // Long words ending in a letter with no classifier.
        {L"какаду", 2, L"какаду", kGenderSentinel, kAnimacySentinel},
        {L"подъезъ", 2, L"подъезъ", kGenderSentinel, kAnimacySentinel},
        {L"интервью", 2, L"интервью", kGenderSentinel, kAnimacySentinel},
        {L"компьютеR", 2, L"компьютеR", kGenderSentinel, kAnimacySentinel},
        {L"12345", 2, L"12345", kGenderSentinel, kAnimacySentinel},
        {L"computer", 2, L"computer", kGenderSentinel, kAnimacySentinel},
        // Four letters ending in such a letter go to the list of other four-letter words.
        {L"рагу", 2, L"рагу", kGenderSentinel, kAnimacySentinel},
        {L"меню", 2, L"меню", kGenderSentinel, kAnimacySentinel},
        {L"ключ", 2, L"ключа", kMasculine, 0},
        {L"abcd", 2, L"abcd", kGenderSentinel, kAnimacySentinel},
        {L"12", 2, L"12", kGenderSentinel, kAnimacySentinel},
    };
    for (const DispatchCase& c : cases) {
        GenderCode gender = kGenderSentinel;
        Animacy animacy{kAnimacySentinel};
        EXPECT_EQ(DeclineWord(c.word, FieldCaseCode{c.fieldCase}, gender, animacy), c.expected)
            << c.word << " " << c.fieldCase;
        EXPECT_EQ(gender, c.gender) << c.word;
        EXPECT_EQ(static_cast<int>(animacy), c.animacy) << c.word;
    }
}

// The endings are spelled without ё: a case that ends as the nominative does is the word as
// typed, ё and all; the other cases still lose a fleeting vowel.
TEST(DeclineWord, ACaseEndingAsTheNominativeKeepsTheTypedYo)
{
    struct YoCase {
        const wchar_t* word;
        const wchar_t* accusative;
        const wchar_t* genitive;
    };
    const YoCase cases[] = {
        {L"лёд", L"лёд", L"льда"},
        {L"огонёк", L"огонёк", L"огонька"},
        {L"паёк", L"паёк", L"пайка"},
        {L"котёл", L"котёл", L"котла"},
        {L"василёк", L"василёк", L"василька"},
        {L"пенёк", L"пенёк", L"пенька"},
        {L"ледок", L"ледок", L"ледка"},
    };
    for (const YoCase& c : cases) {
        GenderCode gender = kGenderSentinel;
        Animacy animacy{0};
        EXPECT_EQ(DeclineWord(c.word, FieldCaseCode::Accusative, gender, animacy), c.accusative)
            << c.word;
        EXPECT_EQ(DeclineWord(c.word, FieldCaseCode::Genitive, gender, animacy), c.genitive)
            << c.word;
    }
}

TEST(DeclineWord, AdjectivesTakeTheCallersAnimacy)
{
    GenderCode gender = kGenderSentinel;
    Animacy animacy{0};
    EXPECT_EQ(DeclineWord(L"юный", FieldCaseCode::Accusative, gender, animacy), L"юный");
    EXPECT_EQ(animacy, Animacy::Inanimate);
    animacy = Animacy{1};
    EXPECT_EQ(DeclineWord(L"юный", FieldCaseCode::Accusative, gender, animacy), L"юного");
    EXPECT_EQ(animacy, Animacy::Animate);
    EXPECT_EQ(gender, kMasculine);
}

TEST(FieldCaseCodes, ConvertToEngineCases)
{
    const std::pair<int, int> cases[] = {{-100, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3},
                                         {4, 4},    {5, 4},  {6, 5}, {7, 6}, {8, 7}, {9, 8}};
    for (const auto& [field, engine] : cases)
        EXPECT_EQ(static_cast<int>(ToGrammaticalCase(FieldCaseCode{field})), engine) << field;
    // Only the six codes after the nominative ask for another form.
    for (int field = -1; field <= 9; ++field)
        EXPECT_EQ(IsObliqueCase(FieldCaseCode{field}), field >= 2 && field <= 7) << field;
}

TEST(GenderCodes, ScalesConvertInOnePlace)
{
    EXPECT_EQ(ToGenderCode(NameGenderCode::Female), GenderCode::Feminine);
    EXPECT_EQ(ToGenderCode(NameGenderCode::Male), GenderCode::Masculine);
    EXPECT_EQ(ToGenderCode(NameGenderCode::Unisex), GenderCode::Unset);
    EXPECT_EQ(ToGenderCode(NameGenderCode{0}), GenderCode::Unset);
    EXPECT_EQ(ToNumberWordGender(GenderCode::Unset), NumberWordGender::Masculine);
    EXPECT_EQ(ToNumberWordGender(GenderCode::Masculine), NumberWordGender::Masculine);
    EXPECT_EQ(ToNumberWordGender(GenderCode::Feminine), NumberWordGender::Feminine);
    EXPECT_EQ(ToNumberWordGender(GenderCode::Neuter), NumberWordGender::Neuter);
    EXPECT_EQ(ToNumberWordGender(GenderCode::Plural), NumberWordGender::Plural);
}

// The stored number of a name's gender reads as its code, its fraction dropped; any other
// number is no gender, and each code reads back as itself.
TEST(GenderCodes, StoredNameGendersReadAsCodes)
{
    const std::pair<double, std::optional<NameGenderCode>> cases[] = {
        {1.0, NameGenderCode::Female}, {2.0, NameGenderCode::Male},
        {3.0, NameGenderCode::Unisex}, {2.5, NameGenderCode::Male},
        {0.0, std::nullopt},           {0.5, std::nullopt},
        {4.0, std::nullopt},           {-1.0, std::nullopt},
        {1e300, std::nullopt},         {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& [stored, code] : cases)
        EXPECT_EQ(NameGenderCodeOf(stored), code) << stored;
    for (const NameGenderCode code :
         {NameGenderCode::Female, NameGenderCode::Male, NameGenderCode::Unisex})
        EXPECT_EQ(NameGenderCodeOf(static_cast<int>(code)), code);
    EXPECT_EQ(ToGenderCode(NameGenderCodeOf(2.0)), GenderCode::Masculine);
    EXPECT_EQ(ToGenderCode(NameGenderCodeOf(0.0)), GenderCode::Unset);
}

// Each class reads its own list: a word of another list is left as it is.
TEST(ClassifyShortWord, DeclinesByTheListOfTheClass)
{
    struct Case {
        ShortWordClass wordClass;
        const wchar_t* word;
        const wchar_t* genitive;
    } cases[] = {
        {ShortWordClass::Len4Ya, L"тётя", L"тёти"},
        {ShortWordClass::Len4A, L"тётя", L"тётя"},
        {ShortWordClass::Len3Other, L"дом", L"дома"},
        {ShortWordClass::Len3A, L"дом", L"дом"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.word));
        GenderCode gender = GenderCode::Unset;
        Animacy animacy{0};
        EXPECT_EQ(
            ClassifyShortWord(c.wordClass, c.word, GrammaticalCase::Genitive, gender, animacy),
            wxString(c.genitive));
    }
}

// The number of words (and endings) each short-word list holds; a dropped row shows here.
TEST(ShortWordTables, SizesMatchTheWordLists)
{
    const std::map<std::string_view, std::size_t> expected = {
        {"Len2", 25},         {"Len3A", 22},  {"Len3I", 27},  {"Len3Yeru", 17}, {"Len3Other", 280},
        {"Len4Other", 76},    {"Len4A", 265}, {"Len4Be", 20}, {"Len4Ve", 19},   {"Len4Ghe", 26},
        {"Len4De", 40},       {"Len4Ie", 16}, {"Len4Ze", 19}, {"Len4I", 207},   {"Len4ShortI", 24},
        {"Len4Ka", 76},       {"Len4El", 24}, {"Len4Em", 31}, {"Len4En", 43},   {"Len4O", 37},
        {"Len4Pe", 20},       {"Len4Er", 42}, {"Len4Es", 70}, {"Len4Te", 91},   {"Len4Yeru", 233},
        {"Len4SoftSign", 92}, {"Len4Ya", 67},
    };
    const auto tables = ShortWordTables();
    ASSERT_EQ(tables.size(), expected.size());
    for (const ShortWordTable& table : tables) {
        SCOPED_TRACE(std::string(table.name));
        const EndingTable built(table.rules);
        EXPECT_EQ(built.size(), expected.at(table.name));
        EXPECT_TRUE(built.Duplicates().empty());
        for (const EndingRule& rule : table.rules) {
            // Every key is lower-case Cyrillic of the list's length (Len4Ie also has two
            // three-letter endings).
            for (const wchar_t c : rule.ending)
                EXPECT_TRUE(c == L' ' || c == L'ё' || (c >= L'а' && c <= L'я'))
                    << std::wstring(rule.ending);
        }
    }
}

} // namespace
} // namespace varek::declension
