// Persons' names of each shape the declension mends, each class a table of names, with the
// Russian spelling dictionary and the table of nouns installed and without them: the tagged
// lexicon and the name rules alone must tell the name and its gender.

#include "declension/lexicon.h"
#include "declension/word_grammar.h"
#include "platform/messages.h"

#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

class NameClasses : public ShippedDictionary, public ::testing::WithParamInterface<bool> {
protected:
    void Expect(std::initializer_list<Forms> rows)
    {
        if (GetParam()) {
            ExpectForms(rows);
            return;
        }
        ExpectFormsByTheRulesAlone(rows);
    }
};

// A man's surname in -ян, -янц declines as a hard noun beside a first name no source lists; a
// woman's stays, and her first name, not the order of the words, tells her gender.
TEST_P(NameClasses, ArmenianSurnamesDeclineByTheFirstNamesGender)
{
    Expect({
        {L"Ашот Мкртчян",
         {L"Ашота Мкртчяна", L"Ашоту Мкртчяну", L"Ашота Мкртчяна", L"Ашотом Мкртчяном",
          L"Ашоте Мкртчяне"}},
        {L"Тигран Арутюнян",
         {L"Тиграна Арутюняна", L"Тиграну Арутюняну", L"Тиграна Арутюняна", L"Тиграном Арутюняном",
          L"Тигране Арутюняне"}},
        {L"Саркисян Карен",
         {L"Саркисяна Карена", L"Саркисяну Карену", L"Саркисяна Карена", L"Саркисяном Кареном",
          L"Саркисяне Карене"}},
        {L"Вардан Акопянц",
         {L"Вардана Акопянца", L"Вардану Акопянцу", L"Вардана Акопянца", L"Варданом Акопянцем",
          L"Вардане Акопянце"}},
        {L"Оганесянц Левон",
         {L"Оганесянца Левона", L"Оганесянцу Левону", L"Оганесянца Левона", L"Оганесянцем Левоном",
          L"Оганесянце Левоне"}},
        {L"Аветисян Полина",
         {L"Аветисян Полины", L"Аветисян Полине", L"Аветисян Полину", L"Аветисян Полиной",
          L"Аветисян Полине"}},
        {L"Мартиросян Кристина",
         {L"Мартиросян Кристины", L"Мартиросян Кристине", L"Мартиросян Кристину",
          L"Мартиросян Кристиной", L"Мартиросян Кристине"}},
        {L"бухгалтер Карина Мартиросян",
         {L"бухгалтера Карины Мартиросян", L"бухгалтеру Карине Мартиросян",
          L"бухгалтера Карину Мартиросян", L"бухгалтером Кариной Мартиросян",
          L"бухгалтере Карине Мартиросян"}},
    });
}

// A man's surname that spells a noun in -а declines as that noun, and his first name with it;
// a surname in -о stays.
TEST_P(NameClasses, AMansSurnameOfANounsShapeInADeclines)
{
    Expect({
        {L"Олег Сорока",
         {L"Олега Сороки", L"Олегу Сороке", L"Олега Сороку", L"Олегом Сорокой", L"Олеге Сороке"}},
        {L"Сорока Олег",
         {L"Сороки Олега", L"Сороке Олегу", L"Сороку Олега", L"Сорокой Олегом", L"Сороке Олеге"}},
        {L"Иван Ворона",
         {L"Ивана Вороны", L"Ивану Вороне", L"Ивана Ворону", L"Иваном Вороной", L"Иване Вороне"}},
        {L"Петр Береза",
         {L"Петра Березы", L"Петру Березе", L"Петра Березу", L"Петром Березой", L"Петре Березе"}},
        // a first name that spells a noun too, with the surname alone in the value
        {L"Роман Береза",
         {L"Романа Березы", L"Роману Березе", L"Романа Березу", L"Романом Березой",
          L"Романе Березе"}},
        {L"Дмитрий Гроза",
         {L"Дмитрия Грозы", L"Дмитрию Грозе", L"Дмитрия Грозу", L"Дмитрием Грозой",
          L"Дмитрии Грозе"}},
        {L"водитель Борис Галка",
         {L"водителя Бориса Галки", L"водителю Борису Галке", L"водителя Бориса Галку",
          L"водителем Борисом Галкой", L"водителе Борисе Галке"}},
        // after ц the ending is unstressed: -ей in the instrumental
        {L"Дмитрий Синица",
         {L"Дмитрия Синицы", L"Дмитрию Синице", L"Дмитрия Синицу", L"Дмитрием Синицей",
          L"Дмитрии Синице"}},
        {L"Анна Птица",
         {L"Анны Птицы", L"Анне Птице", L"Анну Птицу", L"Анной Птицей", L"Анне Птице"}},
        {L"Сергей Шило",
         {L"Сергея Шило", L"Сергею Шило", L"Сергея Шило", L"Сергеем Шило", L"Сергее Шило"}},
        {L"Иван Дурново",
         {L"Ивана Дурново", L"Ивану Дурново", L"Ивана Дурново", L"Иваном Дурново",
          L"Иване Дурново"}},
    });
}

