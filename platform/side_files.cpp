// The journal and the write-ahead log beside a database file, told apart before the engine plays
// them: the file's own, another's, or not to be told without trying.

#include "platform/side_files.h"

#include <fcntl.h>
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

#include "platform/committed_writes.h"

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

// The marks MarkEachWrite leaves in a page 1 (the header's user version and application id)
// and the write count beside them.
struct WriteMarks {
    std::uint32_t now = 0;
    std::uint32_t before = 0;
    std::uint32_t writes = 0;
};

WriteMarks MarksOf(const unsigned char* pageOne)
{
    return {Big32(pageOne + 60), Big32(pageOne + 68), Big32(pageOne + 24)};
}

WriteMarks MarksOf(const EngineFile& db)
{
    unsigned char bytes[100] = {};
    return db.Read(bytes, 100, 0) ? MarksOf(bytes) : WriteMarks{};
}

constexpr const char* kNoMarkedFirstPage =
    "it holds no first page of the file, with which every write of this program to the file "
    "begins";
constexpr const char* kAnotherWrite =
    "the file's first page shows that it was written after that write began, by another "
    "program or as another copy of the file";
constexpr const char* kPutInItsPlaceSince =
    "the file still holds what it held before the log's first write, but is no longer the file "
    "this program wrote that log beside: it was put in its place since (a backup copy put back, "
    "for one), so the log's writes may not belong to it";
constexpr const char* kFileNotKnownToTheRecord =
    "this program's record of its own writes does not know the file as it now lies (the record "
    "is missing, or older than the file), so it cannot tell a write of its own that stopped "
    "half-way from a journal kept from another copy of the file or from a write the file took "
    "since";
constexpr const char* kUndoesACommittedWrite =
    "played, it would take the file back to before the last write this program committed to "
    "it, so it was left by another copy of the file or by a write older than that one";

// Whether the program's own record of its writes to `file` (committed_writes.h) knows none of
// `restored`, the states the side file would leave the file in, so that playing it would undo a
// write the program committed. A log leaves the file in its own last state whatever the file
// holds, so a record that knows none of its states objects to it anywhere; a journal is first
// held against the record by LookAtJournal.
bool UndoesACommittedWrite(const std::string& file, const std::vector<std::uint32_t>& restored)
{
    const std::optional<CommittedWrite> record = ReadCommittedWrite(wxString::FromUTF8(file));
    if (!record) {
        return false;
    }
    for (const std::uint32_t state : restored) {
        if (record->Knows(state)) {
            return false;
        }
    }
    return true;
}

