// The interpreter on any template text, in every view mode, with an interview whose values
// refer to each other and to themselves, and the names the text read as one command reads:
// no crash, no hang, no unbounded memory.
#include "core/interview_view.h"
#include "fuzz/fuzz_support.h"
#include "language/calculator.h"
#include "language/command_names.h"
#include "language/template_interpreter.h"
#include "tests/language/interpreter_test_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    static varek::testing::FakeHost* host = [] {
        auto* h = new varek::testing::FakeHost;
        h->AddVariable("X", "1");
        h->AddVariable(wxString::FromUTF8("Сумма"), "1,500.25");
        h->AddVariable(wxString::FromUTF8("Дата"), "01.02.2013");
        h->AddVariable(wxString::FromUTF8("ФИО"), wxString::FromUTF8("Петров Пётр Петрович"));
        h->AddVariable("Loop", "{Loop}{X}");
        varek::OptionEdit(
            *h->AddVariable("Choice", "two", varek::VariableKind::RadioButtons).items.AddNew())
            .SetText("one");
        varek::TemplateGroup& party = h->AddVariable("Party", "");
        varek::testing::FakeHost::AddField(party, "Name", "{Party.Name}");
        return h;
    }();
    host->viewMode = static_cast<varek::ViewMode>(data[0] % 3);
    host->assigned.items.RemoveAll();
    varek::ClearCalculatorVariables();
    const wxString text =
        varek::fuzz::Text(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    varek::TemplateInterpreter parser(host);
    parser.ExpandText(text);
    varek::NamesOfCommand(std::wstring_view(text.wc_str(), text.length()));
    return 0;
}
