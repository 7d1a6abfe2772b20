// Tests of unpacking a DOCX package: entries in their folders, and names that leave the folder
// refused.
#include "converter/package_unzip.h"

#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>

#include "docx_builder.h"
#include "platform/atomic_file.h"
#include "raw_packages.h"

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

using testing::RawEntry;
using testing::RawZip;

TEST(UnzipPackage, RefusesAbsoluteNamesAndLinksAsStored)
{
    TempFolder temp;
    const wxString escape = temp.path + "escape.txt";
    const std::string absolute(escape.utf8_str().data());
    struct Case {
        const char* what;
        std::vector<RawEntry> entries;
        bool unpacks;
    };
    const Case cases[] = {
        {"plain", {{"word/document.xml", "<d/>", 0100644}}, true},
        {"absolute", {{"word/document.xml", "<d/>", 0}, {absolute, "x", 0}}, false},
        {"backslash absolute", {{"\\escape.txt", "x", 0}}, false},
        {"drive", {{"C:/escape.txt", "x", 0}}, false},
        {"climbing with backslashes", {{"word\\..\\..\\escape.txt", "x", 0}}, false},
        {"link", {{"word/document.xml", "/etc/passwd", 0120777}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString out = temp.path + "out/";
        wxFileName::Rmdir(out, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxFileName::Mkdir(out));
        ASSERT_TRUE(WriteFileAtomically(temp.path + "raw.docx", RawZip(c.entries)));
        EXPECT_EQ(UnzipPackage(temp.path + "raw.docx", out), c.unpacks);
        EXPECT_FALSE(wxFileName::Exists(escape));
        EXPECT_EQ(wxFileName::FileExists(out + "word/document.xml"), c.unpacks);
    }
}

// Bytes written as hexadecimal pairs; spaces between them are ignored.
std::string HexBytes(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] != ' ') {
            bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            ++i;
        }
    }
    return bytes;
}

