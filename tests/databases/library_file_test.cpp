// Tests of library files: byte layout, hand-written files, round trips and hostile files.
#include "databases/library_file.h"

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "tests/platform/temp_home.h"

using varek::LibraryItem;
using varek::LibraryTree;

namespace {

std::string Int(std::int32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) {
        s[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    }
    return s;
}

// A Unicode archive string of ASCII text.
std::string Str(const std::string& text)
{
    std::string s = "\xFF\xFE\xFF";
    s += static_cast<char>(text.size());
    for (char c : text) {
        s += c;
        s += '\0';
    }
    return s;
}

std::string Record(int handle, int kind, const std::string& label, const std::string& folder,
                   bool children)
{
    return Int(handle) + Int(kind) + Str(label) + Str("") + Str(folder) + Int(children ? 1 : 0);
}

LibraryItem Item(const char* label, int kind, const char* folder = "",
                 std::vector<LibraryItem> children = {})
{
    LibraryItem item;
    item.label = label;
    item.kind = kind;
    item.folderText = folder;
    item.children = std::move(children);
    return item;
}

} // namespace

TEST(LibraryFile, AnEmptyLibraryIsEightZeroBytes)
{
    EXPECT_EQ(varek::StoreLibrary(LibraryTree{}), std::string(8, '\0'));
    LibraryTree tree;
    ASSERT_TRUE(varek::LoadLibrary(std::string(8, '\0'), tree));
    EXPECT_TRUE(tree.items.empty());
}

TEST(LibraryFile, ALongLabelTakesTheSixteenBitLength)
{
    LibraryTree tree;
    tree.items.push_back(Item("", varek::kLibraryTemplate));
    tree.items[0].label = wxString('x', 300);
    const std::string bytes = varek::StoreLibrary(tree);
    // count, handle, kind, then the label
    EXPECT_EQ(bytes.substr(12, 6), std::string("\xFF\xFE\xFF\xFF\x2C\x01", 6));
    EXPECT_EQ(bytes.substr(18, 2), std::string("x\0", 2));
    EXPECT_EQ(bytes.size(), 12 + 6 + 600 + 2 * 4 + 4 + 4u); // two empty strings of four bytes
}

// A file written by hand: a folder stored open (code 3) holding a template and a register
// stored with code 10, then a top item with an unknown code 4; the selected handle at the end
// and a tail of junk that is never read.
TEST(LibraryFile, AHandWrittenFileLoadsWithTheKindsMapped)
{
    const std::string bytes = Int(2) + Record(11, 3, "Contracts", "", true) + Int(2) +
                              Record(12, 6, "Lease", "Sub\\", false) +
                              Record(13, 10, "Book", "", false) + Record(14, 4, "Misc", "", false) +
                              Int(12) + "junk";
    LibraryTree tree;
    ASSERT_TRUE(varek::LoadLibrary(bytes, tree));
    ASSERT_EQ(tree.items.size(), 2u);
    EXPECT_EQ(tree.items[0].kind, varek::kLibraryOpenFolder);
    ASSERT_EQ(tree.items[0].children.size(), 2u);
    EXPECT_EQ(tree.items[0].children[0].label, "Lease");
    EXPECT_EQ(tree.items[0].children[0].folderText, "Sub\\"); // kept as written
    EXPECT_EQ(tree.items[0].children[1].kind, varek::kLibraryRegister);
    EXPECT_EQ(tree.items[1].kind, varek::kLibraryFolder);

    // Written back, handles become a running counter and the file reads the same.
    const std::string again = varek::StoreLibrary(tree, 2);
    EXPECT_EQ(again.substr(0, 8), Int(2) + Int(1));
    LibraryTree reread;
    ASSERT_TRUE(varek::LoadLibrary(again, reread));
    EXPECT_EQ(varek::StoreLibrary(reread, 2), again);
}

