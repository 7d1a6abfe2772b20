// Tests of storing documents as numbered records and their edits in a register.
#include "registers/document_records.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/program_settings.h"
#include "core/services.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"
#include "tests/core/document_folders.h"
#include "tests/platform/temp_home.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// A view shown for `document`, as the editor's view is once it opens.
class FakeView : public DocumentView {
public:
    explicit FakeView(TemplateDocument& document) : doc(&document) { document.SetView(this); }
    bool IsPageDirty() const override { return dirty; }
    wxString GetEditorPageHtml() const override { return page; }
    wxString GetEditorBodyHtml() const override { return bodyHtml; }
    // As the editor's view does: the registers store the edits of a register record.
    bool StoreEditsInRecord() override { return StoreTextInRegisterIfModified(*doc); }
    TemplateDocument* doc = nullptr;
    bool dirty = false;
    wxString page = "<html><body>edited</body></html>";
    wxString bodyHtml;
};

class DocumentRecordsTest : public testing_documents::DocumentFoldersTest {};

class DocumentRecordsRegisterTest : public DocumentRecordsTest {
protected:
    void MakeRegister(std::initializer_list<int> numbers)
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::Create));
        db.Execute("CREATE TABLE \"Contracts\" (BOOKID INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "\"Number\" INTEGER, NumberS TEXT, \"Date\" REAL, Body TEXT)");
        for (int n : numbers) {
            db.Execute("INSERT INTO \"Contracts\" (\"Number\", Body) VALUES (?, '')", {n});
        }
    }
};

TEST_F(DocumentRecordsRegisterTest, NextNumberIsHighestPlusOne)
{
    MakeRegister({1, 2, 7});
    TemplateDocument doc;
    PageSetupEdit(doc.body.pageSetup).SetRegisterName("contracts");
    ComputeNextDocumentNumber(doc);
    EXPECT_EQ(doc.nextNumber, 8);
    EXPECT_EQ(doc.nextNumberText, "8");
}

TEST_F(DocumentRecordsRegisterTest, EmptyRegisterGivesOneAndMissingFileChangesNothing)
{
    TemplateDocument doc;
    PageSetupEdit(doc.body.pageSetup).SetRegisterName("Contracts");
    ComputeNextDocumentNumber(doc);
    EXPECT_EQ(doc.nextNumber, 0);
    MakeRegister({});
    ComputeNextDocumentNumber(doc);
    EXPECT_EQ(doc.nextNumber, 1);
}

// A register whose next number its records' number text cannot hold shows no number on the
// document's page, never one the store would refuse.
TEST_F(DocumentRecordsRegisterTest, NoNumberIsShownWhenNoneIsLeft)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        db.Execute("INSERT INTO Contracts (Number, NumberS) VALUES (9999999999, '9999999999')");
    }
    TemplateDocument doc;
    doc.nextNumber = 5;
    doc.nextNumberText = "5";
    PageSetupEdit(doc.body.pageSetup).SetRegisterName("Contracts");
    ComputeNextDocumentNumber(doc);
    EXPECT_EQ(doc.nextNumber, 0);
    EXPECT_EQ(doc.nextNumberText, "");
}

TEST_F(DocumentRecordsRegisterTest, EditedTextIsStoredIntoTheRecordOfTheTitle)
{
    MakeRegister({5});
    TemplateDocument doc;
    FakeView view(doc);
    view.dirty = true;
    view.bodyHtml = "lead<div class=\"page\">text</div>tail";
    doc.registerRecordId = 1;
    doc.SetTitle("Contracts: No. 5");
    EXPECT_TRUE(StoreTextInRegisterIfModified(doc));
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_EQ(db.QueryValue("SELECT Body FROM Contracts WHERE BOOKID = 1").AsText(),
              "<STYLE>css</STYLE>\r\n<div class=\"page\">text</div>");
    EXPECT_EQ(TemplateTextView(doc.body.templateText).EditedPage(), view.bodyHtml);
}

TEST_F(DocumentRecordsRegisterTest, TextWithoutDivIsStoredWholeAfterTheCssBlock)
{
    MakeRegister({1});
    TemplateDocument doc;
    FakeView view(doc);
    view.dirty = true;
    view.bodyHtml = "<p>plain text</p>";
    EXPECT_TRUE(StoreTextInRegister(doc, 1, "Contracts"));
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_EQ(db.QueryValue("SELECT Body FROM Contracts WHERE BOOKID = 1").AsText(),
              "<STYLE>css</STYLE>\r\n<p>plain text</p>");
}

TEST_F(DocumentRecordsRegisterTest, HostileTableNameIsRefusedWithAMessage)
{
    MakeRegister({1});
    TemplateDocument doc;
    FakeView view(doc);
    EXPECT_FALSE(StoreTextInRegister(doc, 1, "Contracts] ; DROP TABLE Contracts; --"));
    EXPECT_EQ(messages.messages.size(), 1u);
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_TRUE(db.TableExists("Contracts"));
}

