// The one door to the service database, and the troubles of it already told.
#include "servicedb/service_database.h"

#include <mutex>
#include <set>
#include <utility>

#include "platform/database.h"
#include "platform/messages.h"

namespace varek {
namespace {

// The troubles the user was told, each by the file's path and its kind (a file found missing,
// then damaged, is told both); a file's troubles are forgotten when it opens.
struct ToldServiceTroubles {
    std::mutex lock;
    std::set<std::pair<wxString, DbTrouble>> troubles;
    // Files found locked by another program: each later reader would wait out the busy time
    // again for nothing, so they are not opened again until the user acts.
    std::set<wxString> locked;
};

ToldServiceTroubles& ServiceTroublesTold()
{
    static ToldServiceTroubles told;
    return told;
}

void ForgetTroubleOf(const wxString& path)
{
    ToldServiceTroubles& told = ServiceTroublesTold();
    const std::lock_guard<std::mutex> guard(told.lock);
    std::erase_if(told.troubles, [&](const auto& trouble) { return trouble.first == path; });
}

} // namespace

bool IsServiceFileTrouble(const DatabaseError& error)
{
    switch (error.Trouble()) {
    case DbTrouble::Busy:
    case DbTrouble::ReadOnly:
    case DbTrouble::Damaged:
    case DbTrouble::InputOutput:
    case DbTrouble::CannotOpen:
    case DbTrouble::NotAFile:
        return true;
    default:
        return false;
    }
}

void TellServiceDatabaseTrouble(const wxString& path, const wxString& reason, int engineCode)
{
    {
        ToldServiceTroubles& told = ServiceTroublesTold();
        const std::lock_guard<std::mutex> guard(told.lock);
        if (TroubleOf(engineCode) == DbTrouble::Busy) {
            told.locked.insert(path);
        }
        if (!told.troubles.emplace(path, TroubleOf(engineCode)).second) {
            return;
        }
    }
    ShowMessage(CannotOpenDatabaseMessage(path, reason, engineCode), MessageKind::Error);
}

void ForgetServiceDatabaseTroubles()
{
    ToldServiceTroubles& told = ServiceTroublesTold();
    const std::lock_guard<std::mutex> guard(told.lock);
    told.troubles.clear();
    told.locked.clear();
}

bool TellServiceDatabaseError(const wxString& path, const DatabaseError& error)
{
    if (!IsServiceFileTrouble(error)) {
        return false;
    }
    TellServiceDatabaseTrouble(path, error.Description(), error.EngineCode());
    return true;
}

namespace {

bool FoundLocked(const wxString& path)
{
    ToldServiceTroubles& told = ServiceTroublesTold();
    const std::lock_guard<std::mutex> guard(told.lock);
    return told.locked.contains(path);
}

} // namespace

std::unique_ptr<SqliteDatabase> OpenServiceDatabase(const wxString& path, ServiceAccess access)
{
    if (path.empty()) {
        return nullptr; // no service database named: nothing to tell
    }
    if (FoundLocked(path)) {
        return nullptr; // told when it was found locked
    }
    auto db = std::make_unique<SqliteDatabase>();
    wxString reason;
    int code = 0;
    const SqliteDatabase::OpenMode mode = access == ServiceAccess::Write
                                              ? SqliteDatabase::OpenMode::ReadWrite
                                              : SqliteDatabase::OpenMode::ReadOnly;
    db->MarkWritesOfOwnFile();
    if (!db->Open(path, mode, &reason, &code)) {
        TellServiceDatabaseTrouble(path, reason, code);
        return nullptr;
    }
    try {
        db->QueryValue("SELECT count(*) FROM sqlite_master");
    } catch (const DatabaseError& e) {
        TellServiceDatabaseTrouble(path, e.Description(), e.EngineCode());
        return nullptr;
    }
    ForgetTroubleOf(path);
    return db;
}

namespace {

// Hands the open service database to `use`; false when `use` met the file's own trouble (told).
bool UseOpenServiceDatabase(const wxString& path, SqliteDatabase& db,
                            const std::function<void(SqliteDatabase&)>& use)
{
    try {
        use(db);
    } catch (const DatabaseError& e) {
        if (!TellServiceDatabaseError(path, e)) {
            throw;
        }
        return false;
    }
    return true;
}

} // namespace

bool UseServiceDatabase(const wxString& path, ServiceAccess access,
                        const std::function<void(SqliteDatabase&)>& use)
{
    const std::unique_ptr<SqliteDatabase> db = OpenServiceDatabase(path, access);
    return db && UseOpenServiceDatabase(path, *db, use);
}

ServiceDatabaseReader::ServiceDatabaseReader(wxString path) : path(std::move(path)) {}

ServiceDatabaseReader::~ServiceDatabaseReader() = default;

bool ServiceDatabaseReader::Use(const std::function<void(SqliteDatabase&)>& use)
{
    if (failed) {
        return false;
    }
    if (!db) {
        db = OpenServiceDatabase(path, ServiceAccess::Read);
        if (!db) {
            failed = true;
            return false;
        }
    }
    if (!UseOpenServiceDatabase(path, *db, use)) {
        db.reset();
        failed = true;
        return false;
    }
    return true;
}

} // namespace varek
