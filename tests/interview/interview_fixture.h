// Interview trees built in code and folders with a user and a service database.
#pragma once

// Interview template trees built in code, and a folder with a user database "tables.mdb" (tables
// Client and Bank and the link table) and a service database "serv.mdb" holding one name.

#include <cstdint>
#include <memory>

#include "core/interview_view.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/work_folders.h"
#include "databases/user_tables.h"
#include "platform/database.h"
#include "tests/platform/temp_home.h"
#include "tests/support/model_builders.h"

namespace varek::testing {

inline TemplateItem* AddOption(TemplateGroup* v, const char* text, bool checked = false,
                               const char* showCondition = "")
{
    TemplateItem* o = v->items.AddNew();
    OptionEdit(*o).SetText(wxString::FromUTF8(text));
    OptionEdit(*o).SetCheckedFlag(checked ? 1 : 0);
    OptionEdit(*o).SetCondition(wxString::FromUTF8(showCondition));
    return o;
}

// A folder of databases made the current databases folder for the test's lifetime, its
// "tables.mdb" opened by the templates made meanwhile, as the program opens it.
class DatabaseFolder {
public:
    explicit DatabaseFolder(bool withLinkTable = true)
    {
        saved = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = TempHome::Text(home.Root()) + "/";
        SqliteDatabase tables;
        tables.Open(g_WorkFolders.GetTablesDbPath(), SqliteDatabase::OpenMode::Create);
        tables.Execute("CREATE TABLE Client (uuid INTEGER PRIMARY KEY, id TEXT, Name TEXT, "
                       "City TEXT, Kind TEXT)");
        tables.Execute("CREATE TABLE Bank (uuid INTEGER PRIMARY KEY, id TEXT, Swift TEXT)");
        tables.Execute("INSERT INTO Client VALUES (12, 'Acme', 'Maria Ivanova', 'Paris', "
                       "'B C'), (13, 'Bolt', 'John Smith', 'Rome', 'A')");
        tables.Execute("INSERT INTO Bank VALUES (7, 'First Bank', 'FBXX')");
        if (withLinkTable) {
            wxString sql = "CREATE TABLE MSysl (own TEXT, sat TEXT, uid INTEGER";
            for (int c = 0; c <= 20; ++c) {
                sql += wxString::Format(", l%d INTEGER", c);
            }
            tables.Execute(sql + ")");
        }
        SqliteDatabase serv;
        serv.Open(g_WorkFolders.GetServDbPath(), SqliteDatabase::OpenMode::Create);
        serv.Execute("CREATE TABLE names (uid TEXT, gender INTEGER)");
        serv.Execute("INSERT INTO names VALUES ('MARIA', 1)");
    }
    ~DatabaseFolder() { g_WorkFolders.databases.current = saved; }
    DatabaseFolder(const DatabaseFolder&) = delete;
    DatabaseFolder& operator=(const DatabaseFolder&) = delete;

    std::unique_ptr<SqliteDatabase> OpenTables()
    {
        auto db = std::make_unique<SqliteDatabase>();
        db->Open(g_WorkFolders.GetTablesDbPath());
        return db;
    }

private:
    TempHome home;
    wxString saved;
    UserTablesFromWorkFolder opener;
    ScopedService<UserTablesOpener> installed{&opener};
};

} // namespace varek::testing
