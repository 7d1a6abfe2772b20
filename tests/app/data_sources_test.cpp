// Tests of the Data Sources folders: normalised texts, and saving that tells what changed.
#include "app/data_sources.h"

#include <gtest/gtest.h>

#include "core/program_settings.h"
#include "core/work_folders.h"
#include "tests/platform/temp_home.h"

using namespace varek;

namespace {

TEST(DataSources, FolderTextsAreNormalised)
{
    const struct {
        const char* text;
        const char* folder;
    } cases[] = {{"/data/Work", "/data/Work/"},
                 {"D:\\Data/", "D:/Data/"},
                 {"/data/x\\\\ ", "/data/x/"},
                 {" ", ""},
                 {"", ""},
                 {"\\", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeFolder(c.text), c.folder) << c.text;
    }
    const auto derived = DeriveFolders("/home/u/Work");
    EXPECT_EQ(derived[kWorkspace], "/home/u/Work/");
    EXPECT_EQ(derived[kTemplates], "/home/u/Work/Templates/");
    EXPECT_EQ(derived[kPictures], "/home/u/Work/Pictures/");
}

TEST(DataSources, SaveWritesEverySettingAndTellsChanges)
{
    varek::testing::TempHome home;
    WorkFolders folders;
    const wxString root = varek::testing::TempHome::Text(home.Root());
    FolderTexts texts;
    const auto local = DeriveFolders(root + "/local");
    for (int i = 0; i < kFolderGroupCount; ++i) {
        texts.local[i] = local[i];
    }
    const std::vector<wxString> snapshot = TakePathsSnapshot(texts);
    ASSERT_EQ(snapshot.size(), 11u);

    SaveFolders(folders, texts, true, true); // network chosen but empty: local
    EXPECT_EQ(folders.sourceType, DataSourceType::Local);
    EXPECT_EQ(folders.templates.current, root + "/local/Templates/");
    EXPECT_FALSE(AnyFolderChanged(snapshot, folders, texts));
    ProgramSettings reg;
    EXPECT_EQ(reg.GetDword("changeRestFolders"), 1u);
    EXPECT_EQ(reg.GetString("folder_local_db"), root + "/local/Databases/");
    EXPECT_EQ(reg.GetString("type_of_source"), "network");

    texts.network[kWorkspace] = root + "/net";
    texts.network[kTemplates] = root + "/net/T\\";
    SaveFolders(folders, texts, false, true);
    EXPECT_EQ(folders.sourceType, DataSourceType::Network);
    EXPECT_EQ(folders.templates.current, root + "/net/T/");
    EXPECT_EQ(reg.GetString("folder_network_templates"), root + "/net/T/");
    EXPECT_EQ(reg.GetDword("changeRestFolders"), 0u);
    EXPECT_TRUE(AnyFolderChanged(snapshot, folders, texts));

    // Pictures take no part in the test.
    FolderTexts pictures = texts;
    const auto before = TakePathsSnapshot(pictures);
    pictures.local[kPictures] = "/elsewhere/";
    SaveFolders(folders, pictures, false, false);
    EXPECT_EQ(reg.GetString("type_of_source"), "");
    pictures.local[kWorkspace] = folders.workspace.local;
    EXPECT_FALSE(AnyFolderChanged(TakePathsSnapshot(pictures), folders, pictures));
}

} // namespace
