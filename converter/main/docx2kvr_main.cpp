// docx2kvr: converts a DOCX or DOTX package into a template file beside it.
// Usage: docx2kvr <path>; the path is the first argument, whole. Exit code 0 when the
// template was written, 1 when the conversion failed, 2 for a wrong command line. With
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
#include <memory>
#include <string>

#include <wx/log.h>

#include "converter/converter_run.h"
#include "converter/main/gui_module.h"
#include "converter/progress.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"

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

// Message boxes, with the toolkit started for the first one; the error output when it
// cannot start.
class LazyMessageBoxes : public MessageSink {
public:
    explicit LazyMessageBoxes(LazyGui& gui) : gui(gui), previous(SetMessageSink(this)) {}
    ~LazyMessageBoxes() override { SetMessageSink(previous); }
    LazyMessageBoxes(const LazyMessageBoxes&) = delete;
    LazyMessageBoxes& operator=(const LazyMessageBoxes&) = delete;

    void Message(const wxString& text, MessageKind kind) override
    {
        if (const Docx2kvrGui* boxes = gui.Start()) {
            boxes->message(text.utf8_str(), static_cast<int>(kind));
        } else {
            Fallback([&] { ShowMessage(text, kind); });
        }
    }
    Answer Ask(const wxString& text, QuestionButtons buttons) override
    {
        if (const Docx2kvrGui* boxes = gui.Start()) {
            return static_cast<Answer>(boxes->ask(text.utf8_str(), static_cast<int>(buttons)));
        }
        Answer answer = Answer::Cancel;
        Fallback([&] { answer = AskQuestion(text, buttons); });
        return answer;
    }

private:
    template <class F> void Fallback(F&& call)
    {
        SetMessageSink(previous);
        call();
        SetMessageSink(this);
    }

    LazyGui& gui;
    MessageSink* previous;
};

// Watches the progress of a conversion and shows the progress window once the conversion
// has run for kProgressDelay; from then on it hands every position to the window.
class DelayedProgressWindow : public ProgressSink {
public:
    explicit DelayedProgressWindow(LazyGui& gui) : gui(gui) {}
    ~DelayedProgressWindow() override { Close(); }
    DelayedProgressWindow(const DelayedProgressWindow&) = delete;
    DelayedProgressWindow& operator=(const DelayedProgressWindow&) = delete;

    void Begin(const wxString& inputPath)
    {
        path = inputPath;
        start = std::chrono::steady_clock::now();
        previous = SetProgressSink(this);
        watching = true;
    }

    void SetPosition(int position) override
    {
        if (window) {
            module->setProgress(window, position);
            return;
        }
        if (!watching || std::chrono::steady_clock::now() - start < kProgressDelay) {
            return;
        }
        watching = false;
        module = gui.Start();
        window = module ? module->showProgress(path.utf8_str()) : nullptr;
        if (window) {
            module->setProgress(window, position);
        }
    }

    void Close()
    {
        if (window) {
            module->closeProgress(window);
            window = nullptr;
        }
        if (previous || watching) {
            SetProgressSink(previous);
            previous = nullptr;
            watching = false;
        }
    }

private:
    LazyGui& gui;
    std::chrono::steady_clock::time_point start;
    wxString path;
    ProgressSink* previous = nullptr;
    bool watching = false;
    const Docx2kvrGui* module = nullptr;
    void* window = nullptr;
};

const char kUsage[] = "Usage: docx2kvr FILE.docx\n"
                      "Converts a DOCX or DOTX document into a template (FILE.kvr) beside it.\n";

} // namespace
} // namespace varek

int main(int argc, char** argv)
{
    // Case mapping of Cyrillic text needs a UTF-8 character type.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    varek::IgnoreFileSizeLimitSignal();
    if (argc < 2 || argv[1][0] == '\0') {
        std::fputs(varek::kUsage, stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(varek::kUsage, stdout);
        return 0;
    }
    // wx's own complaints (a missing display among them) go to the terminal: no event loop
    // runs to show a log window.
    delete wxLog::SetActiveTarget(new wxLogStderr);

    varek::LazyGui gui(argc, argv);
    std::unique_ptr<varek::LazyMessageBoxes> boxes;
    if (std::getenv("VAREK_MESSAGES_TO_STDERR") == nullptr) {
        boxes = std::make_unique<varek::LazyMessageBoxes>(gui);
    }
    varek::DelayedProgressWindow progress(gui);
    varek::ConverterRunOptions options;
    options.onConversionStart = [&progress](const wxString& path) { progress.Begin(path); };
    const int code = varek::RunConverter(wxString::FromUTF8(argv[1]), options);
    progress.Close();
    boxes.reset();
    return code;
}
