// Tests that every ribbon tab, group, caption, kind, tooltip and key, every drop-down menu and
// every command's enabled state in the three view modes stay as the kept listing has them.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include "app/command_ids.h"
#include "app/ui/command_table.h"
#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "platform/messages.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/support/letter_window.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

// The ribbon's own art, which also notes the caption and kind of every button it is asked to
// size: the button bars ask it for each button in their order when the art is set.
class CaptionRecordingArt : public wxRibbonDefaultArtProvider {
public:
    bool GetButtonBarButtonSize(wxDC& dc, wxWindow* wnd, wxRibbonButtonKind kind,
                                wxRibbonButtonBarButtonState size, const wxString& label,
                                wxCoord textMinWidth, wxSize largeSize, wxSize smallSize,
                                wxSize* buttonSize, wxRect* normalRegion,
                                wxRect* dropdownRegion) override
    {
        std::vector<std::pair<wxString, int>>& seen = captions[wnd];
        if (seen.empty() || seen.back().first != label || seen.back().second != kind) {
            seen.emplace_back(label, static_cast<int>(kind));
        }
        return wxRibbonDefaultArtProvider::GetButtonBarButtonSize(
            dc, wnd, kind, size, label, textMinWidth, largeSize, smallSize, buttonSize,
            normalRegion, dropdownRegion);
    }

    std::map<const wxWindow*, std::vector<std::pair<wxString, int>>> captions;
};

const char* ListingKindName(int kind)
{
    switch (kind) {
    case wxRIBBON_BUTTON_NORMAL:
        return "button";
    case wxRIBBON_BUTTON_DROPDOWN:
        return "list";
    case wxRIBBON_BUTTON_HYBRID:
        return "split";
    case wxRIBBON_BUTTON_TOGGLE:
        return "toggle";
    default:
        return "?";
    }
}

// The tooltip a pointer over the button gets.
wxString ListingTooltip(wxRibbonButtonBar& bar, int windowId)
{
    const wxRect rect = bar.GetItemRect(windowId);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
    motion.SetEventObject(&bar);
    bar.GetEventHandler()->ProcessEvent(motion);
    return bar.GetToolTipText();
}

// The keys to look up in the window's accelerators.
struct ListingKey {
    int modifiers;
    int code;
    const char* name;
};

std::vector<ListingKey> ListingKeys()
{
    std::vector<ListingKey> keys;
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                          "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int i = 0; i < 26; ++i) {
        keys.push_back({wxACCEL_CTRL, 'A' + i, letters[i]});
    }
    static const char* const functions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                            "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int i = 0; i < 12; ++i) {
        for (int modifiers : {wxACCEL_NORMAL, wxACCEL_CTRL, wxACCEL_ALT, wxACCEL_SHIFT}) {
            keys.push_back({modifiers, WXK_F1 + i, functions[i]});
        }
    }
    for (int modifiers : {wxACCEL_CTRL, wxACCEL_ALT}) {
        keys.push_back({modifiers, '=', "="});
        keys.push_back({modifiers, '-', "-"});
        keys.push_back({modifiers, WXK_BACK, "Back"});
        keys.push_back({modifiers, WXK_DELETE, "Delete"});
        keys.push_back({modifiers, WXK_INSERT, "Insert"});
    }
    return keys;
}

// The menu's items; `ticks` lists their ticks too.
void ListMenu(std::ostream& out, const wxString& name, const wxMenu& menu, bool ticks = true)
{
    out << "menu " << name << "\n";
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) {
            out << "  -\n";
            continue;
        }
        if (const wxMenu* sub = item->GetSubMenu()) {
            ListMenu(out, "  " + item->GetItemLabelText(), *sub, ticks);
            continue;
        }
        out << "  " << CommandOfWindowId(item->GetId()) << " \"" << item->GetItemLabel() << "\""
            << (item->IsEnabled() ? "" : " off")
            << (ticks && item->IsCheckable() && item->IsChecked() ? " ticked" : "") << "\n";
    }
}

class CommandListingTest : public testing::LetterWindowTest {
protected:
    void SetUp() override
    {
        LetterWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        g_MainFrame->SetSize(0, 0, 1280, 900);
    }

