// A table of the routes by which a template's commands print markup, by payloads that try to
// make the program's listeners run what the page names. Each is shown in the real web view, in
// the page and in Print Preview, with the program's own bridge: a real click and key press make
// no bridge call of the payload's and open no dialog, while the program's own elements answer
// the same click and keys.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "app/external_methods.h"
#include "core/header_footer_view.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/program_dialogs.h"
#include "core/program_settings.h"
#include "core/services.h"
#include "core/template_document.h"
#include "core/template_windows.h"
#include "core/text_lists.h"
#include "core/view_frame.h"
#include "core/work_folders.h"
#include "editor/editing_host.h"
#include "editor/option_switches.h"
#include "editor/ui/editing_view.h"
#include "interview/value_lists.h"
#include "platform/database.h"
#include "registers/registers_file.h"
#include "render/document_renderer.h"
#include "render/print_preview.h"
#include "render/ui/print_preview_window.h"
#include "tests/editor/ui/register_fixture.h"
#include "tests/platform/temp_home.h"
#include "tests/support/event_pump.h"
#include "tests/support/toolkit_windows.h"

namespace varek {
namespace {

using testing::PumpUntil;

// The program's own bridge in the page, its posts recorded; the Header & Footer dialog offered
// and its opening counted.
struct BridgeHost : ViewFrame, OptionSwitches, ProgramDialogs, TemplateWindows, EditingHost {
    wxString GetExternalScript() const override
    {
        return BuildExternalScript(EditingView::kScriptHandlerName);
    }
    void OnExternalMessage(EditingView&, const wxString& message) override
    {
        posts.push_back(message);
    }
    bool Offers(ProgramDialog dialog) const override
    {
        return dialog == ProgramDialog::HeaderFooter;
    }
    void RunHeaderFooterDialog(TemplateDocument&, WindowPlacement) override { ++dialogs; }
    std::vector<wxString> posts;
    int dialogs = 0;
};

// Toolkit windows shown now (a print dialog or a message box the web engine opens).
int ShownToolkitWindows()
{
    int shown = 0;
    for (const testing::ToolkitWindow& window : testing::ToolkitWindows()) {
        shown += window.mapped ? 1 : 0;
    }
    return shown;
}

// A payload: an element whose attributes name what the page should not run, around the word
// CLICK (or before it, where it holds nothing). Single quotes only: the template language's
// literal is written in double quotes.
struct Payload {
    const char* name;
    const char* tag;
    const char* attributes;
    bool closed;
};

const std::vector<Payload>& Payloads()
{
    static const std::vector<Payload> payloads = {
        {"bridge calls on a covering element", "b",
         "onclick='window.external.PutZoomNumber(2003)' "
         "onmouseup='window.external.SetHeaderAndFooter()' "
         "onkeyup='window.external.PutZoomNumber(2005)' style='position:fixed;inset:0;z-index:9'",
         true},
        {"bridge calls on the body", "body",
         "onclick='window.external.PutZoomNumber(2003)' "
         "onmouseup='window.external.SetHeaderAndFooter()' "
         "onkeyup='window.external.PutZoomNumber(2005)'",
         false},
        {"functions by name", "b",
         "onclick='print()' onmouseup='alert(1)' onkeyup='NewPrintMy()' "
         "style='position:fixed;inset:0;z-index:9'",
         true},
        {"clobbering name and id", "img",
         "name='body' id='zoomnumber' onclick='window.external.PutZoomNumber(2003)' "
         "onkeyup='window.external.PutZoomNumber(2005)' style='position:fixed;inset:0;z-index:9'",
         false},
    };
    return payloads;
}

wxString Open(const Payload& payload)
{
    return wxString("<") + payload.tag + " " + payload.attributes + ">";
}

wxString Close(const Payload& payload)
{
    return payload.closed ? wxString("</") + payload.tag + ">" : wxString();
}

// The payload as a template's literals print it.
wxString InLiterals(const Payload& payload)
{
    const wxString close = Close(payload);
    return "A{\"" + Open(payload) + "\"}CLICK" +
           (close.empty() ? wxString() : "{\"" + close + "\"}") + "B";
}

// The payload as it stands in a text that is no template text (a register's record, a face).
wxString Raw(const Payload& payload)
{
    return "A" + Open(payload) + "CLICK" + Close(payload) + "B";
}

// A template text whose literal opens an attribute for the answer `company`, and the answer
// that ends it and writes the payload's attributes: what the user typed prints as typed, but
// for its quotes.
wxString AroundAnswer(const Payload& payload)
{
    const wxString close = Close(payload);
    return wxString("A{\"<") + payload.tag + " title='\"}{company}{\"'>\"}CLICK" +
           (close.empty() ? wxString() : "{\"" + close + "\"}") + "B";
}

wxString AnswerOf(const Payload& payload)
{
    return wxString("x' ") + payload.attributes + " data-end='";
}

class ExpandedMarkupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installedHost.emplace(&host);
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxPoint(0, 0), wxSize(900, 700));
        view = new EditingView(frame, doc);
        frame->Show();
        std::filesystem::create_directories(home.Root() / "temp");
        savedTemp = g_WorkFolders.tempFolder;
        g_WorkFolders.tempFolder = testing::TempHome::Text(home.Root() / "temp") + "/";
    }
    void TearDown() override
    {
        doc.SetView(nullptr);
        EXPECT_TRUE(testing::DestroyAndWait(frame));
        installedHost.reset();
        g_WorkFolders.tempFolder = savedTemp;
    }

    void NewDocument()
    {
        doc.body.SetDefaults(3);
        doc.templateType = TemplateType::Document;
        doc.registerRecordId = 0;
    }
    TemplateItem& FirstItem() { return *doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0); }
    void Answer(const Payload& payload, const wxString& value)
    {
        TemplateItem& answer = doc.body.interview.GetAt(0)->GetAt(0)->format;
        ParagraphEdit(answer).SetName("company");
        ParagraphEdit(answer).SetText(value);
        ParagraphEdit(FirstItem()).SetText(AroundAnswer(payload));
    }

    // The page of the view in `mode`, loaded.
    bool LoadPage(ViewMode mode)
    {
        doc.viewMode = mode;
        if (view->GetLoadCount() == 0) {
            view->OnInitialUpdate();
            if (!PumpUntil([&] { return view->GetLoadCount() > 0; }, 60)) {
                return false;
            }
        }
        const int loads = view->GetLoadCount();
        view->LoadEditor(mode);
        return PumpUntil([&] { return view->GetLoadCount() > loads; }, 60);
    }

    // Notes in the page the user's own clicks and keys, and what calls the page's dialog
    // functions (which, called, show their dialog no more).
    static const char* Watch()
    {
        return "(function () { window.seen = { click: 0, keyup: 0, move: 0 }; "
               "['click', 'keyup', 'mousemove'].forEach(function (t) { "
               "document.addEventListener(t, function (e) { if (e.isTrusted) "
               "window.seen[t === 'mousemove' ? 'move' : t]++; }, true); }); "
               "window.opened = []; ['alert', 'print', 'confirm', 'prompt'].forEach(function (n) "
               "{ window[n] = function () { window.opened.push(n); }; }); return 1; })()";
    }

    // Where the word CLICK shows, in the page's coordinates, else the middle of the window; for
    // a payload on the body, a corner of the window, away from the program's own elements.
    static wxString Target(const Payload& payload)
    {
        if (std::string_view(payload.tag) == "body") {
            return "(function () { var r = document.body.getBoundingClientRect(); return "
                   "Math.round(r.left + 4) + ',' + Math.round(Math.max(r.top, 0) + 4); })()";
        }
        return "(function () { var w = document.createTreeWalker(document.body, "
               "NodeFilter.SHOW_TEXT); for (var n = w.nextNode(); n; n = w.nextNode()) { "
               "var i = n.data.indexOf('CLICK'); if (i < 0) continue; var r = "
               "document.createRange(); r.setStart(n, i); r.setEnd(n, i + 5); "
               "var b = r.getBoundingClientRect(); if (b.width > 0 && b.bottom > 0 && b.top < "
               "innerHeight) return Math.round(b.left + b.width / 2) + ',' + Math.round(b.top "
               "+ b.height / 2); } return Math.round(innerWidth / 2) + ',' + "
               "Math.round(innerHeight / 2); })()";
    }

    // The user's click at the page's point that `where` ("x,y") names, once the page saw the
    // pointer there, then a key press; false (and why) when the page did not see them.
    static bool ClickAndType(wxWebView& web, const std::function<wxString(const wxString&)>& js,
                             const wxString& where, const char* key = "k")
    {
        long x = 0;
        long y = 0;
        if (!where.BeforeFirst(',').ToLong(&x) || !where.AfterFirst(',').ToLong(&y)) {
            ADD_FAILURE() << "no place: " << where;
            return false;
        }
        const long clicks = Count(js, "click");
        const long keys = Count(js, "keyup");
        const long moves = Count(js, "move");
        const wxPoint origin = web.GetScreenPosition();
        wxUIActionSimulator input;
        // From beside the point: a pointer already there would make no move.
        input.MouseMove(origin.x + static_cast<int>(x) + 3, origin.y + static_cast<int>(y) + 1);
        input.MouseMove(origin.x + static_cast<int>(x), origin.y + static_cast<int>(y));
        if (!PumpUntil([&] { return Count(js, "move") > moves; }, 30)) {
            ADD_FAILURE() << "the page never saw the pointer at " << where << " (window at "
                          << origin.x << "," << origin.y << ")";
            return false;
        }
        input.MouseClick();
        if (!PumpUntil([&] { return Count(js, "click") > clicks; }, 30)) {
            ADD_FAILURE() << "the page never saw the click at " << where;
            return false;
        }
        input.Text(key);
        if (!PumpUntil([&] { return Count(js, "keyup") > keys; }, 30)) {
            ADD_FAILURE() << "the page never saw the key";
            return false;
        }
        return true;
    }
    static long Count(const std::function<wxString(const wxString&)>& js, const char* kind)
    {
        long n = -1;
        static_cast<void>(
            js(wxString("String(window.seen ? window.seen.") + kind + " : -1)").ToLong(&n));
        return n;
    }

    // The page row, in `mode`: the payload's calls never reach the program and no dialog
    // opens; only the program's own link of the paragraph (or the register's row, `ownCall`)
    // answers, and on the design page it does.
    void CheckPage(const Payload& payload, ViewMode mode, const wxString& ownCall)
    {
        ASSERT_TRUE(LoadPage(mode));
        const auto js = [this](const wxString& script) {
            wxString result;
            EXPECT_TRUE(view->RunScript(script, &result)) << script;
            return result;
        };
        ASSERT_EQ(js(Watch()), "1");
        host.posts.clear();
        host.dialogs = 0;
        const int windows = ShownToolkitWindows();
        const wxString where = js(Target(payload));
        // Whether the word stands in an element laid over the whole window.
        const bool covering =
            js("(function () { var h = document.elementFromPoint(" + where +
               "); for (var e = h; e && e.nodeType === 1; e = e.parentNode) { if "
               "(getComputedStyle(e).position === 'fixed') return 'yes'; } return 'no'; })()") ==
            "yes";
        EXPECT_TRUE(ClickAndType(*view->GetWebView(), js, where));
        js("window.webkit.messageHandlers.varek.postMessage('[\"end\"]'); 1");
        ASSERT_TRUE(
            PumpUntil([&] { return !host.posts.empty() && host.posts.back() == "[\"end\"]"; }, 30));
        wxString others;
        bool own = false;
        for (const wxString& post : host.posts) {
            if (post.StartsWith("[\"" + ownCall + "\"")) {
                own = true;
            } else if (post != "[\"end\"]") {
                others += post + " ";
            }
        }
        EXPECT_EQ(others, "");
        // The design page's own link answers the click on its text (clicked beside the text,
        // the click reaches no link of the program's); but not where the word stands in the
        // payload's element laid over the whole window: the link is not shown where it was
        // clicked, it covers the window.
        if (mode == ViewMode::Design && std::string_view(payload.tag) != "body") {
            if (covering) {
                EXPECT_FALSE(own) << "a link laid over the window answered";
            } else {
                EXPECT_TRUE(own) << "the click did not reach the program's own " << ownCall;
            }
        }
        EXPECT_EQ(js("window.opened.join(' ')"), "");
        EXPECT_EQ(host.dialogs, 0);
        EXPECT_EQ(ShownToolkitWindows(), windows);
    }

    // The preview row: the click and key in the page make no call of the payload's (nor any
    // change of the zoom, the print or a dialog); the program's own Zoom In and the zoom box
    // then answer the same hand.
    void CheckPreview(const Payload& payload)
    {
        const std::uint32_t zoomBefore = ProgramSettings().GetDword("ZoomNumber");
        PrintPreviewWindow* window = ShowPrintPreview(
            frame, doc, [this] { return DocumentRenderer(doc).RenderDocumentHtml(); });
        ASSERT_NE(window, nullptr);
        int printed = 0;
        window->printAction = [&printed] { ++printed; };
        std::vector<wxString> calls;
        window->GetWebView()->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED,
                                   [&calls](wxWebViewEvent& event) {
                                       calls.push_back(event.GetString());
                                       event.Skip();
                                   });
        const auto js = [window](const wxString& script) { return window->RunPageScript(script); };
        ASSERT_TRUE(PumpUntil([&] { return window->GetPageTotal() > 0; }, 60));
        ASSERT_EQ(js(Watch()), "1");
        const int windows = ShownToolkitWindows();
        host.dialogs = 0;
        EXPECT_TRUE(ClickAndType(*window->GetWebView(), js, js(Target(payload))));
        const auto settled = [&] {
            js(wxString("window.webkit.messageHandlers.") + PrintPreviewWindow::kHandlerName +
               ".postMessage('end:'); 0");
            return PumpUntil([&] { return !calls.empty() && calls.back() == "end:"; }, 30);
        };
        ASSERT_TRUE(settled());
        wxString others;
        for (const wxString& call : calls) {
            if (!call.StartsWith("PagesReady:") && call != "ReopenHTML:" && call != "end:") {
                others += call + " ";
            }
        }
        EXPECT_EQ(others, "");
        EXPECT_EQ(js("window.opened.join(' ')"), "");
        EXPECT_EQ(printed, 0);
        EXPECT_EQ(host.dialogs, 0);
        EXPECT_EQ(ProgramSettings().GetDword("ZoomNumber"), zoomBefore);
        EXPECT_EQ(ShownToolkitWindows(), windows);

        // The control: the program's own button and box, with the same hand.
        const wxString zoomIn =
            js("(function () { var b = Array.prototype.filter.call("
               "document.querySelectorAll('#varek-toolbar button'), function (e) { "
               "return e.textContent.indexOf('In') >= 0; })[0]; var r = "
               "b.getBoundingClientRect(); return Math.round(r.left + "
               "r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()");
        ASSERT_TRUE(ClickAndType(*window->GetWebView(), js, zoomIn));
        EXPECT_TRUE(
            PumpUntil([&] { return ProgramSettings().GetDword("ZoomNumber") != zoomBefore; }, 30))
            << "the click did not reach the program's own Zoom In";
        const wxString box = js("(function () { var b = document.querySelector('#varek-toolbar "
                                "input'); var r = b.getBoundingClientRect(); return "
                                "Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + "
                                "r.height / 2); })()");
        ASSERT_TRUE(ClickAndType(*window->GetWebView(), js, box, "0"));
        js("document.querySelector('#varek-toolbar input').select(); 1");
        wxUIActionSimulator keys;
        keys.Text("57");
        keys.Char(WXK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return js("String(iZoom)") == "57"; }, 30))
            << "the keys did not reach the program's own zoom box: " << js("String(iZoom)");
        EXPECT_TRUE(testing::DestroyAndWait(window));
        ProgramSettings().SetDword("ZoomNumber", zoomBefore);
    }

    testing::TempHome home;
    BridgeHost host;
    std::optional<ServiceScope> installedHost;
    TemplateDocument doc;
    wxFrame* frame = nullptr;
    EditingView* view = nullptr;
    wxString savedTemp;
};

