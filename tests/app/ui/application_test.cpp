// Tests of the whole program: start-up order, opening files from the command line, dialogs
// without toolkit complaints, and settings written at close.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "app/recent_file_list.h"
#include "app/shell_command.h"
#include "app/ui/data_sources_dialog.h"
#include "app/ui/main_frame.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/single_instance.h"
#include "app/ui/varekdocs_app.h"
#include "app/ui/window_fonts_dialog.h"
#include "core/app_options.h"
#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/program_settings.h"
#include "core/template_text_view.h"
#include "databases/ui/template_library_dialog.h"
#include "editor/ui/date_and_number_dialog.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/entry_parameters_dialog.h"
#include "editor/ui/font_boxes.h"
#include "editor/ui/item_text_editor.h"
#include "editor/ui/structure_editor_dialog.h"
#include "editor/ui/style_parameters_dialog.h"
#include "editor/ui/variable_picker_dialog.h"
#include "interview/ui/calendar_dialog.h"
#include "interview/ui/dialog_window.h"
#include "interview/ui/register_period_dialog.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/frame_extents.h"
#include "tests/support/limited_process.h"
#include "tests/support/page_click.h"
#include "tests/support/refused_dialogs.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/toolkit_windows.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

class ApplicationTest : public ::testing::Test {
protected:
    // wx's own log messages go to the terminal: a log box would wait for a click.
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    ApplicationShell::StartResult Start(const std::vector<wxString>& files)
    {
        shell = std::make_unique<ApplicationShell>();
        ApplicationShell::Options options;
        options.messageBoxes = false;
        options.executable = "/opt/varek docs/bin/varekdocs";
        options.associationRunner = [this](const std::vector<wxString>& argv) {
            toolCalls.push_back(argv.empty() ? wxString() : argv[0]);
            return true;
        };
        return shell->Start(files, options);
    }

    MainFrame& Frame() { return *shell->GetMainFrame(); }

    // Closes the main window and lets it go; true when it went.
    bool Close()
    {
        if (g_MainFrame == nullptr) {
            return true;
        }
        g_MainFrame->Close();
        bool gone = PumpUntil([] { return g_MainFrame == nullptr; }, 10);
        shell->Exit();
        return gone;
    }

    EditingView& WaitForPage(DocumentWindow& child)
    {
        EditingView& view = child.GetView();
        EXPECT_TRUE(PumpUntil([&] { return view.GetLoadCount() > 0; })) << "page never loaded";
        return view;
    }

    void TearDown() override
    {
        if (g_MainFrame != nullptr) {
            // A test that failed half-way: let no question stop the close.
            for (DocumentWindow* child : g_MainFrame->GetChildFrames()) {
                child->GetDocument().modified = false;
            }
            Close();
        }
    }

    testing::TestUser user;
    RecordingMessageSink messages;
    std::unique_ptr<ApplicationShell> shell;
    std::vector<wxString> toolCalls;
};

TEST_F(ApplicationTest, StartsInOrderAndWritesItsSettingsAtClose)
{
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    EXPECT_EQ(shell->GetStartupSteps(),
              (std::vector<wxString>{"messages", "single instance", "fonts", "work folders",
                                     "options", "main frame", "shell open", "shown", "painted",
                                     "ribbon", "command line", "association"}));
    // Each step has the time it ended, in the order they ran.
    const std::vector<double>& times = shell->GetStartupStepTimes();
    ASSERT_EQ(times.size(), shell->GetStartupSteps().size());
    EXPECT_GT(times.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_EQ(Frame().GetRibbon()->GetPageCount(), 3u);
    // Every tab has its groups by the time the start is over.
    for (size_t page = 0; page < 3; ++page) {
        EXPECT_FALSE(Frame().GetRibbon()->GetPage(page)->GetChildren().empty()) << page;
    }
    // "LoadLastDocument" is on, but there is no last document: no window.
    EXPECT_TRUE(Frame().GetChildFrames().empty());
    EXPECT_FALSE(g_MonospaceFontName.empty());

    // The association is repaired once the window is up.
    ASSERT_TRUE(PumpUntil(
        [&] {
            return FileExists(
                user.home.Text(user.home.Root() / "data/mime/packages/varekdocs.xml"));
        },
        10));
    EXPECT_TRUE(
        FileExists(user.home.Text(user.home.Root() / "data/applications/varekdocs.desktop")));

    Frame().GetSettings().zoom = 150;
    ASSERT_TRUE(Close());
    ProgramSettings reg;
    std::uint32_t value = 0;
    EXPECT_TRUE(reg.ReadDword(ProgramSettings::kSettingsKey, "zoomport", value));
    EXPECT_EQ(value, 150u);
    EXPECT_TRUE(reg.ReadDword(ProgramSettings::kSettingsKey, "show", value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(reg.ReadDword(ProgramSettings::kSettingsKey, "cscx", value));
    EXPECT_GT(value, 1u);
    EXPECT_TRUE(reg.ReadDword(ProgramSettings::kSettingsKey, "LoadLastDocument", value));
    EXPECT_EQ(value, 1u);
    // The options are written by the close too.
    wxString text;
    EXPECT_TRUE(reg.ReadString(ProgramSettings::kSettingsKey, "EditorFontFace", text));
}

TEST_F(ApplicationTest, OpensATemplateFromTheCommandLineWithItsPage)
{
    wxString path = user.MakeTemplate("Lease.kvr");
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    auto children = Frame().GetChildFrames();
    ASSERT_EQ(children.size(), 1u);
    EditingView& view = WaitForPage(*children[0]);
    // Rendering the page settles the title (the file name without ".kvr").
    EXPECT_EQ(children[0]->GetDocument().GetTitle(), "Lease");
    EXPECT_EQ(children[0]->GetTitle(), "Lease");
    wxString hasBody;
    ASSERT_TRUE(view.RunScript("document.body ? 'yes' : 'no'", &hasBody));
    EXPECT_EQ(hasBody, "yes");
    EXPECT_EQ(g_ActiveView, &view);
    // The web engine was readied for the program's own pages before the first view came.
    using GetDefaultContext = void* (*)();
    using GetCacheModel = int (*)(void*);
    auto getDefault = reinterpret_cast<GetDefaultContext>(
        ::dlsym(RTLD_DEFAULT, "webkit_web_context_get_default"));
    auto getCacheModel = reinterpret_cast<GetCacheModel>(
        ::dlsym(RTLD_DEFAULT, "webkit_web_context_get_cache_model"));
    ASSERT_NE(getDefault, nullptr);
    ASSERT_NE(getCacheModel, nullptr);
    constexpr int kCacheModelDocumentViewer = 0;
    EXPECT_EQ(getCacheModel(getDefault()), kCacheModelDocumentViewer);

    // Opening the same file again activates its window instead of a second one.
    EXPECT_EQ(Frame().OpenDocumentFile(path), children[0]);
    EXPECT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_TRUE(Frame().FindTemplateWindow("LEASE", false));
    EXPECT_FALSE(Frame().FindTemplateWindow("Lease.kvr", false));

    RecentFileList recent;
    recent.Load();
    ASSERT_FALSE(recent.GetFiles().empty());
    EXPECT_EQ(recent.GetFiles()[0], path);
}

// Files opened together ask their interviews one at a time, each over its own window, which
// is the selected one while its interview is on the screen.
TEST_F(ApplicationTest, FilesOpenedTogetherAskTheirInterviewsInTurnOverTheirOwnTabs)
{
    ProgramSettings().SetDword("RunDialog", 1);
    const std::vector<wxString> files = {user.MakeTemplate("One.kvr"), user.MakeTemplate("Two.kvr"),
                                         user.MakeTemplate("Three.kvr")};
    struct Seen {
        wxString interviewOf;
        wxString selected;
        size_t shown = 0;
    };
    std::vector<Seen> seen;
    // The user: looks at each interview that comes up, then cancels it.
    wxTimer answerer;
    answerer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        std::vector<EnginePageDialog*> shown;
        for (wxWindow* w : wxTopLevelWindows) {
            if (auto* page = dynamic_cast<EnginePageDialog*>(w); page && page->IsShown()) {
                shown.push_back(page);
            }
        }
        if (shown.empty() || !shown.back()->IsModal() || g_MainFrame == nullptr) {
            return;
        }
        EnginePageDialog* page = shown.back();
        EditingView* owner = nullptr;
        for (wxWindow* w = page->GetParent(); w != nullptr && owner == nullptr;
             w = w->GetParent()) {
            owner = dynamic_cast<EditingView*>(w);
        }
        DocumentWindow* selected = Frame().GetActiveChildFrame();
        seen.push_back({owner ? owner->GetDocument()->GetTitle() : wxString("?"),
                        selected ? selected->GetDocument().GetTitle() : wxString(), shown.size()});
        testing::Click(*page, kIdCancel);
    });
    answerer.Start(50);
    ASSERT_EQ(Start(files), ApplicationShell::StartResult::Started);
    EXPECT_TRUE(PumpUntil([&] { return seen.size() >= 3; }, 60));
    answerer.Stop();
    ASSERT_EQ(seen.size(), 3u);
    std::vector<wxString> asked;
    for (const Seen& s : seen) {
        EXPECT_EQ(s.interviewOf, s.selected);
        EXPECT_EQ(s.shown, 1u) << s.interviewOf;
        asked.push_back(s.interviewOf);
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<wxString>{"One", "Three", "Two"}));
}

