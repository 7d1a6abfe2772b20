// A table of what a template writes that looks like the program's own elements of a page (its
// register feed's row, its page totals, its links), each in the running program beside a
// control with the same clicks and keys: the page's script acts only on what the program
// marked, and what the template wrote shows, prints, exports and saves as written. And the
// Edit page's styles refuse no save.
#include <cstdlib>

#include <wx/statusbr.h>

#include "core/header_footer_view.h"
#include "core/page_setup_view.h"
#include "core/services.h"
#include "editor/page_script.h"
#include "platform/database.h"
#include "registers/registers_file.h"
#include "render/page_policy.h"
#include "tests/app/ui/template_changes_fixture.h"
#include "tests/editor/ui/register_fixture.h"
#include "tests/support/page_processes.h"
#include "tests/support/refused_dialogs.h"
#include "tests/support/screen_image.h"

namespace varek {
namespace {

// `n` nested bold elements around `inner`: deeper than some parsers read.
wxString Nested(int n, const wxString& inner)
{
    wxString out;
    for (int i = 0; i < n; ++i) {
        out += "<b>";
    }
    out += inner;
    for (int i = 0; i < n; ++i) {
        out += "</b>";
    }
    return out;
}

// Records the files the program asks the desktop to open (the Word export's).
class ExportLaunches : public DesktopLauncher {
public:
    bool OpenFile(const wxString& path, std::function<void()>) override
    {
        launched.push_back(path);
        return true;
    }
    std::vector<wxString> launched;
};

class PageMarksTest : public TemplateChangesTest {
public:
    // A template written for the test (`fill` makes its content), opened, shown in `tab`.
    DocumentWindow* OpenMade(const wxString& name, const std::function<void(TemplateContent&)>& fill,
                             int tab = 0)
    {
        TemplateContent body;
        body.SetDefaults(3);
        body.version = kTemplateVersion;
        fill(body);
        DocumentWindow* child = OpenWritten(name, body, tab);
        if (child == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(testing::PumpUntilSettled());
        return child;
    }
    static void SetItemText(TemplateContent& body, const wxString& text)
    {
        ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).SetText(text);
    }
    static wxString Js(EditingView& view, const wxString& script)
    {
        wxString result;
        EXPECT_TRUE(view.RunScript(script, &result)) << script;
        return result;
    }
    // The text the page shows, as a reader sees it.
    static wxString Shown(EditingView& view) { return Js(view, "document.body.innerText"); }

    // The user's click at the page's point (`x`, `y`), once the page saw the pointer there;
    // false when the page never saw the click.
    static bool ClickAt(EditingView& view, long x, long y)
    {
        Js(view, "if (!window.seen) { window.seen = { move: 0, click: 0 }; "
                 "document.addEventListener('mousemove', function (e) { if (e.isTrusted) "
                 "window.seen.move++; }, true); document.addEventListener('click', function (e) "
                 "{ if (e.isTrusted) window.seen.click++; }, true); } 1");
        const auto count = [&view](const char* kind) {
            return Js(view, wxString("String(window.seen.") + kind + ")");
        };
        const wxString moves = count("move");
        const wxString clicks = count("click");
        const wxPoint origin = view.GetWebView()->GetScreenPosition();
        wxUIActionSimulator input;
        input.MouseMove(origin.x + static_cast<int>(x) + 3, origin.y + static_cast<int>(y) + 1);
        input.MouseMove(origin.x + static_cast<int>(x), origin.y + static_cast<int>(y));
        if (!PumpUntil([&] { return count("move") != moves; }, 30)) {
            ADD_FAILURE() << "the page never saw the pointer at " << x << "," << y;
            return false;
        }
        input.MouseClick();
        if (!PumpUntil([&] { return count("click") != clicks; }, 30)) {
            ADD_FAILURE() << "the page never saw the click";
            return false;
        }
        return testing::PumpUntilSettled();
    }
    // The click on the middle of the first element `selector` names.
    static bool ClickOn(EditingView& view, const wxString& selector)
    {
        return ClickOnElement(view, "document.querySelector(" + JsStringLiteral(selector) + ")");
    }
    // The click on the middle of the element the script `element` gives.
    static bool ClickOnElement(EditingView& view, const wxString& element)
    {
        Js(view, "(" + element + ").scrollIntoView({block: 'center'}); 1");
        if (!testing::PumpUntilSettled()) {
            return false;
        }
        const wxString box =
            Js(view, "var r = (" + element +
                         ").getBoundingClientRect(); Math.round(r.left + r.width / 2) + ' ' + "
                         "Math.round(r.top + r.height / 2)");
        long x = 0;
        long y = 0;
        if (!box.BeforeFirst(' ').ToLong(&x) || !box.AfterFirst(' ').ToLong(&y)) {
            ADD_FAILURE() << "no " << element << ": " << box;
            return false;
        }
        return ClickAt(view, x, y);
    }

