// Tests of a whole conversion run: the template's path, its file written beside the input, the
// closing message and the exit code.
#include "converter/conversion_notes.h"
#include "converter/converter_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "converter/progress.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "docx_builder.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "tests/support/wx_printing.h"

namespace varek {
namespace {

using testing::ContentTypesXml;
using testing::DocumentXml;
using testing::PackageRelationshipsXml;
using testing::Paragraph;
using testing::TempFolder;
using testing::WriteZip;

TEST(TemplatePathFor, ReplacesOnlyTheExtension)
{
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"/docs/report.docx", "/docs/report.kvr"},
        {"/docs/form.dotx", "/docs/form.kvr"},
        {"/docs/REPORT.DOCX", "/docs/REPORT.kvr"},
        {"/docs/minutes.final.docx", "/docs/minutes.final.kvr"},
        {"/a.docx.old/b.docx", "/a.docx.old/b.kvr"},
        {"/docs/noextension", "/docs/noextension.kvr"},
        {"/docs/My Report.docx", "/docs/My Report.kvr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TemplatePathFor(c.input), c.output);
    }
}

class ConverterRun : public ::testing::Test {
protected:
    ConverterRun() { ResetProgressCounters(); }

    int Run(const wxString& input)
    {
        ConverterRunOptions options;
        options.workRoot = temp.path + "work";
        options.year = 2026;
        options.limits.maxTotalBytes = 4 << 20;
        options.limits.maxXmlEntryBytes = 2 << 20;
        options.replaceExisting = true; // cases convert the same file anew
        return RunConverter(input, options);
    }

    // True when the runs left nothing behind in their work folders.
    bool WorkRootIsEmpty()
    {
        wxDir dir(temp.path + "work");
        wxString name;
        return !dir.IsOpened() || !dir.GetFirst(&name);
    }

    std::unique_ptr<TemplateContent> Load(const wxString& path)
    {
        auto body = std::make_unique<TemplateContent>();
        return LoadTemplateFile(path, *body) == TemplateFileResult::Loaded ? std::move(body)
                                                                           : nullptr;
    }

    TempFolder temp;
    RecordingMessageSink messages;
};

TEST_F(ConverterRun, WritesTheTemplateBesideTheInput)
{
    const wxString input = temp.path + "My Report.DOCX";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"1. Общие"}) + Paragraph({"Текст"})));
    bool started = false;
    ConverterRunOptions options;
    options.workRoot = temp.path + "work";
    options.onConversionStart = [&](const wxString& path) {
        started = true;
        EXPECT_EQ(path, input);
    };
    EXPECT_EQ(RunConverter(input, options), 0);
    EXPECT_TRUE(started);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(g_ProgressPos, 1000);
    std::unique_ptr<TemplateContent> body = Load(temp.path + "My Report.kvr");
    ASSERT_TRUE(body);
    const TemplatePart& main = *body->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 1);
    EXPECT_EQ(ParagraphView(main.GetAt(0)->format).Text(), wxString::FromUTF8("Общие"));
    EXPECT_TRUE(WorkRootIsEmpty());
}

TEST_F(ConverterRun, FailuresShowTheirMessageAndGiveNonZero)
{
    struct Case {
        const char* what;
        testing::ZipEntries entries; // empty: no file at all
        const char* message;         // followed by the input path
    };
    const std::string body = DocumentXml(Paragraph({"x"}));
    const std::string kSheetType =
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
    std::string deepTables;
    for (int i = 0; i < 100; ++i) {
        deepTables = "<w:tbl><w:tr><w:tc>" + (deepTables.empty() ? "<w:p/>" : deepTables) +
                     "</w:tc></w:tr></w:tbl>";
    }
    // Each message names its cause.
    const Case cases[] = {
        {"missing file", {}, "There is no file {}"},
        {"zip slip",
         {{"word/document.xml", body}, {"../../escaped.xml", "x"}},
         "{} was refused: its part \"../../escaped.xml\" would be unpacked outside its folder"},
        {"zip bomb",
         {{"word/document.xml", body}, {"word/media/big.bin", std::string(8 << 20, 0)}},
         "{} was refused: its parts would unpack to 8.0 MB, more than the 4 MB a document may "
         "take"},
        {"an over-large part",
         {{"word/document.xml", body + std::string(3 << 20, ' ')}},
         "{} was refused: its part word/document.xml unpacks to more than 2 MB"},
        {"no paragraphs",
         {{"word/document.xml", DocumentXml("<w:sectPr/>")}},
         "Nothing to import from {}"},
        {"not a package", {{"", ""}}, "{} is not a DOCX document, or it is damaged"},
        {"a main part named by the package and missing",
         {{"_rels/.rels", PackageRelationshipsXml("word/document2.xml")},
          {"word/document.xml", body}},
         "{} cannot be converted: its document part word/document2.xml, which the package's "
         "relationships name, is missing from it."},
        {"no document part",
         {{"word/styles.xml", testing::StylesXml("")}},
         "{} cannot be converted: it has no document part (word/document.xml), and no "
         "relationship of the package names another."},
        {"a spreadsheet",
         {{"[Content_Types].xml", ContentTypesXml("/xl/workbook.xml", kSheetType)},
          {"_rels/.rels", PackageRelationshipsXml("xl/workbook.xml")},
          {"xl/workbook.xml", "<workbook/>"}},
         "{} cannot be converted: its main part xl/workbook.xml is not a word-processing "
         "document but "
         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml."},
        // The limit, and that the document goes past it: not the depth where it was met as
        // the document's.
        {"tables nested a hundred deep",
         {{"word/document.xml", DocumentXml(deepTables)}},
         "Error parsing docx file: a document part may nest its elements at most 256 deep, and "
         "this one goes deeper: tables inside tables reach the limit 85 deep and go on past "
         "it: {}"},
        {"a document part cut short before its first paragraph ends",
         {{"word/document.xml", body.substr(0, body.find("<w:t ") + 5)}},
         "The document text of {} is damaged (word/document.xml, line 2: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.messages.clear();
        const wxString input = temp.path + "in.docx";
        if (wxFileName::FileExists(input)) {
            wxRemoveFile(input);
        }
        if (!c.entries.empty() && c.entries.front().first.empty()) {
            ASSERT_TRUE(WriteFileAtomically(input, "plain text, no package"));
        } else if (!c.entries.empty()) {
            ASSERT_TRUE(WriteZip(input, c.entries));
        }
        EXPECT_NE(Run(input), 0);
        ASSERT_FALSE(messages.messages.empty());
        wxString expected = wxString::FromUTF8(c.message);
        expected.Replace("{}", input);
        if (expected.EndsWith(": ")) {
            EXPECT_TRUE(messages.messages.back().StartsWith(expected)) << messages.messages.back();
        } else {
            EXPECT_EQ(messages.messages.back(), expected);
        }
        EXPECT_FALSE(wxFileName::Exists(temp.path + "in.kvr"));
        EXPECT_FALSE(wxFileName::Exists(temp.path + "escaped.xml"));
        EXPECT_TRUE(WorkRootIsEmpty());
    }
    messages.messages.clear();
    EXPECT_NE(Run(""), 0);
    EXPECT_EQ(messages.messages, std::vector<wxString>{"No document was given to convert."});
}

TEST_F(ConverterRun, HostileOrDamagedPartsEndCleanly)
{
    const std::string entityBomb =
        std::string("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">"
                    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><w:document ") +
        testing::kWordNamespace + "><w:body>" + Paragraph({"&b;"}) + "</w:body></w:document>";
    const std::string loopStyles = testing::StylesXml(
        "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:basedOn w:val=\"B\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:basedOn w:val=\"A\"/></w:style>");
    const std::string whole = DocumentXml(Paragraph({"First"}) + Paragraph({"Second"}));
    const std::string cut = whole.substr(0, whole.find("</w:p>") + 6) + "<<<";

    const wxString input = temp.path + "part.docx";
    // The entity bomb is refused at its DOCTYPE: the document is damaged.
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", entityBomb}}));
    EXPECT_NE(Run(input), 0);
    EXPECT_TRUE(messages.messages.back().StartsWith("The document text of " + input +
                                                    " is damaged (word/document.xml, line 1: "))
        << messages.messages.back();
    EXPECT_FALSE(wxFileName::Exists(temp.path + "part.kvr"));

    // A basedOn loop converts.
    messages.messages.clear();
    ASSERT_TRUE(WriteZip(
        input, {{"word/document.xml", DocumentXml(Paragraph({"x"}, "<w:pStyle w:val=\"A\"/>"))},
                {"word/styles.xml", loopStyles}}));
    EXPECT_EQ(Run(input), 0);
    EXPECT_TRUE(messages.messages.empty());

    // A part cut off after its first paragraph is a failure that names the part and the line
    // of the fault, and leaves no template: neither a partial one nor a changed older one.
    ASSERT_TRUE(wxFileName::FileExists(temp.path + "part.kvr"));
    std::string older;
    ASSERT_TRUE(ReadWholeFile(temp.path + "part.kvr", older));
    ASSERT_TRUE(cut.find("First") != std::string::npos);
    ASSERT_TRUE(cut.find("Second") == std::string::npos);
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", cut}, {"word/styles.xml", loopStyles}}));
    messages.messages.clear();
    EXPECT_NE(Run(input), 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].StartsWith("The document text of " + input +
                                                " is damaged (word/document.xml, line 2: "))
        << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].EndsWith("no template was written."));
    std::string after;
    ASSERT_TRUE(ReadWholeFile(temp.path + "part.kvr", after));
    EXPECT_EQ(after, older);
    wxRemoveFile(temp.path + "part.kvr");
    EXPECT_NE(Run(input), 0);
    EXPECT_FALSE(wxFileName::Exists(temp.path + "part.kvr"));
    EXPECT_TRUE(WorkRootIsEmpty());
}

