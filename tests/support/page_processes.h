// The web engine's page processes of the program under test, and the toolkit's warnings.
#pragma once

// The web engine's page processes of the program under test, and the warnings the toolkit
// shows the user meanwhile: what tells that a page took its web process down.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/log.h>

namespace varek::testing {

// The web engine's page processes this program started.
inline std::vector<pid_t> PageProcesses()
{
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) state ppid ...": the name may hold blanks, the last ')' ends it.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        std::ifstream command(entry.path() / "cmdline");
        std::string program;
        std::getline(command, program, '\0');
        // A process that ended and waits to be reaped is no longer there for its pages.
        if (parent == ::getpid() && state != "Z" &&
            program.find("WebKitWebProcess") != std::string::npos) {
            found.push_back(static_cast<pid_t>(std::stol(name)));
        }
    }
    return found;
}

inline bool IsPageProcess(pid_t pid)
{
    const std::vector<pid_t> all = PageProcesses();
    return std::find(all.begin(), all.end(), pid) != all.end();
}

// The warnings and errors the toolkit's log would show the user in a window while one lives
// (a script run on a page whose process ended is one), kept here in place of that window.
class LoggedWarnings : public wxLog {
public:
    LoggedWarnings() : previous(wxLog::SetActiveTarget(this)) {}
    ~LoggedWarnings() override { wxLog::SetActiveTarget(previous); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    std::vector<wxString> texts;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo& info) override
    {
        if (level <= wxLOG_Warning) {
            texts.push_back(text);
        }
        if (previous != nullptr) {
            previous->LogRecord(level, text, info);
        }
    }

private:
    wxLog* previous;
};

} // namespace varek::testing
