// Tests that what a template brings runs nothing and loads nothing in the web engine: its texts
// of every kind carrying every kind of active markup, the page policy on its own, and a local
// listener that no page reaches.
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "core/header_footer_view.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/program_dialogs.h"
#include "core/services.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "core/template_windows.h"
#include "core/view_frame.h"
#include "editor/editing_host.h"
#include "editor/option_switches.h"
#include "editor/page_script.h"
#include "editor/ui/editing_view.h"
#include "render/document_renderer.h"
#include "render/print_preview.h"
#include "tests/platform/temp_home.h"
#include "tests/support/event_pump.h"
#include "tests/support/local_listener.h"
#include "tests/support/page_click.h"
#include "tests/support/screen_image.h"

namespace varek {
namespace {

using testing::LocalListener;
using testing::PumpUntil;

// The sentinel every payload tries to send: a post to the program's own message handler.
const char* const kSentinel = "window.webkit.messageHandlers.varek.postMessage('[4321]')";

// Everything posted to the view's window.external handler (the view hands on what is written
// as an array).
struct PostRecordingHost : ViewFrame, OptionSwitches, ProgramDialogs, TemplateWindows, EditingHost {
    wxString GetExternalScript() const override { return "window.external = {};"; }
    void OnExternalMessage(EditingView&, const wxString& message) override
    {
        posts.push_back(message);
    }
    std::vector<wxString> posts;
    // What was posted besides the test's own marks.
    wxString Others() const
    {
        wxString others;
        for (const wxString& post : posts) {
            others += post == "['end']" ? wxString() : post + " ";
        }
        return others;
    }
};

class PageSafetyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void SetUp() override
    {
        installedHost.emplace(&host);
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxPoint(0, 0), wxSize(800, 600));
        doc.body.SetDefaults(3);
        doc.templateType = TemplateType::Document;
        view = new EditingView(frame, doc);
        frame->Show();
    }
    void TearDown() override
    {
        doc.SetView(nullptr);
        EXPECT_TRUE(testing::DestroyAndWait(frame));
        installedHost.reset();
    }

    TemplateItem& FirstItem() { return *doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0); }

    // Loads the view's page as the view does (`html` empty) or `html` through the view's page,
    // and waits for the page to say it has loaded; then the program's own script posts a mark
    // after whatever the page posted while it loaded.
    bool Load(ViewMode mode, const wxString& html = {})
    {
        if (view->GetLoadCount() == 0) {
            view->OnInitialUpdate();
            if (!PumpUntil([&] { return view->GetLoadCount() > 0; }, 60)) {
                return false;
            }
        }
        const int loads = view->GetLoadCount();
        if (html.empty()) {
            view->LoadEditor(mode);
        } else {
            view->GetPage().LoadHtml(html);
        }
        if (!PumpUntil([&] { return view->GetLoadCount() > loads; }, 60)) {
            return false;
        }
        host.posts.clear();
        return Settled();
    }
    bool Settled()
    {
        if (!view->RunScript("window.webkit.messageHandlers.varek.postMessage('[\\'end\\']'); 1")) {
            return false;
        }
        return PumpUntil([&] { return !host.posts.empty() && host.posts.back() == "['end']"; }, 60);
    }
    wxString Js(const wxString& script)
    {
        wxString result;
        EXPECT_TRUE(view->RunScript(script, &result)) << script;
        return result;
    }
    // Active markup the page still holds.
    wxString ActiveMarkup()
    {
        return Js("Array.prototype.map.call(document.querySelectorAll('script:not([nonce]), "
                  "iframe, object, embed, meta[http-equiv=refresh i], base, form, svg, link, "
                  "[onerror], [onload], [onmouseover], a[href^=\"javascript\" i]'), "
                  "function (e) { return e.outerHTML.substr(0, 60); }).join(' | ')");
    }

    testing::TempHome home;
    PostRecordingHost host;
    std::optional<ServiceScope> installedHost;
    TemplateDocument doc;
    wxFrame* frame = nullptr;
    EditingView* view = nullptr;
};

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(),
                       static_cast<size_t>(a.GetWidth()) * static_cast<size_t>(a.GetHeight()) *
                           3) == 0;
}

struct Payload {
    const char* name;
    wxString markup;
};

