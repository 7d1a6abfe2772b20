// The platform's message sink handing every message to the installed messages door.
#include "core/services_adapters.h"

namespace varek {

void ServicesMessageSink::Message(const wxString& text, MessageKind kind)
{
    GetMessages().Message(text, kind);
}

Answer ServicesMessageSink::Ask(const wxString& text, QuestionButtons buttons)
{
    return GetMessages().Ask(text, buttons);
}

} // namespace varek