// `journal`: the bytes of the journal beside `file` as the engine is about to play them (a copy
// taken under the engine's lock, which no writer holds meanwhile).
SideFileLook LookAtJournal(const EngineFile& db, const std::string& file,
                           const std::string& journal, bool ownFile)
{
    SideFileLook look;
    look.sideFile = wxString::FromUTF8(file + "-journal");
    const std::optional<std::int64_t> journalSize = SizeOf(journal);
    if (!journalSize || *journalSize == 0) {
        return look;
    }
    std::ifstream in(journal, std::ios::binary);
    std::vector<unsigned char> head(28, 0);
    in.read(reinterpret_cast<char*>(head.data()), 28);
    // A journal whose first byte is zero is finished with: the engine does not play it.
    if (head[0] == 0) {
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
    const std::uint32_t checksumStart = Big32(head.data() + 12);
    const std::uint32_t originalPages = Big32(head.data() + 16);
    const std::uint32_t sector = Big32(head.data() + 20);
    const std::uint32_t pageSize = Big32(head.data() + 24);
    const DatabaseHeader header = ReadHeader(db);
    if (!header.valid) {
        look.verdict = SideFileVerdict::ToJudge;
        return look;
    }
    if (pageSize != header.pageSize || !PowerOfTwoIn(sector, 32, 65536)) {
        look.why = wxString::Format("it was written for a database of pages of %u bytes, the "
                                    "file has pages of %u bytes",
                                    pageSize, header.pageSize);
        return look;
    }
    // The pages as they were before the write, each with its checksum: the engine plays the
    // records up to the first whose checksum fails (one the write never finished).
    const std::int64_t recordSize = std::int64_t{pageSize} + 8;
    // A count of 0 is a journal never made ready (no page of its write reached the file): the
    // engine plays none of it, and only cuts the file back to the size it records.
    std::int64_t count = (*journalSize - sector) / recordSize;
    if (records != 0xffffffffu) {
        count = std::min<std::int64_t>(count, records);
    }
    const std::int64_t filePages = db.Size() / pageSize;
    std::vector<unsigned char> record(static_cast<size_t>(recordSize));
    std::vector<unsigned char> page(pageSize);
    // A further part of the journal, after a header of its own, is not looked at: then the
    // journal's pages are not all known to be the file's.
    const std::int64_t partEnd = (sector + count * recordSize + sector - 1) / sector * sector;
    std::vector<unsigned char> nextHead(8, 0);
    bool allAsInTheFile = records == 0xffffffffu || !ReadAt(in, nextHead, partEnd) ||
                          std::memcmp(nextHead.data(), kJournalMagic, 8) != 0;
    std::optional<WriteMarks> start;
    bool firstPageAsInTheFile = false;
    for (std::int64_t i = 0; i < count; ++i) {
        if (!ReadAt(in, record, sector + i * recordSize)) {
            break;
        }
        const std::uint32_t number = Big32(record.data());
        std::uint32_t checksum = checksumStart;
        for (std::int64_t at = std::int64_t{pageSize} - 200; at > 0; at -= 200) {
            checksum += record[static_cast<size_t>(4 + at)];
        }
        if (number == 0 || checksum != Big32(record.data() + 4 + pageSize)) {
            break;
        }
        const bool asInTheFile =
            number <= filePages &&
            db.Read(page.data(), static_cast<int>(pageSize), std::int64_t{number - 1} * pageSize) &&
            std::memcmp(page.data(), record.data() + 4, pageSize) == 0;
        if (number == 1 && !start) {
            start = MarksOf(record.data() + 4);
            firstPageAsInTheFile = asInTheFile;
        }
        allAsInTheFile = allAsInTheFile && asInTheFile;
    }
    // Pages all equal to the file's, for a file of the size recorded: playing it changes nothing.
    if (allAsInTheFile && header.pages == originalPages) {
        look.verdict = SideFileVerdict::Unchanged;
        return look;
    }
    // A write that reached the file's first page counted itself there, one more than the
    // journal's copy of that page.
    if (start && header.changeCounter != start->writes &&
        header.changeCounter != start->writes + 1) {
        look.why = wxString::Format("it was written for a file of %u writes, the file has had %u",
                                    start->writes, header.changeCounter);
        return look;
    }
    look.verdict = SideFileVerdict::ToJudge;
    if (ownFile) {
        // A journal that changes the file is played only where the program's record vouches
        // for the file as it lies: a write of its own that stopped half-way left the file
        // marked as the record knows it (the mark it committed last, or the one it began
        // since). The journal a snapshot tool kept of a store the file took since, put back,
        // leaves the file with the marks of that store's own stop, and only the record tells
        // that store committed; without a record that knows the file, the program cannot tell
        // which version is right and keeps both. A file the stop left broken half-way is no
        // version to keep: only the play makes it whole, and the judge lets it play.
        const WriteMarks fileMarks = MarksOf(db);
        const std::optional<CommittedWrite> record = ReadCommittedWrite(wxString::FromUTF8(file));
        if (!start) {
            look.why = kNoMarkedFirstPage;
        } else if (!record || !record->Knows(fileMarks.now)) {
            look.whyWhereWhole = kFileNotKnownToTheRecord;
        } else if (UndoesACommittedWrite(file, {start->now, start->before})) {
            look.why = kUndoesACommittedWrite;
        } else if (!firstPageAsInTheFile &&
                   (fileMarks.now == 0 || fileMarks.now == start->now ||
                    fileMarks.before != start->now || fileMarks.writes != start->writes + 1)) {
            // The write began by marking the first page: the file's is still the one it
            // found, or the one it marked afresh from there.
            look.why = kAnotherWrite;
        }
        // The record names the write under way, begun from the state the journal takes the
        // file back to, and the file holds that state or the write's own mark: the journal is
        // that write's, whatever records it changed (an edit, a deletion), not a look-alike.
        look.ownWrite = look.why.empty() && look.whyWhereWhole.empty() && record->writing != 0 &&
                        start->now == record->committed &&
                        (fileMarks.now == record->writing || fileMarks.now == record->committed);
    }
    return look;
}

// The checksum the log chains through its header and frames, in the byte order its magic
// number names.
void LogChecksum(bool bigEndian, const unsigned char* bytes, size_t size, std::uint32_t& s0,
                 std::uint32_t& s1)
{
    const auto word = [bigEndian](const unsigned char* p) {
        return bigEndian ? Big32(p)
                         : (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) |
                               (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]};
    };
    for (size_t i = 0; i + 8 <= size; i += 8) {
        s0 += word(bytes + i) + s1;
        s1 += word(bytes + i + 4) + s0;
    }
}

