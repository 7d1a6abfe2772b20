// docx2kvr run as a user runs it, under the limits a shell sets: a file-size limit it must
// fail under cleanly, and memory and processor time that a document made to cost more than
// its size must not exhaust.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "docx_builder.h"
#include "tests/support/limited_process.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

// The names in `folder`, sorted.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// docx2kvr as a user starts it under `ulimit -f`, with a limit that stops the unpacking of the
// document and one that lets the unpacking through and stops the template: each time it tells
// why on its error output, ends with a failure code of its own (not ended by the kernel's
// signal) and leaves nothing behind, neither a part of the template nor an unpacked part.
TEST(Docx2kvrProgram, UnderAFileSizeLimitItTellsFailsAndLeavesNoPartialFile)
{
    const std::string program = VAREK_BINARY_DIR "/converter/docx2kvr";
    ASSERT_TRUE(fs::exists(program));
    testing::TempFolder temp;
    const fs::path folder(temp.path.utf8_string());
    fs::create_directories(folder / "work");
    fs::create_directories(folder / "tmp");
    std::string body;
    for (int i = 0; i < 2000; ++i) {
        body += testing::Paragraph({"Пункт " + std::to_string(i) + ". Текст договора поставки."});
    }
    const fs::path input = folder / "work" / "big.docx";
    ASSERT_TRUE(testing::WriteDocx(wxString::FromUTF8(input.string()), body));
    const std::map<std::string, std::string> environment = {
        {"TMPDIR", (folder / "tmp").string()},
        {"XDG_DATA_HOME", (folder / "data").string()},
        {"VAREK_MESSAGES_TO_STDERR", "1"},
        {"DISPLAY", ""},
        {"WAYLAND_DISPLAY", ""},
    };
    const std::string errors = (folder / "errors.txt").string();
    const auto run = [&](rlim_t limit) {
        testing::LimitedProcess process({program, input.string()}, environment, limit, errors);
        EXPECT_TRUE(process.WaitForEnd(std::chrono::seconds(60)));
        return std::pair{process.EndStatus(), process.Errors()};
    };

    // Without a limit: the sizes of the largest unpacked part and of the template.
    const auto [fine, fineErrors] = run(RLIM_INFINITY);
    ASSERT_TRUE(WIFEXITED(fine) && WEXITSTATUS(fine) == 0) << fineErrors;
    const auto templateBytes = fs::file_size(folder / "work" / "big.kvr");
    const auto partBytes = testing::DocumentXml(body).size();
    ASSERT_LT(partBytes + 8192, templateBytes);
    fs::remove(folder / "work" / "big.kvr");

    for (const rlim_t limit : {rlim_t{4096}, static_cast<rlim_t>(partBytes + 4096)}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        const auto [status, told] = run(limit);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_NE(WEXITSTATUS(status), 0);
        EXPECT_NE(told.find("big."), std::string::npos) << told;
        EXPECT_EQ(Listing(folder / "work"), std::vector<std::string>{"big.docx"});
        EXPECT_TRUE(Listing(folder / "tmp").empty());
    }
}

// A numbering part whose nine levels hold `placeholders` number placeholders in all
// ("%1.%2.%1." ...), each level's picture naming that level and those above it.
std::string ManyPlaceholderNumbering(int placeholders)
{
    std::string levels;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        std::string picture;
        for (int k = 0; k < placeholders / 9; ++k) {
            picture += "%" + std::to_string(k % (ilvl + 1) + 1) + ".";
        }
        levels += testing::ListLevelXml(ilvl, "decimal", picture);
    }
    return testing::PartXml("numbering", "<w:abstractNum w:abstractNumId=\"0\">" + levels +
                                             "</w:abstractNum><w:num w:numId=\"1\">"
                                             "<w:abstractNumId w:val=\"0\"/></w:num>");
}

