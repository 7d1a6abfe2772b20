// Tests of the word-class file: words, their classes and forms, and a missing file told once.
#include "declension/images/lexicon.h"
#include "declension/images/lexicon_image.h"
#include "declension/names/name_rules.h"
#include "platform/messages.h"
#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace varek::declension {
namespace {

// A lexicon file written for one test and removed afterwards.
class LexiconFile {
public:
    explicit LexiconFile(const std::string& text, const std::string& name = "lexicon_test.tsv")
    {
        path_ = std::string(testing::TempDir()) + name;
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~LexiconFile() { std::remove(path_.c_str()); }
    wxString Path() const { return wxString::FromUTF8(path_); }

private:
    std::string path_;
};

TEST(Lexicon, ReadsWordsTheirClassesAndForms)
{
    // A hand-written file: a comment, a line ended by CR LF, a class this program does not
    // know, a form that stays ("-"), a line without a class.
    const LexiconFile file("# comment\n"
                           "пятеро\tcollective-numeral\r\n"
                           "полтора\tnumeral\tполутора\tполутора\t-\tполутора\tполутора\n"
                           "ьсот\tnumeral-ending\tисот\tистам\t-\tьюстами\tистах\n"
                           "нечто\tno-such-class\n"
                           "одинокое\n");
    const auto lexicon = Lexicon::Open(file.Path());
    ASSERT_TRUE(lexicon->Load());
    EXPECT_EQ(lexicon->EntryCount(), 3u);
    EXPECT_TRUE(lexicon->Has(WordClass::CollectiveNumeral, L"пятеро"));
    EXPECT_FALSE(lexicon->Has(WordClass::Numeral, L"пятеро"));
    EXPECT_FALSE(lexicon->Has(WordClass::Numeral, L"нечто"));
    EXPECT_EQ(lexicon->FormOf(WordClass::Numeral, L"полтора", GrammaticalCase::Dative),
              std::optional<std::wstring_view>(L"полутора"));
    EXPECT_EQ(lexicon->FormOf(WordClass::Numeral, L"полтора", GrammaticalCase::Accusative),
              std::optional<std::wstring_view>(L"полтора"));
    EXPECT_EQ(lexicon->FormOf(WordClass::Numeral, L"пятеро", GrammaticalCase::Dative),
              std::nullopt);
    EXPECT_EQ(lexicon->EndingOf(WordClass::NumeralEnding, L"семьсот"), L"ьсот");
    EXPECT_EQ(lexicon->EndingOf(WordClass::NumeralEnding, L"сто"), L"");

    EXPECT_FALSE(Lexicon::Open(L"/no/such/lexicon.tsv")->Load());
}

// A word list that cannot be read is told once in the message window however often it is
// opened and asked: the declension goes on by the rules alone. (A path of its own each run: the
// telling is once a process.)
TEST(Lexicon, AMissingListIsToldOnce)
{
    static int runs = 0;
    RecordingMessageSink messages;
    const wxString path =
        wxString::FromUTF8(testing::TempDir()) + wxString::Format("no-such-words-%d.tsv", ++runs);
    for (int i = 0; i < 3; ++i) {
        const auto lexicon = Lexicon::Open(path);
        EXPECT_FALSE(lexicon->Has(WordClass::Numeral, L"два"));
        EXPECT_FALSE(lexicon->Load());
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].Find(path), wxNOT_FOUND);
}

// A word is of the classes its lines give and of no other, whatever the classes' places in the
// list (the first, the last, one past 32) and however many lines a word has; a word of another
// class of the same length and last letter, a longer or shorter one, or a capital is not.
TEST(Lexicon, AWordIsOfItsClassesOnly)
{
    const LexiconFile file("один\tnumeral\n"
                           "один\tobject-of-participle\n"
                           "овин\tperson-only-head\n"
                           "и\tconjunction\n"
                           "ин\tpreposition\n"
                           "обязанност\tobject-of-participle\n");
    const auto lexicon = Lexicon::Open(file.Path());
    ASSERT_TRUE(lexicon->Load());
    struct Case {
        WordClass wordClass;
        std::wstring_view word;
        bool of;
    };
    const Case cases[] = {
        {WordClass::Numeral, L"один", true},
        {WordClass::ObjectOfParticiple, L"один", true},
        {WordClass::NumeralEnding, L"один", false},
        {WordClass::PersonOnlyHead, L"один", false},
        {WordClass::PersonOnlyHead, L"овин", true},
        {WordClass::ObjectOfParticiple, L"овин", false},
        {WordClass::Conjunction, L"один", false},
        {WordClass::Conjunction, L"и", true},
        {WordClass::Numeral, L"и", false},
        {WordClass::NumeralEnding, L"и", false},
        {WordClass::Preposition, L"ин", true},
        {WordClass::Preposition, L"и", false},
        {WordClass::ObjectOfParticiple, L"обязанност", true},
        {WordClass::ObjectOfParticiple, L"обязанность", false},
        {WordClass::ObjectOfParticiple, L"бязанност", false},
        {WordClass::Numeral, L"Один", false},
        {WordClass::Numeral, L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lexicon->Has(c.wordClass, c.word), c.of)
            << "class " << static_cast<int>(c.wordClass) << ", "
            << wxString(c.word.data(), c.word.size()).utf8_string();
}

// Adding a word of a known class is a line in the file: a word for a place makes the name
// behind it decline with it, as a place.
TEST(Lexicon, AWordAddedToAClassChangesTheDeclension)
{
    ExpectFormsInCases({{L"улус Вичуга", FieldCaseCode::Genitive, L"улуса Вичуга"}});
    const LexiconFile file("улус\tplace-word\n");
    const auto previous = SetLexicon(Lexicon::Open(file.Path()));
    ExpectFormsInCases({{L"улус Вичуга", FieldCaseCode::Genitive, L"улуса Вичуги"}});
    SetLexicon(previous);
}

// The name rules ask the file too: a surname in -ец stressed on the ending, a word that ends a
// Turkic name and tells the gender.
TEST(Lexicon, AWordAddedToANameClassChangesTheNameRules)
{
    EXPECT_EQ(
        DeclinePersonNamePart(L"Скворец", NumberWordGender::Masculine, FieldCaseCode::Instrumental),
        L"Скворцем");
    const LexiconFile file("скворец\tstressed-ets\nоглан\tson-particle\n");
    const auto previous = SetLexicon(Lexicon::Open(file.Path()));
    EXPECT_EQ(
        DeclinePersonNamePart(L"Скворец", NumberWordGender::Masculine, FieldCaseCode::Instrumental),
        L"Скворцом");
    EXPECT_EQ(GenderOfParticle(L"оглан", DeclensionSources::Installed()), GenderCode::Masculine);
    EXPECT_EQ(GenderOfParticle(L"оглы", DeclensionSources::Installed()), GenderCode::Unset);
    SetLexicon(previous);
    EXPECT_EQ(GenderOfParticle(L"оглы", DeclensionSources::Installed()), GenderCode::Masculine);
    EXPECT_EQ(GenderOfParticle(L"кызы", DeclensionSources::Installed()), GenderCode::Feminine);
}

// A surname in -яц of the class takes й before ц (Заяц: Зайцем); others keep their я.
TEST(Lexicon, ASurnameAddedToTheYotClassTakesYotBeforeTs)
{
    const auto instrumental = [](const wchar_t* surname) {
        return DeclinePersonNamePart(surname, NumberWordGender::Masculine,
                                     FieldCaseCode::Instrumental);
    };
    EXPECT_EQ(instrumental(L"Заяц"), L"Зайцем");
    EXPECT_EQ(instrumental(L"Маяц"), L"Маяцем");
    const LexiconFile file("маяц\tyot-ets\n");
    const auto previous = SetLexicon(Lexicon::Open(file.Path()));
    EXPECT_EQ(instrumental(L"Маяц"), L"Майцем");
    EXPECT_EQ(instrumental(L"Заяц"), L"Заяцем");
    SetLexicon(previous);
}

// A person's noun added to the file is animate, with со- in front too; one with forms takes
// them.
TEST(Lexicon, APersonsNounAddedToTheFileIsAPerson)
{
    ExpectFormsInCases({{L"новый фронтенд", FieldCaseCode::Accusative, L"новый фронтенд"}});
    const LexiconFile file("фронтенд\tperson-noun\n"
                           "скрамлид\tperson-noun\tскрамлида\tскрамлиду\tскрамлида\t"
                           "скрамлидом\tскрамлиде\n");
    const auto previous = SetLexicon(Lexicon::Open(file.Path()));
    ExpectFormsInCases({
        {L"новый фронтенд", FieldCaseCode::Accusative, L"нового фронтенда"},
        {L"новый софронтенд", FieldCaseCode::Accusative, L"нового софронтенда"},
        {L"новый скрамлид", FieldCaseCode::Instrumental, L"новым скрамлидом"},
    });
    SetLexicon(previous);
}

// The words the phrase steps join and keep by are lines of the file too: a conjunction makes
// the noun behind it decline with the head, a word that stays alone in a field stays.
TEST(Lexicon, AJoiningWordAddedToTheFileJoinsTwoNouns)
{
    ExpectFormsInCases(
        {{L"покупатель иль продавец", FieldCaseCode::Genitive, L"покупателя иль продавец"}});
    const LexiconFile file("иль\tconjunction\nмин\tshort-word-that-stays\n");
    const auto previous = SetLexicon(Lexicon::Open(file.Path()));
    ExpectFormsInCases({
        {L"покупатель иль продавец", FieldCaseCode::Genitive, L"покупателя иль продавца"},
        {L"мин", FieldCaseCode::Genitive, L"мин"},
    });
    SetLexicon(previous);
}

// A short word's row names its paradigm, gender, animacy and flags; a row naming no paradigm,
// gender, animacy or flag this program knows leaves the word out of the class, and a second
// row of a word does not replace the first.
TEST(Lexicon, ReadsAShortWordsParadigmGenderAnimacyAndFlags)
{
    const LexiconFile file("ёрш\tshort-word\tDeclSgMascAnim_0_a_Iom\tm\tanimate\tyo-to-ye\n"
                           "ёрш\tshort-word\tNone\tf\t-\n"
                           "-афе\tshort-word\tNone\tn\t-\n"
                           "тля\tshort-word\tDeclNoSuchParadigm\tf\tinanimate\n"
                           "шея\tshort-word\tDeclSgFem_ya_i_De\tx\tinanimate\n"
                           "рея\tshort-word\tDeclSgFem_ya_i_De\tf\tinanimate\tno-such-flag\n"
                           "дно\tshort-word\tDeclSgNeut_o_a_Iom\tn\n");
    const auto lexicon = Lexicon::Open(file.Path());
    const EndingRule* rule = lexicon->RuleOf(WordClass::ShortWord, L"ёрш");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->ending, L"ёрш");
    EXPECT_EQ(rule->paradigm, Paradigm::DeclSgMascAnim_0_a_Iom);
    EXPECT_EQ(rule->gender, GenderCode::Masculine);
    EXPECT_EQ(rule->animacy, RuleAnimacy::Animate);
    EXPECT_EQ(rule->flags, kYoToYeBeforeParadigm);
    ASSERT_NE(lexicon->RuleOf(WordClass::ShortWord, L"-афе"), nullptr);
    EXPECT_EQ(lexicon->RuleOf(WordClass::ShortWord, L"-афе")->animacy, RuleAnimacy::NotWritten);
    for (const wchar_t* unread : {L"тля", L"шея", L"рея", L"дно", L"афе"})
        EXPECT_EQ(lexicon->RuleOf(WordClass::ShortWord, unread), nullptr) << unread;
    EXPECT_EQ(lexicon->Rules().size(), 2u);
    EXPECT_EQ(lexicon->RuleOf(WordClass::Numeral, L"ёрш"), nullptr);
}

// A file that is no UTF-8 (a stray byte, a letter cut at the end) holds no words; letters of
// two, three and four bytes are read.
TEST(Lexicon, AFileThatIsNoUtf8HoldsNoWords)
{
    for (const char* damaged :
         {"пятеро\tcollective-numeral\n\xff\n", "пятеро\tcollective-numeral\n\xd0",
          "\x80пятеро\tcollective-numeral\n"}) {
        const LexiconFile file(damaged);
        EXPECT_FALSE(Lexicon::Open(file.Path())->Load());
    }
    const LexiconFile file("пятеро\tcollective-numeral\n€𝄞\tcollective-numeral\n");
    const auto lexicon = Lexicon::Open(file.Path());
    EXPECT_TRUE(lexicon->Has(WordClass::CollectiveNumeral, L"пятеро"));
    EXPECT_TRUE(lexicon->Has(WordClass::CollectiveNumeral, L"€𝄞"));
}

// A row that cannot serve (forms cut short or empty, fields past its class or past the most a
// row has, no word, a class or paradigm this program does not know, a second row of a word) is
// left out and told once with its line number; the rows around it are read. The fixture's
// numeral ending -ьдесят lacks its forms: the number word it ends is printed whole, never cut
// at the ending (шест рублями).
TEST(Lexicon, ARowThatCannotServeIsLeftOutAndToldByItsLine)
{
    RecordingMessageSink messages;
    // A copy of its own each run: the rows left out are told once a process for each file, and
    // the test is to see them told when repeated too.
    static int runs = 0;
    std::ifstream fixture(VAREK_FIXTURES "/declension/words_cut_short.tsv", std::ios::binary);
    ASSERT_TRUE(fixture);
    const LexiconFile file(std::string(std::istreambuf_iterator<char>(fixture), {}),
                           "words_cut_short." + std::to_string(++runs) + ".tsv");
    const wxString path = file.Path();
    const auto lexicon = Lexicon::Open(path);
    ASSERT_TRUE(lexicon->Load());
    EXPECT_EQ(lexicon->EntryCount(), 3u);
    EXPECT_EQ(lexicon->EndingOf(WordClass::NumeralEnding, L"семьсот"), L"ьсот");
    EXPECT_EQ(lexicon->FormOf(WordClass::NumeralEnding, L"ьсот", GrammaticalCase::Dative),
              std::optional<std::wstring_view>(L"истам"));
    EXPECT_TRUE(lexicon->Has(WordClass::CollectiveNumeral, L"двое"));
    EXPECT_EQ(lexicon->FormOf(WordClass::CollectiveNumeral, L"пятеро", GrammaticalCase::Genitive),
              std::optional<std::wstring_view>(L"пяти"));
    for (const std::wstring_view ending : {L"шестьдесят", L"двадцать"})
        EXPECT_EQ(lexicon->EndingOf(WordClass::NumeralEnding, ending), L"");
    EXPECT_FALSE(lexicon->Has(WordClass::Numeral, L"тысяча"));
    EXPECT_FALSE(lexicon->Has(WordClass::Numeral, L"два"));
    EXPECT_FALSE(lexicon->Has(WordClass::PersonNoun, L"рубль"));
    EXPECT_FALSE(lexicon->Has(WordClass::PlaceWord, L"город"));
    EXPECT_EQ(lexicon->RuleOf(WordClass::ShortWord, L"ёрш"), nullptr);
    ASSERT_EQ(messages.messages.size(), 1u);
    const wxString& told = messages.messages[0];
    EXPECT_NE(told.Find(path), wxNOT_FOUND);
    for (int line = 3; line <= 12; ++line)
        EXPECT_NE(told.Find(wxString::Format("line %d (", line)), wxNOT_FOUND) << line;
    for (const char* served : {"line 2 (", "line 13 (", "line 14 ("})
        EXPECT_EQ(told.Find(served), wxNOT_FOUND) << served;
    lexicon->Has(WordClass::Numeral, L"два");
    EXPECT_EQ(messages.messages.size(), 1u);

    const auto previous = SetLexicon(lexicon);
    for (const FieldCaseCode caseCode :
         {FieldCaseCode::Genitive, FieldCaseCode::Dative, FieldCaseCode::Instrumental,
          FieldCaseCode::Prepositional}) {
        EXPECT_EQ(DeclineNumeralWord(L"шестьдесят", caseCode), L"шестьдесят");
        const wxString printed =
            DeclineFieldValue(L"шестьдесят рублей", ValueType::Phrase, NumberWordGender::Masculine,
                              caseCode, Animacy::Inanimate);
        EXPECT_GE(printed.find(L' '), wxString(L"шестьдесят").length()) << printed;
    }
    EXPECT_EQ(DeclineNumeralWord(L"семьсот", FieldCaseCode::Dative), L"семистам");
    SetLexicon(previous);
}

// The index a row keeps is one into the forms or one into the paradigms' rows, by its class:
// a question of the other kind is refused rather than read from the wrong table.
TEST(Lexicon, AQuestionOfTheOtherKindIsRefused)
{
    const LexiconFile file("тысяча\tnumeral\tтысячи\tтысяче\tтысячу\tтысячей\tтысяче\n"
                           "дом\tshort-word\tDeclSgMasc_0_a_Iom\tm\tinanimate\n"
                           "тысяча\tshort-word\tDeclSgFem_a_i_Ioy\tf\tinanimate\n");
    const auto lexicon = Lexicon::Open(file.Path());
    ASSERT_EQ(lexicon->EntryCount(), 3u);
    EXPECT_EQ(lexicon->RuleOf(WordClass::Numeral, L"тысяча"), nullptr);
    EXPECT_EQ(lexicon->FormOf(WordClass::ShortWord, L"дом", GrammaticalCase::Genitive),
              std::nullopt);
    ASSERT_NE(lexicon->RuleOf(WordClass::ShortWord, L"тысяча"), nullptr);
    EXPECT_EQ(lexicon->FormOf(WordClass::Numeral, L"тысяча", GrammaticalCase::Instrumental),
              std::optional<std::wstring_view>(L"тысячей"));
}

// Each paradigm is found by its name, as the file writes it.
TEST(Lexicon, EveryParadigmIsFoundByItsName)
{
    EXPECT_EQ(ParadigmNamed("DeclSgMasc_0_a_Iom"), Paradigm::DeclSgMasc_0_a_Iom);
    EXPECT_EQ(ParadigmNamed("DeclPronYourOrOwn"), Paradigm::DeclPronYourOrOwn);
    EXPECT_EQ(ParadigmNamed("None"), Paradigm::None);
    EXPECT_EQ(ParadigmNamed("DeclNounChrist"), Paradigm::DeclNounChrist);
    EXPECT_EQ(ParadigmNamed("declsgmasc_0_a_iom"), std::nullopt);
    EXPECT_EQ(ParadigmNamed(""), std::nullopt);
}

// The program's own file is found beside the program and read.
TEST(Lexicon, TheProgramsFileIsFound)
{
    EXPECT_TRUE(CurrentLexicon().Has(WordClass::PlaceWord, L"город"));
    EXPECT_TRUE(CurrentLexicon().Has(WordClass::FixedCompoundHead, L"интернет"));
}

// The number words count by their class in the file (один agrees, два takes the genitive
// singular, тысяча is a noun), and a possessive of the class that stays stays.
using LexiconClasses = ShippedDictionary;
TEST_F(LexiconClasses, NumberWordsAndPossessivesActByTheirClass)
{
    ExpectFormsInCases({
        {L"один экземпляр", FieldCaseCode::Genitive, L"одного экземпляра"},
        {L"одна копия", FieldCaseCode::Accusative, L"одну копию"},
        {L"два экземпляра", FieldCaseCode::Dative, L"двум экземплярам"},
        {L"оба директора", FieldCaseCode::Genitive, L"обоих директоров"},
        {L"тысяча рублей", FieldCaseCode::Instrumental, L"тысячей рублей"},
        {L"две тысячи рублей", FieldCaseCode::Genitive, L"двух тысяч рублей"},
        {L"два миллиметра ткани", FieldCaseCode::Genitive, L"двух миллиметров ткани"},
        {L"его заместитель", FieldCaseCode::Genitive, L"его заместителя"},
        {L"их представитель", FieldCaseCode::Dative, L"их представителю"},
    });
}

// A word of several classes answers each class by its own row: its forms, its rule, or none.
TEST(Lexicon, AWordOfSeveralClassesAnswersEachByItsOwnRow)
{
    const LexiconFile file("тысяча\tnumeral\tтысячи\tтысяче\tтысячу\tтысячей\tтысяче\n"
                           "тысяча\tnumeral-noun\n"
                           "тысяча\tperson-noun\tа\tб\t-\tв\tг\n"
                           "тля\tnumeral\n"
                           "тля\tshort-word\tDeclSgFem_ya_i_De\tf\tinanimate\n"
                           "тля\tperson-noun\tтли\tтле\tтлю\tтлёй\tтле\n");
    const auto lexicon = Lexicon::Open(file.Path());
    ASSERT_EQ(lexicon->EntryCount(), 6u);
    EXPECT_EQ(lexicon->FormOf(WordClass::Numeral, L"тысяча", GrammaticalCase::Instrumental),
              std::optional<std::wstring_view>(L"тысячей"));
    EXPECT_EQ(lexicon->FormOf(WordClass::PersonNoun, L"тысяча", GrammaticalCase::Instrumental),
              std::optional<std::wstring_view>(L"в"));
    EXPECT_EQ(lexicon->FormOf(WordClass::PersonNoun, L"тысяча", GrammaticalCase::Accusative),
              std::optional<std::wstring_view>(L"тысяча"));
    EXPECT_EQ(lexicon->FormOf(WordClass::NumeralNoun, L"тысяча", GrammaticalCase::Genitive),
              std::nullopt);
    EXPECT_EQ(lexicon->FormOf(WordClass::Numeral, L"тля", GrammaticalCase::Genitive),
              std::nullopt);
    EXPECT_EQ(lexicon->FormOf(WordClass::ShortWord, L"тля", GrammaticalCase::Genitive),
              std::nullopt);
    EXPECT_EQ(lexicon->FormOf(WordClass::PersonNoun, L"тля", GrammaticalCase::Dative),
              std::optional<std::wstring_view>(L"тле"));
    const EndingRule* rule = lexicon->RuleOf(WordClass::ShortWord, L"тля");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->ending, L"тля");
    EXPECT_EQ(rule->paradigm, Paradigm::DeclSgFem_ya_i_De);
    EXPECT_EQ(lexicon->RuleOf(WordClass::PersonNoun, L"тля"), nullptr);
    EXPECT_EQ(lexicon->RuleOf(WordClass::ShortWord, L"тысяча"), nullptr);
    const WordClassSet classes = lexicon->ClassesOf(L"тысяча");
    EXPECT_EQ(classes.count(), 3u);
    EXPECT_TRUE(classes.test(static_cast<std::size_t>(WordClass::NumeralNoun)));
    EXPECT_FALSE(lexicon->Has(WordClass::ShortWord, L"тысяча"));
    EXPECT_FALSE(lexicon->Has(WordClass::Numeral, L"тыс"));
}

