// Tests of the template library and libraries dialogs in both modes.
#include "databases/ui/libraries_dialog.h"
#include "databases/ui/template_library_dialog.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "core/ui/line_entry_dialog.h"
#include "core/work_folders.h"
#include "databases/library_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "registers/registers_file.h"
#include "tests/databases/ui/ui_test_support.h"
#include "tests/platform/temp_home.h"
#include "tests/support/event_pump.h"

namespace fs = std::filesystem;
using varek::LibraryItem;
using varek::LibraryTree;
using varek::TemplateLibraryDialog;

namespace {

class TemplateLibraryDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = varek::g_WorkFolders;
        fs::create_directories(home.Root() / "tpl/Main");
        fs::create_directories(home.Root() / "tpl/Other");
        fs::create_directories(home.Root() / "reg");
        auto& folders = varek::g_WorkFolders;
        folders.templates.current = home.Text(home.Root() / "tpl") + "/";
        folders.registers.current = home.Text(home.Root() / "reg") + "/";
        folders.currentLibraryName = "Main";

        LibraryTree main;
        LibraryItem group;
        group.label = "Group";
        group.kind = varek::kLibraryFolder;
        main.items.push_back(group);
        for (const char* name : {"Contract", "Lease", "Cover", "Memo"}) {
            main.items.push_back({name, varek::kLibraryTemplate, "", "", {}});
            std::ofstream(home.Root() / "tpl/Main" / (std::string(name) + ".kvr")) << name;
        }
        Write("tpl/Main/Main.ltr", main);
        LibraryTree other;
        for (const char* name : {"Contract", "Decor", "Act"}) {
            other.items.push_back({name, varek::kLibraryTemplate, "", "", {}});
        }
        Write("tpl/Other/Other.ltr", other);
        folders.ScanLibraries(wxString());
    }
    void TearDown() override { varek::g_WorkFolders = saved; }

    void Write(const std::string& relative, const LibraryTree& tree)
    {
        std::ofstream out(home.Root() / relative, std::ios::binary);
        out << varek::StoreLibrary(tree);
    }
    static std::vector<wxString> TopLabels(TemplateLibraryDialog& dlg)
    {
        std::vector<wxString> labels;
        for (const auto& id : varek::GetTopItems(*dlg.GetTree())) {
            labels.push_back(dlg.GetTree()->GetItemText(id));
        }
        return labels;
    }
    static wxTreeItemId Find(TemplateLibraryDialog& dlg, const wxString& label)
    {
        for (const auto& id : varek::GetTopItems(*dlg.GetTree())) {
            if (dlg.GetTree()->GetItemText(id) == label) {
                return id;
            }
        }
        return {};
    }
    bool Exists(const std::string& relative) const { return fs::exists(home.Root() / relative); }

    varek::testing::TempHome home;
    varek::RecordingMessageSink messages;
    varek::WorkFolders saved;
};

} // namespace

