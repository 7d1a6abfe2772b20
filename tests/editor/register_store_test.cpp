/*
 * Exercises StoreInRegisterTable against a real database file in a temporary home, and
 * RecordNumberText by itself. Each store passes a path, a table name, an entry, a callback that
 * stands for the card, and the page text. The callback's answer decides whether the new record
 * stays. The tests then read the table back through a connection of their own, so they check what
 * reached the file and not only the returned StoreResult. One test forks two processes to store
 * into the same table at once.
 */
#include "editor/register_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "databases/db_reg.h"
#include "platform/database.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own file and
// an empty Contracts table. A failed ASSERT in SetUp keeps the test body from running.
class RegisterStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = home.Text(home.Root() / "archives.mdb");
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
    }

    // Opens its own connection, so it counts what other connections can see. It uses EXPECT
    // because ASSERT macros return without a value and can't be used in a function that returns
    // one.
    long Count()
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(path));
        return static_cast<long>(db.QueryValue("SELECT count(*) FROM Contracts").AsLong());
    }

    RegisterEntry Entry(const char* number = "1")
    {
        RegisterEntry entry;
        entry.numberText = number;
        entry.date = OleDateTime(2015, 2, 15, 0, 0, 0);
        // The values land in f1, f2 and f3 in this order. The blank second one leaves f2 free for
        // the card callback to fill.
        entry.cardFields = {"Smith", "", "Lease"};
        return entry;
    }

    testing::TempHome home;
    wxString path;
};

TEST_F(RegisterStoreTest, AcceptedCardKeepsTheNumberedRecordWithItsPage)
{
    SqliteDatabase before;
    ASSERT_TRUE(before.Open(path));
    // With 7 already in the table, 8 is the next number and also the value of the typed "008", so
    // the text can be kept with its zeros.
    before.Execute("INSERT INTO Contracts (Number, NumberS) VALUES (7, '007')");
    before.Close();

    std::int64_t seenId = 0;
    // The table is named in lower case here but was created as "Contracts"; the store has to find
    // it all the same.
    StoreResult result = StoreInRegisterTable(
        path, "contracts", Entry("008"),
        [&](SqliteDatabase& db, const wxString& table, std::int64_t id) {
            seenId = id;
            // The card sees the committed record and may write its fields.
            auto rs = db.OpenTable(table, "BookID = ?", {DbValue(id)});
            EXPECT_EQ(rs->GetRecordCount(), 1);
            EXPECT_EQ(rs->GetText("f1"), "Smith");
            // Written while the store is still under way. The page text that ends up in Body must
            // not overwrite this field, which is checked again below.
            db.Execute("UPDATE Contracts SET f2 = 'card' WHERE BookID = ?", {DbValue(id)});
            return true;
        },
        "<DIV>page</DIV>");
    ASSERT_EQ(result.outcome, StoreOutcome::Stored) << result.error;
    EXPECT_EQ(result.number, 8);
    EXPECT_EQ(result.bookId, seenId);
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path));
    auto rs = db.OpenTable("Contracts", "BookID = ?", {DbValue(result.bookId)});
    ASSERT_EQ(rs->GetRecordCount(), 1);
    EXPECT_EQ(rs->GetLong("Number"), 8);
    EXPECT_EQ(rs->GetText("NumberS"), "008");
    EXPECT_EQ(rs->GetText("Body"), "<DIV>page</DIV>");
    EXPECT_EQ(rs->GetText("f2"), "card");
    EXPECT_EQ(rs->GetText("f3"), "Lease");
    // The date is compared as the double that OleDateTime::GetValue gives, not as text.
    EXPECT_DOUBLE_EQ(rs->GetValue("Date").AsDouble(), OleDateTime(2015, 2, 15, 0, 0, 0).GetValue());
}

