// Tests of editing a page in the web view: font sizes, inserted text, bold and drags.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "core/text_lists.h"
#include "core/ui/text_lists_dialog.h"
#include "core/work_folders.h"
#include "databases/ui/database_manager_dialog.h"
#include "databases/user_tables.h"
#include "editor/clause_library.h"
#include "editor/editor_page.h"
#include "editor/page_script.h"
#include "editor/ui/clause_library_dialog.h"
#include "editor/ui/editing_view.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "tests/editor/fake_editor_page.h"
#include "tests/platform/temp_home.h"
#include "tests/support/event_pump.h"

namespace varek {
namespace {

using testing::PumpUntil;

// A template window in Edit mode whose finished document is a page the test writes.
class EditingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void SetUp() override
    {
        doc.body.SetDefaults(3);
        doc.templateType = TemplateType::Document;
        frame = new wxFrame(nullptr, wxID_ANY, "edit", wxDefaultPosition, wxSize(700, 500));
        view = new EditingView(frame, doc);
        frame->Show();
    }
    void TearDown() override
    {
        doc.SetView(nullptr);
        EXPECT_TRUE(testing::DestroyAndWait(frame));
    }

    // Shows `page` in Edit mode and waits until the page helper has reported its status.
    void OpenInEdit(const wxString& page)
    {
        doc.viewMode = ViewMode::Edit;
        TemplateTextEdit(doc.body.templateText).SetEditedPage(page);
        view->viewMode = ViewMode::Edit;
        int loads = view->GetLoadCount();
        view->RestartEditor();
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
        ASSERT_TRUE(view->GetWebView()->IsEditable());
    }

    wxString Js(const wxString& script)
    {
        wxString result;
        EXPECT_TRUE(view->RunScript(script, &result)) << script;
        return result;
    }

    // Selects the contents of the element `id` (a caret at its start when `caret`).
    void Select(const wxString& id, bool caret = false)
    {
        Js("var r = document.createRange(); r.selectNodeContents(document.getElementById('" + id +
           "'));" + (caret ? "r.collapse(true);" : "") +
           "var s = getSelection(); s.removeAllRanges(); s.addRange(r); 1");
    }

    // Waits until the page has pushed a status in which `command` may run.
    bool StatusAllows(const wxString& command)
    {
        return PumpUntil([&] { return view->GetController().GetPageStatus().CanRun(command); }, 5);
    }

    testing::TempHome home;
    RecordingMessageSink messages;
    TemplateDocument doc;
    wxFrame* frame = nullptr;
    EditingView* view = nullptr;
};

TEST_F(EditingTest, TheHelperReadsFontSizesAsTheEditorShowsThem)
{
    struct Case {
        const char* head;
        const char* body;
        const char* caretIn;
        int points;
    };
    const Case cases[] = {
        // No embedded style sheet: one is added, there is no BODY rule, 16.
        {"", "<p id=t>x</p>", "t", 16},
        {"<style>BODY { font-size: 3pt }</style>", "<p id=t>x</p>", "t", 16},
        {"<style>body { font-size: 10pt }</style>", "<p id=t>x</p>", "t", 10},
        {"", "<font size=5><b id=t>x</b></font>", "t", 24},
        {"", "<font size=1 id=t>x</font>", "t", 10},
        {"", "<font style='font-size:11pt' size=1 id=t>x</font>", "t", 11},
        // Size 7 is 48 points: the size box keeps its text for it.
        {"", "<font size=7 id=t>x</font>", "t", 48},
        {"<style>body { font-size: 10pt }</style>", "<font size=x><i id=t>x</i></font>", "t", 10},
    };
    for (const Case& c : cases) {
        OpenInEdit(wxString("<html><head>") + c.head + "</head><body>" + c.body + "</body></html>");
        Select(c.caretIn, true);
        EXPECT_EQ(Js(ScriptCall("fontSizeAtSelection") + " + ''"), wxString::Format("%d", c.points))
            << c.head << c.body;
        if (wxString(c.head).empty()) {
            // However often it is asked, one sheet is added. A size read from the FONT element
            // needs no sheet, so whether one is there yet depends on whether the page's own
            // status has asked for the default size: ask for it here.
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(Js(ScriptCall("defaultFontSize") + " + ''"), "16") << c.body;
            }
            EXPECT_EQ(Js("document.querySelectorAll('head style').length + ''"), "1") << c.body;
        }
    }
}

