// Tests of the recent file list: newest first, no repeats, at most fifteen.
#include <gtest/gtest.h>

#include "app/recent_file_list.h"
#include "platform/settings_store.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

TEST(RecentFileList, NewestFirstWithoutRepeatsAndAtMostFifteen)
{
    testing::TempHome home;
    RecentFileList list;
    for (int i = 1; i <= 17; ++i) {
        list.Add(wxString::Format("/t/%d.kvr", i));
    }
    list.Add("/t/16.kvr");
    ASSERT_EQ(list.GetFiles().size(), 15u);
    EXPECT_EQ(list.GetFiles()[0], "/t/16.kvr");
    EXPECT_EQ(list.GetFiles()[1], "/t/17.kvr");
    EXPECT_EQ(list.GetFiles()[2], "/t/15.kvr");
    EXPECT_EQ(list.GetFiles()[14], "/t/3.kvr");
    list.Save();

    RecentFileList loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetFiles(), list.GetFiles());
    wxString first;
    // The document reads its last file through the registry-style path of the settings.
    ASSERT_TRUE(SettingsStore::Get().ReadString("SOFTWARE\\Vareksoft\\Varekdocs\\Recent File List",
                                                "File1", first));
    EXPECT_EQ(first, "/t/16.kvr");
}

TEST(RecentFileList, SavingAShorterListRemovesTheOldEntries)
{
    testing::TempHome home;
    RecentFileList list;
    list.Add("/a.kvr");
    list.Add("/b.kvr");
    list.Save();
    list.Remove("/b.kvr");
    list.Save();
    wxString value;
    EXPECT_FALSE(SettingsStore::Get().ReadString(RecentFileList::kKey, "File2", value));
    RecentFileList loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetFiles(), std::vector<wxString>{"/a.kvr"});
}

} // namespace
} // namespace varek
