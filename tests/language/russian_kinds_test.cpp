// Kinds of Russian values declined through the template interpreter, the spelling dictionary on
// and off, each by the rule of grammar that holds for the kind: a place's name that has only a
// plural takes the genitive the dictionaries give it, a singular in -ия stays one, a man's name
// in -ий is no adjective, two posts joined by "и" both decline, a man's double first name
// declines its last part alone, a participle agrees behind any run of words of other cases.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"
#include "tests/language/service_database_sources.h"

using namespace varek;
using namespace varek::testing;

namespace {

class RussianKinds : public ProgramLexiconFieldTest {};

// The kinds whose words the program tells by the first names the service database installs.
class RussianKindsWithFirstNames : public ProgramLexiconFieldTest {
protected:
    void SetUp() override
    {
        ProgramLexiconFieldTest::SetUp();
        service.emplace("varek_kinds_names");
    }

    void TearDown() override
    {
        service.reset();
        ProgramLexiconFieldTest::TearDown();
    }

    std::optional<InstalledServiceDatabase> service;
};

// A place's name that has only a plural (mountains, islands, towns, a town's quarters) takes its
// genitive from the dictionaries: -ов, -ев, -ей or no ending, which no ending of the name tells.
TEST_P(RussianKinds, APluralOnlyPlacesGenitiveIsTheDictionaries)
{
    const RussianFieldForms rows[] = {
        {"Анды", {"Анд", "Андам", "Анды", "Андами", "Андах"}},
        {"Пиренеи", {"Пиренеев", "Пиренеям", "Пиренеи", "Пиренеями", "Пиренеях"}},
        {"Гималаи", {"Гималаев", "Гималаям", "Гималаи", "Гималаями", "Гималаях"}},
        {"Апеннины", {"Апеннин", "Апеннинам", "Апеннины", "Апеннинами", "Апеннинах"}},
        {"Кордильеры", {"Кордильер", "Кордильерам", "Кордильеры", "Кордильерами", "Кордильерах"}},
        {"Курилы", {"Курил", "Курилам", "Курилы", "Курилами", "Курилах"}},
        {"Чебоксары", {"Чебоксар", "Чебоксарам", "Чебоксары", "Чебоксарами", "Чебоксарах"}},
        {"Люберцы", {"Люберец", "Люберцам", "Люберцы", "Люберцами", "Люберцах"}},
        {"Кимры", {"Кимр", "Кимрам", "Кимры", "Кимрами", "Кимрах"}},
        {"Кузьминки", {"Кузьминок", "Кузьминкам", "Кузьминки", "Кузьминками", "Кузьминках"}},
        {"Бермуды", {"Бермудов", "Бермудам", "Бермуды", "Бермудами", "Бермудах"}},
    };
    ExpectFormsIn("значение", rows);
    const RussianFieldCase phrases[] = {
        {"Новые Черёмушки", "{GEN:значение}", "Новых Черёмушек"},
        {"посольство Королевства Нидерландов", "{GEN:значение}",
         "посольства Королевства Нидерландов"},
    };
    ExpectIn("значение", phrases);
}

// A noun in -ия no source knows is the plural of a noun in -ие (здания of здание) only where a
// source knows that noun; else it is a feminine singular, as a value names one thing or person.
TEST_P(RussianKinds, ASingularInIyaIsNoPluralOfAnUnknownNoun)
{
    const RussianFieldCase rows[] = {
        {"схиигумения Свято-Никольского монастыря", "{GEN:значение}",
         "схиигумении Свято-Никольского монастыря"},
        {"схиигумения", "{DAT:значение}", "схиигумении"},
        {"архиигумения", "{INS:значение}", "архиигуменией"},
        {"ектения", "{INS:значение}", "ектенией"},
        {"ектения", "{ACC:значение}", "ектению"},
        {"диакония", "{PREP:значение}", "диаконии"},
        {"диакония", "{DAT:значение}", "диаконии"},
        {"архидиакония", "{DAT:значение}", "архидиаконии"},
        {"дьякония", "{GEN:значение}", "дьяконии"},
        // A plural whose noun in -ие a source knows stays a plural.
        {"здания", "{DAT:значение}", "зданиям"},
        {"решения", "{GEN:значение}", "решений"},
    };
    ExpectIn("значение", rows);
}

// A capitalised word in -ий no dictionary has, which the rows of its ending read as an adjective
// (Евлогий as строгий, Власий as лисий), is a man's name in -ий: the adjectives of those endings
// are the dictionaries' words. Those the dictionaries know and surnames' shapes stay adjectives.
TEST_P(RussianKinds, AMansNameInIyAloneIsNoAdjective)
{
    const RussianFieldCase rows[] = {
        {"Евлогий", "{GEN:значение}", "Евлогия"},
        {"Евтихий", "{DAT:значение}", "Евтихию"},
        {"Власий", "{GEN:значение}", "Власия"},
        {"Тарасий", "{DAT:значение}", "Тарасию"},
        {"Евсевий", "{INS:значение}", "Евсевием"},
        {"Амвросий", "{PREP:значение}", "Амвросии"},
        {"Патрикий", "{GEN:значение}", "Патрикия"},
        {"Стахий", "{DAT:значение}", "Стахию"},
        {"Аникий", "{INS:значение}", "Аникием"},
        {"Дионисий", "{GEN:значение}", "Дионисия"},
        {"Горький", "{GEN:значение}", "Горького"},
        {"Чайковский", "{DAT:значение}", "Чайковскому"},
        {"Лисий", "{INS:значение}", "Лисьим"},
        // Behind a saint's title, where the name is read as a person's.
        {"преподобный Евтихий", "{GEN:значение}", "преподобного Евтихия"},
        {"святой Стахий", "{DAT:значение}", "святому Стахию"},
        {"блаженный Аникий", "{INS:значение}", "блаженным Аникием"},
    };
    ExpectIn("значение", rows);
    const RussianFieldCase names[] = {
        {"Евтихий", "{GEN:значение}", "Евтихия"},
        {"Стахий", "{DAT:значение}", "Стахию"},
        {"Горький", "{GEN:значение}", "Горького"},
        {"Вербицкий", "{GEN:значение}", "Вербицкого"},
    };
    ExpectIn("фио", names);
}

// "и" behind a post's complement joins a second post in the same case where a person's noun in
// the nominative follows it; a word of another case behind "и" is the complement's own.
TEST_P(RussianKinds, TwoPostsJoinedByIBehindAComplementBothDecline)
{
    const RussianFieldCase rows[] = {
        {"главный врач больницы и главный внештатный специалист", "{INS:значение}",
         "главным врачом больницы и главным внештатным специалистом"},
        {"ректор университета и президент Российского союза ректоров", "{DAT:значение}",
         "ректору университета и президенту Российского союза ректоров"},
        {"заместитель главы администрации и начальник финансового управления", "{GEN:значение}",
         "заместителя главы администрации и начальника финансового управления"},
        {"начальник управления образования и председатель комиссии", "{DAT:значение}",
         "начальнику управления образования и председателю комиссии"},
        {"председатель Законодательного собрания и член Совета Федерации", "{GEN:значение}",
         "председателя Законодательного собрания и члена Совета Федерации"},
        {"директор школы и учитель истории", "{ACC:значение}", "директора школы и учителя истории"},
        {"заместитель министра и статс-секретарь", "{GEN:значение}",
         "заместителя министра и статс-секретаря"},
        {"директор по персоналу и заместитель генерального директора", "{INS:значение}",
         "директором по персоналу и заместителем генерального директора"},
        // A pronoun in front of the second post.
        {"уполномоченный по правам человека и его заместитель", "{GEN:значение}",
         "уполномоченного по правам человека и его заместителя"},
        {"председатель комиссии и её секретарь", "{GEN:значение}",
         "председателя комиссии и её секретаря"},
        {"начальник отдела и наш представитель", "{INS:значение}",
         "начальником отдела и нашим представителем"},
        // The complement's own words behind "и" stay.
        {"начальник отдела кадров и делопроизводства", "{DAT:значение}",
         "начальнику отдела кадров и делопроизводства"},
        {"заместитель директора по науке и инновациям", "{DAT:значение}",
         "заместителю директора по науке и инновациям"},
        {"учитель русского языка и литературы", "{GEN:значение}",
         "учителя русского языка и литературы"},
        {"председатель совета ветеранов войны и труда", "{GEN:значение}",
         "председателя совета ветеранов войны и труда"},
        {"общество защиты прав потребителей и граждан", "{GEN:значение}",
         "общества защиты прав потребителей и граждан"},
    };
    ExpectIn("значение", rows);
}

// "и" behind a body's complement joins a second body in the same case where a noun that no
// oblique case reads follows it; a word of another case behind "и" is the complement's own.
TEST_P(RussianKinds, TwoBodiesJoinedByIBehindAComplementBothDecline)
{
    const RussianFieldCase rows[] = {
        {"Совет депутатов и администрация города", "{GEN:значение}",
         "Совета депутатов и администрации города"},
        {"министерство финансов и министерство экономики", "{DAT:значение}",
         "министерству финансов и министерству экономики"},
        {"управление образования и отдел культуры", "{INS:значение}",
         "управлением образования и отделом культуры"},
        {"комитет по здравоохранению и департамент социальной защиты", "{GEN:значение}",
         "комитета по здравоохранению и департамента социальной защиты"},
        {"Дума города и администрация района", "{PREP:значение}",
         "Думе города и администрации района"},
        {"правление банка и наблюдательный совет", "{INS:значение}",
         "правлением банка и наблюдательным советом"},
        {"отдел продаж и склад готовой продукции", "{DAT:значение}",
         "отделу продаж и складу готовой продукции"},
        {"Собрание депутатов и Глава района", "{GEN:значение}",
         "Собрания депутатов и Главы района"},
        // The complement's own words behind "и" stay.
        {"кафедра истории и археологии", "{GEN:значение}", "кафедры истории и археологии"},
        {"департамент культуры и туризма", "{DAT:значение}", "департаменту культуры и туризма"},
        {"комитет по образованию и науке", "{INS:значение}", "комитетом по образованию и науке"},
        {"институт физики и математики", "{GEN:значение}", "института физики и математики"},
    };
    ExpectIn("значение", rows);
}

// A name in brackets behind the head's complement whose noun no oblique case reads is another
// name of the head and takes its case; one in the complement's case is the complement's and
// stays.
TEST_P(RussianKinds, ANameInBracketsBehindTheComplementIsTheHeads)
{
    const RussianFieldCase rows[] = {
        {"совет директоров (наблюдательный совет)", "{DAT:значение}",
         "совету директоров (наблюдательному совету)"},
        {"единоличный исполнительный орган (директор) общества", "{GEN:значение}",
         "единоличного исполнительного органа (директора) общества"},
        {"правление банка (коллегиальный орган)", "{INS:значение}",
         "правлением банка (коллегиальным органом)"},
        {"председатель комиссии (секретарь)", "{DAT:значение}", "председателю комиссии (секретарю)"},
        {"заместитель директора (управляющий) филиала", "{GEN:значение}",
         "заместителя директора (управляющего) филиала"},
        {"комитет по образованию (департамент) города", "{PREP:значение}",
         "комитете по образованию (департаменте) города"},
        {"отдел кадров (кадровая служба) завода", "{INS:значение}",
         "отделом кадров (кадровой службой) завода"},
        {"начальник смены (мастер) цеха", "{DAT:значение}", "начальнику смены (мастеру) цеха"},
        // The complement's own name in brackets, in its case, stays.
        {"начальник отдела (управления) кадров", "{GEN:значение}",
         "начальника отдела (управления) кадров"},
        {"член совета директоров (наблюдательного совета)", "{DAT:значение}",
         "члену совета директоров (наблюдательного совета)"},
        {"заведующий кафедрой (отделом)", "{DAT:значение}", "заведующему кафедрой (отделом)"},
        {"директор филиала (г. Москва)", "{GEN:значение}", "директора филиала (г. Москва)"},
        // A legal form in brackets behind a quoted name stays, whichever the quotes.
        {"банк \"Восток\" (акционерное общество)", "{GEN:значение}",
         "банка &quot;Восток&quot; (акционерное общество)"},
    };
    ExpectIn("значение", rows);
}

// Two persons joined by "и", the first ending in its name, each take the case, with the posts
// in front of them; "и" inside a post's complement joins no persons.
TEST_P(RussianKinds, TwoPersonsJoinedByIBothDecline)
{
    const RussianFieldCase rows[] = {
        {"Сергей Волков и Ольга Белова", "{DAT:значение}", "Сергею Волкову и Ольге Беловой"},
        {"тренеры Андрей Козлов и Марина Зайцева", "{GEN:значение}",
         "тренеров Андрея Козлова и Марины Зайцевой"},
        {"истец Павел Орлов и ответчица Нина Соколова", "{INS:значение}",
         "истцом Павлом Орловым и ответчицей Ниной Соколовой"},
        {"директор Олег Морозов и главный бухгалтер Елена Лебедева", "{DAT:значение}",
         "директору Олегу Морозову и главному бухгалтеру Елене Лебедевой"},
        {"учителя школы № 5 Татьяна Ершова и Максим Фролов", "{DAT:значение}",
         "учителям школы № 5 Татьяне Ершовой и Максиму Фролову"},
        {"продавец Игорь Никитин и покупатель Денис Голубев", "{PREP:значение}",
         "продавце Игоре Никитине и покупателе Денисе Голубеве"},
        {"Алексей Новиков и его представитель", "{GEN:значение}",
         "Алексея Новикова и его представителя"},
        {"судья Вера Киселева и секретарь Юлия Макарова", "{INS:значение}",
         "судьей Верой Киселевой и секретарем Юлией Макаровой"},
        // "и" inside a post's complement.
        {"учитель русского языка и литературы Анна Смирнова", "{GEN:значение}",
         "учителя русского языка и литературы Анны Смирновой"},
        {"заместитель директора по науке и инновациям Иван Петров", "{DAT:значение}",
         "заместителю директора по науке и инновациям Ивану Петрову"},
    };
    ExpectIn("значение", rows);
}

// A plural's form that the table of nouns gets wrong and no dictionary knows (борцев, татаров,
// княжен) gives way to the one the tagged lexicon knows.
TEST_P(RussianKinds, APluralsFormNoDictionaryKnowsGivesWayToTheLexicons)
{
    const RussianFieldCase rows[] = {
        {"борцы", "{GEN:значение}", "борцов"},
        {"известные российские борцы", "{ACC:значение}", "известных российских борцов"},
        {"болгары", "{GEN:значение}", "болгар"},
        {"татары", "{ACC:значение}", "татар"},
        {"княжны", "{GEN:значение}", "княжон"},
        {"олимпийки", "{GEN:значение}", "олимпиек"},
        {"лепешки", "{GEN:значение}", "лепешек"},
        {"утки", "{GEN:значение}", "уток"},
        {"латы", "{GEN:значение}", "лат"},
        {"пени", "{GEN:значение}", "пеней"},
        // The table's form stands where a dictionary knows it.
        {"варианты", "{GEN:значение}", "вариантов"},
        {"пятиборцы", "{GEN:значение}", "пятиборцев"},
        {"обмороки", "{GEN:значение}", "обмороков"},
    };
    ExpectIn("значение", rows);
}

// A name in straight quotes behind its noun stays as the same name in «» does, with the
// spelling dictionary or without it: only the noun in front declines.
TEST_P(RussianKinds, ANameInStraightQuotesBehindItsNounStays)
{
    const RussianFieldCase rows[] = {
        {"медаль \"Трудовая доблесть\"", "{INS:значение}",
         "медалью &quot;Трудовая доблесть&quot;"},
        {"ООО \"Новая жизнь\"", "{DAT:значение}", "ООО &quot;Новая жизнь&quot;"},
        {"колхоз \"Красный пахарь\"", "{GEN:значение}", "колхоза &quot;Красный пахарь&quot;"},
        {"газета \"Вечерняя Москва\"", "{PREP:значение}", "газете &quot;Вечерняя Москва&quot;"},
        {"санаторий \"Зелёная роща\"", "{INS:значение}", "санаторием &quot;Зелёная роща&quot;"},
        {"фестиваль \"Белые ночи\"", "{GEN:значение}", "фестиваля &quot;Белые ночи&quot;"},
        {"команда \"Синяя птица\"", "{DAT:значение}", "команде &quot;Синяя птица&quot;"},
        {"общество с ограниченной ответственностью \"Северная звезда\"", "{GEN:значение}",
         "общества с ограниченной ответственностью &quot;Северная звезда&quot;"},
        {"медаль «Трудовая доблесть»", "{INS:значение}", "медалью «Трудовая доблесть»"},
    };
    ExpectIn("значение", rows);
}

// A man's double first name typed in front of the surname (two parts that each end in a
// consonant, neither of a surname's shape) declines its last part alone, as such names are
// printed (Жан-Жака Руссо); a surname in -о stays, and a double surname declines as one.
TEST_P(RussianKinds, AMansDoubleFirstNameDeclinesItsLastPart)
{
    const RussianFieldCase rows[] = {
        {"Жан-Люк Годар", "{GEN:значение}", "Жан-Люка Годара"},
        {"Жан-Батист Мольер", "{INS:значение}", "Жан-Батистом Мольером"},
        {"Жан-Клод Ван Дамм", "{GEN:значение}", "Жан-Клода Ван Дамма"},
        {"Жан-Пьер Жене", "{GEN:значение}", "Жан-Пьера Жене"},
        {"Жан-Мишель Жарр", "{GEN:значение}", "Жан-Мишеля Жарра"},
        {"Пьер-Огюст Ренуар", "{GEN:значение}", "Пьер-Огюста Ренуара"},
        {"писатель Жан-Жак Руссо", "{GEN:значение}", "писателя Жан-Жака Руссо"},
        {"Жан-Франсуа Шампольон", "{GEN:значение}", "Жан-Франсуа Шампольон"},
        {"Анна-Мария Иванова", "{GEN:значение}", "Анны-Марии Ивановой"},
        // Typed behind the surname.
        {"Руссо Жан-Жак", "{GEN:значение}", "Руссо Жан-Жака"},
        {"Сартр Жан-Поль", "{DAT:значение}", "Сартру Жан-Полю"},
        {"Годар Жан-Люк", "{GEN:значение}", "Годара Жан-Люка"},
    };
    ExpectIn("значение", rows);
    const RussianFieldCase names[] = {
        {"Жан-Поль Сартр", "{GEN:значение}", "Жан-Поля Сартра"},
        {"Жан-Люк Годар", "{DAT:значение}", "Жан-Люку Годару"},
        {"Жан-Мишель Жарр", "{DAT:значение}", "Жан-Мишелю Жарру"},
        {"Жан-Батист Мольер", "{GEN:значение}", "Жан-Батиста Мольера"},
        // Double surnames typed first decline as surnames do.
        {"Петров-Водкин Кузьма", "{DAT:значение}", "Петрову-Водкину Кузьме"},
        {"Тер-Петросян Левон", "{GEN:значение}", "Тер-Петросяна Левона"},
        {"Бонч-Бруевич Владимир", "{GEN:значение}", "Бонч-Бруевича Владимира"},
        {"Сент-Экзюпери Антуан", "{GEN:значение}", "Сент-Экзюпери Антуана"},
    };
    ExpectIn("фио", names);
}

// A participle behind a comma agrees with the noun in front of it however long the run of words
// of other cases in front of the participle: nouns' genitives, names (города Москвы, Российской
// Федерации), figures (от 12.01.2024 № 5), "и" between two of them, an adverb; an adjective of
// the run that agrees with the word behind it in an oblique case (областной клинической
// больницы) is of the run.
TEST_P(RussianKinds, AParticipleBehindALongRunOfOtherCasesAgrees)
{
    const RussianFieldCase rows[] = {
        {"сотрудник, приказом директора государственного бюджетного учреждения здравоохранения "
         "города Москвы назначенный ответственным за пожарную безопасность",
         "{GEN:значение}",
         "сотрудника, приказом директора государственного бюджетного учреждения здравоохранения "
         "города Москвы назначенного ответственным за пожарную безопасность"},
        {"лицо, в установленном действующим законодательством Российской Федерации порядке "
         "уполномоченное на подписание договора",
         "{DAT:значение}",
         "лицу, в установленном действующим законодательством Российской Федерации порядке "
         "уполномоченному на подписание договора"},
        {"представитель, на основании доверенности генерального директора общества от 1 марта "
         "действующий от имени общества",
         "{INS:значение}",
         "представителем, на основании доверенности генерального директора общества от 1 марта "
         "действующим от имени общества"},
        {"работник, распоряжением главы администрации муниципального района от 12.01.2024 № 5 "
         "назначенный ответственным",
         "{GEN:значение}",
         "работника, распоряжением главы администрации муниципального района от 12.01.2024 № 5 "
         "назначенного ответственным"},
        {"специалист, решением общего собрания членов садоводческого некоммерческого товарищества "
         "избранный председателем",
         "{DAT:значение}",
         "специалисту, решением общего собрания членов садоводческого некоммерческого товарищества "
         "избранному председателем"},
        {"инженер, по поручению начальника отдела капитального строительства и ремонта зданий "
         "исполняющий обязанности начальника",
         "{GEN:значение}",
         "инженера, по поручению начальника отдела капитального строительства и ремонта зданий "
         "исполняющего обязанности начальника"},
        {"член комиссии, протоколом заседания комиссии по делам несовершеннолетних и защите их "
         "прав назначенный секретарём",
         "{ACC:значение}",
         "члена комиссии, протоколом заседания комиссии по делам несовершеннолетних и защите их "
         "прав назначенного секретарём"},
        {"врач, в соответствии с приказом главного врача областной клинической больницы временно "
         "исполняющий обязанности заведующего",
         "{GEN:значение}",
         "врача, в соответствии с приказом главного врача областной клинической больницы временно "
         "исполняющего обязанности заведующего"},
        {"лицо, в установленном порядке назначенное", "{GEN:значение}",
         "лица, в установленном порядке назначенного"},
    };
    ExpectIn("значение", rows);
}

// A participle that governs its complement keeps a complement that is also an adjective's
// masculine nominative (мастерской, кладовой: a workshop's, a pantry's noun in the instrumental),
// and qualifies a noun with no such reading (управляющий партнёр).
TEST_P(RussianKinds, AGoverningParticiplesComplementStaysThoughItReadsAsAnAdjective)
{
    const RussianFieldCase rows[] = {
        {"заведующий мастерской", "{INS:значение}", "заведующим мастерской"},
        {"заведующий мастерской", "{GEN:значение}", "заведующего мастерской"},
        {"управляющий мастерской", "{DAT:значение}", "управляющему мастерской"},
        {"заведующий кладовой", "{INS:значение}", "заведующим кладовой"},
        {"заведующая кладовой", "{PREP:значение}", "заведующей кладовой"},
        {"заведующий бельевой", "{GEN:значение}", "заведующего бельевой"},
        {"заведующий мостовой", "{DAT:значение}", "заведующему мостовой"},
        {"заведующий мастерской по ремонту обуви", "{INS:значение}",
         "заведующим мастерской по ремонту обуви"},
        {"старший мастер - заведующий мастерской", "{INS:значение}",
         "старшим мастером - заведующим мастерской"},
        // In front of a noun with no such reading the participle qualifies it.
        {"управляющий партнёр", "{GEN:значение}", "управляющего партнёра"},
        {"управляющая компания", "{INS:значение}", "управляющей компанией"},
    };
    ExpectIn("значение", rows);
}

// A woman's noun in front of a name names a woman: a surname in a consonant behind it stays,
// whatever a first name no source knows would be guessed to be, and the she/he test agrees. A
// man's post names women too (директор) and tells nothing.
TEST_P(RussianKinds, AWomansNounInFrontOfANameTellsItsGender)
{
    const char* field = "{GEN:значение}, {IF HE:значение = \"she\" THEN \"действующей\" ELSE "
                        "\"действующего\"}";
    const RussianFieldCase rows[] = {
        {"певица Анита Кац", field, "певицы Аниты Кац, действующей"},
        {"медсестра Зарема Кох", field, "медсестры Заремы Кох, действующей"},
        {"художница Инга Берг", field, "художницы Инги Берг, действующей"},
        {"спортсменка Алсу Кац", field, "спортсменки Алсу Кац, действующей"},
        {"заведующая Эльмира Граф", field, "заведующей Эльмиры Граф, действующей"},
        {"ведущая Лейла Гусейн", field, "ведущей Лейлы Гусейн, действующей"},
        {"учительница Анита Шмидт", field, "учительницы Аниты Шмидт, действующей"},
        {"поэтесса Белла Ахмадулина", field, "поэтессы Беллы Ахмадулиной, действующей"},
        {"певец Анит Кац", field, "певца Анита Каца, действующего"},
    };
    ExpectIn("значение", rows);
    const RussianFieldCase cases[] = {
        {"медсестра Зарема Кох", "{INS:значение}", "медсестрой Заремой Кох"},
        {"художница Инга Берг", "{DAT:значение}", "художнице Инге Берг"},
        {"певица Анита Кац", "{PREP:значение}", "певице Аните Кац"},
    };
    ExpectIn("значение", cases);
}

// A shortened word glued to the name behind it by its stop prints as it does with a space
// between: a street's name in the genitive stays, one of an adjective's shape agrees, and the
// stop stays glued.
TEST_P(RussianKinds, AShortenedWordGluedByItsStopReadsAsWithASpace)
{
    const RussianFieldCase rows[] = {
        {"ул.Ленина", "{DAT:значение}", "ул.Ленина"},
        {"пл.Победы", "{INS:значение}", "пл.Победы"},
        {"наб.Фонтанки", "{PREP:значение}", "наб.Фонтанки"},
        {"просп.Ленина", "{GEN:значение}", "просп.Ленина"},
        {"ш.Энтузиастов", "{GEN:значение}", "ш.Энтузиастов"},
        {"ул.Садовая", "{GEN:значение}", "ул.Садовой"},
        {"пер.Почтовый", "{GEN:значение}", "пер.Почтового"},
        {"директор школы им.Пушкина", "{DAT:значение}", "директору школы им.Пушкина"},
        {"г.Ульяновск", "{PREP:значение}", "г.Ульяновске"},
    };
    ExpectIn("значение", rows);
}

// Each row's value printed in its field behind the template's own words (в {PREP:значение}): the
// field prints the row's form behind them, and changes no more of the typed value than endings.
void ExpectBehindTheTemplatesWords(std::span<const RussianFieldCase> rows)
{
    for (const RussianFieldCase& row : rows) {
        FakeHost host;
        host.AddVariable(U8("значение"), U8(row.value));
        TemplateInterpreter parser(&host);
        const wxString field = U8(row.field);
        const wxString inFront = field.substr(0, field.find('{'));
        const wxString printed = parser.ExpandText(field);
        EXPECT_EQ(printed, inFront + U8(row.expected)) << row.value << " " << row.field;
        if (printed.StartsWith(inFront))
            ExpectOnlyEndingsChanged(U8(row.value), printed.substr(inFront.length()),
                                     U8(row.expected));
    }
}

// Behind в, во and на a noun whose second prepositional is its one standard form there takes it
// in -у, -ю (в саду, на берегу, во рту); the adjectives agreeing with it keep their endings, its
// complement and a name behind it stay, a figure may stand in front of it.
TEST_P(RussianKinds, ANounOfTheLocativeTakesItBehindVAndNa)
{
    const RussianFieldCase rows[] = {
        {"детский сад № 5", "в {PREP:значение}", "детском саду № 5"},
        {"Ботанический сад", "в {PREP:значение}", "Ботаническом саду"},
        {"Битцевский лес", "в {PREP:значение}", "Битцевском лесу"},
        {"аэропорт Шереметьево", "в {PREP:значение}", "аэропорту Шереметьево"},
        {"морской порт", "в {PREP:значение}", "морском порту"},
        {"текущий финансовый год", "в {PREP:значение}", "текущем финансовом году"},
        {"шкаф", "в {PREP:значение}", "шкафу"},
        {"угол", "в {PREP:значение}", "углу"},
        {"глубокий тыл", "в {PREP:значение}", "глубоком тылу"},
        {"бой", "в {PREP:значение}", "бою"},
        {"плен", "в {PREP:значение}", "плену"},
        {"левый берег", "на {PREP:значение}", "левом берегу"},
        {"Крымский мост", "на {PREP:значение}", "Крымском мосту"},
        {"пограничный пост", "на {PREP:значение}", "пограничном посту"},
        {"пол", "на {PREP:значение}", "полу"},
        {"лёд", "на {PREP:значение}", "льду"},
        {"борт самолёта", "на {PREP:значение}", "борту самолёта"},
        {"Дон", "на {PREP:значение}", "Дону"},
        {"рот", "во {PREP:значение}", "рту"},
        {"ров", "во {PREP:значение}", "рву"},
        // At a sentence's start, behind a no-break space, behind markup.
        {"Летний сад", "В {PREP:значение}", "Летнем саду"},
        {"снег", "в&nbsp;{PREP:значение}", "снегу"},
        {"пруд", "на <b>{PREP:значение}", "пруду"},
        // The examples the template language was first asked for.
        {"Крым", "в {PREP:значение}", "Крыму"},
        {"1-й гвардейский полк", "в {PREP:значение}", "1-м гвардейском полку"},
        {"полк связи", "в {PREP:значение}", "полку связи"},
        {"1-й гвардейский полк связи", "в {PREP:значение}", "1-м гвардейском полку связи"},
    };
    ExpectBehindTheTemplatesWords(rows);
}

// Behind о, при or no preposition the same nouns take the prepositional's -е; behind в and на so
// do the nouns whose -е is standard there (в Доме культуры, в Хабаровском крае), the plural, a
// name behind the noun naming its kind (it declines as it does behind any word), and a name in
// quotes.
TEST_P(RussianKinds, TheLocativeIsOnlyTheSecondPrepositionalsNounsBehindVAndNa)
{
    const RussianFieldCase rows[] = {
        {"Ботанический сад", "о {PREP:значение}", "Ботаническом саде"},
        {"полк", "при {PREP:значение}", "полке"},
        {"левый берег", "{PREP:значение}", "левом береге"},
        {"шкаф", "Об {PREP:значение}", "шкафе"},
        {"Дом культуры", "в {PREP:значение}", "Доме культуры"},
        {"Хабаровский край", "в {PREP:значение}", "Хабаровском крае"},
        {"цех № 3", "в {PREP:значение}", "цехе № 3"},
        {"ежегодный оплачиваемый отпуск", "в {PREP:значение}", "ежегодном оплачиваемом отпуске"},
        {"государственный строй", "в {PREP:значение}", "государственном строе"},
        {"детские сады", "в {PREP:значение}", "детских садах"},
        {"река Дон", "на {PREP:значение}", "реке Доне"},
        {"ООО «Бор»", "в {PREP:значение}", "ООО «Бор»"},
    };
    ExpectBehindTheTemplatesWords(rows);
    // One answer in two fields: each takes the form its own preposition asks for.
    FakeHost host;
    host.AddVariable(U8("значение"), U8("детский сад"));
    TemplateInterpreter parser(&host);
    EXPECT_EQ(parser.ExpandText(U8("в {PREP:значение}, о {PREP:значение}, в {PREP:значение}")),
              U8("в детском саду, о детском саде, в детском саду"));
}

// Behind a person's noun, with its complement or without, the two closing words that read as
// a first name and a surname in the nominative are that person's name in apposition and decline
// with the noun: a source or a shape tells one of them for a name (a known first name, a
// surname's shape, a word no dictionary reads as a common one). A legal form in front opens an
// organisation's name instead, and a capitalised adjective in front is the name's own.
TEST_P(RussianKinds, APersonsNameBehindAPostAndItsComplementDeclinesWithIt)
{
    const RussianFieldCase rows[] = {
        {"канцлер Австрии Карл Нехаммер", "{GEN:значение}", "канцлера Австрии Карла Нехаммера"},
        {"президент Франции Эмманюэль Макрон", "{DAT:значение}",
         "президенту Франции Эмманюэлю Макрону"},
        {"посол Италии Джорджо Старачче", "{GEN:значение}", "посла Италии Джорджо Старачче"},
        {"премьер-министр Индии Нарендра Моди", "{DAT:значение}",
         "премьер-министру Индии Нарендре Моди"},
        {"глава ФК «Спартак» Леонид Федун", "{ACC:значение}", "главу ФК «Спартак» Леонида Федуна"},
        {"тренер сборной Германии Юлиан Нагельсман", "{DAT:значение}",
         "тренеру сборной Германии Юлиану Нагельсману"},
        {"главный тренер «Зенита» Сергей Семак", "{GEN:значение}",
         "главного тренера «Зенита» Сергея Семака"},
        {"художница Фрида Кало", "{DAT:значение}", "художнице Фриде Кало"},
        {"учительница Мирра Шмидт", "{GEN:значение}", "учительницы Мирры Шмидт"},
        {"балерина Майя Плисецкая", "{DAT:значение}", "балерине Майе Плисецкой"},
        // Not a person's: an organisation's name behind a legal form or its own adjective.
        {"Российский Союз Промышленников", "{DAT:значение}", "Российскому Союзу Промышленников"},
    };
    ExpectIn("значение", rows);
}

// A post shortened in small letters at the value's start (и.о., зам., пом.) heads the words
// behind it, so the name in the nominative at their end is its holder's and declines; so does a
// name behind a person's noun whose complement is shortened (д/с, ж/д). A settlement's
// shortened word (г., ул.) heads no person.
TEST_P(RussianKinds, ANameBehindAShortenedPostOrComplementDeclines)
{
    const RussianFieldCase rows[] = {
        {"и.о. главы района Иван Петров", "{GEN:значение}", "и.о. главы района Ивана Петрова"},
        {"и.о. директора Петров Иван Иванович", "{DAT:значение}",
         "и.о. директора Петрову Ивану Ивановичу"},
        {"зам. директора школы Анна Соколова", "{GEN:значение}",
         "зам. директора школы Анны Соколовой"},
        {"пом. прокурора района Сидоров Олег Петрович", "{INS:значение}",
         "пом. прокурора района Сидоровым Олегом Петровичем"},
        {"и.о. начальника отдела Кузнецова Мария Ивановна", "{DAT:значение}",
         "и.о. начальника отдела Кузнецовой Марии Ивановне"},
        {"заведующая д/с № 5 Петрова Анна Сергеевна", "{GEN:значение}",
         "заведующей д/с № 5 Петровой Анны Сергеевны"},
        {"начальник ж/д станции Иванов Петр Сергеевич", "{DAT:значение}",
         "начальнику ж/д станции Иванову Петру Сергеевичу"},
        {"директор с/х предприятия Смирнов Олег Иванович", "{GEN:значение}",
         "директора с/х предприятия Смирнова Олега Ивановича"},
    };
    ExpectIn("значение", rows);
}

// A capitalised noun of a person right behind a first name is a byname and declines with it,
// as an adjective's byname does (святитель Иоанн Милостивый).
TEST_P(RussianKinds, AByNameBehindAFirstNameDeclinesWithIt)
{
    const RussianFieldCase rows[] = {
        {"святой Николай Чудотворец", "{GEN:значение}", "святого Николая Чудотворца"},
        {"преподобный Нестор Летописец", "{DAT:значение}", "преподобному Нестору Летописцу"},
        {"святитель Григорий Богослов", "{GEN:значение}", "святителя Григория Богослова"},
        {"апостол Иоанн Богослов", "{DAT:значение}", "апостолу Иоанну Богослову"},
        {"преподобный Симеон Столпник", "{ACC:значение}", "преподобного Симеона Столпника"},
        {"мученик Иоанн Воин", "{DAT:значение}", "мученику Иоанну Воину"},
        {"святитель Иоанн Милостивый", "{GEN:значение}", "святителя Иоанна Милостивого"},
        {"преподобный Серафим Саровский", "{GEN:значение}", "преподобного Серафима Саровского"},
    };
    ExpectIn("значение", rows);
}

// A capitalised word right behind a person's noun that the dictionaries read as a common noun
// in the nominative singular and in no other case is that person's name in apposition and
// declines with the noun, with the gender the noun or the word's ending gives. A word of a
// thing's name in the genitive (Банка: банк's, and a jar; Совета, Стороны) reads in another
// case and stays.
TEST_P(RussianKinds, ACommonNounReadOnlyInTheNominativeBehindAPersonsNounIsTheName)
{
    const RussianFieldCase rows[] = {
        {"певица Ёлка", "{DAT:значение}", "певице Ёлке"},
        {"полковник Береза", "{GEN:значение}", "полковника Березы"},
        {"майор Гроза", "{INS:значение}", "майором Грозой"},
        {"рядовой Синица", "{GEN:значение}", "рядового Синицы"},
        {"лейтенант Метла", "{DAT:значение}", "лейтенанту Метле"},
        {"поэт Сосна", "{GEN:значение}", "поэта Сосны"},
        {"сержант Кочерга", "{ACC:значение}", "сержанта Кочергу"},
        {"прапорщик Лопата", "{DAT:значение}", "прапорщику Лопате"},
        {"протоиерей Звезда", "{GEN:значение}", "протоиерея Звезды"},
        // A thing's name in the genitive behind the noun stays.
        {"представитель Банка", "{GEN:значение}", "представителя Банка"},
        {"член Совета", "{DAT:значение}", "члену Совета"},
        {"представитель Стороны", "{DAT:значение}", "представителю Стороны"},
        {"директор Дома культуры", "{GEN:значение}", "директора Дома культуры"},
        {"председатель Правления", "{INS:значение}", "председателем Правления"},
    };
    ExpectIn("значение", rows);
}

// A bishop's see is told by adjectives, one or two joined by "и", between his title and his
// name: the adjectives agree with the title and the name behind them declines with it, a man's
// name in -ий too, though it ends as an adjective does, and one that also names a god or a
// planet (Меркурий).
TEST_P(RussianKinds, ANameBehindATitlesAdjectivesJoinedByIDeclines)
{
    const RussianFieldCase rows[] = {
        {"митрополит Ростовский и Новочеркасский Меркурий", "{ACC:значение}",
         "митрополита Ростовского и Новочеркасского Меркурия"},
        {"епископ Новочеркасский Игнатий", "{INS:значение}",
         "епископом Новочеркасским Игнатием"},
        {"митрополит Воронежский и Лискинский Сергий", "{GEN:значение}",
         "митрополита Воронежского и Лискинского Сергия"},
        {"митрополит Крутицкий и Коломенский Ювеналий", "{DAT:значение}",
         "митрополиту Крутицкому и Коломенскому Ювеналию"},
        {"митрополит Екатеринбургский и Верхотурский Евгений", "{GEN:значение}",
         "митрополита Екатеринбургского и Верхотурского Евгения"},
        {"архиепископ Новосибирский и Бердский Тихон", "{DAT:значение}",
         "архиепископу Новосибирскому и Бердскому Тихону"},
        {"епископ Шахтинский и Миллеровский Симон", "{GEN:значение}",
         "епископа Шахтинского и Миллеровского Симона"},
        {"архиепископ Пятигорский и Черкесский Феофилакт", "{PREP:значение}",
         "архиепископе Пятигорском и Черкесском Феофилакте"},
    };
    ExpectIn("значение", rows);
}

// A monarch's byname behind his first name and regnal number declines with the name, as it does
// without the number; the number in Roman figures stays.
TEST_P(RussianKinds, AByNameBehindARegnalNumberDeclinesWithTheName)
{
    const RussianFieldCase rows[] = {
        {"царь Иван IV Грозный", "{GEN:значение}", "царя Ивана IV Грозного"},
        {"король Филипп IV Красивый", "{GEN:значение}", "короля Филиппа IV Красивого"},
        {"император Александр I Благословенный", "{DAT:значение}",
         "императору Александру I Благословенному"},
        {"император Фридрих II Барбаросса", "{GEN:значение}", "императора Фридриха II Барбароссы"},
        {"царь Пётр I Великий", "{GEN:значение}", "царя Петра I Великого"},
        {"король Генрих I Птицелов", "{DAT:значение}", "королю Генриху I Птицелову"},
        {"король Людовик IX Святой", "{INS:значение}", "королем Людовиком IX Святым"},
        {"император Александр III Миротворец", "{ACC:значение}",
         "императора Александра III Миротворца"},
        {"император Николай II", "{DAT:значение}", "императору Николаю II"},
    };
    ExpectIn("значение", rows);
}

// A word in capitals that is no name by itself is an abbreviation read letter by letter, however
// long, and stays; the name in capitals behind it declines.
TEST_P(RussianKinds, AnAbbreviationInCapitalsInFrontOfANameInCapitalsStays)
{
    const RussianFieldCase rows[] = {
        {"следователь СК ИВАНОВА", "{DAT:значение}", "следователю СК ИВАНОВОЙ"},
        {"начальник ОГИБДД СИДОРОВ", "{GEN:значение}", "начальника ОГИБДД СИДОРОВА"},
        {"инспектор ДПС ГИБДД КУЗНЕЦОВ", "{GEN:значение}", "инспектора ДПС ГИБДД КУЗНЕЦОВА"},
        {"участковый уполномоченный ОМВД СМИРНОВ", "{DAT:значение}",
         "участковому уполномоченному ОМВД СМИРНОВУ"},
        {"инспектор ГИБДД ПЕТРОВ ИВАН ИВАНОВИЧ", "{GEN:значение}",
         "инспектора ГИБДД ПЕТРОВА ИВАНА ИВАНОВИЧА"},
        {"дознаватель ОМВД СОКОЛОВА", "{INS:значение}", "дознавателем ОМВД СОКОЛОВОЙ"},
        {"начальник УГИБДД ВОЛКОВ", "{PREP:значение}", "начальнике УГИБДД ВОЛКОВЕ"},
        {"специалист МФЦ ОРЛОВА", "{GEN:значение}", "специалиста МФЦ ОРЛОВОЙ"},
    };
    ExpectIn("значение", rows);
}

// A word in -ия whose и is its stem's only vowel (Лия, Бия, Кия, Зия) declines as one in -я
// does, -е in the dative and prepositional; -ии belongs to words with a vowel before it.
TEST_P(RussianKinds, AnIyaWhoseIIsTheStemsOnlyVowelTakesE)
{
    const RussianFieldCase rows[] = {
        {"Лия Ахеджакова", "{DAT:значение}", "Лие Ахеджаковой"},
        {"Лия Ахеджакова", "{PREP:значение}", "Лие Ахеджаковой"},
        {"Лия Ахеджакова", "{GEN:значение}", "Лии Ахеджаковой"},
        {"Лия Ахеджакова", "{INS:значение}", "Лией Ахеджаковой"},
        {"Ахеджакова Лия Меджидовна", "{DAT:значение}", "Ахеджаковой Лие Меджидовне"},
        {"река Бия", "{PREP:значение}", "реке Бие"},
        {"река Бия", "{GEN:значение}", "реки Бии"},
        {"река Кия", "{DAT:значение}", "реке Кие"},
        {"Зия Бунядов", "{DAT:значение}", "Зие Бунядову"},
        // A vowel before -ия makes it an ending: -ии.
        {"Лилия Петрова", "{DAT:значение}", "Лилии Петровой"},
        {"Мария Иванова", "{PREP:значение}", "Марии Ивановой"},
        {"река Колумбия", "{PREP:значение}", "реке Колумбии"},
    };
    ExpectIn("значение", rows);
}

// In a foreign name with a particle (де, фон, ван, да) the surname declines as its shape allows,
// and a first name no source knows that ends in a vowel never changes, telling no gender by its
// ending; one ending in a consonant declines as a man's.
TEST_P(RussianKinds, AForeignNameWithAParticleDeclinesItsSurname)
{
    const RussianFieldCase rows[] = {
        {"Франсуа де Ларошфуко", "{GEN:значение}", "Франсуа де Ларошфуко"},
        {"писатель Оноре де Бальзак", "{DAT:значение}", "писателю Оноре де Бальзаку"},
        {"Людвиг ван Бетховен", "{GEN:значение}", "Людвига ван Бетховена"},
        {"Вернер фон Браун", "{DAT:значение}", "Вернеру фон Брауну"},
        {"Антуан де Сент-Экзюпери", "{INS:значение}", "Антуаном де Сент-Экзюпери"},
        {"Пьер де Кубертен", "{GEN:значение}", "Пьера де Кубертена"},
        {"Урсула фон дер Ляйен", "{DAT:значение}", "Урсуле фон дер Ляйен"},
        {"Жозе да Силва", "{GEN:значение}", "Жозе да Силвы"},
        {"Луи де Фюнес", "{GEN:значение}", "Луи де Фюнеса"},
        {"посол Жан-Мари де Ривьер", "{DAT:значение}", "послу Жан-Мари де Ривьеру"},
        {"художник Никола де Сталь", "{DAT:значение}", "художнику Никола де Сталю"},
        {"Бенуа де Кастель", "{GEN:значение}", "Бенуа де Кастеля"},
        {"Николя де Кондорсе", "{INS:значение}", "Николя де Кондорсе"},
        {"Андреа дель Сарто", "{GEN:значение}", "Андреа дель Сарто"},
    };
    ExpectIn("значение", rows);
}

// A place behind its settlement's word with its region in the genitive behind it declines as it
// does alone, the region staying; a name read alone as a person's (Тутаев) stays, as official
// texts keep a town less known.
TEST_P(RussianKinds, APlaceBehindItsSettlementsWordDeclinesInFrontOfItsRegion)
{
    const RussianFieldCase rows[] = {
        {"город Тула Тульской области", "{DAT:значение}", "городу Туле Тульской области"},
        {"город Кострома Костромской области", "{PREP:значение}",
         "городе Костроме Костромской области"},
        {"город Муром Владимирской области", "{INS:значение}",
         "городом Муромом Владимирской области"},
        {"город Липецк Липецкой области", "{PREP:значение}", "городе Липецке Липецкой области"},
        {"город Липецк Липецкой области", "{ACC:значение}", "город Липецк Липецкой области"},
        {"город Бийск Алтайского края", "{PREP:значение}", "городе Бийске Алтайского края"},
        {"город Нижний Новгород Нижегородской области", "{GEN:значение}",
         "города Нижнего Новгорода Нижегородской области"},
        {"город Великие Луки Псковской области", "{PREP:значение}",
         "городе Великих Луках Псковской области"},
        {"село Михайловское Рязанской области", "{PREP:значение}",
         "селе Михайловском Рязанской области"},
        {"город Сочи Краснодарского края", "{DAT:значение}", "городу Сочи Краснодарского края"},
        {"город Тутаев Ярославской области", "{PREP:значение}",
         "городе Тутаев Ярославской области"},
    };
    ExpectIn("значение", rows);
}

// A surname in the genitive with initials behind words of a phrase is that phrase's complement:
// the phrase declines in front of it, the name stays. A surname alone with initials is a name.
TEST_P(RussianKinds, ANameWithInitialsBehindAPhraseIsItsComplement)
{
    const RussianFieldCase rows[] = {
        {"Нотариальная контора Петровой А.А.", "{GEN:значение}",
         "Нотариальной конторы Петровой А.А."},
        {"Крестьянское хозяйство Петровой А.А.", "{DAT:значение}",
         "Крестьянскому хозяйству Петровой А.А."},
        {"Частная практика Петровой А.А.", "{INS:значение}", "Частной практикой Петровой А.А."},
        {"Адвокатский кабинет Сидоровой Е. В.", "{PREP:значение}",
         "Адвокатском кабинете Сидоровой Е. В."},
        {"Адвокатское бюро Кузнецовой О.И.", "{GEN:значение}", "Адвокатского бюро Кузнецовой О.И."},
        {"Нотариальный офис Ивановой Н.С.", "{DAT:значение}", "Нотариальному офису Ивановой Н.С."},
        {"Юридическая консультация Смирновой Т.П.", "{PREP:значение}",
         "Юридической консультации Смирновой Т.П."},
        {"Фермерское хозяйство Козловой Л.М.", "{INS:значение}",
         "Фермерским хозяйством Козловой Л.М."},
        {"Иванов И.И.", "{GEN:значение}", "Иванова И.И."},
        {"Петрова-Сулим Н.", "{DAT:значение}", "Петровой-Сулим Н."},
    };
    ExpectIn("значение", rows);
}

// A known first name of an adjective's ending (Юрий, Савелий) in front of a surname is the
// person's first name, never a town's adjective in front of its noun: it declines, the surname
// by its own rules. An adjective in front of a noun no source knows as a person's names a town.
TEST_P(RussianKindsWithFirstNames, AFirstNameOfAnAdjectivesEndingIsNoTownsAdjective)
{
    const RussianFieldCase rows[] = {
        {"Юрий Шевченко", "{PREP:значение}", "Юрии Шевченко"},
        {"Юрий Ткаченко", "{PREP:значение}", "Юрии Ткаченко"},
        {"Юрий Гюго", "{PREP:значение}", "Юрии Гюго"},
        {"Юрий Дурново", "{PREP:значение}", "Юрии Дурново"},
        {"Юрий Ким", "{PREP:значение}", "Юрии Киме"},
        {"Савелий Шевченко", "{PREP:значение}", "Савелии Шевченко"},
        {"Савелий Кравченко", "{PREP:значение}", "Савелии Кравченко"},
        {"Савелий Гюго", "{INS:значение}", "Савелием Гюго"},
        {"Нижний Тагил", "{PREP:значение}", "Нижнем Тагиле"},
        {"Старый Оскол", "{GEN:значение}", "Старого Оскола"},
    };
    ExpectIn("значение", rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, RussianKindsWithFirstNames,
                         ::testing::Bool());

// A short possessive adjective and its noun at a value's start (Ноев ковчег, Сергиев Посад)
// decline together as the name they make, whatever complement follows them; a first name behind
// a surname's shape (Иванов Иван) is a person's.
TEST_P(RussianKinds, APossessiveAndItsNounDeclineInFrontOfTheirComplement)
{
    const RussianFieldCase rows[] = {
        {"Ноев ковчег в Турции", "{PREP:значение}", "Ноевом ковчеге в Турции"},
        {"Сергиев Посад Московской области", "{GEN:значение}",
         "Сергиева Посада Московской области"},
        {"Сергиев Посад Московской области", "{PREP:значение}",
         "Сергиевом Посаде Московской области"},
        {"Петров день в деревне", "{GEN:значение}", "Петрова дня в деревне"},
        {"Борисов переулок в Москве", "{PREP:значение}", "Борисовом переулке в Москве"},
        {"Сизифов труд учителя", "{GEN:значение}", "Сизифова труда учителя"},
        {"Андреев монастырь в Москве", "{DAT:значение}", "Андрееву монастырю в Москве"},
        {"Царёво городище в Тверской области", "{PREP:значение}",
         "Царёвом городище в Тверской области"},
        {"Кузьмина гать у деревни", "{GEN:значение}", "Кузьминой гати у деревни"},
        {"Иванов Иван", "{GEN:значение}", "Иванова Ивана"},
    };
    ExpectIn("значение", rows);
}

// A regnal number of one Roman figure (I, V, X) behind a title's name is no initial: the name
// in front is a first name and takes its own forms (Павлу, Льву, not Павелу, Леву); a Russian
// capital alone stays an initial behind a surname.
TEST_P(RussianKinds, ARegnalNumberOfOneFigureIsNoInitial)
{
    const RussianFieldCase rows[] = {
        {"император Павел I", "{DAT:значение}", "императору Павлу I"},
        {"император Павел I", "{PREP:значение}", "императоре Павле I"},
        {"российский император Павел I", "{DAT:значение}", "российскому императору Павлу I"},
        {"король Лев I", "{DAT:значение}", "королю Льву I"},
        {"папа Лев X", "{GEN:значение}", "папы Льва X"},
        {"царь Фёдор I", "{GEN:значение}", "царя Фёдора I"},
        {"император Николай I", "{INS:значение}", "императором Николаем I"},
        {"король Карл V", "{GEN:значение}", "короля Карла V"},
        {"Петров В", "{DAT:значение}", "Петрову В"},
    };
    ExpectIn("значение", rows);
}

// An adjective of a place on a river or sea (Ростовский-на-Дону) agrees with its noun as the
// adjective in front of its hyphens, the tail behind them staying; the noun and its other words
// decline behind it. A town's name of that shape declines its first word.
TEST_P(RussianKinds, APlacesAdjectiveWithItsRiverAgreesWithItsNoun)
{
    const RussianFieldCase rows[] = {
        {"Ростовский-на-Дону государственный университет", "{DAT:значение}",
         "Ростовскому-на-Дону государственному университету"},
        {"Ростовская-на-Дону епархия", "{PREP:значение}", "Ростовской-на-Дону епархии"},
        {"Ростовская-на-Дону епархия", "{INS:значение}", "Ростовской-на-Дону епархией"},
        {"Ростовское-на-Дону отделение", "{GEN:значение}", "Ростовского-на-Дону отделения"},
        {"Комсомольский-на-Амуре судостроительный завод", "{GEN:значение}",
         "Комсомольского-на-Амуре судостроительного завода"},
        {"Франкфуртская-на-Майне биржа", "{DAT:значение}", "Франкфуртской-на-Майне бирже"},
        {"Комсомольская-на-Амуре городская больница", "{PREP:значение}",
         "Комсомольской-на-Амуре городской больнице"},
        {"Ростов-на-Дону", "{INS:значение}", "Ростовом-на-Дону"},
        {"город Ростов-на-Дону", "{GEN:значение}", "города Ростова-на-Дону"},
    };
    ExpectIn("значение", rows);
}

// A compound adjective joined to other adjectives by "и" (Новгород-Северский, Владимир-Волынский
// as a see's) declines its last part alone, as an adjective of two parts does; the same words as
// a town's name behind its settlement's word are a noun and its adjective, both declining.
TEST_P(RussianKinds, ACompoundAdjectiveJoinedToOthersDeclinesItsLastPart)
{
    const RussianFieldCase rows[] = {
        {"епископ Новгород-Северский и Глуховский Иосиф", "{DAT:значение}",
         "епископу Новгород-Северскому и Глуховскому Иосифу"},
        {"архиепископ Владимир-Волынский и Ковельский Владимир", "{GEN:значение}",
         "архиепископа Владимир-Волынского и Ковельского Владимира"},
        {"митрополит Переяслав-Хмельницкий и Вишневский Александр", "{GEN:значение}",
         "митрополита Переяслав-Хмельницкого и Вишневского Александра"},
        {"епископ Каменец-Подольский и Городокский Феодосий", "{DAT:значение}",
         "епископу Каменец-Подольскому и Городокскому Феодосию"},
        {"епископ Черниговский и Новгород-Северский", "{INS:значение}",
         "епископом Черниговским и Новгород-Северским"},
        {"северо-западный и юго-восточный округ", "{GEN:значение}",
         "северо-западного и юго-восточного округа"},
        {"научно-исследовательский и опытно-конструкторский отдел", "{PREP:значение}",
         "научно-исследовательском и опытно-конструкторском отделе"},
        {"советско-финский и русско-японский опыт", "{INS:значение}",
         "советско-финским и русско-японским опытом"},
        {"город Новгород-Северский", "{GEN:значение}", "города Новгорода-Северского"},
    };
    ExpectIn("значение", rows);
}

// A post names one person: a surname with initials behind the post's complement, in front of
// the full name that ends the value, is that complement's genitive (музея И. С. Тургенева) and
// stays; the name at the end is the holder's and declines.
TEST_P(RussianKinds, ASurnameWithInitialsInFrontOfTheHoldersNameIsTheComplements)
{
    const RussianFieldCase rows[] = {
        {"директор музея И. С. Тургенева Иван Петров", "{ACC:значение}",
         "директора музея И. С. Тургенева Ивана Петрова"},
        {"главный врач больницы Н.И. Пирогова Сергей Петров", "{GEN:значение}",
         "главного врача больницы Н.И. Пирогова Сергея Петрова"},
        {"хранитель музея-усадьбы Л. Н. Толстого Анна Смирнова", "{DAT:значение}",
         "хранителю музея-усадьбы Л. Н. Толстого Анне Смирновой"},
        {"директор библиотеки А. П. Чехова Ольга Соколова", "{INS:значение}",
         "директором библиотеки А. П. Чехова Ольгой Соколовой"},
        {"заведующий кафедрой Т.Г. Шевченко Павел Орлов", "{GEN:значение}",
         "заведующего кафедрой Т.Г. Шевченко Павла Орлова"},
        {"ректор университета М. В. Ломоносова Виктор Садовничий", "{PREP:значение}",
         "ректоре университета М. В. Ломоносова Викторе Садовничем"},
        {"научный сотрудник музея А.С. Пушкина Елена Волкова", "{DAT:значение}",
         "научному сотруднику музея А.С. Пушкина Елене Волковой"},
        {"директор театра В.Ф. Комиссаржевской Иван Сидоров", "{ACC:значение}",
         "директора театра В.Ф. Комиссаржевской Ивана Сидорова"},
    };
    ExpectIn("значение", rows);
}

// A village's, a hamlet's or a settlement's name agrees with its word only where it is one noun
// or adjective of the word's gender and number: a name of several words, a plural's, or one of
// another gender stays as typed behind the declined word. A town's name in -ово, -ино stays too;
// a town's or a river's name of another gender agrees, as a village's name of the same does.
TEST_P(RussianKinds, APlacesNameAgreesWithItsWordOnlyWhereItsOneNounOfItsGenderAndNumber)
{
    const RussianFieldCase severalWords[] = {
        {"деревня Красная Горка", "{GEN:значение}", "деревни Красная Горка"},
        {"село Верхний Мамон", "{DAT:значение}", "селу Верхний Мамон"},
        {"посёлок Новый Городок", "{PREP:значение}", "посёлке Новый Городок"},
        {"хутор Большая Мартыновка", "{INS:значение}", "хутором Большая Мартыновка"},
        {"станица Старая Полтавка", "{GEN:значение}", "станицы Старая Полтавка"},
        {"д. Малая Вишера", "{PREP:значение}", "д. Малая Вишера"},
        {"пос. Лесной Городок", "{GEN:значение}", "пос. Лесной Городок"},
        {"село Большое Мурашкино", "{PREP:значение}", "селе Большое Мурашкино"},
        {"деревня Новая Деревня", "{ACC:значение}", "деревню Новая Деревня"},
    };
    const RussianFieldCase plurals[] = {
        {"деревня Горки", "{PREP:значение}", "деревне Горки"},
        {"посёлок Дубки", "{GEN:значение}", "посёлка Дубки"},
        {"село Выселки", "{DAT:значение}", "селу Выселки"},
        {"хутор Лозы", "{INS:значение}", "хутором Лозы"},
        {"д. Новосёлки", "{GEN:значение}", "д. Новосёлки"},
        {"посёлок Кузьминки", "{PREP:значение}", "посёлке Кузьминки"},
        {"деревня Ключи", "{GEN:значение}", "деревни Ключи"},
        {"село Кулики", "{ACC:значение}", "село Кулики"},
    };
    const RussianFieldCase otherGenders[] = {
        {"посёлок Мга", "{GEN:значение}", "посёлка Мга"},
        {"деревня Ям", "{GEN:значение}", "деревни Ям"},
        {"хутор Ольховка", "{DAT:значение}", "хутору Ольховка"},
        {"посёлок Поповка", "{PREP:значение}", "посёлке Поповка"},
        {"деревня Заречье", "{INS:значение}", "деревней Заречье"},
        {"село Ольшанец", "{GEN:значение}", "села Ольшанец"},
        {"деревня Никольское", "{PREP:значение}", "деревне Никольское"},
        {"село Берёзовка", "{DAT:значение}", "селу Берёзовка"},
        {"посёлок Тайга", "{ACC:значение}", "посёлок Тайга"},
    };
    const RussianFieldCase townsInOvoIno[] = {
        {"город Иваново", "{GEN:значение}", "города Иваново"},
        {"город Кемерово", "{PREP:значение}", "городе Кемерово"},
        {"город Лыткарино", "{DAT:значение}", "городу Лыткарино"},
        {"город Одинцово", "{INS:значение}", "городом Одинцово"},
        {"город Кстово", "{GEN:значение}", "города Кстово"},
        {"город Ступино", "{PREP:значение}", "городе Ступино"},
        {"г. Домодедово", "{DAT:значение}", "г. Домодедово"},
        {"город Орехово-Зуево", "{GEN:значение}", "города Орехово-Зуево"},
    };
    const RussianFieldCase agreeing[] = {
        {"город Москва", "{PREP:значение}", "городе Москве"},
        {"город Кострома", "{GEN:значение}", "города Костромы"},
        {"деревня Ивановка", "{PREP:значение}", "деревне Ивановке"},
        {"деревня Дубровка", "{ACC:значение}", "деревню Дубровку"},
        {"деревня Дубрава", "{DAT:значение}", "деревне Дубраве"},
        {"село Татаново", "{PREP:значение}", "селе Татанове"},
        {"село Ильинское", "{PREP:значение}", "селе Ильинском"},
        {"река Волга", "{PREP:значение}", "реке Волге"},
        {"посёлок Светлый", "{GEN:значение}", "посёлка Светлого"},
        {"станица Ленинградская", "{DAT:значение}", "станице Ленинградской"},
        {"хутор Весёлый", "{INS:значение}", "хутором Весёлым"},
    };
    ExpectIn("значение", severalWords);
    ExpectIn("значение", plurals);
    ExpectIn("значение", otherGenders);
    ExpectIn("значение", townsInOvoIno);
    ExpectIn("значение", agreeing);
}

// A word in -ий with the superlative's suffix -ейш-/-айш- or the past participle's -вш- is an
// adjective with a capital too, where no dictionary has it (a church title's form of address):
// no name ends so. It agrees with the noun behind it; a man's name in -ий stays a name.
TEST_P(RussianKinds, ASuperlativeOrParticipleInIyWithACapitalIsNoName)
{
    const RussianFieldCase rows[] = {
        {"Высокопреосвященнейший митрополит Меркурий", "{GEN:значение}",
         "Высокопреосвященнейшего митрополита Меркурия"},
        {"Преосвященнейший епископ Игнатий", "{DAT:значение}",
         "Преосвященнейшему епископу Игнатию"},
        {"Высокопреподобнейший игумен Сергий", "{INS:значение}",
         "Высокопреподобнейшим игуменом Сергием"},
        {"Всечестнейший протоиерей Иоанн", "{GEN:значение}", "Всечестнейшего протоиерея Иоанна"},
        {"Боголюбивейший епископ Николай", "{PREP:значение}",
         "Боголюбивейшем епископе Николае"},
        {"Достопочтеннейший профессор Петров", "{DAT:значение}",
         "Достопочтеннейшему профессору Петрову"},
        {"Высокопреосвященнейший Владыка", "{INS:значение}", "Высокопреосвященнейшим Владыкой"},
        {"Высокопреосвященнейший", "{GEN:значение}", "Высокопреосвященнейшего"},
        {"Преподобнейший", "{PREP:значение}", "Преподобнейшем"},
        {"Величайший композитор", "{ACC:значение}", "Величайшего композитора"},
        // Names in -ий stay names.
        {"Евлогий", "{GEN:значение}", "Евлогия"},
        {"Аникий", "{INS:значение}", "Аникием"},
        {"митрополит Меркурий", "{DAT:значение}", "митрополиту Меркурию"},
    };
    ExpectIn("значение", rows);
}

// A street's name in the genitive behind its shortened word (ул., пр., пл., пер., наб.) stays as
// it does behind the whole word (улице Мира), though its letters read as another noun's
// nominative plural too (мира of миро, края of край); a name in the nominative behind the
// shortened word declines (г. Москвы, ул. Садовой), and the shortened word stays.
TEST_P(RussianKinds, AStreetsNameInTheGenitiveBehindItsShortenedWordStays)
{
    const RussianFieldCase rows[] = {
        {"ул. Мира", "{GEN:значение}", "ул. Мира"},
        {"пр. Мира", "{DAT:значение}", "пр. Мира"},
        {"пл. Мира", "{INS:значение}", "пл. Мира"},
        {"пер. Мира", "{PREP:значение}", "пер. Мира"},
        {"наб. Мира", "{GEN:значение}", "наб. Мира"},
        {"просп. Мира", "{PREP:значение}", "просп. Мира"},
        {"ул. Края", "{DAT:значение}", "ул. Края"},
        {"пер. Края", "{INS:значение}", "пер. Края"},
        {"ул. Мира, д. 5", "{INS:значение}", "ул. Мира, д. 5"},
        {"г. Москва, ул. Мира, д. 1", "{DAT:значение}", "г. Москве, ул. Мира, д. 1"},
        {"ул. 8 Марта", "{PREP:значение}", "ул. 8 Марта"},
        {"б-р Мира", "{GEN:значение}", "б-р Мира"},
        // The whole word declines in front of the name; a name in the nominative declines.
        {"улица Мира", "{DAT:значение}", "улице Мира"},
        {"ул. Садовая", "{GEN:значение}", "ул. Садовой"},
        {"г. Чебоксары", "{PREP:значение}", "г. Чебоксарах"},
        {"пос. Заречный", "{INS:значение}", "пос. Заречным"},
        {"ст. научный сотрудник", "{DAT:значение}", "ст. научному сотруднику"},
    };
    ExpectIn("значение", rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, RussianKinds, ::testing::Bool());

} // namespace