// The toolkit prints its complaints on the terminal: opening a template and the dialogs an
// author meets on the way prints none.
TEST_F(ApplicationTest, OpeningATemplateAndItsDialogsPrintsNoToolkitComplaint)
{
    testing::StderrCapture printed;
    wxString path = user.MakeTemplate("Lease.kvr");
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    auto children = Frame().GetChildFrames();
    ASSERT_EQ(children.size(), 1u);
    WaitForPage(*children[0]);
    TemplateDocument& doc = children[0]->GetDocument();
    TemplateGroup style;
    AppOptions options;
    const std::vector<std::function<wxDialog*()>> dialogs = {
        [&] { return new StyleParametersDialog(style, &Frame()); },
        [&] { return new EntryParametersDialog(doc, GroupCode(0), &Frame()); },
        [&] { return new DateAndNumberDialog(doc, &Frame()); },
        [&] { return new SettingsDialog(&doc.body.interview, &Frame()); },
        [&] { return new WindowFontsDialog(&Frame(), options); },
        [&] { return new DataSourcesDialog(&Frame()); },
        [&] {
            return new TemplateLibraryDialog(&Frame(), TemplateLibraryDialog::kRegistersDialog);
        },
        [&] { return new CalendarDialog("5 March 2026", DatePictureForm::Short, &Frame()); },
        [&] { return new RegisterPeriodDialog(doc, &Frame()); },
        [&] { return new VariablePickerDialog(&doc, 0, &Frame()); },
        [&] {
            auto* structure = new StructureEditorDialog(&Frame());
            structure->Prepare(&doc, GroupCode(0), false);
            return structure;
        },
    };
    for (const auto& make : dialogs) {
        wxDialog* dialog = make();
        // The toolkit complains while it sizes and draws a window: wait for the drawing.
        testing::DrawCount draws(*dialog);
        dialog->Show();
        EXPECT_TRUE(PumpUntil([&] { return dialog->IsShownOnScreen() && draws.Get() > 0; }))
            << dialog->GetTitle();
        dialog->Destroy();
    }
    const std::string& text = printed.Stop();
    for (const char* complaint : {"-CRITICAL", "invalid cast", "Negative content", "-WARNING"}) {
        EXPECT_EQ(text.find(complaint), std::string::npos) << complaint << " in:\n" << text;
    }
}

// The frame the toolkit expects around a dialog it is about to show.
wxSize FrameOfANewDialog()
{
    wxDialog probe(nullptr, wxID_ANY, "Probe", wxDefaultPosition, wxSize(400, 300),
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    return probe.GetSize() - probe.GetClientSize();
}

// Saves at `path` a template whose design page shows two items, "First" and "Second"; true
// when it was saved.
bool SaveTwoItemTemplate(const wxString& path)
{
    TemplateContent body;
    body.SetDefaults(3);
    body.version = kTemplateVersion;
    TemplateGroup& group = *body.templateText.GetAt(1)->GetAt(0);
    ParagraphEdit(*group.GetAt(0)).SetName("First");
    ParagraphEdit(*group.GetAt(0)).SetText("The first item");
    TemplateItem& second = *group.items.AddNew();
    CopyItem(second, *group.GetAt(0));
    ParagraphEdit(second).SetName("Second");
    ParagraphEdit(second).SetText("The second item");
    return SaveTemplateFile(path, body);
}

// What an item's editor showed when it came up.
struct SeenEditor {
    wxString title;
    wxRect rect;
    wxSize frame;
    wxSize client;
};

// The item editor shown as a modal dialog, if one is.
StructureEditorDialog* ShownItemEditor()
{
    StructureEditorDialog* editor = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* shown = dynamic_cast<StructureEditorDialog*>(window); shown && shown->IsModal()) {
            editor = shown;
        }
    }
    return editor;
}