TEST(LibraryFile, KindCodesOnReading)
{
    const struct {
        int code;
        int kind;
    } cases[] = {{0, 0}, {3, 3}, {4, 0}, {6, 6}, {9, 9}, {10, 9}, {-1, 0}, {12, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(varek::LibraryKindFromFile(c.code), c.kind) << c.code;
    }
}

TEST(LibraryFile, RoundTripKeepsTextsAndNesting)
{
    LibraryTree tree;
    tree.items.push_back(Item(
        "Договоры", varek::kLibraryOpenFolder, "",
        {Item("Аренда", varek::kLibraryTemplate, "Sub/"), Item("Empty", varek::kLibraryFolder)}));
    tree.items.push_back(Item("Letter", varek::kLibraryTemplate, "/srv/shared/x"));
    tree.items[1].extraText = "extra";
    LibraryTree read;
    ASSERT_TRUE(varek::LoadLibrary(varek::StoreLibrary(tree), read));
    EXPECT_EQ(varek::StoreLibrary(read), varek::StoreLibrary(tree));
    EXPECT_EQ(read.items[0].children[0].label, "Аренда");
    EXPECT_EQ(read.items[1].extraText, "extra");
}

TEST(LibraryFile, HostileFilesAreRefusedWhole)
{
    std::string deep;
    for (int i = 0; i < 100; ++i) {
        deep += Int(1) + Record(i + 1, 0, "F", "", true);
    }
    deep += Int(0) + Int(0);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"huge count", Int(0x7FFFFFFF) + Record(1, 6, "A", "", false)},
        {"negative count", Int(-1)},
        {"deep nesting", deep},
        {"label climbs out", Int(1) + Record(1, 6, "..", "", false) + Int(0)},
        {"label with separator", Int(1) + Record(1, 6, "../etc", "", false) + Int(0)},
        {"folder climbs out", Int(1) + Record(1, 6, "A", "..\\..\\", false) + Int(0)},
        {"truncated", (Int(2) + Record(1, 6, "A", "", false)).substr(0, 30)},
        {"children flag without level", Int(1) + Record(1, 3, "F", "", true)},
    };
    for (const auto& c : cases) {
        LibraryTree tree;
        tree.items.push_back(Item("old", 6));
        wxString error;
        EXPECT_FALSE(varek::LoadLibrary(c.bytes, tree, &error)) << c.what;
        EXPECT_TRUE(tree.items.empty()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(LibraryFile, FilesAreStoredOnlyOverAnExistingLibrary)
{
    varek::testing::TempHome home;
    const wxString path = home.Text(home.Root() / "Main.ltr");
    LibraryTree tree;
    tree.items.push_back(Item("Letter", varek::kLibraryTemplate));
    EXPECT_FALSE(varek::WriteLibraryFile(path, tree));
    EXPECT_FALSE(std::filesystem::exists(home.Root() / "Main.ltr"));

    ASSERT_TRUE(varek::CreateLibraryFile(path));
    EXPECT_FALSE(varek::CreateLibraryFile(path)); // never over an existing one
    ASSERT_TRUE(varek::WriteLibraryFile(path, tree));
    LibraryTree read;
    ASSERT_TRUE(varek::ReadLibraryFile(path, read));
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(read.items[0].label, "Letter");

    // A shorter tree leaves no tail of the longer one behind.
    ASSERT_TRUE(varek::WriteLibraryFile(path, LibraryTree{}));
    EXPECT_EQ(std::filesystem::file_size(home.Root() / "Main.ltr"), 8u);
}

TEST(LibraryFile, LibraryNamesOfFiles)
{
    EXPECT_EQ(varek::LibraryNameOfFile("Main.ltr"), "Main");
    EXPECT_EQ(varek::LibraryNameOfFile("Main.LTR"), "Main");
    EXPECT_EQ(varek::LibraryNameOfFile("Main.Ltr"), "Main.Ltr");
}

TEST(LibraryFlatList, FirstLibraryWinsAndFoldersBecomeAbsolute)
{
    LibraryTree first;
    first.items.push_back(Item("Group", varek::kLibraryOpenFolder, "",
                               {Item("Contract", 6), Item("Lease", 6, "Sub\\Deep\\")}));
    first.items.push_back(Item("Book", varek::kLibraryRegister));
    first.items.push_back(Item("Far", 6, "/srv/far"));
    first.items.push_back(Item("Old", 6, "C:\\Docs"));
    LibraryTree second;
    second.items.push_back(Item("Contract", 6, "Other"));
    second.items.push_back(Item("Memo", 6));

    std::vector<varek::LibraryEntry> list;
    varek::AppendLibraryEntries(list, varek::ReadLibraryEntries(first, "Main"), "/lib/main/");
    varek::AppendLibraryEntries(list, varek::ReadLibraryEntries(second, "Two"), "/lib/two/");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Contract");
    EXPECT_EQ(list[0].folder, "/lib/main/");
    EXPECT_EQ(list[1].folder, "/lib/main/Sub/Deep/");
    EXPECT_EQ(list[2].folder, "/srv/far/");
    EXPECT_EQ(list[3].name, "Memo");
    EXPECT_EQ(list[3].library, "Two");
}

TEST(LibraryFlatList, SearchCountsShownOfAll)
{
    std::vector<varek::LibraryEntry> list;
    for (const char* name : {"Contract", "Lease", "Memo", "Cover letter", "Act", "Invoice", "Decor",
                             "Order", "Receipt", "Power", "Claim", "Notice"}) {
        list.push_back({name, "/x/", "", "Main"});
    }
    const auto found = varek::FilterLibraryEntries(list, "co");
    EXPECT_EQ(found.countText, "3 of 12");
    EXPECT_EQ(found.names, (std::vector<wxString>{"Contract", "Cover letter", "Decor"}));
    EXPECT_EQ(varek::FilterLibraryEntries(list, "").countText, "12 of 12");
}

TEST(LibraryFile, OnlyARegularFileOfBoundedSizeIsRead)
{
    varek::testing::TempHome home;
    const std::filesystem::path fifo = home.Root() / "Main.ltr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", home.Root() / "Zero.ltr");
    for (const char* name : {"Main.ltr", "Zero.ltr"}) {
        const wxString path = home.Text(home.Root() / name);
        LibraryTree tree;
        wxString error;
        EXPECT_FALSE(varek::ReadLibraryFile(path, tree, &error)) << name;
        EXPECT_NE(error.Find(path), wxNOT_FOUND) << error;
        EXPECT_NE(error.Find("not a regular file"), wxNOT_FOUND) << error;
    }
}

// Two programs on one library: each keeps what the other added since it read the file.
TEST(LibraryMerge, TheOtherSidesNewItemsAreKept)
{
    LibraryTree base;
    base.items.push_back(Item("Group", varek::kLibraryOpenFolder, "", {Item("Contract", 6)}));
    base.items.push_back(Item("Old", varek::kLibraryOpenFolder, "", {Item("Letter", 6)}));
    base.items.push_back(Item("Memo", 6));

    LibraryTree theirs = base;
    theirs.items[0].children.push_back(Item("Lease", 6));
    theirs.items[1].children.push_back(Item("Notice", 6));
    theirs.items.push_back(Item("Book", varek::kLibraryRegister));
    theirs.items.push_back(Item("Both", 6));

    LibraryTree ours = base;
    ours.items.erase(ours.items.begin() + 1); // "Old" deleted here
    ours.items[1].label = "Note";             // "Memo" renamed here
    ours.items.push_back(Item("Both", 6));    // added on both sides

    EXPECT_EQ(varek::MergeNewLibraryItems(base, theirs, ours), 3u);
    std::vector<std::string> labels;
    std::function<void(const std::vector<LibraryItem>&, const std::string&)> walk =
        [&](const std::vector<LibraryItem>& level, const std::string& prefix) {
            for (const LibraryItem& item : level) {
                labels.push_back(prefix + item.label.utf8_string());
                walk(item.children, prefix + item.label.utf8_string() + "/");
            }
        };
    walk(ours.items, "");
    const std::vector<std::string> expected = {"Group", "Group/Contract", "Group/Lease", "Note",
                                               "Both",  "Book",           "Notice"};
    EXPECT_EQ(labels, expected);

    // Nothing new on the other side: nothing changes.
    LibraryTree same = base;
    EXPECT_EQ(varek::MergeNewLibraryItems(base, base, same), 0u);
    EXPECT_EQ(varek::StoreLibrary(same), varek::StoreLibrary(base));
}
