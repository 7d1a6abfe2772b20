// Cases of words of two to four letters.
#include "declension/word_rules/engine.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

namespace varek::declension {
namespace {

// Cell values no classifier writes: a cell that still holds one was left untouched. Where an
// adjectival paradigm reads the animacy cell, the case gives the value it starts with.
constexpr GenderCode kUntouched = GenderCode{9};
constexpr int kSentinel = 7;

constexpr int kNom = 1, kGen = 2, kDat = 3, kAcc = 4, kIns = 6, kPrep = 7;
constexpr GenderCode M = GenderCode::Masculine, F = GenderCode::Feminine, N = GenderCode::Neuter,
                     P = GenderCode::Plural;

struct WordCase {
    const wchar_t* word;
    int fieldCase;
    int animacyIn;
    const wchar_t* expected;
    GenderCode gender;
    int animacyOut;
};

void Check(std::span<const WordCase> cases)
{
    for (const WordCase& c : cases) {
        GenderCode gender = kUntouched;
        Animacy animacy{c.animacyIn};
        EXPECT_EQ(DeclineWord(c.word, FieldCaseCode{c.fieldCase}, gender, animacy), c.expected)
            << c.word << " case " << c.fieldCase;
        EXPECT_EQ(gender, c.gender) << c.word;
        EXPECT_EQ(static_cast<int>(animacy), c.animacyOut) << c.word;
    }
}

TEST(ShortWords, TwoAndThreeLetters)
{
    const WordCase cases[] = {
        {L"аб", kGen, kSentinel, L"аб", kUntouched, kSentinel},
        {L"Юг", kGen, kSentinel, L"Юг", kUntouched, kSentinel},
        {L"юг", kIns, kSentinel, L"югом", M, 0},
        {L"еж", kAcc, kSentinel, L"ежа", M, 1},
        {L"ёж", kGen, kSentinel, L"ёжа", M, 1},
        {L"он", kPrep, kSentinel, L"нем", M, 0},
        {L"ты", kIns, kSentinel, L"тобой", M, 1},
        {L"вы", kNom, kSentinel, L"вы", P, 1},
        {L"щи", kGen, kSentinel, L"щей", P, 0},
        // те: the row writes 0 before the paradigm, so the accusative never takes the genitive.
        {L"те", kAcc, 1, L"те", P, 0},
        {L"те", kGen, 1, L"тех", P, 0},
        {L"те", kIns, 1, L"теми", P, 0},
        {L"кию", kGen, kSentinel, L"кию", kUntouched, kSentinel},
        {L"шею", kGen, kSentinel, L"шею", kUntouched, kSentinel},
        {L"вёс", kGen, kSentinel, L"вёс", kUntouched, kSentinel},
        {L"вес", kGen, kSentinel, L"веса", M, 0},
        {L"ёрш", kNom, kSentinel, L"ерш", M, 1},
        {L"ёрш", kGen, kSentinel, L"ерша", M, 1},
        {L"лёд", kNom, kSentinel, L"лед", M, 0},
        {L"лёд", kGen, kSentinel, L"льда", M, 0},
        {L"лен", kGen, kSentinel, L"льна", M, 0},
        {L"пёс", kGen, kSentinel, L"пса", M, 1},
        {L"мёд", kGen, kSentinel, L"мёда", M, 0},
        {L"рёв", kGen, kSentinel, L"рёва", M, 0},
        {L"моё", kNom, kSentinel, L"мое", N, 0},
        {L"все", kAcc, 1, L"всех", P, 1},
        {L"все", kAcc, 0, L"все", P, 0},
        {L"мои", kAcc, 2, L"моих", P, 2},
        {L"эти", kAcc, 0, L"эти", P, 0},
        // мой and сей: the paradigm sees the caller's animacy, then 0 is written.
        {L"мой", kAcc, 1, L"моего", M, 0},
        {L"мой", kAcc, 0, L"мой", M, 0},
        {L"сей", kAcc, 1, L"сего", M, 0},
        {L"сей", kAcc, 0, L"сей", M, 0},
        {L"яна", kGen, kSentinel, L"яны", M, 1},
        {L"ира", kGen, kSentinel, L"иры", F, 1},
        {L"юга", kGen, kSentinel, L"югов", P, 0},
        {L"сыч", kAcc, kSentinel, L"сыча", M, 0},
        {L"вши", kAcc, kSentinel, L"вшей", P, 0},
        {L"уми", kNom, kSentinel, L"умы", P, 0},
        {L"оба", kDat, kSentinel, L"обоим", P, 0},
        {L"два", kIns, kSentinel, L"двумя", P, 0},
        {L"имя", kGen, kSentinel, L"имени", N, 0},
        {L"кто", kPrep, kSentinel, L"ком", M, 1},
        {L"что", kAcc, kSentinel, L"что", N, 0},
        {L"тот", kIns, kSentinel, L"тем", M, 0},
        {L"гей", kNom, kSentinel, L"гей", M, 1},
        {L"гей", kGen, kSentinel, L"гея", M, 1},
        {L"бой", kPrep, kSentinel, L"бое", M, 0},
        {L"сто", kGen, kSentinel, L"ста", P, 0},
        {L"дно", kIns, kSentinel, L"дном", N, 0},
        {L"осы", kAcc, kSentinel, L"ос", P, 1},
        {L"рты", kGen, kSentinel, L"ртов", P, 0},
        // A case above 6 gives the stem and still writes the cells.
        {L"юг", 8, kSentinel, L"юг", M, 0},
        {L"ель", 8, kSentinel, L"ел", F, 0},
    };
    Check(cases);
}

TEST(ShortWords, FourLettersOtherAndA)
{
    const WordCase cases[] = {
        {L"бука", kGen, kSentinel, L"бука", kUntouched, kSentinel},
        {L"Вера", kGen, kSentinel, L"Вера", kUntouched, kSentinel},
        {L"рагу", kGen, kSentinel, L"рагу", kUntouched, kSentinel},
        {L"меню", kGen, kSentinel, L"меню", kUntouched, kSentinel},
        {L"ab1z", kGen, kSentinel, L"ab1z", kUntouched, kSentinel},
        {L"тема", kGen, kSentinel, L"темы", F, 0},
        {L"тёма", kGen, kSentinel, L"тёмы", M, 1},
        {L"елка", kGen, kSentinel, L"елки", F, 0},
        {L"ёлка", kIns, kSentinel, L"ёлкой", F, 0},
        {L"сёла", kGen, kSentinel, L"сёл", P, 0},
        {L"тёща", kIns, kSentinel, L"тёщей", F, 1},
        {L"своё", kNom, kSentinel, L"свое", N, 0},
        {L"твоё", kGen, kSentinel, L"твоего", N, 0},
        {L"дура", kIns, kSentinel, L"дурой", F, 0},
        {L"шура", kIns, kSentinel, L"шурой", F, 1},
        {L"ядра", kGen, kSentinel, L"ядер", F, 0},
        {L"года", kNom, kSentinel, L"годы", P, 0},
        {L"года", kGen, kSentinel, L"лет", P, 0},
        {L"маша", kGen, kSentinel, L"маши", F, 0},
        {L"даша", kGen, kSentinel, L"даши", F, 1},
        {L"миша", kIns, kSentinel, L"мишей", M, 1},
        {L"юнга", kGen, kSentinel, L"юнги", M, 1},
        {L"лица", kAcc, kSentinel, L"лиц", P, 0},
        {L"крыж", kAcc, kSentinel, L"крыжа", M, 0},
        {L"рвач", kAcc, kSentinel, L"рвач", M, 1},
        {L"заяц", kGen, kSentinel, L"зайца", M, 1},
        {L"отец", kGen, kSentinel, L"отца", M, 1},
        {L"боец", kGen, kSentinel, L"бойца", M, 1},
        {L"елец", kGen, kSentinel, L"ельца", M, 0},
        {L"окна", kGen, kSentinel, L"окон", P, 0},
        {L"яйца", kGen, kSentinel, L"яиц", P, 0},
        {L"ключ", kIns, kSentinel, L"ключом", M, 0},
        {L"матч", kIns, kSentinel, L"матчем", M, 0},
        {L"мама", 8, kSentinel, L"мам", F, 1},
    };
    Check(cases);
}

TEST(ShortWords, FourLettersBeToZe)
{
    const WordCase cases[] = {
        {L"хлеб", kGen, kSentinel, L"хлеба", M, 0},
        {L"хлеб", kAcc, kSentinel, L"хлеб", M, 0},
        {L"араб", kAcc, kSentinel, L"араба", M, 1},
        {L"жлоб", kGen, kSentinel, L"жлоб", kUntouched, kSentinel},
        {L"Хлеб", kGen, kSentinel, L"Хлеб", kUntouched, kSentinel},
        {L"кафе", kGen, kSentinel, L"кафе", N, kSentinel},
        {L"бифе", kIns, kSentinel, L"бифе", kUntouched, kSentinel},
        {L"шале", kGen, kSentinel, L"шале", kUntouched, kSentinel},
        {L"пеле", kIns, kSentinel, L"пеле", N, kSentinel},
        {L"алые", kAcc, 0, L"алые", P, 0},
        {L"алые", kAcc, 1, L"алых", P, 1},
        {L"двое", kIns, kSentinel, L"двоими", P, 0},
        {L"двое", kAcc, kSentinel, L"двоих", P, 0},
        {L"море", kGen, kSentinel, L"моря", N, 0},
        {L"ложе", kGen, kSentinel, L"ложи", N, 0},
        {L"клев", kGen, kSentinel, L"клева", M, 0},
        {L"клёв", kGen, kSentinel, L"клёва", M, 0},
        {L"друг", kAcc, kSentinel, L"друга", M, 1},
        {L"швед", kDat, kSentinel, L"шведу", M, 1},
        {L"союз", kPrep, kSentinel, L"союзе", M, 0},
    };
    Check(cases);
}

TEST(ShortWords, FourLettersI)
{
    const WordCase cases[] = {
        {L"люди", kGen, kSentinel, L"людей", P, 1},
        {L"люди", kIns, kSentinel, L"людьми", P, 1},
        {L"свои", kAcc, 0, L"свои", P, 0},
        {L"свои", kAcc, 1, L"своих", P, 1},
        {L"быки", kAcc, kSentinel, L"быки", P, 1},
        {L"пяди", kAcc, kSentinel, L"пядей", P, 0},
        {L"одни", kAcc, kSentinel, L"одних", P, 0},
        {L"сами", kAcc, kSentinel, L"самих", P, 1},
        {L"юбки", kGen, kSentinel, L"юбок", P, 0},
        {L"ушки", kGen, kSentinel, L"ушек", P, 0},
        {L"ульи", kGen, kSentinel, L"ульев", P, 0},
        {L"сваи", kGen, kSentinel, L"свай", P, 0},
        {L"пони", kGen, kSentinel, L"пони", kUntouched, kSentinel},
        {L"щеки", kGen, kSentinel, L"щек", P, 0},
        {L"щёки", kGen, kSentinel, L"щёк", P, 0},
        {L"ерши", kAcc, kSentinel, L"ерши", P, 1},
        {L"дети", kDat, kSentinel, L"детям", P, 1},
    };
    Check(cases);
}

TEST(ShortWords, FourLettersShortIToTe)
{
    const WordCase cases[] = {
        {L"край", kGen, kSentinel, L"края", M, 0},
        {L"гной", kDat, kSentinel, L"гною", M, 0},
        {L"свой", kAcc, 1, L"своего", M, 0},
        {L"свой", kAcc, 0, L"свой", M, 0},
        {L"злой", kGen, kSentinel, L"злого", M, kSentinel},
        {L"злой", kAcc, 0, L"злой", M, 0},
        {L"юрий", kNom, kSentinel, L"юрий", M, 1},
        {L"юрий", kGen, kSentinel, L"юрия", M, 1},
        {L"займ", kGen, kSentinel, L"займа", M, 0},
        {L"займ", kNom, kSentinel, L"заем", M, 0},
        {L"заём", kNom, kSentinel, L"заем", M, 0},
        {L"орёл", kGen, kSentinel, L"орла", M, 1},
        {L"орёл", kNom, kSentinel, L"орел", M, 1},
        {L"паёк", kGen, kSentinel, L"пайка", M, 0},
        {L"отёк", kGen, kSentinel, L"отёка", kUntouched, kSentinel},
        {L"отек", kGen, kSentinel, L"отека", M, 0},
        {L"марс", kGen, kSentinel, L"марса", kUntouched, kSentinel},
        {L"фарс", kGen, kSentinel, L"фарса", kUntouched, kSentinel},
        {L"кино", kGen, kSentinel, L"кино", N, 0},
        {L"мисс", kIns, kSentinel, L"мисс", F, 1},
        {L"пётр", kGen, kSentinel, L"петра", M, 1},
        {L"пётр", kNom, kSentinel, L"петр", M, 1},
        {L"петр", kGen, kSentinel, L"петра", M, 1},
        {L"один", kGen, kSentinel, L"одного", M, 0},
        {L"один", kAcc, kSentinel, L"одного", M, 0},
        {L"одно", kAcc, kSentinel, L"одного", N, 0},
        {L"этот", kGen, kSentinel, L"этого", M, 0},
        {L"этот", kIns, kSentinel, L"этим", M, 0},
        {L"село", kGen, kSentinel, L"села", N, 0},
        {L"овёс", kGen, kSentinel, L"овса", M, 0},
        {L"овёс", kNom, kSentinel, L"овес", M, 0},
        {L"жбан", kGen, kSentinel, L"жбан", kUntouched, kSentinel},
        {L"баул", kAcc, kSentinel, L"баул", M, 1},
        {L"адам", kAcc, kSentinel, L"адама", M, 0},
        {L"стол", kPrep, kSentinel, L"столе", M, 0},
        {L"волк", kAcc, kSentinel, L"волка", M, 1},
        {L"окоп", kIns, kSentinel, L"окопом", M, 0},
        {L"брат", kAcc, kSentinel, L"брата", M, 1},
    };
    Check(cases);
}

TEST(ShortWords, FourLettersYeruSoftSignYa)
{
    const WordCase cases[] = {
        {L"рабы", kGen, kSentinel, L"рабов", P, 1},
        {L"рабы", kAcc, kSentinel, L"рабов", P, 1},
        {L"избы", kGen, kSentinel, L"изб", P, 0},
        {L"избы", kAcc, kSentinel, L"избы", P, 0},
        {L"годы", kGen, kSentinel, L"лет", P, 0},
        {L"годы", kDat, kSentinel, L"годам", P, 0},
        {L"овцы", kAcc, kSentinel, L"овец", P, 1},
        {L"буры", kAcc, kSentinel, L"буры", P, 1},
        {L"июнь", kAcc, kSentinel, L"июня", M, 0},
        {L"рамы", kGen, kSentinel, L"рам", kUntouched, kSentinel},
        {L"гель", kGen, kSentinel, L"геля", F, 0},
        {L"ноль", kGen, kSentinel, L"ноля", M, 0},
        {L"конь", kNom, kSentinel, L"конь", M, 1},
        {L"конь", kAcc, kSentinel, L"коня", M, 1},
        {L"ложь", kGen, kSentinel, L"лжи", F, 0},
        {L"ложь", kIns, kSentinel, L"ложью", F, 0},
        {L"мать", kGen, kSentinel, L"матери", F, 1},
        {L"путь", kGen, kSentinel, L"пути", M, 0},
        {L"путь", kIns, kSentinel, L"путем", M, 0},
        {L"весь", kDat, kSentinel, L"всему", F, 0},
        {L"себя", kDat, kSentinel, L"себе", M, 1},
        {L"семь", kGen, kSentinel, L"семи", P, 0},
        {L"семя", kGen, kSentinel, L"семени", F, 0},
        {L"федя", kGen, kSentinel, L"феди", M, 1},
        {L"леня", kGen, kSentinel, L"лени", M, 1},
        {L"лёня", kGen, kSentinel, L"лёни", F, 1},
        {L"катя", kGen, kSentinel, L"кати", F, 0},
        {L"жены", kGen, kSentinel, L"жен", P, 1},
        {L"жёны", kGen, kSentinel, L"жён", P, 1},
        {L"лобы", kGen, kSentinel, L"лобы", kUntouched, kSentinel},
        {L"горь", kGen, kSentinel, L"горь", kUntouched, kSentinel},
        {L"бязя", kGen, kSentinel, L"бязя", kUntouched, kSentinel},
        {L"Рабы", kGen, kSentinel, L"Рабы", kUntouched, kSentinel},
        {L"рабы", 8, kSentinel, L"раб", P, 1},
        {L"азия", kDat, kSentinel, L"азии", F, 0},
        {L"дитя", kGen, kSentinel, L"дитя", M, 1},
    };
    Check(cases);
}

} // namespace
} // namespace varek::declension
