// Tests of declining a full name: every shape of name, hyphenated halves, fleeting vowels.
#include "declension/declension.h"
#include "platform/database.h"
#include "platform/messages.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <array>

namespace varek {
namespace {

// A value and its forms for the field cases 1 to 7 (4 and 5 are both the accusative).
struct NameForms {
    const wchar_t* value;
    std::array<const wchar_t*, 7> forms;
};

void ExpectFullNames(std::initializer_list<NameForms> rows)
{
    for (const NameForms& row : rows) {
        for (int c = 1; c <= 7; ++c) {
            EXPECT_EQ(DeclineFullName(row.value, FieldCaseCode{c}), row.forms[c - 1])
                << row.value << " case " << c;
        }
    }
}

TEST(DeclineFullName, EveryShapeOfNameComesOutWholeAndDeclinedPartByPart)
{
    ExpectFullNames({
        {L"Петров Борис",
         {L"Петров Борис", L"Петрова Бориса", L"Петрову Борису", L"Петрова Бориса",
          L"Петрова Бориса", L"Петровым Борисом", L"Петрове Борисе"}},
        {L"Борис Петров",
         {L"Борис Петров", L"Бориса Петрова", L"Борису Петрову", L"Бориса Петрова",
          L"Бориса Петрова", L"Борисом Петровым", L"Борисе Петрове"}},
        {L"Сидорова Мария",
         {L"Сидорова Мария", L"Сидоровой Марии", L"Сидоровой Марии", L"Сидорову Марию",
          L"Сидорову Марию", L"Сидоровой Марией", L"Сидоровой Марии"}},
        {L"Иванов Иван Иванович",
         {L"Иванов Иван Иванович", L"Иванова Ивана Ивановича", L"Иванову Ивану Ивановичу",
          L"Иванова Ивана Ивановича", L"Иванова Ивана Ивановича", L"Ивановым Иваном Ивановичем",
          L"Иванове Иване Ивановиче"}},
        {L"Анна Петровна Смирнова",
         {L"Анна Петровна Смирнова", L"Анны Петровны Смирновой", L"Анне Петровне Смирновой",
          L"Анну Петровну Смирнову", L"Анну Петровну Смирнову", L"Анной Петровной Смирновой",
          L"Анне Петровне Смирновой"}},
        {L"Иванов И. И.",
         {L"Иванов И. И.", L"Иванова И. И.", L"Иванову И. И.", L"Иванова И. И.", L"Иванова И. И.",
          L"Ивановым И. И.", L"Иванове И. И."}},
        // As the name field writes two initials.
        {L"Иванова И.&nbsp;И.",
         {L"Иванова И.&nbsp;И.", L"Ивановой И.&nbsp;И.", L"Ивановой И.&nbsp;И.",
          L"Иванову И.&nbsp;И.", L"Иванову И.&nbsp;И.", L"Ивановой И.&nbsp;И.",
          L"Ивановой И.&nbsp;И."}},
        {L"И.И. Иванов",
         {L"И.И. Иванов", L"И.И. Иванова", L"И.И. Иванову", L"И.И. Иванова", L"И.И. Иванова",
          L"И.И. Ивановым", L"И.И. Иванове"}},
        {L"И.И.Петрова",
         {L"И.И.Петрова", L"И.И.Петровой", L"И.И.Петровой", L"И.И.Петрову", L"И.И.Петрову",
          L"И.И.Петровой", L"И.И.Петровой"}},
        {L"Алиев Ильхам Гейдар оглы",
         {L"Алиев Ильхам Гейдар оглы", L"Алиева Ильхама Гейдар оглы", L"Алиеву Ильхаму Гейдар оглы",
          L"Алиева Ильхама Гейдар оглы", L"Алиева Ильхама Гейдар оглы",
          L"Алиевым Ильхамом Гейдар оглы", L"Алиеве Ильхаме Гейдар оглы"}},
        {L"Алиева Лейла Гейдар кызы",
         {L"Алиева Лейла Гейдар кызы", L"Алиевой Лейлы Гейдар кызы", L"Алиевой Лейле Гейдар кызы",
          L"Алиеву Лейлу Гейдар кызы", L"Алиеву Лейлу Гейдар кызы", L"Алиевой Лейлой Гейдар кызы",
          L"Алиевой Лейле Гейдар кызы"}},
        {L"ИВАНОВ ИВАН ИВАНОВИЧ",
         {L"ИВАНОВ ИВАН ИВАНОВИЧ", L"ИВАНОВА ИВАНА ИВАНОВИЧА", L"ИВАНОВУ ИВАНУ ИВАНОВИЧУ",
          L"ИВАНОВА ИВАНА ИВАНОВИЧА", L"ИВАНОВА ИВАНА ИВАНОВИЧА", L"ИВАНОВЫМ ИВАНОМ ИВАНОВИЧЕМ",
          L"ИВАНОВЕ ИВАНЕ ИВАНОВИЧЕ"}},
        // The spacing between the words is kept.
        {L" Петров  Борис ",
         {L" Петров  Борис ", L" Петрова  Бориса ", L" Петрову  Борису ", L" Петрова  Бориса ",
          L" Петрова  Бориса ", L" Петровым  Борисом ", L" Петрове  Борисе "}},
    });
}

TEST(DeclineFullName, EachHalfOfAHyphenatedNameIsDeclined)
{
    ExpectFullNames({
        {L"Петров-Водкин Кузьма Сергеевич",
         {L"Петров-Водкин Кузьма Сергеевич", L"Петрова-Водкина Кузьмы Сергеевича",
          L"Петрову-Водкину Кузьме Сергеевичу", L"Петрова-Водкина Кузьму Сергеевича",
          L"Петрова-Водкина Кузьму Сергеевича", L"Петровым-Водкиным Кузьмой Сергеевичем",
          L"Петрове-Водкине Кузьме Сергеевиче"}},
        {L"Римский-Корсаков Николай Андреевич",
         {L"Римский-Корсаков Николай Андреевич", L"Римского-Корсакова Николая Андреевича",
          L"Римскому-Корсакову Николаю Андреевичу", L"Римского-Корсакова Николая Андреевича",
          L"Римского-Корсакова Николая Андреевича", L"Римским-Корсаковым Николаем Андреевичем",
          L"Римском-Корсакове Николае Андреевиче"}},
        {L"Петрова-Водкина Анна-Мария Ивановна",
         {L"Петрова-Водкина Анна-Мария Ивановна", L"Петровой-Водкиной Анны-Марии Ивановны",
          L"Петровой-Водкиной Анне-Марии Ивановне", L"Петрову-Водкину Анну-Марию Ивановну",
          L"Петрову-Водкину Анну-Марию Ивановну", L"Петровой-Водкиной Анной-Марией Ивановной",
          L"Петровой-Водкиной Анне-Марии Ивановне"}},
    });
}

TEST(DeclineFullName, FleetingVowelOfOnokAndUnstressedEmAfterTse)
{
    ExpectFullNames({
        {L"Ковалёнок Иван Петрович",
         {L"Ковалёнок Иван Петрович", L"Ковалёнка Ивана Петровича", L"Ковалёнку Ивану Петровичу",
          L"Ковалёнка Ивана Петровича", L"Ковалёнка Ивана Петровича",
          L"Ковалёнком Иваном Петровичем", L"Ковалёнке Иване Петровиче"}},
        {L"Лапёнок Олег",
         {L"Лапёнок Олег", L"Лапёнка Олега", L"Лапёнку Олегу", L"Лапёнка Олега", L"Лапёнка Олега",
          L"Лапёнком Олегом", L"Лапёнке Олеге"}},
        // A woman's surname in a consonant does not change.
        {L"Ковалёнок Анна Петровна",
         {L"Ковалёнок Анна Петровна", L"Ковалёнок Анны Петровны", L"Ковалёнок Анне Петровне",
          L"Ковалёнок Анну Петровну", L"Ковалёнок Анну Петровну", L"Ковалёнок Анной Петровной",
          L"Ковалёнок Анне Петровне"}},
        {L"Шульц Иван Иванович",
         {L"Шульц Иван Иванович", L"Шульца Ивана Ивановича", L"Шульцу Ивану Ивановичу",
          L"Шульца Ивана Ивановича", L"Шульца Ивана Ивановича", L"Шульцем Иваном Ивановичем",
          L"Шульце Иване Ивановиче"}},
        {L"Лифшиц Марк",
         {L"Лифшиц Марк", L"Лифшица Марка", L"Лифшицу Марку", L"Лифшица Марка", L"Лифшица Марка",
          L"Лифшицем Марком", L"Лифшице Марке"}},
    });
}

TEST(DeclineFullName, FixedFirstPartOfADoubleSurnameStays)
{
    ExpectFullNames({
        {L"Тер-Петросян Левон Акопович",
         {L"Тер-Петросян Левон Акопович", L"Тер-Петросяна Левона Акоповича",
          L"Тер-Петросяну Левону Акоповичу", L"Тер-Петросяна Левона Акоповича",
          L"Тер-Петросяна Левона Акоповича", L"Тер-Петросяном Левоном Акоповичем",
          L"Тер-Петросяне Левоне Акоповиче"}},
        {L"Бонч-Бруевич Владимир Дмитриевич",
         {L"Бонч-Бруевич Владимир Дмитриевич", L"Бонч-Бруевича Владимира Дмитриевича",
          L"Бонч-Бруевичу Владимиру Дмитриевичу", L"Бонч-Бруевича Владимира Дмитриевича",
          L"Бонч-Бруевича Владимира Дмитриевича", L"Бонч-Бруевичем Владимиром Дмитриевичем",
          L"Бонч-Бруевиче Владимире Дмитриевиче"}},
        {L"Грум-Гржимайло Григорий Ефимович",
         {L"Грум-Гржимайло Григорий Ефимович", L"Грум-Гржимайло Григория Ефимовича",
          L"Грум-Гржимайло Григорию Ефимовичу", L"Грум-Гржимайло Григория Ефимовича",
          L"Грум-Гржимайло Григория Ефимовича", L"Грум-Гржимайло Григорием Ефимовичем",
          L"Грум-Гржимайло Григории Ефимовиче"}},
        {L"Семёнов-Тян-Шанский Пётр Петрович",
         {L"Семёнов-Тян-Шанский Пётр Петрович", L"Семёнова-Тян-Шанского Петра Петровича",
          L"Семёнову-Тян-Шанскому Петру Петровичу", L"Семёнова-Тян-Шанского Петра Петровича",
          L"Семёнова-Тян-Шанского Петра Петровича", L"Семёновым-Тян-Шанским Петром Петровичем",
          L"Семёнове-Тян-Шанском Петре Петровиче"}},
    });
}

TEST(DeclineSurname, OnokTseAndFixedFirstPartsByThemselves)
{
    struct Row {
        const wchar_t* value;
        std::array<const wchar_t*, 6> forms; // the field cases 1, 2, 3, 4, 6, 7
    };
    const Row rows[] = {
        {L"Ковалёнок",
         {L"Ковалёнок", L"Ковалёнка", L"Ковалёнку", L"Ковалёнка", L"Ковалёнком", L"Ковалёнке"}},
        {L"Шульц", {L"Шульц", L"Шульца", L"Шульцу", L"Шульца", L"Шульцем", L"Шульце"}},
        {L"Тер-Петросян",
         {L"Тер-Петросян", L"Тер-Петросяна", L"Тер-Петросяну", L"Тер-Петросяна", L"Тер-Петросяном",
          L"Тер-Петросяне"}},
        {L"Бонч-Бруевич",
         {L"Бонч-Бруевич", L"Бонч-Бруевича", L"Бонч-Бруевичу", L"Бонч-Бруевича", L"Бонч-Бруевичем",
          L"Бонч-Бруевиче"}},
        {L"Грум-Гржимайло",
         {L"Грум-Гржимайло", L"Грум-Гржимайло", L"Грум-Гржимайло", L"Грум-Гржимайло",
          L"Грум-Гржимайло", L"Грум-Гржимайло"}},
    };
    constexpr int kFieldCase[] = {1, 2, 3, 4, 6, 7};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < 6; ++i) {
            const FieldCaseCode c{kFieldCase[i]};
            EXPECT_EQ(DeclineSurname(row.value, GenderCode::Masculine, c), row.forms[i])
                << row.value << " case " << kFieldCase[i];
            // The surname-with-initials shape of the general entry.
            EXPECT_EQ(DeclineFieldValue(wxString(row.value) + L" И.И.", ValueType::Phrase,
                                        NumberWordGender::Masculine, c, Animacy::Inanimate),
                      wxString(row.forms[i]) + L" И.И.")
                << row.value << " case " << kFieldCase[i];
        }
    }
}