// The surname behind a particle of a foreign name declines; the particle stays, and so does a
// first name in a vowel that never declines.
TEST_P(NameClasses, TheSurnameBehindANameParticleDeclines)
{
    Expect({
        {L"Людвиг ван Бетховен",
         {L"Людвига ван Бетховена", L"Людвигу ван Бетховену", L"Людвига ван Бетховена",
          L"Людвигом ван Бетховеном", L"Людвиге ван Бетховене"}},
        {L"Оноре де Бальзак",
         {L"Оноре де Бальзака", L"Оноре де Бальзаку", L"Оноре де Бальзака", L"Оноре де Бальзаком",
          L"Оноре де Бальзаке"}},
        {L"Фридрих фон Шиллер",
         {L"Фридриха фон Шиллера", L"Фридриху фон Шиллеру", L"Фридриха фон Шиллера",
          L"Фридрихом фон Шиллером", L"Фридрихе фон Шиллере"}},
        {L"Винсент ван Гог",
         {L"Винсента ван Гога", L"Винсенту ван Гогу", L"Винсента ван Гога", L"Винсентом ван Гогом",
          L"Винсенте ван Гоге"}},
        {L"Ги де Мопассан",
         {L"Ги де Мопассана", L"Ги де Мопассану", L"Ги де Мопассана", L"Ги де Мопассаном",
          L"Ги де Мопассане"}},
        // a foreign surname's -ов, -ин take a noun's endings
        {L"Фердинанд фон Цеппелин",
         {L"Фердинанда фон Цеппелина", L"Фердинанду фон Цеппелину", L"Фердинанда фон Цеппелина",
          L"Фердинандом фон Цеппелином", L"Фердинанде фон Цеппелине"}},
        {L"Ханс фон Бюлов",
         {L"Ханса фон Бюлова", L"Хансу фон Бюлову", L"Ханса фон Бюлова", L"Хансом фон Бюловом",
          L"Хансе фон Бюлове"}},
        {L"Отто фон Бисмарк",
         {L"Отто фон Бисмарка", L"Отто фон Бисмарку", L"Отто фон Бисмарка", L"Отто фон Бисмарком",
          L"Отто фон Бисмарке"}},
    });
}

// A particle typed with a capital in front of the surname stays as the lower-case one does, and
// the surname behind it declines as a foreign one, with or without a first name in front.
TEST_P(NameClasses, ACapitalisedNameParticleStaysAndTheSurnameDeclines)
{
    Expect({
        {L"Ван Гог", {L"Ван Гога", L"Ван Гогу", L"Ван Гога", L"Ван Гогом", L"Ван Гоге"}},
        {L"Де Голль", {L"Де Голля", L"Де Голлю", L"Де Голля", L"Де Голлем", L"Де Голле"}},
        {L"Фон Браун",
         {L"Фон Брауна", L"Фон Брауну", L"Фон Брауна", L"Фон Брауном", L"Фон Брауне"}},
        {L"Да Винчи", {L"Да Винчи", L"Да Винчи", L"Да Винчи", L"Да Винчи", L"Да Винчи"}},
        {L"Шарль Де Голль",
         {L"Шарля Де Голля", L"Шарлю Де Голлю", L"Шарля Де Голля", L"Шарлем Де Голлем",
          L"Шарле Де Голле"}},
        {L"художник Ван Гог",
         {L"художника Ван Гога", L"художнику Ван Гогу", L"художника Ван Гога",
          L"художником Ван Гогом", L"художнике Ван Гоге"}},
        {L"Ибн Сина", {L"Ибн Сины", L"Ибн Сине", L"Ибн Сину", L"Ибн Синой", L"Ибн Сине"}},
    });
}

