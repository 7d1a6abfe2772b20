// The keyboard reaches what the mouse reaches: F10 and Alt open the ribbon's commands as a menu,
// the usual shortcuts run their commands and Escape closes the windows that stand for dialogs.
// The keys are real key presses that go through the display server, as a user's do; a menu or
// a dialog runs its own event loop, so what the test does meanwhile runs from a timer.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "app/command_ids.h"
#include "app/ui/help_window.h"
#include "app/ui/main_frame.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/varekdocs_app.h"
#include "core/app_options.h"
#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/header_footer_dialog.h"
#include "editor/ui/item_text_editor.h"
#include "editor/ui/structure_editor_dialog.h"
#include "interview/dialog_plan.h"
#include "interview/ui/dialog_window.h"
#include "platform/messages.h"
#include "render/ui/print_preview_window.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/time_bound.h"
#include "tests/support/tree_test_util.h"

namespace varek {
namespace {

using testing::PumpUntil;

// Steps run one after another from a timer, each once its condition holds: they go on while a
// menu or a dialog holds the event loop. A script that has not ended by its deadline presses
// Escape until the menus and dialogs it opened are gone, so that a failing test ends.
class KeyScript {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit KeyScript(std::vector<Step> steps, double seconds = 60)
        : steps(std::move(steps)),
          deadline(std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(static_cast<int>(seconds * 1000)))
    {
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        timer.Start(25);
    }

    bool Done() const { return next == steps.size(); }
    // The step the script waits for, for the failure message.
    const char* Waiting() const { return Done() ? "nothing" : steps[next].what; }

private:
    void Tick()
    {
        if (Done() || running) {
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "still waiting for: " << Waiting();
            steps.resize(next);
            wxUIActionSimulator().Char(WXK_ESCAPE);
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                    dialog->EndModal(wxID_CANCEL);
                }
            }
            return;
        }
        if (!steps[next].ready()) {
            return;
        }
        // The action may run a loop of its own (a dialog); the timer must not step again
        // from inside it.
        running = true;
        const size_t current = next++;
        steps[current].act();
        running = false;
    }

    std::vector<Step> steps;
    size_t next = 0;
    bool running = false;
    std::chrono::steady_clock::time_point deadline;
    wxTimer timer;
};

// The menus the main window pops up: how many were opened and how many are open now.
struct MenuWatch {
    explicit MenuWatch(wxWindow& window) : window(window)
    {
        window.Bind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        window.Bind(wxEVT_MENU_CLOSE, &MenuWatch::OnClose, this);
    }
    ~MenuWatch()
    {
        window.Unbind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        window.Unbind(wxEVT_MENU_CLOSE, &MenuWatch::OnClose, this);
    }
    void OnOpen(wxMenuEvent& event)
    {
        ++opened;
        ++open;
        event.Skip();
    }
    void OnClose(wxMenuEvent& event)
    {
        --open;
        event.Skip();
    }
    wxWindow& window;
    int opened = 0;
    int open = 0;
};

template <class T> T* ShownWindow()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<T*>(window); found && found->IsShown()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* ModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<T*>(window); found && found->IsModal()) {
            return found;
        }
    }
    return nullptr;
}

class KeyboardTest : public testing::StartedProgramTest {
protected:
    // A template whose item says `text` and whose interview asks for an amount, saved as
    // `name`, opened and shown.
    DocumentWindow* Open(const wxString& name, const wxString& text)
    {
        path = testing::TempHome::Text(user.home.Home() / name.utf8_string());
        TemplateContent body;
        body.SetDefaults(3);
        body.version = kTemplateVersion;
        TemplateGroup* amount = body.interview.GetAt(0)->GetAt(0);
        VariableEdit(*amount).SetName("Amount");
        VariableEdit(*amount).SetPrompt("Amount due");
        VariableEdit(*amount).SetKindValue(3);
        VariableEdit(*amount).SetValue("120");
        ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).SetText(text);
        EXPECT_TRUE(SaveTemplateFile(path, body));
        DocumentWindow* child = g_MainFrame->OpenDocumentFile(path);
        EXPECT_NE(child, nullptr);
        if (child != nullptr) {
            view = &child->GetView();
            EXPECT_TRUE(PumpUntil([&] { return view->GetLoadCount() > 0; })) << "no page";
        }
        return child;
    }

    wxString Js(const wxString& script)
    {
        wxString result;
        view->RunScript(script, &result);
        return result;
    }

    // A click into the middle of `window`: the keys go there afterwards, as they go where a
    // user clicked.
    void ClickInto(wxWindow& window)
    {
        wxGetTopLevelParent(&window)->Raise();
        const wxRect area = window.GetScreenRect();
        input.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
        input.MouseClick();
    }

    void ClickIntoPage()
    {
        ClickInto(*view->GetWebView());
        ASSERT_TRUE(PumpUntil([&] { return Js("document.hasFocus() + ''") == "true"; }))
            << "the page did not take the keyboard";
    }

    wxString path;
    EditingView* view = nullptr;
    wxUIActionSimulator input;
    // A menu loop that never ends would hold the test forever: the program ends instead.
    testing::TimeBound bound{std::chrono::seconds(240)};
};

