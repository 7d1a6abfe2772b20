#include "editor/word_export.h"

#include <algorithm>
#include <cstdlib>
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
    "</w:BrowserLevel></w:WordDocument></xml><style>@page Section1 {mso-header:h1; "
    "mso-footer:f1;} div.Section1 {page:Section1;}</style></head><body><div class=Section1>";

wxString Running(const char* kind, const char* id, const char* left = "", const char* centre = "",
                 const char* right = "")
{
    return wxString::Format("<div style='mso-element:%s' id=%s><table width=\"100%%\" border=0 "
                            "cellspacing=0 cellpadding=0><tr><td width=\"33%%\" align=left>%s</td>"
                            "<td width=\"34%%\" align=center>%s</td><td width=\"33%%\" "
                            "align=right>%s</td></tr></table></div>",
                            kind, id, left, centre, right);
}

const wxString kEnd = Running("footer", "f1") + "</div></body></html>";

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
        EXPECT_EQ(page, wxString(kHeadStart) + Running("header", "h1") + c.body + kEnd)
            << c.source;
    }
}

// The document's header and footer become the section's running header and footer; a
// declaration of a font without a name is left out, a named one stays.
TEST(WordExport, HeaderFooterAndFontsOfThePage)
{
    ExportHeaderFooter headerFooter;
    headerFooter.header[1] = "Acme & Sons <Ltd>";
    headerFooter.footer[2] = "page";
    const wxString page = BuildExportPage(
        "<DIV class=p><P style=\"font-family:; color:red\">a</P><P STYLE='FONT-FAMILY: ;'>b</P>"
        "<P style=\"font-family:Arial;\">c</P></DIV>",
        headerFooter);
    EXPECT_EQ(page, wxString(kHeadStart) + Running("header", "h1", "", "Acme &amp; Sons &lt;Ltd&gt;") +
                        "<DIV class=p><P style=\" color:red\">a</P><P STYLE=''>b</P>"
                        "<P style=\"font-family:Arial;\">c</P></DIV>" +
                        Running("footer", "f1", "", "", "page") + "</div></body></html>");

    const ExportHeaderFooter read = HeaderFooterOfBlock(
        ".HEADERFOOTERI { headerComLi:Left; headerComCi:; headerComRi:R&#59;x; footerComCi:Mid; }");
    EXPECT_EQ(read.header[0], "Left");
    EXPECT_EQ(read.header[1], "");
    EXPECT_EQ(read.header[2], "R;x");
    EXPECT_EQ(read.footer[1], "Mid");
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
    EXPECT_TRUE(wxString::FromUTF8(bytes).EndsWith(Running("header", "h1") +
                                                   "<DIV class=a>x<p></p>y</DIV>" + kEnd));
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

namespace {

bool OnPath(const char* program)
{
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

// The exported file opens in the desktop's word processor as the document it is: converted
// without naming a filter, it is one page that starts with the header and holds the first
// paragraph.
TEST(WordExport, OpensInTheDesktopWordProcessorAsItsPage)
{
    if (!OnPath("soffice") || !OnPath("pdftotext")) {
        GTEST_SKIP() << "soffice (LibreOffice) or pdftotext (poppler-utils) is not installed: "
                        "the exported file is not opened in a word processor";
    }
    varek::testing::TempHome home;
    const std::string root = home.Root().string();
    const wxString folder = varek::testing::TempHome::Text(home.Root()) + "/";
    ExportHeaderFooter headerFooter;
    headerFooter.header[1] = "Register of Contracts";
    headerFooter.footer[1] = "Last line of the page";
    const wxString path = ExportDocument(
        0, "",
        "<STYLE>p{}</STYLE><DIV class=page style=\"width:100%\"><P style=\"font-family:;\">First "
        "paragraph of the lease.</P><P>Second paragraph.</P></DIV>",
        folder, "Lease", [](const wxString&) { return true; }, headerFooter);
    ASSERT_FALSE(path.empty());
    const std::string convert = "cd '" + root + "' && HOME='" + root +
                                "' soffice -env:UserInstallation=file://" + root +
                                "/office --headless --convert-to pdf --outdir '" + root + "' '" +
                                std::string(path.utf8_str()) + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(convert.c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(root + "/Lease.pdf"));
    ASSERT_EQ(std::system(("pdftotext '" + root + "/Lease.pdf' '" + root + "/Lease.txt'").c_str()),
              0);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(wxString::FromUTF8(root + "/Lease.txt"), text));
    EXPECT_NE(text.find("First paragraph of the lease."), std::string::npos) << text;
    EXPECT_NE(text.find("Second paragraph."), std::string::npos) << text;
    EXPECT_NE(text.find("Register of Contracts"), std::string::npos) << text;
    EXPECT_LT(text.find("Register of Contracts"), text.find("First paragraph")) << text;
    // pdftotext ends every page with a form feed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
}
