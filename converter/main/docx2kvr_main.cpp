// docx2kvr: converts a DOCX or DOTX package into a template file beside it.
// Usage: docx2kvr [--replace] <path>; the path is the one argument after the option, whole.
// A template already beside the document is replaced only with --replace. Exit code 0 when
// the template was written, 1 when the conversion failed or a template was there already, 2
// for a wrong command line (no path, or more than one). With
// VAREK_MESSAGES_TO_STDERR set, or without a display, messages go to the error output
// instead of message boxes.
//
// Most conversions end well within a second, and merely mapping the GUI toolkit's libraries
// costs more than the conversion itself: the program links no GUI at all. Its windows live
// in a module beside it (docx2kvr_gui.so), opened only once a message box must be shown or
// the conversion has run long enough for a progress window to be worth showing.

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include <wx/log.h>

#include "converter/converter_run.h"
#include "converter/main/gui_module.h"
#include "core/services.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/termination_cleanup.h"

namespace varek {

namespace {

// How long a conversion runs before its progress window appears.
constexpr std::chrono::milliseconds kProgressDelay(500);

// The window module beside the program's own file. Found through the kernel's link to the
// running program, never through the current folder or a search path, so that no one can
// put a module of their own in its place.
std::string ModulePath()
{
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0 || static_cast<size_t>(length) >= self.size()) {
        return std::string();
    }
    self.resize(static_cast<size_t>(length));
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? std::string()
                                      : self.substr(0, slash + 1) + DOCX2KVR_GUI_FILE;
}

// Opens the window module and starts the toolkit on first need, once; afterwards gives the
// module's table while the toolkit runs, and null when no window can be shown.
class LazyGui {
public:
    LazyGui(int argc, char** argv) : argc(argc), argv(argv) {}
    ~LazyGui()
    {
        // The module stays loaded: a GUI toolkit cannot be unloaded safely.
        if (gui) {
            gui->stop();
        }
    }
    LazyGui(const LazyGui&) = delete;
    LazyGui& operator=(const LazyGui&) = delete;

    const Docx2kvrGui* Start()
    {
        if (tried) {
            return gui;
        }
        tried = true;
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!x11 || !*x11) && (!wayland || !*wayland)) {
            return nullptr;
        }
        const Docx2kvrGui* table = Load();
        if (table && table->start(&argc, argv)) {
            gui = table;
        }
        return gui;
    }

private:
    static const Docx2kvrGui* Load()
    {
        const std::string path = ModulePath();
        void* module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // The messages still reach the error output; this says why they are not boxes.
            std::fprintf(stderr, "docx2kvr: no windows: %s\n",
                         path.empty() ? "the program's folder is unknown" : dlerror());
            return nullptr;
        }
        auto entry = reinterpret_cast<Docx2kvrGuiEntry>(dlsym(module, DOCX2KVR_GUI_ENTRY));
        const Docx2kvrGui* table = entry ? entry() : nullptr;
        if (!table || table->version != DOCX2KVR_GUI_VERSION) {
            std::fprintf(stderr, "docx2kvr: no windows: %s is of another build\n", path.c_str());
            return nullptr;
        }
        return table;
    }

    int argc;
    char** argv;
    bool tried = false;
    const Docx2kvrGui* gui = nullptr;
};

// The converter's services: message boxes, with the toolkit started for the first one (the
// error output when it cannot start, or when boxes are not wanted); and the progress window,
// shown once a conversion has run for kProgressDelay and then given every position.
class LazyConverterServices : public UserMessages, public ProgressDisplay {
public:
    LazyConverterServices(LazyGui& gui, bool boxes) : gui(gui), boxes(boxes) {}
    ~LazyConverterServices() override { CloseProgress(); }
    LazyConverterServices(const LazyConverterServices&) = delete;
    LazyConverterServices& operator=(const LazyConverterServices&) = delete;

