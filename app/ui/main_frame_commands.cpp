// The main window's commands as loops over the command table (app/ui/command_table.cpp): the
// window's keys, the enable check, the dispatch of a click, a menu item or a key, and the
// drop-down menus.
#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>

#include "app/ui/main_frame.h"
#include "core/work_folders.h"
#include "editor/editor_commands.h"
#include "editor/spell_languages.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/gallery_drop_downs.h"
#include "platform/paths.h"

namespace varek {

namespace {

// The accelerator of one key of the table ("Ctrl+O", "F5", "Alt+Back"); nothing for a key
// the window cannot hold.
std::optional<wxAcceleratorEntry> AcceleratorOfKey(wxString key, int windowId)
{
    int flags = wxACCEL_NORMAL;
    for (;;) {
        if (key.StartsWith("Ctrl+", &key)) {
            flags |= wxACCEL_CTRL;
        } else if (key.StartsWith("Alt+", &key)) {
            flags |= wxACCEL_ALT;
        } else if (key.StartsWith("Shift+", &key)) {
            flags |= wxACCEL_SHIFT;
        } else {
            break;
        }
    }
    long function = 0;
    if (key.length() == 1) {
        return wxAcceleratorEntry(flags, static_cast<int>(key[0].GetValue()), windowId);
    }
    if (key == "Back") {
        return wxAcceleratorEntry(flags, WXK_BACK, windowId);
    }
    if (key.StartsWith("F") && key.Mid(1).ToLong(&function) && function >= 1 && function <= 24) {
        return wxAcceleratorEntry(flags, WXK_F1 + static_cast<int>(function) - 1, windowId);
    }
    return std::nullopt;
}

} // namespace

void MainFrame::InstallAccelerators()
{
    std::vector<wxAcceleratorEntry> keys;
    for (const CommandRow& row : CommandRows()) {
        if (row.keysBy != KeysBy::Window) {
            continue; // the page's editor answers them itself
        }
        for (const wxString& key : wxSplit(row.keys, ' ')) {
            if (std::optional<wxAcceleratorEntry> entry =
                    AcceleratorOfKey(key, WindowIdOfCommand(row.command))) {
                keys.push_back(*entry);
            }
        }
    }
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
}

FrameCommandState MainFrame::CommandState() const
{
    FrameCommandState state;
    EditingView* view = GetActiveView();
    state.hasView = view != nullptr;
    state.templateType =
        view != nullptr ? view->GetDocument()->templateType : TemplateType::StoredDocument;
    state.tablesDbExists = FileExists(g_WorkFolders.GetTablesDbPath());
    state.helpExists = !HelpFileIn(g_WorkFolders.programFolder).empty();
    state.styleGalleryExists = FileExists(g_WorkFolders.GetStyleGalleryPath());
    state.styleEditor = static_cast<bool>(styleSets.styleEditor);
    return state;
}

bool MainFrame::IsCommandEnabled(int id) const
{
    return IsCommandEnabledIn(id, CommandState());
}

bool MainFrame::IsCommandEnabledIn(int id, const FrameCommandState& state) const
{
    // A command without a row: a gallery's list, a spelling language (the main frame's: they
    // are chosen with or without a document open), or none.
    const CommandRow* row = FindCommandRow(id);
    const EnableRule rule = row != nullptr                         ? row->enable.Frame()
                            : GalleryDropDowns::Handles(id)        ? EnableRule::Galleries
                            : FindSpellLanguageItem(id) != nullptr ? EnableRule::Always
                                                                   : EnableRule::ViewDecides;
    if (rule == EnableRule::Galleries) {
        return galleries->IsEnabled(id);
    }
    if (std::optional<bool> enabled = IsRuleMet(rule, state)) {
        return *enabled;
    }
    // The view's rule, on the active view; without a view the command stays off.
    const std::optional<CommandUi> ui = ViewRuleOf(row);
    return ui && ui->enabled && ui->visible;
}

std::optional<CommandUi> MainFrame::ViewRuleOf(const CommandRow* row) const
{
    EditingView* view = GetActiveView();
    if (row == nullptr || view == nullptr || row->enable.Frame() != EnableRule::ViewDecides) {
        return std::nullopt;
    }
    return row->enable.Judge(row->command, view->GetController().CommandState());
}

void MainFrame::RunCommand(int id)
{
    if (!IsCommandEnabled(id) && !IsRecentFileCommand(id)) {
        return;
    }
    const CommandRow* row = FindCommandRow(id);
    if (row != nullptr && RunCommandRow(*this, *row)) {
        // run by its row
    } else if (FindSpellLanguageItem(id) != nullptr) {
        ApplySpellLanguageCommand(id, GetSpellLanguages());
    } else if (IsRecentFileCommand(id)) {
        OpenRecentFile(static_cast<size_t>(id - kCmdRecentFile1));
    }
    UpdateCommandStates();
}

bool MainFrame::IsRecentFileCommand(int id)
{
    return id >= kCmdRecentFile1 && id < kCmdRecentFile1 + kRecentFileCommands;
}

void MainFrame::OpenRecentFile(size_t index)
{
    if (index < recentFiles.GetFiles().size()) {
        wxString path = recentFiles.GetFiles()[index];
        if (!OpenDocumentFile(path) && !FileExists(ToSlashPath(path))) {
            recentFiles.Remove(path);
            recentFiles.Save();
        }
    }
}

void MainFrame::OnButton(wxRibbonButtonBarEvent& event)
{
    const int id = CommandOfWindowId(event.GetId());
    const CommandRow* row = FindCommandRow(id);
    if (row != nullptr && row->menu == CommandMenu::Galleries) {
        galleries->RunCommand(id, event.GetBar(), event.GetBar()->GetItemRect(event.GetId()));
    } else if (row != nullptr && row->kind == CommandKind::List) {
        OnDropdown(event);
    } else {
        RunCommand(id);
    }
}

void MainFrame::OnDropdown(wxRibbonButtonBarEvent& event)
{
    const int id = CommandOfWindowId(event.GetId());
    const CommandRow* row = FindCommandRow(id);
    if (row == nullptr || row->menu == CommandMenu::None) {
        return;
    }
    if (row->menu == CommandMenu::Galleries) {
        galleries->OpenDropDown(id, event.GetBar(), event.GetBar()->GetItemRect(event.GetId()));
    } else {
        event.PopupMenu(MakeMenu(row->menu).get());
    }
}

void MainFrame::OnMenu(wxCommandEvent& event)
{
    RunCommand(CommandOfWindowId(event.GetId()));
}

std::unique_ptr<wxMenu> MainFrame::MakeMenu(CommandMenu which)
{
    auto menu = std::make_unique<wxMenu>();
    if (which == CommandMenu::Dictionaries) {
        auto* second = new wxMenu;
        for (const SpellLanguageItem& item : GetSpellLanguageItems()) {
            wxMenu* into = item.second ? second : menu.get();
            const int id = WindowIdOfCommand(item.id);
            into->AppendCheckItem(id, wxString::FromUTF8(item.text));
            into->Check(id, IsSpellLanguageChecked(item.id, GetSpellLanguages()).value_or(false));
        }
        menu->AppendSeparator();
        menu->AppendSubMenu(second, "Second Dictionary");
        return menu;
    }
    const CommandRow* last = nullptr;
    for (const CommandRow& row : CommandRows()) {
        if (row.menu != which ||
            (row.kind != CommandKind::MenuItem && row.kind != CommandKind::MenuTick &&
             row.kind != CommandKind::MenuShowHide)) {
            continue;
        }
        // Plain items and ticked ones stand apart.
        if (last != nullptr && last->kind != row.kind) {
            menu->AppendSeparator();
        }
        last = &row;
        const int id = WindowIdOfCommand(row.command);
        const std::optional<CommandUi> ui = ViewRuleOf(&row);
        const bool on = row.on ? row.on.Of(*this, row.command) : ui && ui->checked;
        if (row.kind == CommandKind::MenuTick) {
            menu->AppendCheckItem(id, row.caption);
            menu->Check(id, on);
        } else if (row.kind == CommandKind::MenuShowHide) {
            menu->Append(id, wxString(on ? "Hide " : "Show ") + row.caption);
        } else {
            menu->Append(id, row.caption);
        }
        if (row.enable == EnableRule::ViewDecides && !(ui && ui->enabled)) {
            menu->Enable(id, false);
        }
    }
    if (which == CommandMenu::Recent) {
        menu->AppendSeparator();
        const auto& files = recentFiles.GetFiles();
        for (size_t i = 0; i < files.size() && i < kRecentFileCommands; ++i) {
            menu->Append(WindowIdOfCommand(kCmdRecentFile1 + static_cast<int>(i)),
                         wxString::Format("&%zu %s", i + 1, FileNameOfPath(files[i])), files[i]);
        }
    }
    return menu;
}

} // namespace varek
