#pragma once

#include "platform/messages.h"

namespace varek {

// Shows the messages and questions of the program in message boxes.
class GuiMessageSink : public MessageSink {
public:
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
};

} // namespace varek
