// Tests of writing a file in one piece under signals, failures and links.
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/termination_cleanup.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "tests/support/limited_process.h"
#include "tests/support/mapped_resident.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("varek_atomic_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    wxString path = wxString::FromUTF8((dir / "Договор.kvr").string());
    ASSERT_TRUE(varek::WriteFileAtomically(path, "old"));
    ASSERT_TRUE(varek::WriteFileAtomically(path, std::string("new\0bytes", 9)));
    std::string bytes;
    ASSERT_TRUE(varek::ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, std::string("new\0bytes", 9));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A program ended by a signal while it writes a file leaves the old file whole, and neither
// the temporary nor the work folder it registered; it still ends by that signal.
TEST_F(AtomicFileTest, ASignalThatEndsTheProgramLeavesNoTemporaryBehind)
{
    const std::string path = (dir / "ended.kvr").string();
    ASSERT_TRUE(varek::WriteFileAtomically(wxString::FromUTF8(path), "old"));
    const fs::path work = dir / "work";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGABRT}) {
        SCOPED_TRACE(signal);
        fs::create_directories(work / "word" / "_rels");
        std::FILE* part = std::fopen((work / "word" / "_rels" / "a.rels").c_str(), "w");
        ASSERT_TRUE(part);
        std::fclose(part);
        const varek::testing::ProcessEnd end = varek::testing::RunLimited([&] {
            varek::RemoveTemporariesOnTermination();
            const varek::RemovalOnTermination folder(work.string(), true);
            const bool written = varek::WriteFileAtomically(
                wxString::FromUTF8(path), [signal](const varek::FileChunkWriter& write) {
                    return write(std::string(100000, 'n')) && ::raise(signal) == 0;
                });
            return written ? 3 : 4; // not reached: the signal ends the program
        });
        EXPECT_TRUE(end.Signalled(signal)) << end.Describe();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir)) {
            left.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(left, std::vector<std::string>{"ended.kvr"});
        std::string bytes;
        ASSERT_TRUE(varek::ReadWholeFile(wxString::FromUTF8(path), bytes));
        EXPECT_EQ(bytes, "old");
    }
}