TEST(DeclineSurname, DeclinedAsASurnameOfTheGenderItsEndingOrTheCallerTells)
{
    struct Row {
        const wchar_t* value;
        GenderCode gender;
        std::array<const wchar_t*, 7> forms;
    };
    constexpr GenderCode kUnset = GenderCode::Unset;
    const Row rows[] = {
        {L"Иванова",
         kUnset,
         {L"Иванова", L"Ивановой", L"Ивановой", L"Иванову", L"Иванову", L"Ивановой", L"Ивановой"}},
        {L"Петров-Водкин",
         kUnset,
         {L"Петров-Водкин", L"Петрова-Водкина", L"Петрову-Водкину", L"Петрова-Водкина",
          L"Петрова-Водкина", L"Петровым-Водкиным", L"Петрове-Водкине"}},
        {L"Толстая",
         kUnset,
         {L"Толстая", L"Толстой", L"Толстой", L"Толстую", L"Толстую", L"Толстой", L"Толстой"}},
        {L"Крутой",
         kUnset,
         {L"Крутой", L"Крутого", L"Крутому", L"Крутого", L"Крутого", L"Крутым", L"Крутом"}},
        {L"Глинка",
         kUnset,
         {L"Глинка", L"Глинки", L"Глинке", L"Глинку", L"Глинку", L"Глинкой", L"Глинке"}},
        {L"Тихий",
         kUnset,
         {L"Тихий", L"Тихого", L"Тихому", L"Тихого", L"Тихого", L"Тихим", L"Тихом"}},
        {L"Горячий",
         kUnset,
         {L"Горячий", L"Горячего", L"Горячему", L"Горячего", L"Горячего", L"Горячим", L"Горячем"}},
        {L"Горячая",
         kUnset,
         {L"Горячая", L"Горячей", L"Горячей", L"Горячую", L"Горячую", L"Горячей", L"Горячей"}},
        {L"Афанасий",
         kUnset,
         {L"Афанасий", L"Афанасия", L"Афанасию", L"Афанасия", L"Афанасия", L"Афанасием",
          L"Афанасии"}},
        {L"Черных",
         kUnset,
         {L"Черных", L"Черных", L"Черных", L"Черных", L"Черных", L"Черных", L"Черных"}},
        {L"Король",
         kUnset,
         {L"Король", L"Короля", L"Королю", L"Короля", L"Короля", L"Королем", L"Короле"}},
        // The gender the interview knows wins over the ending.
        {L"Король",
         GenderCode::Feminine,
         {L"Король", L"Король", L"Король", L"Король", L"Король", L"Король", L"Король"}},
        // A man's surname in -ина is no woman's possessive form but a noun in -а.
        {L"Галина",
         GenderCode::Masculine,
         {L"Галина", L"Галины", L"Галине", L"Галину", L"Галину", L"Галиной", L"Галине"}},
    };
    for (const Row& row : rows) {
        for (int c = 1; c <= 7; ++c) {
            EXPECT_EQ(DeclineSurname(row.value, row.gender, FieldCaseCode{c}), row.forms[c - 1])
                << row.value << " case " << c;
        }
    }
}