// Clicks the item of `view` that says `text` and closes its editor once it is up; what it
// showed. The window manager says the editor's frame when it comes and an empty frame when it
// goes, and the editor is closed only once the toolkit has heard the `frame`.
SeenEditor OpenAndCloseTheEditorOf(EditingView& view, const char* text, const wxSize& frame)
{
    SeenEditor seen;
    bool framed = false;
    bool closed = false;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        StructureEditorDialog* editor = ShownItemEditor();
        if (editor == nullptr || !editor->IsShownOnScreen()) {
            return;
        }
        if (!framed) {
            framed = true;
            seen.title = editor->GetTitle();
            seen.rect = editor->GetScreenRect();
            seen.frame = editor->GetSize() - editor->GetClientSize();
            seen.client = editor->GetEditor()->GetClientSize();
            EXPECT_TRUE(testing::SayFrameExtents(*editor, 1, 1, 20, 5));
            editor->Bind(wxEVT_SHOW, [editor](wxShowEvent& event) {
                if (!event.IsShown()) {
                    EXPECT_TRUE(testing::SayFrameExtents(*editor, 0, 0, 0, 0));
                }
                event.Skip();
            });
            return;
        }
        if (FrameOfANewDialog() != frame) {
            return; // the frame was not heard yet
        }
        poll.Stop();
        testing::Click(*editor, StructureEditorDialog::kIdClose);
        closed = true;
    });
    poll.Start(20);
    // The item's link, clicked as the user clicks it.
    EXPECT_TRUE(testing::ClickPageElement(
        *view.GetWebView(),
        wxString::Format(
            "[...document.querySelectorAll('a')].find(a => a.textContent.indexOf('%s') >= 0)",
            text),
        [&view](const wxString& script) {
            wxString result;
            EXPECT_TRUE(view.RunScript(script, &result)) << script;
            return result;
        },
        [](const std::function<bool()>& done) { return PumpUntil(done, 20); }));
    EXPECT_TRUE(PumpUntil(
        [&] {
            return closed && std::none_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                                          [](wxWindow* window) {
                                              return dynamic_cast<StructureEditorDialog*>(window);
                                          });
        },
        20))
        << "the editor of '" << text << "' never came or went";
    return seen;
}

// The second editor opened as the first did, with the window manager's `frame`, over the main
// window (`mainWindow` on the screen) with its text whole.
void ExpectOpenedAsTheFirst(const SeenEditor& first, const SeenEditor& again, const wxSize& frame,
                            const wxRect& mainWindow)
{
    EXPECT_EQ(first.title, "First");
    EXPECT_EQ(again.title, "Second");
    // The first editor went with the frame the window manager gave it.
    EXPECT_EQ(FrameOfANewDialog(), frame);
    EXPECT_EQ(again.frame, frame);
    EXPECT_EQ(again.rect.GetSize(), first.rect.GetSize());
    EXPECT_GT(again.client.y, 200);
    // Over the main window, where the first one was; not in the screen's corner. A loaded
    // machine may read either one before or after the window manager moved it by its frame.
    EXPECT_LE(std::abs(again.rect.x - first.rect.x), frame.x);
    EXPECT_LE(std::abs(again.rect.y - first.rect.y), frame.y);
    EXPECT_NE(again.rect.GetPosition(), wxPoint(0, 0));
    EXPECT_TRUE(mainWindow.Contains(again.rect.GetPosition() +
                                    wxSize(again.rect.width / 2, again.rect.height / 2)));
}

// The author clicks an item of the design page, closes its editor and clicks another item. The
// window manager lets go of the first editor with an empty frame (as openbox does): the second
// editor still opens as the first did, over the main window with its text whole, and the
// toolkit has nothing to complain about.
TEST_F(ApplicationTest, TheItemEditorOpensAgainAsItOpenedFirst)
{
    const wxString path = testing::TempHome::Text(user.home.Home() / "Two items.kvr");
    ASSERT_TRUE(SaveTwoItemTemplate(path));

    testing::StderrCapture printed;
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    Frame().SetSize(0, 0, 1100, 800);
    EditingView& view = WaitForPage(*Frame().GetChildFrames().at(0));
    int loads = view.GetLoadCount();
    Frame().SelectRibbonTab(1);
    ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));

    const wxSize frame(2, 25);
    const SeenEditor first = OpenAndCloseTheEditorOf(view, "The first item", frame);
    const SeenEditor again = OpenAndCloseTheEditorOf(view, "The second item", frame);
    ExpectOpenedAsTheFirst(first, again, frame, Frame().GetScreenRect());

    const std::string& text = printed.Stop();
    for (const char* complaint : {"-CRITICAL", "invalid cast", "Negative content", "-WARNING"}) {
        EXPECT_EQ(text.find(complaint), std::string::npos) << complaint << " in:\n" << text;
    }
}

