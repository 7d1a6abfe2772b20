#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

namespace varek {
namespace {

constexpr char kChildFlag[] = "VAREK_COMMAND_LINE_CHILD";
constexpr char kCyrillicPath[] = "/tmp/x/Договор.kvr";

// Runs this test binary again, only `test`, with `arguments` after the test options and LANG
// naming a locale that no machine of ours has; gives the exit status.
int RunChild(const char* test, const std::vector<std::string>& arguments)
{
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("LC_ALL");
        unsetenv("LC_CTYPE");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "xx_XX.UTF-8", 1);
        setenv(kChildFlag, "1", 1);
        std::string filter = std::string("--gtest_filter=") + test;
        std::vector<char*> argv{const_cast<char*>("/proc/self/exe"), filter.data()};
        for (const std::string& a : arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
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
    EXPECT_EQ(RunChild("CommandLine.ACyrillicFileNameArrivesWholeWhenLangNamesAMissingLocale",
                       {kCyrillicPath}),
              0);
}

} // namespace
} // namespace varek
