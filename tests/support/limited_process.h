#pragma once

// A built program started as a user starts it from a shell after `ulimit -f`: the file-size
// limit set and the signal that the limit raises at its default action, so that only the
// program's own start-up keeps it alive past the limit. Other limits (`ulimit -v`, `-t`) may
// be set besides. Its error output goes to a file.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace varek::testing {

class LimitedProcess {
public:
    // A limit besides the file size: the resource (RLIMIT_AS, RLIMIT_CPU, ...) and its value.
    using ResourceLimit = std::pair<int, rlim_t>;

    // `environment` is added to the test's own (an empty value removes the variable).
    LimitedProcess(const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& environment, rlim_t fileSizeLimit,
                   const std::string& errorFile, const std::vector<ResourceLimit>& moreLimits = {})
        : errorFile(errorFile)
    {
        std::map<std::string, std::string> merged;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const size_t equals = text.find('=');
            if (equals != std::string::npos) {
                merged[text.substr(0, equals)] = text.substr(equals + 1);
            }
        }
        for (const auto& [name, value] : environment) {
            if (value.empty()) {
                merged.erase(name);
            } else {
                merged[name] = value;
            }
        }
        for (const auto& [name, value] : merged) {
            envText.push_back(name + "=" + value);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : envText) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        const int errors =
            ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        pid = ::fork();
        if (pid == 0) {
            // Only calls that are safe between fork and exec.
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            ::sigaction(SIGXFSZ, &standard, nullptr);
            ::sigaction(SIGXCPU, &standard, nullptr);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::setpgid(0, 0);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || ::dup2(errors, 2) < 0) {
                ::_exit(126);
            }
            for (const ResourceLimit& more : moreLimits) {
                rlimit other{};
                ::getrlimit(more.first, &other);
                other.rlim_cur = more.second < other.rlim_max ? more.second : other.rlim_max;
                if (::setrlimit(more.first, &other) != 0) {
                    ::_exit(126);
                }
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(errors);
    }
    ~LimitedProcess()
    {
        if (pid > 0 && !Ended()) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    LimitedProcess(const LimitedProcess&) = delete;
    LimitedProcess& operator=(const LimitedProcess&) = delete;

    pid_t Pid() const { return pid; }
    // True once the program has ended (EndStatus() then says how).
    bool Ended()
    {
        if (!ended && pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
        }
        return ended || pid <= 0;
    }
    // Waits for the end for at most `limit`; false when the program still runs.
    bool WaitForEnd(std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!Ended() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return Ended();
    }
    int EndStatus() const { return status; }
    std::string Errors() const
    {
        std::ifstream in(errorFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string errorFile;
    std::vector<std::string> envText;
    pid_t pid = -1;
    int status = 0;
    bool ended = false;
};

} // namespace varek::testing
