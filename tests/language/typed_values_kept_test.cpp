// Russian values declined through the template interpreter, the spelling dictionary on and off,
// by kinds a rule of grammar or typography holds for: what was typed is kept but the endings
// declined (ё, capitals, stops), a patronymic makes a name, a name's initials and gender are
// read as its declension reads them, and the kinds of phrases each rule covers.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class TypedValuesKept : public RussianFieldTest {
protected:
    void SetUp() override
    {
        RussianFieldTest::SetUp();
        InstallProgramLexicons();
    }

    static void ExpectIn(const char* variable, std::span<const RussianFieldCase> rows)
    {
        for (const RussianFieldCase& row : rows)
            ExpectFieldOf(variable, row.value, row.field, row.expected);
    }

    // Each row's value as the answer of `variable`, printed in the five cases.
    static void ExpectFormsIn(const char* variable, std::span<const RussianFieldForms> rows)
    {
        for (const RussianFieldForms& row : rows) {
            for (std::size_t i = 0; i < 5; ++i)
                ExpectFieldOf(variable, row.value, kRussianCaseFields[i], row.forms[i]);
        }
    }
};

// A patronymic makes a person's name of the words beside it: a first name no source knows
// declines by its ending, whatever other word it may spell (-ся as a verb's), and a surname that
// never declines leaves the rest to.
TEST_P(TypedValuesKept, APatronymicMakesAName)
{
    const RussianFieldForms rows[] = {
        {"Шевченко Марыся Ивановна",
         {"Шевченко Марыси Ивановны", "Шевченко Марысе Ивановне", "Шевченко Марысю Ивановну",
          "Шевченко Марысей Ивановной", "Шевченко Марысе Ивановне"}},
        {"Коваленко Зося Андреевна",
         {"Коваленко Зоси Андреевны", "Коваленко Зосе Андреевне", "Коваленко Зосю Андреевну",
          "Коваленко Зосей Андреевной", "Коваленко Зосе Андреевне"}},
        {"Бондаренко Дуся Никитична",
         {"Бондаренко Дуси Никитичны", "Бондаренко Дусе Никитичне", "Бондаренко Дусю Никитичну",
          "Бондаренко Дусей Никитичной", "Бондаренко Дусе Никитичне"}},
        {"Черных Тася Петровна",
         {"Черных Таси Петровны", "Черных Тасе Петровне", "Черных Тасю Петровну",
          "Черных Тасей Петровной", "Черных Тасе Петровне"}},
        {"Седых Кася Олеговна",
         {"Седых Каси Олеговны", "Седых Касе Олеговне", "Седых Касю Олеговну",
          "Седых Касей Олеговной", "Седых Касе Олеговне"}},
        {"Бойко Муся Сергеевна",
         {"Бойко Муси Сергеевны", "Бойко Мусе Сергеевне", "Бойко Мусю Сергеевну",
          "Бойко Мусей Сергеевной", "Бойко Мусе Сергеевне"}},
        {"Кравец Рася Павловна",
         {"Кравец Раси Павловны", "Кравец Расе Павловне", "Кравец Расю Павловну",
          "Кравец Расей Павловной", "Кравец Расе Павловне"}},
        {"Гурко Нюся Викторовна",
         {"Гурко Нюси Викторовны", "Гурко Нюсе Викторовне", "Гурко Нюсю Викторовну",
          "Гурко Нюсей Викторовной", "Гурко Нюсе Викторовне"}},
        {"Марыся Ивановна Шевченко",
         {"Марыси Ивановны Шевченко", "Марысе Ивановне Шевченко", "Марысю Ивановну Шевченко",
          "Марысей Ивановной Шевченко", "Марысе Ивановне Шевченко"}},
    };
    ExpectFormsIn("фио", rows);
}

