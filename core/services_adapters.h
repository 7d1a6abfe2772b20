#pragma once

#include "core/services.h"
#include "platform/messages.h"

namespace varek {

// The platform's message sink while services are installed (InstallServices sets it): every
// message and question goes to GetServices() at the time of the call.
class ServicesMessageSink : public MessageSink {
public:
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
};

} // namespace varek
