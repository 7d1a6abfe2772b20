// Tests of path texts and file checks.
#include "platform/paths.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "tests/support/limited_process.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// Checks the functions that take path texts apart and join them, then those that look at files on
// disk. Path texts may come with either separator, and the joined and split results use '/'. The
// tests that need files make them in a temporary folder named after the process id, so that runs
// side by side do not meet, and remove it at their end. The last test does its checks in a child
// process, because a check that opened a pipe could wait for ever.
TEST(PathsTest, JoinAndFolderTexts)
{
    // One separator stands between the parts, whether neither, one or both bring their own. An
    // empty folder adds none, as "x/y" would otherwise turn into the absolute "/x/y".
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
    // An empty text stays empty, since "/" would name the root folder.
    EXPECT_EQ(AsFolder(""), "");
}

TEST(PathsTest, SplittingPaths)
{
    // The extension is what follows the last dot of the file name alone: the dot in the folder
    // "a.b" does not count, nor does the one that begins ".hidden". `stem` keeps the folder, and
    // "name.tar.gz" loses only ".gz".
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
    // An empty text would pass the check for a trailing separator, so it is ruled out first.
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(folder.EndsWith("/"));
    EXPECT_TRUE(FolderExists(folder));
}

TEST(PathsTest, CanReadFile)
{
    fs::path dir = fs::temp_directory_path() / ("varek_paths_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The Cyrillic name shows that the path survives the way through wxString and back as UTF-8.
    fs::path file = dir / "Шаблон.kvr";
    std::ofstream(file) << "x";
    EXPECT_TRUE(CanReadFile(wxString::FromUTF8(file.string())));
    EXPECT_FALSE(CanReadFile(wxString::FromUTF8((dir / "missing").string())));
    // A folder exists and can have read permission, yet it is not a file.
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
    // An empty result means that the path is not below the folder. Parts named ".." or "." are
    // refused as well, even where "." would stay inside, and an empty folder holds nothing rather
    // than everything.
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

namespace {

// The checks and reads of files that libraries and the program's own code read by their path:
// a pipe in a file's place is refused at once (a child process that waits on it is ended by
// its deadline), a device is no file, and a file past its bound is refused unread.
TEST(FileChecks, APipeADeviceOrAFilePastItsBoundIsRefusedAtOnce)
{
    const fs::path folder =
        fs::temp_directory_path() / ("varek_checks_" + std::to_string(::getpid()));
    // A run that stopped at an ASSERT leaves its folder behind, and mkfifo fails where a file
    // already exists; process ids can come round again.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path pipe = folder / "words.dic";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path large = folder / "large.dic";
    std::ofstream(large) << "x";
    // Grows the one byte to 3 MiB, three times the bound of 1 << 20 bytes used below.
    fs::resize_file(large, std::uintmax_t{3} << 20);
    const fs::path small = folder / "small.dic";
    std::ofstream(small) << "1\nword\n";
    // The child reports through its exit code, 0 for success and 3 for a failed check, which the
    // parent then tests.
    const varek::testing::ProcessEnd end = varek::testing::RunLimited(
        [&] {
            std::string bytes;
            bool refused = true;
            // The device never comes to an end, so a read without a bound would not finish.
            for (const std::string& path : {pipe.string(), std::string("/dev/zero")}) {
                const wxString name = wxString::FromUTF8(path);
                refused = refused && !CanReadFile(name) && !IsBoundedRegularFile(name, 1 << 20) &&
                          !ReadWholeFile(name, bytes, 1 << 20);
            }
            // CanReadFile takes no bound and must accept the large file, which shows that the
            // other two refuse it for its size and not for want of access.
            const wxString largeName = wxString::FromUTF8(large.string());
            refused = refused && !IsBoundedRegularFile(largeName, 1 << 20) &&
                      !ReadWholeFile(largeName, bytes, 1 << 20) && CanReadFile(largeName);
            // A small regular file must pass, or checks that refuse everything would pass this
            // test. `bytes` also served the refused reads, so nothing of them may remain in it.
            const wxString smallName = wxString::FromUTF8(small.string());
            const bool read = IsBoundedRegularFile(smallName, 1 << 20) &&
                              ReadWholeFile(smallName, bytes, 1 << 20) && bytes == "1\nword\n";
            return refused && read ? 0 : 3;
        },
        {std::chrono::seconds(20)});
    // Tested before the exit code, so that a wait on the pipe is reported as such.
    ASSERT_FALSE(end.pastTime) << "a check waited on the pipe: " << end.Describe();
    EXPECT_EQ(end.Code(), 0) << end.Describe();
    fs::remove_all(folder);
}

} // namespace