TEST_F(TemplateLibraryDialogTest, TemplatesModeEditsTheLibraryAndItsFiles)
{
    TemplateLibraryDialog dlg(nullptr, TemplateLibraryDialog::kTemplatesDialog);
    std::vector<wxString> answers;
    dlg.askName = [&](const wxString&, const wxString&,
                      const wxString&) -> std::optional<wxString> {
        if (answers.empty()) {
            return std::nullopt;
        }
        wxString a = answers.front();
        answers.erase(answers.begin());
        return a;
    };
    dlg.Show();
    varek::testing::Settle();
    EXPECT_EQ(TopLabels(dlg),
              (std::vector<wxString>{"Group", "Contract", "Lease", "Cover", "Memo"}));
    EXPECT_EQ(varek::testing::TextOf(dlg, TemplateLibraryDialog::kIdLibraryName), "Main");

    // New after the selected template.
    dlg.GetTree()->SelectItem(Find(dlg, "Contract"));
    answers = {"Letter"};
    dlg.OnBnClickedNew();
    EXPECT_TRUE(Exists("tpl/Main/Letter.kvr"));
    EXPECT_EQ(TopLabels(dlg)[2], "Letter");

    // Rename onto a taken name is refused and keeps both files; onto a free one moves it.
    answers = {"Memo"};
    dlg.OnBnClickedRename();
    EXPECT_EQ(TopLabels(dlg)[2], "Letter");
    EXPECT_TRUE(Exists("tpl/Main/Letter.kvr"));
    answers = {"Note"};
    dlg.OnBnClickedRename();
    EXPECT_EQ(TopLabels(dlg)[2], "Note");
    EXPECT_TRUE(Exists("tpl/Main/Note.kvr"));
    EXPECT_FALSE(Exists("tpl/Main/Letter.kvr"));

    // Delete: Remove keeps the file, Delete removes it.
    dlg.askRemoveOrDelete = [](const wxString&) { return std::optional<bool>(true); };
    dlg.OnBnClickedDelete();
    EXPECT_FALSE(Exists("tpl/Main/Note.kvr"));
    dlg.GetTree()->SelectItem(Find(dlg, "Cover"));
    dlg.askRemoveOrDelete = [](const wxString&) { return std::optional<bool>(false); };
    dlg.OnBnClickedDelete();
    EXPECT_TRUE(Exists("tpl/Main/Cover.kvr"));
    EXPECT_FALSE(Find(dlg, "Cover").IsOk());

    // Copy, then Paste twice.
    dlg.GetTree()->SelectItem(Find(dlg, "Contract"));
    dlg.OnBnClickedCopy();
    dlg.OnBnClickedPaste();
    dlg.OnBnClickedPaste();
    EXPECT_TRUE(Exists("tpl/Main/Contract (copy).kvr"));
    EXPECT_TRUE(Exists("tpl/Main/Contract (copy) (copy).kvr"));

    // A template dragged onto a folder goes into it.
    ASSERT_TRUE(dlg.MoveItem(Find(dlg, "Lease"), Find(dlg, "Group")));
    const auto inGroup = varek::GetChildItems(*dlg.GetTree(), Find(dlg, "Group"));
    ASSERT_EQ(inGroup.size(), 1u);
    EXPECT_EQ(dlg.GetTree()->GetItemText(inGroup[0]), "Lease");

    // What the user sees: the tree shows its labels.
    const wxImage shot = varek::testing::Grab(dlg, "library_dialog_tree");
    EXPECT_GT(dlg.GetSize().GetWidth(), 400);
    EXPECT_GT(varek::testing::DarkPixels(shot, varek::testing::RectIn(dlg, *dlg.GetTree())), 100);

    // The flat list: every template of both libraries once, searched.
    varek::testing::Click(dlg, TemplateLibraryDialog::kIdList);
    EXPECT_TRUE(dlg.IsListMode());
    varek::testing::Type(dlg, TemplateLibraryDialog::kIdSearch, "co");
    EXPECT_EQ(dlg.GetCountText()->GetLabel(), "3 of 6");
    EXPECT_EQ(dlg.GetFlatList()->GetString(0), "Contract");
    varek::testing::Settle();
    varek::testing::Grab(dlg, "library_dialog_list");
    EXPECT_EQ(dlg.FindWindow(TemplateLibraryDialog::kIdList)->GetLabel(), "Library");
    EXPECT_TRUE(dlg.GetFlatList()->IsShown());
    EXPECT_FALSE(dlg.GetTree()->IsShown());
    varek::testing::Click(dlg, TemplateLibraryDialog::kIdList);
    EXPECT_FALSE(dlg.IsListMode());

    // OK stores the tree: the library file now holds the edits.
    dlg.GetTree()->SelectItem(Find(dlg, "Contract"));
    dlg.Hide();
    varek::testing::StepPlayer player({[&] { varek::testing::Click(dlg, wxID_OK); }});
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(dlg.resultKind, TemplateFileKind::Template);
    EXPECT_EQ(dlg.resultName, "Contract");
    LibraryTree stored;
    ASSERT_TRUE(varek::ReadLibraryFile(home.Text(home.Root() / "tpl/Main/Main.ltr"), stored));
    ASSERT_FALSE(stored.items.empty());
    EXPECT_EQ(stored.items[0].label, "Group");
    ASSERT_EQ(stored.items[0].children.size(), 1u);
    EXPECT_EQ(stored.items[0].children[0].label, "Lease");
}