// A register document whose edits cannot be stored says so, and stays open and modified so
// that the edits are not closed away.
TEST_F(DocumentRecordsRegisterTest, AFailedStoreIsToldAndKeepsTheDocumentOpen)
{
    struct Case {
        const char* name;
        bool registerFile;
        std::int32_t recordId;
        const char* told;
    };
    const Case cases[] = {
        {"no register file", false, 1, "archives.mdb"},
        {"no such record", true, 9, "Contracts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(RegistersFilePath().utf8_string());
        if (c.registerFile) {
            MakeRegister({5});
        }
        messages.messages.clear();
        host.cancelled = false;
        TemplateDocument doc;
        FakeView view(doc);
        view.dirty = true;
        view.bodyHtml = "<div>edited</div>";
        doc.registerRecordId = c.recordId;
        doc.SetTitle("Contracts: No. 5");
        PageSetupEdit(doc.body.pageSetup).SetStoredViewMode(static_cast<ViewMode>(2));

        EXPECT_FALSE(StoreTextInRegisterIfModified(doc));
        EXPECT_FALSE(doc.OnCloseDocument());
        EXPECT_TRUE(host.cancelled);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(static_cast<int>(PageSetupView(doc.body.pageSetup).StoredViewMode()), 2);
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_TRUE(messages.messages[0].Contains(c.told)) << messages.messages[0];
        doc.SetView(nullptr);
    }
}

// The card and the stored document a register's page links to find their record here: the
// register by its page's title (whatever its case), the record by its id; a registers file that
// does not open is told with the file and why.
TEST_F(DocumentRecordsRegisterTest, ALinkedRecordIsFoundByTheRegistersTitleAndItsId)
{
    struct Case {
        const char* name;
        bool registerFile;
        const char* title;
        std::int32_t recordId;
        LinkedRecord::Outcome outcome;
        std::size_t told;
    };
    const Case cases[] = {
        {"found", true, "contracts", 2, LinkedRecord::Outcome::Found, 0},
        {"no such record", true, "Contracts", 9, LinkedRecord::Outcome::NotFound, 0},
        {"no such register", true, "Letters", 1, LinkedRecord::Outcome::NotFound, 0},
        {"a title that is no table name", true, "Contracts]; --", 1,
         LinkedRecord::Outcome::NotFound, 0},
        {"no registers file", false, "Contracts", 1, LinkedRecord::Outcome::FileFailed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(RegistersFilePath().utf8_string());
        if (c.registerFile) {
            MakeRegister({5, 6});
        }
        messages.messages.clear();
        // As the stored document finds it (nothing held) and as the card opens it (the file
        // held, to be written, only for a record found).
        const LinkedRecord found = FindLinkedRecord(c.title, c.recordId);
        EXPECT_EQ(found.outcome, c.outcome);
        EXPECT_EQ(found.table, c.outcome == LinkedRecord::Outcome::Found ? "Contracts" : "");
        EXPECT_EQ(found.registers, nullptr);
        const LinkedRecord card = OpenLinkedRecordCard(c.title, c.recordId);
        EXPECT_EQ(card.outcome, c.outcome);
        EXPECT_EQ(card.registers != nullptr, c.outcome == LinkedRecord::Outcome::Found);
        if (card.registers != nullptr) {
            EXPECT_FALSE(card.registers->IsReadOnly());
        }
        ASSERT_EQ(messages.messages.size(), 2 * c.told);
        for (const wxString& told : messages.messages) {
            EXPECT_TRUE(told.StartsWith("Database failed\n"));
            EXPECT_TRUE(told.Contains("archives.mdb")) << told;
        }
    }
}

// A new registers folder gets the registers file, the register library (kept under a lower-case
// name) and the registers' templates from the master copy, and nothing else; a file already
// there is kept; a master copy without the registers file is told as a folder left without it.
TEST(RegistersFolderTest, ANewFolderIsFilledFromTheMasterCopy)
{
    varek::testing::TempHome home;
    const fs::path master = home.Root() / "master";
    const fs::path folder = home.Root() / "Registers";
    fs::create_directories(master / "sub");
    fs::create_directories(folder);
    for (const char* name :
         {"archives.mdb", "ARCHIVES.LTR", "Contracts.kvr", "notes.txt", "sub/inner.mdb"}) {
        std::ofstream(master / name) << name;
    }
    std::ofstream(folder / "Contracts.kvr") << "mine";
    const wxString masterText = home.Text(master) + "/";
    const wxString folderText = home.Text(folder) + "/";

    std::vector<wxString> missing;
    RegistersFromMasterCopy().Fill(masterText, folderText, missing);
    EXPECT_TRUE(missing.empty());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Contracts.kvr", "archives.ltr", "archives.mdb"}));
    const auto bytes = [&](const char* name) {
        std::ifstream in(folder / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes("archives.ltr"), "ARCHIVES.LTR");
    EXPECT_EQ(bytes("Contracts.kvr"), "mine");

    fs::remove(master / "archives.mdb");
    fs::remove(folder / "archives.mdb");
    RegistersFromMasterCopy().Fill(masterText, folderText, missing);
    EXPECT_EQ(missing, std::vector<wxString>{folderText + "archives.mdb"});
}

} // namespace
