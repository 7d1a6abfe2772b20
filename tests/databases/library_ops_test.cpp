// Tests of the library's operations on registers and template files.
#include "databases/library_ops.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"

namespace fs = std::filesystem;
using varek::SqliteDatabase;

namespace {

class LibraryOpsTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(home.Root() / "reg"); }

    wxString Path(const std::string& relative) const { return home.Text(home.Root() / relative); }
    void Touch(const std::string& relative, const std::string& text = "x")
    {
        fs::create_directories((home.Root() / relative).parent_path());
        std::ofstream(home.Root() / relative) << text;
    }
    bool Exists(const std::string& relative) const { return fs::exists(home.Root() / relative); }

    varek::testing::TempHome home;
    varek::RecordingMessageSink messages;
};

} // namespace

TEST_F(LibraryOpsTest, ANewRegisterHasItsTableAndTemplate)
{
    const wxString db = Path("reg/archives.mdb");
    wxString error;
    ASSERT_TRUE(varek::CreateRegister(db, "Contracts", Path("reg/Contracts.kvr"), &error)) << error;
    EXPECT_TRUE(Exists("reg/Contracts.kvr"));
    SqliteDatabase sql;
    ASSERT_TRUE(sql.Open(db));
    ASSERT_EQ(sql.GetFields("Contracts").size(), 33u);
    sql.Execute("INSERT INTO Contracts (Number) VALUES (5)");
    EXPECT_EQ(sql.QueryValue("SELECT BookID FROM Contracts").AsLong(), 1);
}

// A table of the name that is not a register (made by another program) is refused at creation,
// naming the file and what it lacks; one of the register layout is taken as it is.
TEST_F(LibraryOpsTest, ANewRegisterOverATableThatIsNotOneIsRefused)
{
    const wxString db = Path("reg/archives.mdb");
    ASSERT_TRUE(varek::CreateRegister(db, "Contracts", Path("reg/Contracts.kvr")));
    {
        SqliteDatabase sql;
        ASSERT_TRUE(sql.Open(db));
        sql.Execute("CREATE TABLE Notes (Remark TEXT)");
    }
    wxString error;
    EXPECT_FALSE(varek::CreateRegister(db, "notes", Path("reg/notes.kvr"), &error));
    EXPECT_TRUE(error.Contains("\"Notes\"")) << error;
    EXPECT_TRUE(error.Contains(db)) << error;
    EXPECT_TRUE(error.Contains("\"Number\"")) << error;
    EXPECT_FALSE(Exists("reg/notes.kvr"));
    EXPECT_TRUE(varek::CreateRegister(db, "contracts", Path("reg/contracts.kvr"), &error)) << error;
}

TEST_F(LibraryOpsTest, ARegisterWhoseTemplateCannotBeWrittenLeavesNoTable)
{
    const wxString db = Path("reg/archives.mdb");
    EXPECT_FALSE(varek::CreateRegister(db, "Lost", Path("reg/missing/folder/Lost.kvr")));
    SqliteDatabase sql;
    ASSERT_TRUE(sql.Open(db));
    EXPECT_FALSE(sql.TableExists("Lost"));
}