// The first-capital format capitalises the first letter and keeps every other letter as typed.
TEST_P(TypedValuesKept, TheFirstCapitalKeepsTheValuesOtherCapitals)
{
    const RussianFieldCase rows[] = {
        {"академик РАН", "{Значение}", "Академик РАН"},
        {"заведующий отделом ИТ", "{Значение}", "Заведующий отделом ИТ"},
        {"доцент кафедры ЭВМ", "{Значение}", "Доцент кафедры ЭВМ"},
        {"инженер ООО «Вектор»", "{Значение}", "Инженер ООО «Вектор»"},
        {"представитель ПАО «Сбербанк»", "{Значение}", "Представитель ПАО «Сбербанк»"},
        {"руководитель IT-отдела", "{Значение}", "Руководитель IT-отдела"},
        {"врач-терапевт ГКБ № 1", "{Значение}", "Врач-терапевт ГКБ № 1"},
        {"профессор МГУ", "{GEN:Значение}", "Профессора МГУ"},
        {"директор ГБУ «Жилищник»", "{DAT:Значение}", "Директору ГБУ «Жилищник»"},
        {"Иванов И.И.", "{Значение}", "Иванов И.И."},
    };
    ExpectIn("значение", rows);
}

// A typed ё stays in the words' stems, whatever source gave the form with е.
TEST_P(TypedValuesKept, ATypedYoStays)
{
    const RussianFieldForms rows[] = {
        {"Пугачёвский районный суд",
         {"Пугачёвского районного суда", "Пугачёвскому районному суду", "Пугачёвский районный суд",
          "Пугачёвским районным судом", "Пугачёвском районном суде"}},
        {"Семёновская улица",
         {"Семёновской улицы", "Семёновской улице", "Семёновскую улицу", "Семёновской улицей",
          "Семёновской улице"}},
        {"Лётное училище",
         {"Лётного училища", "Лётному училищу", "Лётное училище", "Лётным училищем",
          "Лётном училище"}},
        {"Зелёный театр",
         {"Зелёного театра", "Зелёному театру", "Зелёный театр", "Зелёным театром",
          "Зелёном театре"}},
        {"Щёлковский район",
         {"Щёлковского района", "Щёлковскому району", "Щёлковский район", "Щёлковским районом",
          "Щёлковском районе"}},
        {"Артёмовский городской округ",
         {"Артёмовского городского округа", "Артёмовскому городскому округу",
          "Артёмовский городской округ", "Артёмовским городским округом",
          "Артёмовском городском округе"}},
        {"Королёвская гимназия",
         {"Королёвской гимназии", "Королёвской гимназии", "Королёвскую гимназию",
          "Королёвской гимназией", "Королёвской гимназии"}},
        {"Берёзовский район",
         {"Берёзовского района", "Берёзовскому району", "Берёзовский район", "Берёзовским районом",
          "Берёзовском районе"}},
    };
    ExpectFormsIn("значение", rows);
}

// A value that ends in a stop meets the template's own stop behind it as one stop.
TEST_P(TypedValuesKept, AValuesStopMeetsTheTemplatesAsOne)
{
    const RussianFieldCase rows[] = {
        {"Тверская обл.", "{GEN:значение}.", "Тверской обл."},
        {"инженер 1 кат.", "{GEN:значение}.", "инженера 1 кат."},
        {"токарь 5 разр.", "{GEN:значение}.", "токаря 5 разр."},
        {"поставщик мебели и пр.", "{GEN:значение}.", "поставщика мебели и пр."},
        {"директор Acme Inc.", "{GEN:значение}.", "директора Acme Inc."},
        {"с. Ивановка Тверской обл.", "{значение}.", "с. Ивановка Тверской обл."},
        {"Краснодарский кр.", "{DAT:значение}.", "Краснодарскому кр."},
        {"старший преподаватель каф.", "{INS:значение}.", "старшим преподавателем каф."},
        {"ООО «Вектор» и др.", "{значение}. Далее", "ООО «Вектор» и др. Далее"},
        {"Тверская область", "{GEN:значение}.", "Тверской области."},
    };
    ExpectIn("значение", rows);
}