// A dialog shown over the page and closed again leaves the page as it was, not a white hole.
TEST_F(ApplicationTest, ThePageRepaintsWhereAClosedDialogWas)
{
    wxString path = user.MakeTemplateWithText(
        "Letter.kvr", wxString('W', 30) + " " + wxString('M', 30) + " " + wxString('W', 30));
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    Frame().SetSize(0, 0, 1100, 800);
    EditingView& view = WaitForPage(*Frame().GetChildFrames()[0]);
    wxString box;
    ASSERT_TRUE(PumpUntil(
        [&] {
            view.RunScript("var k = document.body.getBoundingClientRect(); var t = "
                           "[...document.querySelectorAll('div')].find(d => "
                           "d.textContent.indexOf('MMMM') >= 0).getBoundingClientRect(); "
                           "[Math.round(t.left), Math.round(t.top), Math.round(t.width), "
                           "Math.round(t.height)].join(',')",
                           &box);
            return box.Contains(",");
        },
        10));
    wxArrayString parts = wxSplit(box, ',');
    ASSERT_EQ(parts.size(), 4u) << box;
    long x = 0, y = 0, w = 0, h = 0;
    parts[0].ToLong(&x);
    parts[1].ToLong(&y);
    parts[2].ToLong(&w);
    parts[3].ToLong(&h);
    const wxPoint origin = view.GetWebView()->GetScreenPosition();
    const wxRect text(origin.x + static_cast<int>(x), origin.y + static_cast<int>(y),
                      static_cast<int>(std::min(w, 500L)), static_cast<int>(h));
    const auto inked = [](const wxImage& shot) {
        return testing::CountDarkPixels(shot, wxRect(wxPoint(), shot.GetSize())) > 50;
    };
    ASSERT_TRUE(inked(testing::ScreenImageWhen(text, inked))) << "the page never showed";

    // A dialog over the text, then gone.
    wxDialog* cover = new wxDialog(&Frame(), wxID_ANY, "Cover");
    cover->SetBackgroundColour(*wxWHITE);
    cover->SetSize(text.x - 20, text.y - 40, text.width + 40, text.height + 80);
    cover->Show();
    const bool covered = PumpUntil(
        [&] { return cover->IsShownOnScreen() && !inked(testing::ScreenImage(text)); }, 10);
    cover->Hide();
    cover->Destroy();
    ASSERT_TRUE(covered) << "the dialog never covered the text";
    EXPECT_TRUE(inked(testing::ScreenImageWhen(text, inked, 10))) << "a white hole stayed";
}

// The main window is made with the Home tab's groups alone; the other tabs get theirs when
// they are first needed, and then look and work as if they had been there from the start.
TEST_F(ApplicationTest, TabsCompletedOnFirstUseAreWholeAndTheRibbonKeepsItsHeight)
{
    // A start readies folders and options; the frames below are made as the start makes its
    // own, before it completes the ribbon.
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    ASSERT_TRUE(Close());
    const wxString path = user.MakeTemplate("Tabs.kvr");

    struct Case {
        const char* firstUse;
        std::function<void(MainFrame&)> use;
    };
    const Case cases[] = {
        {"a click on the Edit tab",
         [](MainFrame& frame) {
             wxRibbonBarEvent changing(wxEVT_RIBBONBAR_PAGE_CHANGING, frame.GetRibbon()->GetId(),
                                       frame.GetRibbon()->GetPage(2));
             changing.SetEventObject(frame.GetRibbon());
             frame.GetRibbon()->ProcessWindowEvent(changing);
             frame.GetRibbon()->SetActivePage(2);
         }},
        {"the Edit tab chosen", [](MainFrame& frame) { frame.SelectRibbonTab(2); }},
        {"a document opened",
         [&path](MainFrame& frame) {
             ASSERT_NE(frame.OpenDocumentFile(path), nullptr);
             frame.SelectRibbonTab(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstUse);
        ProgramSettings().SetDword("Show_Toolbar", 0);
        auto* frame = new MainFrame();
        // Wide enough for every group of the Edit tab unfolded.
        frame->SetSize(0, 0, 1250, 800);
        frame->Show();
        ASSERT_TRUE(PumpUntil([&] { return frame->GetRibbon()->IsShownOnScreen(); }));
        ASSERT_TRUE(PumpUntilSettled());
        const int height = frame->GetRibbon()->GetSize().y;

        c.use(*frame);
        ASSERT_TRUE(PumpUntilSettled());
        EXPECT_EQ(frame->GetRibbon()->GetSize().y, height);
        EXPECT_EQ(frame->GetRibbon()->GetActivePage(), 2);
        // The Edit tab's font boxes are on screen at their size, its format buttons and the
        // Design tab's Date button are in place.
        ASSERT_NE(frame->GetFontBoxes(), nullptr);
        EXPECT_TRUE(frame->GetFontBoxes()->IsShownOnScreen());
        EXPECT_GE(frame->GetFontBoxes()->GetSize().x, 130);
        wxRibbonButtonBar* bold = frame->FindButtonBar(kCmdBold);
        ASSERT_NE(bold, nullptr);
        EXPECT_TRUE(bold->IsShownOnScreen());
        EXPECT_NE(frame->FindButtonBar(kCmdDate), nullptr);
        for (DocumentWindow* child : frame->GetChildFrames()) {
            child->GetDocument().modified = false;
        }
        ASSERT_TRUE(Close());
    }
}

TEST_F(ApplicationTest, ABadFileOnTheCommandLineOpensNoWindow)
{
    wxString path = user.home.Text(user.home.Home() / "missing.kvr");
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    EXPECT_TRUE(Frame().GetChildFrames().empty());
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0], "Cannot open " + path + ": there is no such file.");
}

TEST_F(ApplicationTest, ASecondStartHandsItsFileToTheRunningProgram)
{
    const wxString program = VAREK_BINARY_DIR "/app/varekdocs";
    if (!FileExists(program)) {
        GTEST_SKIP() << "the program is not built: " << program;
    }
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    wxString path = user.MakeTemplate(wxString::FromUTF8("Летter.kvr"));
    wxString longPath = "/" + wxString('x', 600) + ".kvr";
    // The second start finds the lock, sends [open("...")] and ends with success.
    for (const wxString& file : {longPath, path}) {
        const std::string errors = (user.home.Root() / "second.txt").string();
        testing::LimitedProcess second({program.utf8_string(), file.utf8_string()}, {},
                                       RLIM_INFINITY, errors);
        // The running program answers it from its events.
        EXPECT_TRUE(PumpUntil([&] { return second.Ended(); }, 60))
            << "the second start did not end: " << second.Errors();
        EXPECT_TRUE(second.Wait().Succeeded())
            << "the second start " << second.Wait().Describe() << ":\n"
            << second.Errors();
    }
    ASSERT_TRUE(PumpUntil([&] { return Frame().GetChildFrames().size() == 1; }, 30));
    ASSERT_TRUE(PumpUntilSettled());
    // The over-long command was dropped: one window, the short one.
    auto children = Frame().GetChildFrames();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->GetDocument().GetPathName(), path);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages[0];
}

