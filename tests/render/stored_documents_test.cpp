// Tests of documents stored in a register and read back.
#include <optional>

#include <gtest/gtest.h>

#include "core/header_footer_view.h"
#include "core/paragraph_view.h"
#include "core/services.h"

#include "core/globals.h"
#include "core/template_document.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "registers/document_records.h"
#include "registers/register_table_reader.h"
#include "render/document_renderer.h"
#include "render/header_footer_css.h"
#include "render_test_support.h"

using namespace varek;

namespace {

class BodyView : public DocumentView {
public:
    bool IsPageDirty() const override { return true; }
    wxString GetEditorPageHtml() const override { return {}; }
    wxString GetEditorBodyHtml() const override { return body; }
    wxString body;
};

// The application's routing of the register link to the renderer's block.
class RenderingHost : public ApplicationHost {
public:
    wxString PageCssBlock(const TemplateDocument& doc) const override
    {
        return BuildPageCssBlock(doc);
    }
};

class StoredDocumentTest : public varek::testing::RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersPath(), SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Letters"));
    }
    std::int64_t AddRecord(const wxString& body, const wxString& f1 = "Smith")
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(RegistersPath()));
        return varek::testing::AddTestRecord(db, "Letters", {{"Body", body}, {"f1", f1}}).recordId;
    }
    // Opens the record in a new window's document, as the register's link does, and renders it.
    wxString Open(TemplateDocument& doc, std::int64_t recordId, PageKind page = PageKind::Document,
                  const wxString& table = "Letters")
    {
        doc.ShowStoredDocument(table, static_cast<std::int32_t>(recordId));
        renderer = std::make_unique<DocumentRenderer>(doc);
        return renderer->RenderHtml(page);
    }
    std::unique_ptr<DocumentRenderer> renderer;
};

} // namespace

TEST_F(StoredDocumentTest, StoreAndReadBackRoundTrip)
{
    // A template whose header holds text that looks like the page and like the block.
    TemplateDocument source;
    MakeTemplate(source, 3);
    TemplatePart& page = *source.body.pageSetup.GetAt(0);
    ParagraphEdit(page.format).SetWidth(200);
    ParagraphEdit(page.format).SetLeftIndent(25);
    ParagraphEdit(page.GetAt(0)->format).SetName("<DIV>Head; left");
    ParagraphEdit(page.GetAt(1)->format).SetIncludedValue(1);
    ParagraphEdit(page.GetAt(1)->format).SetText("First page: centre");
    ParagraphEdit(page.GetAt(5)->format).SetNumberingText("even; right");
    const std::int64_t id = AddRecord("", "First");

    std::optional<ScopedServices<RenderingHost>> host(std::in_place);
    BodyView view;
    view.body = "<P>lead</P><DIV class=a>Dear Sir,</DIV><DIV>Regards</DIV>\r\n</BODY></HTML>";
    source.SetView(&view);
    EXPECT_TRUE(StoreTextInRegister(source, static_cast<std::int32_t>(id), "Letters"));
    source.SetView(nullptr);
    host.reset();

    TemplateDocument doc;
    const wxString html = Open(doc, id);
    EXPECT_EQ(doc.registerRecordId, id);
    EXPECT_EQ(doc.templateType, TemplateType::StoredDocument);
    EXPECT_EQ(doc.GetTitle(), "Letters: First");
    EXPECT_TRUE(html.Contains("<TBODY><TR><TD><DIV class=a>Dear Sir,</DIV><DIV>Regards</DIV>"
                              "</TD></TR></TBODY></TABLE></BODY></HTML>"));
    EXPECT_TRUE(renderer->GetStoredStyleText().StartsWith(".HEADERFOOTERI { pageWidthi:200;"));
    EXPECT_TRUE(renderer->GetStoredStyleText().EndsWith("}\r\n\r\n"));

    // The page set-up is rebuilt from the block, texts intact.
    const TemplatePart& restored = *doc.body.pageSetup.GetAt(0);
    ASSERT_EQ(restored.groups.GetSize(), 6);
    EXPECT_EQ(ParagraphView(restored.format).Width(), 200);
    EXPECT_EQ(ParagraphView(restored.format).LeftIndent(), 25);
    EXPECT_EQ(ParagraphView(restored.GetAt(0)->format).Name(), "<DIV>Head; left");
    EXPECT_EQ(ParagraphView(restored.GetAt(1)->format).IncludedValue(), 1);
    EXPECT_EQ(ParagraphView(restored.GetAt(1)->format).Text(), "First page: centre");
    EXPECT_EQ(ParagraphView(restored.GetAt(5)->format).NumberingText(), "even; right");
    // The page is built with the rebuilt page: 200 - 25 - 19 mm wide.
    EXPECT_TRUE(html.Contains("width:156.000000mm;'><TBODY>"));
}

TEST_F(StoredDocumentTest, RecordsStoredTheOldWayStillRead)
{
    // A raw header text holding "<DIV": the page starts after the block.
    const wxString old =
        ".HEADERFOOTERI { pageWidthi:210; headerComLi:<DIV>x; footerEvenRi:; }\r\n";
    const std::int64_t id = AddRecord(
        old + "\r\n<DIV STYLE=\"WIDTH: 2in; WIDTH: 5cm\">\u201Cq\u201D \u2018s\u2019</DIV>");
    TemplateDocument doc;
    const wxString html = Open(doc, id);
    EXPECT_EQ(renderer->GetStoredStyleText(), old + "\r\n");
    EXPECT_TRUE(html.Contains("<TD><DIV STYLE=\"WIDTH: 2in; WIDTH-OFF: 5cm\">\"q\" "
                              "\u2018s\u2019</DIV></TD>"));
    EXPECT_EQ(HeaderFooterParagraphView(doc.body.pageSetup.GetAt(0)->GetAt(0)->format).LeftText(),
              "<DIV>x");
}