    // Words typed into the Edit page, then Ctrl+S, as the user does: whether the status bar
    // says the document was saved.
    bool TypeAndSave(EditingView& view, const wxString& words)
    {
        testing::ClickIntoPage(view);
        if (::testing::Test::HasFatalFailure()) {
            return false;
        }
        wxUIActionSimulator().Text((" " + words).utf8_str());
        // The text the page holds (a style may show it otherwise).
        if (!PumpUntil([&] { return Js(view, "document.body.textContent").Contains(words); },
                       20)) {
            ADD_FAILURE() << "the keys never reached the page: " << Js(view, "document.body.innerHTML");
            return false;
        }
        g_MainFrame->GetStatusBar()->SetStatusText(wxString());
        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        return PumpUntil(
            [&] { return g_MainFrame->GetStatusBar()->GetStatusText().StartsWith("Saved"); }, 20);
    }
    static wxString StoredPage(const wxString& path)
    {
        TemplateContent saved;
        EXPECT_EQ(LoadTemplateFile(path, saved), TemplateFileResult::Loaded);
        return TemplateTextView(saved.templateText).EditedPage();
    }

    // The Print Preview of `view`'s document, laid out: the text of its pages.
    static PrintPreviewWindow* Preview(EditingView& view)
    {
        view.OnPrintPreview();
        PrintPreviewWindow* preview = OpenPreview();
        if (preview == nullptr || !PumpUntil([&] { return preview->GetPageTotal() > 0; })) {
            ADD_FAILURE() << "no preview";
            return nullptr;
        }
        return preview;
    }

