// The main window's command table: one row per ribbon and menu command, which the ribbon's
// and the menus' builders, the tooltips, the keys, the enable check and the dispatch read.
#pragma once

#include <array>
#include <vector>

#include "app/frame_commands.h"

namespace varek {

class MainFrame;

// The ribbon's tabs, which are the view modes.
enum class RibbonTab { None, Home, Design, Edit };

// One place of a command on the ribbon: its tab and group there. `plain` shows a split
// button there as a plain one.
struct RibbonPlace {
    RibbonTab tab = RibbonTab::None;
    const char* group = "";
    bool plain = false;
};

// The same group on every tab.
constexpr std::array<RibbonPlace, 3> OnEveryTab(const char* group)
{
    return {{{RibbonTab::Home, group}, {RibbonTab::Design, group}, {RibbonTab::Edit, group}}};
}

// How a command shows: a ribbon control, or an item of one of the menus.
enum class CommandKind {
    Button,
    List,        // a button that only opens its list
    Split,       // a button with a list part
    Toggle,      // a button that stays pressed while the command is on
    Gallery,     // the Quick Styles pictures
    FontBoxes,   // the font face and size boxes
    MenuItem,    // an item of `menu`
    MenuTick,    // an item of `menu` ticked while the command is on
    MenuShowHide // an item of `menu` whose caption says "Hide" what is shown, "Show" what is not
};

// The menus: the one a command's item is in, or the one its button's list opens.
enum class CommandMenu { None, Recent, Interview, Color, HideShow, Dictionaries, Galleries };

// Who takes a command's keys: the window (an accelerator), or the page's editor itself.
enum class KeysBy { Window, Page };

using CommandAction = void (*)(MainFrame& frame, int command);
using CommandTest = bool (*)(const MainFrame& frame, int command);

// One command: the fields after `run` may be left out where they are the defaults.
struct CommandRow {
    int command;
    // Where the command's button is (up to three tabs); none for a command of the menus or
    // keys alone. The groups of a tab come in the order of their first row.
    std::array<RibbonPlace, 3> places;
    const char* caption;
    const char* picture; // the art id, or "B", "I", "U": the letter drawn as the picture
    CommandKind kind;
    EnableRule enable;
    // What runs the command; null: the view runs it (a list button's list opens instead).
    CommandAction run;
    // The keys, apart by blanks: the first shows in the tooltip; all are the window's
    // accelerators unless the page takes them.
    const char* keys = "";
    // The menu of a menu item's kind; for a button, the menu its list opens.
    CommandMenu menu = CommandMenu::None;
    KeysBy keysBy = KeysBy::Window;
    // A ticked item's state, a show-or-hide item's "shown"; null: the view says.
    CommandTest on = nullptr;
    // Said after the caption in the tooltip.
    const char* tipNote = nullptr;
};

// The rows in force: the program's own, then any added.
const std::vector<CommandRow>& CommandRows();
// The row of `command`, or null.
const CommandRow* FindCommandRow(int command);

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