// F10 opens the ribbon's tabs as a menu; the arrows go to a command and Enter runs it as a click
// on its button would: here the interview, which opens on its page.
TEST_F(KeyboardTest, F10OpensTheRibbonMenuAndEnterRunsTheCommandChosen)
{
    ASSERT_NE(Open("keys.kvr", "Total: {CURRENCY:Amount}."), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickIntoPage());
    MenuWatch menus(*g_MainFrame);
    wxString interviewTitle;
    wxString answerShown;
    KeyScript script({
        {"the menu of the tabs", [&] { return menus.open > 0; },
         [&] {
             input.Char(WXK_DOWN);  // Home
             input.Char(WXK_RIGHT); // its commands, the first (Interview) chosen
         }},
        {"the menu of the Home tab", [&] { return menus.open > 1; },
         [&] { input.Char(WXK_RETURN); }},
        {"the interview", [] { return ModalDialog<EnginePageDialog>() != nullptr; },
         [&] {
             EnginePageDialog* page = ModalDialog<EnginePageDialog>();
             interviewTitle = page->GetTitle();
             answerShown = page->GetText(ValueId(ItemIndex{0}));
             page->EndModal(wxID_CANCEL);
         }},
    });
    input.Char(WXK_F10);
    EXPECT_TRUE(PumpUntil([&] { return script.Done(); }, 90)) << script.Waiting();
    EXPECT_EQ(interviewTitle, "Document Details");
    EXPECT_EQ(answerShown, "120");
    EXPECT_TRUE(PumpUntil([&] { return menus.open == 0; }, 10)) << "a menu stayed open";
}

// Alt pressed and let go alone opens the same menu; Escape leaves it and runs nothing.
TEST_F(KeyboardTest, AltAloneOpensTheRibbonMenuAndEscapeLeavesIt)
{
    ASSERT_NE(Open("keys.kvr", "Total: {CURRENCY:Amount}."), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickIntoPage());
    MenuWatch menus(*g_MainFrame);
    bool dialogShown = false;
    KeyScript script({
        {"the menu of the tabs", [&] { return menus.open > 0; }, [&] { input.Char(WXK_ESCAPE); }},
        {"the menu closed", [&] { return menus.open == 0; },
         [&] {
             for (wxWindow* window : wxTopLevelWindows) {
                 dialogShown = dialogShown || (window != g_MainFrame && window->IsShown());
             }
         }},
    });
    input.KeyDown(WXK_ALT);
    input.KeyUp(WXK_ALT);
    EXPECT_TRUE(PumpUntil([&] { return script.Done(); }, 90)) << script.Waiting();
    EXPECT_EQ(menus.opened, 1);
    EXPECT_FALSE(dialogShown);
}