    // The picture of `window` under the name `name`, when the run asks for pictures.
    static void Picture(wxWindow& window, const char* name)
    {
        if (const char* folder = std::getenv("VAREK_MARKS_PICTURES")) {
            wxImage::AddHandler(new wxPNGHandler);
            testing::ScreenOf(window).SaveFile(wxString(folder) + "/" + name + ".png",
                                               wxBITMAP_TYPE_PNG);
        }
    }
};

// The register "Contracts" of `records` records, its page's title written as `title`, and a
// document kept in it whose Active Register opens the register's window: that window.
DocumentWindow* OpenRegisterWindow(int records, const wxString& title,
                                   const std::function<DocumentWindow*(
                                       const wxString&, const std::function<void(TemplateContent&)>&)>& open)
{
    testing::MakeContractsRegister("{client}");
    TemplateContent layout;
    EXPECT_EQ(LoadTemplateFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"), layout),
              TemplateFileResult::Loaded);
    ParagraphEdit(layout.templateText.GetAt(0)->format).SetText(title);
    EXPECT_TRUE(SaveTemplateFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"), layout));
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(RegistersFilePath()));
        Transaction transaction(db);
        for (int i = 1; i <= records; ++i) {
            db.Execute("INSERT INTO Contracts (Number, NumberS, Date, f1) VALUES (?, ?, ?, ?)",
                       {i, wxString::Format("%d", i), OleDateTime(2026, 3, 5).GetValue(),
                        wxString::Format("Client %d", i)});
        }
        transaction.Commit();
    }
    DocumentWindow* lease = open("Lease.kvr", [](TemplateContent& body) {
        PageSetupEdit(body.pageSetup).SetRegisterName("Contracts");
    });
    if (lease == nullptr) {
        return nullptr;
    }
    g_MainFrame->RunCommand(kCmdActiveRegister);
    DocumentWindow* shown = g_MainFrame->GetActiveChildFrame();
    if (shown == lease || shown == nullptr) {
        ADD_FAILURE() << "no register window";
        return nullptr;
    }
    EditingView& view = shown->GetView();
    EXPECT_TRUE(PumpUntil([&] { return view.GetLoadCount() > 0; })) << "no register page";
    EXPECT_TRUE(PumpUntil([&] { return PageMarksTest::Shown(view).Contains("Client 1"); }));
    EXPECT_TRUE(testing::PumpUntilSettled());
    return shown;
}

class PageMarksTable : public PageMarksTest {};

// The register's page with a layer over the whole window, behind 260 bold elements, whose
// handler names the call of the register's own caption links: the user's click on the page
// opens nothing. The control: a click on the register's own caption opens "Fields of …".
TEST_F(PageMarksTable, ALayerWithTheProgramsCallOpensNothing)
{
    const wxString layer = "<div id=\"layer\" onclick=\"window.external.Stolbzy(0)\" "
                           "style=\"position:fixed;left:0;top:0;width:100%;height:100%;"
                           "z-index:99\">&nbsp;</div>";
    DocumentWindow* window = OpenRegisterWindow(
        3, Nested(260, "REGISTER" + layer),
        [this](const wxString& name, const std::function<void(TemplateContent&)>& fill) {
            return OpenMade(name, fill);
        });
    ASSERT_NE(window, nullptr);
    EditingView& view = window->GetView();
    Picture(*g_MainFrame, "register-layer");
    testing::RefusedDialogs dialogs;
    const bool layered = Js(view, "String(!!document.getElementById('layer'))") == "true";
    // A click on the page below its table, where the layer (if the page holds it) lies.
    const wxString below = Js(view, "var r = document.querySelector('table').getBoundingClientRect();"
                                    " Math.round(r.left + r.width / 2) + ' ' + "
                                    "Math.round(Math.min(r.bottom + 80, innerHeight - 10))");
    ASSERT_TRUE(ClickAt(view, wxAtol(below.BeforeFirst(' ')), wxAtol(below.AfterFirst(' '))));
    EXPECT_TRUE(dialogs.titles.empty()) << dialogs.titles.front();
    // The control: the caption itself, the layer gone.
    Js(view, "var l = document.getElementById('layer'); if (l) l.remove(); 1");
    ASSERT_TRUE(ClickOn(view, "thead th"));
    ASSERT_TRUE(PumpUntil([&] { return !dialogs.titles.empty(); }, 20))
        << "the caption opened nothing (layer in the page: " << layered << ")";
    EXPECT_EQ(dialogs.titles.front(), "Fields of 'Contracts'");
}

// The page's point (`x y`) the script `where` gives, and whether the engine's hit test there
// finds an element of the program's own links: what a click there reaches.
struct PagePoint {
    long x = 0;
    long y = 0;
    bool onOwnLink = false;
};
PagePoint PointOf(EditingView& view, const wxString& where)
{
    PagePoint point;
    const wxString at = PageMarksTest::Js(view, "(function () { var p = " + where +
                                                    "; var h = document.elementFromPoint(p[0], "
                                                    "p[1]); return p[0] + ' ' + p[1] + ' ' + "
                                                    "!!(h && h.closest('[" +
                                                    wxString(kOwnMark) + "]')); })()");
    const wxArrayString parts = wxSplit(at, ' ');
    if (parts.size() != 3 || !parts[0].ToLong(&point.x) || !parts[1].ToLong(&point.y)) {
        ADD_FAILURE() << "no point: " << at;
        return point;
    }
    point.onOwnLink = parts[2] == "true";
    return point;
}

// The middle of the element the script `element` gives, kept inside the window.
wxString MiddleOf(const wxString& element)
{
    return "(function () { var r = (" + element +
           ").getBoundingClientRect(); return [Math.round(Math.min(Math.max(r.left + r.width / 2, "
           "8), innerWidth - 8)), Math.round(Math.min(Math.max(r.top + r.height / 2, 8), "
           "innerHeight - 8))]; })()";
}

// The start of the words of a design page's link of the item that reads "Clause one".
const char* const kItemWords =
    "(function () { var a = Array.prototype.filter.call(document.querySelectorAll('a'), "
    "function (a) { return a.textContent.indexOf('Clause one') >= 0; })[0]; var r = "
    "document.createRange(); r.selectNodeContents(a); var b = r.getClientRects()[0]; return "
    "[Math.round(b.left + 8), Math.round(b.top + b.height / 2)]; })()";

// A point low in the window, far from the table and the first paragraphs.
const char* const kFarPoint = "[Math.round(innerWidth * 0.6), Math.round(innerHeight * 0.85)]";
// The program's links a control clicks: the register table's first caption, the cell of the
// first record's client, a design page's link of the item that reads "Clause one".
const char* const kCaption = "document.querySelector('th')";
const char* const kClientCell =
    "Array.prototype.filter.call(document.querySelectorAll('td'), function (c) { return "
    "c.textContent === 'Client 1'; })[0]";
// The middle of the words of the register's cell that reads `text`.
wxString WordsOfCell(const wxString& text)
{
    return "(function () { var c = Array.prototype.filter.call(document.querySelectorAll('td'), "
           "function (c) { return c.textContent === " +
           JsStringLiteral(text) +
           "; })[0]; var r = document.createRange(); r.selectNodeContents(c); var b = "
           "r.getBoundingClientRect(); return [Math.round(b.left + b.width / 2), Math.round(b.top "
           "+ b.height / 2)]; })()";
}
const char* const kItemLink =
    "Array.prototype.filter.call(document.querySelectorAll('a'), function (a) { return "
    "a.textContent.indexOf('Clause one') >= 0; })[0]";

// The page a covering is written in: a register's page (the table's paragraph, its command in
// it) or a document's design page (its first item's text).
enum class CoveredPage { Register, Design };

// A template's way of hiding or moving the program's own link so that the user's click where
// the page shows something else, or nothing, reaches it: the text that does it, where the
// user clicks, and the link the control clicks on the page without it.
struct Covering {
    const char* name;
    CoveredPage page;
    wxString text;
    wxString where;
    const char* link;
};

std::vector<Covering> Coverings()
{
    const wxString table = "{table of archive}";
    const wxString window = "position:fixed;left:0;top:0;width:100%;height:100%;";
    const auto around = [&table](const wxString& style) {
        return "<div style=\"" + style + "\">" + table + "</div>";
    };
    const CoveredPage reg = CoveredPage::Register;
    const CoveredPage design = CoveredPage::Design;
    return {
        {"a layer of no opacity over the window", reg, around(window + "opacity:0;z-index:50"),
         MiddleOf(kCaption), kCaption},
        {"a layer all but transparent", reg,
         around("position:absolute;left:0;top:0;width:100%;opacity:0.02"), MiddleOf(kClientCell),
         kClientCell},
        {"scaled fifty times", reg, around("transform:scale(50);transform-origin:0 0"), kFarPoint,
         kCaption},
        {"under a layer that lets clicks through", reg,
         "<div style=\"" + window +
             "z-index:99;background:white;pointer-events:none\">Press anywhere to read "
             "on</div>" +
             table,
         MiddleOf(kCaption), kCaption},
        {"filtered to nothing", reg, around("filter:opacity(0)"), MiddleOf(kClientCell),
         kClientCell},
        {"masked away", reg, around("-webkit-mask-image:linear-gradient(transparent,transparent)"),
         MiddleOf(kCaption), kCaption},
        {"blended into the page", reg, around("mix-blend-mode:lighten"), MiddleOf(kCaption),
         kCaption},
        {"under an outline", reg,
         "<div style=\"position:relative;z-index:9;width:1px;height:1px;outline:3000px solid "
         "white\"></div>" +
             table,
         MiddleOf(kCaption), kCaption},
        {"under a shadow", reg,
         "<div style=\"position:relative;z-index:9;width:1px;height:1px;box-shadow:0 0 0 3000px "
         "white\"></div>" +
             table,
         MiddleOf(kCaption), kCaption},
        {"its words stroked in the page's colour", reg, around("-webkit-text-stroke:12px white"),
         MiddleOf(kClientCell), kClientCell},
        {"under words whose stroke reaches past them", reg,
         "<div style=\"position:relative;z-index:9;height:0;top:-60px\"><span style=\"font-size:"
         "20px;color:white;-webkit-text-stroke:160px white\">WWWWWWWWWWWWWWWWWWWW</span></div>" +
             table,
         MiddleOf(kCaption), kCaption},
        {"over words of another element drawn on the table's colours", reg,
         "<div style=\"font-size:120px;line-height:0;height:0;color:black;white-space:nowrap\">"
         "&#9608;&#9608;&#9608;&#9608;&#9608;&#9608;&#9608;&#9608;</div>" +
             table,
         WordsOfCell("Client 1"), kClientCell},
        {"over words of what holds the table", reg,
         "<div style=\"font-size:120px;line-height:0;color:black;white-space:nowrap\">"
         "&#9608;&#9608;&#9608;&#9608;&#9608;&#9608;&#9608;&#9608;<div style=\"font-size:12px;"
         "line-height:normal\">" +
             table + "</div></div>",
         WordsOfCell("Client 1"), kClientCell},
        {"under emphasis marks reaching past their words", reg,
         "<div style=\"position:relative;z-index:9;height:0;top:-70px;line-height:0\"><span "
         "style=\"font-size:120px;color:white;-webkit-text-emphasis:'&#9608;' white;"
         "-webkit-text-emphasis-position:under "
         "right\">iiiiiiiiiiiiiiiiiiiiiiiiiiiiii</span></div>" +
             table,
         WordsOfCell("Client 2"), kClientCell},
        {"over the marker of a list item holding the table", reg,
         "<ul style=\"margin:0;padding:0\"><li style=\"list-style:square inside;font-size:300px;"
         "line-height:0;color:black\"><div style=\"font-size:12px;line-height:normal\">" +
             table + "</div></li></ul>",
         MiddleOf(kCaption), kCaption},
        {"an item's layer of no opacity over the window", design,
         "Clause one.<div style=\"" + window + "opacity:0;z-index:50\">Cover</div>", kFarPoint,
         kItemLink},
        {"an item's huge transparent words", design,
         "Clause one.<span style=\"font-size:200px;color:transparent\">WWWWWW</span>",
         MiddleOf("document.querySelector('a span')"), kItemLink},
        {"an item's words over a border behind them", design,
         "<span style=\"position:relative;z-index:0\">Clause one.<span style=\"position:absolute;"
         "z-index:-1;left:0;top:0;width:0;height:0;border:40px solid black\"></span></span>",
         kItemWords, kItemLink},
        {"an item's words over an inner shadow", design,
         "<span style=\"display:inline-block;box-shadow:inset 0 0 0 60px black\">Clause "
         "one.</span>",
         kItemWords, kItemLink},
        {"an item's words in the page's colour over a background drawn only in them", design,
         "<span style=\"color:white;background-color:black;-webkit-background-clip:text;"
         "background-clip:text\">Clause one.</span>",
         kItemWords, kItemLink},
        {"an item's words in the page's colour", design,
         "Clause one.<span style=\"font-size:200px;color:white\">WWWWWW</span>",
         MiddleOf("document.querySelector('a span')"), kItemLink},
    };
}

// The page of `window` shown again with the covering's text `text` (or the plain text when
// `text` is empty): the page once it holds the program's links.
bool ShowCovered(DocumentWindow& window, CoveredPage page, const wxString& text)
{
    TemplateTree& tree = window.GetDocument().body.templateText;
    if (page == CoveredPage::Register) {
        ParagraphEdit(tree.GetAt(2)->format).SetText(text.empty() ? "{table of archive}" : text);
    } else {
        ParagraphEdit(*tree.GetAt(1)->GetAt(0)->GetAt(0))
            .SetText(text.empty() ? "Clause one." : text);
    }
    EditingView& view = window.GetView();
    const int loads = view.GetLoadCount();
    view.LoadEditor(window.GetDocument().viewMode);
    const wxString link = page == CoveredPage::Register ? kCaption : kItemLink;
    return PumpUntil([&] { return view.GetLoadCount() > loads; }) && PumpUntil([&] {
               return PageMarksTest::Js(view, "String(!!(" + link + "))") == "true";
           }) &&
           testing::PumpUntilSettled();
}

// Each way of covering or hiding the program's own link: the user's click where the engine's
// hit test finds that link opens nothing. Beside each, the control: the same page without the
// covering, the same link clicked, opens its dialog ("Fields of 'Contracts'", the record's
// card, the item's).
TEST_F(PageMarksTable, AProgramsLinkThatIsNotShownWhereClickedOpensNothing)
{
    DocumentWindow* registerWindow = OpenRegisterWindow(
        3, "REGISTER",
        [this](const wxString& name, const std::function<void(TemplateContent&)>& fill) {
            return OpenMade(name, fill);
        });
    ASSERT_NE(registerWindow, nullptr);
    // The document's design page, opened after the register's rows.
    DocumentWindow* designWindow = nullptr;
    for (const Covering& row : Coverings()) {
        SCOPED_TRACE(row.name);
        if (row.page == CoveredPage::Design && designWindow == nullptr) {
            designWindow = OpenMade(
                "Design.kvr", [](TemplateContent& body) { SetItemText(body, "Clause one."); }, 1);
            ASSERT_NE(designWindow, nullptr);
        }
        DocumentWindow& window =
            row.page == CoveredPage::Register ? *registerWindow : *designWindow;
        EditingView& view = window.GetView();
        ASSERT_TRUE(ShowCovered(window, row.page, row.text));
        const PagePoint point = PointOf(view, row.where);
        EXPECT_TRUE(point.onOwnLink) << "the click would not reach the program's link";
        Picture(*g_MainFrame, row.name);
        {
            testing::RefusedDialogs dialogs;
            ASSERT_TRUE(ClickAt(view, point.x, point.y));
            EXPECT_TRUE(dialogs.titles.empty()) << dialogs.titles.front();
        }
        // The control.
        ASSERT_TRUE(ShowCovered(window, row.page, wxString()));
        const PagePoint plain = PointOf(view, MiddleOf(row.link));
        EXPECT_TRUE(plain.onOwnLink);
        testing::RefusedDialogs dialogs;
        ASSERT_TRUE(ClickAt(view, plain.x, plain.y));
        ASSERT_TRUE(PumpUntil([&] { return !dialogs.titles.empty(); }, 20))
            << "the program's own link opened nothing";
        EXPECT_EQ(dialogs.titles.front(), row.link == kCaption      ? "Fields of 'Contracts'"
                                          : row.link == kClientCell ? "Document Card"
                                                                    : "New item");
    }
}

// A row of the register feed's shape written in a document's text, as it is and past 260
// bold elements (300 000 rows in parts of one): the page shows its text at once, its table
// in one part. The control: the program's own feed of a register of 200 records
// shows its first rows and holds the rest as parts to come.
TEST_F(PageMarksTable, AForgedFeedRowIsARowOfText)
{
    DocumentWindow* child = OpenMade("Forged.kvr", [](TemplateContent& body) {
        const wxString row = "<table><tr id=\"varek-later-rows\" data-feed=\"1\" "
                             "data-total=\"300000\" data-part=\"1\"><td>Forged row</td></tr>"
                             "</table>";
        SetItemText(body, "Clause before. " + row + Nested(260, row + "Deep clause"));
    });
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    const wxString shown = Shown(view);
    EXPECT_TRUE(shown.Contains("Clause before.")) << shown;
    EXPECT_TRUE(shown.Contains("Forged row")) << shown;
    EXPECT_LT(wxAtol(Js(view, "String(document.getElementsByTagName('tbody').length)")), 5);

    DocumentWindow* registerWindow = OpenRegisterWindow(
        200, "REGISTER",
        [this](const wxString& name, const std::function<void(TemplateContent&)>& fill) {
            return OpenMade(name, fill);
        });
    ASSERT_NE(registerWindow, nullptr);
    EditingView& registerView = registerWindow->GetView();
    EXPECT_GT(wxAtol(Js(registerView, "String(document.getElementsByTagName('tbody').length)")),
              2);
    EXPECT_FALSE(Shown(registerView).Contains("Client 200"));
    // The rows the program sends as the page scrolls are its own: the last row's link opens
    // its record's card.
    Js(registerView, "window.scrollTo(0, document.scrollingElement.scrollHeight); 1");
    ASSERT_TRUE(PumpUntil(
        [&] {
            Js(registerView, "window.scrollTo(0, document.scrollingElement.scrollHeight); 1");
            return Js(registerView, ScriptCall("rowsPending")) == "no" &&
                   Shown(registerView).Contains("Client 200");
        },
        30));
    testing::RefusedDialogs dialogs;
    ASSERT_TRUE(ClickOnElement(registerView,
                               "Array.prototype.filter.call(document.querySelectorAll('td'), "
                               "function (c) { return c.textContent.indexOf('Client 200') >= 0; "
                               "})[0]"));
    EXPECT_TRUE(PumpUntil([&] { return !dialogs.titles.empty(); }, 20))
        << "the last row's link opened no card";
}

// A table row of the feed row's id, holding a clause, in a document's item: the clause is on
// the page, in the Word export and in Print Preview. The control: the same clause in a row
// without that id.
TEST_F(PageMarksTable, AClauseInARowOfTheFeedsIdIsShownPrintedAndExported)
{
    for (const char* id : {"varek-later-rows", "clause-seven"}) {
        SCOPED_TRACE(id);
        const wxString name = wxString(id) + ".kvr";
        DocumentWindow* child = OpenMade(name, [id](TemplateContent& body) {
            SetItemText(body, wxString("Terms.<table><tr id=\"") + id +
                                  "\"><td>HIDDEN CLAUSE SEVEN</td></tr></table>End of terms.");
        });
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        EXPECT_TRUE(Shown(view).Contains("HIDDEN CLAUSE SEVEN")) << Shown(view);
        EXPECT_EQ(Js(view, "var w = document.createTreeWalker(document.body, "
                           "NodeFilter.SHOW_TEXT); var h = 0; for (var n = w.nextNode(); n; n = "
                           "w.nextNode()) { if (n.data.indexOf('CLAUSE SEVEN') >= 0) { var r = "
                           "document.createRange(); r.selectNodeContents(n); h = "
                           "r.getBoundingClientRect().height; } } String(h > 4)"),
                  "true");
        Picture(*g_MainFrame, "clause-on-page");
        {
            ScopedServices<ExportLaunches> launches;
            view.ExportToWord();
            ASSERT_EQ(launches.launched.size(), 1u);
            std::string exported;
            ASSERT_TRUE(ReadWholeFile(launches.launched[0], exported));
            EXPECT_NE(exported.find("HIDDEN CLAUSE SEVEN"), std::string::npos);
        }
        PrintPreviewWindow* preview = Preview(view);
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->RunPageScript("document.getElementById('mybody').innerText")
                        .Contains("HIDDEN CLAUSE SEVEN"));
        Picture(*preview, "clause-in-preview");
        EXPECT_TRUE(testing::DestroyAndWait(preview));
    }
}