TEST_F(EditingTest, ASizeInPointsRewritesEveryFontOfTheBlock)
{
    OpenInEdit("<html><body><p id=p><font size=2>aa</font> bb <font size=4>cc</font></p>"
               "<p id=q><font size=3>other</font></p></body></html>");
    Select("p");
    ASSERT_TRUE(view->GetController().SetFontSize("12"));
    EXPECT_EQ(Js("Array.from(document.querySelectorAll('#p font')).map(function (f) {"
                 " return f.style.fontSize + '/' + f.hasAttribute('size'); }).join(',')")
                  .BeforeFirst(','),
              "12pt/false");
    EXPECT_EQ(Js("document.querySelectorAll('#p font[size]').length + ''"), "0");
    EXPECT_EQ(Js("document.querySelector('#q font').getAttribute('size')"), "3");
    EXPECT_TRUE(view->IsPageDirty());
    // The size box shows the size at the selection.
    ASSERT_TRUE(PumpUntil([&] { return view->GetController().GetPageStatus().fontSize == 12; }));
}

TEST_F(EditingTest, InsertedTextShowsItsTagsAsText)
{
    OpenInEdit("<html><body><p id=p>replace me</p></body></html>");
    Select("p");
    ASSERT_TRUE(view->GetController().InsertText("<b>x</b> & \u2028 </script>"));
    EXPECT_EQ(Js("document.querySelectorAll('b').length + ''"), "0");
    EXPECT_TRUE(Js("document.getElementById('p').textContent").StartsWith("<b>x</b> & "));
    EXPECT_FALSE(Js("document.body.innerHTML").Contains("replace me"));
    EXPECT_TRUE(view->IsPageDirty());

    // An image selected as an object takes no text.
    OpenInEdit("<html><body><p id=p>a<img id=i src='x.png' width=20 height=20>b</p></body></html>");
    Js("var r = document.createRange(); r.selectNode(document.getElementById('i'));"
       "var s = getSelection(); s.removeAllRanges(); s.addRange(r); 1");
    EXPECT_FALSE(view->GetController().InsertText("no"));
    EXPECT_EQ(Js("document.getElementById('p').textContent"), "ab");
}

TEST_F(EditingTest, BoldOnASelectionAndItsButtonFollowsTheCaret)
{
    OpenInEdit("<html><body><p>one <span id=w>two</span> three</p></body></html>");
    Select("w");
    ASSERT_TRUE(StatusAllows("bold"));
    EXPECT_FALSE(view->GetCommandUi(kCmdBold)->checked);
    ASSERT_TRUE(view->GetController().RunFormattingCommand(kCmdBold));
    EXPECT_EQ(Js("document.querySelector('b').textContent"), "two");
    EXPECT_TRUE(PumpUntil([&] { return view->GetCommandUi(kCmdBold)->checked; }, 5));
    EXPECT_TRUE(view->IsPageDirty());
}

TEST_F(EditingTest, DragsAreCancelledWhileTypingWorks)
{
    OpenInEdit("<html><body><p id=p>drag this</p></body></html>");
    EXPECT_EQ(Js("var e = new DragEvent('dragstart', {bubbles: true, cancelable: true});"
                 "document.getElementById('p').dispatchEvent(e) ? 'went' : 'cancelled'"),
              "cancelled");
    EXPECT_EQ(Js("var d = new DragEvent('drop', {bubbles: true, cancelable: true});"
                 "document.getElementById('p').dispatchEvent(d) ? 'went' : 'cancelled'"),
              "cancelled");
    // Typing goes on: keys reach the page.
    frame->Raise();
    view->GetWebView()->SetFocus();
    Select("p");
    Js("getSelection().collapseToEnd(); 1");
    // Without a window manager the keyboard follows the pointer.
    wxUIActionSimulator keys;
    const wxRect area = view->GetWebView()->GetScreenRect();
    keys.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() - 20);
    PumpUntil([] { return false; }, 0.3);
    keys.MouseClick();
    PumpUntil([] { return false; }, 0.3);
    keys.Text("ok");
    ASSERT_TRUE(PumpUntil([&] { return Js("document.body.textContent").Contains("ok"); }, 5))
        << Js("document.body.textContent");
    EXPECT_TRUE(PumpUntil([&] { return view->IsPageDirty(); }, 5));
}

