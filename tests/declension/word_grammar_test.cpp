// The tagged lexicon: readings and forms of an image made from a few analyser lines, and the
// facts of the shipped image that the declension relies on (each a table of words of a class).

#include "declension/images/word_grammar.h"

#include "platform/messages.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varek {
namespace {

using declension::GrammarAnimacy;
using declension::GrammarGender;
using declension::GrammarNumber;
using declension::PartOfSpeech;
using declension::ProperKind;
using declension::WantedForm;
using declension::WordGrammar;
using declension::WordReading;
using declension::WordReadings;

std::shared_ptr<const WordGrammar> ShippedGrammar()
{
    static const auto grammar = WordGrammar::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.grammar.bin"));
    return grammar;
}

// The first reading of the word whose part and case are those given.
std::optional<WordReading> ReadingOf(const WordGrammar& grammar, const wchar_t* word,
                                     PartOfSpeech part,
                                     GrammaticalCase c = GrammaticalCase::Nominative)
{
    WordReadings readings;
    grammar.Analyse(word, readings);
    for (const WordReading& reading : readings) {
        if (reading.tags.part == part && reading.tags.HasCase(c))
            return reading;
    }
    return std::nullopt;
}

wxString FormOf(const WordGrammar& grammar, const wchar_t* word, PartOfSpeech part,
                WantedForm wanted)
{
    const std::optional<WordReading> reading = ReadingOf(grammar, word, part);
    if (!reading)
        return "(not known)";
    return grammar.FormOf(*reading, wanted).value_or("(no form)");
}

constexpr const char* kSmallText = "свисток<n><m><nn><sg><nom>:свисток\n"
                                   "свисток<n><m><nn><sg><gen>:свистка\n"
                                   "свисток<n><m><nn><sg><ins>:свистком\n"
                                   "свисток<n><m><nn><pl><gen>:свистков\n"
                                   "вода<n><f><nn><sg><ins>:водою\n"
                                   "вода<n><f><nn><sg><ins>:водой\n"
                                   "вода<n><f><nn><sg><nom>:вода\n"
                                   "новый<adj><m><an><sg><nom>:новый\n"
                                   "новый<adj><m><aa><sg><acc>:нового\n"
                                   "новый<adj><m><nn><sg><acc>:новый\n"
                                   "новый<adj><f><an><sg><gen>:новой\n"
                                   "новый<adj><short><m><sg>:нов\n"
                                   "Минск<np><top><m><sg><nom>:Минск\n"
                                   "Минск<np><top><m><sg><ins>:Минском\n"
                                   "читать<vblex><impf><tv><pres><p3><sg>:читает\n"
                                   "читать<vblex><impf><tv><pprs><actv><m><an><sg><nom>:читающий\n"
                                   "читать<vblex><impf><tv><pprs><actv><m><an><sg><gen>:читающего\n"
                                   "ёлка<n><f><nn><sg><nom>:ёлка\n"
                                   "ёлка<n><f><nn><sg><dat>:ёлке\n"
                                   "мусор без тегов\n"
                                   "Нью Йорк<np><top><m><sg><nom>:Нью Йорк\n";

TEST(WordGrammar, AnImageMadeFromAnalyserLinesGivesEachFormsReadingsAndForms)
{
    const auto grammar = WordGrammar::FromImage(declension::MakeRussianGrammarImage(kSmallText));
    ASSERT_TRUE(grammar->Load());
    EXPECT_EQ(grammar->LexemeCount(), 6u); // the verb's finite form and the line of two words go

    const std::optional<WordReading> gen =
        ReadingOf(*grammar, L"СВИСТКА", PartOfSpeech::Noun, GrammaticalCase::Genitive);
    ASSERT_TRUE(gen);
    EXPECT_EQ(gen->tags.gender, GrammarGender::Masculine);
    EXPECT_EQ(gen->tags.animacy, GrammarAnimacy::Inanimate);
    EXPECT_EQ(gen->tags.number, GrammarNumber::Singular);
    EXPECT_EQ(grammar->LemmaOf(*gen), L"свисток");
    EXPECT_EQ(grammar->FormOf(*gen, {GrammaticalCase::Instrumental}), L"свистком");
    EXPECT_EQ(grammar->FormOf(*gen, {GrammaticalCase::Genitive, GrammarNumber::Plural}),
              L"свистков");
    EXPECT_FALSE(grammar->FormOf(*gen, {GrammaticalCase::Dative}));

    // Of two forms of one reading the shorter is printed; ё is kept as е.
    EXPECT_EQ(FormOf(*grammar, L"вода", PartOfSpeech::Noun, {GrammaticalCase::Instrumental}),
              L"водой");
    EXPECT_EQ(FormOf(*grammar, L"елка", PartOfSpeech::Noun, {GrammaticalCase::Dative}), L"елке");
    // An adjective's accusative agrees with the animacy asked.
    WantedForm accusative{GrammaticalCase::Accusative};
    accusative.animacy = GrammarAnimacy::Animate;
    EXPECT_EQ(FormOf(*grammar, L"новый", PartOfSpeech::Adjective, accusative), L"нового");
    accusative.animacy = GrammarAnimacy::Inanimate;
    EXPECT_EQ(FormOf(*grammar, L"новый", PartOfSpeech::Adjective, accusative), L"новый");
    EXPECT_EQ(FormOf(*grammar, L"новый", PartOfSpeech::Adjective,
                     {GrammaticalCase::Genitive, GrammarNumber::Singular, GrammarGender::Feminine}),
              L"новой");
    // A proper noun keeps its kind; a participle is named by its masculine nominative.
    const auto town = grammar->NounOf(L"Минск", ProperKind::Place);
    ASSERT_TRUE(town);
    EXPECT_EQ(grammar->FormOf(*town, {GrammaticalCase::Instrumental}), L"минском");
    const auto participle =
        ReadingOf(*grammar, L"читающего", PartOfSpeech::Participle, GrammaticalCase::Genitive);
    ASSERT_TRUE(participle);
    EXPECT_TRUE(participle->tags.active && participle->tags.present && participle->tags.transitive);
    EXPECT_EQ(grammar->LemmaOf(*participle), L"читающий");
    WordReadings none;
    EXPECT_FALSE(grammar->Analyse(L"нов", none));
    EXPECT_FALSE(grammar->Analyse(L"читает", none));
    EXPECT_FALSE(grammar->Analyse(L"", none));
}

// A form is looked for among its paradigm's entries of its ending's length only: every entry
// of that ending gives its reading, in the image's order (by tags), though entries of other
// lengths lie between them, and asked first or after its paradigm's other forms.
TEST(WordGrammar, EveryEntryOfAFormsEndingGivesItsReadingInTheImagesOrder)
{
    constexpr const char* kText = "новый<adj><m><an><sg><nom>:новый\n"
                                  "новый<adj><m><an><sg><gen>:нового\n"
                                  "новый<adj><m><an><sg><dat>:новому\n"
                                  "новый<adj><m><aa><sg><acc>:нового\n"
                                  "новый<adj><m><nn><sg><acc>:новый\n"
                                  "новый<adj><m><an><sg><ins>:новым\n"
                                  "новый<adj><f><an><sg><nom>:новая\n"
                                  "новый<adj><f><an><sg><gen>:новой\n"
                                  "новый<adj><f><an><sg><dat>:новой\n"
                                  "новый<adj><f><an><sg><ins>:новою\n"
                                  "новый<adj><f><an><sg><ins>:новой\n"
                                  "новый<adj><nt><an><sg><gen>:нового\n"
                                  "новый<adj><short><m><sg>:нов\n";
    const struct {
        const wchar_t* form;
        std::size_t readings; // its lines
    } forms[] = {{L"новый", 2}, {L"нового", 3}, {L"новой", 3}, {L"новою", 1},
                 {L"новому", 1}, {L"новым", 1}, {L"новая", 1}};
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "asked last first" : "asked first first");
        const auto grammar = WordGrammar::FromImage(declension::MakeRussianGrammarImage(kText));
        for (std::size_t i = 0; i < std::size(forms); ++i) {
            const auto& f = forms[backwards ? std::size(forms) - 1 - i : i];
            SCOPED_TRACE(wxString(f.form));
            WordReadings readings;
            ASSERT_TRUE(grammar->Analyse(f.form, readings));
            ASSERT_EQ(readings.size(), f.readings);
            for (std::size_t r = 0; r < readings.size(); ++r) {
                EXPECT_EQ(grammar->LemmaOf(readings[r]), L"новый");
                if (r > 0) {
                    EXPECT_LT(readings[r - 1].tags.Pack(), readings[r].tags.Pack());
                }
            }
        }
    }
}