// A run killed outright leaves its work folder; the next run removes it, and never the
// folder of a run still at work.
TEST_F(ConverterRun, RemovesTheWorkFoldersOfRunsNoLongerAlive)
{
    const wxString root = temp.path + "work/";
    ASSERT_TRUE(wxFileName::Mkdir(root + "run-killed/word", 0700, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteFileAtomically(root + "run-killed/word/document.xml", "<w:document/>"));
    ASSERT_TRUE(wxFileName::Mkdir(root + "run-alive/word", 0700, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteFileAtomically(root + "run-alive/word/document.xml", "<w:document/>"));
    ASSERT_TRUE(wxFileName::Mkdir(root + "kept-other", 0700));
    // The live run holds its folder's lock, as a converter at work in another process does.
    const int alive = open((root + "run-alive").utf8_str().data(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(alive, 0);
    ASSERT_EQ(flock(alive, LOCK_EX | LOCK_NB), 0);

    const wxString input = temp.path + "next.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Текст"})));
    EXPECT_EQ(Run(input), 0);
    EXPECT_FALSE(wxFileName::Exists(root + "run-killed"));
    EXPECT_TRUE(wxFileName::FileExists(root + "run-alive/word/document.xml"));
    EXPECT_TRUE(wxFileName::DirExists(root + "kept-other"));

    // Once its run has ended, the next run removes it too.
    close(alive);
    EXPECT_EQ(Run(input), 0);
    EXPECT_FALSE(wxFileName::Exists(root + "run-alive"));
    EXPECT_TRUE(wxFileName::DirExists(root + "kept-other"));
}

// A package need not have a styles part: its template is written and nothing is told. One
// without its document part is told which part is missing, and no template is written.
TEST_F(ConverterRun, AMissingStylesPartIsNoFaultAndAMissingDocumentIsNamed)
{
    const wxString input = temp.path + "parts.docx";
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", DocumentXml(Paragraph({"x"}))}}));
    EXPECT_EQ(Run(input), 0);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    EXPECT_TRUE(wxFileName::FileExists(temp.path + "parts.kvr"));
    wxRemoveFile(temp.path + "parts.kvr");

    ASSERT_TRUE(WriteZip(input, {{"word/styles.xml", testing::StylesXml("")}}));
    EXPECT_NE(Run(input), 0);
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{input + " cannot be converted: it has no document part "
                                            "(word/document.xml), and no relationship of the "
                                            "package names another."});
    EXPECT_FALSE(wxFileName::Exists(temp.path + "parts.kvr"));
    EXPECT_TRUE(WorkRootIsEmpty());
}

