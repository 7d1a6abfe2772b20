#pragma once

#include <vector>

#include "core/ui/gui_services.h"

namespace varek {

// What the program's windows do for the headless layers: message boxes (or the sink set
// before, for a start without them), the desktop, and what the main window knows (the ribbon
// tab, autosave, the recent files, the page CSS, the style sets, the screen) while it is up.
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

private:
    std::vector<wxString> fontFaces;
};

} // namespace varek
