// The program started for the first time under a German and under a Russian desktop, with a
// fresh home and neither locale installed: it reaches its main window, closes as a user closes
// it, and has kept the desktop's date pictures, separators and currency as its settings.

#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/program_settings.h"
#include "platform/database.h"
#include "platform/settings_store.h"
#include "tests/support/limited_process.h"

// Xlib last: its macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "tests/support/x_window_property.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

// The shown top-level windows of process `pid` that are no dialog: its main window.
std::vector<Window> MainWindowsOf(Display* display, pid_t pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    const auto cardinal = [display](Window window, Atom property) {
        return testing::CardinalProperty(display, window, property);
    };
    std::vector<Window> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return found;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable &&
            cardinal(children[i], pidAtom) == static_cast<unsigned long>(pid) &&
            cardinal(children[i], typeAtom) != dialogType) {
            found.push_back(children[i]);
        }
    }
    XFree(children);
    return found;
}

// Asks `window` to close, as its title bar's close button does.
void AskToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

struct Desktop {
    const char* lang;
    const char* shortPicture;
    const char* longPicture;
    wchar_t grouping; // as Settings keep it: '<' is a space
    wchar_t decimal;
    const char* symbol;
    int placement; // 0 before the amount, 2 after it with a blank
};

// A fresh user's folders under `root`, and the desktop's locale names: LANG alone.
std::map<std::string, std::string> FreshUser(const fs::path& root, const char* lang)
{
    fs::create_directories(root / "home");
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    return {
        {"HOME", (root / "home").string()},
        {"XDG_CONFIG_HOME", (root / "config").string()},
        {"XDG_DATA_HOME", (root / "data").string()},
        {"XDG_CACHE_HOME", (root / "cache").string()},
        {"XDG_RUNTIME_DIR", (root / "runtime").string()},
        {"LANG", lang},
        {"LC_ALL", ""},
        {"LC_TIME", ""},
        {"LC_NUMERIC", ""},
        {"LC_MONETARY", ""},
        {"LANGUAGE", ""},
        // The program's own word when its start is done, its main window shown.
        {"VAREKDOCS_START_TRACE", "1"},
    };
}

// Runs the program once as a new user of `desktop`: until its start is done, then closed.
void RunFirstTime(const fs::path& root, const Desktop& desktop, Display* display)
{
    testing::LimitedProcess program(
        {VAREK_BINARY_DIR "/app/varekdocs"}, FreshUser(root, desktop.lang), RLIM_INFINITY,
        (root / "errors.txt").string(), {}, {std::chrono::seconds(120)});
    const auto started = [&program] {
        return program.Errors().find("ms  association") != std::string::npos;
    };
    // The trace is read between waits on the program's own end, so an early exit is seen at
    // once; the deadline is generous for a machine with every core busy.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!started() && !program.WaitForEnd(std::chrono::milliseconds(50)) &&
           std::chrono::steady_clock::now() < deadline) {
    }
    ASSERT_FALSE(program.Ended()) << "the program " << program.End().Describe()
                                  << " before its start was done:\n"
                                  << program.Errors();
    ASSERT_TRUE(started()) << "no start trace from the program within 90 s:\n" << program.Errors();
    std::vector<Window> windows = MainWindowsOf(display, program.Pid());
    ASSERT_EQ(windows.size(), 1u) << "no single main window once the start was done";
    AskToClose(display, windows[0]);
    const testing::ProcessEnd& end = program.Wait();
    ASSERT_TRUE(end.Succeeded()) << "closed, the program " << end.Describe() << ":\n"
                                 << program.Errors();
}

// The symbol and placement of the currency row `id` of the service database under `root`.
std::pair<wxString, long> CurrencyRow(const fs::path& root, const wxString& id)
{
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().filename() == "serv.mdb") {
            SqliteDatabase serv;
            EXPECT_TRUE(serv.Open(wxString::FromUTF8(entry.path().string())));
            auto row = serv.OpenRecordset("SELECT symbol, placement FROM currencyAll WHERE id = ?",
                                          {DbValue(id)});
            if (row->IsEOF()) {
                return {"(no row " + id + ")", -1};
            }
            return {row->GetText(0), row->GetLong(1)};
        }
    }
    return {"(no service database)", -1};
}

// Neither locale need be installed: the program reads the names by its own table.
TEST(FirstRunLocale, TheFirstRunKeepsTheDesktopsDatesSeparatorsAndCurrency)
{
    const std::string program = VAREK_BINARY_DIR "/app/varekdocs";
    ASSERT_TRUE(fs::exists(program));
    const Desktop desktops[] = {
        {"de_DE.UTF-8", "dd.MM.yyyy", "d MMMM yyyy", L'.', L',', "€", 2},
        {"ru_RU.UTF-8", "dd.MM.yyyy", "d MMMM yyyy 'г.'", L'<', L',', "руб.", 2},
    };
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    for (const Desktop& desktop : desktops) {
        SCOPED_TRACE(desktop.lang);
        const fs::path root = fs::temp_directory_path() /
                              ("varek_locale_" + std::to_string(::getpid()) + "_" + desktop.lang);
        fs::remove_all(root);
        RunFirstTime(root, desktop, display);
        if (HasFatalFailure()) {
            break;
        }
        const SettingsStore settings(
            wxString::FromUTF8((root / "config" / "varekdocs" / "settings.ini").string()));
        const wxString& key = ProgramSettings::kSettingsKey;
        wxString shortPicture;
        wxString longPicture;
        wxString currency;
        std::uint32_t grouping = 0;
        std::uint32_t decimal = 0;
        EXPECT_TRUE(settings.ReadString(key, "ShortDateFormat", shortPicture));
        EXPECT_EQ(shortPicture, wxString::FromUTF8(desktop.shortPicture));
        EXPECT_TRUE(settings.ReadString(key, "LongDateFormat", longPicture));
        EXPECT_EQ(longPicture, wxString::FromUTF8(desktop.longPicture));
        EXPECT_TRUE(settings.ReadDword(key, "DelThousand", grouping));
        EXPECT_EQ(static_cast<wchar_t>(grouping), desktop.grouping);
        EXPECT_TRUE(settings.ReadDword(key, "DelHundred", decimal));
        EXPECT_EQ(static_cast<wchar_t>(decimal), desktop.decimal);
        EXPECT_TRUE(settings.ReadString(key, "Currency", currency));
        const auto [symbol, placement] = CurrencyRow(root, currency);
        EXPECT_EQ(symbol, wxString::FromUTF8(desktop.symbol));
        EXPECT_EQ(placement, desktop.placement);
        fs::remove_all(root);
    }
    XCloseDisplay(display);
}

} // namespace
} // namespace varek