// A list whose pictures hold 180 000 placeholders over 2 000 paragraphs would write about a
// gigabyte of labels, and a lookup per placeholder of a picture copied whole would take
// minutes: the converter cuts each label, says so once, and stays within a few hundred
// megabytes of address space and a minute of processor time (a tenth of which it needs).
TEST(Docx2kvrProgram, ListPicturesOfManyPlaceholdersStayWithinMemoryAndTime)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    const std::string program = VAREK_BINARY_DIR "/converter/docx2kvr";
    ASSERT_TRUE(fs::exists(program));
    testing::TempFolder temp;
    const fs::path folder(temp.path.utf8_string());
    std::string body;
    for (int i = 0; i < 2000; ++i) {
        body += testing::ListedParagraph("Item " + std::to_string(i), 1, i % 9);
    }
    const fs::path input = folder / "labels.docx";
    ASSERT_TRUE(testing::WriteDocx(wxString::FromUTF8(input.string()), body, "",
                                   {{"word/numbering.xml", ManyPlaceholderNumbering(180000)}}));
    const std::map<std::string, std::string> environment = {
        {"XDG_DATA_HOME", (folder / "data").string()},
        {"VAREK_MESSAGES_TO_STDERR", "1"},
        {"DISPLAY", ""},
        {"WAYLAND_DISPLAY", ""},
    };
    constexpr rlim_t kAddressSpace = rlim_t{768} << 20;
    testing::LimitedProcess process({program, input.string()}, environment, RLIM_INFINITY,
                                    (folder / "errors.txt").string(),
                                    {{RLIMIT_AS, kAddressSpace}, {RLIMIT_CPU, 60}});
    ASSERT_TRUE(process.WaitForEnd(std::chrono::seconds(300)));
    const int status = process.EndStatus();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << process.Errors();
    const std::string told = process.Errors();
    EXPECT_NE(told.find("2000 list labels longer than 300 characters were cut to 300 (the first "
                        "in \"Item 0\")."),
              std::string::npos)
        << told;
    EXPECT_LT(told.size(), 4096u);
    // Each label holds at most 300 characters.
    EXPECT_LT(fs::file_size(folder / "labels.kvr"), 2000u * 4 * 400 + (1u << 20));
}

// A package whose document is one paragraph, with `copies` more entries of `bytes` zeros each,
// named as XML parts. The zeros are packed once and copied packed, so that the package costs
// the test no more than packing them once.
bool WriteZipBomb(const wxString& path, int copies, size_t bytes)
{
    const wxString one = path + ".one";
    if (!testing::WriteZip(one, {{"customXml/item.xml", std::string(bytes, '\0')}})) {
        return false;
    }
    bool ok = false;
    {
        wxFFileOutputStream file(path);
        wxZipOutputStream zip(file);
        const std::string document = testing::DocumentXml(testing::Paragraph({"Text"}));
        ok = zip.PutNextEntry("word/document.xml") &&
             zip.Write(document.data(), document.size()).IsOk();
        for (int i = 0; ok && i < copies; ++i) {
            wxFFileInputStream in(one);
            wxZipInputStream source(in);
            std::unique_ptr<wxZipEntry> entry(source.GetNextEntry());
            if (!entry) {
                ok = false;
                break;
            }
            entry->SetName(wxString::Format("customXml/item%d.xml", i));
            ok = zip.CopyEntry(entry.release(), source);
        }
        ok = zip.Close() && file.Close() && ok;
    }
    wxRemoveFile(one);
    return ok;
}

// A package whose `part` ("numbering" or "styles") is about `megabytes` MB of small elements,
// packed to a few per cent of that, and whose document uses it.
bool WriteLargePartDocx(const wxString& path, const std::string& part, size_t megabytes)
{
    std::string xml;
    xml.reserve((megabytes << 20) + 4096);
    if (part == "numbering") {
        std::string levels;
        for (int ilvl = 0; ilvl < 9; ++ilvl) {
            levels += testing::ListLevelXml(ilvl, "decimal", "%" + std::to_string(ilvl + 1) + ".",
                                            720 * (ilvl + 1));
        }
        for (int id = 0; xml.size() < (megabytes << 20); ++id) {
            xml += "<w:abstractNum w:abstractNumId=\"" + std::to_string(id) + "\">" + levels +
                   "</w:abstractNum>";
        }
        xml += "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>";
    } else {
        for (int id = 0; xml.size() < (megabytes << 20); ++id) {
            const std::string n = std::to_string(id);
            xml += "<w:style w:type=\"paragraph\" w:styleId=\"S" + n + "\"><w:name w:val=\"Style " +
                   n +
                   "\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing w:after=\"120\"/>"
                   "<w:jc w:val=\"left\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"24\"/></w:rPr>"
                   "</w:style>";
        }
    }
    std::string body;
    for (int i = 0; i < 100; ++i) {
        body += testing::ListedParagraph("Item " + std::to_string(i), 1, 0);
    }
    // One part of each name: a package naming a part twice has the first one read.
    if (part == "styles") {
        return testing::WriteDocx(path, body, xml);
    }
    return testing::WriteDocx(path, body, "",
                              {{"word/" + part + ".xml", testing::PartXml(part, xml)}});
}