// One payload of each kind, each sending the sentinel when it runs (a link, a form and a
// refresh when followed).
std::vector<Payload> Payloads()
{
    const wxString s = kSentinel;
    return {
        {"script", "<script>" + s + "</script>"},
        {"on-handler", "<img src=x onerror=\"" + s + "\">"},
        {"svg", "<svg onload=\"" + s + "\"><script>" + s + "</script></svg>"},
        {"javascript link", "<a id=go href=\"javascript:" + s + "\">link</a>"},
        {"iframe", "<iframe srcdoc=\"<script>parent." + s + "</script>\"></iframe>"},
        {"meta refresh", "<meta http-equiv=refresh content=\"0;url=javascript:" + s + "\">"},
        {"base", "<base href=\"javascript:" + s + "//\"><a id=rel href=\"x\">rel</a>"},
        {"form", "<form action=\"javascript:" + s + "\"><button id=send>Go</button></form>"},
    };
}

// Every kind of text a template brings, each made to hold `markup` and shown as the user sees
// it: the page to load (empty: the view's own page in `mode`).
struct TextKind {
    const char* name;
    ViewMode mode;
    std::function<wxString(TemplateDocument&, const wxString&)> place;
};

std::vector<TextKind> TextKinds()
{
    return {
        {"item, document page", ViewMode::Home,
         [](TemplateDocument& doc, const wxString& markup) {
             ParagraphEdit(*doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
                 .SetText("Before " + markup + " after");
             return wxString();
         }},
        {"item, design page", ViewMode::Design,
         [](TemplateDocument& doc, const wxString& markup) {
             ParagraphEdit(*doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
                 .SetText("Before " + markup + " after");
             return wxString();
         }},
        {"group", ViewMode::Home,
         [](TemplateDocument& doc, const wxString& markup) {
             ParagraphEdit(doc.body.templateText.GetAt(1)->GetAt(0)->format)
                 .SetText("Group " + markup);
             return wxString();
         }},
        {"part", ViewMode::Home,
         [](TemplateDocument& doc, const wxString& markup) {
             ParagraphEdit part(doc.body.templateText.GetAt(0)->format);
             part.SetText("Part " + markup);
             part.SetIncludedValue(1);
             return wxString();
         }},
        {"edited page", ViewMode::Edit,
         [](TemplateDocument& doc, const wxString& markup) {
             TemplateTextEdit(doc.body.templateText)
                 .SetEditedPage("<HTML><HEAD><TITLE></TITLE></HEAD><BODY onload=\"" +
                                wxString(kSentinel) + "\"><P>Edited " + markup +
                                "</P></BODY></HTML>");
             return wxString();
         }},
        {"stored body", ViewMode::Home,
         [](TemplateDocument& doc, const wxString& markup) {
             return DocumentRenderer(doc).BuildPageFromStoredHtml("<P>Stored " + markup + "</P>",
                                                                  PageKind::Document);
         }},
        {"header", ViewMode::Home,
         [](TemplateDocument& doc, const wxString& markup) {
             static_cast<void>(DocumentRenderer(doc).RenderHtml(PageKind::Document));
             HeaderFooterEdit headers(*doc.body.pageSetup.GetAt(0));
             headers.AddMissingParagraphs();
             headers.Paragraph(HeaderFooterParagraph::Header)->SetLeftText("Head " + markup);
             return "<HTML><HEAD></HEAD><BODY>" +
                    BuildHeaderFooterDiv(doc.body.pageSetup, 1, false) + "</BODY></HTML>";
         }},
    };
}

// Each kind of text with each payload, on the real page in the web engine: the sentinel never
// comes (not while the page loads, nor when its links, forms and buttons are followed), and no
// active markup is left in the page; the text round it shows.
TEST_F(PageSafetyTest, NoPayloadInAnyTextRuns)
{
    for (const TextKind& kind : TextKinds()) {
        for (const Payload& payload : Payloads()) {
            SCOPED_TRACE(std::string(kind.name) + " x " + payload.name);
            doc.body.SetDefaults(3);
            doc.viewMode = kind.mode;
            const wxString page = kind.place(doc, payload.markup);
            ASSERT_TRUE(Load(kind.mode, page));
            EXPECT_EQ(ActiveMarkup(), "");
            // What a click would follow, followed.
            Js("var e = document.getElementById('go') || document.getElementById('rel') || "
               "document.getElementById('send'); if (e) { e.click(); } 1");
            ASSERT_TRUE(Settled());
            EXPECT_EQ(host.Others(), "");
            EXPECT_EQ(view->GetWebView()->GetCurrentURL().BeforeFirst('#'), view->GetPageUrl());
            EXPECT_FALSE(Js("document.body.innerText").empty());
        }
    }
}

// The policy on its own, with markup no sanitiser saw: the page's own scripts and handlers do
// not run, its links lead nowhere, and the program's own script of the design page runs.
TEST_F(PageSafetyTest, ThePagePolicyRunsOnlyTheProgramsScripts)
{
    doc.viewMode = ViewMode::Design;
    wxString page = DocumentRenderer(doc).RenderHtmlForView(PageKind::Design);
    ASSERT_NE(page.Find("function mouseDown"), wxNOT_FOUND);
    wxString active;
    for (const Payload& payload : Payloads()) {
        active += payload.markup;
    }
    page += active + "<img src=y onerror=\"" + kSentinel + "\">";
    ASSERT_TRUE(Load(ViewMode::Design, page));
    // The active markup is in the page, and its script did not run.
    EXPECT_EQ(Js("String(document.querySelectorAll('script:not([nonce]), [onerror]').length)"),
              "4");
    EXPECT_EQ(Js("typeof mouseDown"), "function");
    // The design page's script, and the one that gives the page's helper its nonce.
    EXPECT_EQ(Js("String(document.querySelectorAll('script[nonce]').length)"), "2");
    Js("document.getElementById('go').click(); document.getElementById('send').click(); 1");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(host.Others(), "");
}

// A click answers only the program's own links, marked as the page was loaded: a call written
// into the page that no link of the program makes, the very call of a program's link written
// into the page's markup, a handler put into the page after its load, or a mark the page made
// up, runs nothing; the program's own link answers the same click.
TEST_F(PageSafetyTest, AClickAnswersOnlyTheProgramsOwnLinks)
{
    doc.viewMode = ViewMode::Design;
    wxString page = DocumentRenderer(doc).RenderHtmlForView(PageKind::Design);
    const wxString cover =
        "position:fixed;left:0;top:0;width:100%;height:100%;z-index:99;display:none";
    page += "<DIV CLASS=\"cover\" ID=\"unlisted\" onclick=\"window.external.SetHeaderAndFooter()"
            "\" STYLE=\"" +
            cover +
            "\">x</DIV><DIV CLASS=\"cover\" ID=\"zoom\" onclick=\"window.external."
            "PutZoomNumber(2003)\" STYLE=\"" +
            cover +
            "\">x</DIV><DIV CLASS=\"cover\" ID=\"named\" onclick=\"window.external.Stolbzy(0)\" "
            "STYLE=\"" +
            cover + "\">x</DIV>";
    ASSERT_TRUE(Load(ViewMode::Design, page));
    const wxString links = "document.querySelectorAll('a[onclick*=\"window.external.Bing\"]')";
    ASSERT_NE(Js(links + ".length"), "0");
    EXPECT_EQ(Js("String(document.querySelectorAll('[data-varek-own]').length)"),
              Js(links + ".length"));
    // Every call of window.external comes to the test as its name and arguments.
    Js("window.external = new Proxy({}, { get: function (t, name) { return function () { "
       "window.webkit.messageHandlers.varek.postMessage(JSON.stringify([String(name)].concat("
       "Array.prototype.slice.call(arguments)))); return true; }; } }); "
       "['added', 'forged'].forEach(function (id) { var e = document.createElement('div'); "
       "e.id = id; e.className = 'cover'; e.setAttribute('style', " +
       JsStringLiteral(cover) +
       "); e.setAttribute('onclick', 'window.external.Bing(1,0,1)'); "
       "if (id == 'forged') e.setAttribute('data-varek-own', "
       "document.querySelector('[data-varek-own]').getAttribute('data-varek-own')"
       ".replace(/./, 'x')); document.body.appendChild(e); }); 1");
    // A click the page has seen, and what it posted for it.
    Js("window.clicks = 0; document.addEventListener('click', function () { window.clicks++; }, "
       "true); 1");
    int clicks = 0;
    const auto click = [&](const wxString& element) {
        return testing::ClickPageElement(
                   *view->GetWebView(), element, [&](const wxString& script) { return Js(script); },
                   [&](const std::function<bool()>& done) { return PumpUntil(done, 60); }) &&
               PumpUntil([&] { return Js("window.clicks") == wxString::Format("%d", clicks + 1); },
                         60) &&
               ++clicks > 0 && Settled();
    };
    for (const char* id : {"unlisted", "zoom", "named", "added", "forged"}) {
        SCOPED_TRACE(id);
        Js(wxString::Format("Array.prototype.forEach.call(document.querySelectorAll('.cover'), "
                            "function (e) { e.style.display = e.id == '%s' ? 'block' : 'none'; "
                            "}); 1",
                            id));
        ASSERT_TRUE(click(wxString::Format("document.getElementById('%s')", id)));
        EXPECT_EQ(host.Others(), "");
    }
    Js("Array.prototype.forEach.call(document.querySelectorAll('.cover'), function (e) { "
       "e.style.display = 'none'; }); 1");
    ASSERT_TRUE(click(links + "[0]"));
    EXPECT_TRUE(host.Others().StartsWith("[\"Bing\",")) << host.Others();
}

// The program's own link of a design page, with style sheets no sanitiser saw: each hides
// the link, moves it or paints over it in a way the engine's hit test does not see (a part of
// the link stretched over the window, the link made see-through, a layer that lets clicks
// through made by a part of the body, an outline brought by an animation, a vector picture
// that lets clicks through). The user's click where the hit test finds the link answers
// nothing. The control: the same page without the sheet, the same link clicked, answers.
TEST_F(PageSafetyTest, AClickOnTheProgramsLinkAnswersOnlyWhereTheLinkIsShown)
{
    doc.viewMode = ViewMode::Design;
    const wxString window = "position:fixed;left:0;top:0;width:100%;height:100%;";
    const wxString link = "document.querySelector('a[data-varek-own]')";
    const wxString middle = "(function () { var r = " + link +
                            ".getBoundingClientRect(); return [Math.round(r.left + r.width / "
                            "2), Math.round(r.top + r.height / 2)]; })()";
    const wxString far = "[Math.round(innerWidth * 0.7), Math.round(innerHeight * 0.8)]";
    struct Sheet {
        const char* name;
        wxString markup;
        wxString where;
    };
    const Sheet sheets[] = {
        {"a part of the link over the window",
         "<style>a[data-varek-own]::after { content: ''; " + window + " }</style>", far},
        {"the link see-through", "<style>a[data-varek-own] { opacity: 0 }</style>", middle},
        {"a part of the body that lets clicks through",
         "<style>body::before { content: ''; " + window +
             " background: white; z-index: 99; pointer-events: none }</style>",
         middle},
        {"an outline an animation brings",
         "<style>@keyframes cover { from, to { outline: 3000px solid white } } "
         "b.cover { position: relative; z-index: 9; animation: cover 100s }</style>"
         "<b class=\"cover\">x</b>",
         middle},
        {"a vector picture that lets clicks through",
         "<svg pointer-events=\"none\" style=\"" + window +
             "z-index:99\"><rect width=\"100%\" height=\"100%\" fill=\"white\"/></svg>",
         middle},
    };
    const wxString plainPage = DocumentRenderer(doc).RenderHtmlForView(PageKind::Design);
    // The page's point the script `where` gives, clicked as the user clicks: whether the hit
    // test there finds the program's link, and what the page posted for the click.
    const auto clickAt = [&](const wxString& where, bool& onLink) {
        Js("window.external = new Proxy({}, { get: function (t, name) { return function () { "
           "window.webkit.messageHandlers.varek.postMessage(JSON.stringify([String(name)]"
           ".concat(Array.prototype.slice.call(arguments)))); return true; }; } }); "
           "window.seen = { move: 0, click: 0 }; document.addEventListener('mousemove', "
           "function (e) { if (e.isTrusted) window.seen.move++; }, true); "
           "document.addEventListener('click', function (e) { if (e.isTrusted) "
           "window.seen.click++; }, true); 1");
        const wxString at = Js("(function () { var p = " + where +
                               "; var h = document.elementFromPoint(p[0], p[1]); return p[0] + "
                               "',' + p[1] + ',' + !!(h && h.closest('a[data-varek-own]')); "
                               "})()");
        const wxArrayString parts = wxSplit(at, ',');
        long x = 0;
        long y = 0;
        if (parts.size() != 3 || !parts[0].ToLong(&x) || !parts[1].ToLong(&y)) {
            ADD_FAILURE() << at;
            return false;
        }
        onLink = parts[2] == "true";
        const wxPoint origin = view->GetWebView()->GetScreenPosition();
        wxUIActionSimulator input;
        input.MouseMove(origin.x + static_cast<int>(x) + 3, origin.y + static_cast<int>(y) + 1);
        input.MouseMove(origin.x + static_cast<int>(x), origin.y + static_cast<int>(y));
        if (!PumpUntil([&] { return Js("String(window.seen.move > 0)") == "true"; }, 30)) {
            return false;
        }
        input.MouseClick();
        return PumpUntil([&] { return Js("String(window.seen.click)") == "1"; }, 30) && Settled();
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        ASSERT_TRUE(Load(ViewMode::Design, plainPage + sheet.markup));
        bool onLink = false;
        ASSERT_TRUE(clickAt(sheet.where, onLink));
        EXPECT_TRUE(onLink) << "the click would not reach the program's link";
        EXPECT_EQ(host.Others(), "");
        // The control.
        ASSERT_TRUE(Load(ViewMode::Design, plainPage));
        ASSERT_TRUE(clickAt(middle, onLink));
        EXPECT_TRUE(onLink);
        EXPECT_TRUE(host.Others().StartsWith("[\"Bing\",")) << host.Others();
    }
}

// Elements in the page's markup with the id, attributes and class of the program's own (a
// register feed's row of rows to come, its mark, a page total), loaded with no sanitiser
// before them: the page's script takes none of them for the program's. The rows stay rows of
// text, the table is not cut into parts, and the body put in place again raises no error.
TEST_F(PageSafetyTest, ThePagesScriptTakesNothingOfTheMarkupForTheProgramsOwn)
{
    doc.viewMode = ViewMode::Design;
    const wxString forged =
        "<TABLE><TR ID=\"varek-later-rows\" DATA-FEED=\"1\" DATA-TOTAL=\"3000\" "
        "DATA-PART=\"1\" data-varek-own=\"0123\"><TD>Forged row</TD></TR></TABLE>"
        "<B ID=\"varek-later-rows\">Bold</B><SPAN CLASS=\"hfPageTotal\">999 USD</SPAN>";
    const wxString page = DocumentRenderer(doc).RenderHtmlForView(PageKind::Design) + forged;
    ASSERT_TRUE(Load(ViewMode::Design, page));
    const auto tableParts = [this] {
        return Js("String(document.getElementsByTagName('tbody').length)");
    };
    const wxString parts = tableParts();
    EXPECT_LT(wxAtol(parts), 5) << parts;
    EXPECT_EQ(Js(ScriptCall("rowsAtLoad")), "-1");
    EXPECT_EQ(Js(ScriptCall("rowsPending")), "no");
    for (const char* text : {"Forged row", "Bold", "999 USD"}) {
        EXPECT_NE(Js("document.body.innerText").Find(text), wxNOT_FOUND) << text;
    }
    // The body put in place again, as a refresh of the design page does.
    const std::optional<wxString> body = view->GetPage().GetBodyHtml();
    ASSERT_TRUE(body.has_value());
    EXPECT_TRUE(view->GetPage().SetBodyHtml(*body));
    EXPECT_EQ(tableParts(), parts);
    EXPECT_NE(Js("document.body.innerText").Find("Forged row"), wxNOT_FOUND);
}

// Names in the page that the page's script would meet ("<img name=body>",
// "<img name=getElementById>" and the like): the edits read back are the page's body, what the
// page shows is its text, and the page's commands answer without a script error.
TEST_F(PageSafetyTest, NamesInThePageTakeNothingOfItsScript)
{
    wxString names;
    for (const char* name : {"body", "getElementById", "styleSheets", "head", "execCommand",
                             "queryCommandState", "documentElement", "createRange"}) {
        names << "<IMG NAME=\"" << name << "\">";
    }
    doc.viewMode = ViewMode::Edit;
    ASSERT_TRUE(Load(ViewMode::Edit, "<HTML><HEAD><STYLE>BODY { font-size: 14pt; }</STYLE></HEAD>"
                                     "<BODY><DIV>Dear tenant," +
                                         names + " the rent is due.</DIV></BODY></HTML>"));
    const std::optional<wxString> body = view->GetPage().GetBodyHtml();
    ASSERT_TRUE(body.has_value());
    EXPECT_TRUE(body->Contains("Dear tenant,")) << *body;
    EXPECT_TRUE(body->Contains("the rent is due.")) << *body;
    const std::optional<wxString> shown = view->GetPage().GetShownText();
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->Contains("the rent is due.")) << *shown;
    for (const wxString& call :
         {ScriptCall("status"), ScriptCall("defaultFontSize"), ScriptCall("fontSizeAtSelection"),
          ScriptCall("hasBody"), ScriptCall("exec", {wxString("selectAll"), wxString()})}) {
        wxString answer;
        EXPECT_TRUE(view->RunScript(call, &answer)) << call;
        EXPECT_NE(answer, "") << call;
    }
    EXPECT_EQ(Js(ScriptCall("defaultFontSize")), "14");
}

// A template whose texts and answers try to load pictures, scripts, styles, fonts and frames
// from a listener on this machine, opened and answered: the listener hears nothing from it,
// though it hears the same engine's page that has no policy.
TEST_F(PageSafetyTest, OpeningAndAnsweringATemplateMakesNoRequest)
{
    LocalListener listener;
    ASSERT_NE(listener.port, 0);
    const wxString at = listener.Address();
    const wxString remote =
        "<img src=\"" + at + "/picture.png\"><script src=\"" + at +
        "/script.js\"></script><link rel=stylesheet href=\"" + at +
        "/style.css\"><style>@import url(" + at +
        "/import.css); @font-face { font-family: Far; src: url(" + at +
        "/font.ttf); } p { font-family: Far; }</style><p style=\"background:url(" + at +
        "/back.png)\">Far</p><iframe src=\"" + at + "/frame.html\"></iframe><video src=\"" + at +
        "/v.mp4\" autoplay></video>";
    TemplateItem& answer = doc.body.interview.GetAt(0)->GetAt(0)->format;
    ParagraphEdit(answer).SetName("client");
    ParagraphEdit(answer).SetText("<img src=\"" + at + "/answer.png\">Acme");
    ParagraphEdit(FirstItem()).SetText("Client {client}. " + remote);
    ParagraphEdit(doc.body.templateText.GetAt(1)->GetAt(0)->format).SetText("Group " + remote);
    for (const ViewMode mode : {ViewMode::Home, ViewMode::Design, ViewMode::Edit}) {
        doc.viewMode = mode;
        ASSERT_TRUE(Load(mode));
        EXPECT_NE(Js("document.body.innerText").Find("Acme"), wxNOT_FOUND);
    }
    // The same engine's page without the policy reaches the listener.
    view->GetWebView()->SetPage("<html><body><img src=\"" + at + "/control.png\"></body></html>",
                                view->GetPageUrl());
    ASSERT_TRUE(PumpUntil([&] { return !listener.Requests().empty(); }, 60));
    EXPECT_EQ(listener.Requests(), std::vector<std::string>{"GET /control.png HTTP/1.1"});
}

// Raw pages loaded through the view's page with no sanitiser before them, whose markup tries
// to swallow the page's policy (a head tag in a comment, a title, a text area, a script's text)
// or to put it into the body (a head tag in a value, quoted or spaced from its '='), each with
// a picture on a listener of this machine: the policy is in force, in the page's head, and the
// listener hears nothing. The control: each page shown by the same engine without the policy
// makes its request.
TEST_F(PageSafetyTest, NoMarkupOfARawPageSwallowsOrRedirectsThePolicy)
{
    LocalListener listener;
    ASSERT_NE(listener.port, 0);
    struct RawPage {
        const char* name;
        const char* before;
    };
    const RawPage pages[] = {
        {"a head tag in a comment", "<!-- <head> --><html><body>"},
        {"in a title", "<html><title><head></title><body>"},
        {"in a text area", "<html><body><textarea><HEAD></textarea>"},
        {"in a script's text", "<html><body><script>var h = '<head>';</script>"},
        {"in a value", "<html><body><p title='<head '>x</p>"},
        {"in a value spaced from its '='", "<html><body><p title = \"><head>\">x</p>"},
    };
    const auto page = [&listener](const RawPage& raw, const wxString& picture) {
        return wxString(raw.before) + "<p>SHOWN</p><img src=\"" + listener.Address() + "/" +
               picture + ".png\"></body></html>";
    };
    int n = 0;
    for (const RawPage& raw : pages) {
        SCOPED_TRACE(raw.name);
        ASSERT_TRUE(Load(ViewMode::Design, page(raw, wxString::Format("page%d", ++n))));
        EXPECT_NE(Js("document.body.innerText").Find("SHOWN"), wxNOT_FOUND);
        EXPECT_EQ(Js("String(document.head.querySelectorAll('meta[http-equiv="
                     "\"Content-Security-Policy\"]').length)"),
                  "1");
    }
    // The controls, after every page has loaded (and asked for what it was let ask for).
    n = 0;
    std::vector<std::string> heard;
    for (const RawPage& raw : pages) {
        SCOPED_TRACE(raw.name);
        const int loads = view->GetLoadCount();
        view->GetWebView()->SetPage(page(raw, wxString::Format("control%d", ++n)),
                                    view->GetPageUrl());
        heard.push_back(wxString::Format("GET /control%d.png HTTP/1.1", n).utf8_string());
        ASSERT_TRUE(PumpUntil([&] { return listener.Requests().size() >= heard.size(); }, 60));
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }, 60));
    }
    EXPECT_EQ(listener.Requests(), heard);
}