// A desktop opener put first on PATH for one test: it writes what it was asked to open to
// `asked` and ends with `status`.
// A desktop whose one program for web pages is a window program that notes what it was asked to
// open and ends with `status`; with `registered` false the desktop registers none, and only a
// text browser is installed.
class FakeDesktopOpener {
public:
    FakeDesktopOpener(const std::filesystem::path& folder, int status, bool registered = true)
        : bin(folder / "bin")
    {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "viewer")
            << "#!/bin/sh\necho \"$1\" > \"" << Asked().string() << ".new\"\nmv \""
            << Asked().string() << ".new\" \"" << Asked().string() << "\"\nexit " << status << "\n";
        std::filesystem::permissions(bin / "viewer", std::filesystem::perms::owner_all);
        const std::filesystem::path desktop = folder / "desktop";
        std::filesystem::create_directories(desktop / "data/applications");
        std::filesystem::create_directories(desktop / "config");
        if (registered) {
            std::ofstream(desktop / "data/applications/viewer.desktop")
                << "[Desktop Entry]\nType=Application\nName=Viewer\nExec="
                << (bin / "viewer").string() << " %f\n";
            std::ofstream(desktop / "config/mimeapps.list")
                << "[Default Applications]\ntext/html=viewer.desktop;\n";
        }
        ::setenv("XDG_CONFIG_HOME", (desktop / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (desktop / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (desktop / "none").c_str(), 1);
        // The system's data folders give way to one that holds only their types of files (the
        // web engine reads them): none of the system's programs is found.
        const std::filesystem::path share = desktop / "share";
        std::filesystem::create_directories(share);
        std::string dataDirs = saved["XDG_DATA_DIRS"].value_or("");
        dataDirs = dataDirs.empty() ? "/usr/local/share:/usr/share" : dataDirs;
        std::stringstream folders(dataDirs);
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (std::filesystem::exists(std::filesystem::path(folder) / "mime/globs2")) {
                std::filesystem::create_directory_symlink(std::filesystem::path(folder) / "mime",
                                                          share / "mime");
                break;
            }
        }
        ::setenv("XDG_DATA_DIRS", share.c_str(), 1);
        // A text browser is installed whatever the desktop registers: it is never to be tried.
        std::ofstream(bin / "lynx") << "#!/bin/sh\necho \"$1\" > \"" << Asked().string() << "\"\n";
        std::filesystem::permissions(bin / "lynx", std::filesystem::perms::owner_all);
        ::setenv("PATH", (bin.string() + ":" + saved["PATH"].value_or("")).c_str(), 1);
    }
    ~FakeDesktopOpener()
    {
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    std::filesystem::path Asked() const { return bin / "asked"; }
    // What the desktop was asked to open, without the line end; empty until it was.
    std::string What() const
    {
        std::ifstream in(Asked());
        std::string line;
        std::getline(in, line);
        return line;
    }

private:
    static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                 "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "PATH"};
    std::filesystem::path bin;
    std::map<std::string, std::optional<std::string>> saved;
};

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// F1 opens the help the program ships, also before any document is open: the guide to the main
// road, which leads to the template language's page.
TEST_F(KeyboardTest, F1OpensTheShippedHelpInTheDesktopsBrowser)
{
    FakeDesktopOpener desktop(user.home.Root(), 0);
    ASSERT_TRUE(g_MainFrame->IsCommandEnabled(kCmdHelp)) << "Help is off";
    ClickInto(*g_MainFrame);
    ASSERT_TRUE(PumpUntil([] { return g_MainFrame->IsActive(); }));
    input.Char(WXK_F1);
    ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(desktop.Asked()); }, 20))
        << "F1 opened nothing";
    const std::filesystem::path guide = desktop.What();
    EXPECT_EQ(guide.filename(), "guide.html");
    const std::string page = FileText(guide);
    EXPECT_NE(page.find("<h2 id=\"the-main-road\">The main road</h2>"), std::string::npos)
        << page.substr(0, 400);
    EXPECT_NE(page.find("<a href=\"template-language.html\">"), std::string::npos);
    const std::string language = FileText(guide.parent_path() / "template-language.html");
    EXPECT_NE(language.find("<h2 id=\"braces\">Braces</h2>"), std::string::npos)
        << language.substr(0, 400);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
}

