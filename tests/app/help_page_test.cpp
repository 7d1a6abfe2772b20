// The help pages written from docs/ at build time: what each piece of Markdown becomes, and that
// nothing of the source turns into markup of its own.

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "resources/help/help_page.h"

namespace varek {
namespace {

// The body of the page made from `markdown`, without the head.
std::string HelpBody(const std::string& markdown)
{
    const std::string page = MarkdownToHtmlPage(markdown);
    const size_t start = page.find("<body>\n") + 7;
    return page.substr(start, page.find("</body>") - start);
}

struct HelpPageCase {
    const char* markdown;
    const char* html;
};

TEST(HelpPageTest, MarkdownBecomesTheHtmlOfItsPieces)
{
    const HelpPageCase cases[] = {
        {"## Two words", "<h2 id=\"two-words\">Two words</h2>\n"},
        {"### Буквы имени", "<h3 id=\"Буквы-имени\">Буквы имени</h3>\n"},
        {"one\nline", "<p>one line</p>\n"},
        {"a <b>tag</b> & \"quote\"", "<p>a &lt;b&gt;tag&lt;/b&gt; &amp; &quot;quote&quot;</p>\n"},
        {"`{IF a < b}` and **bold** and *it*",
         "<p><code>{IF a &lt; b}</code> and <strong>bold</strong> and <em>it</em></p>\n"},
        {"2 * 3 * 4 and snake_case_name", "<p>2 * 3 * 4 and snake_case_name</p>\n"},
        {"see [the language](template-language.md#braces) or [x](https://a.example/b.md)",
         "<p>see <a href=\"template-language.html#braces\">the language</a> or "
         "<a href=\"https://a.example/b.md\">x</a></p>\n"},
        {"- one\n  more\n- two", "<ul>\n<li>one more</li>\n<li>two</li>\n</ul>\n"},
        {"1. first\n\n2. second\n- other",
         "<ol>\n<li>first</li>\n<li>second</li>\n</ol>\n<ul>\n<li>other</li>\n</ul>\n"},
        {"```\n{A}<b>\n```\nafter", "<pre><code>{A}&lt;b&gt;\n</code></pre>\n<p>after</p>\n"},
        {"    ./run test\n\ntext", "<pre><code>./run test\n</code></pre>\n<p>text</p>\n"},
        {"| a | b |\n|---|---|\n| `x|y` | **z** |",
         "<table>\n<tr><th>a</th><th>b</th></tr>\n"
         "<tr><td><code>x|y</code></td><td><strong>z</strong></td></tr>\n</table>\n"},
        {"[not a link and `unclosed", "<p>[not a link and `unclosed</p>\n"},
    };
    for (const HelpPageCase& c : cases) {
        EXPECT_EQ(HelpBody(c.markdown), c.html) << c.markdown;
    }
}

TEST(HelpPageTest, ThePageIsTitledByItsFirstHeadingAndNamedForItsFile)
{
    const std::string page = MarkdownToHtmlPage("text\n# A & B\n# Later");
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<title>A &amp; B</title>"), std::string::npos) << page;
    EXPECT_EQ(HelpPageName("template-language.md"), "template-language.html");
    EXPECT_EQ(HelpPageName("notes"), "notes.html");
}

// The pages the program ships as its help are written for its users: they name no source file,
// folder of the sources or class of the program's code.
TEST(HelpPageTest, TheShippedHelpNamesNothingOfTheProgramsSources)
{
    const std::regex sourcePath(R"((^|[^A-Za-z])[a-z_]+/[a-z_/]+\.(h|cpp|cmake)\b)");
    const std::regex className(R"(\b[A-Z][a-z]+[A-Z][a-z]+[A-Za-z]*\b)");
    for (const char* page : {"guide.md", "template-language.md"}) {
        std::ifstream file(std::string(VAREK_SOURCE_DIR "/docs/") + page);
        std::stringstream text;
        text << file.rdbuf();
        const std::string markdown = text.str();
        ASSERT_GT(markdown.size(), 1000u) << page;
        std::smatch found;
        EXPECT_FALSE(std::regex_search(markdown, found, sourcePath)) << page << ": " << found[0];
        EXPECT_FALSE(std::regex_search(markdown, found, className)) << page << ": " << found[0];
    }
    // The checks see what they are to find.
    EXPECT_TRUE(std::regex_search("see (`language/template_interpreter.h`)", sourcePath));
    EXPECT_TRUE(std::regex_search("the interpreter `TemplateInterpreter`", className));
}

} // namespace
} // namespace varek
