// Tests that a command of the editing view is one row of the command table: its place, caption
// and key, the view's rule that enables it and the view's member that runs it, side by side.
#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/panel.h>

#include "app/command_ids.h"
#include "app/ui/command_table.h"
#include "tests/support/letter_window.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

constexpr int kTestViewCommand = 30002;

// The test command's rule: on in the Edit tab only.
CommandUi OnlyInEditMode(int, const ViewCommandState& state)
{
    CommandUi ui;
    ui.enabled = state.document.viewMode == ViewMode::Edit;
    return ui;
}

class AddedViewCommandTest : public testing::LetterWindowTest {
protected:
    void ShowMode(int tab)
    {
        const int loads = view->GetLoadCount();
        const bool change = static_cast<int>(view->viewMode) != tab;
        g_MainFrame->SelectRibbonTab(tab);
        if (change) {
            ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
        }
        ASSERT_TRUE(PumpUntilSettled());
        g_MainFrame->UpdateCommandStates();
    }

    // One row: the view's rule and a member of the view, beside the place, caption and key.
    AddedCommandRow row{{kTestViewCommand,
                         {{{RibbonTab::Edit, "Insert"}}},
                         "Test View Command",
                         wxART_TIP,
                         CommandKind::Button,
                         OnlyInEditMode,
                         &ViewCommands::OnZoomIn,
                         "Ctrl+J"}};
};

TEST_F(AddedViewCommandTest, OneRowEnablesByTheViewsRuleAndRunsTheViewsMember)
{
    g_MainFrame->CompleteRibbon();
    wxRibbonButtonBar* bar = g_MainFrame->FindButtonBar(kTestViewCommand);
    ASSERT_NE(bar, nullptr);
    auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetLabel(), "Insert");
    const int id = WindowIdOfCommand(kTestViewCommand);
    EXPECT_EQ(bar->GetItemId(bar->GetItem(bar->GetButtonCount() - 1)), id);

    // Off where its rule says so: a click there runs nothing.
    ShowMode(1);
    EXPECT_FALSE(g_MainFrame->IsCommandEnabled(kTestViewCommand));
    const int before = g_MainFrame->GetZoom();
    g_MainFrame->RunCommand(kTestViewCommand);
    EXPECT_EQ(g_MainFrame->GetZoom(), before);

    // On in Edit: its button and its key run the view's member (zoom in, one percent a time).
    ShowMode(2);
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kTestViewCommand));
    wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar, bar->GetItemById(id));
    click.SetEventObject(bar);
    bar->ProcessWindowEvent(click);
    EXPECT_EQ(g_MainFrame->GetZoom(), before + 1);

    wxKeyEvent press(wxEVT_KEY_DOWN);
    press.m_keyCode = 'J';
    press.m_controlDown = true;
    ASSERT_EQ(g_MainFrame->GetAcceleratorTable()->GetCommand(press), id);
    wxCommandEvent key(wxEVT_MENU, id);
    g_MainFrame->ProcessWindowEvent(key);
    EXPECT_EQ(g_MainFrame->GetZoom(), before + 2);
}

} // namespace
} // namespace varek