// A particle inside a foreign name (де, ван, фон) stays and the surname behind it declines by
// its own rules; a double surname whose last part never changes keeps its first part too.
TEST(DeclineFullName, ParticlesOfForeignNamesStayAndTheSurnameBehindThemDeclines)
{
    ExpectFullNames({
        {L"Жан де Лафонтен",
         {L"Жан де Лафонтен", L"Жана де Лафонтена", L"Жану де Лафонтену", L"Жана де Лафонтена",
          L"Жана де Лафонтена", L"Жаном де Лафонтеном", L"Жане де Лафонтене"}},
        {L"Винсент ван Гог",
         {L"Винсент ван Гог", L"Винсента ван Гога", L"Винсенту ван Гогу", L"Винсента ван Гога",
          L"Винсента ван Гога", L"Винсентом ван Гогом", L"Винсенте ван Гоге"}},
        {L"Сандро да Винчи",
         {L"Сандро да Винчи", L"Сандро да Винчи", L"Сандро да Винчи", L"Сандро да Винчи",
          L"Сандро да Винчи", L"Сандро да Винчи", L"Сандро да Винчи"}},
        {L"Пьер Жолио-Кюри",
         {L"Пьер Жолио-Кюри", L"Пьера Жолио-Кюри", L"Пьеру Жолио-Кюри", L"Пьера Жолио-Кюри",
          L"Пьера Жолио-Кюри", L"Пьером Жолио-Кюри", L"Пьере Жолио-Кюри"}},
    });
}