TEST(WordGrammar, TheImageIsTheSameForTheSameLinesInAnyOrder)
{
    std::string reversed;
    std::string_view text = kSmallText;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        reversed.insert(0, std::string(text.substr(0, end + 1)));
        text.remove_prefix(end + 1);
    }
    EXPECT_EQ(declension::MakeRussianGrammarImage(kSmallText),
              declension::MakeRussianGrammarImage(reversed));
    EXPECT_TRUE(declension::MakeRussianGrammarImage("мусор\nчитать<vblex><inf>:читать\n").empty());
}

// A lexicon file that is not there is told once, with its path; the words go to the rules.
TEST(WordGrammar, AMissingFileIsToldOnce)
{
    RecordingMessageSink sink;
    const wxString path = wxString::FromUTF8(VAREK_BINARY_DIR "/no-such-folder/ru_RU.grammar.bin");
    const auto grammar = WordGrammar::OpenImage(path);
    WordReadings readings;
    EXPECT_FALSE(grammar->Analyse(L"стол", readings));
    EXPECT_FALSE(grammar->Analyse(L"стола", readings));
    EXPECT_FALSE(grammar->Load());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].Find(path), wxNOT_FOUND) << sink.messages[0];
}

// A form's readings are kept in the order they came, every one up to the bound, whether few
// (held in place) or many (moved to the heap past the first dozen), through copies and after
// being cleared for a form of fewer.
TEST(WordReadings, KeepEveryReadingUpToTheBoundInOrder)
{
    const auto reading = [](std::size_t i) {
        WordReading r;
        r.tags.part = i % 2 == 0 ? PartOfSpeech::Noun : PartOfSpeech::Adjective;
        r.tags.gramCase = static_cast<std::uint8_t>(i % 7);
        r.lexeme = static_cast<std::uint32_t>(1000 + i);
        return r;
    };
    const auto sameAsAdded = [&](const WordReadings& readings, std::size_t added) {
        const std::size_t kept = std::min(added, WordReadings::kMaxReadings);
        if (readings.size() != kept || readings.empty() != (kept == 0) ||
            static_cast<std::size_t>(readings.end() - readings.begin()) != kept)
            return false;
        for (std::size_t i = 0; i < kept; ++i) {
            if (readings[i].lexeme != reading(i).lexeme ||
                readings[i].tags.Pack() != reading(i).tags.Pack())
                return false;
        }
        return true;
    };
    for (const std::size_t count : {0, 1, 11, 12, 13, 14, 24, 39, 47, 48, 49, 60}) {
        SCOPED_TRACE(count);
        WordReadings readings;
        for (std::size_t i = 0; i < count; ++i)
            readings.Add(reading(i));
        EXPECT_TRUE(sameAsAdded(readings, count));
        const WordReadings copy = readings;
        WordReadings assigned;
        assigned.Add(reading(5));
        assigned = readings;
        EXPECT_TRUE(sameAsAdded(copy, count));
        EXPECT_TRUE(sameAsAdded(assigned, count));
        // Cleared and filled again with fewer, or more.
        for (const std::size_t again : {3, 20}) {
            readings.Clear();
            EXPECT_TRUE(readings.empty());
            for (std::size_t i = 0; i < again; ++i)
                readings.Add(reading(i));
            EXPECT_TRUE(sameAsAdded(readings, again)) << again;
        }
    }
}