// A program that is closing lets go of its lock and its socket at once, so that a start in
// the seconds it takes to end runs on its own instead of handing its file to it.
TEST_F(ApplicationTest, AClosingProgramTakesNoMoreFiles)
{
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    const wxString folder = user.home.Text(user.runtime) + "/";
    EXPECT_TRUE(std::filesystem::exists(user.runtime / "varekdocs.lock"));
    EXPECT_TRUE(std::filesystem::exists(user.runtime / "varekdocs.sock"));
    g_MainFrame->Close();
    ASSERT_TRUE(PumpUntil([] { return g_MainFrame == nullptr; }, 10));
    // The process has not ended yet (the shell's exit comes later).
    EXPECT_FALSE(std::filesystem::exists(user.runtime / "varekdocs.lock"));
    EXPECT_FALSE(std::filesystem::exists(user.runtime / "varekdocs.sock"));
    SingleInstance next(folder);
    EXPECT_FALSE(next.IsAnotherRunning());
    shell->Exit();
}

TEST_F(ApplicationTest, ReopensTheLastDocumentAndOpensFromTheRecentList)
{
    wxString first = user.MakeTemplate("First.kvr");
    wxString second = user.MakeTemplate("Second.kvr");
    ASSERT_EQ(Start({first, second}), ApplicationShell::StartResult::Started);
    EXPECT_EQ(Frame().GetChildFrames().size(), 2u);
    ASSERT_TRUE(Close());

    RecentFileList recent;
    recent.Load();
    ASSERT_EQ(recent.GetFiles(), (std::vector<wxString>{second, first}));

    // Without a file, File New reopens the newest entry.
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    auto children = Frame().GetChildFrames();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->GetDocument().GetPathName(), second);
    // The recent list's second entry.
    Frame().RunCommand(kCmdRecentFile1 + 1);
    ASSERT_EQ(Frame().GetChildFrames().size(), 2u);
    EXPECT_EQ(Frame().GetActiveChildFrame()->GetDocument().GetPathName(), first);
    ASSERT_TRUE(Close());

    // "Open Document at Startup" off: the program starts without a window.
    ProgramSettings().SetDword("LoadLastDocument", 0);
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    EXPECT_TRUE(Frame().GetChildFrames().empty());
    Frame().RunCommand(kCmdOpenAtStartup);
    EXPECT_EQ(ProgramSettings().GetDword("LoadLastDocument"), 1u);
}

TEST_F(ApplicationTest, RibbonTabsSwitchTheViewMode)
{
    wxString path = user.MakeTemplate("Modes.kvr");
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    DocumentWindow& child = *Frame().GetChildFrames().at(0);
    EditingView& view = WaitForPage(child);
    EXPECT_EQ(view.viewMode, ViewMode::Home);
    EXPECT_FALSE(view.GetWebView()->IsEditable());

    struct Case {
        int tab;
        bool editable;
        int directAccess;
    };
    for (const Case& c :
         {Case{2, true, 0}, Case{1, false, 1}, Case{0, false, 0}, Case{2, true, 0}}) {
        int loads = view.GetLoadCount();
        Frame().SelectRibbonTab(c.tab);
        EXPECT_EQ(Frame().GetSelectedRibbonTab(), c.tab);
        EXPECT_EQ(view.viewMode, static_cast<ViewMode>(c.tab));
        EXPECT_EQ(child.GetDocument().viewMode, static_cast<ViewMode>(c.tab));
        EXPECT_EQ(Frame().directAccessToText, c.directAccess);
        ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; })) << "tab " << c.tab;
        EXPECT_EQ(view.GetWebView()->IsEditable(), c.editable) << "tab " << c.tab;
    }
    // In Edit the user's changes make the page dirty; leaving Edit takes them in.
    // (A script's change of the page is no edit; typing is, and the page says so.)
    ASSERT_TRUE(view.RunScript("document.body.innerHTML += '<p>x</p>'; 1"));
    EXPECT_FALSE(view.IsPageDirty());
    ASSERT_TRUE(view.RunScript("var s = getSelection(); s.selectAllChildren(document.body);"
                               "s.collapseToEnd(); document.execCommand('insertText', false, "
                               "'added'); 1"));
    ASSERT_TRUE(PumpUntil([&] { return view.IsPageDirty(); }));
    Frame().SelectRibbonTab(0);
    EXPECT_TRUE(
        TemplateTextView(child.GetDocument().body.templateText).EditedPage().Contains("added"));
    EXPECT_EQ(child.GetDocument().modified, 1);
    child.GetDocument().modified = false;
}

TEST_F(ApplicationTest, PagesReachTheirViewThroughWindowExternalAndStayOnTheirOwnSite)
{
    wxString path = user.MakeTemplate("Calls.kvr");
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    EditingView& view = WaitForPage(*Frame().GetChildFrames().at(0));
    std::vector<std::pair<ExternalMethod, std::vector<std::int32_t>>> calls;
    view.externalCallHook = [&](EditingView&, ExternalMethod method,
                                const std::vector<std::int32_t>& args) {
        calls.emplace_back(method, args);
    };

    wxString result;
    ASSERT_TRUE(view.RunScript("String(window.external.Bing(3, 65541, 1))", &result));
    EXPECT_EQ(result, "true");
    // Calls with wrong arguments and names without a handler never reach the view.
    ASSERT_TRUE(view.RunScript("window.external.Bing('x', 1, 1); window.external.Direc(); "
                               "window.external.DirRekv(1); window.external.Stolbzy(7); 1"));
    ASSERT_TRUE(PumpUntil([&] { return calls.size() >= 2; }, 10));
    ASSERT_TRUE(PumpUntilSettled());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, ExternalMethod::DesignPageClick);
    EXPECT_EQ(calls[0].second, (std::vector<std::int32_t>{3, 5, 1}));
    EXPECT_EQ(calls[1].first, ExternalMethod::OpenFieldList);
    EXPECT_EQ(calls[1].second, (std::vector<std::int32_t>{7}));

    // Dialogs and printing come only of the user's own click: a script's call posts nothing,
    // neither through window.external nor once the page has put its own in its place (a
    // dialog that opened all the same is refused, and fails the test at once).
    testing::RefusedDialogs refused;
    ASSERT_TRUE(view.RunScript("var ext = window.external; ext.SetHeaderAndFooter(); "
                               "ext.NewPageSetup(); ext.NewPrintMy(); window.external = {}; "
                               "ext.SetHeaderAndFooter(); ext.Stolbzy(8); 1"));
    ASSERT_TRUE(PumpUntil([&] { return calls.size() >= 3; }, 10));
    ASSERT_TRUE(PumpUntilSettled());
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].first, ExternalMethod::OpenFieldList);
    EXPECT_TRUE(refused.titles.empty());

    // A foreign page is refused; the view keeps its own.
    ASSERT_TRUE(view.RunScript("window.location.href = 'http://example.com/'; 1"));
    ASSERT_TRUE(PumpUntil([&] { return view.GetRefusedNavigationCount() > 0; }, 10));
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_EQ(view.GetWebView()->GetCurrentURL().BeforeFirst('#'), view.GetPageUrl());
}

