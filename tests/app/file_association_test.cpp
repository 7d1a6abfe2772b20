// Tests of the desktop entry and mime type written for template files, and their repair.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "app/file_association.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

struct RecordingRunner {
    std::vector<std::vector<wxString>> calls;
    FileAssociation::Runner Get()
    {
        return [this](const std::vector<wxString>& argv) {
            calls.push_back(argv);
            return true;
        };
    }
};

std::string ReadText(const wxString& path)
{
    std::string text;
    EXPECT_TRUE(ReadWholeFile(path, text));
    return text;
}

TEST(FileAssociation, WritesTheEntryAndTheTypeOnceAndRepairsWhatChanged)
{
    testing::TempHome home;
    FileAssociation association("/opt/varek docs/bin/varekdocs");
    RecordingRunner runner;
    association.runner = runner.Get();

    auto written = association.Repair();
    wxString data = testing::TempHome::Text(home.Root() / "data");
    EXPECT_EQ(written, (std::vector<wxString>{data + "/applications/varekdocs.desktop",
                                              data + "/mime/packages/varekdocs.xml"}));
    std::string entry = ReadText(association.DesktopEntryPath());
    EXPECT_NE(entry.find("Exec=\"/opt/varek docs/bin/varekdocs\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-varekdocs-template;\n"), std::string::npos);
    EXPECT_NE(ReadText(association.MimeInfoPath()).find("<glob pattern=\"*.kvr\"/>"),
              std::string::npos);
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_EQ(runner.calls[0], (std::vector<wxString>{"update-mime-database", data + "/mime"}));
    EXPECT_EQ(runner.calls[1], (std::vector<wxString>{"xdg-mime", "default", "varekdocs.desktop",
                                                      "application/x-varekdocs-template"}));

    // As the tools would leave it: a mime cache and the default application.
    ASSERT_TRUE(WriteFileAtomically(data + "/mime/mime.cache", "x"));
    wxString config = testing::TempHome::Text(home.Root() / "config");
    wxFileName::Mkdir(config, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(WriteFileAtomically(config + "/mimeapps.list",
                                    "[Added Associations]\napplication/x-varekdocs-template=x;\n"
                                    "[Default Applications]\n"
                                    "application/x-varekdocs-template=varekdocs.desktop\n"));
    runner.calls.clear();
    EXPECT_TRUE(association.Repair().empty());
    EXPECT_TRUE(runner.calls.empty());

    // A damaged entry, and another default application: both put right.
    ASSERT_TRUE(WriteFileAtomically(association.DesktopEntryPath(), "[Desktop Entry]\nExec=x\n"));
    ASSERT_TRUE(WriteFileAtomically(config + "/mimeapps.list",
                                    "[Default Applications]\n"
                                    "application/x-varekdocs-template=other.desktop\n"));
    EXPECT_EQ(association.Repair(),
              (std::vector<wxString>{data + "/applications/varekdocs.desktop"}));
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0][0], "xdg-mime");
}

TEST(FileAssociation, AFolderThatCannotBeWrittenStopsNothing)
{
    testing::TempHome home;
    // "applications" is a file here, so the entry cannot be written; the type still is.
    wxString data = testing::TempHome::Text(home.Root() / "data");
    wxFileName::Mkdir(data, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(WriteFileAtomically(data + "/applications", "not a folder"));
    FileAssociation association("/usr/bin/varekdocs");
    RecordingRunner runner;
    association.runner = runner.Get();
    EXPECT_EQ(association.Repair(), std::vector<wxString>{data + "/mime/packages/varekdocs.xml"});
    EXPECT_EQ(runner.calls.size(), 2u);
}

TEST(FileAssociation, ExecArgumentsAreQuotedForTheDesktopEntry)
{
    struct Case {
        const char* path;
        const char* quoted;
    };
    const Case cases[] = {
        {"/usr/bin/varekdocs", R"("/usr/bin/varekdocs")"},
        {"/opt/a b/varekdocs", R"("/opt/a b/varekdocs")"},
        {"/opt/$HOME/`x`/\"q\"/v", R"("/opt/\\$HOME/\\`x\\`/\\"q\\"/v")"},
        // A literal backslash in a quoted Exec argument takes four in the file.
        {"/opt/back\\slash/v", R"("/opt/back\\\\slash/v")"},
        {"/opt/100%/v", R"("/opt/100%%/v")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuoteDesktopExecArgument(c.path), c.quoted) << c.path;
    }
}

} // namespace
} // namespace varek