// In a phrase's field a man's surname's genitive that ends a thing's genitive tail stays: it
// names whom the thing is named after; in a person's field the word is the person's surname.
TEST_P(TypedValuesKept, AGenitiveTailStaysUnlessTheFieldIsAPersons)
{
    const RussianFieldCase rows[] = {
        {"директор музея Пушкина", "{GEN:значение}", "директора музея Пушкина"},
        {"сотрудник библиотеки Некрасова", "{DAT:значение}", "сотруднику библиотеки Некрасова"},
        {"артист театра Вахтангова", "{INS:значение}", "артистом театра Вахтангова"},
        {"хормейстер капеллы Юрлова", "{GEN:значение}", "хормейстера капеллы Юрлова"},
        {"солист ансамбля Александрова", "{DAT:значение}", "солисту ансамбля Александрова"},
        {"врач больницы Боткина", "{INS:значение}", "врачом больницы Боткина"},
        {"экскурсовод музея Шолохова", "{PREP:значение}", "экскурсоводе музея Шолохова"},
        {"артист оркестра Осипова", "{ACC:значение}", "артиста оркестра Осипова"},
    };
    ExpectIn("значение", rows);
    const RussianFieldCase persons[] = {
        {"заместитель директора Сидорова", "{DAT:значение}", "заместителю директора Сидоровой"},
        {"инспектор отдела Носова", "{DAT:значение}", "инспектору отдела Носовой"},
        {"начальник отдела Петрова", "{GEN:значение}", "начальника отдела Петровой"},
    };
    ExpectIn("фио", persons);
}

// INITIALS reads a name's order as its declension does: one typed first name first gives its
// initials behind the surname, as one typed surname first does.
TEST_P(TypedValuesKept, InitialsReadTheNamesOrderAsTheDeclensionDoes)
{
    const RussianFieldCase rows[] = {
        {"Ольга Николаевна Смирнова", "{INITIALS:значение}", "Смирнова О.&nbsp;Н."},
        {"Пётр Ильич Чайковский", "{INITIALS:значение}", "Чайковский П.&nbsp;И."},
        {"Дмитрий Сергеевич Лихачёв", "{INITIALS:значение}", "Лихачёв Д.&nbsp;С."},
        {"Гульнара Рашидовна Хасанова", "{INITIALS:значение}", "Хасанова Г.&nbsp;Р."},
        {"Игорь Петрович Ткаченко", "{INITIALS:значение}", "Ткаченко И.&nbsp;П."},
        {"Мария Ивановна Кравец", "{INITIALS:значение}", "Кравец М.&nbsp;И."},
        {"Софья Андреевна Толстая", "{INITIALS:значение}", "Толстая С.&nbsp;А."},
        {"Елена Бойко", "{INITIALS:значение}", "Бойко Е."},
        {"Ирина Ковалёва", "{INITIALS:значение}", "Ковалёва И."},
        {"Королёв Сергей Павлович", "{INITIALS:значение}", "Королёв С.&nbsp;П."},
    };
    ExpectIn("фио", rows);
}

// Where the interview tells no gender, the template's she/he test takes the one the value shows,
// which the declension takes too: a position in front of the name shows the name's.
TEST_P(TypedValuesKept, TheSheHeTestTakesTheGenderTheDeclensionDoes)
{
    const char* field = "{GEN:значение}, {IF HE:значение = \"she\" THEN \"действующей\" ELSE "
                        "\"действующего\"}";
    const RussianFieldCase rows[] = {
        {"главный бухгалтер Петрова А.С.", field, "главного бухгалтера Петровой А.С., действующей"},
        {"директор Иванов И.И.", field, "директора Иванова И.И., действующего"},
        {"адвокат Патраева Е.А.", field, "адвоката Патраевой Е.А., действующей"},
        {"инспектор Л.Н.Носов", field, "инспектора Л.Н.Носова, действующего"},
        {"инспектор А.В.Морозова", field, "инспектора А.В.Морозовой, действующей"},
        {"заведующая кафедрой Смирнова О.Н.", field,
         "заведующей кафедрой Смирновой О.Н., действующей"},
        {"судья Шмелева Т.А.", field, "судьи Шмелевой Т.А., действующей"},
        {"нотариус Белова Н.В.", field, "нотариуса Беловой Н.В., действующей"},
        {"представитель Ковалёв П.С.", field, "представителя Ковалёва П.С., действующего"},
        {"генеральный директор Сидорова Анна Петровна", field,
         "генерального директора Сидоровой Анны Петровны, действующей"},
    };
    ExpectIn("фио", rows);
}

