// Tests of the value lists: names, typed values and lists that cannot be read.
#include "interview/value_lists.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/template_file.h"
#include "core/template_model.h"
#include "core/text_lists.h"
#include "core/work_folders.h"
#include "interview/dialog_engine.h"
#include "platform/messages.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty scratch directory, which is passed to the tested functions as an
// argument, so no global folder has to change. StoreList prepares a list file and Entries reads
// one back from disk, which shows what was really saved. The process id in the name keeps parallel
// runs apart.
class ValueListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("varek_values_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        folder = wxString::FromUTF8(dir.string()) + "/";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<wxString> Entries(const wxString& name)
    {
        TemplateTree list;
        EXPECT_TRUE(TextListFolder(folder).Load(name, list));
        return GetEntryTexts(list);
    }
    // Store comes after Create has made the list. A failed ASSERT leaves only this helper, not the
    // test that called it, so the test then runs on without the full list.
    void StoreList(const wxString& name, std::vector<wxString> texts)
    {
        TemplateTree list;
        for (const wxString& t : texts) {
            AppendEntry(list, t);
        }
        ASSERT_EQ(TextListFolder(folder).Create(name), TextListFolder::Result::Done);
        ASSERT_TRUE(TextListFolder(folder).Store(name, list));
    }

    fs::path dir;
    wxString folder;
};

