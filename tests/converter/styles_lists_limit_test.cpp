// docx2kvr run as a user runs it on small documents made to cost more than their size through
// their styles and lists: a long chain of styles each based on the next, a list level whose
// format or picture is a megabyte long, a list of ten thousand levels, a list of ten thousand
// overrides. Each converts within ten seconds of processor time and 300 MB.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "docx_builder.h"
#include "tests/support/limited_process.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

constexpr int kHostileParagraphs = 2000;

// A numbering part of one abstract list `levels` (its "lvl" elements) and the list 1 that
// takes it, with `overrides` inside that list.
std::string HostileNumbering(const std::string& levels, const std::string& overrides = "")
{
    return testing::PartXml("numbering", "<w:abstractNum w:abstractNumId=\"0\">" + levels +
                                             "</w:abstractNum><w:num w:numId=\"1\">"
                                             "<w:abstractNumId w:val=\"0\"/>" +
                                             overrides + "</w:num>");
}

// Paragraphs of list 1, each on the level its place gives (0 to 8), so that every label
// names the levels above its own.
std::string HostileListBody()
{
    std::string body;
    for (int i = 0; i < kHostileParagraphs; ++i) {
        body += testing::ListedParagraph("Item " + std::to_string(i), 1, i % 9);
    }
    return body;
}

// The nine levels a list's labels are made of: "%1.", "%1.%2.", ...
std::string HostileNineLevels()
{
    std::string levels;
    std::string picture;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        picture += "%" + std::to_string(ilvl + 1) + ".";
        levels += testing::ListLevelXml(ilvl, "decimal", picture, 720 * (ilvl + 1));
    }
    return levels;
}

struct HostileDocument {
    const char* what;
    std::string body;
    std::string styles;
    testing::ZipEntries parts;
};

// 10 000 paragraph styles each based on the next, the last giving bold and a size, and a
// loop of a hundred styles; the paragraphs take styles along the chain and in the loop, or
// none (the default style, which a template of many styles must not look for again each time).
HostileDocument StyleChain()
{
    constexpr int kChain = 10000;
    std::string styles;
    for (int i = 0; i < kChain; ++i) {
        const std::string id = std::to_string(i);
        styles += "<w:style w:type=\"paragraph\" w:styleId=\"Chain" + id + "\">" +
                  (i + 1 < kChain ? "<w:basedOn w:val=\"Chain" + std::to_string(i + 1) + "\"/>"
                                  : "<w:pPr><w:ind w:firstLine=\"720\"/></w:pPr>"
                                    "<w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr>") +
                  "</w:style>";
    }
    for (int i = 0; i < 100; ++i) {
        styles += "<w:style w:type=\"paragraph\" w:styleId=\"Loop" + std::to_string(i) +
                  "\"><w:basedOn w:val=\"Loop" + std::to_string((i + 1) % 100) + "\"/></w:style>";
    }
    std::string body;
    for (int i = 0; i < kHostileParagraphs; ++i) {
        const std::string style =
            i % 4 == 3 ? "Loop" + std::to_string(i % 100) : "Chain" + std::to_string(i % 7);
        body += testing::Paragraph({"Clause " + std::to_string(i)},
                                   i % 4 == 2 ? "" : "<w:pStyle w:val=\"" + style + "\"/>");
    }
    return {"a chain of 10 000 styles", body, styles, {}};
}

