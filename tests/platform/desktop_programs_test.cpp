// Tests of the desktop's programs for a file type and their exec lines.
#include "platform/desktop_programs.h"

#include <chrono>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/platform/temp_home.h"
#include "tests/support/time_bound.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

// A desktop of its own for one test: the user's and the system's folders of programs and lists
// in a temporary folder, and a PATH of its own bin folder only.
class FakeDesktop {
public:
    // Saves the variables before it changes them, because the destructor can only put back what
    // `saved` holds. `home` is a member and so is built before this body runs: its folder is there
    // for Root(), and the saved values are those that stand once `home` exists.
    FakeDesktop()
    {
        // An unset variable is kept as nullopt, apart from one set to an empty text, so that the
        // destructor can unset it again. The value is copied into a string because the text getenv
        // points to may change with a later setenv.
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
        // The "etc" folder that XDG_CONFIG_DIRS will name is not made here; it appears only when a
        // test writes a file into it through Write().
        fs::create_directories(Root() / "bin");
        fs::create_directories(Root() / "user/applications");
        fs::create_directories(Root() / "system/applications");
        fs::create_directories(Root() / "config");
        ::setenv("XDG_CONFIG_HOME", (Root() / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (Root() / "etc").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (Root() / "user").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (Root() / "system").c_str(), 1);
        ::setenv("PATH", (Root() / "bin").c_str(), 1);
        ::unsetenv("XDG_CURRENT_DESKTOP");
    }
    // This body runs before the members are destroyed, so `saved` is still whole and the variables
    // stop naming the temporary folder before `home` goes.
    ~FakeDesktop()
    {
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    fs::path Root() const { return home.Root(); }
    // Puts a program into the one folder on PATH, so that an Exec line with the bare name finds
    // it. The stream is a temporary and closes at the end of its statement; the file then exists
    // for the permissions call, which adds the execute bit that a newly written file lacks.
    void Executable(const std::string& name)
    {
        std::ofstream(Root() / "bin" / name) << "#!/bin/sh\n";
        fs::permissions(Root() / "bin" / name, fs::perms::owner_all);
    }
    // Writes a file at a path below Root(), making its parent folders first since a stream makes
    // none. An existing file is replaced, and the text is on disk when the call returns because
    // the temporary stream closes there.
    void Write(const std::string& relative, const std::string& text)
    {
        fs::create_directories((Root() / relative).parent_path());
        std::ofstream(Root() / relative) << text;
    }
    // `exec` goes into the entry as it stands, with no escaping. With "viewer %u" and the default
    // `terminal`, the entry holds the lines "Exec=viewer %u" and "Terminal=false".
    void Entry(const std::string& relative, const std::string& exec, bool terminal = false)
    {
        Write(relative, "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + exec +
                            "\nTerminal=" + (terminal ? "true" : "false") + "\n");
    }

private:
    // Each variable the constructor sets or unsets must be named here, or its changed value would
    // leak into the tests that follow in the same process.
    static constexpr const char* kVariables[] = {
        "XDG_CONFIG_HOME",    "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "PATH",
        "XDG_CURRENT_DESKTOP"};
    testing::TempHome home;
    // Name to earlier value, nullopt for a variable that was not set.
    std::map<std::string, std::optional<std::string>> saved;
};

// Gives only the file name of the entry found, since its folder is a temporary one that differs
// from run to run. An entry at "system/applications/vendor/web.desktop" therefore reads
// "web.desktop", and "none" stands for no program.
std::string Found(const char* type = "text/html")
{
    const auto program = FindDesktopProgram(type);
    return program ? fs::path(program->entryPath.utf8_string()).filename().string() : "none";
}

// Which program opens a web page: the defaults first, a program that runs in a terminal, is
// hidden or is not installed never, and with nothing left none at all.
TEST(DesktopPrograms, AWebPageOpensOnlyInAProgramWithWindows)
{
    // `files` maps a path below the desktop's root to the text written there, and `found` is what
    // Found() must answer. Nearly all entries run "tool", which the loop installs, so a refused
    // entry is refused for its Terminal, Hidden or removed mark and not for a missing program. The
    // exception is "gone.desktop", whose absolute path leads to no program.
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        const char* found;
    } cases[] = {
        {"nothing registered", {}, "none"},
        {"a text browser is the default",
         {{"config/mimeapps.list", "[Default Applications]\ntext/html=lynx.desktop;\n"},
          {"system/applications/lynx.desktop",
           "[Desktop Entry]\nType=Application\nExec=tool %u\nTerminal=true\n"}},
         "none"},
        {"a text browser is the default, a window program says it opens pages",
         {{"config/mimeapps.list", "[Default Applications]\ntext/html=lynx.desktop;\n"},
          {"system/applications/lynx.desktop",
           "[Desktop Entry]\nType=Application\nExec=tool %u\nTerminal=true\n"},
          {"system/applications/mimeinfo.cache", "[MIME Cache]\ntext/html=web.desktop;\n"},
          {"system/applications/web.desktop", "[Desktop Entry]\nType=Application\nExec=tool\n"}},
         "web.desktop"},
        {"the user's default before the system's",
         {{"config/mimeapps.list", "[Default Applications]\ntext/html=mine.desktop;\n"},
          {"etc/mimeapps.list", "[Default Applications]\ntext/html=web.desktop;\n"},
          {"user/applications/mine.desktop", "[Desktop Entry]\nType=Application\nExec=tool\n"},
          {"system/applications/web.desktop", "[Desktop Entry]\nType=Application\nExec=tool\n"}},
         "mine.desktop"},
        {"a default whose program is not installed gives way",
         {{"config/mimeapps.list",
           "[Default Applications]\ntext/html=gone.desktop;\n[Added Associations]\n"
           "text/html=web.desktop;\n"},
          {"system/applications/gone.desktop",
           "[Desktop Entry]\nType=Application\nExec=/no/such/browser %u\n"},
          {"system/applications/web.desktop", "[Desktop Entry]\nType=Application\nExec=tool\n"}},
         "web.desktop"},
        {"a removed program is not tried",
         {{"config/mimeapps.list", "[Removed Associations]\ntext/html=web.desktop;\n"},
          {"system/applications/mimeinfo.cache", "[MIME Cache]\ntext/html=web.desktop;\n"},
          {"system/applications/web.desktop", "[Desktop Entry]\nType=Application\nExec=tool\n"}},
         "none"},
        {"a hidden entry is no program",
         {{"system/applications/mimeinfo.cache", "[MIME Cache]\ntext/html=web.desktop;\n"},
          {"system/applications/web.desktop",
           "[Desktop Entry]\nType=Application\nExec=tool\nHidden=true\n"}},
         "none"},
        {"an id with a dash may name a subfolder",
         {{"config/mimeapps.list", "[Default Applications]\ntext/html=vendor-web.desktop;\n"},
          {"system/applications/vendor/web.desktop",
           "[Desktop Entry]\nType=Application\nExec=tool\n"}},
         "web.desktop"},
    };
    // Each case gets a desktop of its own, so no list or entry of an earlier case can answer for a
    // later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesktop desktop;
        desktop.Executable("tool");
        for (const auto& [path, text] : c.files) {
            desktop.Write(path, text);
        }
        EXPECT_EQ(Found(), c.found);
    }
}

