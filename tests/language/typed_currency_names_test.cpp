// Money in words with currencies a user types in the settings (the forms after 1, after 5 and,
// left empty here, after 2), through the template interpreter with the lexicons the program
// installs and the Russian spelling dictionary on and off: each name takes the form its number and
// case ask for, as a unit and as a hundredth, and the numerals agree with its gender.
#include <array>
#include <span>

#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

// A name as typed and its forms in the six cases (nominative to prepositional) after 1 and 21,
// after 2, and after 5; `one` is the numeral 1 in its gender.
struct TypedCurrencyName {
    const char* typedOne;
    const char* typedMany;
    const char* one;
    std::array<const char*, 6> afterOne;
    std::array<const char*, 6> afterTwo;
    std::array<const char*, 6> afterFive;
    bool dictionaryOnly = false; // the ending rules alone do not make these forms
};

// Nouns hard and soft, in -а, -я, -ия and -й, words that never change, an adjective alone, and
// names of an adjective and a noun; "сом" is a thing here, not the fish ("сома").
const TypedCurrencyName kTypedCurrencyNames[] = {
    {"динар",
     "динаров",
     "один",
     {"динар", "динара", "динару", "динар", "динаром", "динаре"},
     {"динара", "динаров", "динарам", "динара", "динарами", "динарах"},
     {"динаров", "динаров", "динарам", "динаров", "динарами", "динарах"}},
    {"сом",
     "сомов",
     "один",
     {"сом", "сома", "сому", "сом", "сомом", "соме"},
     {"сома", "сомов", "сомам", "сома", "сомами", "сомах"},
     {"сомов", "сомов", "сомам", "сомов", "сомами", "сомах"}},
    {"тугрик",
     "тугриков",
     "один",
     {"тугрик", "тугрика", "тугрику", "тугрик", "тугриком", "тугрике"},
     {"тугрика", "тугриков", "тугрикам", "тугрика", "тугриками", "тугриках"},
     {"тугриков", "тугриков", "тугрикам", "тугриков", "тугриками", "тугриках"}},
    {"юань",
     "юаней",
     "один",
     {"юань", "юаня", "юаню", "юань", "юанем", "юане"},
     {"юаня", "юаней", "юаням", "юаня", "юанями", "юанях"},
     {"юаней", "юаней", "юаням", "юаней", "юанями", "юанях"}},
    {"лей",
     "леев",
     "один",
     {"лей", "лея", "лею", "лей", "леем", "лее"},
     {"лея", "леев", "леям", "лея", "леями", "леях"},
     {"леев", "леев", "леям", "леев", "леями", "леях"}},
    // A vowel that drops and an ending under stress: the dictionaries' forms, which the
    // typed genitive plural picks out.
    {"червонец",
     "червонцев",
     "один",
     {"червонец", "червонца", "червонцу", "червонец", "червонцем", "червонце"},
     {"червонца", "червонцев", "червонцам", "червонца", "червонцами", "червонцах"},
     {"червонцев", "червонцев", "червонцам", "червонцев", "червонцами", "червонцах"},
     true},
    {"грош",
     "грошей",
     "один",
     {"грош", "гроша", "грошу", "грош", "грошом", "гроше"},
     {"гроша", "грошей", "грошам", "гроша", "грошами", "грошах"},
     {"грошей", "грошей", "грошам", "грошей", "грошами", "грошах"},
     true},
    {"вона",
     "вон",
     "одна",
     {"вона", "воны", "воне", "вону", "воной", "воне"},
     {"воны", "вон", "вонам", "воны", "вонами", "вонах"},
     {"вон", "вон", "вонам", "вон", "вонами", "вонах"}},
    {"марка",
     "марок",
     "одна",
     {"марка", "марки", "марке", "марку", "маркой", "марке"},
     {"марки", "марок", "маркам", "марки", "марками", "марках"},
     {"марок", "марок", "маркам", "марок", "марками", "марках"}},
    {"рупия",
     "рупий",
     "одна",
     {"рупия", "рупии", "рупии", "рупию", "рупией", "рупии"},
     {"рупии", "рупий", "рупиям", "рупии", "рупиями", "рупиях"},
     {"рупий", "рупий", "рупиям", "рупий", "рупиями", "рупиях"}},
    {"лари",
     "лари",
     "один",
     {"лари", "лари", "лари", "лари", "лари", "лари"},
     {"лари", "лари", "лари", "лари", "лари", "лари"},
     {"лари", "лари", "лари", "лари", "лари", "лари"}},
    {"тенге",
     "тенге",
     "один",
     {"тенге", "тенге", "тенге", "тенге", "тенге", "тенге"},
     {"тенге", "тенге", "тенге", "тенге", "тенге", "тенге"},
     {"тенге", "тенге", "тенге", "тенге", "тенге", "тенге"}},
    {"злотый",
     "злотых",
     "один",
     {"злотый", "злотого", "злотому", "злотый", "злотым", "злотом"},
     {"злотых", "злотых", "злотым", "злотых", "злотыми", "злотых"},
     {"злотых", "злотых", "злотым", "злотых", "злотыми", "злотых"}},
    {"швейцарский франк",
     "швейцарских франков",
     "один",
     {"швейцарский франк", "швейцарского франка", "швейцарскому франку", "швейцарский франк",
      "швейцарским франком", "швейцарском франке"},
     {"швейцарских франка", "швейцарских франков", "швейцарским франкам", "швейцарских франка",
      "швейцарскими франками", "швейцарских франках"},
     {"швейцарских франков", "швейцарских франков", "швейцарским франкам", "швейцарских франков",
      "швейцарскими франками", "швейцарских франках"}},
    {"датская крона",
     "датских крон",
     "одна",
     {"датская крона", "датской кроны", "датской кроне", "датскую крону", "датской кроной",
      "датской кроне"},
     {"датских кроны", "датских крон", "датским кронам", "датских кроны", "датскими кронами",
      "датских кронах"},
     {"датских крон", "датских крон", "датским кронам", "датских крон", "датскими кронами",
      "датских кронах"}},
    {"новый шекель",
     "новых шекелей",
     "один",
     {"новый шекель", "нового шекеля", "новому шекелю", "новый шекель", "новым шекелем",
      "новом шекеле"},
     {"новых шекеля", "новых шекелей", "новым шекелям", "новых шекеля", "новыми шекелями",
      "новых шекелях"},
     {"новых шекелей", "новых шекелей", "новым шекелям", "новых шекелей", "новыми шекелями",
      "новых шекелях"}},
};

