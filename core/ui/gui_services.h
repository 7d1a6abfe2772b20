#pragma once

#include "core/services.h"
#include "core/ui/message_box_sink.h"

namespace varek {

// The services of a program with windows: messages and questions in message boxes titled
// with the program's name, files opened by the desktop's program for their type, addresses
// in the desktop's browser.
class GuiServices : public Services {
public:
    explicit GuiServices(const wxString& caption) : boxes(caption) {}

    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
    bool OpenWithDesktop(const wxString& path, std::function<void()> notOpened = {}) override;
    bool OpenInBrowser(const wxString& address) override;

private:
    MessageBoxSink boxes;
};

} // namespace varek
