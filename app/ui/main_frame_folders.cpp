// The main window's folder prompts: the commands that need a work folder (lists, registers,
// databases, clauses) offer a missing one to be restored or chosen, and Paths chooses them.
#include "app/ui/data_sources_dialog.h"
#include "app/ui/library_commands.h"
#include "app/ui/main_frame.h"
#include "app/ui/missing_folders_dialog.h"
#include "core/ui/text_lists_dialog.h"
#include "core/work_folders.h"
#include "databases/ui/database_manager_dialog.h"
#include "editor/ui/clause_library_dialog.h"
#include "language/abbreviations.h"
#include "platform/paths.h"

namespace varek {

void MainFrame::ReportMissingFolder(const wxString& folder)
{
    MissingFolderPrompt(folder);
}

void MainFrame::MissingFolderPrompt(const wxString& folder)
{
    MissingFoldersDialog prompt("The '" + folder + "' folder is not available.", wxString(), this);
    if (prompt.ShowModal() != wxID_OK) {
        return;
    }
    if (prompt.GetChoice() == MissingFoldersDialog::kRestore) {
        g_WorkFolders.RestoreDefaults();
        SetAbbreviationDatabase(g_WorkFolders.GetServDbPath());
    } else {
        RunPathsDialog();
    }
}

void MainFrame::RunPathsDialog()
{
    DataSourcesDialog paths(this);
    if (paths.ShowModal() == wxID_OK && paths.IsChanged()) {
        // The open documents belong to the folders just left.
        CloseAllDocuments();
        SetAbbreviationDatabase(g_WorkFolders.GetServDbPath());
    }
}

bool MainFrame::WorkFolderReady(const wxString& folder)
{
    if (FolderExists(folder)) {
        return true;
    }
    MissingFolderPrompt(folder);
    return false;
}

void MainFrame::OpenLists()
{
    if (WorkFolderReady(g_WorkFolders.snippets.current)) {
        TextListsDialog lists(this, g_WorkFolders.snippets.current, wxString());
        lists.ShowModal();
    }
}

void MainFrame::OpenRegisters()
{
    if (WorkFolderReady(g_WorkFolders.registers.current)) {
        RunLibraryCommand(*this, 1);
    }
}

void MainFrame::OpenDatabases()
{
    if (WorkFolderReady(g_WorkFolders.databases.current)) {
        RunDatabaseManager(this);
    }
}

// The clause library lives in the databases' folder.
void MainFrame::OpenClauses()
{
    if (WorkFolderReady(g_WorkFolders.databases.current)) {
        ClauseLibraryDialog clauses(false, this);
        clauses.ShowModal();
    }
}

} // namespace varek
