// The names a command of the template language reads and the names it assigns, found by the
// interpreter's own reading of its statements, expressions and conditions.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "language/command_codes.h"

namespace varek {

class TemplateCommand;

// What one command reads and assigns, each name as NameKey gives it.
struct CommandNames {
    std::vector<std::wstring> read;
    std::vector<std::wstring> assigned;
};

// The names `command` (the text between a pair of braces, without the braces of the commands
// inside it, which read their own names) reads and assigns when the interpreter runs it. Every
// branch of a condition is read, whichever a rendering would choose: each is a reading the
// template holds.
CommandNames NamesOfCommand(std::wstring_view command);

// The key an assigned value is found by: the name in capitals, without its blanks.
std::wstring NameKey(std::wstring_view name);

// The steps of the interpreter's reading NamesOfCommand goes through.
namespace command_names {

// Each statement of a statement list as the interpreter splits it, with the text left of its
// assignment's "=" (empty where it assigns nothing) and its expression.
void ForEachStatement(
    const wxString& list,
    const std::function<void(const wxString& assigned, const wxString& expression)>& statement);
// Whether the interpreter runs a command of `kind` as a statement list (a field, a calculation,
// an assignment) rather than from its classification (markup, tables, blocks, pictures, the
// registers' commands, a condition).
bool RunsAsStatements(CommandKind kind);
// Each field an expression names, classified as the interpreter classifies it.
void ForEachField(const wxString& expression,
                  const std::function<void(const TemplateCommand& field)>& field);
// Each operand of each comparison of an IF command's conditions (written in capitals, as the
// interpreter reads them), and each of its branches, the ELSE branch among them.
void ForEachConditionPart(std::wstring_view command,
                          const std::function<void(std::wstring_view operand)>& operand,
                          const std::function<void(std::wstring_view branch)>& branch);

} // namespace command_names

} // namespace varek
