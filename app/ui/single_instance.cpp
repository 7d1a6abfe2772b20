// The lock and the Unix socket by which a later start hands its files to the running program.
#include "app/ui/single_instance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/ipc.h>
#include <wx/utils.h>

#include "app/shell_command.h"
#include "platform/paths.h"

namespace varek {

namespace {

const wxString kTopic = "system";

class CommandConnection : public wxConnection {
public:
    explicit CommandConnection(std::function<void(const wxString&)>& onCommand)
        : onCommand(onCommand)
    {
    }

    bool OnExec(const wxString& /*topic*/, const wxString& data) override
    {
        if (data.length() >= kMaxShellCommandLength) {
            return false; // dropped without an answer
        }
        auto handler = onCommand;
        wxString command = data;
        // Run from the event loop, after this exchange has been answered.
        wxTheApp->CallAfter([handler, command] { handler(command); });
        return true;
    }

private:
    std::function<void(const wxString&)>& onCommand;
};

class CommandServer : public wxServer {
public:
    explicit CommandServer(std::function<void(const wxString&)> onCommand)
        : onCommand(std::move(onCommand))
    {
    }

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        if (topic != kTopic) {
            return nullptr;
        }
        return new CommandConnection(onCommand);
    }

private:
    std::function<void(const wxString&)> onCommand;
};

} // namespace

SingleInstance::SingleInstance(const wxString& givenFolder)
    : folder(givenFolder.empty() ? RuntimeFolder() : AsFolder(givenFolder))
{
    socketPath = folder + "varekdocs.sock";
    lockPath = folder + "varekdocs.lock";
}

SingleInstance::~SingleInstance()
{
    if (server) {
        server.reset();
        if (FileExists(socketPath)) {
            wxRemoveFile(socketPath);
        }
    }
    if (lockFile >= 0) {
        // Removed while still locked: a start that opened it meanwhile finds it gone.
        ::unlink(lockPath.fn_str());
        ::close(lockFile);
    }
}

wxString SingleInstance::RuntimeFolder()
{
    wxString runtime;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtime) && runtime.StartsWith("/") && FolderExists(runtime)) {
        return AsFolder(runtime);
    }
    wxString own =
        wxFileName::GetTempDir() + wxString::Format("/varekdocs-%d/", static_cast<int>(::getuid()));
    ::mkdir(own.fn_str(), 0700);
    struct stat info {};
    // A folder that another user made in our place is not used for our socket.
    if (::lstat(own.fn_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        return AsFolder(wxFileName::GetHomeDir());
    }
    ::chmod(own.fn_str(), 0700);
    return own;
}

bool SingleInstance::IsAnotherRunning()
{
    if (lockState == LockState::NotTried) {
        lockState = TakeLock();
    }
    return lockState == LockState::HeldByAnother;
}

// The lock is a write lock on the whole file, taken on the open file itself (not on the
// process, so a second check in the same program sees it too); the system lets go of it when
// the program ends in any way. The file holds the program's process number for a reader. Nothing is
// flushed to the disk: the file only matters while the program runs, and a flush made every
// start wait for the disk.
SingleInstance::LockState SingleInstance::TakeLock()
{
    const wxCharBuffer path = lockPath.fn_str();
    // A program that was ending may remove the file between our open and our lock; the file
    // then locked is no longer the one others find, and the next one is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int file = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (file < 0) {
            return LockState::Unavailable;
        }
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(file, F_OFD_SETLK, &whole) != 0) {
            const int error = errno;
            ::close(file);
            return error == EACCES || error == EAGAIN ? LockState::HeldByAnother
                                                      : LockState::Unavailable;
        }
        struct stat locked {};
        struct stat named {};
        if (::fstat(file, &locked) == 0 && ::lstat(path, &named) == 0 &&
            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            const std::string pid = std::to_string(::getpid());
            // The lock holds without the number in it.
            [[maybe_unused]] const bool numbered =
                ::ftruncate(file, 0) == 0 && ::write(file, pid.c_str(), pid.size() + 1) > 0;
            lockFile = file;
            return LockState::Held;
        }
        ::close(file);
    }
    return LockState::Unavailable;
}

SingleInstance::SendResult SingleInstance::SendOpenCommands(const std::vector<wxString>& files)
{
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection("localhost", socketPath, kTopic));
    if (!connection) {
        return SendResult::Unreachable;
    }
    bool sent = true;
    for (const wxString& file : files) {
        wxString absolute = file;
        if (!absolute.StartsWith("/")) {
            wxFileName name(file);
            name.MakeAbsolute();
            absolute = name.GetFullPath();
        }
        sent = connection->Execute(MakeOpenCommand(absolute)) && sent;
    }
    if (files.empty()) {
        // A start without a file brings the running program to the front.
        sent = connection->Execute("[activate]");
    }
    connection->Disconnect();
    return sent ? SendResult::Sent : SendResult::Refused;
}

bool SingleInstance::StartServer(std::function<void(const wxString&)> onCommand)
{
    auto created = std::make_unique<CommandServer>(std::move(onCommand));
    if (!created->Create(socketPath)) {
        return false;
    }
    server = std::move(created);
    return true;
}

} // namespace varek