using RowsOfWords = std::map<std::wstring, std::map<std::size_t, std::vector<std::wstring>>>;

// Whether every word of `rowsOf`, asked of every class, answers as its rows say.
void ExpectEveryWordAnswersAsItsRowsSay(const Lexicon& shipped, const RowsOfWords& rowsOf,
                                        std::size_t rows)
{
    const Lexicon* lexicon = &shipped;
    ASSERT_EQ(lexicon->EntryCount(), rows);
    ASSERT_GT(rows, 1000u);
    std::size_t wrong = 0;
    std::wstring first;
    const auto tell = [&](const std::wstring& word, std::size_t c, const wchar_t* what) {
        if (wrong++ == 0)
            first = word + L" " + std::wstring(WordClassName(static_cast<WordClass>(c))) + L" " +
                    what;
    };
    for (const auto& [word, classes] : rowsOf) {
        const WordClassSet set = lexicon->ClassesOf(word);
        for (std::size_t c = 0; c < kWordClassCount; ++c) {
            const auto wordClass = static_cast<WordClass>(c);
            const auto row = classes.find(c);
            const bool of = row != classes.end();
            if (lexicon->Has(wordClass, word) != of || set.test(c) != of)
                tell(word, c, L"class");
            const bool shortWord = wordClass == WordClass::ShortWord;
            const EndingRule* rule = lexicon->RuleOf(wordClass, word);
            if ((rule != nullptr) != (of && shortWord) || (rule != nullptr && rule->ending != word))
                tell(word, c, L"rule");
            const bool withForms = of && !shortWord && row->second.size() == 7;
            for (int k = static_cast<int>(GrammaticalCase::Genitive);
                 k <= static_cast<int>(GrammaticalCase::Prepositional); ++k) {
                const auto form = lexicon->FormOf(wordClass, word, static_cast<GrammaticalCase>(k));
                const std::size_t field =
                    2 + static_cast<std::size_t>(k - static_cast<int>(GrammaticalCase::Genitive));
                if (!withForms ? form.has_value()
                               : !form || *form != (row->second[field] == L"-"
                                                        ? word
                                                        : row->second[field]))
                    tell(word, c, L"form");
            }
        }
    }
    EXPECT_EQ(wrong, 0u) << wxString(first).utf8_str().data();
}

