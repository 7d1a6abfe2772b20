// docx2kvr: converts a DOCX or DOTX package into a template file beside it.
// Usage: docx2kvr <path>; the path is the first argument, whole. Exit code 0 when the
// template was written. With VAREK_MESSAGES_TO_STDERR set, messages go to the error output
// instead of message boxes.

#include <clocale>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "converter/converter_run.h"
#include "core/ui/message_box_sink.h"
#include "converter/ui/task_progress_dialog.h"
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

} // namespace varek

wxIMPLEMENT_APP_NO_MAIN(varek::Cdocx2kvrApp);

int main(int argc, char** argv)
{
    // Case mapping of Cyrillic text needs a UTF-8 character type.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    auto* app = new varek::Cdocx2kvrApp;
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv)) {
        // No display: the run cannot show its window or its messages.
        wxApp::SetInstance(nullptr);
        delete app;
        return 2;
    }
    app->CallOnInit();
    const int code = app->exitCode;
    app->OnExit();
    wxEntryCleanup();
    return code;
}
