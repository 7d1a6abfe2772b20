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

// The file's own trouble, as against a table or a column the caller looked for.
bool IsFileTrouble(const DatabaseError& error)
{
    switch (error.Trouble()) {
    case DbTrouble::Busy:
    case DbTrouble::Damaged:
    case DbTrouble::InputOutput:
    case DbTrouble::CannotOpen:
    case DbTrouble::NotAFile:
        return true;
    default:
        return false;
    }
}

} // namespace

void TellServiceDatabaseTrouble(const wxString& path, const wxString& reason, int engineCode)
{
    {
        ToldServiceTroubles& told = ServiceTroublesTold();
        const std::lock_guard<std::mutex> guard(told.lock);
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
}

std::unique_ptr<SqliteDatabase> OpenServiceDatabase(const wxString& path, ServiceAccess access)
{
    if (path.empty()) {
        return nullptr; // no service database named: nothing to tell
    }
    auto db = std::make_unique<SqliteDatabase>();
    wxString reason;
    int code = 0;
    const SqliteDatabase::OpenMode mode = access == ServiceAccess::Write
                                              ? SqliteDatabase::OpenMode::ReadWrite
                                              : SqliteDatabase::OpenMode::ReadOnly;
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

bool UseServiceDatabase(const wxString& path, ServiceAccess access,
                        const std::function<void(SqliteDatabase&)>& use)
{
    const std::unique_ptr<SqliteDatabase> db = OpenServiceDatabase(path, access);
    if (!db) {
        return false;
    }
    try {
        use(*db);
    } catch (const DatabaseError& e) {
        if (!IsFileTrouble(e)) {
            throw;
        }
        TellServiceDatabaseTrouble(path, e.Description(), e.EngineCode());
        return false;
    }
    return true;
}

} // namespace varek