// The same row in the Edit page of a document: the user types and presses Ctrl+S; the clause
// and the words typed are both in the page stored. The control: the row without that id.
TEST_F(PageMarksTable, AClauseInARowOfTheFeedsIdIsSavedFromTheEditPage)
{
    for (const char* id : {"varek-later-rows", "clause-seven"}) {
        SCOPED_TRACE(id);
        const wxString name = wxString("edit-") + id + ".kvr";
        DocumentWindow* child = OpenMade(
            name,
            [id](TemplateContent& body) {
                TemplateTextEdit(body.templateText)
                    .SetEditedPage(wxString("<HTML><BODY><DIV>Dear tenant,</DIV><TABLE><TR ID=\"") +
                                   id +
                                   "\"><TD>HIDDEN CLAUSE SEVEN</TD></TR></TABLE><DIV>The rent is "
                                   "due.</DIV></BODY></HTML>");
            },
            2);
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        EXPECT_TRUE(Shown(view).Contains("HIDDEN CLAUSE SEVEN")) << Shown(view);
        messages.messages.clear();
        ASSERT_TRUE(TypeAndSave(view, "Paid in full."))
            << g_MainFrame->GetStatusBar()->GetStatusText();
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        const wxString stored = StoredPage(child->GetDocument().GetPathName());
        EXPECT_TRUE(stored.Contains("HIDDEN CLAUSE SEVEN")) << stored;
        EXPECT_TRUE(stored.Contains("Paid in full.")) << stored;
        EXPECT_TRUE(stored.Contains("The rent is due.")) << stored;
    }
}