// A package in the zip64 layout (every size, offset and count the classic records hold reads
// 0xFFFFFFFF or 0xFFFF, the true ones in the zip64 fields) is read as small as it is: neither
// refused for its placeholders nor unpacked wrong.
TEST(UnzipPackage, ReadsTheZip64Layout)
{
    // One stored entry "a.xml" holding "<a/>", record by record.
    const std::string fixture = HexBytes(
        // local header: version 4.5, stored, CRC, sizes in the extra field
        "504b0304 2d00 0000 0000 00000000 d41cd101 ffffffff ffffffff 0500 1400"
        "612e786d6c 0100 1000 0400000000000000 0400000000000000 3c612f3e"
        // central directory entry at 59: sizes and local header offset in the extra field
        "504b0102 2d00 2d00 0000 0000 00000000 d41cd101 ffffffff ffffffff 0500 1c00 0000"
        "0000 0000 00000000 ffffffff 612e786d6c 0100 1800 0400000000000000"
        "0400000000000000 0000000000000000"
        // zip64 end record at 138: one entry, a directory of 79 bytes at 59
        "504b0606 2c00000000000000 2d00 2d00 00000000 00000000 0100000000000000"
        "0100000000000000 4f00000000000000 3b00000000000000"
        // its locator, then the classic end record of placeholders
        "504b0607 00000000 8a00000000000000 01000000"
        "504b0506 0000 0000 ffff ffff ffffffff ffffffff 0000");
    EXPECT_EQ(RawZip({{"a.xml", "<a/>"}}, true), fixture);

    TempFolder temp;
    const testing::ZipEntries parts = {
        {"[Content_Types].xml", "<Types/>"},
        {"word/document.xml", testing::DocumentXml(testing::Paragraph({"Текст"}))},
        {"word/media/image1.png", std::string(70000, 'p')},
        {"empty.bin", ""}};
    std::vector<RawEntry> entries;
    for (const auto& [name, data] : parts) {
        entries.push_back({name, data});
    }
    for (const auto& [what, package, expected] :
         {std::tuple{"fixture", fixture, testing::ZipEntries{{"a.xml", "<a/>"}}},
          std::tuple{"round trip", RawZip(entries, true), parts}}) {
        SCOPED_TRACE(what);
        const wxString out = temp.path + "out/";
        wxFileName::Rmdir(out, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxFileName::Mkdir(out));
        ASSERT_TRUE(WriteFileAtomically(temp.path + "zip64.docx", package));
        UnzipFailure failure;
        ASSERT_TRUE(UnzipPackage(temp.path + "zip64.docx", out, UnzipLimits(), &failure))
            << DescribeUnzipFailure(failure, "zip64.docx");
        for (const auto& [name, data] : expected) {
            std::string bytes;
            ASSERT_TRUE(ReadWholeFile(out + wxString::FromUTF8(name), bytes)) << name;
            EXPECT_EQ(bytes, data) << name;
        }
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
        std::string name = "f";
        name += std::to_string(i);
        many.emplace_back(name, "x");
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

namespace varek {
namespace {

// The package `zip` with every size declared for the entry of `actual` unpacked bytes
// changed to `declared`, in its local header and in its central directory.
std::string WithDeclaredSize(std::string zip, std::uint32_t actual, std::uint32_t declared)
{
    const auto patch = [&](const std::string& signature, size_t offset) {
        for (size_t at = zip.find(signature); at != std::string::npos;
             at = zip.find(signature, at + 4)) {
            std::string bytes;
            testing::Put32(bytes, actual);
            if (zip.compare(at + offset, 4, bytes) == 0) {
                std::string replaced;
                testing::Put32(replaced, declared);
                zip.replace(at + offset, 4, replaced);
            }
        }
    };
    patch(std::string("PK\x03\x04", 4), 22);
    patch(std::string("PK\x01\x02", 4), 24);
    return zip;
}

// The names below `folder`, at any depth.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString found;
    wxDir::GetAllFiles(folder, &found, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    return std::vector<wxString>(found.begin(), found.end());
}

// The sizes a package declares are checked before anything is unpacked: a package that
// declares more than its limits, or a hundred megabytes from a small file, is refused with
// nothing written; one whose part unpacks to more than it declares is stopped there.
TEST(UnzipPackage, RefusesByDeclaredSizesBeforeUnpackingAndByActualOnesWhileUnpacking)
{
    TempFolder temp;
    const std::string zeros(4 << 20, '\0');
    ASSERT_TRUE(WriteZip(temp.path + "bomb.docx", {{"word/document.xml", "<d/>"},
                                                   {"customXml/a.xml", zeros},
                                                   {"customXml/b.xml", zeros},
                                                   {"customXml/c.xml", zeros}}));
    std::string packed;
    ASSERT_TRUE(ReadWholeFile(temp.path + "bomb.docx", packed));
    struct Case {
        const char* what;
        std::string package;
        UnzipLimits limits;
        UnzipFailure::Kind kind;
        const char* part;
    };
    UnzipLimits small;
    small.maxTotalBytes = 8 << 20;
    UnzipLimits smallParts;
    smallParts.maxXmlEntryBytes = 2 << 20;
    UnzipLimits dense;
    dense.denseFloorBytes = 1 << 20;
    const Case cases[] = {
        {"more than the package may unpack to", packed, small, UnzipFailure::Kind::PackageTooLarge,
         ""},
        {"a part larger than a part may be", packed, smallParts, UnzipFailure::Kind::PartTooLarge,
         "customXml/a.xml"},
        {"many times the file's size", packed, dense, UnzipFailure::Kind::TooDense, ""},
        {"a part declared smaller than it is", WithDeclaredSize(packed, 4 << 20, 1000),
         UnzipLimits(), UnzipFailure::Kind::LargerThanDeclared, "customXml/a.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString out = temp.path + "out/";
        wxFileName::Rmdir(out, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxFileName::Mkdir(out));
        ASSERT_TRUE(WriteFileAtomically(temp.path + "case.docx", c.package));
        UnzipFailure failure;
        EXPECT_FALSE(UnzipPackage(temp.path + "case.docx", out, c.limits, &failure));
        EXPECT_EQ(failure.kind, c.kind);
        EXPECT_EQ(failure.part, c.part);
        if (c.kind == UnzipFailure::Kind::LargerThanDeclared) {
            // Stopped at the first piece past the declared size.
            EXPECT_LT(wxFileName::GetSize(out + "customXml/a.xml"), wxULongLong(1 << 17));
        } else {
            EXPECT_TRUE(FilesBelow(out).empty()) << FilesBelow(out).front();
        }
    }
    UnzipFailure failure;
    failure.kind = UnzipFailure::Kind::TooDense;
    failure.declared = 12 << 20;
    failure.packed = 40 << 10;
    EXPECT_EQ(DescribeUnzipFailure(failure, "in.docx"),
              "in.docx was refused: its 40 KB would unpack to 12.0 MB, more than 200 times its "
              "size, which no document needs");
}

} // namespace
} // namespace varek