TEST_F(TemplateLibraryDialogTest, RegistersModeKeepsTableAndTemplateInStep)
{
    Write("reg/Registers.ltr", LibraryTree{});
    TemplateLibraryDialog dlg(nullptr, TemplateLibraryDialog::kRegistersDialog);
    wxString answer;
    std::vector<wxString> offered; // what each box held when it opened
    dlg.askName = [&](const wxString&, const wxString&, const wxString& value) {
        offered.push_back(value);
        // The user gives up when a refused name comes back.
        return value == answer ? std::nullopt : std::optional<wxString>(answer);
    };
    dlg.Show();
    EXPECT_EQ(dlg.FindWindow(TemplateLibraryDialog::kIdNew)->GetLabel(), "New Register");
    EXPECT_EQ(dlg.FindWindow(TemplateLibraryDialog::kIdAddTemplate), nullptr);

    answer = wxString('a', 65);
    dlg.OnBnClickedNew();
    EXPECT_EQ(offered, (std::vector<wxString>{"", answer}));
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back(),
              "A name in the library must be shorter than 64 characters.");
    EXPECT_TRUE(TopLabels(dlg).empty());

    answer = "Contracts";
    dlg.OnBnClickedNew();
    EXPECT_EQ(TopLabels(dlg), (std::vector<wxString>{"Contracts"}));
    // The new register, in the library's own folder, is selected: the window keeps its name.
    EXPECT_EQ(dlg.GetTree()->GetItemText(dlg.GetTree()->GetSelection()), "Contracts");
    EXPECT_EQ(dlg.GetTitle(), "Registers");
    EXPECT_TRUE(Exists("reg/Contracts.kvr"));
    {
        varek::SqliteDatabase db;
        ASSERT_TRUE(db.Open(varek::RegistersFilePath()));
        EXPECT_EQ(db.GetFields("Contracts").size(), 33u);
    }
    answer = "Leases";
    dlg.OnBnClickedRename();
    EXPECT_EQ(TopLabels(dlg), (std::vector<wxString>{"Leases"}));
    EXPECT_TRUE(Exists("reg/Leases.kvr"));
    dlg.askRemoveOrDelete = [](const wxString&) { return std::optional<bool>(true); };
    dlg.OnBnClickedDelete();
    EXPECT_FALSE(Exists("reg/Leases.kvr"));
    varek::SqliteDatabase db;
    ASSERT_TRUE(db.Open(varek::RegistersFilePath()));
    EXPECT_FALSE(db.TableExists("Leases"));
}

TEST_F(TemplateLibraryDialogTest, TheLibraryListCreatesAndGuardsTheLibraryInUse)
{
    varek::LibrariesDialog dlg(nullptr, "Main");
    std::optional<wxString> answer;
    dlg.askName = [&](const wxString&, const wxString&) { return answer; };
    dlg.Show();
    EXPECT_EQ(dlg.GetList()->GetCount(), 2u);

    answer = "Contracts";
    dlg.OnBnClickedNew();
    EXPECT_EQ(fs::file_size(home.Root() / "tpl/Contracts/Contracts.ltr"), 8u);
    EXPECT_EQ(dlg.GetList()->GetStringSelection(), "Contracts");
    EXPECT_TRUE(dlg.FindWindow(varek::LibrariesDialog::kIdEdit)->IsEnabled());
    answer = "../Up";
    dlg.OnBnClickedNew();
    EXPECT_FALSE(Exists("Up"));
    EXPECT_FALSE(messages.messages.empty());

    // The library in use is listed, but neither renamed nor deleted.
    dlg.GetList()->SetStringSelection("Main");
    wxCommandEvent select(wxEVT_LISTBOX, varek::LibrariesDialog::kIdList);
    dlg.GetList()->GetEventHandler()->ProcessEvent(select);
    EXPECT_FALSE(dlg.FindWindow(varek::LibrariesDialog::kIdEdit)->IsEnabled());
    EXPECT_FALSE(dlg.FindWindow(varek::LibrariesDialog::kIdDelete)->IsEnabled());
    EXPECT_EQ(dlg.GetList()->GetString(0), "Contracts");
}

