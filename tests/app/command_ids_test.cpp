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
        kCmdHideShow,  kCmdQuickStyles, kCmdColor,         kCmdTemplates,
        kCmdRegisters, kCmdRecent,      kCmdOpenAtStartup, kCmdStoreInRegister,
        kCmdExport,    kCmdFind,        kCmdAbout,         kCmdDocumentParts,
        kCmdDate,      kCmdSettings,    kCmdInterview,     kCmdDialogEditor,
        kCmdRunDialog, kCmdVariables,   kCmdLists,         kCmdClauses,
        kCmdDatabases, kCmdReset,       kCmdSpellCheck,    kCmdFromDatabase,
        kCmdFromList,  kCmdFromClauses, kCmdChangeStyle,   kCmdPaths,
        kCmdLookBlue,  kCmdLookBlack,   kCmdLookSilver,    kCmdLookAqua,
        kCmdBold,      kCmdItalic,      kCmdUnderline,     kCmdZoomNormal,
        kCmdZoomIn,    kCmdZoomOut,     kCmdCopy,          kCmdCut,
        kCmdPaste,     kCmdUndo,        kCmdFileOpen,      kCmdFileClose,
        kCmdPageSetup, kCmdPrint,       kCmdPrintPreview,  kCmdExit,
        kCmdHelp,      kCmdHideRibbon,  kCmdHideWorkspace,
    };
    // The editing view's own commands above the limit (alignment, select all, font).
    for (int command : {32803, 32804, 32805, 32904, 32911, 32912}) {
        commands.push_back(command);
    }
    for (int i = 0; i < kRecentFileCommands; ++i) {
        commands.push_back(kCmdRecentFile1 + i);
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
    EXPECT_EQ(WindowIdOfCommand(kCmdLookBlack), kCmdLookBlack);
    // An id of no command is left alone.
    EXPECT_EQ(CommandOfWindowId(5001), 5001);
}

} // namespace
} // namespace varek