// Three names with no patronymic: a first name, a second one and a surname, each declined; where
// the first has a surname's shape the roles cannot be told and the name stays as typed rather
// than half declined. A particle typed with a capital stays as a lower-case one does.
TEST(DeclineFullName, ThreeNamesWithNoPatronymicDeclineWholeOrStay)
{
    ExpectFullNames({
        {L"Жан Поль Сартр",
         {L"Жан Поль Сартр", L"Жана Поля Сартра", L"Жану Полю Сартру", L"Жана Поля Сартра",
          L"Жана Поля Сартра", L"Жаном Полем Сартром", L"Жане Поле Сартре"}},
        {L"Мартин Лютер Кинг",
         {L"Мартин Лютер Кинг", L"Мартина Лютера Кинга", L"Мартину Лютеру Кингу",
          L"Мартина Лютера Кинга", L"Мартина Лютера Кинга", L"Мартином Лютером Кингом",
          L"Мартине Лютере Кинге"}},
        {L"Петров Иван Сидор",
         {L"Петров Иван Сидор", L"Петров Иван Сидор", L"Петров Иван Сидор", L"Петров Иван Сидор",
          L"Петров Иван Сидор", L"Петров Иван Сидор", L"Петров Иван Сидор"}},
        {L"Ван Гог",
         {L"Ван Гог", L"Ван Гога", L"Ван Гогу", L"Ван Гога", L"Ван Гога", L"Ван Гогом",
          L"Ван Гоге"}},
    });
}

