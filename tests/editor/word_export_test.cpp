#include "editor/word_export.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "tests/platform/temp_home.h"

using namespace varek;

namespace {

const char* const kHeadStart =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:w=\"urn:schemas-microsoft-com:office:word\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=Content-Type "
    "content=\"text/html; charset=utf-8\"><meta name=ProgId content=Word.Document>"
    "<title>Varek Document Template</title><xml><w:WordDocument><w:View>Print</w:View>"
    "<w:SpellingState>Clean</w:SpellingState><w:GrammarState>Clean</w:GrammarState>"
    "<w:Compatibility><w:BreakWrappedTables/><w:SnapToGridInCell/><w:WrapTextWithPunct/>"
    "<w:UseAsianBreakRules/></w:Compatibility><w:BrowserLevel>MicrosoftInternetExplorer4"
    "</w:BrowserLevel></w:WordDocument></xml></head><body>";

} // namespace

TEST(WordExport, PageBodyFromFirstDivOrParagraph)
{
    const struct {
        const char* source;
        const char* body; // nullptr: the source unchanged, without the head
    } cases[] = {
        {"<STYLE>x</STYLE><DIV ID=a>One</DIV><DIV>Two</DIV>tail",
         "<DIV ID=a>One</DIV><DIV>Two</DIV>"},
        {"<html><body><div class=p>edited</div>\n</body></html>", "<div class=p>edited</DIV>"},
        {"head<P>Only paragraphs</P>", "<P>Only paragraphs</P>"},
        {"head<p>lower</p>", "<p>lower</p>"},
        {"plain text <DIVX> <b>bold</b>", nullptr},
    };
    for (const auto& c : cases) {
        const wxString page = BuildExportPage(c.source);
        if (!c.body) {
            EXPECT_EQ(page, c.source);
            continue;
        }
        EXPECT_EQ(page, wxString(kHeadStart) + c.body + "</body></html>") << c.source;
    }
}

TEST(WordExport, SourceTextByViewMode)
{
    EXPECT_EQ(ExportSourceText(2, "a<br>b", "x"), "a<br>b");
    EXPECT_EQ(ExportSourceText(0, "x", "a<br>b<br>c<BR>"), "a<p></p>b<p></p>c<BR>");
}

TEST(WordExport, TitleCleaning)
{
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Contract: Final, {1}", "Contract - Final 1"},
        {"A \"quoted\" 'word' *", "A quoted word"},
        {"../../etc/passwd", ".etcpasswd"},
        {"Line\nbreak\ttab", "Linebreaktab"},
        {"a\\b", "ab"},
        {"", "Document"},
        {"..", "Document"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanExportTitle(c.title), c.name) << c.title;
    }
    // The folder is never cleaned: only the title is.
    EXPECT_EQ(ExportFilePath("/tmp/it's, {here}: x/", "Contract: Final, {1}"),
              "/tmp/it's, {here}: x/Contract - Final 1.doc");
}

TEST(WordExport, WritesUtf8AndReportsAFolderThatIsMissing)
{
    varek::testing::TempHome home;
    const wxString folder = varek::testing::TempHome::Text(home.Root()) + "/";
    const wxString path = ExportFilePath(folder, wxString::FromUTF8("Договор: №1"));
    wxString error;
    ASSERT_TRUE(WriteExportFile(path, wxString::FromUTF8("<P>Текст</P>"), error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "<P>Текст</P>");
    EXPECT_TRUE(path.EndsWith(wxString::FromUTF8("/Договор - №1.doc")));

    const wxString missing = folder + "no/such/folder/x.doc";
    EXPECT_FALSE(WriteExportFile(missing, "x", error));
    EXPECT_EQ(error, "Cannot create " + missing);
}

TEST(WordExport, ExportWritesThenLaunchesOrReportsAndStops)
{
    varek::testing::TempHome home;
    RecordingMessageSink sink;
    const wxString folder = varek::testing::TempHome::Text(home.Root()) + "/";
    std::vector<wxString> launched;
    auto launch = [&launched](const wxString& path) {
        launched.push_back(path);
        return true;
    };
    const wxString path = ExportDocument(0, "unused", "<DIV class=a>x<br>y</DIV>", folder,
                                         "Contract: Final, {1}", launch);
    EXPECT_EQ(path, folder + "Contract - Final 1.doc");
    EXPECT_EQ(launched, std::vector<wxString>{path});
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_TRUE(
        wxString::FromUTF8(bytes).EndsWith("<body><DIV class=a>x<p></p>y</DIV></body></html>"));
    EXPECT_TRUE(sink.messages.empty());

    launched.clear();
    EXPECT_EQ(ExportDocument(2, "<P>a</P>", "", folder + "missing/", "T", launch), "");
    EXPECT_TRUE(launched.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "Cannot create " + folder + "missing/T.doc");
}

TEST(WordExport, ALaunchThatOpensNothingIsToldWithThePath)
{
    varek::testing::TempHome home;
    RecordingMessageSink sink;
    const wxString folder = varek::testing::TempHome::Text(home.Root()) + "/";
    const wxString path =
        ExportDocument(0, "", "<P>a</P>", folder, "Letter", [](const wxString&) { return false; });
    EXPECT_EQ(path, folder + "Letter.doc");
    EXPECT_TRUE(std::filesystem::exists(ToFsPath(path)));
    EXPECT_EQ(sink.messages, std::vector<wxString>{"No program could open the exported "
                                                   "document. It was written to " +
                                                   path + "."});
}