TEST_F(LibraryOpsTest, RenamingARegisterMovesFileAndTableOrNothing)
{
    const wxString db = Path("reg/archives.mdb");
    ASSERT_TRUE(varek::CreateRegister(db, "Contracts", Path("reg/Contracts.kvr")));
    ASSERT_TRUE(varek::CreateRegister(db, "Taken", Path("reg/Taken.kvr")));
    Touch("reg/OnlyFile.kvr");

    // Taken names, as a table or as a file, are refused before anything moves.
    for (const char* taken : {"Taken", "OnlyFile"}) {
        wxString error;
        EXPECT_FALSE(varek::RenameRegister(db, "Contracts", taken, Path("reg/Contracts.kvr"),
                                           Path("reg/" + std::string(taken) + ".kvr"), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(Exists("reg/Contracts.kvr")) << taken;
    }
    ASSERT_TRUE(varek::RenameRegister(db, "Contracts", "Leases", Path("reg/Contracts.kvr"),
                                      Path("reg/Leases.kvr")));
    EXPECT_TRUE(Exists("reg/Leases.kvr"));
    EXPECT_FALSE(Exists("reg/Contracts.kvr"));
    SqliteDatabase sql;
    ASSERT_TRUE(sql.Open(db));
    EXPECT_TRUE(sql.TableExists("Leases"));
    EXPECT_FALSE(sql.TableExists("Contracts"));
}

TEST_F(LibraryOpsTest, DeletingARegisterRemovesBothParts)
{
    const wxString db = Path("reg/archives.mdb");
    ASSERT_TRUE(varek::CreateRegister(db, "Contracts", Path("reg/Contracts.kvr")));
    ASSERT_TRUE(varek::DeleteRegister(db, "Contracts", Path("reg/Contracts.kvr")));
    EXPECT_FALSE(Exists("reg/Contracts.kvr"));
    SqliteDatabase sql;
    ASSERT_TRUE(sql.Open(db));
    EXPECT_FALSE(sql.TableExists("Contracts"));
}

TEST(LibraryNames, RegisterAndTemplateNames)
{
    const struct {
        wxString name;
        bool mustNot;
        bool limit;
        const char* message;
    } cases[] = {
        {wxString('a', 64), true, true, ""},
        {wxString('a', 65), true, true, varek::kNameTooLongMessage},
        {wxString('a', 65), true, false, ""},
        {"Lease 2024", false, true, ""},
        {"A.B", true, true, varek::kNameMustNotMessage},
        {"A/B", false, true, varek::kNameMayNotMessage},
        {"Who?", false, false, varek::kNameMayNotMessage},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(varek::CheckLibraryItemName(c.name, c.mustNot, c.limit), c.message) << c.name;
    }
    EXPECT_EQ(wxString(varek::kNameTooLongMessage),
              "A name in the library must be shorter than 64 characters.");
    for (const char* bad : {"", "  ", "..", "a/b", "a\\b", "x:y"}) {
        EXPECT_FALSE(varek::CheckLibraryName(bad).empty()) << bad;
    }
    EXPECT_TRUE(varek::CheckLibraryName("My Lib").empty());
}

TEST_F(LibraryOpsTest, MovingATemplateNeverReplacesAnother)
{
    Touch("lib/Letter.kvr", "letter");
    Touch("lib/Memo.kvr", "memo");
    EXPECT_FALSE(varek::MoveTemplateFile(Path("lib/Letter.kvr"), Path("lib/Memo.kvr")));
    EXPECT_TRUE(Exists("lib/Letter.kvr"));
    ASSERT_TRUE(varek::MoveTemplateFile(Path("lib/Letter.kvr"), Path("lib/Note.kvr")));
    EXPECT_TRUE(Exists("lib/Note.kvr"));
    EXPECT_FALSE(Exists("lib/Letter.kvr"));
    // A move that fails (the folder is missing) reports it.
    EXPECT_FALSE(varek::MoveTemplateFile(Path("lib/Note.kvr"), Path("lib/none/Note.kvr")));
    EXPECT_TRUE(Exists("lib/Note.kvr"));
}

TEST(LibraryAdding, FolderTextsOfChosenFiles)
{
    const struct {
        const char* chosen;
        const char* folderText;
    } cases[] = {
        {"/lib/Main/Letter.kvr", ""},
        {"/lib/Main/Sub/Letter.kvr", "Sub/"},
        {"/lib/Main/Sub/Deep/Letter.kvr", "Sub/Deep/"},
        {"/lib/MainOther/Letter.kvr", "/lib/MainOther"},
        {"/other/Letter.kvr", "/other"},
        {"/lib/main/Letter.kvr", "/lib/main"}, // a prefix test, case and all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(varek::FolderTextForChosenFile(c.chosen, "/lib/Main/"), c.folderText) << c.chosen;
    }
}

TEST_F(LibraryOpsTest, CopyNamesGrowUntilFree)
{
    Touch("lib/Contract.kvr");
    const wxString folder = Path("lib");
    EXPECT_EQ(varek::NextCopyName("Contract", folder, nullptr), "Contract (copy)");
    Touch("lib/Contract (copy).kvr");
    EXPECT_EQ(varek::NextCopyName("Contract", folder, nullptr), "Contract (copy) (copy)");

    // A label already in the tree is not entered twice, even without its file.
    varek::LibraryTree tree;
    varek::LibraryItem item;
    item.label = "Contract (copy) (copy)";
    item.kind = varek::kLibraryTemplate;
    tree.items.push_back(item);
    EXPECT_EQ(varek::NextCopyName("Contract", folder, &tree), "Contract (copy) (copy) (copy)");
    EXPECT_EQ(varek::NextCopyName(wxString('n', 249), folder, nullptr).length(), 256u);
    EXPECT_TRUE(varek::NextCopyName(wxString('n', 250), folder, nullptr).empty());
}

namespace {

// A converter stand-in: a shell script that records its arguments and acts as told; `doc` is
// its last argument.
wxString FakeConverter(const fs::path& folder, const std::string& body)
{
    const fs::path path = folder / "docx2kvr";
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \""
                        << (folder / "args").string() << "\"\nfor doc; do :; done\n"
                        << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return varek::testing::TempHome::Text(path);
}

} // namespace

TEST_F(LibraryOpsTest, TheConverterGetsThePathAsItsOneArgument)
{
    Touch("docs/My 'odd' \"Report\".docx");
    const wxString docx = Path("docs/My 'odd' \"Report\".docx");
    const struct {
        const char* body;
        bool ok;
    } cases[] = {
        {"f=\"${doc%.docx}.kvr\"; echo kvr > \"$f\"; exit 0", true},
        {"f=\"${doc%.docx}.kvr\"; echo kvr > \"$f\"; exit 3", false},
        {"exit 0", false}, // says it worked but wrote nothing
    };
    for (const auto& c : cases) {
        fs::remove(home.Root() / "docs/My 'odd' \"Report\".kvr");
        const wxString converter = FakeConverter(home.Root(), c.body);
        const auto result = varek::ConvertDocument(converter, docx);
        EXPECT_EQ(result.ok, c.ok) << c.body;
        EXPECT_EQ(result.message.empty(), c.ok) << c.body;
        EXPECT_EQ(result.templatePath, Path("docs/My 'odd' \"Report\".kvr"));
        std::ifstream args(home.Root() / "args");
        std::string count, first;
        std::getline(args, count);
        std::getline(args, first);
        EXPECT_EQ(count, "1");
        EXPECT_EQ(wxString::FromUTF8(first), docx);
    }
    const auto missing = varek::ConvertDocument(Path("nowhere/docx2kvr"), docx);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.Find("missing"), wxNOT_FOUND);
    // Never looked up in PATH or the current folder.
    EXPECT_FALSE(varek::ConvertDocument("docx2kvr", docx).ok);
}

// A template already beside the document is replaced only after the user said so, and stays
// whole when no new one comes; the converter never runs when its folder cannot take the file.
TEST_F(LibraryOpsTest, AnExistingTemplateIsReplacedOnlyWhenAskedAndKeptWhenNothingCame)
{
    Touch("docs/Report.docx");
    const wxString docx = Path("docs/Report.docx");
    // As the converter does: the new file is written whole and renamed into place.
    const char* const writes =
        "f=\"${doc%.docx}.kvr\"; echo new > \"$f.new\" && mv \"$f.new\" \"$f\"; exit 0";
    using varek::Answer;
    const struct {
        const char* name;
        const char* before; // the template's text before, null when there is none
        Answer answer;      // to the question whether to replace it
        const char* converter;
        bool ok;
        bool ran;
        const char* after; // the template's text after, null when there is none
        const char* told;  // a part of the message, null when nothing is told
    } cases[] = {
        {"new template", nullptr, Answer::Ok, writes, true, true, "new", nullptr},
        {"replaced", "old", Answer::Ok, writes, true, true, "new", nullptr},
        {"kept by Cancel", "old", Answer::Cancel, writes, false, false, "old", nullptr},
        {"nothing written", "old", Answer::Ok, "exit 0", false, true, "old", "kept as it was"},
        {"converter failed", "old", Answer::Ok, "exit 3", false, true, "old", "not be converted"},
        {"failed, none before", nullptr, Answer::Ok, "exit 0", false, true, nullptr,
         "not be converted"},
    };
    const fs::path kvr = home.Root() / "docs/Report.kvr";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(kvr);
        fs::remove(home.Root() / "args");
        if (c.before != nullptr) {
            Touch("docs/Report.kvr", c.before);
        }
        messages.questions.clear();
        messages.answers = {c.answer};
        const auto result = varek::ConvertDocument(FakeConverter(home.Root(), c.converter), docx);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.cancelled, !c.ok && !c.ran);
        EXPECT_EQ(fs::exists(home.Root() / "args"), c.ran);
        if (c.ran) {
            // Told to replace exactly when there was a template and the user said so.
            std::ifstream args(home.Root() / "args");
            std::string count, first;
            std::getline(args, count);
            std::getline(args, first);
            EXPECT_EQ(count, c.before != nullptr ? "2" : "1");
            EXPECT_EQ(first, c.before != nullptr ? "--replace" : docx.utf8_string());
        }
        ASSERT_EQ(messages.questions.size(), c.before != nullptr ? 1u : 0u);
        if (c.before != nullptr) {
            EXPECT_NE(messages.questions[0].Find(Path("docs/Report.kvr")), wxNOT_FOUND);
        }
        if (c.after == nullptr) {
            EXPECT_FALSE(fs::exists(kvr));
        } else {
            std::string text;
            std::ifstream(kvr) >> text;
            EXPECT_EQ(text, c.after);
        }
        if (c.told == nullptr) {
            EXPECT_TRUE(result.message.empty()) << result.message;
        } else {
            EXPECT_NE(result.message.Find(c.told), wxNOT_FOUND) << result.message;
        }
        // Nothing of the work is left beside the document.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(home.Root() / "docs"), fs::directory_iterator()),
            c.after != nullptr ? 2 : 1);
    }
}

