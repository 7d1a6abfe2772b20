// The run's knowledge of the registers files it checked (sound or damaged, by the file's
// identity on disk) and the bounded quick check that gives it.

#include "registers/registers_check.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <sqlite3.h>

#include "platform/database.h"
#include "registers/register_numbers.h"

namespace varek {

namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct CheckedFile {
    FileIdentity identity;
    bool damaged = false;
    wxString finding;
};

struct RunKnowledge {
    std::mutex mutex;
    std::map<std::string, CheckedFile> files; // by path
};

RunKnowledge& Knowledge()
{
    static RunKnowledge knowledge;
    return knowledge;
}

std::optional<FileIdentity> IdentityOf(const wxString& path)
{
    struct stat info {};
    if (::stat(path.utf8_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileIdentity{info.st_dev, info.st_ino};
}

// What the run knows of `path` as it is now on disk; none when it was not checked (or another
// file took its place).
std::optional<CheckedFile> Known(const wxString& path)
{
    const std::optional<FileIdentity> identity = IdentityOf(path);
    RunKnowledge& knowledge = Knowledge();
    const std::lock_guard lock(knowledge.mutex);
    const auto found = knowledge.files.find(path.utf8_string());
    if (!identity || found == knowledge.files.end() || !(found->second.identity == *identity)) {
        return std::nullopt;
    }
    return found->second;
}

void Remember(const wxString& path, bool damaged, const wxString& finding)
{
    const std::optional<FileIdentity> identity = IdentityOf(path);
    RunKnowledge& knowledge = Knowledge();
    const std::lock_guard lock(knowledge.mutex);
    if (!identity) {
        knowledge.files.erase(path.utf8_string());
        return;
    }
    knowledge.files[path.utf8_string()] = {*identity, damaged, finding};
}

// Checks the file at `path` as it is now and remembers what was found; the finding when damaged.
std::optional<wxString> CheckAndRemember(const wxString& path, SqliteDatabase* open)
{
    SqliteDatabase own;
    SqliteDatabase* db = open;
    if (db == nullptr) {
        wxString reason;
        int code = 0;
        if (!own.Open(path, SqliteDatabase::OpenMode::ReadOnly, &reason, &code)) {
            if (TroubleOf(code) == DbTrouble::Damaged) {
                Remember(path, true, reason);
                return reason;
            }
            return std::nullopt;
        }
        db = &own;
    }
    const FileCheck check = CheckRegistersFile(*db);
    if (check.outcome == FileCheck::Outcome::Unknown) {
        return std::nullopt; // nothing known: asked again before the next write
    }
    const bool damaged = check.outcome == FileCheck::Outcome::Damaged;
    Remember(path, damaged, check.finding);
    return damaged ? std::optional<wxString>(check.finding) : std::nullopt;
}

} // namespace

FileCheck CheckRegistersFile(SqliteDatabase& db, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    const auto pastDeadline = [](void* until) {
        return Clock::now() >= *static_cast<const Clock::time_point*>(until) ? 1 : 0;
    };
    // The handler is asked every few thousand steps of the engine: cheap, and often enough
    // to stop within a few milliseconds of the deadline.
    sqlite3_progress_handler(db.GetHandle(), 4096, pastDeadline,
                             const_cast<Clock::time_point*>(&deadline));
    FileCheck check;
    try {
        // The first finding is enough: a file with one is damaged.
        const wxString answer = db.QueryValue("PRAGMA quick_check(1)").AsText();
        if (answer != "ok") {
            check = {FileCheck::Outcome::Damaged, answer};
        }
    } catch (const DatabaseError& e) {
        // A file held by another program, or one that cannot be read at all, is no finding
        // about its pages: the write that follows meets the same error and tells it.
        if (e.Trouble() == DbTrouble::Damaged) {
            check = {FileCheck::Outcome::Damaged, e.Description()};
        } else {
            check.outcome = FileCheck::Outcome::Unknown;
        }
    }
    sqlite3_progress_handler(db.GetHandle(), 0, nullptr, nullptr);
    return check;
}

wxString RefusalToWrite(SqliteDatabase& db)
{
    const wxString& path = db.GetPath();
    if (path.empty() || path == ":memory:") {
        return {};
    }
    std::optional<CheckedFile> known = Known(path);
    if (!known) {
        if (const std::optional<wxString> finding = CheckAndRemember(path, &db)) {
            return DamagedFileMessage(path, *finding);
        }
        return {};
    }
    return known->damaged ? DamagedFileMessage(path, known->finding) : wxString();
}

wxString CheckAfterFailedRead(const wxString& path, const DatabaseError& error)
{
    if (error.Trouble() != DbTrouble::Damaged) {
        return {};
    }
    // Where the check finds no fault in the pages (an index that disagrees with its table is
    // found by reading only), the read's own error is the finding: the file is damaged anyway.
    const wxString finding = CheckAndRemember(path, nullptr).value_or(error.Description());
    Remember(path, true, finding);
    return DamagedFileMessage(path, finding);
}

wxString ExplainRegisterError(const wxString& path, const DatabaseError& error)
{
    const wxString damaged = CheckAfterFailedRead(path, error);
    return damaged.empty() ? DescribeRegisterError(path, error) : damaged;
}

bool FoundDamaged(const wxString& path)
{
    const std::optional<CheckedFile> known = Known(path);
    return known && known->damaged;
}

wxString DamagedFileMessage(const wxString& path, const wxString& finding)
{
    wxString text = "The registers file \"" + path +
                    "\" is damaged. It is opened read-only: the records that can still be read "
                    "can be opened, but nothing is stored into it. Restore it from a backup "
                    "copy, or choose another registers folder (Data Sources).";
    if (!finding.empty()) {
        text += " (" + finding + ")";
    }
    return text;
}

} // namespace varek