TEST_F(StoredDocumentTest, StyleSheetsAndParagraphPages)
{
    TemplateDocument doc;
    DocumentRenderer r(doc);
    const wxString styled = r.BuildPageFromStoredHtml(
        ".HEADERFOOTERI { pageWidthi:210; }\r\n<STYLE>\nP {}\n</STYLE>\n<DIV>a</DIV>x",
        PageKind::Document);
    EXPECT_EQ(r.GetStoredStyleText(), ".HEADERFOOTERI { pageWidthi:210; }\r <STYLE> P {} ");
    EXPECT_TRUE(styled.Contains("<TD><DIV>a</DIV></TD>"));

    const wxString paragraphs = r.BuildPageFromStoredHtml("block<P>one</P>", PageKind::Design);
    EXPECT_EQ(r.GetStoredStyleText(), "block");
    EXPECT_TRUE(paragraphs.Contains("vertical-align:top;\"><P>one</P></TD>"));
    EXPECT_EQ(r.BuildPageFromStoredHtml("just text", PageKind::Document), "just text");
    EXPECT_EQ(r.GetStoredStyleText(), "block");
}

TEST_F(StoredDocumentTest, MissingFileTableAndRecord)
{
    RecordingMessageSink sink;
    TemplateDocument doc;
    doc.SetTitle("before");
    const std::int64_t id = AddRecord("<DIV>one</DIV>", "A&nbsp;B");
    EXPECT_TRUE(Open(doc, id).Contains("<DIV>one</DIV>"));
    EXPECT_EQ(doc.GetTitle(), "Letters: AB");

    // No such record: the last text stays, the title changes.
    doc.registerRecordId = 12345;
    EXPECT_TRUE(renderer->RenderHtml(PageKind::Document).Contains("<DIV>one</DIV>"));
    EXPECT_EQ(doc.GetTitle(), "Letters: ");

    doc.registerTable = "Nowhere";
    EXPECT_EQ(renderer->RenderRecordDocument(PageKind::Document), "The text was not found.");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_FALSE(sink.messages[0].empty());

    std::filesystem::remove(root / "registers" / "archives.mdb");
    EXPECT_EQ(renderer->RenderRecordDocument(PageKind::Document), "");
    EXPECT_EQ(sink.messages.size(), 1u);
}

// Each window shows the record it was opened for, whatever was opened after it: a second
// register's record of the same number does not take the first window's page over.
TEST_F(StoredDocumentTest, AStoredDocumentRendersItsOwnRecordAfterAnotherOpens)
{
    const std::int64_t letter = AddRecord("<DIV>letter text</DIV>", "Smith");
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersPath()));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        ASSERT_EQ(varek::testing::AddTestRecord(
                      db, "Contracts", {{"Body", "<DIV>contract text</DIV>"}, {"f1", "Acme"}})
                      .recordId,
                  letter);
    }
    TemplateDocument first;
    EXPECT_TRUE(Open(first, letter).Contains("letter text"));
    auto firstRenderer = std::move(renderer);
    TemplateDocument second;
    EXPECT_TRUE(Open(second, letter, PageKind::Document, "Contracts").Contains("contract text"));

    const wxString again = firstRenderer->RenderHtml(PageKind::Document);
    EXPECT_TRUE(again.Contains("letter text"));
    EXPECT_FALSE(again.Contains("contract text"));
    EXPECT_EQ(first.GetTitle(), "Letters: Smith");
}

// The web view gives the editor's body back with lower-case tags; a text stored from it opens
// as a page all the same.
TEST_F(StoredDocumentTest, TextsStoredFromTheWebViewOpen)
{
    TemplateDocument source;
    MakeTemplate(source, 3);
    const std::int64_t id = AddRecord("", "Web");
    std::optional<ScopedServices<RenderingHost>> host(std::in_place);
    BodyView view;
    view.body = "<style>\np { }\n</style><div style=\"text-align: center;\">Hello</div>"
                "<p>tail</p><div>end</div>";
    source.SetView(&view);
    EXPECT_TRUE(StoreTextInRegister(source, static_cast<std::int32_t>(id), "Letters"));
    source.SetView(nullptr);
    host.reset();

    TemplateDocument doc;
    const wxString html = Open(doc, id);
    EXPECT_TRUE(html.Contains("<TD><div style=\"text-align: center;\">Hello</div><p>tail</p>"
                              "<div>end</div></TD>"));
    EXPECT_TRUE(renderer->GetStoredStyleText().StartsWith(".HEADERFOOTERI { pageWidthi:210;"));
    EXPECT_EQ(doc.body.pageSetup.GetAt(0)->groups.GetSize(), 6);

    DocumentRenderer r(doc);
    EXPECT_TRUE(r.BuildPageFromStoredHtml("x</style>y<p class=a>one</p>", PageKind::Document)
                    .Contains("<TD><p class=a>one</p></TD>"));
    EXPECT_EQ(r.GetStoredStyleText(), "x</style>y");
}
