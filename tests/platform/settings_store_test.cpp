#include "platform/settings_store.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/temp_home.h"

using varek::SettingsStore;

namespace {

const wxString kKey = "SOFTWARE\\Vareksoft\\Varekdocs\\Settings";

TEST(SettingsStoreTest, TheUserFileLivesInTheXdgConfigFolder)
{
    varek::testing::TempHome home;
    EXPECT_EQ(SettingsStore::DefaultFilePath(),
              home.Text(home.Root() / "config" / "varekdocs" / "settings.ini"));
    EXPECT_TRUE(SettingsStore::Get().WriteDword(kKey, "x", 5));
    EXPECT_TRUE(std::filesystem::exists(home.Root() / "config" / "varekdocs" / "settings.ini"));
}

TEST(SettingsStoreTest, ValuesRoundTripThroughTheFile)
{
    varek::testing::TempHome home;
    const wxString texts[] = {
        "",
        wxString::FromUTF8("Шаблоны договоров"),
        "C:\\Users\\me\\Documents\\Varekdocs\\",
        "  blanks around  ",
        "line one\nline two",
        "$HOME and %PATH% stay as written",
        "a=b; [group]",
        wxString('x', 2000), // longer than the old 511-character buffer, kept whole
    };
    const wxString file = home.Text(home.Root() / "s.ini");
    {
        SettingsStore store(file);
        for (size_t i = 0; i < std::size(texts); ++i) {
            ASSERT_TRUE(store.WriteString(kKey, wxString::Format("s%zu", i), texts[i]));
        }
        ASSERT_TRUE(store.WriteDword(kKey, "big", 0xFFFFFFFFu));
        ASSERT_TRUE(store.WriteDword("Software\\Other\\Recent File List", "File1", 7));
    }
    SettingsStore reread(file);
    for (size_t i = 0; i < std::size(texts); ++i) {
        wxString value;
        ASSERT_TRUE(reread.ReadString(kKey, wxString::Format("s%zu", i), value)) << i;
        EXPECT_EQ(value, texts[i]) << i;
    }
    std::uint32_t number = 0;
    ASSERT_TRUE(reread.ReadDword(kKey, "BIG", number));
    EXPECT_EQ(number, 0xFFFFFFFFu);
    // Key and value names are found without regard to letter case, as in the registry.
    ASSERT_TRUE(reread.ReadDword("software\\OTHER\\recent file list", "file1", number));
    EXPECT_EQ(number, 7u);
    EXPECT_FALSE(reread.ReadDword(kKey, "s1", number)); // not a number
    wxString text;
    EXPECT_FALSE(reread.ReadString(kKey, "missing", text));
    EXPECT_FALSE(reread.ReadString("SOFTWARE\\Missing", "s1", text));
}

TEST(SettingsStoreTest, DeletingTheLastValueKeepsTheKey)
{
    varek::testing::TempHome home;
    SettingsStore& store = SettingsStore::Get();
    EXPECT_FALSE(store.KeyExists(kKey));
    ASSERT_TRUE(store.CreateKey(kKey));
    EXPECT_TRUE(store.KeyExists("software\\vareksoft\\varekdocs\\settings"));
    ASSERT_TRUE(store.WriteString(kKey, "folder_local_db", "/x/"));
    // Rewriting under another letter case replaces the value, it does not add a second one.
    ASSERT_TRUE(store.WriteString(kKey, "FOLDER_LOCAL_DB", "/y/"));
    wxString value;
    ASSERT_TRUE(store.ReadString(kKey, "folder_local_db", value));
    EXPECT_EQ(value, "/y/");
    EXPECT_TRUE(store.DeleteValue(kKey, "Folder_Local_Db"));
    EXPECT_FALSE(store.DeleteValue(kKey, "folder_local_db"));
    EXPECT_FALSE(store.ReadString(kKey, "folder_local_db", value));
    SettingsStore reread(store.GetFilePath());
    EXPECT_TRUE(reread.KeyExists(kKey));
    EXPECT_FALSE(store.WriteString("a/b", "x", "y")); // '/' cannot be kept in a key name
}

TEST(SettingsStoreTest, AValueNameIsKeptAsWrittenOrRefused)
{
    varek::testing::TempHome home;
    struct Case {
        const char* name;
        bool kept;
    } cases[] = {
        {" leading blank", true},   {"a=b", true}, {"#hash", true}, {"[group]", true},
        {"trailing blank ", false}, {"", false},   {"a/b", false},
    };
    const wxString file = home.Text(home.Root() / "names.ini");
    {
        SettingsStore store(file);
        for (const Case& c : cases) {
            EXPECT_EQ(store.WriteString(kKey, c.name, "v"), c.kept) << c.name;
        }
    }
    // Read back by a fresh store: a refused name was never stored under another name.
    SettingsStore reread(file);
    for (const Case& c : cases) {
        wxString value;
        EXPECT_EQ(reread.ReadString(kKey, c.name, value), c.kept) << c.name;
    }
    wxString value;
    EXPECT_FALSE(reread.ReadString(kKey, "trailing blank", value));
}

} // namespace