// A word of no patronymic's shape between a first name and a surname is a second first name,
// and all three decline, behind a person's noun too; a name of a body with an adjective is none.
TEST_P(NameClasses, AMiddleWordOfNoPatronymicsShapeIsASecondFirstName)
{
    Expect({
        {L"Жан Поль Сартр",
         {L"Жана Поля Сартра", L"Жану Полю Сартру", L"Жана Поля Сартра", L"Жаном Полем Сартром",
          L"Жане Поле Сартре"}},
        {L"Мартин Лютер Кинг",
         {L"Мартина Лютера Кинга", L"Мартину Лютеру Кингу", L"Мартина Лютера Кинга",
          L"Мартином Лютером Кингом", L"Мартине Лютере Кинге"}},
        {L"Жан Жак Руссо",
         {L"Жана Жака Руссо", L"Жану Жаку Руссо", L"Жана Жака Руссо", L"Жаном Жаком Руссо",
          L"Жане Жаке Руссо"}},
        {L"Джон Фицджеральд Кеннеди",
         {L"Джона Фицджеральда Кеннеди", L"Джону Фицджеральду Кеннеди",
          L"Джона Фицджеральда Кеннеди", L"Джоном Фицджеральдом Кеннеди",
          L"Джоне Фицджеральде Кеннеди"}},
        {L"писатель Жан Поль Сартр",
         {L"писателя Жана Поля Сартра", L"писателю Жану Полю Сартру", L"писателя Жана Поля Сартра",
          L"писателем Жаном Полем Сартром", L"писателе Жане Поле Сартре"}},
        {L"Мария Луиза Шмидт",
         {L"Марии Луизы Шмидт", L"Марии Луизе Шмидт", L"Марию Луизу Шмидт", L"Марией Луизой Шмидт",
          L"Марии Луизе Шмидт"}},
        {L"Эрих Мария Ремарк",
         {L"Эриха Марии Ремарка", L"Эриху Марии Ремарку", L"Эриха Марию Ремарка",
          L"Эрихом Марией Ремарком", L"Эрихе Марии Ремарке"}},
        {L"Гарри Джеймс Поттер",
         {L"Гарри Джеймса Поттера", L"Гарри Джеймсу Поттеру", L"Гарри Джеймса Поттера",
          L"Гарри Джеймсом Поттером", L"Гарри Джеймсе Поттере"}},
        {L"Российская Академия Наук",
         {L"Российской Академии Наук", L"Российской Академии Наук", L"Российскую Академию Наук",
          L"Российской Академией Наук", L"Российской Академии Наук"}},
    });
}

// Two words with capitals no source knows but as names, the first no common noun, are a foreign
// first name and surname: both decline, or the surname stays where it never declines, with the
// table of nouns and, by the tagged lexicon, without it (it was "Пьера Ришар" without it).
TEST_P(NameClasses, AForeignFirstNameAndSurnameNoSourceListsDeclineTogether)
{
    Expect({
        {L"Пьер Ришар",
         {L"Пьера Ришара", L"Пьеру Ришару", L"Пьера Ришара", L"Пьером Ришаром", L"Пьере Ришаре"}},
        {L"Томас Мюллер",
         {L"Томаса Мюллера", L"Томасу Мюллеру", L"Томаса Мюллера", L"Томасом Мюллером",
          L"Томасе Мюллере"}},
        {L"Клод Моне",
         {L"Клода Моне", L"Клоду Моне", L"Клода Моне", L"Клодом Моне", L"Клоде Моне"}},
        {L"Хуан Гомес",
         {L"Хуана Гомеса", L"Хуану Гомесу", L"Хуана Гомеса", L"Хуаном Гомесом", L"Хуане Гомесе"}},
    });
}