// Someone put a FIFO where the library file belongs: the dialog opens at once, empty, and
// says why.
TEST_F(TemplateLibraryDialogTest, ALibraryThatIsNotAFileIsToldAndNotWaitedOn)
{
    fs::remove(home.Root() / "tpl/Main/Main.ltr");
    ASSERT_EQ(::mkfifo((home.Root() / "tpl/Main/Main.ltr").c_str(), 0600), 0);
    TemplateLibraryDialog dlg(nullptr, TemplateLibraryDialog::kTemplatesDialog);
    dlg.Show();
    varek::testing::Settle();
    EXPECT_TRUE(TopLabels(dlg).empty());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].Find("Main.ltr: it is not a regular file."), wxNOT_FOUND)
        << messages.messages[0];
}

// Two programs have the same library open: each one's new template survives the other's save,
// and appears in the other's tree.
TEST_F(TemplateLibraryDialogTest, TwoDialogsOnOneLibraryKeepEachOthersNewTemplates)
{
    TemplateLibraryDialog first(nullptr, TemplateLibraryDialog::kTemplatesDialog);
    TemplateLibraryDialog second(nullptr, TemplateLibraryDialog::kTemplatesDialog);
    wxString name;
    for (TemplateLibraryDialog* dlg : {&first, &second}) {
        dlg->askName = [&](const wxString&, const wxString&, const wxString&) {
            return std::optional<wxString>(name);
        };
        dlg->Show();
    }
    varek::testing::Settle();
    first.GetTree()->SelectItem(Find(first, "Memo"));
    name = "Letter";
    first.OnBnClickedNew();
    second.GetTree()->SelectItem(Find(second, "Memo"));
    name = "Order";
    second.OnBnClickedNew();
    first.StoreTree();
    second.StoreTree();
    varek::testing::Settle();

    const std::vector<wxString> expected = {"Group", "Contract", "Lease", "Cover",
                                            "Memo",  "Order",    "Letter"};
    EXPECT_EQ(TopLabels(second), expected);
    LibraryTree stored;
    ASSERT_TRUE(varek::ReadLibraryFile(home.Text(home.Root() / "tpl/Main/Main.ltr"), stored));
    std::vector<wxString> labels;
    for (const LibraryItem& item : stored.items) {
        labels.push_back(item.label);
    }
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(messages.messages.empty());
}

// The Template Library opens centred over the window it belongs to, at the same place each
// time, and all of it on the screen, also over a window in the screen's corner.
TEST_F(TemplateLibraryDialogTest, OpensCentredOverItsWindowTheSameEachTimeAndOnTheScreen)
{
    const wxRect screen = wxDisplay(0u).GetClientArea();
    struct Case {
        const char* name;
        wxRect owner;
        bool centred; // room to centre it all round
    };
    const Case cases[] = {
        {"middle",
         wxRect(screen.x + screen.width / 2 - 450, screen.y + screen.height / 2 - 300, 900, 600),
         true},
        {"bottom right", wxRect(screen.GetRight() - 400, screen.GetBottom() - 250, 400, 250),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner =
            new wxFrame(nullptr, wxID_ANY, "owner", c.owner.GetPosition(), c.owner.GetSize());
        owner->Show();
        varek::testing::Settle();
        std::vector<wxRect> shown;
        for (int round = 0; round < 3; ++round) {
            auto* dlg = new TemplateLibraryDialog(owner, TemplateLibraryDialog::kTemplatesDialog);
            dlg->Show();
            varek::testing::Settle();
            shown.push_back(dlg->GetScreenRect());
            dlg->Destroy();
            varek::testing::Settle();
        }
        const wxRect over = owner->GetScreenRect();
        const wxRect& first = shown.front();
        for (const wxRect& rect : shown) {
            EXPECT_EQ(rect, first) << "it moved between openings";
        }
        EXPECT_TRUE(screen.Contains(first))
            << first.x << "," << first.y << " " << first.width << "x" << first.height;
        EXPECT_GT(first.height, 300); // the library's tree and buttons show whole
        if (c.centred) {
            EXPECT_NEAR(first.x + first.width / 2, over.x + over.width / 2, 2);
            // Before the window manager has framed it, its title bar is a guess.
            EXPECT_NEAR(first.y + first.height / 2, over.y + over.height / 2, 25)
                << "at " << first.y << ", " << first.height << " high, over " << over.y << ", "
                << over.height << " high";
        }
        owner->Destroy();
        varek::testing::Settle();
    }
}

// A keyboard user starts in the library's tree: End and Enter choose its last template.
TEST_F(TemplateLibraryDialogTest, TheKeyboardStartsInTheTree)
{
    TemplateLibraryDialog dlg(nullptr, TemplateLibraryDialog::kTemplatesDialog);
    wxWindow* focused = nullptr;
    varek::testing::StepPlayer player({[&] {
        // Without a window manager the keys go to the window under the pointer.
        wxUIActionSimulator input;
        const wxRect area = dlg.GetScreenRect();
        input.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + 20);
        varek::testing::PumpUntil([] { return wxWindow::FindFocus() != nullptr; }, 10);
        focused = wxWindow::FindFocus();
        input.Char(WXK_END);
        input.Char(WXK_RETURN);
    }});
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(focused, dlg.GetTree());
    EXPECT_EQ(dlg.resultKind, TemplateFileKind::Template);
    EXPECT_EQ(dlg.resultName, "Memo");
}

