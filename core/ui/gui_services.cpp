// Messages in message boxes and files and addresses opened by the desktop.
#include "core/ui/gui_services.h"

#include <wx/utils.h>

#include "core/ui/desktop_opener.h"

namespace varek {

void MessageBoxMessages::Message(const wxString& text, MessageKind kind)
{
    boxes.Message(text, kind);
}

Answer MessageBoxMessages::Ask(const wxString& text, QuestionButtons buttons)
{
    return boxes.Ask(text, buttons);
}

bool SystemDesktop::OpenFile(const wxString& path, std::function<void()> notOpened)
{
    return OpenWithDesktop(path, std::move(notOpened));
}

bool SystemDesktop::OpenAddress(const wxString& address)
{
    return wxLaunchDefaultBrowser(address);
}

} // namespace varek
