// Tests that a Cyrillic file name on the command line arrives whole under a missing locale.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "tests/support/limited_process.h"

namespace varek {
namespace {

constexpr char kChildFlag[] = "VAREK_COMMAND_LINE_CHILD";
constexpr char kCyrillicPath[] = "/tmp/x/Договор.kvr";

// Runs this test binary again, only `test`, with `arguments` after the test options and LANG
// naming a locale that no machine of ours has; gives how it ended and what it wrote.
std::pair<testing::ProcessEnd, std::string> RunChild(const char* test,
                                                     const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{"/proc/self/exe", std::string("--gtest_filter=") + test};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::string errors = "/tmp/varek_command_line_" + std::to_string(::getpid()) + ".txt";
    testing::LimitedProcess child(argv,
                                  {{"LC_ALL", ""},
                                   {"LC_CTYPE", ""},
                                   {"LC_MESSAGES", ""},
                                   {"LANG", "xx_XX.UTF-8"},
                                   {kChildFlag, "1"}},
                                  RLIM_INFINITY, errors);
    const testing::ProcessEnd end = child.Wait();
    const std::string written = child.Errors();
    std::remove(errors.c_str());
    return {end, written};
}

// A file name on the command line reaches the program as the user typed it, whatever LANG says.
TEST(CommandLine, ACyrillicFileNameArrivesWholeWhenLangNamesAMissingLocale)
{
    if (std::getenv(kChildFlag) != nullptr) {
        ASSERT_EQ(wxTheApp->argc, 2);
        EXPECT_EQ(wxTheApp->argv[1], wxString::FromUTF8(kCyrillicPath))
            << wxTheApp->argv[1].utf8_string();
        return;
    }
    const auto [end, errors] = RunChild(
        "CommandLine.ACyrillicFileNameArrivesWholeWhenLangNamesAMissingLocale", {kCyrillicPath});
    EXPECT_TRUE(end.Succeeded()) << "the test's own run " << end.Describe() << ":\n" << errors;
}

} // namespace
} // namespace varek