constexpr const char* kTypedCurrencyCases[6] = {"NOM", "GEN", "DAT", "ACC", "INS", "PREP"};

class TypedCurrencyNames : public RussianFieldTest {
protected:
    void SetUp() override
    {
        RussianFieldTest::SetUp();
        InstallProgramLexicons();
    }

    static wxString Words(const CurrencyFormat& currency, const wxString& amount, int caseIndex)
    {
        FakeHost host;
        host.currency = currency;
        host.AddVariable(U8("сумма"), amount, VariableKind::Text, 0);
        TemplateInterpreter parser(&host);
        return parser.ExpandText(
            wxString::Format("{%s:CURRENCYINWORDS:", kTypedCurrencyCases[caseIndex]) +
            U8("сумма}"));
    }

    // Each name as a unit and as a hundredth after 1, 2, 5 and 21 in the six cases.
    static void ExpectEveryForm(std::span<const TypedCurrencyName> names, bool withDictionaries)
    {
        const struct {
            int count;
            int formClass; // 0 after one, 1 after two, 2 after five
            const char* nominativeNumeral;
        } counts[] = {{1, 0, nullptr}, {2, 1, nullptr}, {5, 2, "пять"}, {21, 0, nullptr}};
        for (const TypedCurrencyName& name : names) {
            if (name.dictionaryOnly && !withDictionaries)
                continue;
            const bool feminine = std::string(name.one) == "одна";
            for (const bool hundredth : {false, true}) {
                CurrencyFormat currency;
                const char* const other[3] = {"рубль", "рублей", ""};
                for (int i = 0; i < 3; ++i) {
                    const char* typed = i == 0 ? name.typedOne : i == 1 ? name.typedMany : "";
                    (hundredth ? currency.fractionWords : currency.unitWords)[i] = U8(typed);
                    (hundredth ? currency.unitWords : currency.fractionWords)[i] = U8(other[i]);
                }
                for (const auto& count : counts) {
                    const wxString amount = hundredth ? wxString::Format("0.%02d", count.count)
                                                      : wxString::Format("%d", count.count);
                    for (int c = 0; c < 6; ++c) {
                        const auto& forms = count.formClass == 0   ? name.afterOne
                                            : count.formClass == 1 ? name.afterTwo
                                                                   : name.afterFive;
                        const wxString words = Words(currency, amount, c);
                        EXPECT_TRUE(words.EndsWith(" " + U8(forms[static_cast<size_t>(c)])))
                            << name.typedOne << " " << amount << " " << kTypedCurrencyCases[c]
                            << ": " << words.utf8_str();
                        if (c != 0 || hundredth)
                            continue;
                        // The numeral in the nominative agrees with the name's gender.
                        const std::string numeral = count.count == 1 ? name.one
                                                    : count.count == 2 ? (feminine ? "две" : "два")
                                                    : count.count == 21
                                                        ? std::string("двадцать ") + name.one
                                                        : count.nominativeNumeral;
                        EXPECT_EQ(words, U8(numeral.c_str()) + " " + U8(forms[0])) << name.typedOne;
                    }
                }
            }
        }
    }
};

TEST_P(TypedCurrencyNames, EveryCountAndCaseTakesItsFormAsUnitAndAsHundredth)
{
    ExpectEveryForm(kTypedCurrencyNames, true);
}

// Without the dictionaries, the ending rules make the same forms from what was typed.
TEST_P(TypedCurrencyNames, TheEndingRulesAloneMakeTheSameForms)
{
    const auto previous = declension::SetWordGrammar(nullptr);
    ExpectEveryForm(kTypedCurrencyNames, false);
    declension::SetWordGrammar(previous);
}

// The open dictionary reads лев as the currency and as the animal (льву, львов): the forms
// typed keep the animal's forms out.
TEST_P(TypedCurrencyNames, AReadingOfAnotherNounLendsNoForms)
{
    const TypedCurrencyName lev[] = {
        {"лев",
         "левов",
         "один",
         {"лев", "лева", "леву", "лев", "левом", "леве"},
         {"лева", "левов", "левам", "лева", "левами", "левах"},
         {"левов", "левов", "левам", "левов", "левами", "левах"}},
    };
    const auto previous = declension::SetWordGrammar(BuiltLexicon("ru_RU.opencorpora.bin"));
    ExpectEveryForm(lev, true);
    declension::SetWordGrammar(previous);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, TypedCurrencyNames,
                         ::testing::Bool());

} // namespace