// A small contract: numbered clauses with split, formatted runs, an empty paragraph, a table
// and styles. The template written for it is kept as a golden file.
TEST_F(ConverterRun, ConvertedTemplateEqualsTheGoldenFile)
{
    const std::string styles =
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times New Roman\"/>"
        "<w:sz w:val=\"24\"/></w:rPr></w:rPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Normal\"><w:pPr>"
        "<w:ind w:firstLine=\"709\"/></w:pPr></w:style>";
    const std::string body =
        Paragraph({"ДОГОВОР АРЕНДЫ"}, "<w:jc w:val=\"center\"/>") +
        Paragraph({"1. Предмет договора"}) +
        "<w:p><w:pPr><w:jc w:val=\"both\"/><w:spacing w:before=\"120\" w:after=\"96\"/>"
        "</w:pPr><w:r><w:t xml:space=\"preserve\">1.1. Плата составляет {</w:t></w:r>"
        "<w:r><w:rPr><w:b/></w:rPr><w:t>сумма</w:t></w:r><w:proofErr/>"
        "<w:r><w:rPr><w:i/></w:rPr><w:t>}</w:t></w:r><w:r><w:rPr><w:b/></w:rPr>"
        "<w:t xml:space=\"preserve\"> рублей</w:t></w:r></w:p>" +
        "<w:p/>" + Paragraph({"2. Подписи"}) +
        "<w:tbl><w:tblGrid><w:gridCol w:w=\"4800\"/><w:gridCol w:w=\"4800\"/></w:tblGrid>"
        "<w:tr><w:tc><w:p><w:r><w:t>Арендодатель</w:t></w:r></w:p></w:tc><w:tc><w:p><w:pPr>"
        "<w:jc w:val=\"right\"/></w:pPr><w:r><w:t>Арендатор</w:t></w:r></w:p></w:tc></w:tr>"
        "</w:tbl>";
    const wxString input = temp.path + "contract.docx";
    ASSERT_TRUE(testing::WriteDocx(input, body, styles));
    ASSERT_EQ(Run(input), 0);
    std::string written, golden;
    ASSERT_TRUE(ReadWholeFile(temp.path + "contract.kvr", written));
    ASSERT_TRUE(ReadWholeFile(VAREK_FIXTURES "/converter/contract.kvr", golden));
    EXPECT_EQ(written, golden);

    std::unique_ptr<TemplateContent> template_ = Load(temp.path + "contract.kvr");
    ASSERT_TRUE(template_);
    const TemplatePart& main = *template_->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 3);
    // The centred title opens a group; the numbered clause after it leaves it one empty item.
    const TemplateGroup& title = *main.GetAt(0);
    EXPECT_EQ(ParagraphView(title.format).Text(), wxString::FromUTF8("ДОГОВОР АРЕНДЫ"));
    EXPECT_EQ(ParagraphView(title.format).AlignmentValue(), 1);
    EXPECT_EQ(ParagraphView(title.format).FontFace(), "Times New Roman");
    EXPECT_EQ(ParagraphView(title.format).FontSize(), 12);
    ASSERT_EQ(title.GetCount(), 1);
    EXPECT_EQ(ParagraphView(*title.GetAt(0)).IncludedValue(), 1);
    const TemplateGroup& clause = *main.GetAt(1);
    EXPECT_EQ(ParagraphView(clause.format).NumberingValue(), 1);
    EXPECT_EQ(ParagraphView(clause.format).Text(), wxString::FromUTF8("Предмет договора"));
    ASSERT_EQ(clause.GetCount(), 1);
    const TemplateItem& item = *clause.GetAt(0);
    EXPECT_EQ(ParagraphView(item).Text(),
              wxString::FromUTF8("Плата составляет {сумма}{b:} рублей{:b}\r\n\r\n{\\}{}"));
    EXPECT_EQ(ParagraphView(item).NumberingValue(), 2);
    EXPECT_EQ(ParagraphView(item).AlignmentValue(), 3);
    EXPECT_EQ(ParagraphView(item).SpaceBefore(), 2);
    EXPECT_EQ(ParagraphView(item).FirstLineIndent(), 14);
    const TemplateGroup& signatures = *main.GetAt(2);
    EXPECT_EQ(ParagraphView(signatures.format).Text(), wxString::FromUTF8("Подписи"));
    ASSERT_EQ(signatures.GetCount(), 1);
    EXPECT_TRUE(
        ParagraphView(*signatures.GetAt(0)).Text().StartsWith(wxString::FromUTF8("{таблица:}")));
    EXPECT_EQ(PageSetupView(template_->pageSetup).Period().first, 46023.0);
}

