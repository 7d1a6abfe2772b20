#pragma once

#include "core/services.h"
#include "platform/messages.h"

namespace varek {

// The separate slots of today served by the installed services, one by one as their users
// move over: each forwards every call to GetServices() at the time of the call.

// A message sink (SetMessageSink). InstallServices sets one while services are installed.
class ServicesMessageSink : public MessageSink {
public:
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
};

} // namespace varek
