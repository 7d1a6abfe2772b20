// A new user's first day: the program starts with a fresh home, deploys the shipped data files,
// and a shipped template is chosen from the template library, interviewed and stored in the
// shipped register, all through the program's windows.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/log.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "app/command_ids.h"
#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "core/work_folders.h"
#include "databases/ui/libraries_dialog.h"
#include "databases/ui/template_library_dialog.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "interview/dialog_plan.h"
#include "interview/ui/dialog_window.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/registers_file.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/utf8.h"

namespace varek {
using varek::testing::U;

namespace {

using testing::PumpUntil;

// Steps played against modal dialogs: each step waits until its dialog is shown (polled on a
// timer, as the program shows it), then acts in it.
class DialogScript {
public:
    struct Step {
        std::function<wxDialog*()> shown;
        std::function<void(wxDialog&)> act;
    };
    explicit DialogScript(std::vector<Step> steps) : steps(std::move(steps))
    {
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (done >= this->steps.size() || busy) {
                watchdog.Stop();
                return;
            }
            wxDialog* dialog = this->steps[done].shown();
            if (dialog == nullptr || !dialog->IsModal()) {
                return;
            }
            busy = true;
            watchdog.StartOnce(30000); // a stall is a step that does not come, however slow
            this->steps[done].act(*dialog);
            ++done;
            busy = false;
        });
        timer.Start(50);
        watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ADD_FAILURE() << "the script stalled at step " << done;
            for (wxWindow* w : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal()) {
                    dialog->EndModal(wxID_CANCEL);
                }
            }
        });
        watchdog.StartOnce(30000);
    }
    size_t done = 0;

private:
    std::vector<Step> steps;
    wxTimer timer;
    wxTimer watchdog;
    bool busy = false;
};

// The shown interview page whose title holds `caption`.
std::function<wxDialog*()> PageTitled(const wxString& caption)
{
    return [caption]() -> wxDialog* {
        EnginePageDialog* page = testing::ShownDialog<EnginePageDialog>();
        return page != nullptr && page->GetTitle().Contains(caption) ? page : nullptr;
    };
}

// Pixels of a label's ink: darker than any grey of a button's face or border.
int LabelInk(const wxImage& image)
{
    return testing::CountPixels(image, wxRect(image.GetSize()),
                                [](int r, int g, int b) { return r + g + b < 450; });
}

wxTreeItemId ChildLabelled(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& label)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId id = tree.GetFirstChild(parent, cookie); id.IsOk();
         id = tree.GetNextChild(parent, cookie)) {
        if (tree.GetItemText(id) == label) {
            return id;
        }
    }
    return wxTreeItemId();
}

class FirstStartTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void TearDown() override { testing::CloseProgramUnsaved(shell.get()); }

    void Press(int command)
    {
        wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, WindowIdOfCommand(command));
        event.SetEventObject(g_MainFrame->GetRibbon());
        g_MainFrame->GetRibbon()->GetEventHandler()->ProcessEvent(event);
    }

    static wxString PageText(EditingView& view)
    {
        wxString result;
        view.RunScript("document.body.innerText", &result);
        return result;
    }

    // The steps of the first day.

    // The program starts with a fresh home and deploys the shipped data files.
    void StartWithAFreshHome()
    {
        shell = std::make_unique<ApplicationShell>();
        ASSERT_EQ(shell->Start({}, testing::QuietStartOptions()),
                  ApplicationShell::StartResult::Started);
        g_MainFrame->SetSize(0, 0, 1200, 860);
        ASSERT_TRUE(testing::PumpUntilSettled());
        for (const wxString& path : {g_WorkFolders.templates.current + "Example Library.ltr",
                                     g_WorkFolders.registers.current + "archives.ltr",
                                     g_WorkFolders.registers.current + "Contracts.kvr",
                                     g_WorkFolders.databases.current + "stylesgallery.dat",
                                     g_WorkFolders.snippets.current + U("Должность.lst")}) {
            EXPECT_TRUE(FileExists(path)) << path;
        }
    }

    // Templates: the example library's tree, its name beside the visible "..." button; the
    // template `contract` of its folder "Contracts" is chosen.
    void ChooseFromTheExampleLibrary(const wxString& contract)
    {
        wxString libraryName;
        std::vector<wxString> folders;
        int buttonInk = 0;
        DialogScript library(
            {{[] { return testing::ShownDialog<TemplateLibraryDialog>(); },
              [&](wxDialog& d) {
                  auto& dlg = static_cast<TemplateLibraryDialog&>(d);
                  libraryName = static_cast<wxTextCtrl*>(
                                    dlg.FindWindow(TemplateLibraryDialog::kIdLibraryName))
                                    ->GetValue();
                  wxTreeCtrl& tree = *dlg.GetTree();
                  wxTreeItemIdValue cookie;
                  const wxTreeItemId root = tree.GetRootItem();
                  for (wxTreeItemId id = tree.GetFirstChild(root, cookie); id.IsOk();
                       id = tree.GetNextChild(root, cookie)) {
                      // Each folder with its one template: "Folder/Template".
                      wxTreeItemIdValue inner;
                      const wxTreeItemId child = tree.GetFirstChild(id, inner);
                      folders.push_back(tree.GetItemText(id) + "/" +
                                        (child.IsOk() ? tree.GetItemText(child) : wxString()));
                  }
                  wxWindow* choose = dlg.FindWindow(TemplateLibraryDialog::kIdChooseLibrary);
                  const wxImage shot =
                      testing::Capture(choose, "library-button",
                                       [](const wxImage& image) { return LabelInk(image) > 0; });
                  buttonInk = LabelInk(shot);
                  const wxTreeItemId item =
                      ChildLabelled(tree, ChildLabelled(tree, root, "Contracts"), contract);
                  ASSERT_TRUE(item.IsOk());
                  tree.SelectItem(item);
                  dlg.OnBnClickedOk();
              }}});
        Press(kCmdTemplates);
        ASSERT_EQ(library.done, 1u);
        EXPECT_EQ(libraryName, "Example Library");
        EXPECT_EQ(folders, (std::vector<wxString>{"Contracts/" + contract,
                                                  U("Powers of Attorney/Доверенность"),
                                                  "Letters/Outgoing Letter"}));
        EXPECT_GT(buttonInk, 3) << "the library button shows no label";
    }

    // The interview, page by page: the answers are declined and written out in the page.
    void InterviewPageByPage(EditingView& view)
    {
        DialogScript interview({
            {PageTitled(U("Продавец")),
             [](wxDialog& page) {
                 testing::Type(page, ValueId(ItemIndex{1}), U("ООО «Север»"));
                 testing::Click(page, kIdNext);
             }},
            {PageTitled(U("Покупатель")),
             [](wxDialog& page) {
                 testing::Type(page, ValueId(ItemIndex{0}), U("АО «Юг»"));
                 testing::Type(page, ValueId(ItemIndex{2}), U("Соколова Ольга Игоревна"));
                 testing::Click(page, kIdNext);
             }},
            {PageTitled(U("Товар")),
             [](wxDialog& page) {
                 testing::Type(page, ValueId(ItemIndex{1}), "2");
                 testing::Click(page, kIdOk);
             }},
        });
        Press(kCmdInterview);
        ASSERT_EQ(interview.done, 3u);
        ASSERT_TRUE(PumpUntil(
            [&] { return PageText(view).Contains(U("в лице директора Соколовой Ольги Игоревны")); },
            5))
            << PageText(view);
        const wxString printed = PageText(view);
        EXPECT_TRUE(printed.Contains(U("ООО «Север»")));
        EXPECT_TRUE(printed.Contains(U("в количестве 2 (два) шт.")));
        EXPECT_TRUE(printed.Contains(U("90000 (девяносто тысяч) руб.")));
    }

    // Store: the shipped register's card shows the counterparty; OK keeps the document.
    void StoreInTheShippedRegister()
    {
        wxString cardTitle;
        wxString counterparty;
        DialogScript store({{[] { return testing::ShownDialog<EnginePageDialog>(); },
                             [&](wxDialog& card) {
                                 cardTitle = card.GetTitle();
                                 counterparty = testing::TextOf(card, ValueId(ItemIndex{2}));
                                 testing::Click(card, kIdOk);
                             }}});
        ASSERT_TRUE(g_MainFrame->IsCommandEnabled(kCmdStoreInRegister));
        Press(kCmdStoreInRegister);
        ASSERT_EQ(store.done, 1u);
        EXPECT_EQ(cardTitle, "Keep in 'Contracts'");
        EXPECT_EQ(counterparty, U("АО «Юг»"));
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Contracts").AsLong(), 1);
        EXPECT_TRUE(db.QueryValue("SELECT Body FROM Contracts")
                        .AsText()
                        .Contains(U("Соколовой Ольги Игоревны")));
    }

    testing::TestUser user;
    RecordingMessageSink messages;
    std::unique_ptr<ApplicationShell> shell;
};

TEST_F(FirstStartTest, ShippedTemplateIsChosenInterviewedAndStoredInTheShippedRegister)
{
    ASSERT_NO_FATAL_FAILURE(StartWithAFreshHome());
    const wxString contract = U("Договор купли-продажи");
    ASSERT_NO_FATAL_FAILURE(ChooseFromTheExampleLibrary(contract));

    DocumentWindow* window = g_MainFrame->GetActiveChildFrame();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetDocument().GetPathName().EndsWith("/" + contract + ".kvr"));
    EditingView& view = window->GetView();
    ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > 0; })) << "page never loaded";
    ASSERT_TRUE(PumpUntil([&] { return PageText(view).Contains(U("ООО «Ромашка»")); }, 5));

    ASSERT_NO_FATAL_FAILURE(InterviewPageByPage(view));
    ASSERT_NO_FATAL_FAILURE(StoreInTheShippedRegister());
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
}

// Without any library file the command shows the list of libraries to make one in.
TEST_F(FirstStartTest, TemplatesWithoutALibraryShowsTheLibrariesList)
{
    shell = std::make_unique<ApplicationShell>();
    ASSERT_EQ(shell->Start({}, testing::QuietStartOptions()),
              ApplicationShell::StartResult::Started);
    ASSERT_TRUE(
        std::filesystem::remove(ToFsPath(g_WorkFolders.templates.current + "Example Library.ltr")));
    bool listShown = false;
    bool treeShown = false;
    DialogScript script({{[]() -> wxDialog* {
                              for (wxWindow* w : wxTopLevelWindows) {
                                  auto* d = dynamic_cast<wxDialog*>(w);
                                  if (d != nullptr && d->IsShown() && d->IsModal()) {
                                      return d;
                                  }
                              }
                              return nullptr;
                          },
                          [&](wxDialog& d) {
                              treeShown = dynamic_cast<TemplateLibraryDialog*>(&d) != nullptr;
                              listShown = dynamic_cast<LibrariesDialog*>(&d) != nullptr;
                              d.EndModal(wxID_CANCEL);
                          }}});
    Press(kCmdTemplates);
    ASSERT_EQ(script.done, 1u);
    EXPECT_TRUE(listShown);
    EXPECT_FALSE(treeShown);
}

} // namespace
} // namespace varek