// An abbreviation in front of a name (a legal form) stays; it was declined as a name ("ИПА
// Соколова"). A name all in capitals declines.
TEST(DeclineFullName, AnAbbreviationInFrontOfANameStays)
{
    ExpectFullNames({
        {L"ИП Соколов",
         {L"ИП Соколов", L"ИП Соколова", L"ИП Соколову", L"ИП Соколова", L"ИП Соколова",
          L"ИП Соколовым", L"ИП Соколове"}},
        {L"КФХ Белова Анна Сергеевна",
         {L"КФХ Белова Анна Сергеевна", L"КФХ Беловой Анны Сергеевны",
          L"КФХ Беловой Анне Сергеевне", L"КФХ Белову Анну Сергеевну", L"КФХ Белову Анну Сергеевну",
          L"КФХ Беловой Анной Сергеевной", L"КФХ Беловой Анне Сергеевне"}},
        {L"ИВАНОВ ИВАН",
         {L"ИВАНОВ ИВАН", L"ИВАНОВА ИВАНА", L"ИВАНОВУ ИВАНУ", L"ИВАНОВА ИВАНА", L"ИВАНОВА ИВАНА",
          L"ИВАНОВЫМ ИВАНОМ", L"ИВАНОВЕ ИВАНЕ"}},
    });
}

