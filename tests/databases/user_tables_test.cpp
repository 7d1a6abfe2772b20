// Tests of which tables are the user's databases, and how an open template connects to them.
#include "databases/user_tables.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/template_document.h"
#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"

using varek::SqliteDatabase;

namespace {

TEST(UserTablesTest, OnlyTablesBeginningWithMSysInThatCaseAreNotTheUsers)
{
    varek::testing::TempHome home;
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(home.Text(home.Root() / "tables.mdb"), SqliteDatabase::OpenMode::Create));
    for (const char* name : {"Client", "MSysl", "msysNotes", "MSysObjects", "MSYSTEM", "MSy"}) {
        db.CreateTable(name, {{"uuid", varek::FieldType::Long, 0, true}, {"id"}});
    }
    EXPECT_EQ(varek::GetUserDatabaseNames(db),
              (std::vector<wxString>{"Client", "msysNotes", "MSYSTEM", "MSy"}));
}

// An open template connects to "tables.mdb" of the databases folder through the opener the
// program installs: a sound file is open, a missing one gives no connection and no message, a
// damaged one is told by its name.
TEST(UserTablesTest, ATemplateOpensTheUsersTablesThroughTheInstalledOpener)
{
    struct Case {
        const char* name;
        bool connected;
        const char* told; // in the one message, or null for none
    };
    const Case cases[] = {
        {"sound", true, nullptr}, {"missing", false, nullptr}, {"damaged", false, "tables.mdb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varek::testing::TempHome home;
        const wxString saved = varek::g_WorkFolders.databases.current;
        varek::g_WorkFolders.databases.current = home.Text(home.Root()) + "/";
        const wxString path = varek::g_WorkFolders.GetTablesDbPath();
        if (c.name == std::string("sound")) {
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
            db.CreateTable("Client", {{"uuid", varek::FieldType::Long, 0, true}, {"id"}});
        } else if (c.name == std::string("damaged")) {
            ASSERT_TRUE(varek::WriteFileAtomically(path, std::string(4096, 'x')));
        }
        varek::RecordingMessageSink messages;
        varek::UserTablesFromWorkFolder opener;
        {
            varek::ScopedService<varek::UserTablesOpener> installed(&opener);
            varek::TemplateDocument doc;
            EXPECT_EQ(varek::UserTables::Of(&doc).IsOpen(), c.connected);
            EXPECT_EQ(varek::UserTables::Of(&doc).HasTableLessTrailingDigits("Client2"),
                      c.connected);
        }
        ASSERT_EQ(messages.messages.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_NE(messages.messages[0].Find(c.told), wxNOT_FOUND) << messages.messages[0];
        }
        // Nothing installed: a template holds no connection, whatever the folder has.
        varek::TemplateDocument without;
        EXPECT_FALSE(varek::UserTables::Of(&without).IsOpen());
        varek::g_WorkFolders.databases.current = saved;
    }
}

// A user's own database may key its layout on its header's user version and application id:
// the program's writes leave both as they were (only the program's own files carry its marks),
// and each write is one commit.
TEST(UserTablesTest, TheProgramsWritesKeepTheHeaderFieldsOfTheUsersDatabase)
{
    varek::testing::TempHome home;
    const wxString saved = varek::g_WorkFolders.databases.current;
    varek::g_WorkFolders.databases.current = home.Text(home.Root()) + "/";
    const wxString path = varek::g_WorkFolders.GetTablesDbPath();
    std::int64_t id = 0;
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        db.CreateTable("Client", {{"uuid", varek::FieldType::Long, 0, true}, {"id"}});
        db.Execute("INSERT INTO Client (id) VALUES ('Acme')");
        id = db.LastInsertId();
        db.Execute("PRAGMA user_version = 7");
        db.Execute("PRAGMA application_id = 1234");
    }
    const auto header = [&path](const char* pragma) {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        return db.QueryValue(pragma).AsLong();
    };
    // The file's count of committed writes, from its header.
    const auto writes = [&path] {
        std::ifstream in(path.utf8_string(), std::ios::binary);
        unsigned char bytes[28] = {};
        in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
        return std::int64_t{bytes[24]} << 24 | bytes[25] << 16 | bytes[26] << 8 | bytes[27];
    };
    const std::int64_t writesBefore = writes();
    varek::UserTablesFromWorkFolder opener;
    {
        varek::ScopedService<varek::UserTablesOpener> installed(&opener);
        varek::TemplateDocument doc;
        varek::UserTables tables = varek::UserTables::Of(&doc);
        ASSERT_TRUE(tables.IsOpen());
        EXPECT_TRUE(tables.WriteFirstField("Client", id, "Acme Ltd"));
        EXPECT_TRUE(tables.WriteRecord("Client", id, {{"id", "Acme Limited", std::nullopt}}));
    }
    EXPECT_EQ(header("PRAGMA user_version"), 7);
    EXPECT_EQ(header("PRAGMA application_id"), 1234);
    EXPECT_EQ(writes(), writesBefore + 2); // two writes, a commit each
    varek::g_WorkFolders.databases.current = saved;
}

} // namespace
