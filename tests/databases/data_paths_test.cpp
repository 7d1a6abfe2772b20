/*
 * Checks how a database path is classed by the access it allows, and which texts go with that
 * result and with missing data files. The access test works on real files in a temporary home, the
 * message test on plain flags.
 */
#include "databases/data_paths.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/database.h"
#include "tests/platform/temp_home.h"

namespace fs = std::filesystem;
using varek::FileAccess;

namespace {

TEST(DataPathsTest, AccessIsReadWriteOnlyReadOrNone)
{
    varek::testing::TempHome home;
    const fs::path good = home.Root() / "tables.mdb";
    {
        // The inner block closes the database before its access is checked. The table makes sure
        // that something has been written to the file.
        varek::SqliteDatabase db;
        ASSERT_TRUE(db.Open(home.Text(good), varek::SqliteDatabase::OpenMode::Create));
        db.Execute("CREATE TABLE t (a)");
    }
    // The file exists and can be read, yet the result is None: the content has to be a database,
    // not just the name.
    std::ofstream(home.Root() / "ARCHIVES.MDB") << "not a database at all, but long enough";
    struct Case {
        wxString path;
        FileAccess access;
        const char* text;
    } cases[] = {
        {home.Text(good), FileAccess::ReadWrite, "Read and write"},
        {home.Text(home.Root() / "ARCHIVES.MDB"), FileAccess::None, "No Access"},
        {home.Text(home.Root() / "missing.mdb"), FileAccess::None, "No Access"},
        {"", FileAccess::None, "No Access"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(varek::CheckAccess(c.path), c.access) << c.path;
        EXPECT_EQ(varek::AccessText(varek::CheckAccess(c.path)), c.text) << c.path;
    }
    // Asking about a missing file must not create it, which opening a database for writing could
    // do.
    EXPECT_FALSE(fs::exists(home.Root() / "missing.mdb"));

    // A file the user may only read (the administrator may write everything).
    if (::geteuid() != 0) {
        fs::permissions(good, fs::perms::owner_read | fs::perms::group_read);
        EXPECT_EQ(varek::AccessText(varek::CheckAccess(home.Text(good))), "Only Read");
        fs::permissions(good, fs::perms::owner_all);
    }
}

TEST(DataPathsTest, TheMissingFilesMessageNamesWhichFileIsMissing)
{
    // With both files present the message is empty, so a caller can take an empty text as nothing
    // to report.
    struct Case {
        bool database;
        bool registersFile;
        const char* message;
    } cases[] = {
        {true, true, ""},
        {true, false, "This file of Registry does not exist."},
        {false, true, "This file Databases does not exist."},
        {false, false, "These filse of Registry and Databases do not exist."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(varek::MissingDataFilesMessage(c.database, c.registersFile), c.message);
    }
}

} // namespace
