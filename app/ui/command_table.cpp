// The main window's rows of the command table and the actions they run, with the view's rows
// (editor/view_commands.cpp) the table in force.
#include "app/ui/command_table.h"

#include <algorithm>
#include <iterator>

#include <wx/artprov.h>

#include "app/command_ids.h"
#include "app/ui/about_dialog.h"
#include "app/ui/library_commands.h"
#include "app/ui/main_frame.h"
#include "app/ui/settings_dialog.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/view_commands.h"

namespace varek {

namespace {

// A member of the main window that runs a command.
template <auto act> void OnFrame(MainFrame& frame, int)
{
    (frame.*act)();
}

void CloseDocument(MainFrame& frame, int)
{
    if (DocumentWindow* child = frame.GetActiveChildFrame()) {
        child->Close();
    }
}

void SaveDocument(MainFrame& frame, int)
{
    if (DocumentWindow* child = frame.GetActiveChildFrame(); child && child->GetDocument().Save()) {
        frame.SetStatusText("Saved " + child->GetDocument().GetPathName());
    }
}

void ToggleOpenAtStartup(MainFrame& frame, int)
{
    frame.GetSettings().ToggleLoadLastDocument();
}

void ShowAbout(MainFrame& frame, int)
{
    AboutDialog about(&frame);
    about.ShowModal();
}

void OpenTemplates(MainFrame& frame, int)
{
    RunLibraryCommand(frame, 0);
}

void ChangeLook(MainFrame& frame, int command)
{
    frame.ChangeLook(command);
}

void Exit(MainFrame& frame, int)
{
    frame.Close();
}

bool OpensAtStartup(const MainFrame& frame, int)
{
    return frame.GetSettings().loadLastDocument != 0;
}

bool IsLookInUse(const MainFrame& frame, int command)
{
    return frame.GetApplicationLook() == command;
}

bool IsRibbonShown(const MainFrame& frame, int)
{
    return frame.GetSettings().ribbonMinimised == 0;
}

bool IsWorkspaceShown(const MainFrame& frame, int)
{
    return frame.GetSettings().workspaceShown != 0;
}

// What answers the view's commands while no document is open: Settings shows the program's
// settings; the others' rules keep them off.
class WithoutView : public ViewCommands {
public:
    explicit WithoutView(MainFrame& frame) : frame(frame) {}
    void OnSettings() override
    {
        SettingsDialog settingsDialog(nullptr, &frame);
        settingsDialog.ShowModal();
    }

private:
    MainFrame& frame;
};

using K = CommandKind;
using M = CommandMenu;
using R = EnableRule;
using T = RibbonTab;
constexpr KeysBy kWindow = KeysBy::Window;
constexpr std::array<RibbonPlace, 3> kNowhere{};

std::vector<CommandRow> MakeRows()
{
    const std::array<RibbonPlace, 3> open = OnEveryTab("Open");
    const std::array<RibbonPlace, 3> tools{{{T::Design, "Tools"}}};
    const std::array<RibbonPlace, 3> look{{{T::Design, "Application Look"}}};
    // The rows come in the ribbon's order; the commands of the menus and keys alone follow.
    return {
        {kCmdFileOpen, open, "Open", wxART_FILE_OPEN, K::Button, R::Always,
         OnFrame<&MainFrame::OpenFileDialog>, "Ctrl+O"},
        {kCmdTemplates, open, "Templates", wxART_FOLDER, K::Button, R::Always, OpenTemplates},
        {kCmdRegisters, open, "Registers", wxART_HARDDISK, K::Button, R::Always,
         OnFrame<&MainFrame::OpenRegisters>},
        {kCmdRecent, open, "Recent", wxART_GO_BACK, K::List, R::RecentTables, nullptr, "",
         M::Recent},
        {kCmdQuickStyles,
         {{{T::Home, "Styles"}}},
         "Quick Styles",
         "",
         K::Gallery,
         R::StyleGallery,
         nullptr},
        {kCmdChangeStyle,
         {{{T::Home, "Styles"}}},
         "Change Style",
         wxART_EDIT,
         K::Button,
         R::StyleChange,
         OnFrame<&MainFrame::ChangeStyle>},
        {kCmdAbout,
         {{{T::Home, "Info"}}},
         "About Varekdocs",
         wxART_INFORMATION,
         K::Button,
         R::Always,
         ShowAbout},
        {kCmdPaths,
         {{{T::Design, ""}}},
         "Paths",
         wxART_FOLDER_OPEN,
         K::Button,
         R::Always,
         OnFrame<&MainFrame::RunPathsDialog>},
        {kCmdDatabases, tools, "Databases", wxART_HARDDISK, K::Button, R::Always,
         OnFrame<&MainFrame::OpenDatabases>},
        {kCmdLists, tools, "Lists", wxART_LIST_VIEW, K::Button, R::Always,
         OnFrame<&MainFrame::OpenLists>},
        {kCmdClauses, tools, "Clauses", wxART_HELP_BOOK, K::Button, R::Always,
         OnFrame<&MainFrame::OpenClauses>},
        {kCmdColor, look, "Color", wxART_TIP, K::List, R::Always, nullptr, "", M::Color},
        {kCmdHideShow, look, "Hide/Show", wxART_GO_UP, K::Split, R::Always,
         OnFrame<&MainFrame::ToggleRibbonAndWorkspace>, "", M::HideShow},
        {kCmdOpenAtStartup, kNowhere, "Open Document at Startup", "", K::MenuTick, R::Always,
         ToggleOpenAtStartup, "", M::Recent, kWindow, OpensAtStartup},
        {kCmdLookBlue, kNowhere, "Blue", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdLookBlack, kNowhere, "Black", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdLookSilver, kNowhere, "Silver", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdLookAqua, kNowhere, "Aqua", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdHideRibbon, kNowhere, "Ribbon Bar", "", K::MenuShowHide, R::Always,
         OnFrame<&MainFrame::ToggleRibbon>, "", M::HideShow, kWindow, IsRibbonShown},
        {kCmdHideWorkspace, kNowhere, "Workspace", "", K::MenuShowHide, R::Always,
         OnFrame<&MainFrame::ToggleWorkspace>, "", M::HideShow, kWindow, IsWorkspaceShown},
        {kCmdFileSave, kNowhere, "Save", "", K::MenuItem, R::WithView, SaveDocument, "Ctrl+S"},
        {kCmdFileClose, kNowhere, "Close", "", K::MenuItem, R::WithView, CloseDocument, "Ctrl+F4"},
        {kCmdHelp, kNowhere, "Help", "", K::MenuItem, R::HelpFile, OnFrame<&MainFrame::ShowHelp>,
         "F1"},
        // F10 and Alt: the ribbon's commands as a menu of the keyboard.
        {kCmdRibbonKeys, kNowhere, "Ribbon", "", K::MenuItem, R::Always,
         OnFrame<&MainFrame::ShowRibbonKeys>, "F10"},
        {kCmdExit, kNowhere, "Exit", "", K::MenuItem, R::Always, Exit},
    };
}

// The groups in the ribbon's order; each tab shows those its rows name, in this order. A group
// not listed comes after them.
constexpr const char* kRibbonGroups[] = {
    "Start", "Open",      "Print", "Save",      "Styles",
    "Info",  "",          "Data",  "Tools",     "Application Look",
    "Text",  "Clipboard", "Font",  "Paragraph", "Themes",
    "Insert"};

size_t GroupRank(const char* group)
{
    const auto it = std::ranges::find_if(
        kRibbonGroups, [group](const char* listed) { return wxString(listed) == group; });
    return static_cast<size_t>(it - std::begin(kRibbonGroups));
}

std::vector<CommandRow>& Rows()
{
    static std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> all = ViewCommandRows();
        std::ranges::copy(MakeRows(), std::back_inserter(all));
        return all;
    }();
    return rows;
}

} // namespace

