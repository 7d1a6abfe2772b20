// A person's full name behind a post declines in apposition to it, through the template
// interpreter with the spelling dictionary on and off, whether a source knows the post or not: a
// shortening written as a word (ио, врио: исполняющий обязанности) that never declines itself, a
// post of another land (аким, хоким) that declines as a noun. The post's complement keeps its
// genitive.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class NamesBehindAnyPost : public FirstNamesFieldTest {};

// Each form as a public document printed it.
const RussianFieldCase kNamesBehindAnyPost[] = {
    // oren.aif.ru, «Минздрав Оренбургской области возглавила Галина Золникова»
    {"ио министра Валерий Брынцев", "{INS:значение}", "ио министра Валерием Брынцевым"},
    // crimea.ria.ru, 29.12.2016
    {"врио губернатора Севастополя Дмитрий Овсянников", "{GEN:значение}",
     "врио губернатора Севастополя Дмитрия Овсянникова"},
    // mgorod.kz, «Акиму Актюбинской области не придётся сокращать заместителей»
    {"аким Актюбинской области Ондасын Уразалин", "{GEN:значение}",
     "акима Актюбинской области Ондасына Уразалина"},
    // ria24.today, «Юрий Трутнев оценил работу Дегтярева» (РИА Новости, 24 ноября)
    {"врио главы Хабаровского края Михаил Дегтярев", "{GEN:значение}",
     "врио главы Хабаровского края Михаила Дегтярева"},
    // zakon.kz, «На пост акима Алматы претендовали два кандидата»
    {"аким города Алматы Ерболат Досаев", "{GEN:значение}", "акима города Алматы Ерболата Досаева"},
    // forbes.kz, «Токаев поручил Досаеву усилить управленческую деятельность»
    {"аким Алматы Ерболат Досаев", "{DAT:значение}", "акиму Алматы Ерболату Досаеву"},
    {"аким Ерболат Досаев", "{ACC:значение}", "акима Ерболата Досаева"},
    // nova24.uz, «Хоким Ташкента Джахонгир Артыкходжаев оставил без ответа вопрос журналиста»
    {"хоким Ташкента Джахонгир Артыкходжаев", "{DAT:значение}",
     "хокиму Ташкента Джахонгиру Артыкходжаеву"},
    // Podrobno.uz on dzen.ru: «... выговор хокиму столицы Джахонгиру Артыкходжаеву»
    {"хоким столицы Джахонгир Артыкходжаев", "{DAT:значение}",
     "хокиму столицы Джахонгиру Артыкходжаеву"},
    // repost.uz, «Сырдарье нашли и.о. хокима», 26.11.2022
    {"экс-хоким Гофуржон Мирзаев", "{ACC:значение}", "экс-хокима Гофуржона Мирзаева"},
    // newdaynews.ru, 14.11.2025, and nakanune.ru, 17.05.2025: the shortening with its stops
    {"и.о. ректора Илья Обабков", "{ACC:значение}", "и.о. ректора Илью Обабкова"},
    {"и.о. ректора Виктор Кокшаров", "{ACC:значение}", "и.о. ректора Виктора Кокшарова"},
    // The shortening alone with its complement stays; a post of another land alone declines.
    {"врио губернатора Севастополя", "{INS:значение}", "врио губернатора Севастополя"},
    {"аким Актюбинской области", "{DAT:значение}", "акиму Актюбинской области"},
};

TEST_P(NamesBehindAnyPost, AFullNameBehindAPostNoSourceKnowsDeclinesWithIt)
{
    ExpectIn("значение", kNamesBehindAnyPost);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, NamesBehindAnyPost,
                         ::testing::Bool());

} // namespace
