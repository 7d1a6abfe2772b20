// Tests that the program under a file-size limit tells what it could not write and goes on.
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/limited_process.h"

// Xlib last: its macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "tests/support/x_window_property.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

// What the windows of one process on the display are: a dialog (a message box), a main
// window.
struct ShownWindows {
    bool dialog = false;
    bool normal = false;
};

using testing::CardinalProperty;

ShownWindows WindowsOf(Display* display, pid_t pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    ShownWindows shown;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return shown;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable ||
            CardinalProperty(display, children[i], pidAtom) != static_cast<unsigned long>(pid)) {
            continue;
        }
        if (CardinalProperty(display, children[i], typeAtom) == dialogType) {
            shown.dialog = true;
        } else {
            shown.normal = true;
        }
    }
    XFree(children);
    return shown;
}

// varekdocs as a user starts it for the first time under `ulimit -f` smaller than the data
// files it puts in place: it tells the user in a message box, before its main window, and goes
// on running, where the kernel's signal for the limit would end it at the first such write.
TEST(VarekdocsProgram, UnderAFileSizeLimitItTellsWhatItCouldNotWriteAndGoesOn)
{
    const std::string program = VAREK_BINARY_DIR "/app/varekdocs";
    ASSERT_TRUE(fs::exists(program));
    const fs::path root = fs::temp_directory_path() / ("varek_limit_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "home");
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    const std::map<std::string, std::string> environment = {
        {"HOME", (root / "home").string()},
        {"XDG_CONFIG_HOME", (root / "config").string()},
        {"XDG_DATA_HOME", (root / "data").string()},
        {"XDG_CACHE_HOME", (root / "cache").string()},
        {"XDG_RUNTIME_DIR", (root / "runtime").string()},
    };
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ShownWindows shown;
    {
        testing::LimitedProcess process({program}, environment, 2048,
                                        (root / "errors.txt").string());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!process.Ended() && !shown.dialog && !shown.normal &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            shown = WindowsOf(display, process.Pid());
        }
        const bool ended = process.Ended();
        EXPECT_FALSE(ended) << (WIFSIGNALED(process.EndStatus())
                                    ? "ended by signal " +
                                          std::to_string(WTERMSIG(process.EndStatus()))
                                    : "ended with " +
                                          std::to_string(WEXITSTATUS(process.EndStatus())))
                            << "\n"
                            << process.Errors();
        EXPECT_TRUE(shown.dialog) << "no message box came before the main window";
    }
    XCloseDisplay(display);
    fs::remove_all(root);
}

} // namespace
} // namespace varek
