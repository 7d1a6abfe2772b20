// Tests of the print preview window: pages, breaks, toolbar and calls.
#include "render/ui/print_preview_window.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <utility>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "core/header_footer_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/work_folders.h"
#include "render/document_renderer.h"
#include "render/page_setup.h"
#include "tests/platform/temp_home.h"
#include "tests/support/event_pump.h"
#include "tests/support/frame_extents.h"
#include "tests/support/page_click.h"
#include "tests/support/refused_dialogs.h"
#include "tests/support/screen_image.h"

using namespace varek;

namespace {

// Pumps events until `done` holds or a generous bound passes (page loads take a while on a
// loaded machine; the bound only keeps a broken web view from hanging the run).
template <class F> bool WaitFor(F done)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < 30000) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return done();
}

class FakeHost : public PrintPreviewHost {
public:
    FakeHost()
    {
        TemplatePart* part = tree.parts.AddNew();
        PageItemEdit(part->format).SetGeometry({210, 297, {19, 19, 19, 19}});
        for (int i = 0; i < 6; ++i) {
            TemplateGroup* g = part->groups.AddNew();
            ParagraphEdit(g->format).SetFontFace("Arial");
            ParagraphEdit(g->format).SetFontSize(10);
            ParagraphEdit(g->format).SetSpaceBefore(8);
            ParagraphEdit(g->format).SetLineSpacing(1);
        }
        ParagraphEdit(part->GetAt(0)->format).SetName("Contract of sale");
        ParagraphEdit(part->GetAt(3)->format)
            .SetNumberingText("page <SPAN CLASS='hfPageTotal'></SPAN>");
    }
    wxString GetPageParam(int n) override { return varek::GetPageParam(tree, n); }
    wxString GetMyHeader(int page) override
    {
        ++headerRequests;
        if (onHeader) {
            onHeader();
        }
        return BuildHeaderFooterDiv(tree, page, false) + headerExtra;
    }
    wxString GetMyFooter(int page) override { return BuildHeaderFooterDiv(tree, page, true); }
    bool NewPageSetup() override
    {
        ++pageSetups;
        TemplateItem& page = PageSetupEdit(tree).PageItem();
        ParagraphEdit(page).SetWidth(297);
        ParagraphEdit(page).SetFontSize(210);
        return true;
    }
    wxString ReopenHTML() override
    {
        ++reopens;
        if (!document.empty()) {
            return document;
        }
        wxString html = "<HTML><HEAD><STYLE>P { font-family:Arial; font-size:12pt; margin:0 0 "
                        "8pt 0; }</STYLE></HEAD><BODY>";
        for (int i = 1; i <= paragraphs; ++i) {
            html << "<P>Paragraph " << i
                 << ". The seller hands the goods over to the buyer, and the buyer pays "
                    "the price agreed in this contract.</P>";
        }
        return html + "</BODY></HTML>";
    }
    void SetHeaderAndFooter() override
    {
        ++headerDialogs;
        ParagraphEdit(tree.GetAt(0)->GetAt(0)->format).SetName("Changed header");
    }
    void PutZoomNumber(int z) override { zoom = z; }
    void NewPrintMy() override { ++printCalls; }

    TemplateTree tree;
    wxString document;    // the document shown when not empty
    wxString headerExtra; // markup put after each page's header as it is
    std::function<void()> onHeader;
    int headerRequests = 0;
    int paragraphs = 40;
    int pageSetups = 0, reopens = 0, headerDialogs = 0, printCalls = 0, zoom = 0;
};

class PrintPreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto fake = std::make_unique<FakeHost>();
        host = fake.get();
        // With a header and footer dialog to open.
        PrintPreviewPage page(&host->tree, 100, "/tmp/", true);
        window = new PrintPreviewWindow(nullptr, std::move(fake), page);
        window->printAction = [this] { ++printed; };
        window->Show();
        ASSERT_TRUE(WaitFor([this] { return window->GetPageTotal() > 0; }));
    }
    void TearDown() override
    {
        window->Destroy();
        wxTheApp->Yield(true);
    }
    wxString Js(const wxString& script) { return window->RunPageScript(script); }
    // The user's click on the toolbar's element `selector`, with the mouse.
    void Click(const wxString& selector)
    {
        ASSERT_TRUE(varek::testing::ClickPageElement(
            *window->GetWebView(), "document.querySelector(" + JsStringLiteral(selector) + ")",
            [&](const wxString& script) { return Js(script); },
            [&](const std::function<bool()>& done) { return WaitFor(done); }))
            << selector;
    }

    FakeHost* host = nullptr;
    PrintPreviewWindow* window = nullptr;
    int printed = 0;
};

