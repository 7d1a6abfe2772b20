#include "core/services_adapters.h"

namespace varek {

void ServicesMessageSink::Message(const wxString& text, MessageKind kind)
{
    GetServices().Message(text, kind);
}

Answer ServicesMessageSink::Ask(const wxString& text, QuestionButtons buttons)
{
    return GetServices().Ask(text, buttons);
}

int ServicesDocumentHost::GetCurrentRibbonTab() const
{
    return GetServices().CurrentRibbonTab();
}

bool ServicesDocumentHost::IsAutosaveOn() const
{
    return GetServices().IsAutosaveOn();
}

void ServicesDocumentHost::SetCancelClose()
{
    GetServices().CancelClose();
}

void ServicesDocumentHost::AddToRecentFileList(const wxString& path)
{
    GetServices().AddToRecentFiles(path);
}

wxString ServicesDocumentHost::GetPageCssBlock(const TemplateDocument& doc) const
{
    return GetServices().PageCssBlock(doc);
}

std::function<void(const wxString& path)> ServicesStyleGalleryHook()
{
    return [](const wxString& path) { GetServices().StyleGalleryChanged(path); };
}

} // namespace varek
