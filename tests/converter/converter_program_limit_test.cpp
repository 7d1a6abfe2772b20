// docx2kvr run as a user runs it, under the limits a shell sets: a file-size limit it must
// fail under cleanly, and memory and processor time that a document made to cost more than
// its size must not exhaust.

#include <filesystem>
#include <fstream>
#include <iterator>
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

} // namespace
} // namespace varek
