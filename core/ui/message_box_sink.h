// MessageBoxSink, a program's messages and questions in message boxes under its caption.
#pragma once

#include <functional>

#include "platform/messages.h"

namespace varek {

// Shows the messages and questions of a program in message boxes titled `caption`, over the
// program's top window when it has one. A long text is wrapped to the box's width (some 70
// characters, at most half the screen), so that no line runs past the box or the screen.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(const wxString& caption) : caption(caption) {}
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;

private:
    wxString caption;
};

// `text` broken into lines no wider than `width` as `measure` measures them: at the spaces
// between words, its own line ends kept, and a word wider than a line (a long path) cut after
// its last '/' that fits, or where it fits.
wxString WrapToWidth(const wxString& text, int width,
                     const std::function<int(const wxString&)>& measure);

} // namespace varek
