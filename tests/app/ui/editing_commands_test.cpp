// Tests of the editing commands as the main window runs them: undo, paste, the ribbon's state
// following the mode, the template type and the caret.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "app/command_ids.h"
#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "core/page_setup_view.h"
#include "editor/editor_commands.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/font_boxes.h"
#include "platform/messages.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/support/clipboard_owner.h"
#include "tests/support/letter_window.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

// The editing commands as the main window runs them: its accelerators and ribbon.
class EditingCommandsTest : public testing::LetterWindowTest {
protected:
    void BeforeClose(TemplateDocument& doc) override
    {
        PageSetupEdit(doc.body.pageSetup).SetStoredViewMode(static_cast<ViewMode>(0));
    }

    void OpenEditTab()
    {
        int loads = view->GetLoadCount();
        g_MainFrame->SelectRibbonTab(2);
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
    }

    wxString Js(const wxString& script)
    {
        wxString result;
        EXPECT_TRUE(view->RunScript(script, &result)) << script;
        return result;
    }

    // Clicks the middle of the page; the keys go to the page once the click has given it the
    // keyboard.
    void ClickIntoPage(wxUIActionSimulator& input)
    {
        g_MainFrame->Raise();
        const wxRect area = view->GetWebView()->GetScreenRect();
        input.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
        input.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return Js("document.hasFocus() + ''") == "true"; }));
    }
};

TEST_F(EditingCommandsTest, OneCtrlZUndoesOneStep)
{
    OpenEditTab();
    wxUIActionSimulator input;
    ASSERT_NO_FATAL_FAILURE(ClickIntoPage(input));
    // Two steps: a word typed in, then the word made bold.
    Js("var p = document.createElement('p'); p.id = 'u'; p.textContent = 'start';"
       "document.body.appendChild(p); var r = document.createRange();"
       "r.selectNodeContents(p); r.collapse(false); getSelection().removeAllRanges();"
       "getSelection().addRange(r); document.execCommand('insertText', false, ' word'); 1");
    Js("var r = document.createRange(); r.selectNodeContents(document.getElementById('u'));"
       "getSelection().removeAllRanges(); getSelection().addRange(r);"
       "document.execCommand('bold'); 1");
    ASSERT_EQ(Js("document.querySelectorAll('#u b').length + ''"), "1");
    input.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(
        PumpUntil([&] { return Js("document.querySelectorAll('#u b').length + ''") == "0"; }, 5))
        << "Ctrl+Z undid nothing";
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_EQ(Js("document.getElementById('u').textContent"), "start word");
}

// Ctrl+V pastes the clipboard of another program into the Edit page exactly once, whether its
// owner offers the text in the forms the web engine reads or only in the older X forms.
TEST_F(EditingCommandsTest, CtrlVPastesTheTextOfAnotherProgramOnce)
{
    OpenEditTab();
    wxUIActionSimulator input;
    ASSERT_NO_FATAL_FAILURE(ClickIntoPage(input));
    struct Case {
        const char* text;
        std::vector<std::string> forms;
    };
    const Case cases[] = {
        {"terminal-words", {"UTF8_STRING", "STRING"}},
        {"editor-words", {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Js("var p = document.createElement('p'); p.id = 'v'; p.textContent = 'start ';"
           "document.body.appendChild(p); var r = document.createRange();"
           "r.selectNodeContents(p); r.collapse(false); getSelection().removeAllRanges();"
           "getSelection().addRange(r); 1");
        testing::ClipboardOwner owner(c.text, c.forms);
        ASSERT_TRUE(owner.Owns());
        input.Char('v', wxMOD_CONTROL);
        EXPECT_TRUE(PumpUntil(
            [&] { return Js("document.getElementById('v').textContent").Contains(c.text); }, 5))
            << "Ctrl+V pasted nothing";
        ASSERT_TRUE(PumpUntilSettled());
        // Once: the engine's paste and the program's never both run.
        wxString text = Js("document.getElementById('v').textContent");
        EXPECT_EQ(text.Replace(c.text, ""), 1u) << text;
        EXPECT_EQ(text.Trim(), "start");
        EXPECT_TRUE(view->IsPageDirty());
        Js("document.getElementById('v').remove(); 1");
    }
}

TEST_F(EditingCommandsTest, TheRibbonFollowsTheModeAndTheTemplateType)
{
    // Home: the inserts are off, the clipboard's Paste is not offered in a template.
    EXPECT_FALSE(g_MainFrame->IsCommandEnabled(kCmdFromList));
    EXPECT_FALSE(g_MainFrame->IsCommandEnabled(kCmdFromClauses));
    EXPECT_FALSE(g_MainFrame->IsCommandEnabled(kCmdPaste));
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kCmdFind));
    OpenEditTab();
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kCmdFromList));
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kCmdFromDatabase));
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kCmdFromClauses));
    EXPECT_FALSE(g_MainFrame->IsCommandEnabled(kCmdPaste));
    child->GetDocument().templateType = TemplateType::StoredDocument;
    ASSERT_TRUE(PumpUntil([&] { return g_MainFrame->IsCommandEnabled(kCmdPaste); }, 5));
    child->GetDocument().templateType = TemplateType::Document;
}