// When the desktop's program fails to show the help, it opens in a window of the program's own,
// whose links lead to the template language; Escape closes it.
TEST_F(KeyboardTest, HelpThatNoProgramCanShowOpensInAWindowOfItsOwn)
{
    FakeDesktopOpener desktop(user.home.Root(), 3);
    g_MainFrame->RunCommand(kCmdHelp);
    HelpWindow* help = nullptr;
    const auto pageText = [&] {
        wxString text;
        help->GetWebView()->RunScript("document.body ? document.body.innerText : ''", &text);
        return text;
    };
    // The window's first load may be its empty page: the guide's own text is waited for.
    ASSERT_TRUE(PumpUntil([&] {
        help = ShownWindow<HelpWindow>();
        return help != nullptr && help->GetLoadCount() > 0 && pageText().Contains("The main road");
    })) << "no help was shown";
    EXPECT_TRUE(desktop.What().ends_with("/help/guide.html")) << desktop.What();
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    EXPECT_EQ(help->GetTitle(), "Varekdocs Help");
    help->GetWebView()->RunScript(
        "document.querySelector('a[href=\"template-language.html\"]').click(); 0");
    EXPECT_TRUE(PumpUntil([&] { return pageText().Contains("Braces"); })) << pageText();
    ClickInto(*help->GetWebView());
    ASSERT_TRUE(PumpUntil([&] { return help->IsActive(); }));
    input.Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([] { return ShownWindow<HelpWindow>() == nullptr; }, 20))
        << "Escape left the help open";
}

// Where the desktop registers no program with windows for web pages, the help's own window
// opens at once: the command has shown it by the time it returns, and the text browser was
// never tried.
TEST_F(KeyboardTest, WithoutABrowserTheHelpWindowOpensAtOnce)
{
    FakeDesktopOpener desktop(user.home.Root(), 0, false);
    g_MainFrame->RunCommand(kCmdHelp);
    HelpWindow* help = ShownWindow<HelpWindow>();
    ASSERT_NE(help, nullptr) << "the help window did not open at once";
    EXPECT_TRUE(wxIsBusy()) << "no sign of work while the page comes";
    EXPECT_TRUE(PumpUntil([&] {
        wxString text;
        return help->GetLoadCount() > 0 &&
               help->GetWebView()->RunScript("document.body ? document.body.innerText : ''",
                                             &text) &&
               text.Contains("The main road");
    })) << "the guide was not shown";
    EXPECT_FALSE(wxIsBusy()) << "the busy cursor stayed after the page came";
    EXPECT_FALSE(std::filesystem::exists(desktop.Asked()));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    help->Close(true);
    EXPECT_TRUE(PumpUntil([] { return ShownWindow<HelpWindow>() == nullptr; }, 20));
}

// Settings are the program's: with no document open, a click on the Design tab's Settings
// button shows them, and what OK keeps is in effect.
TEST_F(KeyboardTest, SettingsOpenWithNoDocument)
{
    ASSERT_TRUE(g_MainFrame->GetChildFrames().empty());
    g_MainFrame->SelectRibbonTab(1);
    wxRibbonButtonBar* bar = g_MainFrame->FindButtonBar(kCmdSettings);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return bar->IsShownOnScreen(); }));
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kCmdSettings));
    wxRect button = bar->GetItemRect(WindowIdOfCommand(kCmdSettings));
    button.Offset(bar->GetScreenPosition());
    g_MainFrame->Raise();
    // The pointer comes from below the ribbon, so that the bar sees it arrive on the button.
    const wxRect page = g_MainFrame->GetScreenRect();
    input.MouseMove(page.GetLeft() + page.GetWidth() / 2, page.GetBottom() - 60);
    ASSERT_TRUE(PumpUntil([&] { return bar->GetHoveredItem() == nullptr; }));
    input.MouseMove(button.GetLeft() + button.width / 2, button.GetTop() + button.height / 2);
    ASSERT_TRUE(PumpUntil([&] {
        return bar->GetHoveredItem() == bar->GetItemById(WindowIdOfCommand(kCmdSettings));
    }));
    wxString grouping;
    testing::WhenModal<SettingsDialog> settings([&](SettingsDialog& dialog) {
        auto* box = static_cast<wxComboBox*>(dialog.FindWindow(SettingsDialog::kIdGrouping));
        grouping = box->GetValue();
        box->SetValue("<space>");
        testing::Click(dialog, wxID_OK);
    });
    input.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return settings.done; }, 20)) << "no Settings were shown";
    EXPECT_EQ(grouping, ",");
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L'<');
}