// The gender the first name or the patronymic tells is the surname's: a man's surname in a
// consonant declines, a woman's stays, in either order of the words.
TEST_P(NameClasses, TheFirstNameOrPatronymicTellsTheSurnamesGender)
{
    Expect({
        {L"Олег Ковальчук",
         {L"Олега Ковальчука", L"Олегу Ковальчуку", L"Олега Ковальчука", L"Олегом Ковальчуком",
          L"Олеге Ковальчуке"}},
        {L"Ольга Ковальчук",
         {L"Ольги Ковальчук", L"Ольге Ковальчук", L"Ольгу Ковальчук", L"Ольгой Ковальчук",
          L"Ольге Ковальчук"}},
        {L"Ковальчук Ольга",
         {L"Ковальчук Ольги", L"Ковальчук Ольге", L"Ковальчук Ольгу", L"Ковальчук Ольгой",
          L"Ковальчук Ольге"}},
        {L"Гаяне Ашотовна Карапетян",
         {L"Гаяне Ашотовны Карапетян", L"Гаяне Ашотовне Карапетян", L"Гаяне Ашотовну Карапетян",
          L"Гаяне Ашотовной Карапетян", L"Гаяне Ашотовне Карапетян"}},
        {L"Карапетян Гаяне Ашотовна",
         {L"Карапетян Гаяне Ашотовны", L"Карапетян Гаяне Ашотовне", L"Карапетян Гаяне Ашотовну",
          L"Карапетян Гаяне Ашотовной", L"Карапетян Гаяне Ашотовне"}},
        {L"Мария Ивановна Сорока",
         {L"Марии Ивановны Сороки", L"Марии Ивановне Сороке", L"Марию Ивановну Сороку",
          L"Марией Ивановной Сорокой", L"Марии Ивановне Сороке"}},
    });
}

// The installed first names tell a gender the first name's ending does not: a man's name in -а
// (Никита, Илья) makes his surname a man's, a woman's name in another letter (Гаяне) a woman's.
TEST_P(NameClasses, TheInstalledFirstNamesTellTheGender)
{
    auto names = std::make_shared<FirstNameTable>();
    names->Add(L"Никита", NameGenderCode::Male);
    names->Add(L"Илья", NameGenderCode::Male);
    names->Add(L"Гаяне", NameGenderCode::Female);
    const auto previous = SetFirstNameTable(names);
    Expect({
        {L"Никита Ковальчук",
         {L"Никиты Ковальчука", L"Никите Ковальчуку", L"Никиту Ковальчука", L"Никитой Ковальчуком",
          L"Никите Ковальчуке"}},
        {L"Ковальчук Илья",
         {L"Ковальчука Ильи", L"Ковальчуку Илье", L"Ковальчука Илью", L"Ковальчуком Ильей",
          L"Ковальчуке Илье"}},
        {L"Гаяне Карапетян",
         {L"Гаяне Карапетян", L"Гаяне Карапетян", L"Гаяне Карапетян", L"Гаяне Карапетян",
          L"Гаяне Карапетян"}},
    });
    SetFirstNameTable(previous);
}

