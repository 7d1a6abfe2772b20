// Tests of the text lists' names, files and refusals.
#include "core/text_lists.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/template_file.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "tests/support/allocation_meter.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// Checks a folder of text lists on real files: each test builds a TextListFolder over a fresh
// temporary folder, then works through it or writes files there directly. SetUp empties the folder
// and TearDown removes it, so one test doesn't see another's lists. The message sink is passed to
// no call, yet the tests read from it what a failed load told the user, so it has to live as long
// as the test.
class TextListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running side by side apart. Tests of one process
        // share the path, hence the removal before use.
        dir = fs::temp_directory_path() / ("varek_lists_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    wxString Folder() const { return wxString::FromUTF8(dir.string()); }
    fs::path dir;
    RecordingMessageSink messages;
};

TEST_F(TextListsTest, NamesDropEveryListExtension)
{
    for (const char* name : {"Clients.LST", "a.lst.lst", "notes.txt", "Банки.lst"}) {
        ASSERT_TRUE(WriteFileAtomically(wxString::FromUTF8((dir / name).string()), ""));
    }
    TextListFolder folder(Folder());
    // The extension is matched in either case and dropped repeatedly, so "a.lst.lst" becomes "a",
    // while notes.txt is no list. "a" stands before "Clients", which plain byte order would
    // reverse.
    std::vector<wxString> expected = {"a", "Clients", wxString::FromUTF8("Банки")};
    EXPECT_EQ(folder.GetListNames(), expected);
}

TEST_F(TextListsTest, CreateStoreLoadRenameDelete)
{
    TextListFolder folder(Folder());
    ASSERT_EQ(folder.Create("Cities"), TextListFolder::Result::Done);
    EXPECT_EQ(folder.Create("Cities"), TextListFolder::Result::AlreadyExists);

    TemplateTree list;
    AppendEntry(list, wxString::FromUTF8("Москва"));
    AppendEntry(list, "Paris");
    AppendEntry(list, "Paris");
    // The repeated "Paris" is stored on purpose: a list may hold the same text twice, and loading
    // must bring both back.
    ASSERT_TRUE(folder.Store("Cities", list));

    TemplateTree loaded;
    ASSERT_TRUE(folder.Load("Cities", loaded));
    EXPECT_EQ(GetEntryTexts(loaded), GetEntryTexts(list));

    // Two entries with the same text: editing changes both, deleting removes the first.
    EXPECT_EQ(ReplaceEntryText(loaded, "Paris", "Rome"), 2);
    // The list is now Москва, Rome, Rome, so removing the first match leaves one Rome. The
    // lower-case "rome" below matches nothing.
    EXPECT_TRUE(RemoveFirstEntry(loaded, "Rome"));
    EXPECT_EQ(GetEntryTexts(loaded), (std::vector<wxString>{wxString::FromUTF8("Москва"), "Rome"}));
    EXPECT_FALSE(RemoveFirstEntry(loaded, "rome"));

    ASSERT_EQ(folder.Create("Towns"), TextListFolder::Result::Done);
    // A rename onto an existing list is refused before anything moves, so Cities must still be
    // there.
    EXPECT_EQ(folder.Rename("Cities", "Towns"), TextListFolder::Result::AlreadyExists);
    EXPECT_TRUE(folder.Exists("Cities"));
    EXPECT_EQ(folder.Rename("Cities", "Places"), TextListFolder::Result::Done);
    EXPECT_FALSE(folder.Exists("Cities"));
    EXPECT_TRUE(folder.Delete("Places"));
    EXPECT_FALSE(folder.Exists("Places"));
}

TEST_F(TextListsTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    TextListFolder folder(Folder());
    for (const char* name : {"", "../escape", "a/b", "..", ".hidden", "x\\y"}) {
        EXPECT_EQ(folder.Create(name), TextListFolder::Result::InvalidName) << name;
    }
    // This is the file "../escape" would have made, one level above the folder.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.lst"));
}

TEST_F(TextListsTest, EmptyAndDamagedFiles)
{
    TextListFolder folder(Folder());
    ASSERT_TRUE(WriteFileAtomically(folder.GetListPath("Empty"), ""));
    TemplateTree list;
    // The stale entry shows that loading an empty file succeeds and clears the list instead of
    // leaving it untouched.
    AppendEntry(list, "stale");
    EXPECT_TRUE(folder.Load("Empty", list));
    EXPECT_EQ(list.GetCount(), 0);

    ASSERT_TRUE(WriteFileAtomically(folder.GetListPath("Bad"), "\xFF\xFE"));
    EXPECT_FALSE(folder.Load("Bad", list));
    // Comparing the whole vector also proves that loading the empty file before told nothing.
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{"Cannot open the file " + folder.GetListPath("Bad") +
                                    ": the file is damaged."});
}

// A list in a shared folder may be anything: each of these is refused before it is read
// (a sparse file past the bound would take seconds and gigabytes), told with its file and the
// reason, and left as it is.
TEST_F(TextListsTest, ListsThatAreNoFilesOrTooLargeAreRefusedUnread)
{
    TextListFolder folder(Folder());
    ASSERT_TRUE(WriteFileAtomically(folder.GetListPath("Huge"), ""));
    // One byte past the bound is the smallest size that must be refused; growing the file this way
    // writes no data.
    fs::resize_file((dir / "Huge.lst"), kMaxObjectFileBytes + 1);
    // Opening a pipe for reading normally waits for a writer, so a load that opened it carelessly
    // would hang the test.
    ASSERT_EQ(::mkfifo((dir / "Pipe.lst").c_str(), 0600), 0);
    fs::create_directory(dir / "Folder.lst");
    // The link leads to a device that never ends, so the check must look at what the link points
    // to.
    fs::create_symlink("/dev/zero", dir / "Zero.lst");
    struct Case {
        const char* name;
        const char* reason;
    } const cases[] = {
        {"Huge", "the file is larger than 64 MB"},
        {"Pipe", "it is not a regular file."},
        {"Folder", "it is not a regular file."},
        {"Zero", "it is not a regular file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        TemplateTree list;
        AppendEntry(list, "stale");
        // The meter starts after the list is filled, so its peak covers the load alone: under 1
        // MiB, even for the huge file.
        const varek::testing::AllocationMeter meter;
        EXPECT_FALSE(folder.Load(c.name, list));
        EXPECT_LT(meter.PeakBytes(), size_t{1} << 20);
        ASSERT_EQ(messages.messages.size(), 1u);
        const wxString& told = messages.messages[0];
        EXPECT_TRUE(told.StartsWith("Cannot open the file " + folder.GetListPath(c.name) + ": "))
            << told;
        EXPECT_NE(told.Find(c.reason), wxNOT_FOUND) << told;
    }
    EXPECT_EQ(fs::file_size(dir / "Huge.lst"), kMaxObjectFileBytes + 1);
}

} // namespace