// The transactions a log holds whole: the frames the engine would play (those of the log's
// salts whose checksums chain, up to the last commit).
struct LoggedWrites {
    bool any = false;
    std::vector<WriteMarks> marks; // the marks of page 1 in them, in their order
    bool eachWritesPageOne = true; // every transaction holds a frame of page 1
};

LoggedWrites ReadLoggedWrites(std::ifstream& in, const std::vector<unsigned char>& head,
                              std::uint32_t pageSize)
{
    const bool bigEndian = (Big32(head.data()) & 1) != 0;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    LogChecksum(bigEndian, head.data(), 24, s0, s1);
    LoggedWrites logged;
    if (s0 != Big32(head.data() + 24) || s1 != Big32(head.data() + 28)) {
        return logged;
    }
    std::vector<WriteMarks> pending;
    std::vector<unsigned char> frame(24 + static_cast<size_t>(pageSize));
    for (std::int64_t at = 32; ReadAt(in, frame, at); at += std::int64_t(frame.size())) {
        if (std::memcmp(frame.data() + 8, head.data() + 16, 8) != 0) {
            break;
        }
        LogChecksum(bigEndian, frame.data(), 8, s0, s1);
        LogChecksum(bigEndian, frame.data() + 24, pageSize, s0, s1);
        if (s0 != Big32(frame.data() + 16) || s1 != Big32(frame.data() + 20)) {
            break;
        }
        if (Big32(frame.data()) == 1) {
            pending.push_back(MarksOf(frame.data() + 24));
        }
        if (Big32(frame.data() + 4) != 0) { // a commit: its frames count
            logged.any = true;
            logged.eachWritesPageOne = logged.eachWritesPageOne && !pending.empty();
            logged.marks.insert(logged.marks.end(), pending.begin(), pending.end());
            pending.clear();
        }
    }
    return logged;
}

