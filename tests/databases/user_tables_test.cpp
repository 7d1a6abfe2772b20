// Tests of which tables are the user's databases, and how an open template connects to them.
#include "databases/user_tables.h"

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

} // namespace
