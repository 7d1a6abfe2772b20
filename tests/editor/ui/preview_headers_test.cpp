// Tests that the dialog's headers and typed answers reach the preview's pages.
#include <cstdlib>
#include <filesystem>
#include <source_location>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/work_folders.h"
#include "editor/ui/header_footer_dialog.h"
#include "platform/messages.h"
#include "render/document_renderer.h"
#include "render/ui/print_preview_window.h"
#include "tests/platform/temp_home.h"
#include "tests/support/screen_image.h"
#include "tests/support/test_deadline.h"

namespace varek {
namespace {

template <class F>
bool WaitFor(F done, int milliseconds = 30000,
             const std::source_location& place = std::source_location::current())
{
    testing::WaitPlace::Set(place);
    wxStopWatch watch;
    while (!done() && watch.Time() < milliseconds) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return done();
}

void Tick(wxCheckBox* box)
{
    box->SetValue(true);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(1);
    box->GetEventHandler()->ProcessEvent(event);
}

wxString LongDocument()
{
    wxString html = "<HTML><HEAD><STYLE>P { font-family:Arial; font-size:12pt; margin:0 0 8pt 0; "
                    "}</STYLE></HEAD><BODY>";
    for (int i = 1; i <= 70; ++i) {
        html << "<P>Paragraph " << i
             << ". The seller hands the goods over to the buyer, and the buyer pays the price "
                "agreed in this contract.</P>";
    }
    return html + "</BODY></HTML>";
}

// Headers chosen in the Header & Footer dialog appear on the preview's pages: the first
// page's own on page 1, the even pages' own on page 2, the common one on page 3.
TEST(PreviewHeaders, FirstAndEvenPageHeadersFromTheDialogReachTheirPages)
{
    testing::TempHome home;
    RecordingMessageSink messages;
    const wxString savedTemp = g_WorkFolders.tempFolder;
    std::filesystem::create_directories(home.Root() / "temp");
    g_WorkFolders.tempFolder = testing::TempHome::Text(home.Root() / "temp") + "/";
    TemplateDocument doc;
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    {
        HeaderFooterDialog dialog(nullptr, doc);
        dialog.GetTextEdit(0, 1)->SetValue("Common header");
        Tick(dialog.GetVariantBox(1));
        dialog.GetTextEdit(1, 1)->SetValue("First page header");
        Tick(dialog.GetVariantBox(2));
        dialog.GetTextEdit(2, 2)->SetValue("Even page header");
        dialog.GetTextEdit(3, 0)->SetValue("Common footer");
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog.FindWindow(wxID_OK));
        dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    ASSERT_TRUE(messages.messages.empty());

    PrintPreviewWindow* window = ShowPrintPreview(nullptr, doc, [] { return LongDocument(); });
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->GetPageTotal() >= 3; }));
    auto header = [&](int page) {
        return window
            ->RunPageScript(
                wxString::Format("document.getElementById('myheaderi%d').innerText.trim()", page))
            .Trim();
    };
    EXPECT_EQ(header(1), "First page header");
    EXPECT_EQ(header(2), "Even page header");
    EXPECT_EQ(header(3), "Common header");
    EXPECT_EQ(window->RunPageScript("document.getElementById('myfooteri2').innerText.trim()"),
              "Common footer");
    // The zoom box shows a three-digit zoom whole.
    window->RunPageScript("ShowZoom(100); 0");
    EXPECT_EQ(window->RunPageScript(
                  "var z = document.getElementById('zoomnumber'); z.scrollWidth <= z.clientWidth"),
              "true");

    if (const char* shot = std::getenv("VAREK_PREVIEW_SCREENSHOT")) {
        window->SetSize(0, 0, 1200, 1000);
        window->RunPageScript("ShowZoom(50); 0");
        wxStopWatch paint; // let the page paint at its new size
        while (paint.Time() < 1500) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(
            testing::ScreenImage(window->GetScreenRect()).SaveFile(shot, wxBITMAP_TYPE_PNG));
    }
    window->Destroy();
    wxTheApp->Yield(true);
    g_WorkFolders.tempFolder = savedTemp;
}

// Answers typed with '<', '>' and '&' read as typed on the preview's pages: their tags make no
// picture, link or bold face there, while the template's own bold stays bold, and so does the
// bold an answer's own command makes.
TEST(PreviewHeaders, TypedAnswersShowAsTypedOnThePreview)
{
    testing::TempHome home;
    RecordingMessageSink messages;
    const wxString savedTemp = g_WorkFolders.tempFolder;
    std::filesystem::create_directories(home.Root() / "temp");
    g_WorkFolders.tempFolder = testing::TempHome::Text(home.Root() / "temp") + "/";
    TemplateDocument doc;
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    if (doc.body.interview.parts.GetSize() == 0) {
        doc.body.interview.parts.AddNew();
    }
    const auto answer = [&doc](const char* name, const char* value) {
        TemplateGroup* variable = doc.body.interview.GetAt(0)->groups.AddNew();
        VariableEdit(*variable).SetName(name);
        VariableEdit(*variable).SetValue(value);
    };
    answer("company", "ACME <Europe> & Co");
    answer("trap", "<img src=x onerror=alert(1)><a href=\"file:///etc/passwd\">see</a><b>y</b>");
    answer("mixed", "A <b>x</b> & {B:}<i>y{:B}");
    ParagraphEdit(*doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
        .SetText("Seller: {B:}{company}{:B} {trap} [{mixed}]");

    // A typed tag taken for markup may open a script's dialog on the page, which waits for a
    // click, or never lay the page out: past the deadline the page is ended and the test fails.
    const testing::PageDeadline deadline(std::chrono::seconds(90),
                                         "the preview of the typed answers to show and answer");
    PrintPreviewWindow* window = ShowPrintPreview(
        nullptr, doc, [&doc] { return DocumentRenderer(doc).RenderDocumentHtml(); });
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->GetPageTotal() >= 1; }))
        << "the preview laid out no page";
    EXPECT_EQ(
        window->RunPageScript("document.body.innerText.indexOf('Seller: ACME <Europe> & Co') >= 0"),
        "true");
    EXPECT_EQ(window->RunPageScript("document.body.innerText.indexOf("
                                    "'<img src=x onerror=alert(1)><a href=\"file:///etc/"
                                    "passwd\">see</a><b>y</b>') >= 0"),
              "true");
    EXPECT_EQ(window->RunPageScript("document.querySelectorAll('img[src=x], a[href^=\"file:\"]')"
                                    ".length"),
              "0");
    EXPECT_EQ(window->RunPageScript("[...document.querySelectorAll('b, B')].filter(e => "
                                    "e.innerText.indexOf('ACME <Europe> & Co') === 0).length > 0"),
              "true");
    EXPECT_EQ(window->RunPageScript("document.body.innerText.indexOf('[A <b>x</b> & <i>y]') >= 0"),
              "true");
    EXPECT_EQ(window->RunPageScript("[...document.querySelectorAll('b, B')].filter(e => "
                                    "e.innerText === '<i>y').length"),
              "1");
    EXPECT_EQ(window->RunPageScript("document.querySelectorAll('i').length"), "0");
    EXPECT_TRUE(messages.messages.empty());
    window->Destroy();
    wxTheApp->Yield(true);
    g_WorkFolders.tempFolder = savedTemp;
}

} // namespace
} // namespace varek
