// The names a command reads and assigns, as the interpreter reads them when it runs it.

#include "language/command_names.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace varek {
namespace {

std::set<std::wstring> Keys(std::initializer_list<const char*> names)
{
    std::set<std::wstring> keys;
    for (const char* name : names) {
        keys.insert(wxString::FromUTF8(name).ToStdWstring());
    }
    return keys;
}

TEST(CommandNames, EachCommandReadsAndAssignsTheNamesTheInterpreterLooksUp)
{
    struct Case {
        const char* command;
        std::initializer_list<const char*> read;
        std::initializer_list<const char*> assigned;
    };
    const Case cases[] = {
        {"Фамилия", {"ФАМИЛИЯ"}, {}},
        {"Дата договора", {"ДАТАДОГОВОРА"}, {}},
        {"INWORDS:Сумма", {"СУММА"}, {}},
        {"GEN:Город", {"ГОРОД"}, {}},
        {"Сумма*Скидка/100", {"СУММА", "СКИДКА"}, {}},
        {"Скидка=10", {}, {"СКИДКА"}},
        {"Город=\"Москва\"", {}, {"ГОРОД"}},
        {"Итого = Цена*Количество", {"ЦЕНА", "КОЛИЧЕСТВО"}, {"ИТОГО"}},
        {"Скидка=10, НДС=Ставка", {"СТАВКА"}, {"СКИДКА", "НДС"}},
        {"\"Иванов\", Фамилия", {"ФАМИЛИЯ"}, {}},
        {"IF Город = \"Москва\" AND (Сумма > 5 OR NOT Льгота) THEN Скидка ELSE \"нет\"",
         {"ГОРОД", "СУММА", "ЛЬГОТА", "СКИДКА"},
         {}},
        {"IF Тип = 1 THEN Итог=Цена*2", {"ТИП", "ЦЕНА"}, {"ИТОГ"}},
        // Marks, remarks, markup and literals read nothing.
        {"\\", {}, {}},
        {"! Скидка", {}, {}},
        {"B:", {}, {}},
        {"TABLE:100%,4", {}, {}},
        {"\"Москва\"", {}, {}},
        {"12.5", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const wxString command = wxString::FromUTF8(c.command);
        const CommandNames names =
            NamesOfCommand(std::wstring_view(command.wc_str(), command.length()));
        EXPECT_EQ(std::set<std::wstring>(names.read.begin(), names.read.end()), Keys(c.read));
        EXPECT_EQ(std::set<std::wstring>(names.assigned.begin(), names.assigned.end()),
                  Keys(c.assigned));
    }
}

} // namespace
} // namespace varek