// A document opened in any way shows its page over the whole of its tab at once, without the
// main window being resized first.
TEST_F(ApplicationTest, EveryWayOfOpeningShowsThePageOverItsWholeTab)
{
    const wxString text = wxString::FromUTF8("Договор аренды помещения WWWWWWWWWWWWWWWWWWWW");
    struct Way {
        const char* name;
        bool loadLast;
        // Opens `path` in a program started with `files`; returns the window it opened.
        std::function<void(MainFrame&, const wxString&)> open;
        bool onCommandLine;
    };
    const Way ways[] = {
        {"command line", false, nullptr, true},
        {"last document at start", true, nullptr, false},
        {"second start", false,
         [](MainFrame& frame, const wxString& path) {
             frame.ExecuteShellCommand(MakeOpenCommand(path));
         },
         false},
        {"open dialog", false,
         [](MainFrame& frame, const wxString& path) { frame.OpenDocumentFile(path); }, false},
        {"recent list", false,
         [](MainFrame& frame, const wxString&) { frame.RunCommand(kCmdRecentFile1); }, false},
    };
    wxString path = user.MakeTemplateWithText("Lease.kvr", text);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        RecentFileList recent;
        recent.Add(path);
        recent.Save();
        ProgramSettings().SetDword("LoadLastDocument", way.loadLast ? 1 : 0);
        ASSERT_EQ(Start(way.onCommandLine ? std::vector<wxString>{path} : std::vector<wxString>{}),
                  ApplicationShell::StartResult::Started);
        if (way.open) {
            ASSERT_TRUE(Frame().GetChildFrames().empty());
            way.open(Frame(), path);
        }
        ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
        DocumentWindow& child = *Frame().GetChildFrames()[0];
        EditingView& view = WaitForPage(child);

        wxSize tab = child.GetClientSize();
        EXPECT_GT(tab.x, 400);
        EXPECT_GT(tab.y, 150);
        EXPECT_EQ(view.GetSize(), tab);
        EXPECT_EQ(view.GetWebView()->GetSize(), tab);

        // The page's text is on the screen, and not only in the tab's top-left corner; the
        // page's blue surround reaches the tab's far corner.
        wxRect area = child.GetScreenRect();
        area.SetSize(tab);
        // The web engine paints a moment after the load, not all of it at once.
        const int x = tab.x - 3;
        const int y = tab.y - 3;
        bool textShown = false;
        bool cornerBlue = false;
        testing::ScreenImageWhen(area, [&](const wxImage& shot) {
            textShown = testing::CountDarkPixels(shot, wxRect(64, 0, tab.x - 64, tab.y)) > 100;
            cornerBlue = shot.GetBlue(x, y) > shot.GetRed(x, y) + 40;
            return textShown && cornerBlue;
        });
        EXPECT_TRUE(textShown);
        EXPECT_TRUE(cornerBlue);
        ASSERT_TRUE(Close());
    }
}

// The drop-down menus open without a toolkit assertion and each item reaches its command.
TEST_F(ApplicationTest, DropDownMenusOpenAndTheirItemsRunTheirCommands)
{
    wxString first = user.MakeTemplate("First.kvr");
    wxString second = user.MakeTemplate("Second.kvr");
    RecentFileList recent;
    recent.Add(first);
    recent.Add(second);
    recent.Save();
    ProgramSettings().SetDword("LoadLastDocument", 0);
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    const auto choose = [&](wxMenu& menu, size_t position) {
        wxCommandEvent event(wxEVT_MENU, menu.FindItemByPosition(position)->GetId());
        event.SetEventObject(&menu);
        Frame().ProcessWindowEvent(event);
    };

    auto hide = Frame().MakeMenu(CommandMenu::HideShow);
    ASSERT_EQ(hide->GetMenuItemCount(), 2u);
    EXPECT_EQ(hide->FindItemByPosition(0)->GetItemLabelText(), "Hide Ribbon Bar");
    EXPECT_EQ(hide->FindItemByPosition(1)->GetItemLabelText(), "Hide Workspace");
    choose(*hide, 0);
    EXPECT_FALSE(Frame().GetRibbon()->ArePanelsShown());
    choose(*hide, 1);
    EXPECT_FALSE(Frame().GetStatusBar()->IsShown());
    hide = Frame().MakeMenu(CommandMenu::HideShow);
    EXPECT_EQ(hide->FindItemByPosition(0)->GetItemLabelText(), "Show Ribbon Bar");
    EXPECT_EQ(hide->FindItemByPosition(1)->GetItemLabelText(), "Show Workspace");
    choose(*hide, 0);
    choose(*hide, 1);
    EXPECT_TRUE(Frame().GetRibbon()->ArePanelsShown());
    EXPECT_TRUE(Frame().GetStatusBar()->IsShown());

    auto colours = Frame().MakeMenu(CommandMenu::Color);
    ASSERT_EQ(colours->GetMenuItemCount(), 4u);
    choose(*colours, 1);
    EXPECT_EQ(Frame().GetSettings().applicationLook, kCmdLookBlack);

    auto files = Frame().MakeMenu(CommandMenu::Recent);
    ASSERT_EQ(files->GetMenuItemCount(), 4u);
    EXPECT_EQ(files->FindItemByPosition(2)->GetItemLabelText(), "1 Second.kvr");
    EXPECT_EQ(files->FindItemByPosition(3)->GetItemLabelText(), "2 First.kvr");
    choose(*files, 3);
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(Frame().GetActiveChildFrame()->GetDocument().GetPathName(), first);
    choose(*files, 0);
    EXPECT_EQ(ProgramSettings().GetDword("LoadLastDocument"), 1u);
}

