#include "app/ui/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/ipc.h>
#include <wx/snglinst.h>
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
}

SingleInstance::~SingleInstance()
{
    if (server) {
        server.reset();
        if (FileExists(socketPath)) {
            wxRemoveFile(socketPath);
        }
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
    if (!checker) {
        checker = std::make_unique<wxSingleInstanceChecker>();
        if (!checker->Create("varekdocs.lock", folder)) {
            return false;
        }
    }
    return checker->IsAnotherRunning();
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
