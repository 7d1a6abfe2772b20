// The journal and the write-ahead log beside a database file, told apart before the engine plays
// them: the file's own, another's, or not to be told without trying.

#include "platform/side_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace varek {

namespace {

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

std::uint32_t Big32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::optional<std::int64_t> SizeOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(info.st_size);
}

// The database file as the engine's own file layer opens it. Closing a descriptor of a file
// drops every lock this process holds on it, the engine's included; the engine's layer keeps a
// descriptor open while a lock needs it, so reading through it never drops one.
class EngineFile {
public:
    explicit EngineFile(const std::string& path)
    {
        vfs = sqlite3_vfs_find(nullptr);
        if (vfs == nullptr) {
            return;
        }
        name = sqlite3_create_filename(path.c_str(), "", "", 0, nullptr);
        file = static_cast<sqlite3_file*>(std::calloc(1, static_cast<size_t>(vfs->szOsFile)));
        int flags = 0;
        if (name == nullptr || file == nullptr ||
            vfs->xOpen(vfs, name, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) !=
                SQLITE_OK) {
            Release();
            return;
        }
        open = true;
    }
    ~EngineFile() { Release(); }
    EngineFile(const EngineFile&) = delete;
    EngineFile& operator=(const EngineFile&) = delete;

    bool IsOpen() const { return open; }
    std::int64_t Size() const
    {
        sqlite3_int64 size = 0;
        return open && file->pMethods->xFileSize(file, &size) == SQLITE_OK ? size : -1;
    }
    bool Read(void* into, int bytes, std::int64_t offset) const
    {
        return open && file->pMethods->xRead(file, into, bytes, offset) == SQLITE_OK;
    }
    // Whether a writer (of this program or another) holds the file: its journal is then the
    // journal of a write under way, not one left behind.
    bool HeldByAWriter() const
    {
        int held = 0;
        return open && (file->pMethods->xCheckReservedLock(file, &held) != SQLITE_OK || held != 0);
    }

private:
    void Release()
    {
        if (open) {
            file->pMethods->xClose(file);
        }
        std::free(file);
        file = nullptr;
        if (name != nullptr) {
            sqlite3_free_filename(name);
            name = nullptr;
        }
        open = false;
    }

    sqlite3_vfs* vfs = nullptr;
    sqlite3_file* file = nullptr;
    sqlite3_filename name = nullptr;
    bool open = false;
};

bool ReadAt(std::ifstream& in, std::vector<unsigned char>& into, std::int64_t offset)
{
    in.clear();
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
    return static_cast<size_t>(in.gcount()) == into.size();
}

constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

struct DatabaseHeader {
    bool valid = false;
    std::uint32_t pageSize = 0;
    std::uint32_t changeCounter = 0;
    std::optional<std::uint32_t> pages; // the size in pages the header records, when current
    bool logMode = false;               // the file is in write-ahead-log mode
};

DatabaseHeader ReadHeader(const EngineFile& db)
{
    DatabaseHeader header;
    unsigned char bytes[100] = {};
    if (db.Size() < 100 || !db.Read(bytes, 100, 0) ||
        std::memcmp(bytes, "SQLite format 3", 16) != 0) {
        return header;
    }
    header.valid = true;
    const std::uint32_t size = (std::uint32_t{bytes[16]} << 8) | bytes[17];
    header.pageSize = size == 1 ? 65536 : size;
    header.changeCounter = Big32(bytes + 24);
    if (Big32(bytes + 92) == header.changeCounter && Big32(bytes + 28) != 0) {
        header.pages = Big32(bytes + 28);
    }
    header.logMode = bytes[18] == 2 || bytes[19] == 2;
    return header;
}

