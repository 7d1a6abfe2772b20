// UserMessages, the door for messages and questions to the user.
#pragma once

#include <wx/string.h>

#include "core/service_slot.h"
#include "platform/messages.h"

namespace varek {

// Messages and questions to the user. While one is installed, ShowMessage and AskQuestion
// reach it, unless a message sink of its own is set over it. The defaults hand them to the
// message sink that was set when messages were installed, else write them to stderr and
// answer questions No (Yes/No) or Cancel.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void Message(const wxString& text, MessageKind kind);
    virtual Answer Ask(const wxString& text, QuestionButtons buttons);
};

UserMessages& GetMessages();

} // namespace varek