// Whether a connection of another process has the log of `file` open: it holds the lock on
// the byte of the shared-memory file that the engine keeps while any connection lives.
bool LogInUse(const std::string& file)
{
    const int fd = ::open((file + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// `log`: the log beside `file`, or a copy of it.
SideFileLook LookAtLog(const EngineFile& db, const std::string& file, const std::string& log,
                       bool ownFile)
{
    SideFileLook look;
    look.sideFile = wxString::FromUTF8(file + "-wal");
    const std::optional<std::int64_t> logSize = SizeOf(log);
    // A log shorter than its header holds nothing the engine would play; one a connection has
    // open is the log of a database in use.
    if (!logSize || *logSize < 32 || LogInUse(file)) {
        return look;
    }
    look.verdict = SideFileVerdict::Foreign;
    if (db.Size() == 0) {
        look.why = "the database file is empty";
        return look;
    }
    const DatabaseHeader header = ReadHeader(db);
    if (!header.valid) {
        look.verdict = SideFileVerdict::ToJudge;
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
    const LoggedWrites logged = ReadLoggedWrites(in, head, header.pageSize);
    if (!logged.any) {
        look.verdict = SideFileVerdict::None; // nothing in it the engine would play
        return look;
    }
    look.verdict = SideFileVerdict::ToJudge;
    if (ownFile) {
        // The log's first pages chain from the file's mark (no write of it reached the file
        // yet), or hold it (the file took the writes up to that one).
        const WriteMarks marked = MarksOf(db);
        bool linked = !logged.marks.empty() && logged.marks.front().before == marked.now &&
                      logged.marks.front().now != marked.now;
        bool eachMarked = logged.eachWritesPageOne;
        for (const WriteMarks& marks : logged.marks) {
            linked = linked || (marks.now != 0 && marks.now == marked.now);
            eachMarked = eachMarked && marks.now != 0;
        }
        // Played, the log leaves the file in the state of its last write; a state the program
        // committed must be among its writes or the one its first write began from.
        std::vector<std::uint32_t> restored;
        if (!logged.marks.empty()) {
            restored.push_back(logged.marks.front().before);
        }
        for (const WriteMarks& marks : logged.marks) {
            restored.push_back(marks.now);
        }
        // A checkpoint writes the pages of whole writes, the first page first, so the file still
        // holds the state the log began from only where no write of the log reached it: then
        // the file itself is as the program left it when it last wrote, unless another file
        // was put in its place.
        const std::optional<CommittedWrite> record =
            ReadCommittedWrite(wxString::FromUTF8(file));
        const bool putInItsPlace =
            !logged.marks.empty() && marked.now == logged.marks.front().before && record &&
            record->fileIdentity != 0 &&
            record->fileIdentity != FileIdentity(wxString::FromUTF8(file));
        if (!eachMarked) {
            look.why = kNoMarkedFirstPage;
        } else if (UndoesACommittedWrite(file, restored)) {
            look.why = kUndoesACommittedWrite;
        } else if (putInItsPlace) {
            look.why = kPutInItsPlaceSince;
        } else if (!linked) {
            look.why = kAnotherWrite;
        }
        // Each write of the log begins from the state the one before it left, the first from
        // the file's own (no write of the log reached the file), up to a state the program's
        // record knows it committed: the log is the program's own, left by a stop before its
        // writes were folded into the file, whatever records they changed (several stores, an
        // edit). A file that already holds a write of the log proves nothing so: another
        // program's write leaves the marks as they were, so its frame of the first page looks
        // like that of the write the file holds.
        bool chained = !logged.marks.empty() && logged.marks.front().before == marked.now &&
                       logged.marks.front().now != marked.now;
        for (size_t i = 1; i < logged.marks.size(); ++i) {
            chained = chained && logged.marks[i].before == logged.marks[i - 1].now;
        }
        look.ownWrite =
            look.why.empty() && chained && record && record->Knows(logged.marks.back().now);
    }
    return look;
}

} // namespace

SideFileLook LookAtLogBeside(const wxString& path, bool ownFile)
{
    const std::string file = Utf8(path);
    if (SizeOf(file + "-wal").value_or(0) == 0 || !SizeOf(file)) {
        return {};
    }
    const EngineFile db(file);
    return db.IsOpen() ? LookAtLog(db, file, file + "-wal", ownFile) : SideFileLook{};
}

SideFileLook LookAtLogCopy(const wxString& path, const wxString& log, bool ownFile)
{
    const std::string file = Utf8(path);
    const EngineFile db(file);
    return db.IsOpen() ? LookAtLog(db, file, Utf8(log), ownFile) : SideFileLook{};
}

SideFileLook LookAtJournalToPlay(const wxString& path, const wxString& journal, bool ownFile)
{
    const std::string file = Utf8(path);
    const EngineFile db(file);
    if (!db.IsOpen()) {
        SideFileLook look;
        look.sideFile = path + "-journal";
        look.verdict = SideFileVerdict::ToJudge;
        return look;
    }
    return LookAtJournal(db, file, Utf8(journal), ownFile);
}

wxString SetSideFileAside(const wxString& sideFile, int* failure)
{
    const std::string from = Utf8(sideFile);
    int why = 0;
    // Numbered on as far as names are taken: an old set-aside file is never a reason to refuse.
    for (int n = 1; n <= 100000; ++n) {
        const std::string to =
            from + ".set-aside" + (n == 1 ? std::string() : "-" + std::to_string(n));
        // A hard link never takes the place of a file of that name; a set-aside file is never
        // overwritten.
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) != 0) {
                why = errno;
                ::unlink(to.c_str());
                break;
            }
            return wxString::FromUTF8(to);
        }
        if (errno == EEXIST) {
            continue;
        }
        why = errno;
        if (why != EPERM && why != EXDEV && why != ENOTSUP && why != EMLINK) {
            break; // the folder cannot be written, or no room: no other name does better
        }
        // A file system without hard links: renamed where the name is free.
        struct stat info {};
        if (::lstat(to.c_str(), &info) == 0) {
            continue;
        }
        if (::rename(from.c_str(), to.c_str()) == 0) {
            return wxString::FromUTF8(to);
        }
        why = errno;
        break;
    }
    if (failure != nullptr) {
        *failure = why != 0 ? why : EEXIST;
    }
    return {};
}