TEST_F(EditingTest, NavigationAwayFromTheProgramsPageIsRefused)
{
    OpenInEdit("<html><body><p><a id=a href='https://example.org/'>out</a></p></body></html>");
    const int refused = view->GetRefusedNavigationCount();
    Js("location.href = 'http://example.com/'; 1");
    ASSERT_TRUE(PumpUntil([&] { return view->GetRefusedNavigationCount() > refused; }, 5));
    // The stored page's address is gone with the page's load; a link given one afterwards, in
    // a page that is not editable, still leads nowhere.
    EXPECT_EQ(Js("String(document.getElementById('a').hasAttribute('href'))"), "false");
    view->GetPage().SetEditable(false);
    Js("var a = document.getElementById('a'); a.href = 'https://example.org/'; a.click(); 1");
    ASSERT_TRUE(PumpUntil([&] { return view->GetRefusedNavigationCount() > refused + 1; }, 5));
    PumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(view->GetWebView()->GetCurrentURL().BeforeFirst('#'), view->GetPageUrl());
    EXPECT_EQ(Js("document.getElementById('a').textContent"), "out");
}

TEST_F(EditingTest, EditsSurviveLeavingTheEditTab)
{
    OpenInEdit("<html><body><div><p id=p>start</p></div></body></html>");
    Select("p");
    Js("getSelection().collapseToEnd(); document.execCommand('insertText', false, ' typed'); 1");
    ASSERT_TRUE(PumpUntil([&] { return view->IsPageDirty(); }, 5));
    view->CommitEditedHtml();
    EXPECT_TRUE(TemplateTextView(doc.body.templateText).EditedPage().Contains("start typed"));
    EXPECT_EQ(doc.modified, 1);

    // Home, then Edit again: the page shows the edits, and they count as kept.
    doc.viewMode = ViewMode::Home;
    view->viewMode = ViewMode::Home;
    int loads = view->GetLoadCount();
    view->LoadEditor(ViewMode::Home);
    ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
    doc.viewMode = ViewMode::Edit;
    view->viewMode = ViewMode::Edit;
    loads = view->GetLoadCount();
    view->RestartEditor();
    ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
    EXPECT_TRUE(Js("document.body.textContent").Contains("start typed"));
    // Leaving without new edits keeps them.
    view->CommitEditedHtml();
    EXPECT_TRUE(TemplateTextView(doc.body.templateText).EditedPage().Contains("start typed"));
}

TEST_F(EditingTest, FromListInsertsTheChosenItem)
{
    const wxString folder = testing::TempHome::Text(home.Home() / "Snippets") + "/";
    g_WorkFolders.snippets.current = folder;
    std::filesystem::create_directories(folder.utf8_string());
    TextListFolder lists(folder);
    ASSERT_EQ(lists.Create("Terms"), TextListFolder::Result::Done);
    TemplateTree entries;
    AppendEntry(entries, "first term");
    AppendEntry(entries, "second <term>");
    ASSERT_TRUE(lists.Store("Terms", entries));

    OpenInEdit("<html><body><p id=p>[here]</p></body></html>");
    Select("p");
    // The chooser: pick the second entry of the list and press OK.
    bool chose = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<TextListsDialog*>(window);
            if (dialog == nullptr) {
                continue;
            }
            auto pick = [&](int id, const wxString& text) {
                auto* box = static_cast<wxListBox*>(dialog->FindWindow(id));
                int at = box->FindString(text);
                box->SetSelection(at);
                wxCommandEvent select(wxEVT_LISTBOX, id);
                select.SetInt(at);
                select.SetEventObject(box);
                box->GetEventHandler()->ProcessEvent(select);
            };
            pick(TextListsDialog::ID_LISTS, "Terms");
            pick(TextListsDialog::ID_ITEMS, "second <term>");
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
            chose = true;
        }
    });
    view->RunCommand(kCmdFromList);
    EXPECT_TRUE(chose);
    EXPECT_EQ(Js("document.getElementById('p').textContent"), "second <term>");
    EXPECT_TRUE(view->IsPageDirty());

    // Outside Edit nothing is asked and nothing inserted.
    view->viewMode = ViewMode::Home;
    view->RunCommand(kCmdFromList);
    EXPECT_EQ(Js("document.getElementById('p').textContent"), "second <term>");
}