// Every word of the shipped file, asked of every class, answers as its rows in the file say:
// of the class or not, its forms in each case, its rule.
TEST(Lexicon, EveryWordOfTheShippedFileAnswersEveryClassAsItsRowsSay)
{
    const std::string path = VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.words.tsv";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::wistringstream lines(wxString::FromUTF8(bytes).ToStdWstring());
    RowsOfWords rowsOf;
    std::size_t rows = 0;
    for (std::wstring line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.empty() || line.front() == L'#')
            continue;
        std::vector<std::wstring> fields;
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find(L'\t', at);
            fields.push_back(line.substr(at, tab == std::wstring::npos ? tab : tab - at));
            if (tab == std::wstring::npos)
                break;
            at = tab + 1;
        }
        ASSERT_GE(fields.size(), 2u) << rows;
        std::size_t c = 0;
        while (c < kWordClassCount && WordClassName(static_cast<WordClass>(c)) != fields[1])
            ++c;
        ASSERT_LT(c, kWordClassCount) << fields[1];
        if (rowsOf[fields[0]].emplace(c, fields).second)
            ++rows;
    }
    // The file as the build lays it out for the program, read without parsing, answers as the
    // file; so does its byte form made here from the file's text.
    std::vector<std::wstring> leftOut;
    const std::string image = MakeLexiconImage(bytes, leftOut);
    EXPECT_TRUE(leftOut.empty());
    const LexiconFile madeHere(image, "lexicon_test.words.bin");
    const std::string built = VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.words.bin";
    std::ifstream builtIn(built, std::ios::binary);
    ASSERT_TRUE(builtIn) << built;
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(builtIn), {}) == image)
        << "the build's image is not the file's";
    for (const auto& lexicon : {Lexicon::Open(wxString::FromUTF8(path)),
                                Lexicon::OpenImage(wxString::FromUTF8(built)),
                                Lexicon::OpenImage(madeHere.Path())})
        ExpectEveryWordAnswersAsItsRowsSay(*lexicon, rowsOf, rows);
}