// A register name refused for a quote is told, and the name box comes back holding what was
// typed: the user mends it there and the register is made under the mended name.
TEST_F(TemplateLibraryDialogTest, ARefusedRegisterNameComesBackForCorrection)
{
    Write("reg/Registers.ltr", LibraryTree{});
    TemplateLibraryDialog dlg(nullptr, TemplateLibraryDialog::kRegistersDialog);
    dlg.Show();
    std::vector<wxString> shown; // what each name box showed when it opened
    const wxString typed[] = {"Acme's deals", "Acme deals"};
    wxUIActionSimulator input;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* box = dynamic_cast<varek::LineEntryDialog*>(window);
            if (box == nullptr || !box->IsModal() || !box->IsShownOnScreen() || shown.size() >= 2) {
                continue;
            }
            look.Stop();
            auto* edit =
                static_cast<wxTextCtrl*>(box->FindWindow(varek::LineEntryDialog::kIdValue));
            shown.push_back(edit->GetValue());
            const wxRect area = edit->GetScreenRect();
            input.MouseMove(area.GetLeft() + 20, area.GetTop() + area.GetHeight() / 2);
            input.MouseClick();
            varek::testing::PumpUntil([&] { return wxWindow::FindFocus() == edit; }, 10);
            input.Char('a', wxMOD_CONTROL);
            input.Text(typed[shown.size() - 1].utf8_str());
            varek::testing::PumpUntil([&] { return edit->GetValue() == typed[shown.size() - 1]; },
                                      10);
            varek::testing::Click(*box, wxID_OK);
            look.Start(50);
            return;
        }
    });
    look.Start(50);
    dlg.OnBnClickedNew();
    look.Stop();
    EXPECT_EQ(shown, (std::vector<wxString>{"", "Acme's deals"}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("'")) << messages.messages[0];
    EXPECT_EQ(TopLabels(dlg), (std::vector<wxString>{"Acme deals"}));
    EXPECT_TRUE(Exists("reg/Acme deals.kvr"));
}

// A template added from a folder outside the library keeps the window named for what it is,
// with the name of that folder, never its path.
TEST_F(TemplateLibraryDialogTest, AddTemplateKeepsTheWindowsTitle)
{
    fs::create_directories(home.Root() / "elsewhere/Offers");
    std::ofstream(home.Root() / "elsewhere/Offers/Offer.kvr") << "Offer";
    TemplateLibraryDialog dlg(nullptr, TemplateLibraryDialog::kTemplatesDialog);
    dlg.askTemplateFile = [&](const wxString&) {
        return home.Text(home.Root() / "elsewhere/Offers/Offer.kvr");
    };
    dlg.Show();
    varek::testing::Settle();
    EXPECT_EQ(dlg.GetTitle(), "Template Library");
    dlg.GetTree()->SelectItem(Find(dlg, "Cover"));
    dlg.OnBnClickedAddTemplate();
    ASSERT_TRUE(Find(dlg, "Offer").IsOk());
    EXPECT_EQ(dlg.GetTree()->GetItemText(dlg.GetTree()->GetSelection()), "Offer");
    EXPECT_EQ(dlg.GetTitle(), "Template Library - Offers");
    dlg.GetTree()->SelectItem(Find(dlg, "Memo"));
    EXPECT_EQ(dlg.GetTitle(), "Template Library");
}
