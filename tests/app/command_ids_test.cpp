// Tests that every command gets a window id of its own that menus accept.
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "app/command_ids.h"

namespace varek {
namespace {

TEST(CommandIds, EveryCommandGetsItsOwnIdThatMenusAccept)
{
    std::vector<int> commands = {
        ID_HIDE_SHOW,
        ID_QUICK_STYLES,
        ID_COLOR,
        ID_TEMPLATES,
        ID_REGISTERS,
        ID_RECENT,
        ID_OPEN_AT_STARTUP,
        ID_STORE,
        ID_EXPORT,
        ID_FIND,
        ID_ABOUT,
        ID_DOCUMENT_PARTS,
        ID_DATE,
        ID_SETTINGS,
        ID_INTERVIEW,
        ID_DIALOG_EDITOR,
        ID_OPEN_DIALOG_AT_STARTUP,
        ID_VARIABLES,
        ID_LISTS,
        ID_CLAUSES,
        ID_DATABASES,
        ID_RESET,
        ID_SPELLCHECK,
        ID_FROM_DATABASE,
        ID_FROM_LIST,
        ID_FROM_CLAUSES,
        ID_CHANGE_STYLE,
        ID_PATHS,
        ID_LOOK_BLUE,
        ID_LOOK_BLACK,
        ID_LOOK_SILVER,
        ID_LOOK_AQUA,
        ID_BOLD,
        ID_ITALIC,
        ID_UNDERLINE,
        ID_ZOOM_NORMAL,
        ID_ZOOM_IN,
        ID_ZOOM_OUT,
        ID_COPY,
        ID_CUT,
        ID_PASTE,
        ID_UNDO,
        ID_FILE_OPEN,
        ID_FILE_CLOSE,
        ID_PAGE_SETUP,
        ID_PRINT,
        ID_PRINT_PREVIEW,
        ID_EXIT,
        ID_HELP,
        ID_HIDE_RIBBON,
        ID_HIDE_WORKSPACE,
    };
    // The editing view's own commands above the limit (alignment, select all, font).
    for (int command : {32803, 32804, 32805, 32904, 32911, 32912}) {
        commands.push_back(command);
    }
    for (int i = 0; i < kRecentFileCommands; ++i) {
        commands.push_back(ID_RECENT_FILE_1 + i);
    }
    std::set<int> ids;
    for (int command : commands) {
        int id = WindowIdOfCommand(command);
        EXPECT_GT(id, 0) << command;
        EXPECT_LT(id, SHRT_MAX) << command;
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
        EXPECT_EQ(CommandOfWindowId(id), command);
    }
    // Numbers the settings keep stay what they are in the windows too.
    EXPECT_EQ(WindowIdOfCommand(ID_LOOK_BLACK), ID_LOOK_BLACK);
    // An id of no command is left alone.
    EXPECT_EQ(CommandOfWindowId(5001), 5001);
}

} // namespace
} // namespace varek