wxString WhyNotSetAside(int failure)
{
    switch (failure) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "its folder cannot be written by you";
    case ENOSPC:
    case EDQUOT:
        return "there is no room on the disk for its new name";
    case EEXIST:
        return "every name it could be set aside under is taken";
    default:
        return "it could not be renamed (" + wxString::FromUTF8(std::strerror(failure)) + ")";
    }
}

wxString RealPathOf(const wxString& path)
{
    char* real = ::realpath(Utf8(path).c_str(), nullptr);
    if (real == nullptr) {
        return path;
    }
    const wxString resolved = wxString::FromUTF8(real);
    std::free(real);
    return resolved;
}

int CopyDatabaseFile(const wxString& from, const wxString& to)
{
    const EngineFile source(Utf8(from));
    const std::int64_t size = source.Size();
    if (!source.IsOpen() || size < 0) {
        return EIO;
    }
    const int out = ::open(Utf8(to).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        return errno;
    }
    constexpr std::int64_t kChunk = 1 << 20;
    std::vector<unsigned char> buffer(static_cast<size_t>(kChunk));
    int failure = 0;
    for (std::int64_t at = 0; failure == 0 && at < size; at += kChunk) {
        const int bytes = static_cast<int>(std::min(kChunk, size - at));
        if (!source.Read(buffer.data(), bytes, at)) {
            failure = EIO;
            break;
        }
        for (int done = 0; failure == 0 && done < bytes;) {
            const ssize_t wrote =
                ::write(out, buffer.data() + done, static_cast<size_t>(bytes - done));
            if (wrote < 0 && errno != EINTR) {
                failure = errno;
            } else if (wrote > 0) {
                done += static_cast<int>(wrote);
            }
        }
    }
    if (failure == 0 && ::fsync(out) != 0) {
        failure = errno;
    }
    if (::close(out) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(Utf8(to).c_str());
    }
    return failure;
}

} // namespace varek
