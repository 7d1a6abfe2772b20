#include "app/ui/application_services.h"

#include <algorithm>

#include "app/ui/main_frame.h"
#include "core/globals.h"

namespace varek {

void ApplicationServices::LoadInstalledFonts(const std::vector<wxString>& families)
{
    fontFaces = families;
    const bool consolas =
        std::find(families.begin(), families.end(), wxString("Consolas")) != families.end();
    g_MonospaceFontName = consolas ? "Consolas" : "Courier New";
}

void ApplicationServices::Message(const wxString& text, MessageKind kind)
{
    if (messageBoxes) {
        GuiServices::Message(text, kind);
    } else {
        Services::Message(text, kind);
    }
}

Answer ApplicationServices::Ask(const wxString& text, QuestionButtons buttons)
{
    return messageBoxes ? GuiServices::Ask(text, buttons) : Services::Ask(text, buttons);
}

float ApplicationServices::ScreenScale() const
{
    return g_MainFrame != nullptr ? g_MainFrame->GetScreenScale() : Services::ScreenScale();
}

const DialogMetrics& ApplicationServices::Metrics() const
{
    return g_MainFrame != nullptr ? g_MainFrame->GetDialogMetrics() : Services::Metrics();
}

int ApplicationServices::CurrentRibbonTab() const
{
    return g_MainFrame != nullptr ? g_MainFrame->GetCurrentRibbonTab()
                                  : Services::CurrentRibbonTab();
}

bool ApplicationServices::IsAutosaveOn() const
{
    return g_MainFrame != nullptr ? g_MainFrame->IsAutosaveOn() : Services::IsAutosaveOn();
}

void ApplicationServices::CancelClose()
{
    if (g_MainFrame != nullptr) {
        g_MainFrame->SetCancelClose();
    }
}

void ApplicationServices::AddToRecentFiles(const wxString& path)
{
    if (g_MainFrame != nullptr) {
        g_MainFrame->AddToRecentFileList(path);
    }
}

wxString ApplicationServices::PageCssBlock(const TemplateDocument& doc) const
{
    return g_MainFrame != nullptr ? g_MainFrame->GetPageCssBlock(doc) : Services::PageCssBlock(doc);
}

void ApplicationServices::StyleGalleryChanged(const wxString& path)
{
    if (g_MainFrame != nullptr) {
        g_MainFrame->LoadStyleSets(path);
    }
}

} // namespace varek