TEST_F(LibraryOpsTest, AFolderThatCannotTakeTheTemplateIsNamed)
{
    // No one may make files in /proc, whoever runs the tests.
    const auto result = varek::ConvertDocument(
        FakeConverter(home.Root(), "echo new > \"${doc%.docx}.kvr\""), "/proc/Report.docx");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.cancelled);
    EXPECT_NE(result.message.Find("The folder /proc/ cannot be written"), wxNOT_FOUND)
        << result.message;
    EXPECT_FALSE(fs::exists(home.Root() / "args"));
}

TEST_F(LibraryOpsTest, LibrariesAreCreatedAndRenamedSafely)
{
    const wxString templates = Path("tpl");
    fs::create_directories(home.Root() / "tpl");
    EXPECT_TRUE(varek::CreateLibrary(templates, "Contracts").empty());
    EXPECT_EQ(fs::file_size(home.Root() / "tpl/Contracts/Contracts.ltr"), 8u);
    EXPECT_EQ(varek::CreateLibrary(templates, "Contracts"), "The library already exists.");
    EXPECT_FALSE(varek::CreateLibrary(templates, "../up").empty());
    EXPECT_FALSE(Exists("up"));

    const wxString folder = Path("tpl/Contracts");
    EXPECT_TRUE(varek::RenameLibrary(folder, "Contracts", "CONTRACTS ").empty());
    EXPECT_TRUE(Exists("tpl/Contracts/Contracts.ltr")); // equal without case and spaces
    Touch("tpl/Contracts/Other.ltr");
    EXPECT_FALSE(varek::RenameLibrary(folder, "Contracts", "Other").empty());
    EXPECT_TRUE(Exists("tpl/Contracts/Contracts.ltr"));
    EXPECT_TRUE(varek::RenameLibrary(folder, "Contracts", "Leases").empty());
    EXPECT_TRUE(Exists("tpl/Contracts/Leases.ltr"));
    EXPECT_FALSE(Exists("tpl/Contracts/Contracts.ltr"));
}
