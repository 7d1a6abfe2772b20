// The platform's message sink while messages are installed: every message goes to the door.
#pragma once

#include "core/user_messages.h"
#include "platform/messages.h"

namespace varek {

// The platform's message sink while messages are installed (installing them sets it): every
// message and question goes to GetMessages() at the time of the call.
class ServicesMessageSink : public MessageSink {
public:
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
};

} // namespace varek