// The button bar of the ribbon page `page` that holds the command `id`, searched through the
// page's panels.
wxRibbonButtonBar* BarWith(wxWindow* window, int id)
{
    if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(window);
        bar != nullptr && bar->GetItemById(WindowIdOfCommand(id)) != nullptr) {
        return bar;
    }
    for (wxWindow* child : window->GetChildren()) {
        if (wxRibbonButtonBar* bar = BarWith(child, id)) {
            return bar;
        }
    }
    return nullptr;
}

// Not a check: keeps a picture of the main window when VAREK_SHOTS names a folder.
void SaveShotIfAsked(const char* name)
{
    const char* folder = std::getenv("VAREK_SHOTS");
    if (folder == nullptr) {
        return;
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    testing::ScreenImage(g_MainFrame->GetScreenRect())
        .SaveFile(wxString::FromUTF8(folder) + "/" + name, wxBITMAP_TYPE_PNG);
}

// Where the element `selector` finds in the view's page is on the screen.
wxRect ScreenRectOf(EditingView& view, const wxString& selector)
{
    wxString box;
    view.RunScript("var k = document.querySelector('" + selector +
                       "').getBoundingClientRect();"
                       "[Math.round(k.left), Math.round(k.top), Math.round(k.width),"
                       " Math.round(k.height)].join(',')",
                   &box);
    long x = 0, y = 0, w = 0, h = 0;
    const wxArrayString parts = wxSplit(box, ',');
    if (parts.size() != 4 || !parts[0].ToLong(&x) || !parts[1].ToLong(&y) || !parts[2].ToLong(&w) ||
        !parts[3].ToLong(&h)) {
        return wxRect();
    }
    const double zoom = view.GetWebView()->GetZoomFactor();
    const wxRect area = view.GetWebView()->GetScreenRect();
    return wxRect(area.x + static_cast<int>(x * zoom), area.y + static_cast<int>(y * zoom),
                  static_cast<int>(w * zoom), static_cast<int>(h * zoom));
}

// The ink of a ribbon button as the screen shows it now.
wxImage RibbonButtonImage(wxRibbonButtonBar& bar, int id)
{
    const wxRect rect = bar.GetItemRect(WindowIdOfCommand(id));
    return testing::ScreenImage(wxRect(bar.ClientToScreen(rect.GetTopLeft()), rect.GetSize()));
}

// The ink of a ribbon button once its bar has been drawn afresh.
wxImage DrawnButtonImage(wxRibbonButtonBar& bar, int id)
{
    const wxRect rect = bar.GetItemRect(WindowIdOfCommand(id));
    return testing::ScreenAfterDraw(bar,
                                    wxRect(bar.ClientToScreen(rect.GetTopLeft()), rect.GetSize()));
}

TEST_F(EditingCommandsTest, EditIsOnTheRibbonOnlyForAStoredDocumentAndDateReadsPeriodOnARegister)
{
    g_MainFrame->SetSize(0, 0, 1280, 800);
    g_MainFrame->Raise();
    wxRibbonPage* home = g_MainFrame->GetRibbon()->GetPage(0);
    wxRibbonButtonBar* start = BarWith(home, kCmdInterview);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_EQ(start->GetItemById(WindowIdOfCommand(kCmdEditDocument)), nullptr);
    const int narrow = start->GetSize().x;

    TemplateDocument& doc = child->GetDocument();
    doc.templateType = TemplateType::StoredDocument;
    ASSERT_TRUE(PumpUntil(
        [&] { return start->GetItemById(WindowIdOfCommand(kCmdEditDocument)) != nullptr; }, 5));
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_GT(start->GetSize().x, narrow);
    const wxImage edit = DrawnButtonImage(*start, kCmdEditDocument);
    EXPECT_GT(edit.GetWidth(), 20);
    EXPECT_GT(testing::CountDarkPixels(edit, wxRect(0, 0, edit.GetWidth(), edit.GetHeight())), 10)
        << "the Edit button is not drawn";
    SaveShotIfAsked("ribbon_stored_document.png");
    doc.templateType = TemplateType::Document;
    ASSERT_TRUE(PumpUntil(
        [&] { return start->GetItemById(WindowIdOfCommand(kCmdEditDocument)) == nullptr; }, 5));

    // The Design tab's Date button on a document template, then on a register template.
    g_MainFrame->SelectRibbonTab(1);
    wxRibbonButtonBar* data = BarWith(g_MainFrame->GetRibbon()->GetPage(1), kCmdDate);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_EQ(g_MainFrame->GetRibbonDateLabel(), "Date");
    const wxImage date = DrawnButtonImage(*data, kCmdDate);
    wxString path = testing::TempHome::Text(user.home.Home() / "Register.kvr");
    ASSERT_TRUE(TemplateDocument().CreateTemplateFile(TemplateType::Register, path));
    ASSERT_NE(g_MainFrame->OpenDocumentFile(path), nullptr);
    ASSERT_TRUE(PumpUntil([] { return g_MainFrame->GetRibbonDateLabel() == "Period"; }, 5));
    // The longer word shows whole: its button is as wide as the word and lies inside its bar,
    // and the bar inside its panel.
    const auto wordFits = [&] {
        const wxRect button = data->GetItemRect(WindowIdOfCommand(kCmdDate));
        wxClientDC dc(data);
        dc.SetFont(data->GetArtProvider()->GetFont(wxRIBBON_ART_BUTTON_BAR_LABEL_FONT));
        return button.width >= dc.GetTextExtent("Period").x &&
               button.GetRight() < data->GetClientSize().x &&
               data->GetRect().GetRight() < data->GetParent()->GetClientSize().x;
    };
    EXPECT_TRUE(PumpUntil(wordFits, 5)) << "Period is cut";
    ASSERT_TRUE(PumpUntilSettled());
    const wxImage period = DrawnButtonImage(*data, kCmdDate);
    EXPECT_GT(testing::CountDarkPixels(period, wxRect(0, 0, period.GetWidth(), period.GetHeight())),
              10);
    EXPECT_FALSE(period.GetSize() == date.GetSize() &&
                 std::equal(period.GetData(),
                            period.GetData() + period.GetWidth() * period.GetHeight() * 3,
                            date.GetData()))
        << "the Date button looks the same";
    SaveShotIfAsked("ribbon_register_template.png");
}

// The ribbon follows the caret as soon as the page tells the formats there, not when the
// program next has idle time (which, with the mouse still, may be long in coming).
TEST_F(EditingCommandsTest, TheRibbonFollowsTheCaretAtOnce)
{
    g_MainFrame->SetSize(0, 0, 1280, 800);
    OpenEditTab();
    Js("var p = document.createElement('p'); p.innerHTML = '<span id=plain>plain text</span> "
       "<font id=big style=\"font-size:20pt\"><b id=bold>big bold</b></font>';"
       "document.body.insertBefore(p, document.body.firstChild); 1");
    const auto caretIn = [&](const char* id) {
        Js(wxString::Format("var r = document.createRange();"
                            "r.setStart(document.getElementById('%s').firstChild, 2);"
                            "r.collapse(true); getSelection().removeAllRanges();"
                            "getSelection().addRange(r); 1",
                            id));
    };
    wxComboBox* size = g_MainFrame->GetFontBoxes()->GetSizeBox();
    wxRibbonButtonBar* bar = g_MainFrame->FindButtonBar(kCmdBold);
    ASSERT_NE(bar, nullptr);
    caretIn("plain");
    ASSERT_TRUE(PumpUntil([&] {
        return view->GetController().GetPageStatus().CanRun("bold") && size->GetValue() != "20" &&
               !view->GetCommandUi(kCmdBold)->checked;
    }));
    ASSERT_TRUE(PumpUntilSettled());
    const wxImage plainBold = DrawnButtonImage(*bar, kCmdBold);
    const wxString plainSize = size->GetValue();

    caretIn("bold");
    EXPECT_TRUE(testing::DispatchUntil([&] { return size->GetValue() == "20"; }, 5))
        << "the size box still shows " << size->GetValue();
    EXPECT_TRUE(testing::DispatchUntil(
        [&] {
            const wxImage now = RibbonButtonImage(*bar, kCmdBold);
            return !std::equal(now.GetData(), now.GetData() + now.GetWidth() * now.GetHeight() * 3,
                               plainBold.GetData());
        },
        5))
        << "the Bold button does not show the bold text";
    caretIn("plain");
    EXPECT_TRUE(testing::DispatchUntil([&] { return size->GetValue() == plainSize; }, 5));
}

TEST_F(EditingCommandsTest, EditModeShowsABoldTwelvePointRun)
{
    g_MainFrame->SetSize(0, 0, 1280, 800);
    OpenEditTab();
    Js("var p = document.createElement('p'); p.innerHTML = 'Plain text then <span id=r>Bold "
       "twelve</span> and plain again'; document.body.insertBefore(p, document.body.firstChild);"
       "var r = document.createRange(); r.selectNodeContents(document.getElementById('r'));"
       "getSelection().removeAllRanges(); getSelection().addRange(r); 1");
    ASSERT_TRUE(PumpUntil([&] { return view->GetController().GetPageStatus().CanRun("bold"); }, 5));
    g_MainFrame->RunCommand(kCmdBold);
    ASSERT_TRUE(view->GetController().SetFontSize("12"));
    EXPECT_EQ(Js("var b = document.querySelector('#r b, b #r, b'); b ? b.textContent : ''"),
              "Bold twelve");
    EXPECT_EQ(Js("getComputedStyle(document.querySelector('b font, font b, b')).fontSize"), "16px");
    EXPECT_EQ(Js("getComputedStyle(document.querySelector('b')).fontWeight"), "700");
    ASSERT_TRUE(PumpUntil([&] { return view->GetCommandUi(kCmdBold)->checked; }, 5));

    // What the user sees: the run is drawn in dark ink on the white page.
    wxString box = Js("var k = document.querySelector('b').getBoundingClientRect();"
                      "[Math.round(k.left), Math.round(k.top), Math.round(k.width),"
                      " Math.round(k.height)].join(',')");
    long x = 0, y = 0, w = 0, h = 0;
    wxArrayString parts = wxSplit(box, ',');
    ASSERT_EQ(parts.size(), 4u) << box;
    parts[0].ToLong(&x);
    parts[1].ToLong(&y);
    parts[2].ToLong(&w);
    parts[3].ToLong(&h);
    const double zoom = view->GetWebView()->GetZoomFactor();
    const wxRect area = view->GetWebView()->GetScreenRect();
    wxRect run(area.x + static_cast<int>(x * zoom), area.y + static_cast<int>(y * zoom),
               static_cast<int>(w * zoom), static_cast<int>(h * zoom));
    ASSERT_GT(run.width, 40);
    // The engine paints the change when its process gets to it.
    int dark = 0;
    testing::ScreenImageWhen(run, [&](const wxImage& image) {
        dark = 0;
        for (int i = 0; i < image.GetWidth(); ++i) {
            for (int j = 0; j < image.GetHeight(); ++j) {
                dark += image.GetRed(i, j) < 100 && image.GetGreen(i, j) < 100 ? 1 : 0;
            }
        }
        return dark > run.width * run.height / 12;
    });
    EXPECT_GT(dark, run.width * run.height / 12) << "the bold run is not drawn";

    if (const char* target = std::getenv("VAREK_SCREENSHOT_EDIT")) {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        testing::ScreenImage(g_MainFrame->GetScreenRect())
            .SaveFile(wxString::FromUTF8(target), wxBITMAP_TYPE_PNG);
    }
}

// The rows of `area` on the screen holding ink (dark pixels): the height of the text drawn.
int InkRows(const wxRect& area)
{
    const wxImage image = testing::ScreenImage(area);
    int rows = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        rows += testing::CountDarkPixels(image, wxRect(0, y, image.GetWidth(), 2)) > 0 ? 1 : 0;
    }
    return rows;
}