// The main text of a converted template in short: one line per group, "own item text |
// item text | ...".
std::vector<wxString> Outline(const TemplateContent& body)
{
    std::vector<wxString> lines;
    for (const auto& group : body.templateText.GetAt(1)->groups) {
        wxString line = ParagraphView(group->format).Text();
        for (const auto& item : group->items) {
            line += " | " + ParagraphView(*item).Text();
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<wxString> Lines(std::initializer_list<const char*> lines)
{
    std::vector<wxString> result;
    for (const char* line : lines) {
        result.push_back(wxString::FromUTF8(line));
    }
    return result;
}

// A typed number is a number: words ending in a point, a year, a date and "г." at the head of
// a contract stay text, while numbers and lettered lists still open groups and items.
TEST_F(ConverterRun, TypedNumbersNeverCutWords)
{
    const wxString input = temp.path + "typed.docx";
    ASSERT_TRUE(testing::WriteDocx(
        input, Paragraph({"г. Москва, ул. Ленина"}) + Paragraph({"Ouch."}) +
                   Paragraph({"2015 год был високосным"}) + Paragraph({"12/15/26"}) +
                   Paragraph({"1. Общие положения"}) + Paragraph({"а) первое"}) +
                   Paragraph({"б) второе"}) + Paragraph({"Статья 5. Цена"}) +
                   Paragraph({"etc. Item. Конец"})));
    ASSERT_EQ(Run(input), 0);
    std::unique_ptr<TemplateContent> body = Load(temp.path + "typed.kvr");
    ASSERT_TRUE(body);
    EXPECT_EQ(Outline(*body),
              Lines({" | г. Москва, ул. Ленина | Ouch. | 2015 год был високосным | "
                     "12/15/26",
                     "Общие положения | первое | второе", "Статья 5. Цена | etc. Item. Конец"}));
    const TemplateGroup& clauses = *body->templateText.GetAt(1)->GetAt(1);
    EXPECT_EQ(ParagraphView(clauses.format).NumberingValue(), 1);
    EXPECT_EQ(ParagraphView(*clauses.GetAt(0)).NumberingValue(), 20);
    // "Статья 5." would print as "2.": it stays as typed.
    EXPECT_EQ(ParagraphView(body->templateText.GetAt(1)->GetAt(2)->format).NumberingValue(), 0);
    EXPECT_EQ(ParagraphView(*body->templateText.GetAt(1)->GetAt(0)->GetAt(0)).NumberingValue(), 0);
    EXPECT_TRUE(messages.messages.empty());
}

// Note references keep a mark, the notes follow the body as numbered paragraphs, and
// comments are left out with a word about them.
TEST_F(ConverterRun, NotesFollowTheBodyAndCommentsAreNamed)
{
    const std::string noteRef = "<w:r><w:rPr><w:rStyle w:val=\"FootnoteReference\"/></w:rPr>";
    const std::string body =
        "<w:p><w:r><w:t>Signed in May.</w:t></w:r>" + noteRef +
        "<w:footnoteReference w:id=\"2\"/></w:r><w:commentRangeStart w:id=\"0\"/>"
        "<w:r><w:t xml:space=\"preserve\"> Paid later.</w:t></w:r><w:commentRangeEnd w:id=\"0\"/>"
        "<w:r><w:commentReference w:id=\"0\"/></w:r></w:p>"
        // A paragraph whose only text is a reference.
        "<w:p><w:r><w:endnoteReference w:id=\"1\"/></w:r></w:p>" +
        Paragraph({"Last line"});
    const std::string footnotes = testing::PartXml(
        "footnotes",
        "<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p>"
        "</w:footnote><w:footnote w:id=\"2\"><w:p><w:r><w:footnoteRef/></w:r>"
        "<w:r><w:t xml:space=\"preserve\"> At the notary's.</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Second paragraph of the note.</w:t></w:r></w:p></w:footnote>");
    const std::string endnotes = testing::PartXml(
        "endnotes", "<w:endnote w:id=\"1\"><w:p><w:r><w:endnoteRef/></w:r><w:r><w:t "
                    "xml:space=\"preserve\"> The end.</w:t></w:r></w:p></w:endnote>");
    const std::string comments = testing::PartXml(
        "comments", "<w:comment w:id=\"0\"><w:p><w:r><w:t>Check the date</w:t></w:r></w:p>"
                    "</w:comment>");
    const wxString input = temp.path + "notes.docx";
    ASSERT_TRUE(testing::WriteDocx(input, body, "",
                                   {{"word/footnotes.xml", footnotes},
                                    {"word/endnotes.xml", endnotes},
                                    {"word/comments.xml", comments}}));
    ASSERT_EQ(Run(input), 0);
    std::unique_ptr<TemplateContent> template_ = Load(temp.path + "notes.kvr");
    ASSERT_TRUE(template_);
    EXPECT_EQ(Outline(*template_),
              Lines({" | Signed in May.[1] Paid later. | [2] | Last line | [1] At the notary's. | "
                     "Second paragraph of the note. | [2] The end."}));
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{"1 comment was not imported from " + input +
                                    " (the first in \"Signed in May.[2] Paid later.\"). 1 "
                                    "footnote and 1 endnote were moved to the end of the "
                                    "template, with their numbers in brackets where the text "
                                    "refers to them: a template has no notes (the first begins "
                                    "\"At the notary's.\")."});
}

// A text box's paragraphs follow the paragraph that anchors it, read once although the box
// is written twice (as a drawing and as its older form), and the message says so; a document
// of text boxes alone converts.
TEST_F(ConverterRun, TextBoxesAreConvertedInPlace)
{
    const std::string box =
        "<w:txbxContent>" + Paragraph({"Box one"}) + Paragraph({"Box two"}) + "</w:txbxContent>";
    const std::string anchored =
        "<w:p><w:r><w:t>Anchor</w:t></w:r><w:r><mc:AlternateContent>"
        "<mc:Choice Requires=\"wps\"><w:drawing><wp:anchor><a:graphic><a:graphicData "
        "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp>"
        "<wps:txbx>" +
        box +
        "</wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
        "</w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape><v:textbox>" +
        box + "</v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>";
    const std::string frameOnly = "<w:p><w:r><w:pict><v:shape><v:textbox><w:txbxContent>" +
                                  Paragraph({"Important!"}) +
                                  "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
    struct Case {
        const char* what;
        std::string body;
        std::vector<wxString> outline;
        const char* firstWords;
    };
    const Case cases[] = {
        {"anchored in a paragraph", anchored + Paragraph({"After"}),
         Lines({" | Anchor | Box one | Box two | After"}), "Box one"},
        {"only a text box", frameOnly, Lines({" | Important!"}), "Important!"},
        {"in a table cell", "<w:tbl><w:tr><w:tc>" + frameOnly + "</w:tc></w:tr></w:tbl>",
         Lines({" | {таблица:}\r\n   {строка:}\r\n      {ячейка:}\r\n{:таблица} | Important!"}),
         "Important!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.messages.clear();
        const wxString input = temp.path + "boxes.docx";
        ASSERT_TRUE(WriteZip(input, {{"word/document.xml", testing::DrawingDocumentXml(c.body)},
                                     {"word/styles.xml", testing::StylesXml("")}}));
        ASSERT_EQ(Run(input), 0);
        std::unique_ptr<TemplateContent> body = Load(temp.path + "boxes.kvr");
        ASSERT_TRUE(body);
        EXPECT_EQ(Outline(*body), c.outline);
        EXPECT_EQ(messages.messages,
                  std::vector<wxString>{wxString::Format(
                      "1 text box was imported as ordinary paragraphs after the paragraph it is "
                      "anchored in: a template has no text boxes (the first begins \"%s\").",
                      c.firstWords)});
    }
}

TEST_F(ConverterRun, ParagraphsOfACellAreSeparatedByLineBreaks)
{
    const wxString input = temp.path + "cell.docx";
    ASSERT_TRUE(testing::WriteDocx(input, "<w:tbl><w:tr><w:tc>" + Paragraph({"Alpha"}) +
                                              Paragraph({"Beta"}) + "</w:tc></w:tr></w:tbl>"));
    ASSERT_EQ(Run(input), 0);
    std::unique_ptr<TemplateContent> body = Load(temp.path + "cell.kvr");
    ASSERT_TRUE(body);
    EXPECT_EQ(
        Outline(*body),
        Lines({" | {таблица:}\r\n   {строка:}\r\n      {ячейка:}Alpha{\\}Beta\r\n{:таблица}"}));
}

TEST_F(ConverterRun, NoBreakHyphensAndSymbolsAreKept)
{
    const wxString input = temp.path + "symbols.docx";
    ASSERT_TRUE(testing::WriteDocx(
        input, "<w:p><w:r><w:t>ONE</w:t><w:noBreakHyphen/><w:t>TWO</w:t></w:r></w:p>"
               "<w:p><w:r><w:t xml:space=\"preserve\">angle </w:t><w:sym w:font=\"Symbol\" "
               "w:char=\"F061\"/><w:t xml:space=\"preserve\"> and </w:t><w:sym "
               "w:font=\"Wingdings\" w:char=\"F0E0\"/><w:sym w:font=\"Arial\" "
               "w:char=\"2192\"/></w:r></w:p>"));
    ASSERT_EQ(Run(input), 0);
    std::unique_ptr<TemplateContent> body = Load(temp.path + "symbols.kvr");
    ASSERT_TRUE(body);
    EXPECT_EQ(Outline(*body), Lines({" | ONE\u2011TWO | angle \u03b1 and \uf0e0\u2192"}));
}

// Word list numbering: each level becomes the numbering code a template gives that kind of
// number, with the level's indent; a new list starts its numbers afresh; a paragraph style's
// list counts as well, and list 0 takes a paragraph out of it.
TEST_F(ConverterRun, WordListsKeepTheirNumbers)
{
    const auto level = testing::ListLevelXml;
    const std::string numbering = testing::PartXml(
        "numbering",
        "<w:abstractNum w:abstractNumId=\"0\">" + level(0, "decimal", "%1.", 720) +
            level(1, "decimal", "%1.%2.", 1080) + level(2, "lowerLetter", "%3)", 1440) +
            "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\">" +
            level(0, "bullet", "\xef\x82\xb7", 720) + level(1, "upperRoman", "%2.", 1080) +
            level(2, "lowerRoman", "(%3)", 1440) + level(3, "upperLetter", "%4.", 1800) +
            level(4, "none", "", 0) +
            "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
            "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"
            "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"0\"/></w:num>"
            "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"0\"/><w:lvlOverride w:ilvl=\"0\">"
            "<w:startOverride w:val=\"2\"/></w:lvlOverride></w:num>");
    const std::string styles =
        "<w:style w:type=\"paragraph\" w:styleId=\"Clause\"><w:pPr><w:numPr><w:numId "
        "w:val=\"1\"/></w:numPr></w:pPr></w:style>";
    const auto listed = testing::ListedParagraph;
    const std::string body =
        listed("Subject", 1, 0) + listed("Text", 1, 1) + listed("point", 1, 2) +
        listed("bullet", 2, 0) + listed("roman", 2, 1) + listed("small roman", 2, 2) +
        listed("letter", 2, 3) + listed("unnumbered", 2, 4) +
        Paragraph({"Price"}, "<w:pStyle w:val=\"Clause\"/>") +
        Paragraph({"not listed"}, "<w:pStyle w:val=\"Clause\"/><w:numPr><w:numId "
                                  "w:val=\"0\"/></w:numPr>") +
        listed("New list", 3, 0) +
        Paragraph({"Own indent"}, "<w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"3\"/>"
                                  "</w:numPr><w:ind w:left=\"2880\" w:hanging=\"360\"/>") +
        listed("Goes on", 4, 0);
    const wxString input = temp.path + "lists.docx";
    ASSERT_TRUE(testing::WriteDocx(input, body, styles, {{"word/numbering.xml", numbering}}));
    ASSERT_EQ(Run(input), 0);
    std::unique_ptr<TemplateContent> template_ = Load(temp.path + "lists.kvr");
    ASSERT_TRUE(template_);
    ASSERT_EQ(
        Outline(*template_),
        Lines({"Subject | Text | point | bullet | roman | small roman | A. letter | unnumbered",
               "Price | not listed", "New list | Own indent", "Goes on | "}));
    struct Expected {
        int group;
        int item; // -1: the group's own item
        int code;
        int leftMargin;
    };
    const Expected expected[] = {
        {0, -1, 101, 7},
        {0, 0, 2, 14},
        {0, 1, 11, 21},
        {0, 2, 18, 7},
        {0, 3, 5, 14},
        // The upper letters count on with the upper Roman numbers in a template ("B." after
        // "I."): the letter the document shows stays text.
        {0, 4, 8, 21},
        // A label that stays text stays where its list puts it.
        {0, 5, 0, 28},
        {0, 6, 0, 0},
        {1, -1, 1, 7},
        {1, 0, 0, 0},
        {2, -1, 101, 7},
        {2, 0, 2, 50},
        {3, -1, 1, 7},
    };
    const TemplatePart& main = *template_->templateText.GetAt(1);
    for (const Expected& e : expected) {
        SCOPED_TRACE(wxString::Format("group %d item %d", e.group, e.item).ToStdString());
        const TemplateGroup& group = *main.GetAt(e.group);
        const TemplateItem& item = e.item < 0 ? group.format : *group.GetAt(e.item);
        EXPECT_EQ(ParagraphView(item).NumberingValue(), e.code);
        EXPECT_EQ(ParagraphView(item).LeftIndent(), e.leftMargin);
    }
}

// Pictures, equations, charts and comments are named in the closing message; an equation
// stands as a mark; a document of pictures alone says so.
TEST_F(ConverterRun, WhatIsLeftOutIsNamed)
{
    const std::string picture =
        "<w:r><w:drawing><wp:inline><a:graphic><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic/>"
        "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
    const std::string chart =
        "<w:r><w:drawing><wp:inline><a:graphic><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart/>"
        "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
    const std::string body =
        "<w:p><w:r><w:t xml:space=\"preserve\">Let </w:t></w:r><m:oMath><m:f><m:num><m:r>"
        "<m:t>x</m:t></m:r></m:num><m:den><m:r><m:t>2</m:t></m:r></m:den></m:f></m:oMath><w:r>"
        "<w:t xml:space=\"preserve\"> be large.</w:t></w:r></w:p>"
        "<w:p>" +
        picture + "<w:r><w:t>Logo</w:t></w:r></w:p><w:p>" + picture + chart +
        "</w:p><w:p><w:r><w:pict><v:shape><v:imagedata/></v:shape></w:pict></w:r></w:p>"
        "<w:p><w:r><w:t>Noted</w:t></w:r><w:r><w:commentReference w:id=\"3\"/></w:r></w:p>";
    const wxString input = temp.path + "left.docx";
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", testing::DrawingDocumentXml(body)},
                                 {"word/styles.xml", testing::StylesXml("")}}));
    ASSERT_EQ(Run(input), 0);
    std::unique_ptr<TemplateContent> template_ = Load(temp.path + "left.kvr");
    ASSERT_TRUE(template_);
    EXPECT_EQ(Outline(*template_),
              Lines({" | Let […] be large. | Logo\r\n\r\n{\\}{\\}{} | Noted"}));
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{"3 pictures, 1 equation, 1 chart and 1 comment were not "
                                    "imported from " +
                                    input +
                                    wxString::FromUTF8(" (the first in \"Let […] be large.\").")});

    messages.messages.clear();
    const wxString pictures = temp.path + "pictures.docx";
    ASSERT_TRUE(WriteZip(pictures, {{"word/document.xml",
                                     testing::DrawingDocumentXml("<w:p>" + picture + "</w:p><w:p>" +
                                                                 picture + "</w:p>")},
                                    {"word/styles.xml", testing::StylesXml("")}}));
    EXPECT_NE(Run(pictures), 0);
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{pictures + " holds only 2 pictures, which were not imported."});
    EXPECT_FALSE(wxFileName::Exists(temp.path + "pictures.kvr"));
}

