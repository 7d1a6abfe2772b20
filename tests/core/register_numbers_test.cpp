/*
 * Checks that DescribeRegisterError turns a database error into text a user can act on. Each row
 * pairs an SQLite code and the engine's message with a piece of the expected meaning and advice,
 * and the error is built straight from the row without opening a database. The text must start
 * with the file's path and end with the engine's message in brackets.
 */
#include "core/register_numbers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/database.h"

namespace varek {
namespace {

// Each kind of trouble with the registers file is told with the file, its meaning and what to
// do; the engine's own words come last, never alone.
TEST(RegisterErrors, SayWhichFileWhatItMeansAndWhatToDo)
{
    const wxString path = "/data/reg/archives.mdb";
    const struct {
        // May be an extended code, which keeps the primary code in its low byte:
        // SQLITE_READONLY_DIRECTORY is 8 + 6 * 256 = 1544, so comparing it directly with
        // SQLITE_READONLY (8) would miss it.
        int code;
        const char* raw;
        // A fragment looked up with case-sensitive Contains, not the whole sentence.
        const char* meaning;
        const char* advice;
    } cases[] = {
        {SQLITE_BUSY, "database is locked", "in use by another program", "try again"},
        {SQLITE_LOCKED, "database table is locked", "in use by another program", "try again"},
        {SQLITE_READONLY, "attempt to write a readonly database", "read-only for you",
         "write access"},
        {SQLITE_READONLY_DIRECTORY, "attempt to write a readonly database", "read-only",
         "write access"},
        {SQLITE_CORRUPT, "database disk image is malformed", "damaged", "backup copy"},
        {SQLITE_NOTADB, "file is not a database", "damaged", "backup copy"},
        {SQLITE_FULL, "database or disk is full", "disk is full", "Free some space"},
        {SQLITE_IOERR_WRITE, "disk I/O error", "disk or network error", "try again"},
        {SQLITE_CANTOPEN, "unable to open database file", "cannot be opened", "Data Sources"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const wxString text = DescribeRegisterError(path, DatabaseError(c.raw, c.code));
        EXPECT_TRUE(text.StartsWith("The registers file \"" + path + "\"")) << text;
        EXPECT_TRUE(text.Contains(c.meaning)) << text;
        EXPECT_TRUE(text.Contains(c.advice)) << text;
        // The wxString is needed because two plain C strings cannot be joined with +.
        EXPECT_TRUE(text.EndsWith(wxString("(") + c.raw + ")")) << text;
    }
}

} // namespace
} // namespace varek