TEST_F(ApplicationTest, MainWindowTitleNamesTheActiveDocument)
{
    wxString first = user.MakeTemplate("First.kvr");
    wxString second = user.MakeTemplate("Second.kvr");
    ASSERT_EQ(Start({first, second}), ApplicationShell::StartResult::Started);
    EXPECT_TRUE(PumpUntil([&] { return Frame().GetTitle() == "Second - Varekdocs"; }, 5))
        << Frame().GetTitle();
    Frame().OpenDocumentFile(first);
    EXPECT_TRUE(PumpUntil([&] { return Frame().GetTitle() == "First - Varekdocs"; }, 5))
        << Frame().GetTitle();
    for (DocumentWindow* child : Frame().GetChildFrames()) {
        child->Close();
    }
    EXPECT_TRUE(PumpUntil([&] { return Frame().GetTitle() == "Varekdocs"; }, 5))
        << Frame().GetTitle();
}

// Not a check: writes a picture of the main window with a template open when
// VAREK_SCREENSHOT names a PNG file (scripts/screenshot.sh).
TEST_F(ApplicationTest, Screenshot)
{
    const char* target = std::getenv("VAREK_SCREENSHOT");
    if (target == nullptr) {
        GTEST_SKIP() << "VAREK_SCREENSHOT not set";
    }
    wxString path = user.MakeTemplate("Contract.kvr");
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    Frame().SetSize(0, 0, 1200, 800);
    DocumentWindow& child = *Frame().GetChildFrames().at(0);
    WaitForPage(child);
    // The page's text is drawn.
    const wxRect page = child.GetScreenRect();
    testing::ScreenImageWhen(page, [](const wxImage& shot) {
        return testing::CountDarkPixels(shot, wxRect(wxPoint(), shot.GetSize())) > 100;
    });
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    EXPECT_TRUE(testing::ScreenAfterDraw(Frame(), Frame().GetScreenRect())
                    .SaveFile(wxString::FromUTF8(target), wxBITMAP_TYPE_PNG));
}

// The largest colour distance from the button's own corner pixel: how strongly the button's
// icon and label stand out from the ribbon behind them.
int ColourReach(const wxImage& image)
{
    const int r0 = image.GetRed(1, 1), g0 = image.GetGreen(1, 1), b0 = image.GetBlue(1, 1);
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            ink = std::max(ink, std::abs(image.GetRed(x, y) - r0) +
                                    std::abs(image.GetGreen(x, y) - g0) +
                                    std::abs(image.GetBlue(x, y) - b0));
        }
    }
    return ink;
}

// How far the lightness of a caption's letters lies from the lightness of the strip they are
// written on (the commonest lightness in the strip).
int CaptionContrastOf(const wxImage& image)
{
    std::vector<int> lightness;
    std::vector<int> counts(256);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int l = (image.GetRed(x, y) * 299 + image.GetGreen(x, y) * 587 +
                           image.GetBlue(x, y) * 114) /
                          1000;
            lightness.push_back(l);
            ++counts[l];
        }
    }
    const int ground =
        static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    int contrast = 0;
    for (int l : lightness) {
        contrast = std::max(contrast, std::abs(l - ground));
    }
    return contrast;
}

wxRect OnScreen(wxWindow* window, wxRect rect)
{
    rect.SetPosition(window->ClientToScreen(rect.GetPosition()));
    return rect;
}

// The strip of a panel that holds its caption: the part of the panel that its button bar
// leaves free, above or below the bar.
wxRect CaptionStripOf(wxRibbonButtonBar* bar)
{
    wxWindow* panel = bar->GetParent();
    const wxRect barRect = bar->GetRect();
    const wxSize size = panel->GetClientSize();
    wxRect strip =
        barRect.y > size.y - barRect.GetBottom()
            ? wxRect(0, 0, size.x, barRect.y)
            : wxRect(0, barRect.GetBottom() + 1, size.x, size.y - barRect.GetBottom() - 1);
    // Leave out the panel's border.
    return OnScreen(panel, strip.Deflate(3, 2));
}

void ChooseLook(MainFrame& frame, int position)
{
    auto colours = frame.MakeMenu(CommandMenu::Color);
    wxCommandEvent event(wxEVT_MENU, colours->FindItemByPosition(position)->GetId());
    event.SetEventObject(colours.get());
    frame.ProcessWindowEvent(event);
    EXPECT_TRUE(PumpUntilSettled());
}

// What the screen shows of `rect` (client coordinates of `window`) once the window has been
// drawn afresh.
wxImage DrawnPart(wxWindow* window, const wxRect& rect)
{
    return testing::ScreenAfterDraw(*window, OnScreen(window, rect));
}

const int kLooks[] = {kCmdLookBlue, kCmdLookBlack, kCmdLookSilver, kCmdLookAqua};