TEST_F(ConverterRun, NeverOverwritesItsInput)
{
    const wxString input = temp.path + "already.kvr";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"x"})));
    std::string before;
    ASSERT_TRUE(ReadWholeFile(input, before));
    EXPECT_NE(Run(input), 0);
    EXPECT_EQ(messages.messages.back(), "Cannot write the template " + input +
                                            ": it would replace the document being converted.");
    std::string after;
    ASSERT_TRUE(ReadWholeFile(input, after));
    EXPECT_EQ(before, after);
}

// A template made beside the document by something else while the conversion runs (after
// the run looked for one) is left as it is, as one found first is: the run says so, fails and
// leaves no work folder or temporary; told to replace, the run replaces it.
TEST_F(ConverterRun, ATemplateMadeWhileConvertingIsReplacedOnlyWhenToldTo)
{
    const wxString input = temp.path + "Lease.docx";
    const wxString kvr = temp.path + "Lease.kvr";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Новый текст"})));
    const std::string edited = "the user's own edits";
    struct Case {
        const char* what;
        bool link; // a link to a file that is not there, else the user's template
        bool replace;
    };
    const Case cases[] = {
        {"template", false, false}, {"link to nowhere", true, false}, {"replaced", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(kvr.utf8_str().data());
        messages.messages.clear();
        ConverterRunOptions options;
        options.workRoot = temp.path + "work";
        options.year = 2026;
        options.replaceExisting = c.replace;
        // Called once the run has looked for a template and begins converting.
        options.onConversionStart = [&](const wxString&) {
            if (c.link) {
                ASSERT_EQ(
                    ::symlink((temp.path + "gone.kvr").utf8_str().data(), kvr.utf8_str().data()),
                    0);
            } else {
                ASSERT_TRUE(WriteFileAtomically(kvr, edited));
            }
        };
        const int code = RunConverter(input, options);
        wxArrayString names;
        wxDir::GetAllFiles(temp.path, &names, "", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        EXPECT_EQ(names.size(), 2u) << names.size() << ": " << names.back();
        EXPECT_TRUE(WorkRootIsEmpty());
        if (c.replace) {
            EXPECT_EQ(code, 0);
            std::unique_ptr<TemplateContent> written = Load(kvr);
            ASSERT_TRUE(written);
            EXPECT_EQ(Outline(*written), Lines({" | Новый текст"}));
            continue;
        }
        EXPECT_EQ(code, 1);
        EXPECT_EQ(messages.messages,
                  std::vector<wxString>{"The template " + kvr +
                                        " exists already and was left as it is; docx2kvr "
                                        "--replace " +
                                        input + " replaces it."});
        struct stat info {};
        ASSERT_EQ(::lstat(kvr.utf8_str().data(), &info), 0);
        EXPECT_EQ(S_ISLNK(info.st_mode), c.link);
        std::string kept;
        EXPECT_EQ(c.link || (ReadWholeFile(kvr, kept) && kept == edited), true) << kept;
    }
}

TEST_F(ConverterRun, UnwritableOutputIsReported)
{
    const wxString folder = temp.path + "ro/";
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString input = folder + "a.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"x"})));
    ASSERT_TRUE(wxFileName::Mkdir(folder + "a.kvr")); // a folder where the file should go
    EXPECT_NE(Run(input), 0);
    EXPECT_TRUE(messages.messages.back().StartsWith("Cannot write " + folder + "a.kvr"));
}

} // namespace
} // namespace varek

