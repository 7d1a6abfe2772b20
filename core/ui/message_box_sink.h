// MessageBoxSink, a program's messages and questions in message boxes under its caption.
#pragma once

#include "platform/messages.h"

namespace varek {

// Shows the messages and questions of a program in message boxes titled `caption`, over the
// program's top window when it has one. A long text is wrapped to the box's width (some 70
// characters, at most half the screen), so that no line runs past the box or the screen, and
// cut with "…" after as many lines as fit half the screen's height.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(const wxString& caption) : caption(caption) {}
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;

private:
    wxString caption;
};

} // namespace varek