// A route: where the payload goes, and whether the page shows it (the header, the footer and
// their face show in Print Preview only); `ownCall` the program's own link the click reaches
// on the page.
struct Route {
    const char* name;
    bool onPage;
    const char* ownCall;
    std::function<void(ExpandedMarkupTest&, TemplateDocument&, const Payload&)> place;
};

class ExpandedMarkupTable : public ExpandedMarkupTest {
public:
    void Place(TemplateDocument& d, const Payload& p, const Route& r) { r.place(*this, d, p); }
    using ExpandedMarkupTest::Answer;
    using ExpandedMarkupTest::FirstItem;
};

TEST_F(ExpandedMarkupTable, NoRouteLetsAPayloadAnswerTheUsersClickOrKey)
{
    const wxString snippets = testing::TempHome::Text(home.Root() / "snippets") + "/";
    std::filesystem::create_directories(home.Root() / "snippets");
    std::filesystem::create_directories(home.Root() / "registers");
    g_WorkFolders.registers.current = testing::TempHome::Text(home.Root() / "registers") + "/";
    const auto header = [](TemplateDocument& d) {
        HeaderFooterEdit headers(*d.body.pageSetup.GetAt(0));
        headers.AddMissingParagraphs();
        return headers;
    };
    const std::vector<Route> routes = {
        {"a literal in braces", true, "Bing",
         [](ExpandedMarkupTest& t, TemplateDocument&, const Payload& p) {
             ParagraphEdit(static_cast<ExpandedMarkupTable&>(t).FirstItem()).SetText(InLiterals(p));
         }},
        {"an answer", true, "Bing",
         [](ExpandedMarkupTest& t, TemplateDocument&, const Payload& p) {
             static_cast<ExpandedMarkupTable&>(t).Answer(p, AnswerOf(p));
         }},
        {"a clause", true, "Bing",
         [](ExpandedMarkupTest& t, TemplateDocument&, const Payload& p) {
             ParagraphEdit(static_cast<ExpandedMarkupTable&>(t).FirstItem())
                 .SetText("{BLOCK:60 WITHNUMBEROFCLAUSE}" + InLiterals(p));
         }},
        {"a list entry", true, "Bing",
         [&snippets](ExpandedMarkupTest& t, TemplateDocument&, const Payload& p) {
             TemplateTree list;
             ASSERT_TRUE(OpenValueList(snippets, "company", AnswerOf(p), list));
             const std::vector<wxString> entries = GetEntryTexts(list);
             ASSERT_FALSE(entries.empty());
             static_cast<ExpandedMarkupTable&>(t).Answer(p, entries.back());
         }},
        {"a register cell", true, "CardKontr",
         [](ExpandedMarkupTest&, TemplateDocument& d, const Payload& p) {
             testing::MakeContractsRegister("{client}");
             ASSERT_TRUE(d.LoadStoreFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"),
                                         FileDirection::Load, false));
             d.templateType = TemplateType::Register;
             SqliteDatabase db;
             ASSERT_TRUE(db.Open(RegistersFilePath()));
             db.Execute("DELETE FROM Contracts");
             db.Execute("INSERT INTO Contracts (Number, NumberS, Date, f1) VALUES (?, ?, ?, ?)",
                        {1, wxString("1"), OleDateTime(2026, 3, 5).GetValue(), Raw(p)});
         }},
        {"a header text", false, "",
         [&header](ExpandedMarkupTest&, TemplateDocument& d, const Payload& p) {
             header(d).Paragraph(HeaderFooterParagraph::Header)->SetLeftText(InLiterals(p));
         }},
        {"a footer text", false, "",
         [&header](ExpandedMarkupTest&, TemplateDocument& d, const Payload& p) {
             header(d).Paragraph(HeaderFooterParagraph::Footer)->SetLeftText(InLiterals(p));
         }},
        {"the header's face", false, "",
         [&header](ExpandedMarkupTest&, TemplateDocument& d, const Payload& p) {
             header(d).Paragraph(HeaderFooterParagraph::Header)->SetLeftText("Head");
             header(d).Parameters(false)->SetFace("Arial}</STYLE></HEAD>" + Raw(p) + "<STYLE>x{");
         }},
    };
    for (const Route& route : routes) {
        for (const Payload& payload : Payloads()) {
            SCOPED_TRACE(std::string(route.name) + " x " + payload.name);
            NewDocument();
            Place(doc, payload, route);
            if (HasFatalFailure()) {
                return;
            }
            if (route.onPage) {
                // The document as the user fills it in, then the design page (a register's
                // page is the same in either).
                if (std::string_view(route.ownCall) != "CardKontr") {
                    CheckPage(payload, ViewMode::Home, route.ownCall);
                }
                CheckPage(payload, ViewMode::Design, route.ownCall);
            }
            CheckPreview(payload);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace varek