// Ctrl+S writes the document to its file; the status bar says where, and closing no longer has
// anything to ask.
TEST_F(KeyboardTest, CtrlSSavesTheDocument)
{
    DocumentWindow* child = Open("saved.kvr", "Total: {CURRENCY:Amount}.");
    ASSERT_NE(child, nullptr);
    TemplateDocument& doc = child->GetDocument();
    VariableEdit(*doc.body.interview.GetAt(0)->GetAt(0)).SetValue("4500");
    doc.MarkChanged();
    view->TemplateChanged();
    ASSERT_TRUE(PumpUntil([&] { return Js("document.body.innerText").Contains("4,500.00"); }));
    ASSERT_NE(doc.modified, 0);
    ASSERT_NO_FATAL_FAILURE(ClickIntoPage());
    input.Char('s', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return doc.modified == 0; }, 20)) << "Ctrl+S saved nothing";
    EXPECT_EQ(g_MainFrame->GetStatusBar()->GetStatusText(), "Saved " + path);
    TemplateContent written;
    ASSERT_EQ(LoadTemplateFile(path, written), TemplateFileResult::Loaded);
    EXPECT_EQ(VariableView(*written.interview.GetAt(0)->GetAt(0)).Value(), "4500");
}

// Ctrl+P shows the document in Print Preview; Escape there closes the preview.
TEST_F(KeyboardTest, CtrlPShowsPrintPreviewAndEscapeClosesIt)
{
    ASSERT_NE(Open("preview.kvr", "Total: {CURRENCY:Amount}."), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickIntoPage());
    input.Char('p', wxMOD_CONTROL);
    PrintPreviewWindow* preview = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        preview = ShownWindow<PrintPreviewWindow>();
        return preview != nullptr && preview->GetPageTotal() > 0;
    })) << "Ctrl+P showed no preview";
    EXPECT_TRUE(preview->RunPageScript("document.body.innerText").Contains("Total: $120.00."))
        << preview->RunPageScript("document.body.innerText");
    EXPECT_GT(preview->GetSize().GetWidth(), 300);
    ClickInto(*preview->GetWebView());
    ASSERT_TRUE(PumpUntil([&] { return preview->IsActive(); }))
        << "the preview did not take the keyboard";
    input.Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([] { return ShownWindow<PrintPreviewWindow>() == nullptr; }, 20))
        << "Escape left the preview open";
}

// Header & Footer opened from the preview's page gives the keyboard back to the preview when it
// closes: Escape then closes the preview, as before.
TEST_F(KeyboardTest, EscapeClosesThePreviewAfterHeaderAndFooter)
{
    ASSERT_NE(Open("preview-hf.kvr", "Total: {CURRENCY:Amount}."), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickIntoPage());
    input.Char(WXK_F5);
    PrintPreviewWindow* preview = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        preview = ShownWindow<PrintPreviewWindow>();
        return preview != nullptr && preview->GetPageTotal() > 0;
    })) << "F5 showed no preview";
    // The page's Header & Footer button, where the user sees it.
    const wxString rect = preview->RunPageScript(
        "(function(){var b=[].find.call(document.querySelectorAll('button'),"
        "function(e){return e.textContent.indexOf('Header')==0;});"
        "var r=b.getBoundingClientRect();"
        "return Math.round(r.left+r.width/2)+','+Math.round(r.top+r.height/2);})()");
    long x = 0;
    long y = 0;
    ASSERT_TRUE(rect.BeforeFirst(',').ToLong(&x) && rect.AfterFirst(',').ToLong(&y)) << rect;
    bool shown = false;
    testing::WhenModal<HeaderFooterDialog> headerFooter([&](HeaderFooterDialog& dialog) {
        shown = true;
        // A window manager gives the keyboard to the dialog's own window when the dialog
        // goes: the test, which runs without one, does that in its place.
        wxGetTopLevelParent(dialog.GetParent())->Raise();
        dialog.EndModal(wxID_CANCEL);
    });
    const wxPoint page = preview->GetWebView()->GetScreenPosition();
    preview->Raise();
    input.MouseMove(page.x + x, page.y + y);
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return shown; }, 20)) << "Header & Footer did not open";
    ASSERT_TRUE(PumpUntil([&] { return preview->IsActive(); }, 20))
        << "the preview did not get the keyboard back";
    input.Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([] { return ShownWindow<PrintPreviewWindow>() == nullptr; }, 20))
        << "Escape left the preview open";
}

