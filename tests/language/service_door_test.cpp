// Tests of the service database's one door through the parts that read it: a file that is
// missing, locked or damaged is told once, in the same words, whichever part needs it first,
// and a sound file's rows reach each part.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/app_options.h"
#include "core/work_folders.h"
#include "declension/declension.h"
#include "language/abbreviations.h"
#include "language/currency.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "servicedb/service_database.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

class ServiceDoorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("varek_service_door_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = wxString::FromUTF8((dir / "serv.mdb").string());
        ForgetServiceDatabaseTroubles();
    }
    void TearDown() override
    {
        SetAbbreviationDatabase(wxString());
        ForgetServiceDatabaseTroubles();
        fs::remove_all(dir);
    }
    void MakeSoundFile()
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        db.Execute("CREATE TABLE abbr (uid TEXT, full TEXT)");
        db.Execute(
            "INSERT INTO abbr VALUES (?, ?)",
            {wxString::FromUTF8("ЗАО"), wxString::FromUTF8("Закрытое акционерное общество")});
        db.Execute("CREATE TABLE names (uid TEXT, gender INTEGER)");
        db.Execute("INSERT INTO names VALUES (?, 1)", {wxString::FromUTF8("ЗЛАТА")});
        db.Execute("CREATE TABLE currencyAll (id INTEGER PRIMARY KEY, lang INTEGER, symbol TEXT, "
                   "unit1 TEXT, unit2 TEXT, unit3 TEXT, fraction1 TEXT, fraction2 TEXT, "
                   "fraction3 TEXT, placement INTEGER)");
        db.Execute("INSERT INTO currencyAll VALUES (3, 0, 'kr', 'krone', 'kroner', '', 'ore', "
                   "'ore', '', 2)");
    }
    // Every part of the program that reads the service database, in the order a session may
    // first need them.
    void ReadThroughEveryPart(CurrencyTable& currencies)
    {
        SetAbbreviationDatabase(path); // the abbreviations' and the first names' tables
        LookUpAbbreviation(wxString::FromUTF8("ЗАО"));
        (void)currencies.Load(path);
    }

    fs::path dir;
    wxString path;
};

TEST_F(ServiceDoorTest, AFileThatCannotBeReadIsToldOnceInTheSameWords)
{
    struct Case {
        const char* name;
        const char* cause; // in the message
    };
    const Case cases[] = {{"missing", "is missing"},
                          {"locked", "is locked by another program"},
                          {"damaged", "is damaged or is not a database file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "serv.mdb");
        ForgetServiceDatabaseTroubles();
        SqliteDatabase holder;
        if (c.name == std::string("locked")) {
            MakeSoundFile();
            ASSERT_TRUE(holder.Open(path));
            holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
            holder.Execute("BEGIN EXCLUSIVE"); // held as another program holds it
            holder.Execute("INSERT INTO abbr VALUES ('X', 'Y')"); // the write lock, held
        } else if (c.name == std::string("damaged")) {
            ASSERT_TRUE(WriteFileAtomically(path, std::string(4096, 'x')));
        }
        RecordingMessageSink messages;
        CurrencyTable currencies;
        ReadThroughEveryPart(currencies);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_NE(messages.messages[0].Find(path), wxNOT_FOUND) << messages.messages[0];
        EXPECT_NE(messages.messages[0].Find(c.cause), wxNOT_FOUND) << messages.messages[0];
        EXPECT_TRUE(currencies.IsEmpty());
        EXPECT_EQ(LoadFirstNameTable(path), nullptr) << "no table is made up";

        // The same file, needed again by another part: not told again.
        const wxString savedFolder = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = wxString::FromUTF8(dir.string()) + "/";
        AppOptions options;
        options.Load();
        g_WorkFolders.databases.current = savedFolder;
        EXPECT_EQ(options.currencySymbol, "$") << "the defaults stay";
        EXPECT_EQ(messages.messages.size(), 1u);
        if (holder.IsOpen()) {
            holder.Rollback();
        }
    }
}

TEST_F(ServiceDoorTest, ASoundFileHandsItsRowsToEveryPart)
{
    MakeSoundFile();
    RecordingMessageSink messages;
    CurrencyTable currencies;
    ReadThroughEveryPart(currencies);
    EXPECT_EQ(LookUpAbbreviation(wxString::FromUTF8("ЗАО")),
              wxString::FromUTF8("Закрытое акционерное общество"));
    ASSERT_EQ(currencies.Rows().size(), 1u);
    EXPECT_EQ(currencies.Rows()[0].format.unitWords[1], "kroner");
    const std::shared_ptr<const FirstNameTable> names = LoadFirstNameTable(path);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->Find(L"злата"), std::optional<NameGenderCode>(NameGenderCode{1}));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages[0];

    // A file that was told, then mended and broken again, is told again.
    ForgetServiceDatabaseTroubles();
    fs::rename(dir / "serv.mdb", dir / "aside.mdb");
    ASSERT_EQ(OpenServiceDatabase(path), nullptr);
    fs::rename(dir / "aside.mdb", dir / "serv.mdb");
    ASSERT_NE(OpenServiceDatabase(path), nullptr);
    fs::rename(dir / "serv.mdb", dir / "aside.mdb");
    ASSERT_EQ(OpenServiceDatabase(path), nullptr);
    EXPECT_EQ(messages.messages.size(), 2u);
}

// A file found locked is not waited for again: the first reader waits out the busy time and
// tells, every later reader of the session has no rows at once (the file is not even tried once
// the lock is gone), and the user was told once.
TEST_F(ServiceDoorTest, AFileFoundLockedIsToldOnceAndNotWaitedForAgain)
{
    MakeSoundFile();
    RecordingMessageSink messages;
    {
        SqliteDatabase holder;
        ASSERT_TRUE(holder.Open(path));
        holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
        holder.Execute("BEGIN EXCLUSIVE"); // held as another program holds it
        holder.Execute("INSERT INTO abbr VALUES ('X', 'Y')");
        CurrencyTable first;
        EXPECT_FALSE(first.Load(path));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_NE(messages.messages[0].Find("is locked by another program"), wxNOT_FOUND);
        holder.Rollback();
    }
    // The lock is gone: a reader that tried the file again would find its rows.
    CurrencyTable second;
    EXPECT_FALSE(second.Load(path));
    EXPECT_TRUE(second.IsEmpty());
    SetAbbreviationDatabase(path);
    EXPECT_EQ(LookUpAbbreviation(wxString::FromUTF8("ЗАО")), wxString::FromUTF8("ЗАО"));
    EXPECT_EQ(LoadFirstNameTable(path), nullptr);
    ServiceDatabaseReader kept(path);
    EXPECT_FALSE(kept.Use([](SqliteDatabase&) {}));
    EXPECT_EQ(messages.messages.size(), 1u);

    // Once the user acts (another work folder, a retry), the file is read again.
    ForgetServiceDatabaseTroubles();
    CurrencyTable third;
    EXPECT_TRUE(third.Load(path));
    EXPECT_EQ(third.Rows().size(), 1u);
    EXPECT_EQ(messages.messages.size(), 1u);
}

} // namespace