TEST_F(PrintPreviewWindowTest, LaysTheDocumentOutInPagesWithHeadersAndFooters)
{
    EXPECT_EQ(window->GetPageTotal(), 2);
    EXPECT_EQ(Js("document.querySelectorAll('.varek-page').length"), "2");
    EXPECT_EQ(Js("document.getElementById('myheaderi2').innerText.trim()"), "Contract of sale");
    EXPECT_EQ(Js("document.getElementById('myfooteri1').innerText.trim()"), "page 2");
    // Every paragraph is on a page, once, in order.
    EXPECT_EQ(Js("document.querySelectorAll('#mybody P').length"), "40");
    EXPECT_EQ(Js("document.querySelector('#layoutrect2 P').innerText.split('.')[0]") != "", true);
    EXPECT_EQ(Js("FindStyleRule('.varek-page').style.width"), "8.2677in");
    // No layout box overflows.
    EXPECT_EQ(Js("Array.prototype.every.call(document.querySelectorAll('.varek-layout'), "
                 "function(b){ return b.scrollHeight <= b.clientHeight + 1; })"),
              "true");

    if (const char* shot = std::getenv("VAREK_PREVIEW_SCREENSHOT")) {
        window->SetSize(0, 0, 1000, 1100);
        Js("ShowZoom(45); 0");
        wxStopWatch paint; // let the page paint at its new size
        while (paint.Time() < 1500) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(
            varek::testing::ScreenImage(window->GetScreenRect()).SaveFile(shot, wxBITMAP_TYPE_PNG));
    }
}

// Ten short items, then one item of twenty paragraphs (less than a page, more than what is
// left of the first): the first page is filled and the page ends between the long item's
// paragraphs, instead of moving it whole and leaving half a page empty.
TEST(PrintPreviewPages, ALongItemBreaksBetweenItsParagraphs)
{
    wxString html = "<HTML><HEAD><STYLE>P, DIV { font-family:Arial; font-size:12pt; margin:0 0 "
                    "8pt 0; }</STYLE></HEAD><BODY>";
    const wxString sentence =
        ". The seller hands the goods over to the buyer, and the buyer pays the price.";
    for (int i = 1; i <= 10; ++i) {
        html << "<DIV>Short item " << i << sentence << "</DIV>\n";
    }
    html << "<TABLE><TBODY><TR><TD>\n<DIV>";
    for (int i = 1; i <= 20; ++i) {
        html << "<P>Long item paragraph " << i << sentence << "</P>\n";
    }
    html << "</DIV></TD></TR></TBODY></TABLE>\n<DIV>After the long item.</DIV></BODY></HTML>";
    auto fake = std::make_unique<FakeHost>();
    fake->document = html;
    PrintPreviewPage page(&fake->tree, 100, "/tmp/");
    auto* window = new PrintPreviewWindow(nullptr, std::move(fake), page);
    window->printAction = [] {};
    window->SetSize(0, 0, 900, 1000);
    window->Show();
    ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 0; }));
    const auto js = [window](const wxString& script) { return window->RunPageScript(script); };
    EXPECT_EQ(window->GetPageTotal(), 2);
    // Page one holds the short items and the first paragraphs of the long one.
    const long longOnFirst = wxAtol(js("document.querySelectorAll('#layoutrect1 P').length"));
    EXPECT_GT(longOnFirst, 5);
    EXPECT_EQ(js("document.querySelectorAll('#mybody P').length"), "20");
    // What the user sees: text reaches the last fifth of page one's writing area.
    const double filled = wxAtof(js(
        "var box = document.getElementById('layoutrect1'); var r = box.getBoundingClientRect();"
        "var ps = box.querySelectorAll('P'); var last = ps[ps.length - 1].getBoundingClientRect();"
        "String((last.bottom - r.top) / r.height)"));
    EXPECT_GT(filled, 0.8) << filled;
    // The paragraphs follow in order across the break, and nothing overflows.
    EXPECT_TRUE(js("document.querySelector('#layoutrect2 P').innerText")
                    .StartsWith(wxString::Format("Long item paragraph %ld.", longOnFirst + 1)))
        << js("document.querySelector('#layoutrect2 P').innerText");
    EXPECT_EQ(js("Array.prototype.every.call(document.querySelectorAll('.varek-layout'), "
                 "function(b){ return b.scrollHeight <= b.clientHeight + 1; })"),
              "true");
    window->Destroy();
    wxTheApp->Yield(true);
}