// A list whose nine levels each have a number format a megabyte long, every label naming the
// levels above its own, and a list whose picture is a megabyte long.
HostileDocument MegabyteFormat()
{
    std::string levels;
    std::string picture;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        picture += "%" + std::to_string(ilvl + 1) + ".";
        levels += testing::ListLevelXml(ilvl, std::string(1 << 20, static_cast<char>('a' + ilvl)),
                                        picture, 720 * (ilvl + 1));
    }
    const std::string numbering = testing::PartXml(
        "numbering", "<w:abstractNum w:abstractNumId=\"0\">" + levels +
                         "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\">" +
                         testing::ListLevelXml(0, "decimal", "%1." + std::string(1 << 20, 'x')) +
                         "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
                         "w:val=\"0\"/></w:num><w:num w:numId=\"2\">"
                         "<w:abstractNumId w:val=\"1\"/></w:num>");
    std::string body;
    for (int i = 0; i < kHostileParagraphs; ++i) {
        body += testing::ListedParagraph("Item " + std::to_string(i), i % 10 == 9 ? 2 : 1, i % 9);
    }
    return {"a megabyte format", body, "", {{"word/numbering.xml", numbering}}};
}

// 10 000 levels in one list, those the paragraphs use last.
HostileDocument TenThousandLevels()
{
    std::string levels;
    for (int i = 0; i < 10000 - 9; ++i) {
        levels += testing::ListLevelXml(100 + i, "lowerRoman", "%1.%2.%3.", 360);
    }
    levels += HostileNineLevels();
    return {
        "10 000 levels", HostileListBody(), "", {{"word/numbering.xml", HostileNumbering(levels)}}};
}

// 10 000 overrides in one list, each with its level.
HostileDocument TenThousandOverrides()
{
    std::string overrides;
    for (int i = 0; i < 10000; ++i) {
        const int ilvl = i % 9;
        overrides += "<w:lvlOverride w:ilvl=\"" + std::to_string(ilvl) +
                     "\"><w:startOverride w:val=\"" + std::to_string(i % 5 + 1) + "\"/>" +
                     testing::ListLevelXml(ilvl, i % 2 ? "upperLetter" : "decimal",
                                           "%1.%2.%3.%4.%5.%6.%7.%8.%9.", 360) +
                     "</w:lvlOverride>";
    }
    return {"10 000 overrides",
            HostileListBody(),
            "",
            {{"word/numbering.xml", HostileNumbering(HostileNineLevels(), overrides)}}};
}

TEST(Docx2kvrProgram, HostileStylesAndListsConvertWithinTenSecondsAnd300MB)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's memory and time are not the program's";
#endif
    const std::string program = VAREK_BINARY_DIR "/converter/docx2kvr";
    ASSERT_TRUE(fs::exists(program));
    testing::TempFolder temp;
    const fs::path folder(temp.path.utf8_string());
    const std::map<std::string, std::string> environment = {
        {"XDG_DATA_HOME", (folder / "data").string()},
        {"VAREK_MESSAGES_TO_STDERR", "1"},
        {"DISPLAY", ""},
        {"WAYLAND_DISPLAY", ""},
    };
    for (HostileDocument (*make)() :
         {StyleChain, MegabyteFormat, TenThousandLevels, TenThousandOverrides}) {
        const HostileDocument document = make();
        SCOPED_TRACE(document.what);
        const fs::path input = folder / "hostile.docx";
        ASSERT_TRUE(testing::WriteDocx(wxString::FromUTF8(input.string()), document.body,
                                       document.styles, document.parts));
        ASSERT_LT(fs::file_size(input), 1u << 20);
        // Ten seconds of processor time, and 300 MB of memory written.
        testing::LimitedProcess process({program, input.string()}, environment, RLIM_INFINITY,
                                        (folder / "errors.txt").string(), {{RLIMIT_CPU, 10}},
                                        {std::chrono::seconds(120), rlim_t{300} << 20});
        ASSERT_TRUE(process.WaitForEnd(std::chrono::seconds(150)));
        const int status = process.EndStatus();
        ASSERT_TRUE(WIFEXITED(status))
            << "ended by signal " << WTERMSIG(status) << " " << process.Errors();
        EXPECT_EQ(WEXITSTATUS(status), 0) << process.Errors();
        EXPECT_TRUE(fs::exists(folder / "hostile.kvr"));
        fs::remove(folder / "hostile.kvr");
    }
}

} // namespace
} // namespace varek