TEST_F(EditingTest, FromClauseLibraryInsertsTheChosenClause)
{
    const wxString folder = testing::TempHome::Text(home.Home() / "Databases") + "/";
    g_WorkFolders.databases.current = folder;
    TemplateTree library;
    TemplatePart* group = library.parts.AddNew();
    ParagraphEdit(group->format).SetName("Payment");
    TemplateGroup* clause = group->groups.AddNew();
    ParagraphEdit(clause->format).SetName("Advance");
    ParagraphEdit(clause->format).SetText("The buyer pays <in advance>.");
    ASSERT_TRUE(SaveClauses(g_WorkFolders.GetClausesPath(), library));

    OpenInEdit("<html><body><p id=p>[here]</p></body></html>");
    Select("p");
    bool chose = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<ClauseLibraryDialog*>(window);
                dialog && dialog->IsModal()) {
                EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "OK");
                dialog->GetTree()->SelectItem(dialog->GetTree()->ItemOf({0, 0}));
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                dialog->GetEventHandler()->ProcessEvent(ok);
                chose = true;
            }
        }
    });
    view->RunCommand(kCmdFromClauses);
    EXPECT_TRUE(chose);
    EXPECT_EQ(Js("document.getElementById('p').textContent"), "The buyer pays <in advance>.");
    EXPECT_TRUE(view->IsPageDirty());
}

TEST_F(EditingTest, FromDatabaseInsertsTheChosenRecord)
{
    const wxString folder = testing::TempHome::Text(home.Home() / "Databases") + "/";
    g_WorkFolders.databases.current = folder;
    std::filesystem::create_directories(folder.utf8_string());
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(g_WorkFolders.GetTablesDbPath(), SqliteDatabase::OpenMode::Create));
        db.CreateTable("Clients", {{"uuid", FieldType::Long, 0, true}, {"id"}});
        for (const char* id : {"Acme <Ltd>", "Cobalt"}) {
            db.Execute("INSERT INTO Clients (id) VALUES (?)", {id});
        }
    }
    UserTablesFromWorkFolder opener;
    ScopedService<UserTablesOpener> installed(&opener);
    doc.ReopenDatabase();
    ASSERT_NE(doc.GetDatabase(), nullptr);

    OpenInEdit("<html><body><p id=p>[here]</p></body></html>");
    Select("p");
    // The manager: select the database, then its first record, and press OK.
    bool chose = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<DatabaseManagerDialog*>(window);
            if (dialog == nullptr) {
                continue;
            }
            wxTreeCtrl* tree = dialog->GetTree();
            wxTreeItemIdValue cookie;
            tree->SelectItem(tree->GetFirstChild(tree->GetRootItem(), cookie));
            dialog->OnSelectTree();
            dialog->GetRecordList()->SetSelection(0);
            dialog->OnSelectRecord();
            dialog->OnOK();
            chose = true;
        }
    });
    view->RunCommand(kCmdFromDatabase);
    EXPECT_TRUE(chose);
    EXPECT_EQ(Js("document.getElementById('p').textContent"), "Acme <Ltd>");
    EXPECT_TRUE(view->IsPageDirty());

    // Without the document's connection to the databases nothing is inserted.
    doc.CloseDatabase();
    Select("p");
    chose = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<DatabaseManagerDialog*>(window)) {
                dialog->OnOK();
                chose = true;
            }
        }
    });
    view->RunCommand(kCmdFromDatabase);
    EXPECT_TRUE(chose);
    EXPECT_EQ(Js("document.getElementById('p').textContent"), "Acme <Ltd>");
}

} // namespace
} // namespace varek