TEST_F(PrintPreviewWindowTest, PrintZoomPageSetupAndHeaderFooterRoundTrips)
{
    // The page's own script asks for nothing the user did not click: no print, no dialog.
    Js("NewPrintMy(); NewPageSetup(); SetHeaderAndFooter(); window.external.NewPrintMy(); 0");
    Click("#printbutton");
    ASSERT_TRUE(WaitFor([this] { return printed > 0; }));
    EXPECT_EQ(host->printCalls, 1);
    EXPECT_EQ(host->pageSetups, 0);
    EXPECT_EQ(host->headerDialogs, 0);

    Click("#zoominbutton");
    ASSERT_TRUE(WaitFor([this] { return host->zoom != 0; }));
    EXPECT_EQ(host->zoom, 101);
    EXPECT_EQ(Js("iZoom"), "101");
    host->zoom = 0;
    Js("ShowZoom(10000); Zoomer('in'); Zoomer('out'); 0");
    ASSERT_TRUE(WaitFor([this] { return host->zoom != 0; }));
    EXPECT_EQ(host->zoom, 9999);
    // Enter in the zoom box zooms without storing; a fraction does nothing.
    host->zoom = 0;
    Js("var b = document.getElementById('zoomnumber'); b.value = '150'; "
       "Zoomer('amount', {target: b, keyCode: 13}); b.value = '1.5'; "
       "Zoomer('amount', {target: b, keyCode: 13}); 0");
    EXPECT_EQ(Js("iZoom"), "150");

    Click("#setupbutton");
    ASSERT_TRUE(WaitFor([this] { return host->pageSetups == 1 && host->reopens == 2; }));
    ASSERT_TRUE(
        WaitFor([this] { return Js("FindStyleRule('.varek-page').style.width") == "11.69289in"; }));
    EXPECT_EQ(Js("FindStyleRule('.varek-layout').style.height"), "6.77164in");
    EXPECT_EQ(Js("document.querySelectorAll('#mybody P').length"), "40");
    EXPECT_EQ(Js("document.querySelectorAll('.varek-page').length"),
              wxString::Format("%d", window->GetPageTotal()));

    Click("#headerfooterbutton");
    ASSERT_TRUE(WaitFor([this] { return host->headerDialogs == 1; }));
    ASSERT_TRUE(WaitFor([this] {
        return Js("document.getElementById('myheaderi1').innerText.trim()") == "Changed header";
    }));
    EXPECT_EQ(Js("document.querySelectorAll('[id=myheaderi1]').length"), "1");
    EXPECT_EQ(host->zoom, 0);
}

// The toolkit's windows shown now (the program's, and the desktop's print dialog), looked up
// at run time: the program has no headers of the toolkit.
int ShownToolkitWindows()
{
    using List = void* (*)();
    using Visible = int (*)(void*);
    using Free = void (*)(void*);
    auto list = reinterpret_cast<List>(::dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    auto visible = reinterpret_cast<Visible>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
    auto freeList = reinterpret_cast<Free>(::dlsym(RTLD_DEFAULT, "g_list_free"));
    if (!list || !visible || !freeList) {
        return -1;
    }
    struct Node { // the toolkit's list cell
        void* data;
        Node* next;
        Node* prev;
    };
    void* all = list();
    int shown = 0;
    for (const Node* n = static_cast<const Node*>(all); n != nullptr; n = n->next) {
        shown += visible(n->data) != 0 ? 1 : 0;
    }
    freeList(all);
    return shown;
}

// Calls written into the document or a header, on an element over the whole page, with every
// handler a click or a key goes through: a real click and a real key on it run none of them
// (no call of the program's, no dialog, no print); then the program's own buttons and its zoom
// box answer the same mouse and keys.
TEST_F(PrintPreviewWindowTest, CallsWrittenInThePageRunNothing)
{
    const char* const calls[] = {
        "window.external.PutZoomNumber(2003)",
        "window.external.SetHeaderAndFooter()",
        "NewPageSetup()",
        "NewPrintMy()",
        "print()",
        "window.external.PagesReady(100000)",
        "window.external.ClosePreview()",
        "window.external.NewPageSetup()",
    };
    Js("window.seen = 0; ['mouseup', 'keyup'].forEach(function (t) { "
       "document.addEventListener(t, function () { window.seen++; }, true); }); 0");
    const int toolkitWindows = ShownToolkitWindows();
    int settled = 7;
    for (const bool inHeader : {false, true}) {
        for (const char* call : calls) {
            SCOPED_TRACE(std::string(inHeader ? "header: " : "document: ") + call);
            wxString cover = "<DIV ID=\"cover\" TABINDEX=\"0\" STYLE=\"position:absolute;left:0;"
                             "top:0;width:100%;height:100%;z-index:99;background:yellow\"";
            for (const char* on : {"onclick", "onmousedown", "onmouseup", "onkeydown", "onkeyup"}) {
                cover << " " << on << "=\"" << call << "\"";
            }
            cover << ">Cover</DIV>";
            host->document = inHeader ? wxString() : "<HTML><BODY>" + cover + "</BODY></HTML>";
            host->headerExtra = inHeader ? cover : wxString();
            window->HandleCall("ReopenHTML:");
            ASSERT_TRUE(WaitFor(
                [this] { return Js("String(!!document.getElementById('cover'))") == "true"; }));
            // The layout's own calls are answered before this one.
            ++settled;
            Js(wxString::Format("window.external.PutZoomNumber(%d); 0", settled));
            ASSERT_TRUE(WaitFor([&] { return host->zoom == settled; }));
            const int pages = window->GetPageTotal();
            const int headers = host->headerRequests;
            Js("window.seen = 0; 0");
            Click("#cover");
            ASSERT_TRUE(WaitFor([this] { return Js("window.seen") == "1"; }));
            ASSERT_EQ(Js("String(document.activeElement === document.getElementById('cover'))"),
                      "true");
            wxUIActionSimulator().Char('x');
            ASSERT_TRUE(WaitFor([this] { return Js("window.seen") == "2"; }));
            // What the page posted before this comes before it.
            ++settled;
            Js(wxString::Format("window.external.PutZoomNumber(%d); 0", settled));
            ASSERT_TRUE(WaitFor([&] { return host->zoom == settled; }));
            EXPECT_EQ(printed, 0);
            EXPECT_EQ(host->printCalls, 0);
            EXPECT_EQ(host->pageSetups, 0);
            EXPECT_EQ(host->headerDialogs, 0);
            EXPECT_EQ(window->GetPageTotal(), pages);
            EXPECT_EQ(host->headerRequests, headers);
            EXPECT_TRUE(window->IsShown());
            EXPECT_EQ(ShownToolkitWindows(), toolkitWindows);
        }
    }
    // The same mouse and keys on the program's own toolbar.
    host->document.clear();
    host->headerExtra.clear();
    window->HandleCall("ReopenHTML:");
    ASSERT_TRUE(
        WaitFor([this] { return Js("String(!document.getElementById('cover'))") == "true"; }));
    host->zoom = 0;
    Js("ShowZoom(100); 0");
    Click("#zoominbutton");
    ASSERT_TRUE(WaitFor([this] { return host->zoom == 101; }));
    Click("#zoomnumber");
    Js("document.getElementById('zoomnumber').value = ''; 0");
    wxUIActionSimulator keys;
    keys.Text("150");
    keys.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return Js("iZoom") == "150"; }))
        << Js("document.getElementById('zoomnumber').value + ' ' + iZoom + ' ' + "
              "(document.activeElement && document.activeElement.id)");
    Click("#printbutton");
    ASSERT_TRUE(WaitFor([this] { return printed == 1; }));
}