// The byte form of the shipped file gives what the file gives beside its words' classes and
// forms: the paradigms' rows in the file's order, each class's endings, the ending a word ends
// in.
TEST(Lexicon, TheShippedFilesImageGivesItsRowsAndEndings)
{
    const std::string path = VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.words.tsv";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::wstring> leftOut;
    const LexiconFile file(MakeLexiconImage(bytes, leftOut), "lexicon_test.rows.bin");
    const auto text = Lexicon::Open(wxString::FromUTF8(path));
    const auto image = Lexicon::OpenImage(file.Path());
    ASSERT_TRUE(image->Load());
    ASSERT_EQ(image->Rules().size(), text->Rules().size());
    for (std::size_t i = 0; i < text->Rules().size(); ++i) {
        const EndingRule& a = text->Rules()[i];
        const EndingRule& b = image->Rules()[i];
        EXPECT_TRUE(a.ending == b.ending && a.paradigm == b.paradigm && a.gender == b.gender &&
                    a.animacy == b.animacy && a.flags == b.flags)
            << i;
    }
    std::size_t endings = 0;
    for (std::size_t c = 0; c < kWordClassCount; ++c) {
        const auto wordClass = static_cast<WordClass>(c);
        const auto a = text->Endings(wordClass);
        const auto b = image->Endings(wordClass);
        ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << c;
        endings += a.size();
        for (const std::wstring& ending : a) {
            const std::wstring word = L"ааа" + ending;
            EXPECT_EQ(text->EndingOf(wordClass, word), image->EndingOf(wordClass, word));
        }
    }
    EXPECT_GT(endings, 100u);
}