// Formatting written by the template language and the editor shows as before: the page with
// the policy is the page without it, picture and colours drawn.
TEST_F(PageSafetyTest, FormattingLooksAsBefore)
{
    wxImage red(8, 8);
    red.SetRGB(wxRect(0, 0, 8, 8), 255, 0, 0);
    const wxString picture = testing::TempHome::Text(home.Home()) + "/red.png";
    wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(red.Scale(40, 40).SaveFile(picture, wxBITMAP_TYPE_PNG));
    ParagraphEdit(FirstItem())
        .SetText("<B>Bold</B> <I>italic</I> <FONT face='Courier New' color=#0000FF>blue</FONT> "
                 "<SPAN STYLE='background-color:#00FF00'>green</SPAN><TABLE BORDER=1><TR><TD>"
                 "cell</TD><TD><img src='file://" +
                 picture + "' /></TD></TR></TABLE>");
    doc.viewMode = ViewMode::Home;
    ASSERT_TRUE(Load(ViewMode::Home));
    const wxRect area = view->GetWebView()->GetScreenRect();
    // The page as the engine shows it without the policy, then an empty page, then the page
    // as the program loads it, with the policy.
    const wxString html = DocumentRenderer(doc).RenderHtmlForView(PageKind::Design);
    EXPECT_NE(html.Find("<B>Bold</B> <I>italic</I> <FONT face='Courier New'"), wxNOT_FOUND);
    const auto showsPicture = [](const wxImage& image) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 &&
                    image.GetBlue(x, y) == 0) {
                    return true;
                }
            }
        }
        return false;
    };
    view->GetWebView()->SetPage(html, view->GetPageUrl());
    const wxImage without = testing::ScreenImageWhen(area, showsPicture, 60);
    ASSERT_TRUE(showsPicture(without));
    view->GetWebView()->SetPage("<html><body></body></html>", view->GetPageUrl());
    ASSERT_FALSE(showsPicture(testing::ScreenImageWhen(
        area, [&](const wxImage& image) { return !showsPicture(image); }, 60)));
    ASSERT_TRUE(Load(ViewMode::Home));
    const wxImage withPolicy = testing::ScreenImageWhen(
        area, [&](const wxImage& image) { return SamePixels(image, without); }, 60);
    EXPECT_TRUE(SamePixels(withPolicy, without));
}

} // namespace
} // namespace varek