// A dialog opens only right after the user's own press, one for one; a call of the page's
// script without one opens none.
TEST_F(PrintPreviewWindowTest, ADialogOpensOnlyForTheUsersOwnPress)
{
    Js("NewPageSetup(); SetHeaderAndFooter(); NewPrintMy(); window.external.PutZoomNumber(7); 0");
    ASSERT_TRUE(WaitFor([this] { return host->zoom == 7; }));
    EXPECT_EQ(host->pageSetups + host->headerDialogs + host->printCalls + printed, 0);
    // A press on the page itself, then two dialogs asked for: the first opens.
    Js("window.pressed = 0; document.addEventListener('mouseup', function () { "
       "window.pressed++; }, true); 0");
    Click("#zoomnumber");
    ASSERT_TRUE(WaitFor([this] { return Js("window.pressed") == "1"; }));
    Js("NewPageSetup(); SetHeaderAndFooter(); window.external.PutZoomNumber(8); 0");
    ASSERT_TRUE(WaitFor([this] { return host->zoom == 8; }));
    EXPECT_EQ(host->pageSetups, 1);
    EXPECT_EQ(host->headerDialogs, 0);
}

// While another dialog of the program is up, a call that opens a dialog or prints does
// nothing; once it is gone, it does.
TEST_F(PrintPreviewWindowTest, NoDialogOrPrintOverAnotherDialog)
{
    wxDialog other(nullptr, wxID_ANY, "Another dialog");
    other.CallAfter([&] {
        for (const char* call : {"NewPrintMy:", "NewPageSetup:", "SetHeaderAndFooter:"}) {
            window->HandleCall(call);
        }
        other.EndModal(wxID_OK);
    });
    other.ShowModal();
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(host->printCalls, 0);
    EXPECT_EQ(host->pageSetups, 0);
    EXPECT_EQ(host->headerDialogs, 0);
    for (const char* call : {"NewPrintMy:", "NewPageSetup:", "SetHeaderAndFooter:"}) {
        window->HandleCall(call);
    }
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(host->pageSetups, 1);
    EXPECT_EQ(host->headerDialogs, 1);
}

TEST(PrintPreviewCalls, UnknownOrMalformedCallsAreIgnored)
{
    auto fake = std::make_unique<FakeHost>();
    FakeHost* host = fake.get();
    PrintPreviewPage page(&host->tree, 100, "/tmp/");
    auto* window = new PrintPreviewWindow(nullptr, std::move(fake), page);
    int printed = 0;
    window->printAction = [&printed] { ++printed; };
    for (const char* call : {"Bing:1", "PutZoomNumber:abc", "PutZoomNumber:0", "NewPrintMy"}) {
        window->HandleCall(call);
    }
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(host->zoom, 0);
    window->HandleCall("NewPrintMy:");
    EXPECT_EQ(printed, 1);
    window->Destroy();
}

