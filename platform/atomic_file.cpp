// Writing a file so that a crash leaves the old one or the whole new one (a temporary beside
// it, flushed and renamed), the clearing of stale temporaries, and reading a whole file.
#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/bounded_file.h"
#include "platform/termination_cleanup.h"

namespace varek {

namespace {

// Temporaries are named "." + the file's name + this mark + six characters of mkstemp, so that
// those of our own making can be told from anything else in a folder.
constexpr std::string_view kTemporaryMark = ".varek-";
constexpr size_t kRandomLength = 6;

// When this program started: a temporary of ours older than that was left by a save that
// never finished (a crash, a kill), never by a save still running in some program.
const timespec kProgramStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool IsTemporaryName(std::string_view name)
{
    const size_t tail = kTemporaryMark.size() + kRandomLength;
    if (name.size() < 2 + tail || name.front() != '.') {
        return false;
    }
    if (name.substr(name.size() - tail, kTemporaryMark.size()) != kTemporaryMark) {
        return false;
    }
    for (char c : name.substr(name.size() - kRandomLength)) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

bool StartedBeforeUs(const timespec& t)
{
    return t.tv_sec < kProgramStart.tv_sec ||
           (t.tv_sec == kProgramStart.tv_sec && t.tv_nsec < kProgramStart.tv_nsec);
}

// Removes the temporaries of interrupted saves from `folder`: regular files of this user with
// our temporary name, last written before this program started. Failures are ignored: the
// save itself has succeeded.
void RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && StartedBeforeUs(st.st_mtim)) {
            ::unlinkat(fd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

wxString ErrnoText(const wxString& what, const wxString& path, int code)
{
    return what + " " + path + ": " + wxString::FromUTF8(std::strerror(code));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool WriteAllAt(int fd, std::uint64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file a write to `path` must replace: the final target when `path` is a symbolic link
// (also one whose target does not exist yet), else `path` itself. False on a loop.
bool ResolveLinks(std::string path, std::string& target)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path;
            return true;
        }
        std::string link(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size()) {
            return false;
        }
        link.resize(static_cast<size_t>(n));
        path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

// Flushes the folder entry of a rename. File systems that cannot sync a folder say EINVAL;
// there the rename is as durable as they make it.
bool SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    int code = errno;
    ::close(fd);
    errno = code;
    return ok;
}

// Moves `from` to `to` unless something stands at `to` (EEXIST then): in one step where the
// file system can, else by a second link to the file, which is never made over another name,
// and the first link removed.
bool MoveWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return false;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

// The write of WriteFileAtomically (`existed` null) or WriteNewFileAtomically.
bool WriteAtomically(
    const wxString& path,
    const std::function<bool(const FileChunkWriter&, const FilePatchWriter&)>& produce,
    wxString* error, bool* existed)
{
    auto fail = [&](const wxString& message) {
        if (error) {
            *error = message;
        }
        return false;
    };
    const auto standsThere = [&] {
        *existed = true;
        return fail("The file " + path + " exists already and was left as it is.");
    };

    std::string target;
    struct stat old {};
    bool exists = false;
    if (existed) {
        *existed = false;
        target = path.utf8_string();
        if (::lstat(target.c_str(), &old) == 0) {
            return standsThere();
        }
    } else {
        if (!ResolveLinks(path.utf8_string(), target)) {
            return fail(ErrnoText("Cannot follow the link", path, errno));
        }
        exists = ::stat(target.c_str(), &old) == 0;
    }
    if (exists) {
        // Root passes access() for any file; a file with no write bit at all is still one the
        // user marked read-only.
        if (S_ISREG(old.st_mode) &&
            (::access(target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) {
            return fail("The file " + path + " is read-only and was not saved.");
        }
    }

    std::string tmpl = FolderOf(target) + "/." + target.substr(target.rfind('/') + 1) +
                       std::string(kTemporaryMark) + std::string(kRandomLength, 'X');
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        return fail(ErrnoText("Cannot create a temporary file beside", path, errno));
    }
    // Until it is renamed into place (or removed), a signal that ends the program removes it.
    const RemovalOnTermination removal(tmpl, false);
    mode_t mode;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        // mkstemp creates 0600; a new document file gets the usual permissions.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::uint64_t written = 0;
    const FileChunkWriter write = [fd, &written](std::string_view bytes) {
        if (!WriteAll(fd, bytes)) {
            return false;
        }
        written += bytes.size();
        return true;
    };
    const FilePatchWriter patch = [fd, &written](std::uint64_t offset, std::string_view bytes) {
        if (offset > written || bytes.size() > written - offset) {
            errno = EINVAL;
            return false;
        }
        return WriteAllAt(fd, offset, bytes);
    };
    bool ok = false;
    try {
        ok = ::fchmod(fd, mode) == 0 && produce(write, patch) && ::fsync(fd) == 0;
    } catch (...) {
        // A producer that throws leaves neither a descriptor nor a temporary behind.
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw;
    }
    int code = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && !(existed ? MoveWithoutReplacing(tmpl, target)
                        : ::rename(tmpl.c_str(), target.c_str()) == 0)) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        return existed && code == EEXIST ? standsThere()
                                         : fail(ErrnoText("Cannot write", path, code));
    }
    if (!SyncFolder(FolderOf(target))) {
        return fail(ErrnoText("Cannot flush the folder of", path, errno));
    }
    RemoveStaleTemporaries(FolderOf(target));
    return true;
}

} // namespace

bool WriteFileAtomically(const wxString& path, std::string_view bytes, wxString* error)
{
    return WriteFileAtomically(
        path, [bytes](const FileChunkWriter& write) { return write(bytes); }, error);
}

bool WriteFileAtomically(const wxString& path,
                         const std::function<bool(const FileChunkWriter&)>& produce,
                         wxString* error)
{
    return WriteFileAtomically(
        path,
        [&produce](const FileChunkWriter& write, const FilePatchWriter&) { return produce(write); },
        error);
}

bool WriteFileAtomically(
    const wxString& path,
    const std::function<bool(const FileChunkWriter&, const FilePatchWriter&)>& produce,
    wxString* error)
{
    return WriteAtomically(path, produce, error, nullptr);
}

bool WriteNewFileAtomically(
    const wxString& path,
    const std::function<bool(const FileChunkWriter&, const FilePatchWriter&)>& produce,
    bool& existed, wxString* error)
{
    return WriteAtomically(path, produce, error, &existed);
}

void IgnoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool ReadWholeFile(const wxString& path, std::string& bytes, std::uint64_t maxBytes)
{
    try {
        return ReadBoundedFile(path, maxBytes, bytes) == BoundedFileResult::Read;
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        return false;
    }
}

} // namespace varek
