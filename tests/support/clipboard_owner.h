// ClipboardOwner, the desktop's clipboard held by another X client than the program.
#pragma once

// The desktop's clipboard held by another X client than the program under test, as when text
// is copied in a terminal.

#include <string>
#include <thread>
#include <vector>

namespace varek::testing {

class ClipboardOwner {
public:
    // Takes the clipboard with `text`, offered in the forms named (X atom names such as
    // "UTF8_STRING" or "text/plain;charset=utf-8"), and serves it until destroyed.
    ClipboardOwner(const std::string& text, const std::vector<std::string>& forms);
    ~ClipboardOwner();
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    // The clipboard is this client's.
    bool Owns() const { return owns; }

private:
    void Serve();

    void* display = nullptr;
    unsigned long window = 0;
    std::string text;
    std::vector<unsigned long> forms;
    bool owns = false;
    int wake[2] = {-1, -1}; // a pipe whose write ends the server
    std::thread server;
};

} // namespace varek::testing
