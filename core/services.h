#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "core/dialog_metrics.h"
#include "core/record_choice.h"
#include "core/window_placement.h"
#include "platform/messages.h"

namespace varek {

class TemplateDocument;
class ViewHost;
class InterviewDefineEditor;

// The dialogs of the windows layer that headless code may ask for, for Services::Offers.
enum class ServiceDialog {
    Register,      // a register of the user's archives
    Database,      // a database of the user's tables
    DatabaseField, // a field of a user table
    HeaderFooter,  // the header and footer of a document
    WindowFonts,   // the fonts of the program's windows
    Settings,      // the program's settings (formats, currency, first names)
    LargeDialogs,  // the "larger interview dialogs" choice
    Record,        // a record of a user table, from the Database Manager's record list
};

// What the headless layers ask of the program's windows: messages and questions, progress,
// the desktop, screen facts, the application around the documents, and the dialogs that live
// in a layer above the one that needs them. The program installs one; every member has a
// default for when none is installed: nothing is shown or opened, questions are answered No
// or Cancel, choosers choose nothing.
class Services {
public:
    virtual ~Services() = default;

    // Messages and questions. Without a program: to the message sink that was set when
    // services were installed, else written to stderr with questions answered No (Yes/No) or
    // Cancel.
    virtual void Message(const wxString& text, MessageKind kind);
    virtual Answer Ask(const wxString& text, QuestionButtons buttons);

    // A new position of a long job's progress bar (0 to 1000; more shows a full bar).
    virtual void ShowProgress(int position);

    // Opens a file in the desktop's program for its type, an address in the desktop's
    // browser; false when nothing could be started. `notOpened` runs later if the desktop
    // then says that nothing opened the file.
    virtual bool OpenWithDesktop(const wxString& path, std::function<void()> notOpened = {});
    virtual bool OpenInBrowser(const wxString& address);

    // Screen facts the generated dialogs are laid out with: (dots per inch + 4) / 100, the
    // dialog lengths, the installed font families.
    virtual float ScreenScale() const;
    virtual const DialogMetrics& Metrics() const;
    virtual std::vector<wxString> InstalledFontFaces() const;

    // The application around the documents. The ribbon tab shown (0 Home, 1 Design, 2 Edit);
    // the "AutosaveTemplate" setting; the user cancelled closing; a file for the recent list;
    // the page and header/footer CSS put in front of a record text stored in a register.
    virtual int CurrentRibbonTab() const;
    virtual bool IsAutosaveOn() const;
    virtual void CancelClose();
    virtual void AddToRecentFiles(const wxString& path);
    virtual wxString PageCssBlock(const TemplateDocument& doc) const;
    // The style gallery file at `path` was written.
    virtual void StyleGalleryChanged(const wxString& path);
    // What the editing views need of the main window (the editor's ViewHost); nullptr: the
    // views use a default host.
    virtual ViewHost* EditingHost();
    // The dialog editor behind the interview's Define and the interview commands (the
    // interview's InterviewDefineEditor); nullptr: Define is off.
    virtual InterviewDefineEditor* DefineEditor();

    // The template library. An open window showing the template at `oldPath` now shows
    // `newPath` under `newName`. Closes an open window of the template at `path` with its own
    // handling of unsaved changes: false when the user kept it open (true without one).
    virtual void TemplateMoved(const wxString& oldPath, const wxString& newPath,
                               const wxString& newName);
    virtual bool CloseTemplateWindow(const wxString& path);

    // Whether the windows have `dialog`: what asks for one is off without it.
    virtual bool Offers(ServiceDialog dialog) const;
    // Dialogs over `over`. The choosers give nothing when cancelled; the runners true on OK.
    virtual std::optional<wxString> ChooseRegister(WindowPlacement over);
    virtual std::optional<wxString> ChooseDatabase(const wxString& table, WindowPlacement over);
    virtual std::optional<wxString> ChooseDatabaseField(const wxString& table,
                                                        WindowPlacement over);
    virtual void RunHeaderFooterDialog(TemplateDocument& doc, WindowPlacement over);
    virtual bool RunWindowFontsDialog(WindowPlacement over);
    virtual bool RunSettingsDialog(TemplateDocument& doc, WindowPlacement over);
    // The record the user chose for an interview's record variable.
    virtual std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request);
    // Stores the "larger interview dialogs" choice (0 larger, 1 normal).
    virtual void ApplyLargeDialogs(int value);
};

// Installs `services` (borrowed; nullptr puts back the defaults) and returns the one installed
// before (nullptr for the defaults). While services are installed, ShowMessage and AskQuestion
// reach them too, unless a message sink of its own is set over them.
Services* InstallServices(Services* services);
// The installed services, or the defaults.
Services& GetServices();

// `T` (Services or a class derived from it), installed for its lifetime; the services
// installed before come back when it ends. Scopes end in the reverse order they began.
template <class T> class ScopedServices : public T {
public:
    template <class... Args>
    explicit ScopedServices(Args&&... args)
        : T(std::forward<Args>(args)...), previous(InstallServices(this))
    {
    }
    ~ScopedServices() override { InstallServices(previous); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services* previous;
};

} // namespace varek
