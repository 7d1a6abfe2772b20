// Job titles, organisation words and full names written by template fields in a grammatical
// case: what a contract prints for "в лице {GEN:должность} {GEN:фио}".
#include <gtest/gtest.h>

#include "language/template_interpreter.h"
#include "tests/language/interpreter_test_host.h"

using namespace varek;
using namespace varek::testing;

namespace {

struct FieldCase {
    const char* variable;
    const char* value;
    const char* field;
    const char* expected;
};

TEST(TitleAndNameCases, FieldsDeclineTitlesAndNamesAsRussianHasThem)
{
    const FieldCase cases[] = {
        {"должность", "управляющий партнёр", "{GEN:должность}", "управляющего партнёра"},
        {"должность", "управляющая компания", "{ACC:должность}", "управляющую компанию"},
        {"должность", "исполняющий обязанности директора", "{ACC:должность}",
         "исполняющего обязанности директора"},
        {"должность", "декан факультета", "{ACC:должность}", "декана факультета"},
        {"должность", "научный сотрудник", "{ВИНИТЕЛЬНЫЙ:должность}", "научного сотрудника"},
        {"должность", "уполномоченный орган", "{ACC:должность}", "уполномоченный орган"},
        {"должность", "шеф-повар", "{GEN:должность}", "шеф-повара"},
        {"должность", "завуч", "{INS:должность}", "завучем"},
        {"должность", "портье", "{PREP:должность}", "портье"},
        {"фио", "Ковалёнок Иван Петрович", "{INS:фио}", "Ковалёнком Иваном Петровичем"},
        {"фио", "Шульц Иван Иванович", "{INS:фио}", "Шульцем Иваном Ивановичем"},
        {"фио", "Тер-Петросян Левон Акопович", "{GEN:фио}", "Тер-Петросяна Левона Акоповича"},
        {"фио", "Бонч-Бруевич Владимир Дмитриевич", "{INSTRUMENTAL:фио}",
         "Бонч-Бруевичем Владимиром Дмитриевичем"},
        {"фио", "Семёнов-Тян-Шанский Пётр Петрович", "{GEN:фио}",
         "Семёнова-Тян-Шанского Петра Петровича"},
    };
    for (const FieldCase& c : cases) {
        FakeHost host;
        host.AddVariable(U8(c.variable), U8(c.value));
        TemplateInterpreter parser(&host);
        EXPECT_EQ(parser.ExpandText(U8(c.field)), U8(c.expected)) << c.value << " " << c.field;
    }
}

} // namespace
