#include "core/ui/gui_services.h"

#include <wx/utils.h>

#include "core/ui/desktop_opener.h"

namespace varek {

void GuiServices::Message(const wxString& text, MessageKind kind)
{
    boxes.Message(text, kind);
}

Answer GuiServices::Ask(const wxString& text, QuestionButtons buttons)
{
    return boxes.Ask(text, buttons);
}

bool GuiServices::OpenWithDesktop(const wxString& path, std::function<void()> notOpened)
{
    return varek::OpenWithDesktop(path, std::move(notOpened));
}

bool GuiServices::OpenInBrowser(const wxString& address)
{
    return wxLaunchDefaultBrowser(address);
}

} // namespace varek
