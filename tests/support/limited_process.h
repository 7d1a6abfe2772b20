// LimitedProcess, a built program started under a file-size limit with its errors in a file.
#pragma once

// Child processes of tests, each under a time and a memory limit: a function run in a forked
// child (LimitedChild) or a built program started as a user starts it from a shell
// (LimitedProcess). A child past its time is ended with its process group, one past its memory
// fails its allocations, and the test is told which limit ended it rather than hanging.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace varek::testing {

// The program's file on PATH, or empty.
inline std::string ProgramOnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t from = 0; from <= folders.size();) {
        size_t end = folders.find(':', from);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string file = folders.substr(from, end - from) + "/" + program;
        if (end > from && ::access(file.c_str(), X_OK) == 0) {
            return file;
        }
        from = end + 1;
    }
    return {};
}

// The limits of one child. Memory counts what a process writes (its heap and writable
// mappings), not the address space it reserves, which the web engine's processes make huge.
struct ProcessLimits {
    std::chrono::seconds time{120};
    rlim_t memory = rlim_t{2} << 30;
};

// How a child ended, and in words for a failure message.
struct ProcessEnd {
    // A forked child's exit code when an allocation failed past its memory limit, and when
    // its function threw.
    static constexpr int kPastMemory = 86;
    static constexpr int kThrew = 87;

    int status = 0;        // as waitpid gives it
    bool pastTime = false; // ended by the test for running past its time limit
    bool forked = false;   // a function in a forked child, whose codes above mean what they say
    ProcessLimits limits;
    std::chrono::milliseconds elapsed{0};

    bool Exited() const { return !pastTime && WIFEXITED(status); }
    int Code() const { return Exited() ? WEXITSTATUS(status) : -1; }
    bool Signalled(int signal) const
    {
        return !pastTime && WIFSIGNALED(status) && WTERMSIG(status) == signal;
    }
    bool Succeeded() const { return Code() == 0; }
    bool PastMemory() const { return forked && Code() == kPastMemory; }

    std::string Describe() const
    {
        const std::string after = " after " + std::to_string(elapsed.count()) + " ms";
        const std::string memory = std::to_string(limits.memory >> 20) + " MB";
        if (pastTime) {
            return "still running at its time limit of " + std::to_string(limits.time.count()) +
                   " s: ended" + after;
        }
        if (PastMemory()) {
            return "ran out of its memory limit of " + memory + after;
        }
        if (forked && Code() == kThrew) {
            return "threw an exception" + after;
        }
        if (WIFSIGNALED(status)) {
            return "ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                   ::strsignal(WTERMSIG(status)) + ", its memory limit is " + memory + ")" + after;
        }
        return "ended with exit code " + std::to_string(WEXITSTATUS(status)) + after;
    }
};

// Where a LimitedProcess runs and where its standard output goes, when not the test's own.
struct ProcessPlace {
    std::string workingFolder;
    std::string outputFile;
};

namespace detail {

// Called in the child between fork and its work: its own process group, ended with the test,
// and the memory limit.
inline void EnterLimits(const ProcessLimits& limits, pid_t parent)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        ::_exit(126);
    }
    rlimit data{};
    ::getrlimit(RLIMIT_DATA, &data);
    data.rlim_cur = data.rlim_max == RLIM_INFINITY || limits.memory < data.rlim_max ? limits.memory
                                                                                    : data.rlim_max;
    ::setrlimit(RLIMIT_DATA, &data);
}

} // namespace detail

// A started child whose time limit a watchdog keeps: at the limit the child's process group is
// ended, so that a test waiting for it goes on and says why.
class ChildProcess {
public:
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess()
    {
        if (pid > 0 && !Ended()) {
            Kill();
            Wait();
        }
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        woken.notify_all();
        if (watchdog.joinable()) {
            watchdog.join();
        }
    }

    pid_t Pid() const { return pid; }

    // True once the child has ended (End() then says how).
    bool Ended()
    {
        std::lock_guard lock(mutex);
        if (!reaped && pid > 0 && ::waitpid(pid, &end.status, WNOHANG) == pid) {
            Reaped();
        }
        return reaped || pid <= 0;
    }

    // Waits for the end, which the time limit brings at the latest.
    const ProcessEnd& Wait()
    {
        if (pid > 0) {
            siginfo_t info{};
            while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
                   errno == EINTR) {
            }
            Ended();
        }
        return end;
    }

    // The end so far (meaningful once Ended()).
    const ProcessEnd& End() const { return end; }

    // Ends the child and everything it started, as its time limit would.
    void Kill()
    {
        std::lock_guard lock(mutex);
        if (!reaped && pid > 0) {
            // Until it is reaped the child's id is its own, so no other process is hit.
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
        }
    }

