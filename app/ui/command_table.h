// The main window's command table: one row per ribbon and menu command (editor/command_row.h),
// which the ribbon's and the menus' builders, the tooltips, the keys, the enable check and the
// dispatch read. The editing view's rows are its own (editor/view_commands.cpp); the main
// window's are in command_table.cpp.
#pragma once

#include <vector>

#include <wx/string.h>

#include "app/frame_commands.h"
#include "editor/command_row.h"

namespace varek {

class MainFrame;

// The rows in force: the view's, the main window's, then any added.
const std::vector<CommandRow>& CommandRows();
// The row of `command`, or null.
const CommandRow* FindCommandRow(int command);
// The rows on `tab` in the ribbon's order: its groups in the ribbon's order of groups, a group's
// rows in the order of CommandRows.
std::vector<const CommandRow*> RowsOnTab(RibbonTab tab);

// Runs `row`'s action: the main window's function, or the view's member on the active view
// (without one, on the window's stand-in, which shows the program's settings and does nothing
// else). False when the row runs nothing.
bool RunCommandRow(MainFrame& frame, const CommandRow& row);

// A row more while it lives (a test's own command); added before the main window is made.
class AddedCommandRow {
public:
    explicit AddedCommandRow(const CommandRow& row);
    ~AddedCommandRow();
    AddedCommandRow(const AddedCommandRow&) = delete;
    AddedCommandRow& operator=(const AddedCommandRow&) = delete;

private:
    int command;
};

// The key a row's tooltip shows (its first); empty for none.
wxString ShownKeyOf(const CommandRow& row);

} // namespace varek
