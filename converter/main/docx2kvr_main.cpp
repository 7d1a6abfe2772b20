// docx2kvr: converts a DOCX or DOTX package into a template file beside it.
// Usage: docx2kvr <path>; the path is the first argument, whole. Exit code 0 when the
// template was written, 1 when the conversion failed, 2 for a wrong command line. With
// VAREK_MESSAGES_TO_STDERR set, or without a display, messages go to the error output
// instead of message boxes.
//
// Most conversions end well within a second, and starting the GUI toolkit costs more than
// the conversion itself: the toolkit is started only once a message box must be shown or
// the conversion has run long enough for a progress window to be worth showing.

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "converter/converter_run.h"
#include "converter/progress.h"
#include "converter/ui/task_progress_dialog.h"
#include "core/ui/message_box_sink.h"
#include "platform/messages.h"

namespace varek {

// The GUI application object, made only when a window is needed. No event loop ever runs.
class Cdocx2kvrApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

namespace {

// How long a conversion runs before its progress window appears.
constexpr std::chrono::milliseconds kProgressDelay(500);

// Starts the GUI toolkit on first need, once; afterwards tells whether it runs.
class LazyGui {
public:
    LazyGui(int argc, char** argv) : argc(argc), argv(argv) {}
    ~LazyGui()
    {
        if (state == State::Started) {
            wxTheApp->OnExit();
            wxEntryCleanup();
        }
    }
    LazyGui(const LazyGui&) = delete;
    LazyGui& operator=(const LazyGui&) = delete;

    bool Start()
    {
        if (state != State::Untried) {
            return state == State::Started;
        }
        state = State::Failed;
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!x11 || !*x11) && (!wayland || !*wayland)) {
            return false;
        }
        // The progress window draws nothing that needs OpenGL; probing for it would load a
        // renderer for nothing.
        setenv("GDK_GL", "disable", 0);
        wxApp::SetInstance(new Cdocx2kvrApp);
        if (!wxEntryStart(argc, argv)) {
            // wx has said why on the error output and deleted the application object.
            return false;
        }
        state = State::Started;
        return true;
    }

private:
    enum class State { Untried, Started, Failed };
    int argc;
    char** argv;
    State state = State::Untried;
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
        if (gui.Start()) {
            boxes.Message(text, kind);
        } else {
            Fallback([&] { ShowMessage(text, kind); });
        }
    }
    Answer Ask(const wxString& text, QuestionButtons buttons) override
    {
        if (gui.Start()) {
            return boxes.Ask(text, buttons);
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
    MessageBoxSink boxes{"docx2kvr"};
};

// Watches the progress of a conversion and shows the progress window once the conversion
// has run for kProgressDelay; the window then takes the progress over.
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
        if (window || !watching || std::chrono::steady_clock::now() - start < kProgressDelay) {
            return;
        }
        watching = false;
        if (!gui.Start()) {
            return;
        }
        // The window installs itself as the receiver of the progress from here on.
        window = ShowProgress(path);
        if (window) {
            window->SetPosition(position);
        }
    }

    void Close()
    {
        window.reset();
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
    std::unique_ptr<CTaskProgressDialog, void (*)(CTaskProgressDialog*)> window{
        nullptr, [](CTaskProgressDialog* dialog) { delete dialog; }};
};

const char kUsage[] = "Usage: docx2kvr FILE.docx\n"
                      "Converts a DOCX or DOTX document into a template (FILE.kvr) beside it.\n";

} // namespace
} // namespace varek

int main(int argc, char** argv)
{
    // Case mapping of Cyrillic text needs a UTF-8 character type.
    std::setlocale(LC_CTYPE, "C.UTF-8");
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
