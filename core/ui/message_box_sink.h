#pragma once

#include "platform/messages.h"

namespace varek {

// Shows the messages and questions of a program in message boxes titled `caption`, over the
// program's top window when it has one.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(const wxString& caption) : caption(caption) {}
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;

private:
    wxString caption;
};

} // namespace varek
