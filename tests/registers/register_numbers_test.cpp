// Tests of the registers' error messages (the file, what it means and what to do) and of the
// number a record's number text names.
#include "registers/register_numbers.h"

#include <cerrno>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/app_options.h"
#include "platform/database.h"

namespace varek {
namespace {

// Each kind of trouble with the registers file is told with the file, its meaning and what to
// do; the engine's own words come last, never alone.
TEST(RegisterErrors, SayWhichFileWhatItMeansAndWhatToDo)
{
    const wxString path = "/data/reg/archives.mdb";
    const struct {
        int code;
        const char* raw;
        const char* meaning;
        const char* advice;
        int systemError = 0;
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
        // An input/output error behind which lies a full disk, a quota or a file-size limit.
        {SQLITE_IOERR_FSYNC, "disk I/O error", "disk is full", "Free some space", ENOSPC},
        {SQLITE_IOERR_WRITE, "disk I/O error", "disk is full", "Free some space", EDQUOT},
        {SQLITE_IOERR_WRITE, "disk I/O error", "largest file size", "limit to be raised", EFBIG},
        {SQLITE_FULL, "database or disk is full", "largest file size", "limit", EFBIG},
        {SQLITE_CANTOPEN, "unable to open database file", "cannot be opened", "Data Sources"},
        {kNotARegularFileCode, "Cannot open x: it is not a regular file.", "not a regular file",
         "Remove it"},
        {SQLITE_CONSTRAINT_CHECK, "CHECK constraint failed: length(f1) <= 255",
         "did not take a value", "Shorten"},
        {SQLITE_TOOBIG, "string or blob too big", "did not take a value", "Shorten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const wxString text =
            DescribeRegisterError(path, DatabaseError(c.raw, c.code, c.systemError));
        EXPECT_TRUE(text.StartsWith("The registers file \"" + path + "\"")) << text;
        EXPECT_TRUE(text.Contains(c.meaning)) << text;
        EXPECT_TRUE(text.Contains(c.advice)) << text;
        EXPECT_TRUE(text.EndsWith(wxString("(") + c.raw + ")")) << text;
    }
}

// The program's own refusal names its cause alone: no trouble of the file is made up for it. An
// open that failed without the engine's word is still an open that failed.
TEST(RegisterErrors, TheProgramsOwnRefusalIsToldByItsCauseAlone)
{
    const wxString path = "/data/reg/archives.mdb";
    const wxString tooLong = SqliteDatabase::TextTooLongMessage("f1");
    EXPECT_EQ(DescribeRegisterError(path, DatabaseError(tooLong)), tooLong);
    EXPECT_EQ(DescribeRegisterError(path, DatabaseError("Record is deleted.")),
              "Record is deleted.");
    const wxString open = DescribeRegisterOpenFailure(path, "No such file or directory.", 0);
    EXPECT_TRUE(open.Contains("cannot be opened")) << open;
    EXPECT_TRUE(open.EndsWith("(No such file or directory.)")) << open;
}

// One reading of a number text for the card, the store and the document's number: group
// marks between groups of three, the options' decimal mark, nothing read after the number, no
// sign, and no number past what a record holds.
TEST(NumberOfNumberText, ReadsTheNumberATextNames)
{
    const wchar_t decimalMark = g_AppOptions.decimalSeparator;
    const struct {
        const char* text;
        wchar_t decimal;
        long long number;
    } cases[] = {
        {"1000", L'.', 1000},
        {"1 000", L'.', 1000},
        {"1\xC2\xA0"
         "000",
         L'.', 1000},
        {"  1 000 000", L',', 1000000},
        {"1,000", L'.', 1000},
        {"1,000", L',', 1},
        {"1.000", L',', 1000},
        {"1.000", L'.', 1},
        {"1.250,50", L'.', 1250},
        {"1,25,000", L'.', 1}, // groups not of three: read as far as its first digits
        {"1 2345", L'.', 1},
        {"12a", L'.', 12},
        {"12a/2024", L'.', 12},
        {"0012", L'.', 12},
        {"0", L'.', 0},
        {"-3", L'.', 0},
        {"+3", L'.', 0},
        {"No. 4", L'.', 0},
        {"", L'.', 0},
        {"2147483648", L'.', 2147483648LL},
        {"99999999999", L'.', 99999999999LL},
        {"9223372036854775807", L'.', 9223372036854775807LL},
        {"9223372036854775808", L'.', 0},
        {"99999999999999999999999", L'.', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString::FromUTF8(c.text) + " " + wxString(c.decimal, 1));
        g_AppOptions.decimalSeparator = c.decimal;
        EXPECT_EQ(NumberOfNumberText(wxString::FromUTF8(c.text)), c.number);
    }
    g_AppOptions.decimalSeparator = decimalMark;
}

} // namespace
} // namespace varek