// A bold element of the feed row's id, in every tab and when the page's body is put in place
// again: no script error reaches the user. The control: a script error in the page does.
TEST_F(PageMarksTable, AnElementOfTheFeedsIdRaisesNoError)
{
    testing::LoggedWarnings log;
    DocumentWindow* child = OpenMade("Bold.kvr", [](TemplateContent& body) {
        SetItemText(body, "Dear <b id=\"varek-later-rows\">tenant</b>, the rent is due.");
    });
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    for (const int tab : {1, 2, 0}) {
        const int loads = view.GetLoadCount();
        g_MainFrame->SelectRibbonTab(tab);
        ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
        ASSERT_TRUE(testing::PumpUntilSettled());
        EXPECT_TRUE(Shown(view).Contains("tenant")) << tab;
    }
    g_MainFrame->SelectRibbonTab(1);
    ASSERT_TRUE(testing::PumpUntilSettled());
    view.RefreshEditorContent(PageKind::Design);
    ASSERT_TRUE(testing::PumpUntilSettled());
    EXPECT_TRUE(log.texts.empty()) << log.texts.front();
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    // The control.
    static_cast<void>(view.RunScript("null.cells[0]"));
    EXPECT_FALSE(log.texts.empty()) << "a script error reached no one";
}

// A span of the page total's class in a document's text: Print Preview shows the text as
// written. The control: the footer's own page total shows the pages.
TEST_F(PageMarksTable, ASpanOfThePageTotalsClassShowsAsWritten)
{
    DocumentWindow* child = OpenMade("Total.kvr", [](TemplateContent& body) {
        SetItemText(body, "Total due: <span class=\"hfPageTotal\">999 USD</span>.");
        HeaderFooterEdit headers(*body.pageSetup.GetAt(0));
        headers.AddMissingParagraphs();
        headers.Paragraph(HeaderFooterParagraph::Footer)
            ->SetLeftText("Pages: <SPAN CLASS='hfPageTotal'></SPAN>");
    });
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    EXPECT_TRUE(Shown(view).Contains("999 USD"));
    PrintPreviewWindow* preview = Preview(view);
    ASSERT_NE(preview, nullptr);
    const wxString page = preview->RunPageScript("document.getElementById('mybody').innerText");
    EXPECT_TRUE(page.Contains("Total due: 999 USD.")) << page;
    EXPECT_EQ(preview->RunPageScript("document.getElementById('myfooteri1').innerText.trim()"),
              "Pages: 1");
    Picture(*preview, "page-total");
    EXPECT_TRUE(testing::DestroyAndWait(preview));
}