// A capitalised word behind a common noun the tagged lexicon knows, which reads as a genitive or
// takes no ending, is that noun's complement and stays, behind a thing's noun as behind a body's;
// behind a person's noun, or beside a first name, it is a person's name and declines.
TEST_P(NameClasses, AGenitiveBehindACommonNounIsNoPersonsName)
{
    Expect({
        {L"Управление Росреестра",
         {L"Управления Росреестра", L"Управлению Росреестра", L"Управление Росреестра",
          L"Управлением Росреестра", L"Управлении Росреестра"}},
        {L"Министерство Финансов",
         {L"Министерства Финансов", L"Министерству Финансов", L"Министерство Финансов",
          L"Министерством Финансов", L"Министерстве Финансов"}},
        {L"Комитет Госдумы",
         {L"Комитета Госдумы", L"Комитету Госдумы", L"Комитет Госдумы", L"Комитетом Госдумы",
          L"Комитете Госдумы"}},
        {L"Фонд Сколково",
         {L"Фонда Сколково", L"Фонду Сколково", L"Фонд Сколково", L"Фондом Сколково",
          L"Фонде Сколково"}},
        {L"Отдел Кадров",
         {L"Отдела Кадров", L"Отделу Кадров", L"Отдел Кадров", L"Отделом Кадров",
          L"Отделе Кадров"}},
        {L"Музей Пушкина",
         {L"Музея Пушкина", L"Музею Пушкина", L"Музей Пушкина", L"Музеем Пушкина",
          L"Музее Пушкина"}},
        {L"улица Ленина",
         {L"улицы Ленина", L"улице Ленина", L"улицу Ленина", L"улицей Ленина", L"улице Ленина"}},
        {L"переулок Гоголя",
         {L"переулка Гоголя", L"переулку Гоголя", L"переулок Гоголя", L"переулком Гоголя",
          L"переулке Гоголя"}},
        {L"площадь Пушкина",
         {L"площади Пушкина", L"площади Пушкина", L"площадь Пушкина", L"площадью Пушкина",
          L"площади Пушкина"}},
        {L"улица Петрова",
         {L"улицы Петрова", L"улице Петрова", L"улицу Петрова", L"улицей Петрова",
          L"улице Петрова"}},
        {L"гражданка Иванова",
         {L"гражданки Ивановой", L"гражданке Ивановой", L"гражданку Иванову",
          L"гражданкой Ивановой", L"гражданке Ивановой"}},
        {L"Иванов Олег",
         {L"Иванова Олега", L"Иванову Олегу", L"Иванова Олега", L"Ивановым Олегом",
          L"Иванове Олеге"}},
        {L"Анна Петрова",
         {L"Анны Петровой", L"Анне Петровой", L"Анну Петрову", L"Анной Петровой",
          L"Анне Петровой"}},
    });
}

// Without the word file and the tagged lexicon the names' compiled ending tables still give each
// name its endings: a name declines, or stays as typed, and never loses its ending.
TEST_P(NameClasses, NamesKeepTheirEndingsWithoutTheWordFileAndTheLexicon)
{
    RecordingMessageSink messages; // the missing file is told here, not in a window
    const auto words = declension::SetLexicon(declension::Lexicon::Open(
        wxString::FromUTF8(testing::TempDir()) + L"no-words-for-names.tsv"));
    const auto grammar = declension::SetWordGrammar(nullptr);
    Expect({
        {L"Иванов Иван Иванович",
         {L"Иванова Ивана Ивановича", L"Иванову Ивану Ивановичу", L"Иванова Ивана Ивановича",
          L"Ивановым Иваном Ивановичем", L"Иванове Иване Ивановиче"}},
        {L"Смирнова Анна Петровна",
         {L"Смирновой Анны Петровны", L"Смирновой Анне Петровне", L"Смирнову Анну Петровну",
          L"Смирновой Анной Петровной", L"Смирновой Анне Петровне"}},
        {L"Пушкин Александр Сергеевич",
         {L"Пушкина Александра Сергеевича", L"Пушкину Александру Сергеевичу",
          L"Пушкина Александра Сергеевича", L"Пушкиным Александром Сергеевичем",
          L"Пушкине Александре Сергеевиче"}},
        {L"Толстая Мария Ильинична",
         {L"Толстой Марии Ильиничны", L"Толстой Марии Ильиничне", L"Толстую Марию Ильиничну",
          L"Толстой Марией Ильиничной", L"Толстой Марии Ильиничне"}},
    });
    declension::SetWordGrammar(grammar);
    declension::SetLexicon(words);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheDictionary, NameClasses, ::testing::Bool());

} // namespace
} // namespace varek
