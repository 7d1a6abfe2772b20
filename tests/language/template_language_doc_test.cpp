// The examples of docs/template-language.md, run through the interpreter: the document's
// "Examples" section lists the interview answers and, for each text, what it prints.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "language/calculator.h"
#include "language/template_interpreter.h"
#include "tests/language/interpreter_test_host.h"

namespace varek {
namespace {

using testing::FakeHost;

// The cells of a table row "| `a` | `b` |": code cells lose their backticks, a cell that
// reads *nothing* is empty.
std::vector<std::string> RowCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string body = line.substr(2, line.size() - 4);
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = body.find(" | ", start);
        std::string cell =
            body.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') {
            cell = cell.substr(1, cell.size() - 2);
        } else if (cell == "*nothing*") {
            cell.clear();
        }
        cells.push_back(cell);
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 3;
    }
    return cells;
}

struct DocumentExamples {
    std::vector<std::pair<std::string, std::string>> answers;
    std::vector<std::pair<std::string, std::string>> examples;
};

DocumentExamples ReadExamples()
{
    std::ifstream file(VAREK_SOURCE_DIR "/docs/template-language.md");
    DocumentExamples read;
    std::string line;
    bool inSection = false;
    std::vector<std::pair<std::string, std::string>>* table = nullptr;
    while (std::getline(file, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Examples";
            continue;
        }
        if (!inSection || line.rfind("| ", 0) != 0 || line.size() < 4) {
            continue;
        }
        if (line.rfind("| answer |", 0) == 0) {
            table = &read.answers;
            continue;
        }
        if (line.rfind("| text |", 0) == 0) {
            table = &read.examples;
            continue;
        }
        const std::vector<std::string> cells = RowCells(line);
        if (table != nullptr && cells.size() == 2) {
            table->emplace_back(cells[0], cells[1]);
        }
    }
    return read;
}

TEST(TemplateLanguageDocument, EveryExamplePrintsWhatTheDocumentSays)
{
    const DocumentExamples document = ReadExamples();
    ASSERT_GE(document.answers.size(), 5U);
    ASSERT_GE(document.examples.size(), 40U);

    ClearCalculatorVariables();
    FakeHost host;
    for (const auto& [name, value] : document.answers) {
        host.AddVariable(wxString::FromUTF8(name), wxString::FromUTF8(value));
    }
    // Each example is a text of its own assembly, like a paragraph of a document: what one
    // assigns is seen by the later texts only through the assigned variables.
    for (const auto& [text, prints] : document.examples) {
        SCOPED_TRACE(text);
        TemplateInterpreter parser(&host);
        EXPECT_EQ(parser.ExpandText(wxString::FromUTF8(text)).utf8_string(), prints);
    }
}

} // namespace
} // namespace varek