    void Message(const wxString& text, MessageKind kind) override
    {
        if (const Docx2kvrGui* module = boxes ? gui.Start() : nullptr) {
            module->message(text.utf8_str(), static_cast<int>(kind));
        } else {
            UserMessages::Message(text, kind);
        }
    }
    Answer Ask(const wxString& text, QuestionButtons buttons) override
    {
        if (const Docx2kvrGui* module = boxes ? gui.Start() : nullptr) {
            return static_cast<Answer>(module->ask(text.utf8_str(), static_cast<int>(buttons)));
        }
        return UserMessages::Ask(text, buttons);
    }

    // The conversion of `inputPath` starts: its progress is watched from now on.
    void BeginProgress(const wxString& inputPath)
    {
        path = inputPath;
        start = std::chrono::steady_clock::now();
        watching = true;
    }

    void Show(int position) override
    {
        if (window) {
            progressModule->setProgress(window, position);
            return;
        }
        if (!watching || std::chrono::steady_clock::now() - start < kProgressDelay) {
            return;
        }
        watching = false;
        progressModule = gui.Start();
        window = progressModule ? progressModule->showProgress(path.utf8_str()) : nullptr;
        if (window) {
            progressModule->setProgress(window, position);
        }
    }

    void CloseProgress()
    {
        if (window) {
            progressModule->closeProgress(window);
            window = nullptr;
        }
        watching = false;
    }

private:
    LazyGui& gui;
    bool boxes;
    std::chrono::steady_clock::time_point start;
    wxString path;
    bool watching = false;
    const Docx2kvrGui* progressModule = nullptr;
    void* window = nullptr;
};

const char kUsage[] = "Usage: docx2kvr [--replace] FILE.docx\n"
                      "Converts a DOCX or DOTX document into a template (FILE.kvr) beside it.\n"
                      "A template already there is left as it is unless --replace is given.\n";

} // namespace
} // namespace varek

int main(int argc, char** argv)
{
    // Case mapping of Cyrillic text needs a UTF-8 character type.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    varek::IgnoreFileSizeLimitSignal();
    // Ended by a signal (a time limit, Ctrl+C), the program leaves neither its work folder nor
    // a half-written template behind.
    varek::RemoveTemporariesOnTermination();
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(varek::kUsage, stdout);
        return 0;
    }
    // The option comes first; whatever follows it is the document's path, whole.
    const bool replace = argc >= 2 && std::strcmp(argv[1], "--replace") == 0;
    const int first = replace ? 2 : 1;
    if (argc <= first || argv[first][0] == '\0') {
        std::fputs(varek::kUsage, stderr);
        return 2;
    }
    if (argc > first + 1) {
        // A second path would be ignored: the template goes beside the document.
        const std::string beside =
            varek::TemplatePathFor(wxString::FromUTF8(argv[first])).utf8_string();
        std::fprintf(stderr,
                     "docx2kvr takes one document; its template is written beside it as %s\n%s",
                     beside.c_str(), varek::kUsage);
        return 2;
    }
    // wx's own complaints (a missing display among them) go to the terminal: no event loop
    // runs to show a log window.
    delete wxLog::SetActiveTarget(new wxLogStderr);

    varek::LazyGui gui(argc, argv);
    varek::ScopedServices<varek::LazyConverterServices> services(
        gui, std::getenv("VAREK_MESSAGES_TO_STDERR") == nullptr);
    varek::ConverterRunOptions options;
    options.replaceExisting = replace;
    options.onConversionStart = [&services](const wxString& path) { services.BeginProgress(path); };
    int code = 1;
    try {
        code = varek::RunConverter(wxString::FromUTF8(argv[first]), options);
    } catch (const std::exception& e) {
        // Out of memory, most likely: the work folder and the half-written template are
        // removed as the stack unwinds, and the user is told.
        varek::ShowMessage("Cannot convert " + wxString::FromUTF8(argv[first]) + ": " +
                               wxString::FromUTF8(e.what()),
                           varek::MessageKind::Error);
    }
    services.CloseProgress();
    return code;
}