TEST(DeclineFullName, NamesTakeTheirOwnRussianEndings)
{
    ExpectFullNames({
        {L"Толстой Лев Николаевич",
         {L"Толстой Лев Николаевич", L"Толстого Льва Николаевича", L"Толстому Льву Николаевичу",
          L"Толстого Льва Николаевича", L"Толстого Льва Николаевича", L"Толстым Львом Николаевичем",
          L"Толстом Льве Николаевиче"}},
        {L"Белый Павел Петрович",
         {L"Белый Павел Петрович", L"Белого Павла Петровича", L"Белому Павлу Петровичу",
          L"Белого Павла Петровича", L"Белого Павла Петровича", L"Белым Павлом Петровичем",
          L"Белом Павле Петровиче"}},
        {L"Крутой Пётр Олегович",
         {L"Крутой Пётр Олегович", L"Крутого Петра Олеговича", L"Крутому Петру Олеговичу",
          L"Крутого Петра Олеговича", L"Крутого Петра Олеговича", L"Крутым Петром Олеговичем",
          L"Крутом Петре Олеговиче"}},
        {L"Тихая Мария Ивановна",
         {L"Тихая Мария Ивановна", L"Тихой Марии Ивановны", L"Тихой Марии Ивановне",
          L"Тихую Марию Ивановну", L"Тихую Марию Ивановну", L"Тихой Марией Ивановной",
          L"Тихой Марии Ивановне"}},
        {L"Толстая Юлия Львовна",
         {L"Толстая Юлия Львовна", L"Толстой Юлии Львовны", L"Толстой Юлии Львовне",
          L"Толстую Юлию Львовну", L"Толстую Юлию Львовну", L"Толстой Юлией Львовной",
          L"Толстой Юлии Львовне"}},
        {L"Король Любовь Ивановна",
         {L"Король Любовь Ивановна", L"Король Любови Ивановны", L"Король Любови Ивановне",
          L"Король Любовь Ивановну", L"Король Любовь Ивановну", L"Король Любовью Ивановной",
          L"Король Любови Ивановне"}},
        {L"Бондарь Нинель Петровна",
         {L"Бондарь Нинель Петровна", L"Бондарь Нинели Петровны", L"Бондарь Нинели Петровне",
          L"Бондарь Нинель Петровну", L"Бондарь Нинель Петровну", L"Бондарь Нинелью Петровной",
          L"Бондарь Нинели Петровне"}},
        {L"Журавель Лидия Олеговна",
         {L"Журавель Лидия Олеговна", L"Журавель Лидии Олеговны", L"Журавель Лидии Олеговне",
          L"Журавель Лидию Олеговну", L"Журавель Лидию Олеговну", L"Журавель Лидией Олеговной",
          L"Журавель Лидии Олеговне"}},
        {L"Смирнов Алексей Юрьевич",
         {L"Смирнов Алексей Юрьевич", L"Смирнова Алексея Юрьевича", L"Смирнову Алексею Юрьевичу",
          L"Смирнова Алексея Юрьевича", L"Смирнова Алексея Юрьевича",
          L"Смирновым Алексеем Юрьевичем", L"Смирнове Алексее Юрьевиче"}},
        {L"Орлов Тимофей Валерьевич",
         {L"Орлов Тимофей Валерьевич", L"Орлова Тимофея Валерьевича", L"Орлову Тимофею Валерьевичу",
          L"Орлова Тимофея Валерьевича", L"Орлова Тимофея Валерьевича",
          L"Орловым Тимофеем Валерьевичем", L"Орлове Тимофее Валерьевиче"}},
        {L"Лебедев Юрий Павлович",
         {L"Лебедев Юрий Павлович", L"Лебедева Юрия Павловича", L"Лебедеву Юрию Павловичу",
          L"Лебедева Юрия Павловича", L"Лебедева Юрия Павловича", L"Лебедевым Юрием Павловичем",
          L"Лебедеве Юрии Павловиче"}},
        {L"Ковалев Валерий Петрович",
         {L"Ковалев Валерий Петрович", L"Ковалева Валерия Петровича", L"Ковалеву Валерию Петровичу",
          L"Ковалева Валерия Петровича", L"Ковалева Валерия Петровича",
          L"Ковалевым Валерием Петровичем", L"Ковалеве Валерии Петровиче"}},
        {L"Фомина Галина Ильинична",
         {L"Фомина Галина Ильинична", L"Фоминой Галины Ильиничны", L"Фоминой Галине Ильиничне",
          L"Фомину Галину Ильиничну", L"Фомину Галину Ильиничну", L"Фоминой Галиной Ильиничной",
          L"Фоминой Галине Ильиничне"}},
        {L"Ирина Олеговна Попова",
         {L"Ирина Олеговна Попова", L"Ирины Олеговны Поповой", L"Ирине Олеговне Поповой",
          L"Ирину Олеговну Попову", L"Ирину Олеговну Попову", L"Ириной Олеговной Поповой",
          L"Ирине Олеговне Поповой"}},
        {L"Сомова Марина Юрьевна",
         {L"Сомова Марина Юрьевна", L"Сомовой Марины Юрьевны", L"Сомовой Марине Юрьевне",
          L"Сомову Марину Юрьевну", L"Сомову Марину Юрьевну", L"Сомовой Мариной Юрьевной",
          L"Сомовой Марине Юрьевне"}},
        {L"Белова Нина Павловна",
         {L"Белова Нина Павловна", L"Беловой Нины Павловны", L"Беловой Нине Павловне",
          L"Белову Нину Павловну", L"Белову Нину Павловну", L"Беловой Ниной Павловной",
          L"Беловой Нине Павловне"}},
        {L"Зуева София Петровна",
         {L"Зуева София Петровна", L"Зуевой Софии Петровны", L"Зуевой Софии Петровне",
          L"Зуеву Софию Петровну", L"Зуеву Софию Петровну", L"Зуевой Софией Петровной",
          L"Зуевой Софии Петровне"}},
        {L"Лунина Анастасия Петровна",
         {L"Лунина Анастасия Петровна", L"Луниной Анастасии Петровны",
          L"Луниной Анастасии Петровне", L"Лунину Анастасию Петровну", L"Лунину Анастасию Петровну",
          L"Луниной Анастасией Петровной", L"Луниной Анастасии Петровне"}},
        // Ия's и is its stem's only vowel: the dative and prepositional are Ие, as for -я.
        {L"Осипова Ия Петровна",
         {L"Осипова Ия Петровна", L"Осиповой Ии Петровны", L"Осиповой Ие Петровне",
          L"Осипову Ию Петровну", L"Осипову Ию Петровну", L"Осиповой Ией Петровной",
          L"Осиповой Ие Петровне"}},
    });
}

class FirstNameTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = wxFileName::CreateTempFileName(L"varek-names");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxMkdir(folder));
        path = folder + L"/serv.mdb";
    }
    void TearDown() override
    {
        SetFirstNameTable(previous);
        wxRemoveFile(path);
        wxRmdir(folder);
    }
    void WriteNames()
    {
        SqliteDatabase database;
        ASSERT_TRUE(database.Open(path, SqliteDatabase::OpenMode::Create));
        database.Execute(L"CREATE TABLE names (uid VARCHAR(255), gender INTEGER)");
        database.Execute(L"INSERT INTO names VALUES ('ГАЛИНА', 1), ('САША', 3), ('НИКИТА', 2)");
    }
    wxString folder;
    wxString path;
    std::shared_ptr<const FirstNameTable> previous = SetFirstNameTable(nullptr);
};

TEST_F(FirstNameTableTest, KnownFirstNamesDecideOrderAndGender)
{
    WriteNames();
    const std::shared_ptr<const FirstNameTable> table = LoadFirstNameTable(path);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 3u);
    EXPECT_EQ(table->Find(L"галина"), NameGenderCode::Female);
    EXPECT_EQ(table->Find(L"петров"), std::nullopt);
    SetFirstNameTable(table);

    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        // Both words end like a surname; the table tells the first name in either order.
        {L"Галина Фомина", L"Галины Фоминой"},
        {L"Фомина Галина", L"Фоминой Галины"},
        // A lone known first name takes the first-name endings.
        {L"Галина", L"Галины"},
        // A unisex name leaves the gender to the surname; a man's name gives it.
        {L"Саша Петрова", L"Саши Петровой"},
        {L"Никита Король", L"Никиты Короля"},
    };
    for (const auto& [value, genitive] : cases)
        EXPECT_EQ(DeclineFullName(value, FieldCaseCode::Genitive), genitive) << value;
    EXPECT_EQ(DeclinePersonNamePart(L"Галина", NumberWordGender::Feminine, FieldCaseCode::Dative),
              L"Галине");
    // In a phrase field a known first name and a surname are a name too, alone or behind a
    // title.
    const std::pair<const wchar_t*, const wchar_t*> phrases[] = {
        {L"Галина Фомина", L"Галины Фоминой"},
        {L"арендатор Фомина Галина", L"арендатора Фоминой Галины"},
    };
    for (const auto& [value, genitive] : phrases) {
        EXPECT_EQ(DeclineFieldValue(value, ValueType::Phrase, NumberWordGender::Masculine,
                                    FieldCaseCode::Genitive, Animacy::Inanimate),
                  genitive)
            << value;
    }
}

