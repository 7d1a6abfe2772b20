// The signal handler that removes registered temporary files and private folders before the
// program ends by the signal, with only calls that are safe there.
#include "platform/termination_cleanup.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace varek {

namespace {

// The paths to remove, in fixed slots: a signal handler may neither allocate nor lock.
struct Slot {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 holds a path
    bool folder = false;
    char path[PATH_MAX] = {};
};
constexpr int kSlots = 8;
Slot g_slots[kSlots];

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT};

// The directory entries of getdents64, as the kernel writes them.
struct DirectoryEntry {
    unsigned long long inode;
    long long offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Removes what the folder open at `fd` holds, `depth` levels down at most; only system calls.
void EmptyFolder(int fd, int depth)
{
    alignas(8) char buffer[4096];
    // Entries removed while the folder is read may shift the rest: it is read again until a
    // pass removes nothing.
    for (bool removed = true; removed;) {
        removed = false;
        ::lseek(fd, 0, SEEK_SET);
        for (;;) {
            const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
                at += entry->length;
                const char* name = entry->name;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
                    continue;
                }
                if (::unlinkat(fd, name, 0) == 0) {
                    removed = true;
                    continue;
                }
                if (depth > 0) {
                    const int inner =
                        ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (inner >= 0) {
                        EmptyFolder(inner, depth - 1);
                        ::close(inner);
                    }
                    if (::unlinkat(fd, name, AT_REMOVEDIR) == 0) {
                        removed = true;
                    }
                }
            }
        }
    }
}

void RemoveRegistered()
{
    for (Slot& slot : g_slots) {
        if (slot.state.load() != 2) {
            continue;
        }
        if (!slot.folder) {
            ::unlink(slot.path);
            continue;
        }
        const int fd = ::open(slot.path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            EmptyFolder(fd, 16);
            ::close(fd);
        }
        ::rmdir(slot.path);
    }
}

void OnTerminatingSignal(int signal)
{
    const int saved = errno;
    RemoveRegistered();
    // Ended by the same signal, as the caller of the program expects.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    errno = saved;
    ::raise(signal);
}

} // namespace

void RemoveTemporariesOnTermination()
{
    for (const int signal : kSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) {
            continue; // started with the signal ignored (nohup): it stays so
        }
        struct sigaction action {};
        action.sa_handler = &OnTerminatingSignal;
        sigemptyset(&action.sa_mask);
        for (const int other : kSignals) {
            sigaddset(&action.sa_mask, other); // one removal at a time
        }
        ::sigaction(signal, &action, nullptr);
    }
}

RemovalOnTermination::RemovalOnTermination(const std::string& path, bool folder) : slot(-1)
{
    if (path.empty() || path.size() >= PATH_MAX) {
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        int free = 0;
        if (g_slots[i].state.compare_exchange_strong(free, 1)) {
            g_slots[i].folder = folder;
            std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
            g_slots[i].state.store(2);
            slot = i;
            return;
        }
    }
}

void RemovalOnTermination::Release()
{
    if (slot >= 0) {
        g_slots[slot].state.store(0);
        slot = -1;
    }
}

} // namespace varek
