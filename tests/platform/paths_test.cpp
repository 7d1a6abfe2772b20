#include "platform/paths.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace varek;

namespace {

TEST(PathsTest, JoinAndFolderTexts)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/a/b", "c.kvr", "/a/b/c.kvr"},
        {"/a/b/", "c.kvr", "/a/b/c.kvr"},
        {"/a/b/", "/c.kvr", "/a/b/c.kvr"},
        {"C:\\Templates\\", "Contracts\\Lease.kvr", "C:/Templates/Contracts/Lease.kvr"},
        {"", "x\\y", "x/y"},
        {"/a", "", "/a/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
    }
    EXPECT_EQ(AsFolder("/a\\b"), "/a/b/");
    EXPECT_EQ(AsFolder("/a/"), "/a/");
    EXPECT_EQ(AsFolder(""), "");
}

TEST(PathsTest, SplittingPaths)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
        const char* stem;
    } cases[] = {
        {"/a/b/c.kvr", "/a/b/", "c.kvr", "kvr", "/a/b/c"},
        {"C:\\Apps\\x.exe", "C:/Apps/", "x.exe", "exe", "C:/Apps/x"},
        {"/a.b/c", "/a.b/", "c", "", "/a.b/c"},
        {"/a/.hidden", "/a/", ".hidden", "", "/a/.hidden"},
        {"name.tar.gz", "", "name.tar.gz", "gz", "name.tar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderOfPath(c.path), c.folder);
        EXPECT_EQ(FileNameOfPath(c.path), c.name);
        EXPECT_EQ(ExtensionOfPath(c.path), c.ext);
        EXPECT_EQ(WithoutExtension(c.path), c.stem);
    }
    EXPECT_TRUE(IsAbsolutePath("/x"));
    EXPECT_TRUE(IsAbsolutePath("\\x"));
    EXPECT_FALSE(IsAbsolutePath("x/y"));
}

TEST(PathsTest, ProgramFolderHasNoSeparatorAtTheEnd)
{
    wxString folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(folder.EndsWith("/"));
    EXPECT_TRUE(FolderExists(folder));
}

TEST(PathsTest, CanReadFile)
{
    fs::path dir = fs::temp_directory_path() / ("varek_paths_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "Шаблон.kvr";
    std::ofstream(file) << "x";
    EXPECT_TRUE(CanReadFile(wxString::FromUTF8(file.string())));
    EXPECT_FALSE(CanReadFile(wxString::FromUTF8((dir / "missing").string())));
    EXPECT_FALSE(CanReadFile(wxString::FromUTF8(dir.string())));
    EXPECT_FALSE(CanReadFile(""));
    fs::remove_all(dir);
}

TEST(PathsTest, PathBelowFolderComparesWholeFolderNames)
{
    struct Case {
        const char* folder;
        const char* path;
        const char* below;
    };
    const Case cases[] = {
        {"/pics/", "/pics/sub/a.png", "sub/a.png"},
        {"/pics", "/pics/a.png", "a.png"},
        {"\\pics\\", "\\pics\\sub\\a.png", "sub/a.png"},
        {"/pics/", "/pictures/a.png", ""},   // a longer folder name is another folder
        {"/pics/", "/other/pics/a.png", ""}, // contained, but not at the start
        {"/pics/", "/pics/../etc/passwd", ""},
        {"/pics/", "/pics/./a.png", ""},
        {"", "/pics/a.png", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathBelowFolder(c.folder, c.path), c.below) << c.folder << " " << c.path;
    }
}

} // namespace
