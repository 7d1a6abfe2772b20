// The Templates and Registers commands: the library dialog run and the chosen item opened.
#include "app/ui/library_commands.h"

#include "app/ui/main_frame.h"
#include "core/work_folders.h"
#include "databases/ui/libraries_dialog.h"
#include "databases/ui/template_library_dialog.h"
#include "editor/ui/document_window.h"
#include "platform/paths.h"

namespace varek {

void RunLibraryCommand(MainFrame& frame, int mode)
{
    if (mode == TemplateLibraryDialog::kTemplatesMode &&
        FolderExists(g_WorkFolders.templates.current)) {
        g_WorkFolders.ScanLibraries(wxString());
        if (g_WorkFolders.GetLibraryCount() == 0) {
            // No library to show a tree of: the user makes or picks one first.
            LibrariesDialog libraries(&frame, g_WorkFolders.currentLibraryName);
            libraries.ShowModal();
            return;
        }
    }
    TemplateLibraryDialog dlg(&frame, mode);
    if (dlg.ShowModal() != wxID_OK || dlg.resultKind == TemplateFileKind::None) {
        return;
    }
    const wxString path =
        g_WorkFolders.GetTemplateFilePath(dlg.resultName, dlg.resultFolder, dlg.resultKind);
    if (!path.empty()) {
        frame.OpenDocumentFile(path);
    }
}

} // namespace varek
