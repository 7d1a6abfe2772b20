// The program's own record of the writes it committed to its files, one small file a database
// file, kept in the user's private data and replaced whole under a lock of the records' folder.

#include "platform/committed_writes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace varek {

namespace {

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

std::uint64_t Fnv64(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string Folder()
{
    return Utf8(CommittedWritesFolder());
}

// Makes the folder and its parents, readable by the user alone; false when it cannot be made.
bool MakeFolder(const std::string& folder)
{
    for (size_t slash = 1; slash != std::string::npos;) {
        slash = folder.find('/', slash + 1);
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

// The record's text: the file it is about, then the two marks (of a fixed width, so that every
// record of a file is as long as the one it replaces), then the checksum of both lines, so that
// a record cut short or another file's is no record.
std::string RecordText(const std::string& realPath, const CommittedWrite& write)
{
    char marks[64];
    std::snprintf(marks, sizeof marks, "%010lu %010lu %020llu\n",
                  static_cast<unsigned long>(write.committed),
                  static_cast<unsigned long>(write.writing),
                  static_cast<unsigned long long>(write.fileIdentity));
    const std::string body = realPath + "\n" + marks;
    return body + Hex(Fnv64(body)) + "\n";
}

std::optional<CommittedWrite> ParseRecord(const std::string& text, const std::string& realPath)
{
    const size_t pathEnd = text.find('\n');
    const size_t marksEnd = pathEnd == std::string::npos ? pathEnd : text.find('\n', pathEnd + 1);
    if (marksEnd == std::string::npos || pathEnd != realPath.size() ||
        text.compare(0, pathEnd, realPath) != 0) {
        return std::nullopt;
    }
    const std::string body = text.substr(0, marksEnd + 1);
    if (text.compare(marksEnd + 1, 16, Hex(Fnv64(body))) != 0) {
        return std::nullopt;
    }
    unsigned long committed = 0;
    unsigned long writing = 0;
    unsigned long long identity = 0; // none in a record of the two marks alone
    if (std::sscanf(body.c_str() + pathEnd + 1, "%lu %lu %llu", &committed, &writing,
                    &identity) < 2) {
        return std::nullopt;
    }
    return CommittedWrite{static_cast<std::uint32_t>(committed),
                          static_cast<std::uint32_t>(writing), identity};
}

// The record of one file, open and locked against the program's other connections and
// processes while it is read and replaced; closed (so unlocked) when it goes. The record is
// rewritten in place, one write of the same length, never through a new file renamed over it:
// a rename would have the file system flush the new file with the store's next sync, a cost on
// every store, and a record cut short by a crash of the machine fails its checksum and is no
// record (a journal that changes the file is then kept beside it, not played, and told).
class RecordFile {
public:
    RecordFile(const std::string& folder, const std::string& realPath)
        : realPath(realPath), name(folder + "/" + Hex(Fnv64(realPath)))
    {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ENOENT && MakeFolder(folder)) {
            fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        }
        while (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd);
                fd = -1;
            }
        }
    }
    ~RecordFile()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::optional<CommittedWrite> Read() const
    {
        if (fd < 0) {
            return std::nullopt;
        }
        std::string text(realPath.size() + 96, '\0');
        const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
        if (got <= 0) {
            return std::nullopt;
        }
        text.resize(static_cast<size_t>(got));
        return ParseRecord(text, realPath);
    }
    void Write(const CommittedWrite& write) const
    {
        if (fd >= 0) {
            const std::string text = RecordText(realPath, write);
            (void)!::pwrite(fd, text.data(), text.size(), 0);
        }
    }

private:
    std::string realPath;
    std::string name;
    int fd = -1;
};

} // namespace

wxString CommittedWritesFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    wxString base;
    if (data != nullptr && data[0] == '/') {
        base = wxString::FromUTF8(data);
    } else {
        const char* home = std::getenv("HOME");
        base = wxString::FromUTF8(home != nullptr ? home : "") + "/.local/share";
    }
    return base + "/varekdocs/committed-writes";
}

std::optional<CommittedWrite> ReadCommittedWrite(const wxString& realPath)
{
    const std::string path = Utf8(realPath);
    const std::string file = Folder() + "/" + Hex(Fnv64(path));
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    ::close(fd);
    return RecordFile(Folder(), path).Read();
}

std::uint64_t FileIdentity(const wxString& realPath)
{
    struct stat info {};
    if (::stat(Utf8(realPath).c_str(), &info) != 0) {
        return 0;
    }
    std::string key;
    for (const std::uint64_t part :
         {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size), static_cast<std::uint64_t>(info.st_mtim.tv_sec),
          static_cast<std::uint64_t>(info.st_mtim.tv_nsec),
          static_cast<std::uint64_t>(info.st_ctim.tv_sec),
          static_cast<std::uint64_t>(info.st_ctim.tv_nsec)}) {
        key.append(reinterpret_cast<const char*>(&part), sizeof part);
    }
    const std::uint64_t identity = Fnv64(key);
    return identity != 0 ? identity : 1;
}

namespace {

// The notes of a file not told yet: each note's text then a NUL, appended and taken under a
// lock of their file.
class UntoldNotes {
public:
    explicit UntoldNotes(const std::string& realPath)
        : name(Folder() + "/" + Hex(Fnv64(realPath)) + ".untold")
    {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ENOENT && MakeFolder(Folder())) {
            fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        }
        while (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd);
                fd = -1;
            }
        }
    }
    ~UntoldNotes()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    UntoldNotes(const UntoldNotes&) = delete;
    UntoldNotes& operator=(const UntoldNotes&) = delete;

    void Add(const std::string& note) const
    {
        if (fd >= 0) {
            const std::string text = note + '\0';
            (void)!::write(fd, text.data(), text.size());
        }
    }
    std::vector<wxString> Take() const
    {
        std::vector<wxString> notes;
        if (fd < 0) {
            return notes;
        }
        std::string text;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(got));
            at += got;
        }
        // A note cut short (no NUL after it) was being written as a run stopped: left out.
        for (size_t start = 0, end = 0; (end = text.find('\0', start)) != std::string::npos;
             start = end + 1) {
            notes.push_back(wxString::FromUTF8(text.data() + start, end - start));
        }
        if (!text.empty()) {
            (void)!::ftruncate(fd, 0);
        }
        return notes;
    }

private:
    std::string name;
    int fd = -1;
};

} // namespace

void KeepUntoldNote(const wxString& realPath, const wxString& note)
{
    UntoldNotes(Utf8(realPath)).Add(Utf8(note));
}

std::vector<wxString> TakeUntoldNotes(const wxString& realPath)
{
    const std::string path = Utf8(realPath);
    const std::string file = Folder() + "/" + Hex(Fnv64(path)) + ".untold";
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || info.st_size == 0) {
        return {};
    }
    return UntoldNotes(path).Take();
}

void NoteWriteBegun(const wxString& realPath, std::uint32_t from, std::uint32_t mark)
{
    RecordFile(Folder(), Utf8(realPath)).Write(CommittedWrite{from, mark, FileIdentity(realPath)});
}

void NoteWriteEnded(const wxString& realPath, std::uint32_t mark, std::uint32_t holds)
{
    const RecordFile record(Folder(), Utf8(realPath));
    // Another connection's write, begun after this one committed, is noted already: its record
    // stands.
    if (const auto now = record.Read(); now && now->writing == mark) {
        record.Write(CommittedWrite{holds, 0, FileIdentity(realPath)});
    }
}

} // namespace varek