// Names and ids in the document that the page's script would meet ("<img name=body>",
// "<img name=getElementById>", a second "page2" or "mybody"): the document is laid out in its
// pages with their headers, and again after Page Setup, as any other.
TEST(PrintPreviewPages, NamesInTheDocumentTakeNoPartOfThePage)
{
    auto fake = std::make_unique<FakeHost>();
    FakeHost* host = fake.get();
    wxString html = "<HTML><BODY>";
    for (const char* name : {"getElementById", "body", "styleSheets", "importNode",
                             "getElementsByTagName", "createElement", "querySelectorAll"}) {
        html << "<IMG NAME=\"" << name << "\">";
    }
    html << "<DIV ID=\"page2\">Not a page</DIV><DIV ID=\"mybody\"></DIV><DIV ID=\"myheaderi1\">"
            "Not a header</DIV><DIV ID=\"zoomnumber\"></DIV>";
    for (int i = 1; i <= 40; ++i) {
        html << "<P>Paragraph " << i << " of the contract, long enough to take a line.</P>";
    }
    host->document = html + "</BODY></HTML>";
    PrintPreviewPage page(&host->tree, 100, "/tmp/");
    auto* window = new PrintPreviewWindow(nullptr, std::move(fake), page);
    window->printAction = [] {};
    window->Show();
    const auto js = [window](const wxString& script) { return window->RunPageScript(script); };
    // The test's own look at the page goes round the names too.
    const wxString all = "Document.prototype.querySelectorAll.call(document, ";
    const auto laidOut = [&] {
        return js("var all = " + all +
                  "'.varek-page'); "
                  "String(all.length) + ' ' + Array.prototype.every.call(all, function (p) { "
                  "return p.firstElementChild.innerText.indexOf('Contract of sale') >= 0 && "
                  "p.lastElementChild.innerText.indexOf('page') >= 0; })");
    };
    ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 1; }));
    EXPECT_EQ(laidOut(), wxString::Format("%d true", window->GetPageTotal()));
    EXPECT_EQ(js(all + "'#mybody P').length"), "40");
    window->HandleCall("ReopenHTML:");
    // The layout's own calls are answered before this one.
    js("window.external.PutZoomNumber(9); 0");
    ASSERT_TRUE(WaitFor([host] { return host->zoom == 9; }));
    js("ShowZoom(50); 0");
    EXPECT_EQ(js("String(Own().zoomcontainer.style.transform)"), "scale(0.5)");
    EXPECT_EQ(laidOut(), wxString::Format("%d true", window->GetPageTotal()));
    EXPECT_GT(host->reopens, 1);
    window->Destroy();
    wxTheApp->Yield(true);
}

// The page's word on its pages is not taken: a PagesReady of 100000 that no layout asked for
// lays out nothing, and the window closed then goes at once. A window closed while it lays out
// its pages stops there and goes once that work has ended; the program runs on.
TEST(PrintPreviewCalls, PagesReadyCountsThePagesMadeAndAClosedWindowGoesAfterItsWork)
{
    for (const bool whileLayingOut : {false, true}) {
        SCOPED_TRACE(whileLayingOut ? "closed while laying out" : "closed after PagesReady");
        auto fake = std::make_unique<FakeHost>();
        FakeHost* host = fake.get();
        PrintPreviewPage page(&host->tree, 100, "/tmp/");
        auto* window = new PrintPreviewWindow(nullptr, std::move(fake), page);
        window->printAction = [] {};
        bool destroyed = false;
        window->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
            destroyed = destroyed || event.GetEventObject() == window;
            event.Skip();
        });
        window->Show();
        ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 0; }));
        const int pages = window->GetPageTotal();
        // The header is asked for as each page is laid out: the user closes the window there.
        int headersAsked = 0;
        host->onHeader = [window, &headersAsked] {
            ++headersAsked;
            window->Close();
        };
        if (whileLayingOut) {
            window->HandleCall("ReopenHTML:");
        } else {
            window->RunPageScript(
                "window.external.PagesReady(100000); window.external.PutZoomNumber(7); 0");
            ASSERT_TRUE(WaitFor([host] { return host->zoom == 7; }));
            EXPECT_EQ(window->GetPageTotal(), pages);
            EXPECT_EQ(headersAsked, 0);
            window->Close();
        }
        ASSERT_TRUE(WaitFor([&destroyed] { return destroyed; }));
        if (whileLayingOut) {
            EXPECT_EQ(headersAsked, 1) << "the layout went on after the close";
        }
        wxTheApp->Yield(true);
    }
}

// Closes, as the user would, every toolkit window that shows up while it lives (a print
// dialog the web engine opens), and counts them.
class NewToolkitWindows {
public:
    NewToolkitWindows()
    {
        for (void* window : Shown()) {
            before.push_back(window);
        }
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            using Close = void (*)(void*);
            static const auto close =
                reinterpret_cast<Close>(::dlsym(RTLD_DEFAULT, "gtk_window_close"));
            for (void* window : Shown()) {
                if (std::find(before.begin(), before.end(), window) == before.end()) {
                    ++opened;
                    before.push_back(window);
                    if (close != nullptr) {
                        close(window);
                    }
                }
            }
        });
        timer.Start(50);
    }
    int opened = 0;

private:
    static std::vector<void*> Shown()
    {
        using List = void* (*)();
        using Visible = int (*)(void*);
        using Free = void (*)(void*);
        static const auto list =
            reinterpret_cast<List>(::dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
        static const auto visible =
            reinterpret_cast<Visible>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
        static const auto freeList = reinterpret_cast<Free>(::dlsym(RTLD_DEFAULT, "g_list_free"));
        std::vector<void*> shown;
        if (!list || !visible || !freeList) {
            return shown;
        }
        struct Node {
            void* data;
            Node* next;
            Node* prev;
        };
        void* all = list();
        for (const Node* n = static_cast<const Node*>(all); n != nullptr; n = n->next) {
            if (visible(n->data) != 0) {
                shown.push_back(n->data);
            }
        }
        freeList(all);
        return shown;
    }
    std::vector<void*> before;
    wxTimer timer;
};

