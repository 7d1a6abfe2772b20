#include "converter/package_unzip.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>

#include "docx_builder.h"
#include "platform/atomic_file.h"

namespace varek {
namespace {

using testing::TempFolder;
using testing::WriteZip;

TEST(UnzipPackage, UnpacksEntriesWithTheirFolders)
{
    TempFolder temp;
    ASSERT_TRUE(WriteZip(temp.path + "p.docx", {{"word/document.xml", "<d/>"},
                                                {"docProps/", ""},
                                                {"[Content_Types].xml", "<Types/>"},
                                                {"empty.bin", ""}}));
    wxString out = temp.path + "out/";
    ASSERT_TRUE(wxFileName::Mkdir(out));
    ASSERT_TRUE(UnzipPackage(temp.path + "p.docx", out));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(out + "word/document.xml", bytes));
    EXPECT_EQ(bytes, "<d/>");
    EXPECT_TRUE(wxFileName::DirExists(out + "docProps"));
    EXPECT_TRUE(wxFileName::FileExists(out + "empty.bin"));
}

TEST(UnzipPackage, RefusesWhatIsNoPackageOrLeavesTheFolder)
{
    TempFolder temp;
    const wxString outside = temp.path + "escaped.txt";
    struct Case {
        const char* what;
        testing::ZipEntries entries;
    };
    const Case cases[] = {
        {"climbing name", {{"word/document.xml", "<d/>"}, {"../escaped.txt", "x"}}},
        {"climbing inside", {{"word/../../escaped.txt", "x"}}},
        {"backslashes", {{"word\\..\\..\\escaped.txt", "x"}}},
        {"empty package", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxString out = temp.path + "out/";
        wxFileName::Rmdir(out, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxFileName::Mkdir(out));
        ASSERT_TRUE(WriteZip(temp.path + "p.docx", c.entries));
        EXPECT_FALSE(UnzipPackage(temp.path + "p.docx", out));
        EXPECT_FALSE(wxFileName::FileExists(outside));
    }
    ASSERT_TRUE(WriteFileAtomically(temp.path + "text.docx", "not a zip package"));
    EXPECT_FALSE(UnzipPackage(temp.path + "text.docx", temp.path + "out/"));
    EXPECT_FALSE(UnzipPackage(temp.path + "missing.docx", temp.path + "out/"));
}

// A link entry never becomes a link: refused, or unpacked as a plain file holding the target.
TEST(UnzipPackage, NeverCreatesLinks)
{
    TempFolder temp;
    {
        wxFFileOutputStream file(temp.path + "link.docx");
        wxZipOutputStream zip(file);
        auto* entry = new wxZipEntry("word/document.xml");
        entry->SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
        entry->SetExternalAttributes((0120777u) << 16);
        zip.PutNextEntry(entry);
        zip.Write("/etc/passwd", 11);
        ASSERT_TRUE(zip.Close());
    }
    ASSERT_TRUE(wxFileName::Mkdir(temp.path + "out"));
    UnzipPackage(temp.path + "link.docx", temp.path + "out/");
    struct stat info {};
    wxString unpacked = temp.path + "out/word/document.xml";
    if (::lstat(unpacked.utf8_str().data(), &info) == 0) {
        EXPECT_TRUE(S_ISREG(info.st_mode));
    }
}

TEST(UnzipPackage, StopsAtTheLimits)
{
    TempFolder temp;
    ASSERT_TRUE(wxFileName::Mkdir(temp.path + "out"));
    // A small package that unpacks to 8 MB: the bytes written are counted, not the sizes
    // the package claims.
    ASSERT_TRUE(
        WriteZip(temp.path + "bomb.docx", {{"word/document.xml", std::string(8 << 20, 0)}}));
    UnzipLimits limits;
    limits.maxTotalBytes = 1 << 20;
    EXPECT_FALSE(UnzipPackage(temp.path + "bomb.docx", temp.path + "out/", limits));
    limits = UnzipLimits();
    limits.maxXmlEntryBytes = 1 << 20;
    EXPECT_FALSE(UnzipPackage(temp.path + "bomb.docx", temp.path + "out/", limits));
    EXPECT_LT(wxFileName::GetSize(temp.path + "bomb.docx"), wxULongLong(100000));

    testing::ZipEntries many;
    for (int i = 0; i < 20; ++i) {
        many.emplace_back("f" + std::to_string(i), "x");
    }
    ASSERT_TRUE(WriteZip(temp.path + "many.docx", many));
    limits = UnzipLimits();
    limits.maxEntries = 10;
    EXPECT_FALSE(UnzipPackage(temp.path + "many.docx", temp.path + "out/", limits));
    limits.maxEntries = 20;
    EXPECT_TRUE(UnzipPackage(temp.path + "many.docx", temp.path + "out/", limits));
}

} // namespace
} // namespace varek
