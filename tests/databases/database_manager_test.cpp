// Tests of the Database Manager's databases, fields and records.
#include "databases/database_manager.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "databases/record_list.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"

using varek::DatabaseManager;
using varek::FieldType;
using varek::SqliteDatabase;

namespace {

// Gives a test a database file without tables in a temporary home; a DatabaseManager is then
// opened on its path. The connection that creates the file is local to SetUp and is closed before
// a manager opens it.
class DatabaseManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = home.Text(home.Root() / "tables.mdb");
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    }

    // A table of clients, made through the manager, with one record per row of `rows`
    // (id, City).
    void MakeClients(DatabaseManager& manager,
                     const std::vector<std::pair<const char*, const char*>>& rows)
    {
        // An ASSERT in a helper leaves the helper alone; the calling test goes on.
        ASSERT_EQ(manager.CreateDatabase("Clients"), "Clients");
        ASSERT_EQ(manager.CreateField("Clients", "City"), "City");
        SqliteDatabase& db = manager.GetDatabase();
        for (const auto& [id, city] : rows) {
            // Rows are inserted directly by SQL, so they may have an empty id. The uuid column is
            // not given and numbers itself, so the rows get 1, 2, 3 in the order listed.
            db.Execute("INSERT INTO Clients (id, City) VALUES (?, ?)", {id, city});
        }
    }

    varek::testing::TempHome home;
    varek::RecordingMessageSink messages;
    wxString path;
};

TEST_F(DatabaseManagerTest, ANewDatabaseHasTheRecordIdAndOneTextFieldAndItsNameStaysUnique)
{
    DatabaseManager manager(path);
    ASSERT_TRUE(manager.HasDatabase());
    // The blanks around the name are dropped, and the returned name is the one really used.
    EXPECT_EQ(manager.CreateDatabase(" Clients "), "Clients");
    const auto fields = manager.GetDatabase().GetFields("Clients");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "uuid");
    EXPECT_TRUE(fields[0].autoIncrement);
    EXPECT_EQ(fields[1].name, "id");
    EXPECT_EQ(fields[1].type, FieldType::Text);
    EXPECT_EQ(fields[1].size, 255);
    // The table is found whatever the case of its name, and the uuid column is left out of the
    // field names although the table has it.
    EXPECT_EQ(manager.GetFieldNames("clients"), std::vector<wxString>{"id"});

    // A name that differs in case alone counts as taken. An empty return value is the sign of
    // refusal.
    EXPECT_EQ(manager.CreateDatabase("CLIENTS"), "");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("already exists")) << messages.messages[0];
    EXPECT_EQ(manager.GetDatabaseNames(), std::vector<wxString>{"Clients"});
}

TEST_F(DatabaseManagerTest, DigitsAreAllowedInNewNamesAndRefusedInRenamings)
{
    DatabaseManager manager(path);
    MakeClients(manager, {});
    // The calls run while the table is being filled, from top to bottom, so the rows build on each
    // other: City must still have its name when the last row renames it to Town.
    struct Case {
        const char* what;
        wxString result;
        bool wrongName;
    } cases[] = {
        {"new field City2", manager.CreateField("Clients", "City2"), false},
        {"rename field to City3", manager.RenameField("Clients", "City", "City3"), true},
        {"rename database to Clients2", manager.RenameDatabase("Clients", "Clients2"), true},
        {"new database Book1", manager.CreateDatabase("Book1"), false},
        {"new field with a point", manager.CreateField("Clients", "a.b"), true},
        {"rename field to Town", manager.RenameField("Clients", "city", "Town"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.empty(), c.wrongName) << c.what;
    }
    // The three are City3, Clients2 and a.b. Digits pass in the two new names, City2 and Book1,
    // but not in the renamings.
    EXPECT_EQ(std::count(messages.messages.begin(), messages.messages.end(), "Wrong name"), 3);
    // A renamed field keeps its place: Town stands where City was, before the later City2.
    EXPECT_EQ(manager.GetFieldNames("Clients"), (std::vector<wxString>{"id", "Town", "City2"}));
    EXPECT_EQ(manager.GetDatabaseNames(), (std::vector<wxString>{"Clients", "Book1"}));
}

TEST_F(DatabaseManagerTest, KeywordAndQuoteNamesWorkAndEngineTablesAreHidden)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path));
        // The names cover a quote character and the engine prefix in two spellings. MSysX is
        // hidden from the list and msysY is shown, so the prefix is matched with regard to case.
        for (const char* name : {"x\"y", "MSysX", "msysY"}) {
            db.CreateTable(name, {{"uuid", FieldType::Long, 0, true}, {"id"}, {"Select"}});
            db.Execute("INSERT INTO " + varek::QuoteIdentifier(name) +
                       " (id, \"Select\") VALUES ('a', 'b')");
        }
    }
    DatabaseManager manager(path);
    EXPECT_EQ(manager.CreateDatabase("Order"), "Order");
    EXPECT_EQ(manager.GetDatabaseNames(), (std::vector<wxString>{"x\"y", "msysY", "Order"}));

    // SQL keywords are used on purpose for tables and fields: an identifier left unquoted in one
    // of these operations would make its statement fail.
    for (const wxString table : {"x\"y", "Order"}) {
        EXPECT_TRUE(manager.OpenRecords(table, "id")) << table;
        EXPECT_EQ(manager.AddRecord() > 0, true);
        EXPECT_FALSE(manager.CreateField(table, "Group").empty());
        EXPECT_FALSE(manager.RenameField(table, "Group", "Where").empty());
        EXPECT_TRUE(manager.OpenRecords(table, "where"));
        // The field was asked for as "where"; the manager reports the spelling stored in the
        // table.
        EXPECT_EQ(manager.GetSortField(), "Where");
        EXPECT_TRUE(manager.DeleteField(table, "WHERE"));
    }
    EXPECT_EQ(manager.RenameDatabase("x\"y", "Table"), "Table");
    EXPECT_EQ(manager.RenameDatabase("order", "Having"), "Having");
    EXPECT_TRUE(manager.DeleteDatabase("Table"));
    EXPECT_TRUE(manager.DeleteDatabase("HAVING"));
    EXPECT_EQ(manager.GetDatabaseNames(), std::vector<wxString>{"msysY"});
    // Hidden does not mean removed: the engine table is still in the file after the other
    // operations.
    EXPECT_TRUE(manager.GetDatabase().TableExists("MSysX"));
    // The text after the check is evaluated only when the check fails, so the first message is
    // read just when there is one.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages[0];
}

