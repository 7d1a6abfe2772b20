#pragma once

#include <vector>

#include "core/ui/gui_services.h"
#include "interview/ui/dialog_editor.h"

namespace varek {

// What the program's windows do for the headless layers: message boxes (or the sink set
// before, for a start without them), the desktop, and what the main window knows (the ribbon
// tab, autosave, the recent files, the page CSS, the style sets, the screen) while it is up,
// and the dialogs of the program that lower layers ask for.
// The program installs one at start-up and removes it at shut-down.
class ApplicationServices : public GuiServices {
public:
    ApplicationServices() : GuiServices("Varekdocs") {}

    // False: messages and questions go on to the message sink set before the services
    // (tests record them) instead of message boxes.
    bool messageBoxes = true;

    // Keeps the installed font families and chooses the monospaced font: "Consolas" when a
    // family of exactly that name is installed, else "Courier New".
    void LoadInstalledFonts(const std::vector<wxString>& families);

    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;

    float ScreenScale() const override;
    const DialogMetrics& Metrics() const override;
    std::vector<wxString> InstalledFontFaces() const override { return fontFaces; }

    int CurrentRibbonTab() const override;
    bool IsAutosaveOn() const override;
    void CancelClose() override;
    void AddToRecentFiles(const wxString& path) override;
    wxString PageCssBlock(const TemplateDocument& doc) const override;
    void StyleGalleryChanged(const wxString& path) override;
    ViewHost* EditingHost() override;
    InterviewDefineEditor* DefineEditor() override { return defineEditor; }

    // The dialog editor the interview's Define opens (tests put a scripted one in its place).
    InterviewDefineEditor* defineEditor = &dialogEditor;

    // Open windows are matched by their full path: two libraries may hold templates of the
    // same name.
    void TemplateMoved(const wxString& oldPath, const wxString& newPath,
                       const wxString& newName) override;
    bool CloseTemplateWindow(const wxString& path) override;

    // Every dialog; Settings, Window Fonts and records while the main window is up.
    bool Offers(ServiceDialog dialog) const override;
    // The library dialog in its Registers mode.
    std::optional<wxString> ChooseRegister(WindowPlacement over) override;
    // The Database Manager.
    std::optional<wxString> ChooseDatabase(const wxString& table, WindowPlacement over) override;
    std::optional<wxString> ChooseDatabaseField(const wxString& table,
                                                WindowPlacement over) override;
    void RunHeaderFooterDialog(TemplateDocument& doc, WindowPlacement over) override;
    bool RunWindowFontsDialog(WindowPlacement over) override;
    // After OK the number answers of every open document keep their values.
    bool RunSettingsDialog(TemplateDocument& doc, WindowPlacement over) override;
    void ApplyLargeDialogs(int value) override;
    // The Database Manager's record list, while the main window is up.
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) override;

private:
    std::vector<wxString> fontFaces;
    DefineButtonEditor dialogEditor;
};

} // namespace varek