    // Shows view mode `tab` and waits for its page (and in Edit, for the editor's first status).
    void ShowMode(int tab)
    {
        const int loads = view->GetLoadCount();
        const bool change = static_cast<int>(view->viewMode) != tab;
        g_MainFrame->SelectRibbonTab(tab);
        if (change) {
            ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
        }
        if (tab == 2) {
            ASSERT_TRUE(
                PumpUntil([&] { return !view->GetController().GetPageStatus().flags.empty(); }, 5));
        }
        ASSERT_TRUE(PumpUntilSettled());
        g_MainFrame->UpdateCommandStates();
    }
};

TEST_F(CommandListingTest, RibbonMenusKeysAndStatesMatchTheKeptListing)
{
    wxRibbonBar* ribbon = g_MainFrame->GetRibbon();
    g_MainFrame->CompleteRibbon();
    auto* art = new CaptionRecordingArt;
    ribbon->SetArtProvider(art);
    ribbon->Realize();
    g_MainFrame->Layout();
    ASSERT_TRUE(PumpUntilSettled());

    // Every command on the ribbon, in order, with its enabled state in Home, Design and Edit.
    std::map<int, std::string> states; // "1" or "0" for Home, Design and Edit
    auto each = [&](auto&& visit) {
        for (size_t p = 0; p < ribbon->GetPageCount(); ++p) {
            wxRibbonPage* page = ribbon->GetPage(static_cast<int>(p));
            for (wxWindow* panelWindow : page->GetChildren()) {
                auto* panel = wxDynamicCast(panelWindow, wxRibbonPanel);
                if (panel == nullptr) {
                    continue;
                }
                for (wxWindow* control : panel->GetChildren()) {
                    if (auto* bar = wxDynamicCast(control, wxRibbonButtonBar)) {
                        for (size_t i = 0; i < bar->GetButtonCount(); ++i) {
                            visit(CommandOfWindowId(bar->GetItemId(bar->GetItem(i))));
                        }
                    } else if (auto* gallery = wxDynamicCast(control, wxRibbonGallery)) {
                        visit(gallery->GetId());
                    }
                }
            }
        }
    };
    for (int tab : {0, 1, 2}) {
        ShowMode(tab);
        each([&](int command) {
            std::string& state = states[command];
            if (state.size() == static_cast<size_t>(tab)) {
                state += g_MainFrame->IsCommandEnabled(command) ? "1" : "0";
            }
        });
    }
    ShowMode(0);

    std::ostringstream out;
    for (size_t p = 0; p < ribbon->GetPageCount(); ++p) {
        wxRibbonPage* page = ribbon->GetPage(static_cast<int>(p));
        out << "tab \"" << page->GetLabel() << "\"\n";
        for (wxWindow* panelWindow : page->GetChildren()) {
            auto* panel = wxDynamicCast(panelWindow, wxRibbonPanel);
            if (panel == nullptr) {
                continue;
            }
            out << "  group \"" << panel->GetLabel() << "\"\n";
            for (wxWindow* control : panel->GetChildren()) {
                if (auto* bar = wxDynamicCast(control, wxRibbonButtonBar)) {
                    const auto& captions = art->captions[bar];
                    ASSERT_EQ(captions.size(), bar->GetButtonCount()) << panel->GetLabel();
                    for (size_t i = 0; i < bar->GetButtonCount(); ++i) {
                        const int id = bar->GetItemId(bar->GetItem(i));
                        const int command = CommandOfWindowId(id);
                        out << "    " << command << " " << ListingKindName(captions[i].second)
                            << " \"" << captions[i].first << "\" tip \"" << ListingTooltip(*bar, id)
                            << "\" on " << states[command] << "\n";
                    }
                } else if (auto* gallery = wxDynamicCast(control, wxRibbonGallery)) {
                    out << "    " << gallery->GetId() << " gallery of " << gallery->GetCount()
                        << " on " << states[gallery->GetId()] << "\n";
                } else {
                    out << "    " << wxString(control->GetClassInfo()->GetClassName()) << "\n";
                }
            }
        }
    }

    const wxAcceleratorTable* keys = g_MainFrame->GetAcceleratorTable();
    for (const ListingKey& key : ListingKeys()) {
        wxKeyEvent press(wxEVT_KEY_DOWN);
        press.m_keyCode = key.code;
        press.m_controlDown = (key.modifiers & wxACCEL_CTRL) != 0;
        press.m_altDown = (key.modifiers & wxACCEL_ALT) != 0;
        press.m_shiftDown = (key.modifiers & wxACCEL_SHIFT) != 0;
        const int id = keys->GetCommand(press);
        if (id != -1) {
            out << "key " << (press.m_controlDown ? "Ctrl+" : "") << (press.m_altDown ? "Alt+" : "")
                << (press.m_shiftDown ? "Shift+" : "") << key.name << " " << CommandOfWindowId(id)
                << "\n";
        }
    }

    ListMenu(out, "Recent", *g_MainFrame->MakeMenu(CommandMenu::Recent));
    ListMenu(out, "Color", *g_MainFrame->MakeMenu(CommandMenu::Color));
    ListMenu(out, "Hide/Show", *g_MainFrame->MakeMenu(CommandMenu::HideShow));
    // Which languages are ticked depends on the dictionaries the machine has.
    ListMenu(out, "Dictionaries", *g_MainFrame->MakeMenu(CommandMenu::Dictionaries), false);
    ListMenu(out, "Interview", *g_MainFrame->MakeMenu(CommandMenu::Interview));

    const std::string listing = out.str();
    const std::string kept = VAREK_FIXTURES "/app/command_listing.txt";
    if (std::getenv("VAREK_WRITE_COMMAND_LISTING") != nullptr) {
        std::ofstream(kept) << listing;
    }
    std::ifstream file(kept);
    ASSERT_TRUE(file.good()) << kept;
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(listing, expected.str());
}