bool PowerOfTwoIn(std::uint32_t value, std::uint32_t low, std::uint32_t high)
{
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

SideFileLook LookAtJournal(const EngineFile& db, const std::string& journal)
{
    SideFileLook look;
    look.sideFile = wxString::FromUTF8(journal);
    const std::optional<std::int64_t> journalSize = SizeOf(journal);
    if (!journalSize || *journalSize == 0) {
        return look;
    }
    std::ifstream in(journal, std::ios::binary);
    std::vector<unsigned char> head(28, 0);
    in.read(reinterpret_cast<char*>(head.data()), 28);
    // A journal whose first byte is zero is finished with: the engine does not play it. One
    // a writer holds is the journal of its write under way.
    if (head[0] == 0 || db.HeldByAWriter()) {
        return look;
    }
    look.verdict = SideFileVerdict::Foreign;
    if (db.Size() == 0) {
        look.why = "the database file is empty";
        return look;
    }
    if (in.gcount() < 28 || std::memcmp(head.data(), kJournalMagic, 8) != 0) {
        look.why = "it is no journal of a database";
        return look;
    }
    const std::uint32_t records = Big32(head.data() + 8);
    const std::uint32_t originalPages = Big32(head.data() + 16);
    const std::uint32_t sector = Big32(head.data() + 20);
    const std::uint32_t pageSize = Big32(head.data() + 24);
    const DatabaseHeader header = ReadHeader(db);
    if (!header.valid) {
        look.verdict = SideFileVerdict::Uncertain;
        return look;
    }
    if (pageSize != header.pageSize || !PowerOfTwoIn(sector, 32, 65536)) {
        look.why = wxString::Format("it was written for a database of pages of %u bytes, the "
                                    "file has pages of %u bytes",
                                    pageSize, header.pageSize);
        return look;
    }
    // The pages as they were before the write. A write that stopped before any of its pages
    // reached the file leaves them all equal to the file's: the journal is the file's own.
    const std::int64_t recordSize = std::int64_t{pageSize} + 8;
    std::int64_t count = (*journalSize - sector) / recordSize;
    if (records != 0 && records != 0xffffffffu) {
        count = std::min<std::int64_t>(count, records);
    }
    const std::int64_t filePages = db.Size() / pageSize;
    std::vector<unsigned char> record(static_cast<size_t>(recordSize));
    std::vector<unsigned char> page(pageSize);
    bool allAsInTheFile = true;
    std::optional<std::uint32_t> firstPageCounter;
    for (std::int64_t i = 0; i < count; ++i) {
        if (!ReadAt(in, record, sector + i * recordSize)) {
            break;
        }
        const std::uint32_t number = Big32(record.data());
        if (number == 0) {
            break;
        }
        if (number == 1) {
            firstPageCounter = Big32(record.data() + 4 + 24);
        }
        if (allAsInTheFile) {
            allAsInTheFile = number <= filePages &&
                             db.Read(page.data(), static_cast<int>(pageSize),
                                     std::int64_t{number - 1} * pageSize) &&
                             std::memcmp(page.data(), record.data() + 4, pageSize) == 0;
        }
    }
    if (allAsInTheFile && header.pages == originalPages) {
        look.verdict = SideFileVerdict::Own;
        return look;
    }
    // A write that reached the file's first page counted itself there, one more than the
    // journal's copy of that page.
    if (firstPageCounter && header.changeCounter != *firstPageCounter &&
        header.changeCounter != *firstPageCounter + 1) {
        look.why = wxString::Format("it was written for a file of %u writes, the file has had %u",
                                    *firstPageCounter, header.changeCounter);
        return look;
    }
    look.verdict = SideFileVerdict::Uncertain;
    return look;
}

SideFileLook LookAtLog(const EngineFile& db, const std::string& log)
{
    SideFileLook look;
    look.sideFile = wxString::FromUTF8(log);
    const std::optional<std::int64_t> logSize = SizeOf(log);
    // A log shorter than its header holds nothing the engine would play.
    if (!logSize || *logSize < 32) {
        return look;
    }
    look.verdict = SideFileVerdict::Foreign;
    if (db.Size() == 0) {
        look.why = "the database file is empty";
        return look;
    }
    const DatabaseHeader header = ReadHeader(db);
    if (!header.valid) {
        look.verdict = SideFileVerdict::Uncertain;
        return look;
    }
    if (!header.logMode) {
        look.why = "the database file does not keep a write-ahead log";
        return look;
    }
    std::ifstream in(log, std::ios::binary);
    std::vector<unsigned char> head(32, 0);
    if (!ReadAt(in, head, 0) || (Big32(head.data()) & 0xfffffffeu) != 0x377f0682u) {
        look.why = "it is no write-ahead log of a database";
        return look;
    }
    if (Big32(head.data() + 8) != header.pageSize) {
        look.why = wxString::Format("it was written for a database of pages of %u bytes, the "
                                    "file has pages of %u bytes",
                                    Big32(head.data() + 8), header.pageSize);
        return look;
    }
    look.verdict = SideFileVerdict::Uncertain;
    return look;
}

} // namespace

SideFileLook LookBesideDatabase(const wxString& path)
{
    const std::string file = Utf8(path);
    const bool journal = SizeOf(file + "-journal").value_or(0) > 0;
    const bool log = SizeOf(file + "-wal").value_or(0) > 0;
    if ((!journal && !log) || !SizeOf(file)) {
        return {};
    }
    const EngineFile db(file);
    if (!db.IsOpen()) {
        return {};
    }
    if (journal) {
        SideFileLook look = LookAtJournal(db, file + "-journal");
        if (look.verdict != SideFileVerdict::None) {
            return look;
        }
    }
    return log ? LookAtLog(db, file + "-wal") : SideFileLook{};
}

wxString SetSideFileAside(const wxString& sideFile)
{
    const std::string from = Utf8(sideFile);
    for (int n = 1; n <= 99; ++n) {
        const std::string to =
            from + ".set-aside" + (n == 1 ? std::string() : "-" + std::to_string(n));
        // A hard link never takes the place of a file of that name; a set-aside file is never
        // overwritten.
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) != 0) {
                ::unlink(to.c_str());
                return {};
            }
            return wxString::FromUTF8(to);
        }
        if (errno != EEXIST) {
            // A file system without hard links: renamed where the name is free.
            if (SizeOf(to) || ::rename(from.c_str(), to.c_str()) != 0) {
                continue;
            }
            return wxString::FromUTF8(to);
        }
    }
    return {};
}

bool CopyDatabaseFile(const wxString& from, const wxString& to)
{
    const EngineFile source(Utf8(from));
    const std::int64_t size = source.Size();
    if (!source.IsOpen() || size < 0) {
        return false;
    }
    std::FILE* out = std::fopen(Utf8(to).c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    constexpr std::int64_t kChunk = 1 << 20;
    std::vector<unsigned char> buffer(static_cast<size_t>(kChunk));
    bool copied = true;
    for (std::int64_t at = 0; copied && at < size; at += kChunk) {
        const int bytes = static_cast<int>(std::min(kChunk, size - at));
        copied = source.Read(buffer.data(), bytes, at) &&
                 std::fwrite(buffer.data(), 1, static_cast<size_t>(bytes), out) ==
                     static_cast<size_t>(bytes);
    }
    copied = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0 && copied;
    copied = std::fclose(out) == 0 && copied;
    if (!copied) {
        std::remove(Utf8(to).c_str());
    }
    return copied;
}

} // namespace varek
