// Tests of a person's name parts: first names, patronymics and name phrases.
#include "declension/declension.h"
#include "platform/database.h"
#include "platform/messages.h"

#include "tests/declension/phrase_forms.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace varek {
namespace {

constexpr NumberWordGender kMale = NumberWordGender::Masculine;
constexpr NumberWordGender kFemale = NumberWordGender::Feminine;

struct NameCase {
    const wchar_t* name;
    NumberWordGender gender;
    int fieldCase;
    const wchar_t* expected;
};

TEST(DeclinePersonNamePart, Cases)
{
    const NameCase cases[] = {
        {L"Иванов", kMale, 2, L"Иванова"},
        {L"Иванов", kMale, 3, L"Иванову"},
        {L"Иванов", kMale, 4, L"Иванова"},
        {L"Иванов", kMale, 5, L"Иванова"},
        {L"Иванов", kMale, 6, L"Ивановым"},
        {L"Иванов", kMale, 7, L"Иванове"},
        {L"Иванов", kMale, 1, L"Иванов"},
        {L"Толстой", kMale, 2, L"Толстого"},
        {L"Толстой", kMale, 3, L"Толстому"},
        {L"Толстой", kMale, 6, L"Толстым"},
        {L"Толстой", kMale, 7, L"Толстом"},
        // -их is an adjective's, never changing, only after г, к, х, ж, ш, щ, ч, н.
        {L"Генрих", kMale, 2, L"Генриха"},
        {L"Рыжих", kMale, 2, L"Рыжих"},
        {L"Синих", kMale, 6, L"Синих"},
        // One syllable has no adjective's stem: a noun in -й.
        {L"Цой", kMale, 2, L"Цоя"},
        {L"Цой", kMale, 6, L"Цоем"},
        {L"Цой", kFemale, 6, L"Цой"},
        {L"Чайковский", kMale, 7, L"Чайковском"},
        {L"Черных", kMale, 2, L"Черных"},
        {L"Швец", kMale, 2, L"Швеца"},
        {L"Кузнец", kMale, 2, L"Кузнеца"},
        {L"Заец", kMale, 2, L"Зайца"},
        {L"Иванович", kMale, 6, L"Ивановичем"},
        {L"Игорь", kMale, 2, L"Игоря"},
        {L"Лука", kMale, 2, L"Луки"},
        {L"Илья", kMale, 6, L"Ильей"},
        {L"Гайя", kMale, 2, L"Гайи"},
        {L"Ия", kMale, 2, L"Ия"},
        {L"Гюго", kMale, 2, L"Гюго"},
        {L"Лесной", kMale, 6, L"Лесным"},
        {L"Глинка", kMale, 6, L"Глинкой"},
        {L"Гоша", kMale, 6, L"Гошей"},
        {L"Фомина", kMale, 2, L"Фоминой"},
        {L"Иванова", kFemale, 2, L"Ивановой"},
        {L"Иванова", kFemale, 3, L"Ивановой"},
        {L"Иванова", kFemale, 4, L"Иванову"},
        {L"Иванова", kFemale, 6, L"Ивановой"},
        {L"Иванова", kFemale, 7, L"Ивановой"},
        {L"Чайковская", kFemale, 4, L"Чайковскую"},
        {L"Мария", kFemale, 2, L"Марии"},
        {L"Мария", kFemale, 3, L"Марии"},
        {L"Мария", kFemale, 4, L"Марию"},
        {L"Мария", kFemale, 6, L"Марией"},
        {L"Мария", kFemale, 7, L"Марии"},
        {L"Кармен", kFemale, 2, L"Кармен"},
        {L"Любовь", kFemale, 2, L"Любови"},
        {L"Пушкин", NumberWordGender::Neuter, 2, L"Пушкин"},
        // The class tests include capitals, the text comparisons do not.
        {L"ИВАНОВ", kMale, 2, L"ИВАНОВа"},
        {L"ИВАНОВ", kMale, 6, L"ИВАНОВом"},
        {L"ИВАНОВА", kMale, 2, L"ИВАНОВА"},
        {L"ИВАНОВА", kFemale, 2, L"ИВАНОВы"},
        {L"Иванова", kFemale, 8, L"Иванов"},
        {L"Иванова", kFemale, 0, L"Иванов"},
        // Words shorter than the cut, and no letters at all.
        {L"", kMale, 2, L""},
        {L"", kFemale, 2, L""},
        {L"а", kFemale, 2, L"ы"},
        {L"ец", kMale, 2, L"йца"},
        {L"й", kMale, 6, L"ем"},
        {L"123", kMale, 2, L"123"},
        {L"Smith", kMale, 2, L"Smith"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(DeclinePersonNamePart(c.name, c.gender, FieldCaseCode{c.fieldCase}), c.expected)
            << c.name << " case " << c.fieldCase;
    }
}

struct TextCase {
    const wchar_t* text;
    int fieldCase;
    const wchar_t* expected;
};

TEST(DeclinePatronymic, Cases)
{
    const TextCase cases[] = {
        {L"Ивановна", 2, L"Ивановны"},
        {L"Ивановна", 3, L"Ивановне"},
        {L"Ивановна", 4, L"Ивановну"},
        {L"Ивановна", 5, L"Ивановну"},
        {L"Ивановна", 6, L"Ивановной"},
        {L"Ивановна", 7, L"Ивановне"},
        {L"Ивановна", 1, L"Ивановна"},
        {L"Иванович", 6, L"Ивановичем"},
        {L" Иванович ", 2, L"Ивановича"},
        {L"Иванович", 9, L"Иванович"},
        {L"И.", 2, L"И."},
        {L"И.И.", 2, L"И.И."},
        {L" И", 2, L" И"},
        {L"", 2, L""},
        {L"Smith", 2, L"Smith"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(DeclinePatronymic(c.text, FieldCaseCode{c.fieldCase}), c.expected) << c.text;
}

TEST(DeclineNamePhrase, Cases)
{
    const TextCase cases[] = {
        {L"Иван Иванович", 2, L"Ивана Ивановича"},
        {L"Иван Иванович", 3, L"Ивану Ивановичу"},
        {L"Анна Ивановна", 4, L"Анну Ивановну"},
        {L"Анна Ивановна", 1, L"Анна Ивановна"},
        // Only the first word and the patronymic's ending change.
        {L"Иван Иван Иванович", 2, L"Ивана Иван Ивановича"},
        {L"  Иван   Иванович ", 2, L"Ивана   Ивановича"},
        {L"Иван", 2, L"Ивана"},
        {L"И.И.", 2, L"И.И."},
        {L"И", 2, L"И"},
        {L"", 2, L""},
        // "на" is no patronymic: it stays as typed.
        {L"Иван на", 6, L"Иваном на"},
        {L"Пётр Ильич", 6, L"Петром Ильичом"},
        {L"Ольга Фоминична", 6, L"Ольгой Фоминичной"},
        {L" Ольга ", 3, L"Ольге"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(DeclineNamePhrase(c.text, FieldCaseCode{c.fieldCase}), c.expected) << c.text;
}

struct FieldCase {
    const wchar_t* value;
    ValueType type;
    NumberWordGender gender;
    int fieldCase;
    const wchar_t* expected;
};

TEST(DeclineFieldValue, Cases)
{
    constexpr ValueType kPhrase = ValueType::Phrase;
    constexpr ValueType kPerson = ValueType::PersonName;
    constexpr ValueType kNumber = ValueType::NumberInWords;
    const FieldCase cases[] = {
        {L"Иванов И.И.", kPhrase, kMale, 2, L"Иванова И.И."},
        // The surname decides the gender, whatever the caller passed.
        {L"Иванова И.И.", kPhrase, kMale, 2, L"Ивановой И.И."},
        {L"Иванов И.И.", kPhrase, kFemale, 3, L"Иванову И.И."},
        {L"И.И.", kPhrase, kMale, 2, L"И.И."},
        {L"Петров-Водкин", kPerson, kMale, 2, L"Петрова-Водкина"},
        {L"Римский-Корсаков", kPerson, kMale, 2, L"Римского-Корсакова"},
        {L"Иванова", kPerson, kFemale, 6, L"Ивановой"},
        {L"\"Юла\"", kPhrase, kMale, 2, L"Юлы"},
        // A shortened word alone stays whole, its full stop too.
        {L"ООО.", kPhrase, kMale, 2, L"ООО."},
        {L"ООО.", kPhrase, kMale, 6, L"ООО."},
        {L"руб.", kPhrase, kMale, 6, L"руб."},
        {L"т.д.", kPhrase, kMale, 6, L"т.д."},
        {L"Уфа г.", kPhrase, kMale, 2, L"Уфы г."},
        {L"вкл", kPhrase, kMale, 2, L"вкл"},
        {L"акт приемки", kPhrase, kMale, 2, L"акта приемки"},
        {L"злой волк", kPhrase, kMale, 4, L"злого волка"},
        {L"пять тысяч", kNumber, kMale, 2, L"пяти тысяч"},
        {L"  \"стол\"  ", kPhrase, kMale, 6, L"столом"},
        {L"", kPhrase, kMale, 2, L""},
        {L".", kPhrase, kMale, 2, L"."},
        {L"..", kPhrase, kMale, 2, L".."},
        {L"...", kPhrase, kMale, 2, L"..."},
        {L"-", kPerson, kMale, 2, L"-"},
        {L"Иванов-", kPerson, kMale, 2, L"Иванова-"},
        {L" г.", kPhrase, kMale, 2, L"г."},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(DeclineFieldValue(c.value, c.type, c.gender, FieldCaseCode{c.fieldCase},
                                    Animacy::Inanimate),
                  c.expected)
            << c.value;
    }
}

// A name in the nominative at the end of a value declines with the words it stands in
// apposition to, by the name rules; behind a thing's complement it is the complement's and
// stays, and a name in another case is no apposition.
TEST(DeclineFieldValue, ANameAtTheEndDeclinesWithWhatItStandsInApposition)
{
    ExpectFormsInCases({
        {L"гражданин Петров Олег Семёнович", FieldCaseCode::Genitive,
         L"гражданина Петрова Олега Семёновича"},
        {L"гражданин Петров Олег Семёнович", FieldCaseCode::Instrumental,
         L"гражданином Петровым Олегом Семёновичем"},
        {L"Кузнецова Ольга Ильинична", FieldCaseCode::Accusative, L"Кузнецову Ольгу Ильиничну"},
        {L"Ольга Ильинична Кузнецова", FieldCaseCode::Dative, L"Ольге Ильиничне Кузнецовой"},
        {L"арендатор Смирнов А.В.", FieldCaseCode::Accusative, L"арендатора Смирнова А.В."},
        {L"Смирнов А. В.", FieldCaseCode::Genitive, L"Смирнова А. В."},
        {L"А.В. Смирнова", FieldCaseCode::Instrumental, L"А.В. Смирновой"},
        {L"ИП Фёдоров Пётр Ильич", FieldCaseCode::Genitive, L"ИП Фёдорова Петра Ильича"},
        {L"ИП Фёдоров П.И.", FieldCaseCode::Instrumental, L"ИП Фёдоровым П.И."},
        {L"гражданка РБ Орлова Вера Павловна", FieldCaseCode::Accusative,
         L"гражданку РБ Орлову Веру Павловну"},
        {L"глава КФХ Зуев З.З.", FieldCaseCode::Dative, L"главе КФХ Зуеву З.З."},
        {L"генеральный директор ООО «Вектор» Белов Б.Б.", FieldCaseCode::Genitive,
         L"генерального директора ООО «Вектор» Белова Б.Б."},
        {L"председатель правления Соколова Н.Н.", FieldCaseCode::Accusative,
         L"председателя правления Соколову Н.Н."},
        {L"продавец Мамедов Эльчин Гусейн оглы", FieldCaseCode::Genitive,
         L"продавца Мамедова Эльчина Гусейн оглы"},
        // The name is the complement's: only the head declines.
        {L"доверенность на имя Волкова В.В.", FieldCaseCode::Genitive,
         L"доверенности на имя Волкова В.В."},
        {L"акт приёмки Зайцев З.З.", FieldCaseCode::Instrumental, L"актом приёмки Зайцев З.З."},
        // Not in the nominative: a complement that stays.
        {L"представитель Петрова Олега Семёновича", FieldCaseCode::Genitive,
         L"представителя Петрова Олега Семёновича"},
        {L"заместитель Петровой Е.Е.", FieldCaseCode::Genitive, L"заместителя Петровой Е.Е."},
    });
}

// No length makes a value print undeclined: past 255 characters it is cleaned and declined as a
// shorter one is.
TEST(DeclineFieldValue, LongValuesAreCleanedAndDeclined)
{
    const wxString body(L'с', 254);
    const wxString value = L"\"" + body + L"ол\"";
    EXPECT_EQ(DeclineFieldValue(value, ValueType::Phrase, kMale, FieldCaseCode::Genitive,
                                Animacy::Inanimate),
              body + L"ола");
    const wxString shorter = wxString(L'с', 253) + L"ою";
    EXPECT_EQ(DeclineFieldValue(shorter, ValueType::Phrase, kMale, FieldCaseCode::Genitive,
                                Animacy::Inanimate),
              shorter);
}

wxString ExpandOoo(const wxString& text)
{
    return text == L"ООО" ? wxString(L"Общество с ограниченной ответственностью") : text;
}

TEST(ArrangeNameParts, Cases)
{
    constexpr LegalFormWriting kAbbreviated = LegalFormWriting::Abbreviated;
    constexpr LegalFormWriting kExpanded = LegalFormWriting::Expanded;
    struct Case {
        const wchar_t* value;
        LegalFormWriting writing;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"ООО Ромашка", kAbbreviated, L"ООО Ромашка"},
        {L"ООО Ромашка", kExpanded, L"Общество с ограниченной ответственностью Ромашка"},
        {L"  ООО  Ромашка", kExpanded, L"Общество с ограниченной ответственностью  Ромашка"},
        {L"Ромашка, ООО", kAbbreviated, L"ООО Ромашка"},
        {L"Ромашка, ООО", kExpanded, L"Общество с ограниченной ответственностью Ромашка"},
        {L"Ромашка ,   ООО  ", kAbbreviated, L"ООО Ромашка"},
        {L"Ромашка, ООО,", kAbbreviated, L"Ромашка, ООО,"},
        {L"Ромашка, ооо", kAbbreviated, L"Ромашка, ооо"},
        {L"Ромашка", kExpanded, L"Ромашка"},
        {L"ЗАО Ромашка", kExpanded, L"ЗАО Ромашка"},
        {L"‡ООО Ромашка", kExpanded, L"‡ООО Ромашка"},
        {L"Ромашка, \"ООО\"", kAbbreviated, L"Ромашка, \"ООО\""},
        {L"Ромашка, ООО»", kAbbreviated, L"Ромашка, ООО»"},
        {L"ООО", kExpanded, L"ООО"},
        {L"ООО ", kExpanded, L"ООО "},
        {L"", kExpanded, L""},
        {L",", kExpanded, L","},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrangeNameParts(c.value, c.writing, ExpandOoo), c.expected) << c.value;
}

TEST(ArrangeNameParts, UsesTheInstalledLookup)
{
    const AbbreviationLookup previous = SetAbbreviationLookup(ExpandOoo);
    EXPECT_EQ(ArrangeNameParts(L"Ромашка, ООО", LegalFormWriting::Expanded),
              L"Общество с ограниченной ответственностью Ромашка");
    SetAbbreviationLookup({});
    EXPECT_EQ(ArrangeNameParts(L"Ромашка, ООО", LegalFormWriting::Expanded), L"ООО Ромашка");
    SetAbbreviationLookup(previous);
}

class ServiceDatabaseLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = wxFileName::CreateTempFileName(L"varek-abbr");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxMkdir(folder));
        path = folder + L"/serv.mdb";
    }
    void TearDown() override
    {
        wxRemoveFile(path);
        wxRmdir(folder);
    }
    wxString folder;
    wxString path;
};

TEST_F(ServiceDatabaseLookup, FindsTheFullFormByBoundValue)
{
    {
        SqliteDatabase database;
        ASSERT_TRUE(database.Open(path, SqliteDatabase::OpenMode::Create));
        database.Execute(L"CREATE TABLE abbr (uid TEXT, full TEXT)");
        database.Execute(L"INSERT INTO abbr VALUES (?, ?)",
                         {L"ООО", L"Общество с ограниченной ответственностью"});
    }
    const AbbreviationLookup lookup = MakeServiceDatabaseLookup(path);
    EXPECT_EQ(lookup(L"ООО"), L"Общество с ограниченной ответственностью");
    EXPECT_EQ(lookup(L"ЗАО"), L"ЗАО");
    // Quotes and SQL in the text are only ever a value.
    EXPECT_EQ(lookup(L"\" OR \"\"=\""), L"\" OR \"\"=\"");
    EXPECT_EQ(lookup(L"x' OR '1'='1"), L"x' OR '1'='1");
}

TEST_F(ServiceDatabaseLookup, MissingFileOrTableGivesTheTextBack)
{
    RecordingMessageSink messages;
    EXPECT_EQ(MakeServiceDatabaseLookup(path)(L"ООО"), L"ООО");
    {
        SqliteDatabase database;
        ASSERT_TRUE(database.Open(path, SqliteDatabase::OpenMode::Create));
        database.Execute(L"CREATE TABLE other (x TEXT)");
    }
    EXPECT_EQ(MakeServiceDatabaseLookup(path)(L"ООО"), L"ООО");
    // The missing file is told (once); a missing table is no trouble of the file.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(
        messages.messages[0].EndsWith(path + "\" is missing. (unable to open database file)"))
        << messages.messages[0];
}

TEST_F(ServiceDatabaseLookup, UnreadableFileShowsTheMessage)
{
    wxFile file(path, wxFile::write);
    file.Write("this is not a database, only some text that is long enough to be read", 70);
    file.Close();
    RecordingMessageSink messages;
    EXPECT_EQ(MakeServiceDatabaseLookup(path)(L"ООО"), L"ООО");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "Can't open the database. The file \"" + path +
                                        "\" is damaged or is not a database file. (file is not "
                                        "a database)");
}

} // namespace
} // namespace varek
