// Words that govern the words behind them in an oblique case, which then stay as typed, through
// the template interpreter with the lexicons as the program installs them, the spelling
// dictionary on and off: a person's adjective or participle used as a noun (заведующий,
// уполномоченный, дежурный) in front of a complement whose first word is an adjective in -ой
// agreeing with its noun in an oblique case, though its form reads as a masculine nominative too;
// and a compound of a short first part and a noun's oblique form (замначальника, завотделом).
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class ObliqueComplements : public RussianFieldTest {
protected:
    void SetUp() override
    {
        RussianFieldTest::SetUp();
        InstallProgramLexicons();
    }
};

TEST_P(ObliqueComplements, AnAdjectiveBoundToItsNounInAnObliqueCaseStaysWithIt)
{
    const RussianFieldForms rows[] = {
        {"заведующий городской библиотекой",
         {"заведующего городской библиотекой", "заведующему городской библиотекой",
          "заведующего городской библиотекой", "заведующим городской библиотекой",
          "заведующем городской библиотекой"}},
        {"уполномоченный головной организации",
         {"уполномоченного головной организации", "уполномоченному головной организации",
          "уполномоченного головной организации", "уполномоченным головной организации",
          "уполномоченном головной организации"}},
        {"рабочий мостовой бригады",
         {"рабочего мостовой бригады", "рабочему мостовой бригады", "рабочего мостовой бригады",
          "рабочим мостовой бригады", "рабочем мостовой бригады"}},
        {"дежурный постовой службы",
         {"дежурного постовой службы", "дежурному постовой службы", "дежурного постовой службы",
          "дежурным постовой службы", "дежурном постовой службы"}},
        {"управляющий Тверской областью",
         {"управляющего Тверской областью", "управляющему Тверской областью",
          "управляющего Тверской областью", "управляющим Тверской областью",
          "управляющем Тверской областью"}},
        {"военнослужащий береговой охраны",
         {"военнослужащего береговой охраны", "военнослужащему береговой охраны",
          "военнослужащего береговой охраны", "военнослужащим береговой охраны",
          "военнослужащем береговой охраны"}},
        {"заведующий мужской консультацией",
         {"заведующего мужской консультацией", "заведующему мужской консультацией",
          "заведующего мужской консультацией", "заведующим мужской консультацией",
          "заведующем мужской консультацией"}},
        {"дежурный сторожевой заставы",
         {"дежурного сторожевой заставы", "дежурному сторожевой заставы",
          "дежурного сторожевой заставы", "дежурным сторожевой заставы",
          "дежурном сторожевой заставы"}},
        {"уполномоченный полевой службы",
         {"уполномоченного полевой службы", "уполномоченному полевой службы",
          "уполномоченного полевой службы", "уполномоченным полевой службы",
          "уполномоченном полевой службы"}},
        // An adjective in -ой in front of a noun in the nominative still agrees with it.
        {"главный городской архитектор",
         {"главного городского архитектора", "главному городскому архитектору",
          "главного городского архитектора", "главным городским архитектором",
          "главном городском архитекторе"}},
        {"новый городской парк",
         {"нового городского парка", "новому городскому парку", "новый городской парк",
          "новым городским парком", "новом городском парке"}},
    };
    Expect(rows);
}

// A word no dictionary knows whose second part is a known noun in an oblique case and in no
// nominative: the first part governs it, and the compound never changes. Compounds whose second
// part is a nominative (медсестра, автосалон, автомашины: a plural) still decline.
TEST_P(ObliqueComplements, ACompoundWhoseSecondPartIsGovernedStaysAsTyped)
{
    const char* const compounds[] = {
        "замначальника отдела", "замкомандира полка",  "помрежиссёра",
        "замдекана факультета", "помпрокурора района", "замгубернатора области",
        "завотделом кадров",    "замглавврача",        "помглавврача",
        "замзавхоза",
    };
    for (const char* compound : compounds) {
        const RussianFieldForms row{compound, {compound, compound, compound, compound, compound}};
        Expect(std::span(&row, 1));
    }
    const RussianFieldForms declining[] = {
        {"медсестра", {"медсестры", "медсестре", "медсестру", "медсестрой", "медсестре"}},
        {"автосалон", {"автосалона", "автосалону", "автосалон", "автосалоном", "автосалоне"}},
        {"автомашины", {"автомашин", "автомашинам", "автомашины", "автомашинами", "автомашинах"}},
    };
    Expect(declining);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheDictionary, ObliqueComplements, ::testing::Bool());

} // namespace