// Small packages made to cost far more than their size: a numbering part of 94 MB and a
// styles part of 37 MB (each packed to a megabyte or two), whose trees would take gigabytes,
// and a zip bomb of 1 000 entries of 10 MB of zeros. docx2kvr refuses each, saying which part
// and why, within 10 s of processor time and 300 MB; the bomb before anything is unpacked:
// under a file-size limit of 4 KB, an entry begun would fail its writing instead.
TEST(Docx2kvrProgram, HostilePackagesAreRefusedWithinTimeAndMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer takes more memory than the limit";
#endif
    const std::string program = VAREK_BINARY_DIR "/converter/docx2kvr";
    ASSERT_TRUE(fs::exists(program));
    testing::TempFolder temp;
    const fs::path folder(temp.path.utf8_string());
    struct Case {
        const char* what;
        const char* file;
        std::function<bool(const wxString&)> make;
        const char* told;
        rlim_t fileSizeLimit;
    };
    const Case cases[] = {
        {"a numbering part of 94 MB", "numbering.docx",
         [](const wxString& path) { return WriteLargePartDocx(path, "numbering", 94); },
         "numbering.docx cannot be converted: reading its part word/numbering.xml would take "
         "more than the 160 MB of memory a document's parts may take.",
         RLIM_INFINITY},
        {"a styles part of 37 MB", "styles.docx",
         [](const wxString& path) { return WriteLargePartDocx(path, "styles", 37); },
         "styles.docx cannot be converted: reading its part word/styles.xml would take more "
         "than the 160 MB of memory a document's parts may take.",
         RLIM_INFINITY},
        {"a zip bomb", "bomb.docx",
         [](const wxString& path) { return WriteZipBomb(path, 1000, 10 << 20); },
         "bomb.docx was refused: its parts would unpack to 10000.0 MB, more than the 1024 MB a "
         "document may take",
         4096},
    };
    const std::map<std::string, std::string> environment = {
        {"XDG_DATA_HOME", (folder / "data").string()},
        {"VAREK_MESSAGES_TO_STDERR", "1"},
        {"DISPLAY", ""},
        {"WAYLAND_DISPLAY", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path input = folder / c.file;
        ASSERT_TRUE(c.make(wxString::FromUTF8(input.string())));
        EXPECT_LT(fs::file_size(input), 12u << 20);
        testing::LimitedProcess process({program, input.string()}, environment, c.fileSizeLimit,
                                        (folder / "errors.txt").string(), {{RLIMIT_CPU, 10}},
                                        {std::chrono::seconds(120), rlim_t{300} << 20});
        ASSERT_TRUE(process.WaitForEnd(std::chrono::seconds(120)));
        ASSERT_TRUE(process.End().Exited()) << process.End().Describe();
        EXPECT_EQ(process.End().Code(), 1);
        const std::string told = process.Errors();
        EXPECT_EQ(told, input.parent_path().string() + "/" + c.told + "\n");
        // Neither a template nor a part of one is left beside the document.
        std::vector<std::string> left{"data", "errors.txt", c.file};
        std::sort(left.begin(), left.end());
        EXPECT_EQ(Listing(folder), left);
        EXPECT_TRUE(Listing(folder / "data" / "varekdocs" / "docx2kvr").empty());
        fs::remove(input);
    }
}

} // namespace
} // namespace varek