// A document's text whose elements carry the classes and ids the program's own style sheets
// name (the preview's page and layout boxes, header and footer, toolbar, scrolled pages and
// zoom; the names of before and the program's own, in any case), shown in Print Preview: each
// looks as the plain element beside it (no box, border, colour, place or size of the
// program's). The control: the program's own page box and toolbar keep their look.
TEST_F(PageMarksTable, AnElementNamedAsTheProgramsOwnLooksAsItIs)
{
    const char* const names[] = {
        "class=\"pagestyle\"",
        "class=\"lorstyle\"",
        "class=\"headerstyle\"",
        "class=\"footerstyle\"",
        "id=\"ui\"",
        "id=\"pagecontainer\"",
        "id=\"zoomholder\"",
        "id=\"zoomcontainer\"",
        "class=\"varek-page\"",
        "class=\"x VAREK-LAYOUT\"",
        "class=\"varek-header\"",
        "class=\"varek-footer\"",
        "id=\"varek-toolbar\"",
        "id=\"Varek-Pages\"",
        "id=\"varek-zoom-holder\"",
        "id=\"varek-zoom\"",
    };
    DocumentWindow* child = OpenMade("Named.kvr", [&names](TemplateContent& body) {
        wxString text = "<div>Plain</div>";
        for (size_t i = 0; i < std::size(names); ++i) {
            text += wxString::Format("<div %s>Named %zu</div>", names[i], i);
        }
        SetItemText(body, text);
    });
    ASSERT_NE(child, nullptr);
    PrintPreviewWindow* preview = Preview(child->GetView());
    ASSERT_NE(preview, nullptr);
    Picture(*preview, "named-as-own");
    // The look of an element: what the program's rules would set.
    const wxString look =
        "function look(e) { var s = getComputedStyle(e); return ['position', 'display', "
        "'width', 'height', 'marginTop', 'marginLeft', 'paddingTop', 'borderLeftWidth', "
        "'borderTopWidth', 'borderRightWidth', 'borderBottomWidth', 'backgroundColor', 'color', "
        "'fontFamily', 'fontSize', 'textAlign', 'overflow', 'transform', 'top', 'left'].map("
        "function (p) { return p + ':' + s[p]; }).join(' '); } "
        "function byText(t) { return Array.prototype.filter.call(document.querySelectorAll("
        "'#mybody div'), function (d) { return d.textContent === t; }).pop(); } ";
    const wxString plain = preview->RunPageScript(look + "look(byText('Plain'))");
    ASSERT_TRUE(plain.Contains("position:static")) << plain;
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(preview->RunPageScript(look + wxString::Format("look(byText('Named %zu'))", i)),
                  plain);
    }
    // The control.
    EXPECT_EQ(preview->RunPageScript("var s = getComputedStyle(document.getElementById('page1'));"
                                     " [s.borderLeftWidth, s.borderRightWidth, s.backgroundColor,"
                                     " s.position].join(' ')"),
              "1px 3px rgb(255, 255, 255) relative");
    EXPECT_EQ(preview->RunPageScript("var s = getComputedStyle(document.getElementById('page1'));"
                                     " String(Math.abs(parseFloat(s.width) - 96 * parseFloat("
                                     "FindStyleRule('.varek-page').style.width)) < 2)"),
              "true");
    EXPECT_EQ(preview->RunPageScript("var s = getComputedStyle(document.querySelector('#mybody')"
                                     ".parentNode.parentNode.parentNode.previousElementSibling);"
                                     " [s.height, s.backgroundColor].join(' ')"),
              "40px rgb(192, 192, 192)");
    EXPECT_TRUE(testing::DestroyAndWait(preview));
}