// The page's own print() prints nothing and opens no print dialog: the preview prints only
// through the program, which its Print button reaches.
TEST_F(PrintPreviewWindowTest, ThePagesPrintOpensNoPrintDialog)
{
    NewToolkitWindows dialogs;
    Js("print(); window.print(); 0");
    Js("window.external.PutZoomNumber(31); 0");
    ASSERT_TRUE(WaitFor([this] { return host->zoom == 31; }));
    ASSERT_TRUE(varek::testing::PumpUntilSettled());
    EXPECT_EQ(dialogs.opened, 0);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(host->printCalls, 0);
    Click("#printbutton");
    ASSERT_TRUE(WaitFor([this] { return printed == 1; }));
    EXPECT_EQ(host->printCalls, 1);
}

// A page total the page posts while a layout is asked for is not taken: the window counts the
// pages the layout made. (The layout's own answer comes after the one posted here.)
TEST_F(PrintPreviewWindowTest, ThePageTotalIsThePagesLaidOut)
{
    const int pages = window->GetPageTotal();
    ASSERT_EQ(Js("String(document.querySelectorAll('.varek-page').length)"),
              wxString::Format("%d", pages));
    const int headers = host->headerRequests;
    window->HandleCall("ReopenHTML:");
    window->HandleCall("PagesReady:7");
    EXPECT_EQ(window->GetPageTotal(), pages);
    // The headers asked for are those of the pages laid out.
    EXPECT_EQ(host->headerRequests - headers, pages);
    EXPECT_EQ(Js("document.getElementById('myfooteri1').innerText.trim()"),
              wxString::Format("page %d", pages));
}

} // namespace

namespace {

// A hostile payload printed by a command of a header (a literal of the template language):
// the preview shows the header's text, and no handler or remote picture of the payload is in
// its page; the same payload as a plain header text is kept out as well.
TEST(DocumentPreview, WhatAHeadersCommandPrintsIsSanitised)
{
    varek::testing::TempHome home;
    const wxString savedTemp = g_WorkFolders.tempFolder;
    g_WorkFolders.tempFolder = varek::testing::TempHome::Text(home.Root()) + "/";
    TemplateDocument doc;
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    static_cast<void>(DocumentRenderer(doc).RenderHtml(PageKind::Document));
    HeaderFooterEdit headers(*doc.body.pageSetup.GetAt(0));
    headers.AddMissingParagraphs();
    const wxString payload = "<img src='http://127.0.0.1:9/leak.png' "
                             "onerror='window.external.NewPageSetup()'><b id='cover' "
                             "onclick='window.external.NewPageSetup()' style='position:fixed;"
                             "left:0;top:0;width:100%;height:100%'>Covered</b>";
    headers.Paragraph(HeaderFooterParagraph::Header)
        ->SetLeftText("Head {\"" + payload + "\"} end");
    headers.Paragraph(HeaderFooterParagraph::Footer)->SetLeftText("Foot " + payload);
    PrintPreviewWindow* window = ShowPrintPreview(
        nullptr, doc, [] { return wxString("<HTML><BODY><P>Short document</P></BODY></HTML>"); });
    ASSERT_NE(window, nullptr);
    window->printAction = [] {};
    ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 0; }));
    const auto js = [window](const wxString& script) { return window->RunPageScript(script); };
    const wxString header = js("document.getElementById('myheaderi1').innerText");
    EXPECT_TRUE(header.Contains("Head")) << header;
    EXPECT_TRUE(header.Contains("Covered")) << header;
    EXPECT_TRUE(header.Contains("end")) << header;
    EXPECT_TRUE(js("document.getElementById('myfooteri1').innerText").Contains("Foot"));
    EXPECT_EQ(js("String(document.querySelectorAll('.varek-page [onclick], .varek-page [onerror], "
                 ".varek-page [src]').length)"),
              "0");
    window->Destroy();
    wxTheApp->Yield(true);
    g_WorkFolders.tempFolder = savedTemp;
}