// A hyphen set off by spaces is a dash typed on a keyboard: the two posts it joins take one case.
TEST_P(TypedValuesKept, AHyphenBetweenSpacesJoinsTwoPostsAsADash)
{
    const RussianFieldCase rows[] = {
        {"исполнительный директор - председатель правления", "{GEN:значение}",
         "исполнительного директора - председателя правления"},
        {"заместитель директора - начальник отдела кадров", "{INS:значение}",
         "заместителем директора - начальником отдела кадров"},
        {"главный инженер - первый заместитель директора", "{DAT:значение}",
         "главному инженеру - первому заместителю директора"},
        {"главный бухгалтер - заместитель директора", "{GEN:значение}",
         "главного бухгалтера - заместителя директора"},
    };
    ExpectIn("значение", rows);
}

// -щина, -чина make a noun of a land (Смоленщина): it declines as a noun in -а, not as a woman's
// surname in -ина.
TEST_P(TypedValuesKept, ALandInShchinaDeclinesAsANoun)
{
    const RussianFieldCase rows[] = {
        {"Смоленщина", "{DAT:значение}", "Смоленщине"},
        {"Брянщина", "{GEN:значение}", "Брянщины"},
        {"Тамбовщина", "{INS:значение}", "Тамбовщиной"},
        {"Вологодчина", "{PREP:значение}", "Вологодчине"},
        {"Псковщина", "{ACC:значение}", "Псковщину"},
        {"Белгородчина", "{DAT:значение}", "Белгородчине"},
    };
    ExpectIn("значение", rows);
}

// A name in quotes of any kind declines as one in «» does, and its quotes print.
TEST_P(TypedValuesKept, ANameInAnyQuotesDeclines)
{
    const RussianFieldCase rows[] = {
        {"\"Ромашка\"", "{INS:значение}", "&quot;Ромашкой&quot;"},
        {"\"Альфа\"", "{GEN:значение}", "&quot;Альфы&quot;"},
        {"“Ромашка”", "{DAT:значение}", "“Ромашке”"},
        {"„Альфа“", "{INS:значение}", "„Альфой“"},
    };
    ExpectIn("значение", rows);
}

// The words that are a name's, not its parts that decline: a particle in front of a surname typed
// first, угли and кизи as оглы and кызы, and член-корреспондент's first part, which declines.
TEST_P(TypedValuesKept, ParticlesOfNamesStayAndCompoundPostsDecline)
{
    const RussianFieldCase names[] = {
        {"фон Браун Вернер", "{DAT:значение}", "фон Брауну Вернеру"},
        {"де Голль Шарль", "{DAT:значение}", "де Голлю Шарлю"},
        {"ван Гог Винсент", "{GEN:значение}", "ван Гога Винсента"},
        {"Каримов Алишер Рустам угли", "{DAT:значение}", "Каримову Алишеру Рустам угли"},
        {"Юсупова Дильноза Бахтиёр кизи", "{DAT:значение}", "Юсуповой Дильнозе Бахтиёр кизи"},
    };
    ExpectIn("фио", names);
    const RussianFieldCase posts[] = {
        {"член-корреспондент РАН", "{GEN:значение}", "члена-корреспондента РАН"},
        {"член-корреспондент", "{INS:значение}", "членом-корреспондентом"},
    };
    ExpectIn("значение", posts);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, TypedValuesKept, ::testing::Bool());

} // namespace
