// The command numbers of the ribbon and the menus, and their window ids.
#pragma once

namespace varek {

// Command numbers of the ribbon and the menus, as the settings keep them ("ApplicationLook"
// holds one of the four looks).
enum MainFrameCommand : int {
    ID_HIDE_SHOW = 1,
    ID_QUICK_STYLES = 319,
    ID_COLOR = 781,
    ID_TEMPLATES = 784,
    ID_REGISTERS = 785,
    ID_RECENT = 786,
    ID_OPEN_AT_STARTUP = 787,
    ID_STORE = 790,
    ID_EDIT_DOCUMENT = 798,
    ID_EXPORT = 792,
    ID_FIND = 799,
    ID_ABOUT = 802,
    ID_DOCUMENT_PARTS = 803,
    ID_DATE = 804,
    ID_SETTINGS = 805,
    ID_INTERVIEW = 807,
    ID_DIALOG = 808,
    ID_DIALOG_EDITOR = 809,
    ID_OPEN_DIALOG_AT_STARTUP = 810,
    ID_AUTOSAVE_TEMPLATES = 811,
    ID_VARIABLES = 814,
    ID_LISTS = 815,
    ID_CLAUSES = 816,
    ID_DATABASES = 817,
    ID_DIRECT_ACCESS = 820,
    ID_RESET = 103,
    ID_SPELLCHECK = 112,
    ID_DICTIONARIES = 284, // the drop-down of the spelling language commands
    ID_FROM_DATABASE = 113,
    ID_FROM_LIST = 114,
    ID_FROM_CLAUSES = 115,
    ID_CHANGE_STYLE = 1147,
    ID_PATHS = 2806,
    ID_LOOK_BLUE = 5840,
    ID_LOOK_BLACK = 5841,
    ID_LOOK_SILVER = 5842,
    ID_LOOK_AQUA = 5843,
    ID_BOLD = 7608,
    ID_ITALIC = 7610,
    ID_UNDERLINE = 7611,
    ID_ZOOM_NORMAL = 32861,
    ID_ZOOM_IN = 32866,
    ID_ZOOM_OUT = 32869,
    ID_COPY = 57634,
    ID_CUT = 57635,
    ID_PASTE = 32910,
    ID_UNDO = 57643,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_PAGE_SETUP = 57605,
    ID_PRINT = 57607,
    ID_PRINT_PREVIEW = 57609,
    ID_RECENT_FILE_1 = 57616, // to 57630, one per entry of the recent-file list
    ID_EXIT = 57665,
    ID_HELP = 57670,
    ID_HIDE_RIBBON = 57876,
    ID_HIDE_WORKSPACE = 57877,
    ID_RIBBON_KEYS = 2769, // F10 and Alt: the ribbon's commands as a menu of the keyboard
};

inline constexpr int kRecentFileCommands = 15;

// wx menus take ids below 32767 only, and command numbers go above it (the blocks from 32768
// and from 57344): in the program's windows (ribbon, menus, accelerators) every command goes
// by the id this gives, and an id from a window goes back through CommandOfWindowId.
// Commands below the limit keep their number.
int WindowIdOfCommand(int command);
// The command of a window id; an id that stands for no command comes back as it is.
int CommandOfWindowId(int id);

} // namespace varek