// A size typed over the size box's own text (selected with Ctrl+A or a triple click) goes to
// the text selected in the page, though selecting the box's text takes the desktop's primary
// selection from the page; a caret the user put in the page since is no selection.
TEST_F(EditingCommandsTest, ASizeTypedInTheSizeBoxGoesToTheTextSelectedInThePage)
{
    g_MainFrame->SetSize(0, 0, 1280, 800);
    g_MainFrame->Raise();
    OpenEditTab();
    wxComboBox* size = g_MainFrame->GetFontBoxes()->GetSizeBox();
    wxUIActionSimulator input;
    struct Case {
        const char* name;
        bool tripleClick; // else Ctrl+A
        bool caretAfter;  // the user clicked into the page after selecting the word
    };
    const Case cases[] = {
        {"Ctrl+A", false, false},
        {"triple click", true, false},
        {"caret put in the page after", false, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString id = wxString::Format("w%d", ++number);
        Js("var p = document.createElement('p'); p.innerHTML = 'Small <span id=" + id +
           ">enlarge</span> small'; document.body.insertBefore(p, document.body.firstChild); 1");
        const auto sizeOfWord = [&] {
            return Js("getComputedStyle(document.evaluate(\"//p[1]//text()[.='enlarge']\", "
                      "document, null, 9, null).singleNodeValue.parentElement).fontSize");
        };
        // The word as drawn before: its ink's height.
        const wxRect word = ScreenRectOf(*view, "#" + id);
        int inkBefore = 0;
        ASSERT_TRUE(PumpUntil([&] { return (inkBefore = InkRows(word)) > 3; }, 5));
        // The user double-clicks the word in the page to select it.
        input.MouseMove(word.GetLeft() + word.GetWidth() / 2, word.GetTop() + word.GetHeight() / 2);
        input.MouseDblClick();
        ASSERT_TRUE(PumpUntil(
            [&] {
                return Js("getSelection().toString()").Trim() == "enlarge" &&
                       view->GetController().GetPageStatus().CanRun("fontSize");
            },
            5))
            << Js("getSelection().toString()");
        if (c.caretAfter) {
            input.MouseMove(word.GetRight() + 30, word.GetTop() + word.GetHeight() / 2);
            input.MouseClick();
            ASSERT_TRUE(
                PumpUntil([&] { return Js("getSelection().isCollapsed + ''") == "true"; }, 5));
        }
        // Then selects the size box's text and types a size over it.
        const wxRect box = size->GetScreenRect();
        input.MouseMove(box.GetLeft() + box.GetWidth() / 3, box.GetTop() + box.GetHeight() / 2);
        if (c.tripleClick) {
            input.MouseClick();
            input.MouseDblClick();
        } else {
            input.MouseClick();
            ASSERT_TRUE(PumpUntil(
                [&] {
                    wxWindow* focus = wxWindow::FindFocus();
                    return focus == size || (focus != nullptr && focus->GetParent() == size);
                },
                5));
            input.Char('a', wxMOD_CONTROL);
        }
        ASSERT_TRUE(PumpUntil(
            [&] {
                long from = 0, to = 0;
                size->GetSelection(&from, &to);
                return from == 0 && to == size->GetLastPosition() && to > 0;
            },
            5))
            << "the size box's text is not selected";
        input.Text("28");
        input.Char(WXK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return size->GetValue() == "28"; }, 5)) << size->GetValue();
        if (c.caretAfter) {
            // The size waits for the text typed at the caret; the word stays as it was.
            ASSERT_TRUE(testing::PumpUntilSettled());
            EXPECT_EQ(sizeOfWord(), "16px");
        } else {
            // 28 points are 37.33 pixels of the page.
            if (!PumpUntil([&] { return sizeOfWord().StartsWith("37.3"); }, 5)) {
                ADD_FAILURE() << "the word is " << sizeOfWord()
                              << "; page: " << Js("document.body.firstChild.outerHTML");
                continue;
            }
            EXPECT_EQ(Js("getSelection().toString()").Trim(), "enlarge");
            // What the user sees: the word drawn taller (without the selection's colours).
            Js("getSelection().removeAllRanges(); 1");
            const wxRect grown = ScreenRectOf(*view, "#" + id + " font");
            EXPECT_TRUE(PumpUntil([&] { return InkRows(grown) > inkBefore * 3 / 2; }, 5))
                << "drawn " << InkRows(grown) << " rows high, " << inkBefore << " before";
        }
        EXPECT_EQ(Js("document.body.firstChild.textContent"), "Small enlarge small");
    }
}

} // namespace
} // namespace varek
