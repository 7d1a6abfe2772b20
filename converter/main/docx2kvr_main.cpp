// docx2kvr: converts a DOCX or DOTX package into a template file beside it.
// Usage: docx2kvr <path>; the path is the first argument, whole. Exit code 0 when the
// template was written, 1 when the conversion failed, 2 for a wrong command line. With
// VAREK_MESSAGES_TO_STDERR set, or without a display, messages go to the error output
// instead of message boxes (and no progress window is shown).

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "converter/converter_run.h"
#include "converter/ui/task_progress_dialog.h"
#include "core/ui/message_box_sink.h"
#include "platform/messages.h"

namespace varek {

// The whole run happens in OnInit; no event loop ever runs.
class Cdocx2kvrApp : public wxApp {
public:
    bool OnInit() override
    {
        // No event loop runs to show wx's own log windows: its messages go to stderr.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        const wxString input = argc > 1 ? argv[1] : wxString();
        const bool toStderr = std::getenv("VAREK_MESSAGES_TO_STDERR") != nullptr;
        MessageBoxSink boxes("docx2kvr");
        MessageSink* previous = toStderr ? nullptr : SetMessageSink(&boxes);

        auto progress = ShowProgress(wxString());
        ConverterRunOptions options;
        options.onConversionStart = [&progress](const wxString& path) {
            progress = ShowProgress(path);
        };
        exitCode = RunConverter(input, options);
        progress.reset();

        if (!toStderr) {
            SetMessageSink(previous);
        }
        return false;
    }

    int exitCode = 1;
};

// The run without a display: only the non-GUI part of wx is started.
class HeadlessApp : public wxAppConsole {
public:
    bool OnInit() override { return true; }
};

} // namespace varek

wxIMPLEMENT_APP_NO_MAIN(varek::Cdocx2kvrApp);

namespace {

const char kUsage[] = "Usage: docx2kvr FILE.docx\n"
                      "Converts a DOCX or DOTX document into a template (FILE.kvr) beside it.\n";

// Without a display there is no window to show: the conversion runs with its messages on
// the error output.
int ConvertWithoutDisplay(int argc, char** argv)
{
    wxApp::SetInstance(new varek::HeadlessApp);
    if (!wxEntryStart(argc, argv)) {
        std::fputs("docx2kvr: cannot start\n", stderr);
        return 2;
    }
    const int code = varek::RunConverter(wxString::FromUTF8(argv[1]));
    wxEntryCleanup();
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // Case mapping of Cyrillic text needs a UTF-8 character type.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    if (argc < 2 || argv[1][0] == '\0') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // wx's complaint about a missing display goes to the terminal, not into a log window
    // that would be shown later.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new varek::Cdocx2kvrApp);
    if (!wxEntryStart(argc, argv)) {
        // wx has deleted the application object already.
        return ConvertWithoutDisplay(argc, argv);
    }
    auto* app = static_cast<varek::Cdocx2kvrApp*>(wxTheApp);
    app->CallOnInit();
    const int code = app->exitCode;
    app->OnExit();
    wxEntryCleanup();
    return code;
}