// Asks for the same name before and after the pattern list is written: ".DOC" has no type at first
// and is matched by "*.doc" afterwards. So letter case does not count, and an answer given before
// the list existed must not be kept.
TEST(DesktopPrograms, AFilesTypeIsReadFromTheDesktopsPatterns)
{
    FakeDesktop desktop;
    EXPECT_EQ(FileTypeOfName("/a/guide.html"), "text/html");
    EXPECT_EQ(FileTypeOfName("/a/Letter.DOC"), "");
    // A line holds a weight, a type and a pattern, parted by colons; the line starting with '#'
    // must be passed over without ending the reading.
    desktop.Write("system/mime/globs2",
                  "# comment\n50:application/msword:*.doc\n50:text/html:*.html\n");
    EXPECT_EQ(FileTypeOfName("/a/Letter.DOC"), "application/msword");
    // The dot belongs to the folder "a.b", not to the file name, so there is no extension to look
    // up.
    EXPECT_EQ(FileTypeOfName("/a.b/readme"), "");
}

// The desktop's lists lie in folders other programs write: a pipe in a list's place is passed
// over at once, not waited on (the watchdog ends a run that waits).
TEST(DesktopPrograms, APipeInPlaceOfAListIsPassedOver)
{
    // The system's cache names an installed program, so the right answer exists but is reached
    // only if the pipe at the user's list is passed over. An answer of "none" would mean the pipe
    // had ended the search.
    FakeDesktop desktop;
    desktop.Executable("viewer");
    desktop.Entry("system/applications/viewer.desktop", "viewer %u");
    desktop.Write("system/applications/mimeinfo.cache",
                  "[MIME Cache]\ntext/html=viewer.desktop;\n");
    // Opening a pipe for reading waits until some process opens it for writing, and here none ever
    // does.
    ASSERT_EQ(::mkfifo((desktop.Root() / "config/mimeapps.list").c_str(), 0600), 0);
    // The constructor does not make this folder, and mkfifo makes no parent folders.
    fs::create_directories(desktop.Root() / "system/mime");
    ASSERT_EQ(::mkfifo((desktop.Root() / "system/mime/globs2").c_str(), 0600), 0);
    // Lives to the end of the test, so both lookups below share the one limit of 20 seconds.
    const varek::testing::TimeBound bound(std::chrono::seconds(20));
    EXPECT_EQ(Found(), "viewer.desktop");
    EXPECT_EQ(FileTypeOfName("/a/Letter.doc"), "");
}

