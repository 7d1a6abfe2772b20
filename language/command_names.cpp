// The names a command reads and assigns, read as ExpandItemIn runs the command: marks read
// none, markup and tables none, a condition its operands and its branches' statements, any
// other command its statements.
#include "language/command_names.h"

#include "core/text_utils.h"
#include "language/template_command.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

// Whether the interpreter looks a value up by the field's name: a quoted text and a number
// print themselves.
bool ReadsItsName(const TemplateCommand& field)
{
    return !field.name.empty() && field.kind != CommandKind::Quoted &&
           field.kind != CommandKind::Number;
}

void ReadStatements(const wxString& list, CommandNames& names)
{
    command_names::ForEachStatement(
        list, [&names](const wxString& assigned, const wxString& expression) {
            if (!assigned.empty()) {
                std::wstring key = NameKey(std::wstring_view(assigned.wc_str(), assigned.length()));
                if (!key.empty()) {
                    names.assigned.push_back(std::move(key));
                }
            }
            command_names::ForEachField(expression, [&names](const TemplateCommand& field) {
                if (ReadsItsName(field)) {
                    names.read.push_back(
                        NameKey(std::wstring_view(field.name.wc_str(), field.name.length())));
                }
            });
        });
}

} // namespace

std::wstring NameKey(std::wstring_view name)
{
    std::wstring key;
    key.reserve(name.size());
    for (const wchar_t c : name) {
        if (c != L' ' && c != L'|') {
            key += UpperLetter(c);
        }
    }
    return key;
}

CommandNames NamesOfCommand(std::wstring_view command)
{
    CommandNames names;
    wxString t(command.data(), command.size());
    TrimInPlace(t);
    // A mark, an empty command and a remark read nothing.
    if (t.length() <= 1 || t[0] == '!') {
        return names;
    }
    if (TemplateCommand::IsPlainAssignment(t)) {
        ReadStatements(t, names);
        return names;
    }
    TemplateCommand classified;
    classified.Classify(t);
    if (classified.kind == CommandKind::Condition) {
        command_names::ForEachConditionPart(
            std::wstring_view(classified.commandText.wc_str(), classified.commandText.length()),
            [&names](std::wstring_view operand) {
                TemplateCommand read;
                read.ClassifyValueIn(operand);
                if (ReadsItsName(read)) {
                    names.read.push_back(
                        NameKey(std::wstring_view(read.name.wc_str(), read.name.length())));
                }
            },
            [&names](std::wstring_view branch) {
                ReadStatements(wxString(branch.data(), branch.size()), names);
            });
    } else if (command_names::RunsAsStatements(classified.kind)) {
        ReadStatements(t, names);
    }
    // Markup, tables, blocks, pictures and the registers' commands read no names.
    return names;
}

} // namespace varek
