// A test user with a service database made from the program's initial data.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/app_options.h"
#include "core/globals.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "tests/platform/temp_home.h"

namespace varek::testing {

// A user with a service database made from the program's initial data in the current
// databases folder, and the dollar options.
class ServiceDatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUserLocale(DateLocale::English);
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
        const wxString folder = varek::testing::TempHome::Text(home.Root()) + "/db/";
        std::filesystem::create_directories(home.Root() / "db");
        savedDatabases = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = folder;
        std::string sql;
        ASSERT_TRUE(ReadWholeFile(VAREK_SOURCE_DIR "/resources/sql/serv.sql", sql));
        ASSERT_TRUE(db.Open(folder + "serv.mdb", SqliteDatabase::OpenMode::Create));
        ASSERT_EQ(sqlite3_exec(db.GetHandle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        savedOptions = g_AppOptions;
        g_AppOptions = AppOptions();
    }
    void TearDown() override
    {
        db.Close();
        g_WorkFolders.databases.current = savedDatabases;
        g_AppOptions = savedOptions;
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
    }

    varek::testing::TempHome home;
    SqliteDatabase db;
    wxString savedDatabases;
    AppOptions savedOptions;
};

} // namespace varek::testing
