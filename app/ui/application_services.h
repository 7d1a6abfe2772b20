// The implementations of the doors the headless code uses, installed at start-up.
#pragma once

#include <optional>
#include <vector>

#include "core/application_host.h"
#include "core/data_choosers.h"
#include "core/program_dialogs.h"
#include "core/screen_facts.h"
#include "core/services.h"
#include "core/template_windows.h"
#include "core/ui/gui_services.h"
#include "databases/user_tables.h"
#include "interview/ui/dialog_editor.h"
#include "registers/registers_file.h"

namespace varek {

// Message boxes, or the message sink set before (for a start without them).
class ApplicationMessages : public MessageBoxMessages {
public:
    ApplicationMessages() : MessageBoxMessages("Varekdocs") {}

    // False: messages and questions go on to the message sink set before the services
    // (tests record them) instead of message boxes.
    bool messageBoxes = true;

    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
};

// The screen as the main window measured it, while it is up.
class ApplicationScreen : public ScreenFacts {
public:
    // Keeps the installed font families and chooses the monospaced font: "Consolas" when a
    // family of exactly that name is installed, else "Courier New".
    void LoadInstalledFonts(const std::vector<wxString>& families);

    float Scale() const override;
    const DialogMetrics& Metrics() const override;
    std::vector<wxString> InstalledFontFaces() const override { return fontFaces; }

private:
    std::vector<wxString> fontFaces;
};

// What the main window knows of the application: autosave, the recent files, the page CSS,
// the style sets, the data folders.
class MainWindowApplication : public ApplicationHost {
public:
    bool IsAutosaveOn() const override;
    void CancelClose() override;
    void AddToRecentFiles(const wxString& path) override;
    wxString PageCssBlock(const TemplateDocument& doc) const override;
    void StyleGalleryChanged(const wxString& path) override;
    void ReportMissingFolder(const wxString& folder) override;
};

// The main window's document windows.
class MainWindowTemplates : public TemplateWindows {
public:
    void TemplateMoved(const TemplateMove& move) override;
    bool CloseTemplateWindow(const wxString& path) override;
    void OpenTemplateWindow(const TemplateToShow& shown) override;
    void OpenStoredDocument(const wxString& table, std::int32_t recordId) override;
    void RefreshViewsOfDocument(const wxString& title) override;
};

// Every chooser; records while the main window is up.
class ApplicationChoosers : public DataChoosers {
public:
    bool Offers(DataChooser chooser) const override;
    // The library dialog in its Registers mode.
    std::optional<wxString> ChooseRegister(WindowPlacement over) override;
    // The Database Manager.
    std::optional<wxString> ChooseDatabase(const wxString& table, WindowPlacement over) override;
    std::optional<wxString> ChooseDatabaseField(const wxString& table,
                                                WindowPlacement over) override;
    // The Database Manager's record list.
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) override;
};

// Every dialog; Settings, Window Fonts and the Field List while the main window is up.
class ApplicationDialogs : public ProgramDialogs {
public:
    bool Offers(ProgramDialog dialog) const override;
    void RunHeaderFooterDialog(TemplateDocument& doc, WindowPlacement over) override;
    bool RunWindowFontsDialog(WindowPlacement over) override;
    // After OK the number answers of every open document keep their values.
    bool RunSettingsDialog(TemplateDocument& doc, WindowPlacement over) override;
    // The register's Field List, while the main window is up.
    bool RunFieldList(TemplateDocument& doc, WindowPlacement over) override;
    void ApplyLargeDialogs(DialogSize size) override;
};

// What the program's windows do for the headless layers, one door each. The program
// installs them at start-up and removes them at shut-down.
class ApplicationServices {
public:
    ApplicationMessages messages;
    SystemDesktop desktop;
    ApplicationScreen screen;
    MainWindowApplication application;
    MainWindowTemplates templateWindows;
    ApplicationChoosers choosers;
    ApplicationDialogs dialogs;
    // The dialog editor the interview's Define opens.
    DefineButtonEditor defineEditor;
    // What a new registers folder is filled with.
    RegistersFromMasterCopy registersFolder;
    UserTablesFromWorkFolder userTables;

    // Installs each door; what was installed before comes back on Remove.
    void Install();
    void Remove() { installed.reset(); }

private:
    std::optional<ServiceScope> installed;
};

} // namespace varek
