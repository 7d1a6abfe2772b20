#include "converter/converter_run.h"

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "converter/progress.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "docx_builder.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"

namespace varek {
namespace {

using testing::DocumentXml;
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
        return RunConverter(input, options);
    }

    // True when the runs left nothing behind in their work folders.
    bool WorkRootIsEmpty()
    {
        wxDir dir(temp.path + "work");
        wxString name;
        return !dir.IsOpened() || !dir.GetFirst(&name);
    }

    std::unique_ptr<CBody> Load(const wxString& path)
    {
        auto body = std::make_unique<CBody>();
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
    std::unique_ptr<CBody> body = Load(temp.path + "My Report.kvr");
    ASSERT_TRUE(body);
    const CRaz& main = *body->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 1);
    EXPECT_EQ(main.GetAt(0)->format.text, wxString::FromUTF8("Общие"));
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
    const Case cases[] = {
        {"missing file", {}, "Cannot unzip "},
        {"zip slip", {{"word/document.xml", body}, {"../../escaped.xml", "x"}}, "Cannot unzip "},
        {"zip bomb",
         {{"word/document.xml", body}, {"word/media/big.bin", std::string(8 << 20, 0)}},
         "Cannot unzip "},
        {"no paragraphs",
         {{"word/document.xml", DocumentXml("<w:sectPr/>")}},
         "Nothing to import from "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.messages.clear();
        const wxString input = temp.path + "in.docx";
        if (wxFileName::FileExists(input)) {
            wxRemoveFile(input);
        }
        if (!c.entries.empty()) {
            ASSERT_TRUE(WriteZip(input, c.entries));
        }
        EXPECT_NE(Run(input), 0);
        ASSERT_FALSE(messages.messages.empty());
        EXPECT_EQ(messages.messages.back(), wxString(c.message) + input);
        EXPECT_FALSE(wxFileName::Exists(temp.path + "in.kvr"));
        EXPECT_FALSE(wxFileName::Exists(temp.path + "escaped.xml"));
        EXPECT_TRUE(WorkRootIsEmpty());
    }
    messages.messages.clear();
    EXPECT_NE(Run(""), 0);
    EXPECT_EQ(messages.messages, std::vector<wxString>{"Cannot unzip "});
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
    // The entity bomb is refused at its DOCTYPE: nothing to import.
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", entityBomb}}));
    EXPECT_NE(Run(input), 0);
    EXPECT_EQ(messages.messages.back(), "Nothing to import from " + input);

    // A basedOn loop converts.
    messages.messages.clear();
    ASSERT_TRUE(WriteZip(
        input, {{"word/document.xml", DocumentXml(Paragraph({"x"}, "<w:pStyle w:val=\"A\"/>"))},
                {"word/styles.xml", loopStyles}}));
    EXPECT_EQ(Run(input), 0);
    EXPECT_TRUE(messages.messages.empty());

    // A part cut off after its first paragraph keeps it, and the loss of the rest is a
    // failure that names the part and the line of the fault.
    ASSERT_TRUE(cut.find("First") != std::string::npos);
    ASSERT_TRUE(cut.find("Second") == std::string::npos);
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", cut}, {"word/styles.xml", loopStyles}}));
    messages.messages.clear();
    EXPECT_NE(Run(input), 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].StartsWith("The document text of " + input +
                                                " is damaged (word/document.xml, line 2: "))
        << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].EndsWith("the text from there on was not converted."));
    std::unique_ptr<CBody> body = Load(temp.path + "part.kvr");
    ASSERT_TRUE(body);
    const CRaz& main = *body->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 1);
    EXPECT_EQ(main.GetAt(0)->items.GetAt(0)->text, "First");
    EXPECT_TRUE(WorkRootIsEmpty());
}

// The parts' messages name the document the user gave, not the part in the work folder.
TEST_F(ConverterRun, MissingPartsSayErrorOpeningFile)
{
    const wxString input = temp.path + "parts.docx";
    // No styles part: its message, and the template is still written.
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", DocumentXml(Paragraph({"x"}))}}));
    EXPECT_EQ(Run(input), 0);
    EXPECT_EQ(messages.messages, std::vector<wxString>{"Error opening file: " + input});
    EXPECT_TRUE(wxFileName::FileExists(temp.path + "parts.kvr"));
    wxRemoveFile(temp.path + "parts.kvr");

    // No document part: its message alone, no template.
    messages.messages.clear();
    ASSERT_TRUE(WriteZip(input, {{"word/styles.xml", testing::StylesXml("")}}));
    EXPECT_NE(Run(input), 0);
    EXPECT_EQ(messages.messages, std::vector<wxString>{"Error opening file: " + input});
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

    std::unique_ptr<CBody> template_ = Load(temp.path + "contract.kvr");
    ASSERT_TRUE(template_);
    const CRaz& main = *template_->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 3);
    // The centred title opens a group; the numbered clause after it leaves it one empty item.
    const CPar& title = *main.GetAt(0);
    EXPECT_EQ(title.format.text, wxString::FromUTF8("ДОГОВОР АРЕНДЫ"));
    EXPECT_EQ(title.format.alignment, 1);
    EXPECT_EQ(title.format.fontFace, "Times New Roman");
    EXPECT_EQ(title.format.fontSize, 12);
    ASSERT_EQ(title.GetCount(), 1);
    EXPECT_EQ(title.GetAt(0)->onOff, 1);
    const CPar& clause = *main.GetAt(1);
    EXPECT_EQ(clause.format.code, 1);
    EXPECT_EQ(clause.format.text, wxString::FromUTF8("Предмет договора"));
    ASSERT_EQ(clause.GetCount(), 1);
    const CPun& item = *clause.GetAt(0);
    EXPECT_EQ(item.text,
              wxString::FromUTF8("Плата составляет {сумма}{b:} рублей{:b}\r\n\r\n{\\}{}"));
    EXPECT_EQ(item.code, 2);
    EXPECT_EQ(item.alignment, 3);
    EXPECT_EQ(item.topMargin, 2);
    EXPECT_EQ(item.indent, 14);
    const CPar& signatures = *main.GetAt(2);
    EXPECT_EQ(signatures.format.text, wxString::FromUTF8("Подписи"));
    ASSERT_EQ(signatures.GetCount(), 1);
    EXPECT_TRUE(signatures.GetAt(0)->text.StartsWith(wxString::FromUTF8("{таблица:}")));
    EXPECT_EQ(template_->pageSetup.format.width, 46023.0);
}

TEST_F(ConverterRun, NeverOverwritesItsInput)
{
    const wxString input = temp.path + "already.kvr";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"x"})));
    std::string before;
    ASSERT_TRUE(ReadWholeFile(input, before));
    EXPECT_NE(Run(input), 0);
    EXPECT_EQ(messages.messages.back(), "Cannot write " + input);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(input, after));
    EXPECT_EQ(before, after);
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
