// docx2kvr's windows: the progress window and the message boxes, with the GUI toolkit they
// need. Loaded by the program only when it has something to show.

#include "converter/main/gui_module.h"

#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "converter/ui/conversion_progress_dialog.h"
#include "core/ui/message_box_sink.h"
#include "platform/messages.h"

namespace varek {

// The GUI application object. No event loop ever runs: the progress window repaints itself.
class ConverterApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

namespace {

bool g_started = false;

int Start(int* argc, char** argv)
{
    if (g_started) {
        return 1;
    }
    // The progress window draws nothing that needs OpenGL; probing for it would load a
    // renderer for nothing.
    setenv("GDK_GL", "disable", 0);
    wxApp::SetInstance(new ConverterApp);
    // On failure wx has said why on the error output and deleted the application object.
    g_started = wxEntryStart(*argc, argv);
    return g_started ? 1 : 0;
}

void Stop()
{
    if (g_started) {
        wxTheApp->OnExit();
        wxEntryCleanup();
        g_started = false;
    }
}

void* ShowProgressWindow(const char* path)
{
    return ShowProgress(wxString::FromUTF8(path)).release();
}

void SetProgressWindow(void* window, int position)
{
    static_cast<ConversionProgressDialog*>(window)->SetPosition(position);
}

void CloseProgressWindow(void* window)
{
    // No event loop would ever delete a window handed to Destroy: delete it at once.
    delete static_cast<ConversionProgressDialog*>(window);
}

MessageBoxSink& Boxes()
{
    // The converter is a part of the program, started by its Add Template command: its boxes
    // carry the program's name.
    static MessageBoxSink boxes("Varekdocs");
    return boxes;
}

void Message(const char* text, int kind)
{
    Boxes().Message(wxString::FromUTF8(text), static_cast<MessageKind>(kind));
}

int Ask(const char* text, int buttons)
{
    return static_cast<int>(
        Boxes().Ask(wxString::FromUTF8(text), static_cast<QuestionButtons>(buttons)));
}

const Docx2kvrGui kTable = {
    .version = DOCX2KVR_GUI_VERSION,
    .start = Start,
    .stop = Stop,
    .showProgress = ShowProgressWindow,
    .setProgress = SetProgressWindow,
    .closeProgress = CloseProgressWindow,
    .message = Message,
    .ask = Ask,
};

} // namespace
} // namespace varek

extern "C" __attribute__((visibility("default"))) const Docx2kvrGui* docx2kvr_gui_table()
{
    return &varek::kTable;
}