protected:
    ChildProcess(const ProcessLimits& limits, bool forked) : started(Clock::now())
    {
        end.limits = limits;
        end.forked = forked;
    }

    // Called by the starter right after fork in the parent.
    void Watch(pid_t child)
    {
        pid = child;
        if (pid <= 0) {
            return;
        }
        ::setpgid(pid, pid); // as the child does, so that the group exists before it is ended
        watchdog = std::thread([this] {
            std::unique_lock lock(mutex);
            if (!woken.wait_until(lock, started + end.limits.time,
                                  [this] { return reaped || stopping; })) {
                end.pastTime = true;
                ::kill(-pid, SIGKILL);
                ::kill(pid, SIGKILL);
            }
        });
    }

private:
    using Clock = std::chrono::steady_clock;

    void Reaped()
    {
        reaped = true;
        end.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
        woken.notify_all();
    }

    const Clock::time_point started;
    pid_t pid = -1;
    ProcessEnd end;
    std::mutex mutex;
    std::condition_variable woken;
    bool reaped = false;
    bool stopping = false;
    std::thread watchdog;
};

// `body` run in a forked child; what it returns is the child's exit code. The child never runs
// the test's exit handlers, and an allocation past the memory limit ends it with
// ProcessEnd::kPastMemory and a line on its error output.
class LimitedChild : public ChildProcess {
public:
    explicit LimitedChild(const std::function<int()>& body, const ProcessLimits& limits = {})
        : ChildProcess(limits, true)
    {
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        if (child == 0) {
            detail::EnterLimits(limits, parent);
            std::set_new_handler([] {
                static const char kText[] = "child process: out of its memory limit\n";
                (void)!::write(2, kText, sizeof kText - 1);
                ::_exit(ProcessEnd::kPastMemory);
            });
            int code = ProcessEnd::kThrew;
            try {
                code = body();
            } catch (const std::exception& error) {
                (void)!::write(2, error.what(), std::strlen(error.what()));
            } catch (...) {
            }
            ::_exit(code);
        }
        Watch(child);
    }
};

// Runs `body` in a limited child and gives how it ended.
inline ProcessEnd RunLimited(const std::function<int()>& body, const ProcessLimits& limits = {})
{
    LimitedChild child(body, limits);
    return child.Wait();
}

// A built program started as a user starts it from a shell after `ulimit -f`: the file-size
// limit set and the signal that the limit raises at its default action, so that only the
// program's own start-up keeps it alive past the limit. Other limits (`ulimit -v`, `-t`) may
// be set besides. Its error output goes to a file. It runs under the time and memory limits
// besides, five minutes unless told.
class LimitedProcess : public ChildProcess {
public:
    // A limit besides the file size: the resource (RLIMIT_AS, RLIMIT_CPU, ...) and its value.
    using ResourceLimit = std::pair<int, rlim_t>;

    // `environment` is added to the test's own (an empty value removes the variable).
    LimitedProcess(const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& environment, rlim_t fileSizeLimit,
                   const std::string& errorFile, const std::vector<ResourceLimit>& moreLimits = {},
                   const ProcessLimits& limits = {std::chrono::seconds(300)},
                   const ProcessPlace& place = {})
        : ChildProcess(limits, false), errorFile(errorFile), moreLimits(moreLimits), place(place)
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
        Start(args, fileSizeLimit, limits);
    }

    // Waits for the end for at most `limit`; false when the program still runs. The wait is on
    // the child's own end, so it returns as soon as the program ends.
    bool WaitForEnd(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        const int handle = Pid() > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, Pid(), 0)) : -1;
        while (!Ended()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                break;
            }
            if (handle >= 0) {
                pollfd end{handle, POLLIN, 0};
                ::poll(&end, 1, static_cast<int>(left.count()));
            } else {
                // No pidfd (a kernel before 5.3): the end is polled, each step cut to the
                // caller's deadline, never a fixed wait.
                std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(20)));
            }
        }
        if (handle >= 0) {
            ::close(handle);
        }
        return Ended();
    }
    int EndStatus() const { return End().status; }
    std::string Errors() const
    {
        std::ifstream in(errorFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    void Start(const std::vector<std::string>& args, rlim_t fileSizeLimit,
               const ProcessLimits& limits)
    {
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
        const int output =
            place.outputFile.empty()
                ? -1
                : ::open(place.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        if (child == 0) {
            // Only calls that are safe between fork and exec.
            detail::EnterLimits(limits, parent);
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            ::sigaction(SIGXFSZ, &standard, nullptr);
            ::sigaction(SIGXCPU, &standard, nullptr);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || ::dup2(errors, 2) < 0 ||
                (output >= 0 && ::dup2(output, 1) < 0) ||
                (!place.workingFolder.empty() && ::chdir(place.workingFolder.c_str()) != 0)) {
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
        if (output >= 0) {
            ::close(output);
        }
        Watch(child);
    }

    std::string errorFile;
    std::vector<ResourceLimit> moreLimits;
    ProcessPlace place;
    std::vector<std::string> envText;
};

} // namespace varek::testing