// A preview closed in the middle of its own work (a header asked for as a page is laid out)
// is hidden at once and stays until that work has ended, however many events run meanwhile;
// then it goes.
TEST(DocumentPreview, APreviewClosedInItsWorkGoesOnlyAfterIt)
{
    auto fake = std::make_unique<FakeHost>();
    FakeHost* host = fake.get();
    PrintPreviewPage page(&host->tree, 100, "/tmp/");
    auto* window = new PrintPreviewWindow(nullptr, std::move(fake), page);
    window->printAction = [] {};
    bool destroyed = false;
    window->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        destroyed = destroyed || event.GetEventObject() == window;
        event.Skip();
    });
    window->Show();
    ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 0; }));
    bool shownAfterClose = true;
    bool goneInWork = false;
    bool closed = false;
    host->onHeader = [&] {
        if (std::exchange(closed, true)) {
            return;
        }
        window->Close();
        shownAfterClose = window->IsShown();
        // Every event the program runs meanwhile, idle time with it.
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        goneInWork = destroyed;
    };
    window->HandleCall("ReopenHTML:");
    ASSERT_TRUE(WaitFor([&closed] { return closed; }));
    EXPECT_FALSE(goneInWork) << "the window went in the middle of its work";
    EXPECT_FALSE(shownAfterClose);
    EXPECT_TRUE(WaitFor([&destroyed] { return destroyed; }));
}

TEST(DocumentPreview, ShowsTheDocumentOfTheViewAndKeepsTheZoom)
{
    varek::testing::TempHome home;
    const wxString savedTemp = g_WorkFolders.tempFolder;
    g_WorkFolders.tempFolder = varek::testing::TempHome::Text(home.Root()) + "/";
    TemplateDocument doc;
    TemplatePart* part = doc.body.pageSetup.parts.AddNew();
    ParagraphEdit(part->format).SetWidth(148);
    ParagraphEdit(part->format).SetFontSize(210);
    for (int i = 0; i < 6; ++i) {
        ParagraphEdit(part->groups.AddNew()->format).SetFontSize(9);
    }
    ParagraphEdit(part->GetAt(3)->format).SetText("{page}");
    int renders = 0;
    PrintPreviewWindow* window = ShowPrintPreview(
        nullptr, doc,
        [&renders] {
            ++renders;
            return wxString("<HTML><BODY><P>Short document</P></BODY></HTML>");
        },
        [](const wxString& text, int page) {
            wxString expanded = text;
            expanded.Replace("{page}", wxString::Format("%d", page));
            return expanded;
        });
    ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 0; }));
    EXPECT_EQ(window->GetPageTotal(), 1);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(window->RunPageScript("document.getElementById('myfooteri1').innerText.trim()"), "1");
    EXPECT_EQ(window->RunPageScript("FindStyleRule('.varek-page').style.width"), "5.82676in");
    EXPECT_TRUE(wxFileExists(g_WorkFolders.tempFolder + "tmplpr.htm"));
    // No zoom chosen yet: the preview shows 100 %, and opening it stores no other.
    EXPECT_EQ(window->RunPageScript("document.getElementById('zoomnumber').value"), "100");
    std::uint32_t stored = 0;
    EXPECT_FALSE(ProgramSettings().ReadDword(ProgramSettings::kSettingsKey, "ZoomNumber", stored))
        << stored;
    window->RunPageScript("Zoomer('out'); 0");
    ASSERT_TRUE(WaitFor([] { return ProgramSettings().GetDword("ZoomNumber") == 99; }));
    window->Destroy();
    wxTheApp->Yield(true);
    g_WorkFolders.tempFolder = savedTemp;
}

// The preview opens over the window it belongs to, stays above it, and fits on the screen:
// over a window low on the screen it moves up rather than run past the screen's foot.
TEST(DocumentPreview, OpensOverItsWindowAboveItAndOnTheScreen)
{
    varek::testing::TempHome home;
    const wxString savedTemp = g_WorkFolders.tempFolder;
    g_WorkFolders.tempFolder = varek::testing::TempHome::Text(home.Root()) + "/";
    const wxRect screen = wxDisplay(0u).GetClientArea();
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner",
                              wxPoint(screen.x + screen.width / 4, screen.GetBottom() - 420),
                              wxSize(screen.width / 2, 400));
    owner->Show();
    TemplateDocument doc;
    PrintPreviewWindow* window = ShowPrintPreview(
        owner, doc, [] { return wxString("<HTML><BODY><P>Short document</P></BODY></HTML>"); },
        [](const wxString& text, int) { return text; });
    ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 0; }));
    const wxRect shown = window->GetScreenRect();
    const wxRect over = owner->GetScreenRect();
    EXPECT_TRUE(screen.Contains(shown))
        << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    EXPECT_GE(shown.height, 300);
    EXPECT_NEAR(shown.x + shown.width / 2, over.x + over.width / 2, 2);
    EXPECT_TRUE(varek::testing::IsTransientFor(*window, *owner));
    window->Destroy();
    owner->Destroy();
    wxTheApp->Yield(true);
    g_WorkFolders.tempFolder = savedTemp;
}