const std::vector<CommandRow>& CommandRows()
{
    return Rows();
}

const CommandRow* FindCommandRow(int command)
{
    const std::vector<CommandRow>& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [command](const CommandRow& row) {
        return row.command == command;
    });
    return it != rows.end() ? &*it : nullptr;
}

std::vector<const CommandRow*> RowsOnTab(RibbonTab tab)
{
    std::vector<std::pair<size_t, const CommandRow*>> ranked;
    for (const CommandRow& row : Rows()) {
        for (const RibbonPlace& place : row.places) {
            if (place.tab == tab) {
                ranked.emplace_back(GroupRank(place.group), &row);
                break;
            }
        }
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<size_t, const CommandRow*>::first);
    std::vector<const CommandRow*> rows;
    for (const auto& [rank, row] : ranked) {
        rows.push_back(row);
    }
    return rows;
}

bool RunCommandRow(MainFrame& frame, const CommandRow& row)
{
    if (row.run.IsViewAction()) {
        if (EditingView* view = frame.GetActiveView()) {
            return row.run.RunOnView(*view, row.command);
        }
        WithoutView standIn(frame);
        return row.run.RunOnView(standIn, row.command);
    }
    return row.run.RunOnFrame(frame, row.command);
}

AddedCommandRow::AddedCommandRow(const CommandRow& row) : command(row.command)
{
    Rows().push_back(row);
}

AddedCommandRow::~AddedCommandRow()
{
    std::erase_if(Rows(), [this](const CommandRow& row) { return row.command == command; });
}

wxString ShownKeyOf(const CommandRow& row)
{
    return wxString(row.keys).BeforeFirst(' ');
}

} // namespace varek