// In Document Parts, Ctrl+B and Ctrl+I wrap the selected item text in bold and italic and the
// keyboard stays in the text; Escape closes the window, and the page shows the text bold.
TEST_F(KeyboardTest, DocumentPartsTakesCtrlBAndCtrlIAndEscapeClosesIt)
{
    ASSERT_NE(Open("parts.kvr", "Signed by both."), nullptr);
    StructureEditorDialog* parts = nullptr;
    ItemTextEditor* editor = nullptr;
    wxString itemTitle;
    wxWindow* focusAfterItalic = nullptr;
    wxString titleAfterItalic;
    messages.answers = {Answer::Yes}; // keep the text typed into the item
    KeyScript script({
        {"Document Parts",
         [&] {
             parts = ModalDialog<StructureEditorDialog>();
             return parts != nullptr && parts->IsShown();
         },
         [&] {
             // The user picks the item in the tree and opens it with Enter.
             StructureTree& tree = *parts->GetTree();
             wxTreeItemId item;
             std::function<void(const wxTreeItemId&)> find = [&](const wxTreeItemId& at) {
                 wxTreeItemIdValue cookie;
                 for (wxTreeItemId c = tree.GetFirstChild(at, cookie); c.IsOk();
                      c = tree.GetNextChild(at, cookie)) {
                     if (tree.GetItemText(c) == "New item") {
                         item = c;
                     }
                     if (!item.IsOk() && tree.ItemHasChildren(c)) {
                         tree.Expand(c);
                         find(c);
                     }
                 }
             };
             find(tree.GetRootItem());
             ASSERT_TRUE(item.IsOk());
             tree.EnsureVisible(item);
             tree.Update();
             parts->Raise();
             const wxPoint point = testing::ItemPoint(tree, item);
             input.MouseMove(point);
             input.MouseClick();
         }},
        {"the item chosen in the tree",
         [&] {
             return parts->GetTree()->GetItemText(parts->GetTree()->GetSelection()) == "New item";
         },
         [&] { input.Char(WXK_RETURN); }},
        {"the item's text",
         [&] {
             editor = parts->GetEditor();
             return parts->GetMode() == StructureEditorMode::Text && editor->IsShown() &&
                    editor->GetText() == "Signed by both." && wxWindow::FindFocus() == editor;
         },
         [&] {
             itemTitle = parts->GetTitle();
             input.Char('a', wxMOD_CONTROL);
             input.Char('b', wxMOD_CONTROL);
         }},
        {"the text in bold", [&] { return editor->GetText() == "<b>Signed by both.</b>"; },
         [&] { input.Char('i', wxMOD_CONTROL); }},
        {"the text in italic", [&] { return editor->GetText() == "<i><b>Signed by both.</b></i>"; },
         [&] {
             focusAfterItalic = wxWindow::FindFocus();
             titleAfterItalic = parts->GetTitle();
             input.Char(WXK_ESCAPE);
         }},
    });
    g_MainFrame->CallAfter([] { g_MainFrame->RunCommand(kCmdDocumentParts); });
    EXPECT_TRUE(PumpUntil([&] { return script.Done(); }, 120)) << script.Waiting();
    EXPECT_TRUE(PumpUntil([] { return ModalDialog<StructureEditorDialog>() == nullptr; }, 20))
        << "Escape left Document Parts open";
    EXPECT_EQ(focusAfterItalic, editor) << "Ctrl+I took the keyboard out of the text";
    EXPECT_EQ(titleAfterItalic, itemTitle) << "Ctrl+I moved to another item";
    ASSERT_EQ(messages.questions.size(), 1u);
    // Bold and italic as drawn, not only as written.
    const wxString style =
        "var e = document.evaluate(\"//*[text()='Signed by both.']\", document, null, 9, "
        "null).singleNodeValue; e ? getComputedStyle(e).fontWeight + ' ' + "
        "getComputedStyle(e).fontStyle : 'none'";
    EXPECT_TRUE(PumpUntil([&] { return Js(style) == "700 italic"; }))
        << Js(style) << " " << Js("document.body.innerHTML");
}

} // namespace
} // namespace varek
