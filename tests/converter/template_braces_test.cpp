// Which brace expressions a document typed are template commands: every command the template
// language's own reference shows stays one, and what it reads as none is kept as text.

#include "converter/template_braces.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace varek {
namespace {

// The commands of the language's reference, each as a span of code there: "`{LONG:Дата}`".
std::set<std::string> ReferenceCommands()
{
    std::ifstream in(VAREK_SOURCE_DIR "/docs/template-language.md", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::set<std::string> commands;
    const std::regex span("`(\\{[^`]*\\})`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span);
         it != std::sregex_iterator(); ++it) {
        commands.insert((*it)[1]);
    }
    return commands;
}

TEST(TemplateBraces, TheLanguagesOwnCommandsStayCommands)
{
    // What the reference shows that a document's text means otherwise: a space, a letter or
    // a number in braces print without them, and "..." stands for a value left out.
    const std::set<std::string> text = {"{}", "{Ф}", "{12.5}", "{5+}", "{Итого=...}"};
    const std::set<std::string> commands = ReferenceCommands();
    ASSERT_GT(commands.size(), 100u);
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        wxString stored = wxString::FromUTF8(command);
        TextBraces notes;
        KeepTextBracesAsText(stored, &notes);
        EXPECT_EQ(notes.lone, 0);
        EXPECT_EQ(notes.expressions, text.count(command) ? 1 : 0) << stored;
    }
}

} // namespace
} // namespace varek