// The card runs when the record is already in the table, so both ways out have to take that record
// away again.
TEST_F(RegisterStoreTest, CancelOrAFailingCardLeavesTheRegisterAsItWas)
{
    const long before = Count();
    StoreResult cancelled = StoreInRegisterTable(
        path, "Contracts", Entry(),
        [](SqliteDatabase&, const wxString&, std::int64_t) { return false; }, "x");
    EXPECT_EQ(cancelled.outcome, StoreOutcome::Cancelled);
    EXPECT_EQ(Count(), before);
    // An exception from the card must not reach the caller; it comes back as Failed with an error
    // text.
    StoreResult thrown = StoreInRegisterTable(
        path, "Contracts", Entry(),
        [](SqliteDatabase&, const wxString&, std::int64_t) -> bool {
            throw DatabaseError("card failed");
        },
        "x");
    EXPECT_EQ(thrown.outcome, StoreOutcome::Failed);
    EXPECT_FALSE(thrown.error.empty());
    EXPECT_EQ(Count(), before);
}

TEST_F(RegisterStoreTest, AMissingFileOrRegisterIsAFailureNotAStore)
{
    auto accept = [](SqliteDatabase&, const wxString&, std::int64_t) { return true; };
    StoreResult noFile = StoreInRegisterTable(home.Text(home.Root() / "none.mdb"), "Contracts",
                                              Entry(), accept, "x");
    EXPECT_EQ(noFile.outcome, StoreOutcome::Failed);
    EXPECT_EQ(noFile.error, "Can't open database.");
    // A failed store must not leave a new, empty database file behind.
    EXPECT_FALSE(std::filesystem::exists(home.Root() / "none.mdb"));
    StoreResult noTable =
        StoreInRegisterTable(path, "Letters\"; DROP TABLE Contracts; --", Entry(), accept, "x");
    EXPECT_EQ(noTable.outcome, StoreOutcome::Failed);
    EXPECT_EQ(Count(), 0);
}

// Two programs storing into one register at once: every document gets a number of its own.
TEST_F(RegisterStoreTest, TwoProcessesStoringAtOnceNeverShareANumber)
{
    constexpr int kEach = 200;
    pid_t children[2];
    for (pid_t& child : children) {
        // No database object is open in the parent at this point, which matters because an SQLite
        // connection must not be carried across a fork. Each child opens the file through its own
        // store calls.
        child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < kEach; ++i) {
                StoreResult r = StoreInRegisterTable(
                    path, "Contracts", Entry(""),
                    [](SqliteDatabase&, const wxString&, std::int64_t) { return true; }, "p");
                failures += r.outcome != StoreOutcome::Stored;
            }
            // The child leaves with _exit so that it runs no destructors or exit handlers of the
            // parent's test run. Its exit status is the only result the parent gets.
            _exit(failures == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child killed by a signal fails here too, since WIFEXITED is then false.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path));
    auto rs = db.OpenRecordset("SELECT Number, NumberS FROM Contracts");
    std::set<std::int64_t> numbers;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        // The set drops repeated numbers, so a shared number would make it smaller than the 400
        // records stored.
        numbers.insert(rs->GetLong(0));
        EXPECT_EQ(rs->GetText(1), wxString::Format("%lld", static_cast<long long>(rs->GetLong(0))));
    }
    EXPECT_EQ(numbers.size(), 2u * kEach);
    // With 400 different numbers and 400 as the highest, numbering from 1 has left no gaps.
    EXPECT_EQ(*numbers.rbegin(), 2 * kEach);
}

// The text survives when the number it begins with equals the given one, so "15/a" stays for 15.
// Otherwise the plain number is written: "007" with 9 gives "9", and empty text with 3 gives "3".
TEST(RecordNumberText, KeepsTheUsersTextOnlyForTheGivenNumber)
{
    EXPECT_EQ(RecordNumberText("007", 7), "007");
    EXPECT_EQ(RecordNumberText("15/a", 15), "15/a");
    EXPECT_EQ(RecordNumberText("007", 9), "9");
    EXPECT_EQ(RecordNumberText("", 3), "3");
}

} // namespace
} // namespace varek