// The words of the most readings the open dictionary gives (пике: a noun and an adjective that
// never change, 37 readings, and 2 of the other lexicon's) keep every one of them in the
// program's image, which adds the other lexicon's behind them: none is dropped at the readings'
// bound, and each gives the same forms as the open dictionary's own.
TEST(WordGrammar, AWordOfTheMostReadingsKeepsThemAll)
{
    const auto open = WordGrammar::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.opencorpora.bin"));
    const auto program = WordGrammar::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.forms.bin"));
    if (!open->Load())
        GTEST_SKIP() << "the build laid out no open dictionary";
    ASSERT_TRUE(program->Load());
    const struct {
        const wchar_t* word;
        std::size_t readings; // the open dictionary's
    } words[] = {
        {L"пике", 37}, {L"бордо", 34}, {L"суахили", 34}, {L"альпака", 30}, {L"травести", 28}};
    for (const auto& w : words) {
        SCOPED_TRACE(wxString(w.word));
        WordReadings own;
        WordReadings all;
        ASSERT_TRUE(open->Analyse(w.word, own));
        ASSERT_TRUE(program->Analyse(w.word, all));
        EXPECT_GE(own.size(), w.readings);
        EXPECT_LT(all.size(), WordReadings::kMaxReadings);
        std::size_t kept = 0;
        for (const WordReading& reading : own) {
            const auto same = std::find_if(all.begin(), all.end(), [&](const WordReading& r) {
                return r.tags.Pack() == reading.tags.Pack() &&
                       program->LemmaOf(r) == open->LemmaOf(reading);
            });
            if (same == all.end())
                continue;
            ++kept;
            for (const GrammaticalCase c :
                 {GrammaticalCase::Genitive, GrammaticalCase::Instrumental}) {
                EXPECT_EQ(program->FormOf(*same, {c}), open->FormOf(reading, {c}));
            }
        }
        EXPECT_EQ(kept, own.size());
    }
    // The same image answers for the names only the other lexicon has.
    for (const wchar_t* place : {L"Москва", L"Тула", L"Самара", L"Ростов"})
        EXPECT_EQ(program->NounOf(place, ProperKind::Place).has_value(),
                  ShippedGrammar()->NounOf(place, ProperKind::Place).has_value())
            << wxString(place);
    EXPECT_TRUE(program->NounOf(L"Москва", ProperKind::Place));
}

class ShippedGrammarTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ShippedGrammar()->Load()) << "the build made no lexicon"; }
    const WordGrammar& Grammar() const { return *ShippedGrammar(); }
};

// Nouns whose vowel drops (or stays, stressed) and nouns stressed on the ending after ж, ш:
// the dictionary's forms, not the ending's guess.
TEST_F(ShippedGrammarTest, KnownNounsFormsAreTheDictionarys)
{
    const struct {
        const wchar_t* word;
        GrammaticalCase c;
        const wchar_t* form;
    } rows[] = {
        {L"свисток", GrammaticalCase::Genitive, L"свистка"},
        // The analysers' second dative that repeats the nominative is not the form.
        {L"стол", GrammaticalCase::Dative, L"столу"},
        {L"орган", GrammaticalCase::Dative, L"органу"},
        {L"ящур", GrammaticalCase::Dative, L"ящуру"},
        {L"игрок", GrammaticalCase::Genitive, L"игрока"},
        {L"звонок", GrammaticalCase::Genitive, L"звонка"},
        {L"кусок", GrammaticalCase::Instrumental, L"куском"},
        {L"знаток", GrammaticalCase::Dative, L"знатоку"},
        {L"потолок", GrammaticalCase::Prepositional, L"потолке"},
        {L"нож", GrammaticalCase::Instrumental, L"ножом"},
        {L"рубеж", GrammaticalCase::Instrumental, L"рубежом"},
        {L"платёж", GrammaticalCase::Instrumental, L"платежом"},
        {L"шалаш", GrammaticalCase::Instrumental, L"шалашом"},
        {L"строгаль", GrammaticalCase::Instrumental, L"строгалем"},
        {L"рубль", GrammaticalCase::Instrumental, L"рублем"},
        {L"журавль", GrammaticalCase::Instrumental, L"журавлем"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormOf(Grammar(), row.word, PartOfSpeech::Noun, {row.c}), row.form) << row.word;
}

TEST_F(ShippedGrammarTest, KnownNounsTellTheirGenderAndAnimacy)
{
    const struct {
        const wchar_t* word;
        GrammarGender gender;
        GrammarAnimacy animacy;
    } rows[] = {
        {L"строгаль", GrammarGender::Masculine, GrammarAnimacy::Animate},
        {L"водитель", GrammarGender::Masculine, GrammarAnimacy::Animate},
        {L"компрессор", GrammarGender::Masculine, GrammarAnimacy::Inanimate},
        {L"выключатель", GrammarGender::Masculine, GrammarAnimacy::Inanimate},
        {L"датчик", GrammarGender::Masculine, GrammarAnimacy::Inanimate},
        {L"конденсатор", GrammarGender::Masculine, GrammarAnimacy::Inanimate},
        {L"генератор", GrammarGender::Masculine, GrammarAnimacy::Inanimate},
        {L"мель", GrammarGender::Feminine, GrammarAnimacy::Inanimate},
    };
    for (const auto& row : rows) {
        const auto reading = ReadingOf(Grammar(), row.word, PartOfSpeech::Noun);
        ASSERT_TRUE(reading) << row.word;
        EXPECT_EQ(reading->tags.gender, row.gender) << row.word;
        EXPECT_EQ(reading->tags.animacy, row.animacy) << row.word;
    }
}

// Possessive adjectives of animals and persons: ь before every ending but the masculine -ий.
TEST_F(ShippedGrammarTest, PossessiveAdjectivesFormsKeepTheSoftSign)
{
    const struct {
        const wchar_t* word;
        WantedForm wanted;
        const wchar_t* form;
    } rows[] = {
        {L"козий", {GrammaticalCase::Genitive}, L"козьего"},
        {L"волчья",
         {GrammaticalCase::Genitive, GrammarNumber::Singular, GrammarGender::Feminine},
         L"волчьей"},
        {L"лисьи", {GrammaticalCase::Genitive, GrammarNumber::Plural}, L"лисьих"},
        {L"медвежий", {GrammaticalCase::Instrumental}, L"медвежьим"},
        {L"птичье",
         {GrammaticalCase::Prepositional, GrammarNumber::Singular, GrammarGender::Neuter},
         L"птичьем"},
        {L"собачья",
         {GrammaticalCase::Accusative, GrammarNumber::Singular, GrammarGender::Feminine},
         L"собачью"},
        {L"бычий", {GrammaticalCase::Dative, GrammarNumber::Plural}, L"бычьим"},
    };
    for (const auto& row : rows) {
        const auto reading = ReadingOf(Grammar(), row.word, PartOfSpeech::Adjective);
        ASSERT_TRUE(reading) << row.word;
        EXPECT_TRUE(reading->tags.possessive) << row.word;
        EXPECT_EQ(Grammar().FormOf(*reading, row.wanted).value_or("-"), row.form) << row.word;
    }
    // The analysers' wrong second forms are not words of the lexicon.
    WordReadings readings;
    EXPECT_FALSE(Grammar().Analyse(L"козиего", readings));
    EXPECT_FALSE(Grammar().Analyse(L"козия", readings));
}

} // namespace
} // namespace varek