namespace varek {
namespace {

// More paragraphs than a group can count (65 535) go on in the next group: every one is
// kept, and the template reads back.
TEST_F(ConverterRun, MoreParagraphsThanAGroupHoldsAreAllKept)
{
    const wxString input = temp.path + "long.docx";
    std::string body;
    const int paragraphs = 0xFFFF + 10;
    body.reserve(static_cast<size_t>(paragraphs) * 40);
    for (int i = 0; i < paragraphs; ++i) {
        body += "<w:p><w:r><w:t>p" + std::to_string(i) + "</w:t></w:r></w:p>";
    }
    ASSERT_TRUE(testing::WriteDocx(input, body));
    ConverterRunOptions options;
    options.workRoot = temp.path + "work";
    options.year = 2026;
    ASSERT_EQ(RunConverter(input, options), 0)
        << (messages.messages.empty() ? wxString() : messages.messages.back());
    std::unique_ptr<TemplateContent> template_ = Load(temp.path + "long.kvr");
    ASSERT_TRUE(template_);
    const TemplatePart& main = *template_->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 2);
    EXPECT_EQ(main.GetAt(0)->items.GetSize(), 0xFFFF);
    EXPECT_EQ(main.GetAt(1)->items.GetSize(), 10);
    EXPECT_EQ(ParagraphView(*main.GetAt(1)->items.GetAt(9)).Text(),
              wxString::Format("p%d", paragraphs - 1));
}

} // namespace
} // namespace varek

namespace varek {
namespace {

// The document's default header and footer fill the template's: their texts left, centred
// and right, a page number field as the template's page number; a first-page variant is
// named in the message.
TEST_F(ConverterRun, HeadersAndFootersAreImported)
{
    const std::string r =
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const std::string document =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document ") +
        testing::kWordNamespace + " " + r + "><w:body>" + Paragraph({"Body text"}) +
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/>"
        "<w:headerReference w:type=\"first\" r:id=\"rIdF\"/>"
        "<w:footerReference w:type=\"default\" r:id=\"rIdB\"/><w:titlePg/></w:sectPr>"
        "</w:body></w:document>";
    const std::string relationships =
        "<?xml version=\"1.0\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdH\" Type=\"header\" Target=\"header1.xml\"/>"
        "<Relationship Id=\"rIdF\" Type=\"header\" Target=\"header2.xml\"/>"
        "<Relationship Id=\"rIdB\" Type=\"footer\" Target=\"footer1.xml\"/></Relationships>";
    const std::string pageField =
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> "
        "PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
        "<w:r><w:t>7</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    const std::string header = testing::PartXml(
        "hdr", "<w:p><w:r><w:t>Acme &amp; Sons</w:t><w:tab/><w:t>Lease</w:t><w:tab/></w:r>" +
                   pageField + "</w:p>");
    const std::string first = testing::PartXml("hdr", Paragraph({"Cover header"}));
    const std::string footer = testing::PartXml(
        "ftr", "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t xml:space=\"preserve\">"
               "Page </w:t></w:r><w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r>"
               "</w:fldSimple><w:r><w:t xml:space=\"preserve\"> of </w:t></w:r><w:fldSimple "
               "w:instr=\" NUMPAGES \"><w:r><w:t>3</w:t></w:r></w:fldSimple></w:p>");
    const wxString input = temp.path + "headed.docx";
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", document},
                                 {"word/styles.xml", testing::StylesXml("")},
                                 {"word/_rels/document.xml.rels", relationships},
                                 {"word/header1.xml", header},
                                 {"word/header2.xml", first},
                                 {"word/footer1.xml", footer}}));
    ASSERT_EQ(Run(input), 0);
    // The page numbers update; the count of pages is the text it showed.
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{
                  "1 field (1 page number) was imported as the text it showed when the document "
                  "was saved, which no longer updates (the first in \"Page 1 of 3\"). The "
                  "first-page header was not imported."});
    std::unique_ptr<TemplateContent> body = Load(temp.path + "headed.kvr");
    ASSERT_TRUE(body);
    const TemplateItem& top = body->pageSetup.GetAt(0)->GetAt(0)->format;
    EXPECT_EQ(ParagraphView(top).Name(), "Acme &amp; Sons");
    EXPECT_EQ(ParagraphView(top).Text(), "Lease");
    EXPECT_EQ(ParagraphView(top).NumberingText(), "{page number}");
    const TemplateItem& bottom = body->pageSetup.GetAt(0)->GetAt(3)->format;
    EXPECT_EQ(ParagraphView(bottom).Name(), "");
    EXPECT_EQ(ParagraphView(bottom).Text(), "Page {page number} of 3");
    EXPECT_EQ(ParagraphView(bottom).NumberingText(), "");
}

// A section without header or footer references of its own shows those of the section
// before it: a last section that inherits them imports them, and the header of an earlier
// section that shows another one is named; one that shows the same text is not.
TEST_F(ConverterRun, TheLastSectionsInheritedHeaderAndFooterAreImported)
{
    const auto section = [](const std::string& properties) {
        return "<w:p><w:pPr>" + properties + "</w:pPr><w:r><w:t>End of a section</w:t></w:r></w:p>";
    };
    const std::string sections =
        section(testing::SectionXml(
            {{"headerReference", "default", "rIdA"}, {"footerReference", "default", "rIdF"}})) +
        section(testing::SectionXml({{"headerReference", "default", "rIdB"}})) +
        section(testing::SectionXml(
            {{"headerReference", "default", "rIdC"}, {"headerReference", "even", "rIdE"}})) +
        Paragraph({"Last section"}) + testing::SectionXml({});
    const auto part = [](const char* root, const char* text) {
        return testing::PartXml(root, Paragraph({text}));
    };
    // The document part is searched a mebibyte at a time: a long first paragraph puts the
    // second section's properties across that edge (its name, then its references).
    for (const int edge : {-1, 3, 40}) {
        SCOPED_TRACE(edge);
        messages.messages.clear();
        std::string body = sections;
        if (edge >= 0) {
            const std::string probe = testing::DocumentXml(Paragraph({""}) + sections);
            const size_t second = probe.find("<w:sectPr", probe.find("<w:sectPr") + 1);
            body = Paragraph({std::string((1u << 20) - edge - second, 'x')}) + sections;
        }
        const wxString input = temp.path + "sections.docx";
        ASSERT_TRUE(testing::WriteDocx(
            input, body, "",
            {{"word/_rels/document.xml.rels", testing::RelationshipsXml({{"rIdA", "header1.xml"},
                                                                         {"rIdB", "header2.xml"},
                                                                         {"rIdC", "header3.xml"},
                                                                         {"rIdE", "header4.xml"},
                                                                         {"rIdF", "footer1.xml"}})},
             {"word/header1.xml", part("hdr", "First section header")},
             {"word/header2.xml", part("hdr", "Shown header")},
             {"word/header3.xml", part("hdr", "Shown header")},
             {"word/header4.xml", part("hdr", "Even pages")},
             {"word/footer1.xml", part("ftr", "Inherited footer")}}));
        ASSERT_EQ(Run(input), 0);
        EXPECT_EQ(messages.messages,
                  std::vector<wxString>{"2 headers were not imported: the even-page header and the "
                                        "header of section 1."});
        std::unique_ptr<TemplateContent> template_ = Load(temp.path + "sections.kvr");
        ASSERT_TRUE(template_);
        EXPECT_EQ(ParagraphView(template_->pageSetup.GetAt(0)->GetAt(0)->format).Name(),
                  "Shown header");
        EXPECT_EQ(ParagraphView(template_->pageSetup.GetAt(0)->GetAt(3)->format).Name(),
                  "Inherited footer");
    }
}

} // namespace
} // namespace varek