TEST(ValueLists, ListNamesDropDigitsAndRefuseOtherFolders)
{
    struct Case {
        const char* variable;
        const char* list;
    };
    // Digits go wherever they stand, so City2, 2City and Ci1ty share one list, and 123 leaves no
    // name at all. Since the name becomes a file name in the lists folder, one with a slash or a
    // leading dot gives an empty result and cannot lead elsewhere.
    const Case cases[] = {{"City", "City"},  {"City2", "City"}, {"2City", "City"},
                          {"Ci1ty", "City"}, {"123", ""},       {"../x", ""},
                          {"a/b", ""},       {".hidden", ""},   {"..", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(ListNameForVariable(c.variable), c.list) << c.variable;
    }
}

TEST(ValueLists, SpacesAreIgnoredAndCaseCounts)
{
    struct Case {
        std::vector<wxString> list;
        const char* text;
        bool added;
    };
    // Blanks are left out of the comparison on both sides: "New  York" equals the stored
    // "NewYork", and the other way round. A different letter case makes a new value, and a blank
    // value is refused even by an empty list.
    const Case cases[] = {
        {{"NewYork"}, "New  York", false},
        {{"New  York"}, "New York", false},
        {{"new york"}, "New York", true},
        {{}, "", false},
        {{}, "   ", false},
        {{"Paris"}, " Lyon ", true},
    };
    for (const Case& c : cases) {
        TemplateTree list;
        for (const wxString& t : c.list) {
            AppendEntry(list, t);
        }
        EXPECT_EQ(AddValueToList(c.text, list), c.added) << c.text;
        EXPECT_EQ(list.GetCount(), static_cast<int>(c.list.size()) + (c.added ? 1 : 0));
        if (c.added) {
            // Blanks are ignored for comparing only; " Lyon " is stored with both of its blanks.
            EXPECT_EQ(GetEntryTexts(list).back(), c.text); // kept as typed
        }
    }
}

TEST_F(ValueListsTest, TypedValuesReachTheVariablesListFile)
{
    // No City list exists yet, so the first value also makes the file.
    EXPECT_EQ(AppendToValueListFile(folder, "City2", "Paris"), ValueListOutcome::Added);
    EXPECT_EQ(Entries("City"), std::vector<wxString>{"Paris"});
    EXPECT_EQ(AppendToValueListFile(folder, "City", "Pa ris"), ValueListOutcome::Unchanged);
    // City7 leads to the same City list as City2, and "paris" counts as new because of its letter
    // case.
    EXPECT_EQ(AppendToValueListFile(folder, "City7", "paris"), ValueListOutcome::Added);
    EXPECT_EQ(Entries("City"), (std::vector<wxString>{"Paris", "paris"}));
    // Blank values create nothing.
    EXPECT_EQ(AppendToValueListFile(folder, "Town", "  "), ValueListOutcome::Unchanged);
    // A blank value is turned away before the list file is made.
    EXPECT_FALSE(fs::exists(dir / "Town.lst"));
}

TEST_F(ValueListsTest, AnUnreadableListIsNeverReplaced)
{
    const std::string garbage = "this is no list";
    std::ofstream(dir / "City.lst", std::ios::binary) << garbage;
    RecordingMessageSink sink;
    EXPECT_EQ(AppendToValueListFile(folder, "City", "Paris"), ValueListOutcome::Failed);
    TemplateTree list;
    // The result is false because the file could not be read, yet the tree holds the current
    // value, so the dialog still has something to offer.
    EXPECT_FALSE(OpenValueList(folder, "City", "Paris", list));
    EXPECT_EQ(GetEntryTexts(list), std::vector<wxString>{"Paris"}); // offered, not stored
    std::ifstream in(dir / "City.lst", std::ios::binary);
    // Compares the whole content, so even a partial write to the unreadable file would show.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    EXPECT_FALSE(sink.messages.empty());
}

TEST_F(ValueListsTest, AListTooLargeToReadIsNeverStoredOver)
{
    std::ofstream(dir / "City.lst", std::ios::binary) << "";
    // Stretching an empty file to one byte past the limit tests the bound without writing any
    // large content.
    fs::resize_file(dir / "City.lst", kMaxObjectFileBytes + 1);
    RecordingMessageSink sink;
    EXPECT_EQ(AppendToValueListFile(folder, "City", "Paris"), ValueListOutcome::Failed);
    EXPECT_EQ(fs::file_size(dir / "City.lst"), kMaxObjectFileBytes + 1);
    // The refusal is reported once, with the file's name, so the user can tell which list is
    // meant.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].Find("City.lst: the file is larger than"), wxNOT_FOUND)
        << sink.messages[0];
}

TEST_F(ValueListsTest, OpeningTheDialogsListAddsTheCurrentValue)
{
    StoreList("City", {"Berlin"});
    TemplateTree list;
    EXPECT_TRUE(OpenValueList(folder, "City2", "Paris", list));
    // The file and the returned tree must agree, as the dialog shows the tree while later runs
    // read the file.
    EXPECT_EQ(Entries("City"), (std::vector<wxString>{"Berlin", "Paris"}));
    EXPECT_EQ(GetEntryTexts(list), (std::vector<wxString>{"Berlin", "Paris"}));

    // No file: it is made, and an empty value leaves it empty.
    EXPECT_TRUE(OpenValueList(folder, "Street", "", list));
    EXPECT_TRUE(fs::exists(dir / "Street.lst"));
    EXPECT_TRUE(Entries("Street").empty());
}

TEST(PictureReference, ShortenedBelowTheKnownFolders)
{
    // Copies the whole set of folders, as several are changed below. The checks are EXPECTs, which
    // do not leave the test, so the restoring line at the end is reached even after a failure.
    WorkFolders saved = g_WorkFolders;
    g_WorkFolders.pictures.current = "/work/pics/";
    g_WorkFolders.templates.current = "/work/templates/";
    g_WorkFolders.currentLibraryName = "Lib";
    g_WorkFolders.pictureLibraryFolder = "/home/u/Pictures/";
    struct Case {
        const char* path;
        const char* reference;
    };
    // The folder must match from the start of the path up to its final slash.
    // "/work/pictures/a.png" begins like "/work/pics/" but is another folder, and
    // "/other/work/pics/a.png" has it only in the middle, so both keep their full path. An empty
    // path gives an empty text without braces.
    const Case cases[] = {
        {"/work/pics/sub/a.png", "{sub/a.png}"},
        {"/work/templates/Lib/logo.png", "{logo.png}"},
        {"/home/u/Pictures/me.jpg", "{me.jpg}"},
        {"/work/pictures/a.png", "{/work/pictures/a.png}"}, // not the pictures folder
        {"/other/work/pics/a.png", "{/other/work/pics/a.png}"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureReference(c.path), c.reference) << c.path;
    }
    g_WorkFolders = saved;
}

} // namespace