// Compares only the argument lists; no program is started. The blank in the file's path shows the
// difference between the codes: %u and %U give a file URL with "%20", %f gives the plain path as
// one argument. A line with no code for the file, such as "viewer", gets the path added at its
// end.
TEST(DesktopPrograms, TheExecLineOpensTheFile)
{
    // In the line with "sh", the quoted part becomes one argument: \" gives a quote and %% a
    // single percent sign, so it reads echo "100%". The %d adds no argument, not even an empty
    // one, while %i adds two, "--icon" and the icon's name. A quote left open gives an empty list,
    // so nothing of a broken line is run.
    const struct {
        const char* exec;
        std::vector<const char*> arguments;
    } cases[] = {
        {"browser %u", {"browser", "file:///home/a%20b/guide.html"}},
        {"browser --new-window %U", {"browser", "--new-window", "file:///home/a%20b/guide.html"}},
        {"\"/opt/my browser/run\" %f", {"/opt/my browser/run", "/home/a b/guide.html"}},
        {"viewer", {"viewer", "/home/a b/guide.html"}},
        {"viewer %i %c %f", {"viewer", "--icon", "web", "Web", "/home/a b/guide.html"}},
        {"sh -c \"echo \\\"100%%\\\"\" %d %f",
         {"sh", "-c", "echo \"100%\"", "/home/a b/guide.html"}},
        {"viewer \"unclosed %f", {}},
    };
    for (const auto& c : cases) {
        // The name "Web" and the icon "web" differ in letter case, so a mix-up of %c and %i would
        // show.
        const DesktopProgram program{"/x/web.desktop", "Web", c.exec, "web"};
        const std::vector<wxString> got = DesktopProgramArguments(program, "/home/a b/guide.html");
        std::vector<wxString> expected;
        for (const char* a : c.arguments) {
            expected.push_back(a);
        }
        EXPECT_EQ(got, expected) << c.exec;
    }
}

} // namespace
} // namespace varek