// A command of the test's own: one row of the command table and one function.
constexpr int kTestOnlyCommand = 30001;
int testOnlyRuns = 0;

void RunTestOnlyCommand(MainFrame&, int command)
{
    testOnlyRuns += command == kTestOnlyCommand ? 1 : 0;
}

class AddedCommandTest : public CommandListingTest {
protected:
    AddedCommandRow row{{kTestOnlyCommand,
                         {{{RibbonTab::Edit, "Insert"}}},
                         "Test Command",
                         wxART_TIP,
                         CommandKind::Button,
                         EnableRule::Always,
                         RunTestOnlyCommand,
                         "Ctrl+J"}};
};

TEST_F(AddedCommandTest, OneRowPutsACommandOnTheRibbonWithItsKeyAndRunsIt)
{
    g_MainFrame->CompleteRibbon();
    wxRibbonBar* ribbon = g_MainFrame->GetRibbon();
    auto* art = new CaptionRecordingArt;
    ribbon->SetArtProvider(art);
    ribbon->Realize();
    ShowMode(2);

    wxRibbonButtonBar* bar = g_MainFrame->FindButtonBar(kTestOnlyCommand);
    ASSERT_NE(bar, nullptr);
    auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetLabel(), "Insert");
    EXPECT_EQ(ribbon->GetPage(2), panel->GetParent());
    const int id = WindowIdOfCommand(kTestOnlyCommand);
    const auto& captions = art->captions[bar];
    ASSERT_EQ(captions.size(), bar->GetButtonCount());
    EXPECT_EQ(captions.back().first, "Test Command");
    EXPECT_EQ(bar->GetItemId(bar->GetItem(bar->GetButtonCount() - 1)), id);
    EXPECT_EQ(ListingTooltip(*bar, id), "Test Command (Ctrl+J)");

    wxKeyEvent press(wxEVT_KEY_DOWN);
    press.m_keyCode = 'J';
    press.m_controlDown = true;
    EXPECT_EQ(g_MainFrame->GetAcceleratorTable()->GetCommand(press), id);

    testOnlyRuns = 0;
    wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar, bar->GetItemById(id));
    click.SetEventObject(bar);
    bar->ProcessWindowEvent(click);
    EXPECT_EQ(testOnlyRuns, 1);
    wxCommandEvent menu(wxEVT_MENU, id);
    g_MainFrame->ProcessWindowEvent(menu);
    EXPECT_EQ(testOnlyRuns, 2);
}

} // namespace
} // namespace varek
