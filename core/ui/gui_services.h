// The windowed messages door (message boxes titled with the program's name) and the desktop.
#pragma once

#include "core/desktop_launcher.h"
#include "core/ui/message_box_sink.h"
#include "core/user_messages.h"

namespace varek {

// Messages and questions in message boxes titled with the program's name.
class MessageBoxMessages : public UserMessages {
public:
    explicit MessageBoxMessages(const wxString& caption) : boxes(caption) {}

    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;

private:
    MessageBoxSink boxes;
};

// Files opened by the desktop's program for their type, addresses in the desktop's browser.
class SystemDesktop : public DesktopLauncher {
public:
    bool OpenFile(const wxString& path, std::function<void()> notOpened = {}) override;
    bool OpenAddress(const wxString& address) override;
};

} // namespace varek
