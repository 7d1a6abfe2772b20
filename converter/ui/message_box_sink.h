#pragma once

#include "platform/messages.h"

namespace varek {

// Shows the converter's messages in message boxes with an OK button.
class MessageBoxSink : public MessageSink {
public:
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
};

} // namespace varek