namespace varek {
namespace {

// Every paragraph, in a list or a table or not, takes the document's default face (here a
// theme font) where its runs name none; a table of the "Table Grid" style draws its lines.
TEST_F(ConverterRun, DefaultFaceAndTableStyleLines)
{
    const std::string styles =
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/></w:rPr>"
        "</w:rPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"/>"
        "<w:style w:type=\"paragraph\" w:styleId=\"ListParagraph\"><w:basedOn w:val=\"Normal\"/>"
        "</w:style>"
        "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:tblPr><w:tblBorders><w:top "
        "w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" w:sz=\"4\"/></w:tblBorders>"
        "</w:tblPr></w:style>";
    const std::string theme =
        "<?xml version=\"1.0\"?><a:theme "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
        "<a:fontScheme><a:majorFont><a:latin typeface=\"Cambria\"/></a:majorFont><a:minorFont>"
        "<a:latin typeface=\"Calibri\"/></a:minorFont></a:fontScheme></a:themeElements>"
        "</a:theme>";
    const std::string body =
        Paragraph({"Plain"}) + Paragraph({"Listed"}, "<w:pStyle w:val=\"ListParagraph\"/>") +
        "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/></w:tblPr><w:tr><w:tc>" +
        Paragraph({"Cell"}) + "</w:tc></w:tr></w:tbl>";
    const wxString input = temp.path + "faces.docx";
    ASSERT_TRUE(testing::WriteDocx(input, body, styles, {{"word/theme/theme1.xml", theme}}));
    ASSERT_EQ(Run(input), 0);
    std::unique_ptr<TemplateContent> template_ = Load(temp.path + "faces.kvr");
    ASSERT_TRUE(template_);
    const TemplateGroup& group = *template_->templateText.GetAt(1)->GetAt(0);
    ASSERT_EQ(group.items.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ParagraphView(*group.items.GetAt(i)).FontFace(), "Calibri") << i;
    }
    EXPECT_TRUE(ParagraphView(*group.items.GetAt(2))
                    .Text()
                    .Contains(wxString::FromUTF8("{ячейка:1,1,1,1}Cell")))
        << ParagraphView(*group.items.GetAt(2)).Text();
}

} // namespace
} // namespace varek

namespace varek {
namespace {

// A document of many sections, each with a header of its own, names the headers it leaves
// out in one sentence: the count and the first few, whatever the count, well within the
// length of a message.
TEST_F(ConverterRun, ManyHeadersLeftOutAreOneShortSentence)
{
    constexpr int kSections = 2000;
    std::string body;
    testing::ZipEntries parts;
    std::vector<std::pair<std::string, std::string>> targets;
    for (int k = 1; k <= kSections; ++k) {
        const std::string id = "rIdH" + std::to_string(k);
        const std::string section = testing::SectionXml({{"headerReference", "default", id}});
        body += k < kSections ? "<w:p><w:pPr>" + section + "</w:pPr><w:r><w:t>Section " +
                                    std::to_string(k) + "</w:t></w:r></w:p>"
                              : Paragraph({"Last section"}) + section;
        targets.emplace_back(id, "header" + std::to_string(k) + ".xml");
        parts.emplace_back("word/header" + std::to_string(k) + ".xml",
                           testing::PartXml("hdr", Paragraph({"Header " + std::to_string(k)})));
    }
    parts.emplace_back("word/_rels/document.xml.rels", testing::RelationshipsXml(targets));
    const wxString input = temp.path + "sections.docx";
    ASSERT_TRUE(testing::WriteDocx(input, body, "", parts));
    ASSERT_EQ(Run(input), 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "1999 headers were not imported: the header of section 1, the header of section 2, "
              "the header of section 3 and 1996 more.");
}

// Whatever the number and length of the causes, the closing message keeps within its bytes,
// cut at the end of a sentence where one fits, and says how many it left out.
TEST(ClosingMessage, KeepsWithinItsLengthForAnyNumberOfCauses)
{
    const wxString russian = wxString::FromUTF8("Пункт договора не был перенесён полностью. ");
    for (const size_t count : {size_t{1}, size_t{7}, size_t{60}, size_t{5000}}) {
        for (const size_t length : {size_t{1}, size_t{40}, size_t{3000}}) {
            SCOPED_TRACE(std::to_string(count) + " sentences of " + std::to_string(length));
            wxString sentence;
            for (size_t k = 0; k < length; ++k) {
                sentence += russian[k % russian.size()];
            }
            const std::vector<wxString> sentences(count, sentence);
            const size_t totalBytes = count * std::string(sentence.utf8_str()).size() + (count - 1);
            const wxString message = JoinNotes(sentences);
            const size_t bytes = std::string(message.utf8_str()).size();
            EXPECT_LE(bytes, kMaxClosingMessage);
            if (totalBytes <= kMaxClosingMessage) {
                EXPECT_EQ(bytes, totalBytes);
                continue;
            }
            // The first sentence, or as much of it as fits, always leads.
            EXPECT_TRUE(message.StartsWith(sentence.Left(100)));
            EXPECT_GT(bytes, kMaxClosingMessage / 2);
            EXPECT_TRUE(message.EndsWith(count == 1 ? wxString(L"…") : " not shown.)"))
                << message.Right(80);
        }
    }
    // A cause names its first examples and counts the rest.
    NoteCause cause;
    for (int i = 0; i < 5; ++i) {
        cause.Add(wxString::Format("Clause %d", i));
    }
    EXPECT_EQ(NamedExamples(cause), "\"Clause 0\", \"Clause 1\", \"Clause 2\" and 2 more");
}

// A document whose text stands only in its header and footer (a letterhead) is imported as a
// template with an empty body and that header and footer, and nothing is said of it; without
// them the same body is still nothing to import.
TEST_F(ConverterRun, ALetterheadIsATemplateWithAnEmptyBody)
{
    const std::string body = "<w:p/><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr></w:p>" +
                             testing::SectionXml({{"headerReference", "default", "rIdH"},
                                                  {"footerReference", "default", "rIdF"}});
    const testing::ZipEntries parts = {
        {"word/_rels/document.xml.rels",
         testing::RelationshipsXml({{"rIdH", "header1.xml"}, {"rIdF", "footer1.xml"}})},
        {"word/header1.xml", testing::PartXml("hdr", Paragraph({"Acme Ltd, 1 High Street"}))},
        {"word/footer1.xml", testing::PartXml("ftr", Paragraph({"Registered in England"},
                                                               "<w:jc w:val=\"center\"/>"))}};
    const wxString input = temp.path + "letterhead.docx";
    ASSERT_TRUE(testing::WriteDocx(input, body, "", parts));
    ASSERT_EQ(Run(input), 0) << (messages.messages.empty() ? wxString() : messages.messages[0]);
    EXPECT_TRUE(messages.messages.empty());
    std::unique_ptr<TemplateContent> template_ = Load(temp.path + "letterhead.kvr");
    ASSERT_TRUE(template_);
    const TemplatePart& main = *template_->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 1);
    ASSERT_EQ(main.GetAt(0)->items.GetSize(), 1);
    EXPECT_EQ(ParagraphView(main.GetAt(0)->format).Text(), "");
    EXPECT_EQ(ParagraphView(*main.GetAt(0)->items.GetAt(0)).Text(), "");
    EXPECT_EQ(ParagraphView(template_->pageSetup.GetAt(0)->GetAt(0)->format).Name(),
              "Acme Ltd, 1 High Street");
    EXPECT_EQ(ParagraphView(template_->pageSetup.GetAt(0)->GetAt(3)->format).Text(),
              "Registered in England");