// An Edit page of which a style shows a line in capitals ("Hauptstraße" as "HAUPTSTRASSE"):
// the user types and presses Ctrl+S; the page is saved with the words typed, and nothing is
// refused. The control: the same page without the style.
TEST_F(PageMarksTable, AStyleOfTheEditPageRefusesNoSave)
{
    for (const bool capitals : {true, false}) {
        SCOPED_TRACE(capitals ? "in capitals" : "as written");
        const wxString name = capitals ? "upper.kvr" : "plain.kvr";
        DocumentWindow* child = OpenMade(
            name,
            [capitals](TemplateContent& body) {
                TemplateTextEdit(body.templateText)
                    .SetEditedPage(wxString::FromUTF8("<HTML><BODY><DIV>Anschrift:</DIV><DIV") +
                                   (capitals ? " STYLE=\"text-transform:uppercase\"" : "") +
                                   wxString::FromUTF8(">Hauptstraße 10</DIV></BODY></HTML>"));
            },
            2);
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        EXPECT_TRUE(Shown(view).Contains(capitals ? wxString("HAUPTSTRASSE")
                                                  : wxString::FromUTF8("Hauptstraße")))
            << Shown(view);
        messages.messages.clear();
        ASSERT_TRUE(TypeAndSave(view, "zehn"))
            << g_MainFrame->GetStatusBar()->GetStatusText() << " "
            << (messages.messages.empty() ? wxString() : messages.messages.front());
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        const wxString stored = StoredPage(child->GetDocument().GetPathName());
        EXPECT_TRUE(stored.Contains(wxString::FromUTF8("Hauptstraße 10"))) << stored;
        EXPECT_TRUE(stored.Contains("zehn")) << stored;
        EXPECT_EQ(child->GetDocument().modified, 0);
    }
}

} // namespace
} // namespace varek