TEST_F(DatabaseManagerTest, TheLastVisibleFieldIsKept)
{
    DatabaseManager manager(path);
    MakeClients(manager, {});
    EXPECT_TRUE(manager.DeleteField("Clients", "City"));
    // With City gone, id is the last field a user can see. The uuid column does not count, so the
    // deletion is refused.
    EXPECT_FALSE(manager.DeleteField("Clients", "id"));
    EXPECT_EQ(manager.GetFieldNames("Clients"), std::vector<wxString>{"id"});
}

TEST_F(DatabaseManagerTest, RecordsAreListedBySortFieldAndSearchedWithoutCase)
{
    DatabaseManager manager(path);
    MakeClients(manager, {{"Cobalt Ltd", "Tver"},
                          {"acme", "Moscow"},
                          {"", "Omsk"},
                          {"Зеркало", ""},
                          {"Decor", "Kostroma"}});
    ASSERT_TRUE(manager.OpenRecords("clients", ""));
    // With no sort field named, the first visible one is taken. That is column 1, since uuid holds
    // column 0.
    EXPECT_EQ(manager.GetSortColumn(), 1);
    const varek::RecordArray& records = manager.GetRecords();
    std::vector<wxString> texts;
    for (const auto& entry : records.GetEntries()) {
        texts.push_back(entry.sortText);
    }
    // Sorted without regard to case; the record without an id is not listed.
    EXPECT_EQ(texts, (std::vector<wxString>{"acme", "Cobalt Ltd", "Decor",
                                            wxString::FromUTF8("Зеркало")}));

    // The search matches anywhere in the text: "co" finds Cobalt Ltd and also Decor. The Cyrillic
    // row shows that case is ignored beyond ASCII.
    struct Case {
        const char* search;
        int shown;
    } cases[] = {{"co", 2}, {"CO", 2}, {"", 4}, {"зер", 1}, {"xyz", 0}};
    for (const Case& c : cases) {
        // Starts at 0 so that the -1 expected below proves that Filter wrote it; no record has the
        // id -1 that is passed in.
        int selection = 0;
        const auto lines = records.Filter(wxString::FromUTF8(c.search), -1, &selection);
        EXPECT_EQ(varek::FormatRecordCount(static_cast<int>(lines.size()), records.GetCount()),
                  wxString::Format("%d of 4 ", c.shown))
            << c.search;
        EXPECT_EQ(selection, -1);
    }

    ASSERT_TRUE(manager.OpenRecords("Clients", "city"));
    EXPECT_EQ(manager.GetSortColumn(), 2);
    texts.clear();
    for (const auto& entry : manager.GetRecords().GetEntries()) {
        // Sorted by city, another record drops out: the one without a city is missing, while the
        // one with an empty id is listed as "Omsk/". The count is four both times.
        texts.push_back(entry.sortText + "/" + entry.firstText);
    }
    EXPECT_EQ(texts,
              (std::vector<wxString>{"Kostroma/Decor", "Moscow/acme", "Omsk/", "Tver/Cobalt Ltd"}));
}