    // A header of a page number alone is no letterhead.
    messages.messages.clear();
    const wxString numbered = temp.path + "numbered.docx";
    ASSERT_TRUE(testing::WriteDocx(
        numbered, "<w:p/>" + testing::SectionXml({{"headerReference", "default", "rIdH"}}), "",
        {parts[0],
         {"word/header1.xml",
          testing::PartXml("hdr", "<w:p><w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t>"
                                  "</w:r></w:fldSimple></w:p>")}}));
    EXPECT_NE(Run(numbered), 0);
    EXPECT_EQ(messages.messages, std::vector<wxString>{"Nothing to import from " + numbered});
}

} // namespace
} // namespace varek

namespace varek {
namespace {

// The main part is the one the package's relationships name, whatever its name (Word for the
// web names it word/document2.xml); its styles, lists and header are the parts its own
// relationships name. A package without relationships is read through its content types. Part
// names match whatever their case.
TEST_F(ConverterRun, PartsAreFoundThroughThePackagesRelationships)
{
    const std::string r =
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const std::string document =
        std::string("<?xml version=\"1.0\"?><w:document ") + testing::kWordNamespace + " " + r +
        "><w:body>" + Paragraph({"Terms of lease"}, "<w:pStyle w:val=\"Clause\"/>") +
        Paragraph({"Body text"}) +
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId9\"/></w:sectPr>"
        "</w:body></w:document>";
    // The clause style numbers its paragraph in a list, which then opens a group.
    const std::string styles = testing::StylesXml(
        "<w:style w:type=\"paragraph\" w:styleId=\"Clause\"><w:pPr><w:numPr><w:numId "
        "w:val=\"1\"/></w:numPr></w:pPr></w:style>");
    const std::string numbering = testing::PartXml(
        "numbering", "<w:abstractNum w:abstractNumId=\"0\">" +
                         testing::ListLevelXml(0, "decimal", "%1.") +
                         "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/>"
                         "</w:num>");
    const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const auto relationships = [&](const std::string& headerTarget,
                                   const std::string& stylesTarget = "web%20styles.xml") {
        return "<?xml version=\"1.0\"?><Relationships "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId3\" Type=\"" +
               type + "styles\" Target=\"" + stylesTarget +
               "\"/><Relationship Id=\"rId4\" Type=\"" + type +
               "numbering\" Target=\"./lists.xml\"/><Relationship Id=\"rId9\" Type=\"" + type +
               "header\" Target=\"" + headerTarget + "\"/></Relationships>";
    };
    const std::string header = testing::PartXml("hdr", Paragraph({"Acme letterhead"}));
    struct Case {
        const char* what;
        testing::ZipEntries entries;
    };
    const Case cases[] = {
        {"named by the package's relationships",
         {{"[Content_Types].xml",
           ContentTypesXml("/word/document2.xml", testing::kDocumentMainType)},
          {"_rels/.rels", PackageRelationshipsXml("word/document2.xml")},
          {"word/document2.xml", document},
          {"word/_rels/document2.xml.rels", relationships("../parts/head.xml")},
          {"word/web styles.xml", styles},
          {"word/lists.xml", numbering},
          {"parts/head.xml", header},
          // Parts of the usual names that nothing names are not the document's.
          {"word/document.xml", DocumentXml(Paragraph({"Stale text"}))},
          {"word/styles.xml", testing::StylesXml("")}}},
        {"named by the content types alone",
         {{"[Content_Types].xml", ContentTypesXml("/main/text.xml", testing::kDocumentMainType)},
          {"main/text.xml", document},
          {"main/_rels/text.xml.rels", relationships("/parts/head.xml")},
          {"main/web styles.xml", styles},
          {"main/lists.xml", numbering},
          {"parts/head.xml", header}}},
        {"named in another case",
         {{"_rels/.rels", PackageRelationshipsXml("Word/Document2.XML")},
          {"word/document2.xml", document},
          {"word/_rels/document2.xml.rels", relationships("../Parts/Head.xml")},
          {"word/Web Styles.xml", styles},
          {"word/Lists.xml", numbering},
          {"parts/head.xml", header}}},
        // Escaped and non-ASCII characters in a target are the part name's own.
        {"named with an ampersand and Cyrillic letters",
         {{"_rels/.rels", PackageRelationshipsXml("word/document2.xml")},
          {"word/document2.xml", document},
          {"word/_rels/document2.xml.rels",
           relationships("../parts/head.xml", "стили &amp; ко&#x2E;xml")},
          {"word/стили & ко.xml", styles},
          {"word/lists.xml", numbering},
          {"parts/head.xml", header}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.messages.clear();
        const wxString input = temp.path + "web.docx";
        ASSERT_TRUE(WriteZip(input, c.entries));
        ASSERT_EQ(Run(input), 0);
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        std::unique_ptr<TemplateContent> body = Load(temp.path + "web.kvr");
        ASSERT_TRUE(body);
        EXPECT_EQ(Outline(*body), Lines({"Terms of lease | Body text"}));
        const TemplateItem& top = body->pageSetup.GetAt(0)->GetAt(0)->format;
        EXPECT_EQ(ParagraphView(top).Name(), "Acme letterhead");
        wxRemoveFile(temp.path + "web.kvr");
    }
    EXPECT_TRUE(WorkRootIsEmpty());
}

} // namespace
} // namespace varek