// A new template's header says "{page number}": the preview shows each page's number there,
// and its Header & Footer button is disabled while there is no dialog behind it.
TEST(DocumentPreview, HeadersShowTheirPageNumber)
{
    varek::testing::TempHome home;
    const wxString savedTemp = g_WorkFolders.tempFolder;
    g_WorkFolders.tempFolder = varek::testing::TempHome::Text(home.Root()) + "/";
    TemplateDocument doc;
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    wxString pages;
    for (int i = 0; i < 120; ++i) {
        pages += wxString::Format("<P>Paragraph %d</P>", i);
    }
    PrintPreviewWindow* window = ShowPrintPreview(
        nullptr, doc, [&pages] { return "<HTML><BODY>" + pages + "</BODY></HTML>"; });
    ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 1; }));
    for (int page : {1, 2}) {
        wxString header = window->RunPageScript(
            wxString::Format("document.getElementById('myheaderi%d').innerText.trim()", page));
        EXPECT_FALSE(header.Contains("{")) << header;
        EXPECT_TRUE(header.Contains(wxString::Format("%d", page))) << header;
    }
    EXPECT_EQ(
        window->RunPageScript("String(document.getElementById('headerfooterbutton').disabled)"),
        "true");
    window->Destroy();
    wxTheApp->Yield(true);
    g_WorkFolders.tempFolder = savedTemp;
}

// Prints the page of `view` into a PDF file as the print dialog's "Print to File" does, without
// the dialog. The web engine's and the toolkit's print calls are looked up at run time: the
// program has no headers of theirs. False when they are missing or the print failed.
bool PrintToPdf(wxWebView& view, const wxString& path)
{
    using NewOperation = void* (*)(void*);
    using NewSettings = void* (*)();
    using SetSetting = void (*)(void*, const char*, const char*);
    using SetPrintSettings = void (*)(void*, void*);
    using Print = void (*)(void*);
    using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    using Unref = void (*)(void*);
    const auto find = [](const char* name) { return ::dlsym(RTLD_DEFAULT, name); };
    auto newOperation = reinterpret_cast<NewOperation>(find("webkit_print_operation_new"));
    auto newSettings = reinterpret_cast<NewSettings>(find("gtk_print_settings_new"));
    auto setSetting = reinterpret_cast<SetSetting>(find("gtk_print_settings_set"));
    auto setPrintSettings =
        reinterpret_cast<SetPrintSettings>(find("webkit_print_operation_set_print_settings"));
    auto print = reinterpret_cast<Print>(find("webkit_print_operation_print"));
    auto connect = reinterpret_cast<Connect>(find("g_signal_connect_data"));
    auto unref = reinterpret_cast<Unref>(find("g_object_unref"));
    if (!newOperation || !newSettings || !setSetting || !setPrintSettings || !print || !connect ||
        !unref || view.GetNativeBackend() == nullptr) {
        return false;
    }
    void* settings = newSettings();
    setSetting(settings, "printer", "Print to File");
    setSetting(settings, "output-file-format", "pdf");
    setSetting(settings, "output-uri", ("file://" + path).utf8_string().c_str());
    void* operation = newOperation(view.GetNativeBackend());
    setPrintSettings(operation, settings);
    int state = 0; // 1 finished, 2 failed
    using Handler = void (*)(void*, void*);
    using FailedHandler = void (*)(void*, void*, void*);
    Handler finished = [](void*, void* data) {
        int& done = *static_cast<int*>(data);
        done = done == 0 ? 1 : done;
    };
    FailedHandler failed = [](void*, void*, void* data) { *static_cast<int*>(data) = 2; };
    connect(operation, "finished", reinterpret_cast<void (*)()>(finished), &state, nullptr, 0);
    connect(operation, "failed", reinterpret_cast<void (*)()>(failed), &state, nullptr, 0);
    print(operation);
    const bool ended = WaitFor([&state] { return state != 0; });
    unref(operation);
    unref(settings);
    return ended && state == 1 && wxFileExists(path);
}

// The pages of a PDF file: its page objects.
int CountPdfPages(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    if (!file.IsOpened() || file.Read(bytes.data(), bytes.size()) != bytes.size()) {
        return -1;
    }
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                                          std::sregex_iterator()));
}

// Printed to a file, a short document fills one sheet and a long one as many as the preview
// shows: no blank sheet after the last page.
TEST(DocumentPreview, PrintsNoBlankLastPage)
{
    varek::testing::TempHome home;
    const wxString savedTemp = g_WorkFolders.tempFolder;
    g_WorkFolders.tempFolder = varek::testing::TempHome::Text(home.Root()) + "/";
    TemplateDocument doc;
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    wxString many;
    for (int i = 0; i < 120; ++i) {
        many += wxString::Format("<P>Paragraph %d</P>", i);
    }
    for (const wxString& body :
         {wxString("<P>First paragraph.</P><P>Second paragraph.</P>"), many}) {
        PrintPreviewWindow* window = ShowPrintPreview(
            nullptr, doc, [&body] { return "<HTML><BODY>" + body + "</BODY></HTML>"; });
        ASSERT_TRUE(WaitFor([window] { return window->GetPageTotal() > 0; }));
        const int shown = window->GetPageTotal();
        const wxString pdf = g_WorkFolders.tempFolder + wxString::Format("printed%d.pdf", shown);
        ASSERT_TRUE(PrintToPdf(*window->GetWebView(), pdf)) << "printing to a file failed";
        EXPECT_EQ(CountPdfPages(pdf), shown) << "pages in the preview: " << shown;
        window->Destroy();
        wxTheApp->Yield(true);
    }
    g_WorkFolders.tempFolder = savedTemp;
}

} // namespace
