// SingleInstance, one running program per user, later starts handing their files to it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

#include <wx/ipc.h>

namespace varek {

// One running program per user: the first start holds a lock and listens on a Unix socket in
// the user's runtime folder; a later start finds the lock and hands its files to the first
// one as open commands, then ends.
class SingleInstance {
public:
    // `folder`: where the lock and the socket live (empty: the user's runtime folder).
    explicit SingleInstance(const wxString& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another start of the program holds the lock.
    bool IsAnotherRunning();
    enum class SendResult { Sent, Refused, Unreachable };
    // Sends each file as an open command to the running program (none: a command that brings
    // it to the front). Refused when it took a command but turned one down; Unreachable when
    // no program answers (one that is closing has stopped listening).
    SendResult SendOpenCommands(const std::vector<wxString>& files);
    // Listens for commands; `onCommand` runs on the user-interface thread for each command
    // shorter than 520 characters.
    bool StartServer(std::function<void(const wxString& command)> onCommand);

    const wxString& GetSocketPath() const { return socketPath; }

    // $XDG_RUNTIME_DIR when it is a folder; else a folder of this user's own in the temporary
    // folder (mode 0700). Ends with '/'.
    static wxString RuntimeFolder();

private:
    enum class LockState { NotTried, Held, HeldByAnother, Unavailable };
    LockState TakeLock();

    wxString folder;
    wxString socketPath;
    wxString lockPath;
    LockState lockState = LockState::NotTried;
    int lockFile = -1;
    std::unique_ptr<wxServer> server;
};

} // namespace varek
