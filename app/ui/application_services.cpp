#include "app/ui/application_services.h"

#include <algorithm>

#include "app/ui/main_frame.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/window_fonts_dialog.h"
#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/globals.h"
#include "core/text_utils.h"
#include "core/ui/window_placement.h"
#include "databases/ui/database_manager_dialog.h"
#include "databases/ui/record_list_link.h"
#include "databases/ui/template_library_dialog.h"
#include "editor/ui/document_window.h"
#include "editor/ui/header_footer_dialog.h"
#include "platform/paths.h"
#include "render/document_renderer.h"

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

ViewHost* ApplicationServices::EditingHost()
{
    return g_MainFrame;
}

void ApplicationServices::TemplateMoved(const wxString& oldPath, const wxString& newPath,
                                        const wxString& newName)
{
    if (g_MainFrame == nullptr) {
        return;
    }
    for (DocumentWindow* child : g_MainFrame->GetChildFrames()) {
        if (child->GetDocument().GetPathName() == ToSlashPath(oldPath)) {
            child->GetDocument().SetPathName(ToSlashPath(newPath));
            child->GetDocument().SetTitle(newName);
            child->SetTitle(newName);
        }
    }
}

bool ApplicationServices::CloseTemplateWindow(const wxString& path)
{
    if (g_MainFrame == nullptr) {
        return true;
    }
    for (DocumentWindow* child : g_MainFrame->GetChildFrames()) {
        if (child->GetDocument().GetPathName() == ToSlashPath(path)) {
            child->Activate();
            if (!child->Close()) {
                return false;
            }
        }
    }
    return true;
}

bool ApplicationServices::Offers(ServiceDialog dialog) const
{
    switch (dialog) {
    case ServiceDialog::Settings:
    case ServiceDialog::WindowFonts:
    case ServiceDialog::Record:
        return g_MainFrame != nullptr;
    case ServiceDialog::Register:
    case ServiceDialog::Database:
    case ServiceDialog::DatabaseField:
    case ServiceDialog::HeaderFooter:
    case ServiceDialog::LargeDialogs:
        return true;
    }
    return false;
}

std::optional<wxString> ApplicationServices::ChooseRegister(WindowPlacement over)
{
    TemplateLibraryDialog dlg(WindowOf(over), TemplateLibraryDialog::kRegistersMode);
    if (dlg.ShowModal() == wxID_OK && dlg.resultKind == TemplateFileKind::RegisterTemplate) {
        return dlg.resultName;
    }
    return std::nullopt;
}

std::optional<wxString> ApplicationServices::ChooseDatabase(const wxString& table,
                                                            WindowPlacement over)
{
    const DatabaseManagerResult r = varek::ChooseDatabase(table, WindowOf(over));
    return r.ok && !r.item.empty() ? std::optional<wxString>(r.item) : std::nullopt;
}

std::optional<wxString> ApplicationServices::ChooseDatabaseField(const wxString& table,
                                                                 WindowPlacement over)
{
    const DatabaseManagerResult r = varek::ChooseDatabaseField(table, WindowOf(over));
    return r.ok && !r.item.empty() ? std::optional<wxString>(r.item) : std::nullopt;
}

void ApplicationServices::RunHeaderFooterDialog(TemplateDocument& doc, WindowPlacement over)
{
    HeaderFooterDialog dialog(WindowOf(over), doc);
    dialog.ShowModal();
}

bool ApplicationServices::RunWindowFontsDialog(WindowPlacement over)
{
    WindowFontsDialog fonts(WindowOf(over), g_AppOptions);
    return fonts.ShowModal() == wxID_OK;
}

bool ApplicationServices::RunSettingsDialog(TemplateDocument& doc, WindowPlacement over)
{
    if (g_MainFrame == nullptr) {
        return false;
    }
    const NumberFormat before = OptionsNumberFormat();
    GetDateFormatPicture(DatePictureForm::Short);
    const DateReading datesBefore = GetUserDateReading();
    SettingsDialog settingsDialog(&doc.body.interview, WindowOf(over));
    if (settingsDialog.ShowModal() != wxID_OK) {
        return false;
    }
    g_MainFrame->KeepAnswerValues(before, datesBefore, doc);
    return true;
}

std::optional<RecordChoice> ApplicationServices::ChooseRecord(const RecordChoiceRequest& request)
{
    return g_MainFrame != nullptr ? ChooseRecordInRecordList(request) : std::nullopt;
}

void ApplicationServices::ApplyLargeDialogs(int value)
{
    if (g_MainFrame != nullptr) {
        g_MainFrame->ApplyLargeDialogSetting(value);
    }
}

} // namespace varek