TEST_F(FirstNameTableTest, MissingOrBrokenFileGivesNull)
{
    RecordingMessageSink messages; // the service database's door tells them
    EXPECT_EQ(LoadFirstNameTable(path), nullptr);

    wxFile file(path, wxFile::write);
    file.Write("this is not a database, only some text that is long enough to be read", 70);
    file.Close();
    EXPECT_EQ(LoadFirstNameTable(path), nullptr);
}

} // namespace
} // namespace varek

namespace varek {
namespace {

// The gender a name tells is the one its declension takes; a text that is no person's name, or
// a foreign name no table knows, tells none.
TEST_F(FirstNameTableTest, AGenderIsTheOneTheNameIsDeclinedInAndNoneForOtherTexts)
{
    struct Row {
        const wchar_t* value;
        GenderCode withoutTable;
        GenderCode withTable;
    };
    const GenderCode f = GenderCode::Feminine;
    const GenderCode m = GenderCode::Masculine;
    const GenderCode none = GenderCode::Unset;
    const Row rows[] = {
        {L"Иванова Анна Петровна", f, f},
        {L"Иванов Иван Иванович", m, m},
        {L"Никита Сергеевич Петров", m, m},
        {L"Алиев Ильхам Гейдар оглы", m, m},
        {L"Гаспарян Анна", f, f},
        {L"Гаспарян Армен", m, m},
        {L"Петрова", f, f},
        {L"Иванова А.&nbsp;П.", f, f},
        {L"И.И. Иванов", m, m},
        {L"Grace Miller", none, f},
        {L"Oliver Grant", none, m},
        {L"ООО «Ромашка»", none, none},
        {L"Harbour Supplies LLC", none, none},
        {L"генеральный директор", none, none},
        {L"Дом 12", none, none},
        {L"", none, none},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GenderOfPersonName(row.value), row.withoutTable) << wxString(row.value);
    }
    auto table = std::make_shared<FirstNameTable>();
    table->Add(L"GRACE", NameGenderCode::Female);
    table->Add(L"OLIVER", NameGenderCode::Male);
    SetFirstNameTable(table);
    for (const Row& row : rows) {
        EXPECT_EQ(GenderOfPersonName(row.value), row.withTable) << wxString(row.value);
        // The words that agree and the declined name tell the same person.
        if (row.withTable != GenderCode::Unset && row.value[0] >= 0x400) {
            EXPECT_EQ(DeclineFullName(row.value, row.withTable, FieldCaseCode::Genitive),
                      DeclineFullName(row.value, FieldCaseCode::Genitive))
                << wxString(row.value);
        }
    }
}

} // namespace
} // namespace varek