// In every colour scheme a disabled command is drawn fainter than an enabled one, panel
// captions can be read, and each command's tooltip names it and its keys.
TEST_F(ApplicationTest, DisabledCommandsLookDisabledInEveryLookAndTooltipsNameTheirKeys)
{
    ProgramSettings().SetDword("LoadLastDocument", 0);
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    Frame().SelectRibbonTab(0);
    ASSERT_TRUE(Frame().IsCommandEnabled(kCmdFileOpen));
    ASSERT_FALSE(Frame().IsCommandEnabled(kCmdPrint));
    wxRibbonButtonBar* openBar = Frame().FindButtonBar(kCmdFileOpen);
    wxRibbonButtonBar* printBar = Frame().FindButtonBar(kCmdPrint);
    ASSERT_NE(openBar, nullptr);
    ASSERT_NE(printBar, nullptr);
    ASSERT_GT(CaptionStripOf(openBar).height, 8) << "no room for the panel's caption";

    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(kLooks[position]);
        ChooseLook(Frame(), position);
        ASSERT_EQ(Frame().GetSettings().applicationLook, kLooks[position]);

        const wxImage open =
            DrawnPart(openBar, openBar->GetItemRect(WindowIdOfCommand(kCmdFileOpen)));
        const wxImage print =
            DrawnPart(printBar, printBar->GetItemRect(WindowIdOfCommand(kCmdPrint)));
        EXPECT_GT(ColourReach(open), 250);
        EXPECT_LT(ColourReach(print) * 10, ColourReach(open) * 7) << "disabled Print looks enabled";
        EXPECT_GT(ColourReach(print), 60) << "disabled Print cannot be seen at all";
        EXPECT_GT(CaptionContrastOf(
                      testing::ScreenAfterDraw(*openBar->GetParent(), CaptionStripOf(openBar))),
                  120)
            << "the panel caption does not stand out";
    }

    const auto tipOver = [&](wxRibbonButtonBar* bar, int command) {
        const wxRect rect = bar->GetItemRect(WindowIdOfCommand(command));
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 3));
        move.SetEventObject(bar);
        bar->ProcessWindowEvent(move);
        return bar->GetToolTipText();
    };
    EXPECT_EQ(tipOver(openBar, kCmdFileOpen), "Open (Ctrl+O)");
    EXPECT_EQ(tipOver(printBar, kCmdPrintPreview), "Print Preview (F5)");
    // The disabled Print says where printing is.
    EXPECT_EQ(tipOver(printBar, kCmdPrint),
              "Print: print from Print Preview (F5), which shows the pages as they will print");
    EXPECT_EQ(tipOver(printBar, kCmdPageSetup), "Page Setup");
}

// Bold, Italic and Underline have letter icons of their own that stand out from the ribbon in
// every colour scheme.
TEST_F(ApplicationTest, CharacterFormatsHaveLetterIconsReadableInEveryLook)
{
    ProgramSettings().SetDword("LoadLastDocument", 0);
    wxString path = user.MakeTemplate("Letters.kvr");
    ASSERT_EQ(Start({path}), ApplicationShell::StartResult::Started);
    // Wide enough for the Font group to be open rather than folded.
    Frame().SetSize(0, 0, 1280, 800);
    WaitForPage(*Frame().GetChildFrames().at(0));
    Frame().SelectRibbonTab(2);
    // A pointer left over the ribbon by an earlier test would draw a hovered button's face
    // behind the icon being measured.
    wxUIActionSimulator().MouseMove(Frame().GetScreenRect().GetLeft() + 10,
                                    Frame().GetScreenRect().GetBottom() + 100);
    ASSERT_TRUE(PumpUntilSettled());
    for (int command : {kCmdBold, kCmdItalic, kCmdUnderline}) {
        ASSERT_TRUE(Frame().IsCommandEnabled(command)) << command;
    }
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(kLooks[position]);
        ChooseLook(Frame(), position);
        for (int command : {kCmdBold, kCmdItalic, kCmdUnderline}) {
            SCOPED_TRACE(command);
            wxRibbonButtonBar* bar = Frame().FindButtonBar(command);
            ASSERT_NE(bar, nullptr);
            // The small icon sits at the left of the button, in a square of the button's height.
            wxRect icon = bar->GetItemRect(WindowIdOfCommand(command));
            icon.width = icon.height;
            const wxImage image = DrawnPart(bar, icon);
            EXPECT_GT(ColourReach(image), 300) << "the letter icon does not stand out";
        }
    }
}

// Whether the toolkit shows a tooltip window now. The tip is the toolkit's own window, not one
// of the program's, so it is found among the toolkit's windows.
bool ToolkitTooltipShown()
{
    constexpr int kTooltipHint = 10; // GDK_WINDOW_TYPE_HINT_TOOLTIP
    for (const testing::ToolkitWindow& window : testing::ToolkitWindows()) {
        if (window.mapped && window.typeHint == kTooltipHint) {
            return true;
        }
    }
    return false;
}

// The pointer rests on Templates until its tooltip shows, then clicks it and moves on a little:
// the tip goes while the Templates dialog is up, instead of staying over it.
TEST_F(ApplicationTest, ARibbonTooltipGoesWhenItsButtonOpensADialog)
{
    ProgramSettings().SetDword("LoadLastDocument", 0);
    ASSERT_EQ(Start({}), ApplicationShell::StartResult::Started);
    Frame().SelectRibbonTab(0);
    ASSERT_TRUE(PumpUntilSettled());
    wxRibbonButtonBar* bar = Frame().FindButtonBar(kCmdTemplates);
    ASSERT_NE(bar, nullptr);
    const wxRect rect = bar->GetItemRect(WindowIdOfCommand(kCmdTemplates));
    const wxPoint centre =
        bar->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    wxUIActionSimulator pointer;
    pointer.MouseMove(centre - wxPoint(3, 3));
    ASSERT_TRUE(PumpUntilSettled());
    pointer.MouseMove(centre);
    ASSERT_TRUE(PumpUntil([] { return ToolkitTooltipShown(); }, 20))
        << "the tooltip of Templates never showed";

    bool dialogUp = false;
    bool tipGone = false;
    testing::StepPlayer player({[&] {
        dialogUp = true;
        // The bar holding no tip is what keeps the toolkit from showing it again when the
        // pointer stirs; the toolkit shows a tip within half a second of a stir.
        EXPECT_EQ(bar->GetToolTip(), nullptr) << bar->GetToolTipText();
        tipGone = PumpUntil([] { return !ToolkitTooltipShown(); }, 10) &&
                  !PumpUntil([] { return ToolkitTooltipShown(); }, 3);
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                dialog->EndModal(wxID_CANCEL);
            }
        }
    }});
    // A hand that clicks moves on a little before the dialog is up.
    pointer.MouseClick();
    pointer.MouseMove(centre + wxPoint(2, 1));
    pointer.MouseMove(centre + wxPoint(4, 2));
    ASSERT_TRUE(PumpUntil([&] { return player.done == 1; }, 30));
    EXPECT_TRUE(dialogUp);
    EXPECT_TRUE(tipGone) << "the tooltip stayed on screen over the dialog";
    pointer.MouseMove(Frame().GetScreenRect().GetLeft() + 10,
                      Frame().GetScreenRect().GetBottom() + 100);
    EXPECT_TRUE(PumpUntilSettled());
}

} // namespace
} // namespace varek
