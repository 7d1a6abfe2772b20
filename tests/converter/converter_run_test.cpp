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
    EXPECT_EQ(main.GetAt(0)->format.text, wxString::FromUTF8("Общие "));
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

    // A part cut off after its first paragraph keeps it.
    ASSERT_TRUE(cut.find("First") != std::string::npos);
    ASSERT_TRUE(cut.find("Second") == std::string::npos);
    ASSERT_TRUE(WriteZip(input, {{"word/document.xml", cut}, {"word/styles.xml", loopStyles}}));
    EXPECT_EQ(Run(input), 0);
    std::unique_ptr<CBody> body = Load(temp.path + "part.kvr");
    ASSERT_TRUE(body);
    const CRaz& main = *body->templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 1);
    EXPECT_EQ(main.GetAt(0)->items.GetAt(0)->text, "First ");
    EXPECT_TRUE(WorkRootIsEmpty());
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