// The byte form of a word list, its checksum made anew after a change: a hostile file that
// passes the checksum.
std::string Resealed(std::string image)
{
    const std::size_t end = image.size() - 8;
    const std::uint64_t sum = lexicon_image::Checksum(std::string_view(image).substr(0, end));
    std::memcpy(image.data() + end, &sum, 8);
    return image;
}

// The place of a section's bytes in the byte form (lexicon_image.h's header).
std::size_t SectionAt(const std::string& image, std::size_t section)
{
    std::uint64_t offset = 0;
    std::memcpy(&offset, image.data() + 24 + section * 16, 8);
    return static_cast<std::size_t>(offset);
}

void PutU32(std::string& image, std::size_t at, std::uint32_t value)
{
    std::memcpy(image.data() + at, &value, 4);
}

// A damaged or hostile byte form of the list is not read at all, and told once as a list that
// cannot be read: a changed byte, a file cut short, and, behind a sound checksum, a table of
// words with no free slot, a row that points past the words, a rule of no paradigm.
TEST(Lexicon, ADamagedImageGivesNoWordAndIsTold)
{
    std::vector<std::wstring> leftOut;
    const std::string sound = MakeLexiconImage("полтора\tnumeral\tполутора\tполутора\t-\t"
                                               "полутора\tполутора\n"
                                               "ёж\tshort-word\tNone\tm\tanimate\n"
                                               "ьсот\tnumeral-ending\tисот\tистам\t-\tьюстами"
                                               "\tистах\n",
                                               leftOut);
    ASSERT_TRUE(leftOut.empty()) << wxString(leftOut[0]).utf8_str().data();
    ASSERT_FALSE(sound.empty());
    {
        const LexiconFile file(sound, "lexicon_test.sound.bin");
        const auto lexicon = Lexicon::OpenImage(file.Path());
        EXPECT_EQ(lexicon->EntryCount(), 3u);
        EXPECT_EQ(lexicon->FormOf(WordClass::Numeral, L"полтора", GrammaticalCase::Dative),
                  std::optional<std::wstring_view>(L"полутора"));
        ASSERT_NE(lexicon->RuleOf(WordClass::ShortWord, L"ёж"), nullptr);
        EXPECT_EQ(lexicon->RuleOf(WordClass::ShortWord, L"ёж")->ending, L"ёж");
        EXPECT_EQ(lexicon->EndingOf(WordClass::NumeralEnding, L"семьсот"), L"ьсот");
    }
    std::vector<std::pair<std::string, std::string>> damaged;
    std::string flipped = sound;
    flipped[flipped.size() / 2] ^= 0x10;
    damaged.emplace_back("changed-byte", flipped);
    damaged.emplace_back("cut-short", sound.substr(0, sound.size() - 16));
    std::string full = sound;
    for (std::size_t at = SectionAt(full, 3); at < SectionAt(full, 4); at += 4)
        PutU32(full, at, 1);
    damaged.emplace_back("no-free-slot", Resealed(full));
    std::string pastTheWords = sound;
    PutU32(pastTheWords, SectionAt(pastTheWords, 5), 1000);
    damaged.emplace_back("row-past-the-words", Resealed(pastTheWords));
    std::string noParadigm = sound;
    PutU32(noParadigm, SectionAt(noParadigm, 6), 100000);
    damaged.emplace_back("rule-of-no-paradigm", Resealed(noParadigm));
    // A path of its own each run: the telling is once a process.
    static int runs = 0;
    ++runs;
    for (const auto& [what, bytes] : damaged) {
        RecordingMessageSink messages;
        const LexiconFile file(bytes, "lexicon_test.damaged." + std::to_string(runs) + "." +
                                          what + ".bin");
        const auto lexicon = Lexicon::OpenImage(file.Path());
        EXPECT_FALSE(lexicon->Load()) << what;
        EXPECT_FALSE(lexicon->Has(WordClass::Numeral, L"полтора")) << what;
        EXPECT_EQ(lexicon->RuleOf(WordClass::ShortWord, L"ёж"), nullptr) << what;
        ASSERT_EQ(messages.messages.size(), 1u) << what;
        EXPECT_NE(messages.messages[0].Find(file.Path()), wxNOT_FOUND) << what;
    }
    // The build refuses a file with a row that cannot serve, naming its line.
    EXPECT_TRUE(
        MakeLexiconImage("ёж\tshort-word\tNoSuchParadigm\tm\tanimate\n", leftOut).empty());
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut[0].rfind(L"line 1 (", 0), 0u);
}

} // namespace
} // namespace varek::declension