TEST_F(DatabaseManagerTest, RecordsAreAddedFoundAndDeleted)
{
    DatabaseManager manager(path);
    MakeClients(manager, {{"One", "A"}, {"Two", "B"}});
    ASSERT_TRUE(manager.OpenRecords("Clients", "id"));
    const std::int64_t id = manager.AddRecord();
    // The two rows made by MakeClients have ids 1 and 2, so the added record gets 3.
    EXPECT_EQ(id, 3);
    // An empty new record is stored but not listed until its sort field has a text.
    EXPECT_EQ(manager.GetDatabase().QueryValue("SELECT count(*) FROM Clients").AsLong(), 3);
    ASSERT_TRUE(manager.ReloadRecords());
    EXPECT_EQ(manager.GetRecords().GetCount(), 2);

    // A successful search also moves the recordset to the record, which is why its text can be
    // read on the next line.
    EXPECT_TRUE(manager.FindRecordPosition(2));
    EXPECT_EQ(manager.GetRecordset()->GetText("id"), "Two");
    EXPECT_FALSE(manager.FindRecordPosition(99));
    EXPECT_TRUE(manager.DeleteRecord(1));
    // A second deletion of the same record reports false, so true means that something was really
    // deleted.
    EXPECT_FALSE(manager.DeleteRecord(1));
    // One record is listed but two are stored: Two, and the empty record that has no text to sort
    // by.
    EXPECT_EQ(manager.GetRecords().GetCount(), 1);
    EXPECT_EQ(manager.GetDatabase().QueryValue("SELECT count(*) FROM Clients").AsLong(), 2);
}

TEST_F(DatabaseManagerTest, AMissingTableOrFileListsNothing)
{
    DatabaseManager manager(path);
    EXPECT_FALSE(manager.OpenRecords("Nowhere", "", "Can't open the database."));
    ASSERT_EQ(messages.messages.size(), 1u);
    // The caller's text comes first, then the file's path and after the colon the reason, which
    // names the table.
    EXPECT_TRUE(messages.messages[0].StartsWith("Can't open the database. The file \"" + path +
                                                "\": "))
        << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].Contains("Nowhere")) << messages.messages[0];
    EXPECT_EQ(manager.GetRecords().GetCount(), 0);
    EXPECT_FALSE(manager.IsRecordsetOpen());

    messages.messages.clear();
    // A missing file is no error here: the manager is usable but without a database, says nothing
    // and does not create the file.
    DatabaseManager none(home.Text(home.Root() / "missing.mdb"));
    EXPECT_FALSE(none.HasDatabase());
    EXPECT_TRUE(none.GetDatabaseNames().empty());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(home.Root() / "missing.mdb"));
}

TEST(RecordCaptionTest, NamesTheRecordByItsFirstTextCutAfter58Characters)
{
    // The prefix " Record: " takes 9 characters, so a cut after 58 leaves 49 of the 60 letters;
    // the three points bring the caption to 61, the limit checked at the end.
    const wxString longName(60, 'n');
    struct Case {
        const char* first;
        const char* line;
        std::int64_t selected;
        wxString expected;
    } cases[] = {
        {"Acme", "Acme", 1, " Records "},
        {"Acme", "Moscow", 1, " Record: Acme"},
        {"Acme", "Moscow", 7, " Records "},
        {nullptr, "Moscow", 1, " Record: " + longName.Left(49) + "..."},
    };
    // The caption names the record only when the selected id is listed and its line differs from
    // its first text. Otherwise it would repeat the line or have no record to name, and " Records
    // " is used.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case has a database of its own, so its single record has uuid 1; the id 7 therefore
        // matches nothing.
        varek::testing::TempHome home;
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(home.Text(home.Root() / "t.mdb"), SqliteDatabase::OpenMode::Create));
        db.CreateTable("T", {{"uuid", FieldType::Long, 0, true}, {"id"}, {"City"}});
        db.Execute("INSERT INTO T (id, City) VALUES (?, ?)",
                   {c.first != nullptr ? wxString(c.first) : longName, c.line});
        auto rs = db.OpenTable("T");
        varek::RecordArray records;
        // Column 2 is City, so the lines show cities while the first text comes from id.
        records.Fill(*rs, 2, false);
        EXPECT_EQ(varek::RecordCaption(records, c.selected, c.line), c.expected);
        EXPECT_LE(c.expected.length(), 61u);
    }
}

} // namespace