TEST_F(AtomicFileTest, BytesMadeWhileWritingArriveInOrderOrNotAtAll)
{
    wxString path = wxString::FromUTF8((dir / "made.kvr").string());
    ASSERT_TRUE(varek::WriteFileAtomically(path, "old"));
    ASSERT_TRUE(varek::WriteFileAtomically(path, [](const varek::FileChunkWriter& write) {
        return write("first ") && write(std::string_view("\0mid", 4)) && write("") &&
               write(std::string(70000, 'z'));
    }));
    std::string bytes;
    ASSERT_TRUE(varek::ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "first " + std::string("\0mid", 4) + std::string(70000, 'z'));

    // A producer that fails half-way leaves the previous file whole and no temporary.
    wxString error;
    EXPECT_FALSE(varek::WriteFileAtomically(
        path,
        [](const varek::FileChunkWriter& write) {
            if (!write("partial")) {
                return false;
            }
            errno = ENOSPC;
            return false;
        },
        &error));
    EXPECT_TRUE(error.Contains(path));
    ASSERT_TRUE(varek::ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "first " + std::string("\0mid", 4) + std::string(70000, 'z'));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // So does one that throws: the exception reaches the caller.
    EXPECT_THROW((void)varek::WriteFileAtomically(path,
                                                  [](const varek::FileChunkWriter& write) -> bool {
                                                      (void)write("partial");
                                                      throw std::runtime_error("stopped");
                                                  }),
                 std::runtime_error);
    ASSERT_TRUE(varek::ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes.size(), 6 + 4 + 70000u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A field known only at the end is written over its placeholder, among bytes already in the
// file; bytes past those written are refused, and the file then stays as it was.
TEST_F(AtomicFileTest, PatchesGoOverBytesAlreadyWritten)
{
    const wxString path = wxString::FromUTF8((dir / "patched.kvr").string());
    ASSERT_TRUE(varek::WriteFileAtomically(path, "old"));
    const std::string head = "count=????;";
    const std::string tail(70000, 'z');
    const std::uint64_t size = head.size() + tail.size();
    struct Case {
        std::uint64_t offset;
        std::string bytes;
        bool ok;
    };
    const Case cases[] = {
        {6, "1234", true},  {0, "C", true},           {size - 1, "!", true},
        {size, "x", false}, {size - 2, "xyz", false},
    };
    std::string expected = "old";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        int code = 0;
        const bool written = varek::WriteFileAtomically(
            path, [&](const varek::FileChunkWriter& write, const varek::FilePatchWriter& patch) {
                if (!write(head) || !write(tail)) {
                    return false;
                }
                const bool patched = patch(c.offset, c.bytes);
                code = errno;
                return patched;
            });
        EXPECT_EQ(written, c.ok);
        if (c.ok) {
            expected = head + tail;
            expected.replace(c.offset, c.bytes.size(), c.bytes);
        } else {
            EXPECT_EQ(code, EINVAL);
        }
        std::string bytes;
        ASSERT_TRUE(varek::ReadWholeFile(path, bytes));
        EXPECT_TRUE(bytes == expected);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
}

TEST_F(AtomicFileTest, FailureInAMissingFolderIsReported)
{
    wxString error;
    wxString path = wxString::FromUTF8((dir / "no" / "such.kvr").string());
    EXPECT_FALSE(varek::WriteFileAtomically(path, "x", &error));
    EXPECT_FALSE(error.empty());
    std::string bytes;
    EXPECT_FALSE(varek::ReadWholeFile(path, bytes));
}

std::string Read(const fs::path& path)
{
    std::string bytes;
    EXPECT_TRUE(varek::ReadWholeFile(wxString::FromUTF8(path.string()), bytes));
    return bytes;
}

mode_t ModeOf(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

// Under `ulimit -f`, in a process that ignores the limit's signal as both programs do from
// their start (the programs' own tests check that they do), a save that would pass the limit
// fails with its reason and leaves the old file and no temporary. Run in a child, whose limit
// is its own.
TEST_F(AtomicFileTest, ASaveBeyondTheFileSizeLimitFailsWithItsReasonAndLeavesTheOldFile)
{
    const fs::path file = dir / "letter.kvr";
    std::ofstream(file, std::ios::binary) << "old";
    const varek::testing::ProcessEnd end = varek::testing::RunLimited([&file] {
        varek::IgnoreFileSizeLimitSignal();
        const rlimit limit{4096, 4096};
        wxString error;
        const bool saved = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                           varek::WriteFileAtomically(wxString::FromUTF8(file.string()),
                                                      std::string(65536, 'x'), &error);
        const bool told = error.Contains("letter.kvr") && error.Contains(std::strerror(EFBIG));
        return !saved && told ? 0 : 3;
    });
    ASSERT_TRUE(end.Exited()) << end.Describe();
    EXPECT_EQ(end.Code(), 0) << "the save did not fail with its reason";
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "a temporary file was left";
}

TEST_F(AtomicFileTest, TheNewFileKeepsTheOldPermissionBits)
{
    for (mode_t mode : {0600, 0640, 0644, 0664, 0755}) {
        fs::path path = dir / "Список.lst";
        ASSERT_TRUE(varek::WriteFileAtomically(wxString::FromUTF8(path.string()), "old"));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(varek::WriteFileAtomically(wxString::FromUTF8(path.string()), "new"));
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(Read(path), "new");
    }
}

TEST_F(AtomicFileTest, AReadOnlyFileIsRefusedByNameAndLeftAsItWas)
{
    fs::path path = dir / "Договор.kvr";
    wxString name = wxString::FromUTF8(path.string());
    ASSERT_TRUE(varek::WriteFileAtomically(name, "old"));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    wxString error;
    EXPECT_FALSE(varek::WriteFileAtomically(name, "new", &error));
    EXPECT_TRUE(error.Contains(name)) << error;
    EXPECT_TRUE(error.Contains("read-only")) << error;
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, ALinkIsKeptAndItsTargetReplaced)
{
    // A chain of links, one relative and one absolute, into a shared folder.
    fs::create_directories(dir / "shared");
    fs::path target = dir / "shared" / "Письмо.kvr";
    ASSERT_TRUE(varek::WriteFileAtomically(wxString::FromUTF8(target.string()), "old"));
    ASSERT_EQ(::chmod(target.c_str(), 0660), 0);
    fs::create_symlink("shared/Письмо.kvr", dir / "middle.kvr");
    fs::create_symlink(dir / "middle.kvr", dir / "mine.kvr");

    ASSERT_TRUE(varek::WriteFileAtomically(wxString::FromUTF8((dir / "mine.kvr").string()), "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "mine.kvr"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle.kvr"));
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(ModeOf(target), 0660u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shared"), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, ALinkToAMissingFileCreatesItsTarget)
{
    fs::create_symlink("made.kvr", dir / "link.kvr");
    ASSERT_TRUE(varek::WriteFileAtomically(wxString::FromUTF8((dir / "link.kvr").string()), "x"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.kvr"));
    EXPECT_EQ(Read(dir / "made.kvr"), "x");
}

TEST_F(AtomicFileTest, ALinkLoopIsReported)
{
    fs::create_symlink("b.kvr", dir / "a.kvr");
    fs::create_symlink("a.kvr", dir / "b.kvr");
    wxString error;
    EXPECT_FALSE(
        varek::WriteFileAtomically(wxString::FromUTF8((dir / "a.kvr").string()), "x", &error));
    EXPECT_TRUE(error.Contains("a.kvr")) << error;
}

// Saves killed half-way leave their temporaries; the next save into the folder removes those
// of our own making that are older than this program, and nothing else.
// A new file is written only where nothing stands at its path when it would be moved there,
// also something that appeared while its bytes were being written: that is left as it is,
// and no temporary stays behind.
TEST_F(AtomicFileTest, ANewFileNeverReplacesWhatStandsAtItsPath)
{
    const fs::path path = dir / "Договор.kvr";
    struct Case {
        const char* what;
        bool early; // made before the write begins, else while its bytes are written
        void (*make)(const fs::path& at);
        fs::file_type kept; // what stands at the path afterwards
    };
    const Case cases[] = {
        {"nothing", false, nullptr, fs::file_type::regular},
        {"a file", true, [](const fs::path& at) { std::ofstream(at) << "user's"; },
         fs::file_type::regular},
        {"a file made meanwhile", false, [](const fs::path& at) { std::ofstream(at) << "user's"; },
         fs::file_type::regular},
        {"a link to nowhere made meanwhile", false,
         [](const fs::path& at) { fs::create_symlink("gone.kvr", at); }, fs::file_type::symlink},
        {"a folder made meanwhile", false, [](const fs::path& at) { fs::create_directory(at); },
         fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.early) {
            c.make(path);
        }
        bool existed = true;
        wxString error;
        const bool written = varek::WriteNewFileAtomically(
            wxString::FromUTF8(path.string()),
            [&](const varek::FileChunkWriter& write, const varek::FilePatchWriter& patch) {
                if (!c.early && c.make) {
                    c.make(path);
                }
                return write("new bytes") && patch(0, "N");
            },
            existed, &error);
        EXPECT_EQ(written, c.make == nullptr);
        EXPECT_EQ(existed, c.make != nullptr);
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{path.filename().string()});
        if (!c.make) {
            EXPECT_EQ(Read(path), "New bytes");
            continue;
        }
        EXPECT_EQ(error, "The file " + wxString::FromUTF8(path.string()) +
                             " exists already and was left as it is.");
        EXPECT_EQ(fs::symlink_status(path).type(), c.kept);
        if (c.kept == fs::file_type::regular) {
            EXPECT_EQ(Read(path), "user's");
        }
        EXPECT_FALSE(fs::exists(dir / "gone.kvr"));
    }
}

TEST_F(AtomicFileTest, ASaveRemovesTemporariesOfInterruptedSaves)
{
    struct Case {
        const char* name;
        bool folder;
        bool old;
        bool kept;
    };
    const Case cases[] = {
        {".Договор.kvr.varek-Ab12Cd", false, true, false},
        {".a.lst.varek-000000", false, true, false},
        {".a.kvr.varek-Xy34Zw", false, false, true}, // a save running now in another program
        {".profile.backup", false, true, true},
        {"a.kvr.varek-Ab12Cd", false, true, true},
        {".a.kvr.varek-Ab12C", false, true, true},
        {".a.kvr.varek-Ab_2Cd", false, true, true},
        {".d.varek-Ab12Cd", true, true, true},
    };
    const timespec longAgo[2] = {{1577836800, 0}, {1577836800, 0}}; // 2020
    for (const Case& c : cases) {
        const fs::path path = dir / fs::u8path(c.name);
        if (c.folder) {
            fs::create_directory(path);
        } else {
            std::ofstream(path) << "half a template";
        }
        if (c.old) {
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
        }
    }
    ASSERT_TRUE(varek::WriteFileAtomically(wxString::FromUTF8((dir / "b.kvr").string()), "new"));
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(dir / fs::u8path(c.name)), c.kept) << c.name;
    }
    EXPECT_TRUE(fs::exists(dir / "b.kvr"));
}

// Anyone who can write into a shared data folder can put a FIFO or a link to a device where a
// data file is expected: the readers must neither wait for ever nor read without end.
TEST_F(AtomicFileTest, DataFilesAreReadOnlyWhenRegularAndWithinTheirLimit)
{
    const fs::path fifo = dir / "library.ltr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.ltr");
    fs::create_directory(dir / "folder.ltr");
    {
        std::ofstream(dir / "small.ltr") << "12345";
    }
    {
        std::ofstream(dir / "large.ltr") << std::string(3 * 1024 * 1024 + 1, 'x');
    }

    struct Case {
        const char* name;
        varek::DataFileRead expected;
        const char* message; // a part of the message
    } const cases[] = {
        {"small.ltr", varek::DataFileRead::Read, ""},
        {"library.ltr", varek::DataFileRead::Refused, "it is not a regular file."},
        {"zero.ltr", varek::DataFileRead::Refused, "it is not a regular file."},
        {"folder.ltr", varek::DataFileRead::Refused, "it is not a regular file."},
        {"large.ltr", varek::DataFileRead::Refused, "larger than 3 MB"},
        {"absent.ltr", varek::DataFileRead::Missing, "Cannot find "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = wxString::FromUTF8((dir / c.name).string());
        std::string bytes = "stale";
        wxString error;
        EXPECT_EQ(varek::ReadDataFile(path, 3 * 1024 * 1024, bytes, &error), c.expected);
        if (c.expected == varek::DataFileRead::Read) {
            EXPECT_EQ(bytes, "12345");
            varek::MappedFile mapped;
            ASSERT_EQ(varek::MapDataFile(path, 5, mapped), varek::DataFileRead::Read);
            EXPECT_EQ(mapped.Bytes(), "12345");
            varek::MappedFile moved(std::move(mapped));
            EXPECT_EQ(moved.Bytes(), "12345");
            continue;
        }
        EXPECT_TRUE(bytes.empty());
        EXPECT_NE(error.Find(wxString::FromUTF8(c.message)), wxNOT_FOUND) << error;
        EXPECT_NE(error.Find(path), wxNOT_FOUND) << error;
        // The unbounded reader refuses what is not a file as well, without blocking.
        EXPECT_EQ(varek::ReadWholeFile(path, bytes), std::string(c.name) == "large.ltr");
        // Mapping refuses it as reading does, with the same message.
        varek::MappedFile mapped;
        wxString mapError;
        EXPECT_EQ(varek::MapDataFile(path, 3 * 1024 * 1024, mapped, &mapError), c.expected);
        EXPECT_EQ(mapError, error);
        EXPECT_TRUE(mapped.Bytes().empty());
    }
}

TEST(Locale, CyrillicCaseMappingWorks)
{
    wxString text = wxString::FromUTF8("Ёлка и ЯБЛОКО, Tree");
    EXPECT_EQ(text.Upper(), wxString::FromUTF8("ЁЛКА И ЯБЛОКО, TREE"));
    EXPECT_EQ(text.Lower(), wxString::FromUTF8("ёлка и яблоко, tree"));
    EXPECT_TRUE(std::iswalpha(static_cast<wint_t>(wxString::FromUTF8("ж")[0].GetValue())));
}

// A file of the folder AtomicFileTest makes, written for mapping.
class MappedFileTest : public AtomicFileTest {
protected:
    void SetUp() override
    {
        AtomicFileTest::SetUp();
        path = (dir / "table.bin").string();
        // Bytes that tell their own offset, so that a read shows where it read.
        std::string bytes(kSize, '\0');
        for (std::size_t i = 0; i < kSize; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(kSize));
        content = bytes;
    }

    static constexpr std::size_t kSize = 8 * 1024 * 1024;
    std::string path;
    std::string content;
};

// A table mapped for look-ups and read at a few places far apart holds only the pages around
// them resident, not the megabytes the file's pages in memory come in.
TEST_F(MappedFileTest, ScatteredReadsMakeOnlyThePagesAroundThemResident)
{
    varek::MappedFile mapped;
    ASSERT_EQ(varek::MapDataFile(wxString::FromUTF8(path), kSize, mapped, nullptr, nullptr,
                                 varek::MappedReads::Scattered),
              varek::DataFileRead::Read);
    ASSERT_EQ(mapped.Bytes().size(), kSize);
    const std::size_t places[] = {123, 2 * 1024 * 1024 + 5, 5 * 1024 * 1024 + 77, kSize - 1};
    for (const std::size_t at : places)
        EXPECT_EQ(mapped.Bytes()[at], content[at]) << at;
    EXPECT_LE(varek::test::ResidentBytesOfFile(path), std::size_t{1024 * 1024});
}

// ReadAt reads the mapped file's bytes through the file, and nothing outside them.
TEST_F(MappedFileTest, ReadAtReadsTheFilesBytesWithinItsLength)
{
    varek::MappedFile mapped;
    ASSERT_EQ(varek::MapDataFile(wxString::FromUTF8(path), kSize, mapped, nullptr, nullptr,
                                 varek::MappedReads::Scattered),
              varek::DataFileRead::Read);
    const struct {
        std::size_t offset;
        std::size_t count;
        bool read;
    } cases[] = {{0, 0, true},         {0, 4096, true},         {kSize - 10, 10, true},
                 {1000, 300000, true}, {kSize - 10, 11, false}, {kSize + 1, 0, false},
                 {kSize, 0, true}};
    for (const auto& c : cases) {
        std::string bytes(c.count, '\0');
        EXPECT_EQ(mapped.ReadAt(c.offset, bytes.data(), c.count), c.read) << c.offset;
        if (c.read) {
            EXPECT_EQ(bytes, content.substr(c.offset, c.count)) << c.offset;
        }
    }
    EXPECT_EQ(varek::test::ResidentBytesOfFile(path), 0u);
    // A file cut short after it was mapped reads short: refused, not padded.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kSize / 2)), 0);
    std::string tail(100, '\0');
    EXPECT_FALSE(mapped.ReadAt(kSize - 100, tail.data(), tail.size()));
    // A moved mapping reads on.
    varek::MappedFile moved(std::move(mapped));
    std::string head(16, '\0');
    EXPECT_TRUE(moved.ReadAt(0, head.data(), head.size()));
    EXPECT_EQ(head, content.substr(0, 16));
}

} // namespace
