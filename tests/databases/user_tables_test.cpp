// Tests of which tables are the user's databases.
#include "databases/user_tables.h"

#include <gtest/gtest.h>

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

} // namespace
