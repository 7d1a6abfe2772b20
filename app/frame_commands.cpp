// Whether each command of the main frame is enabled, and where the help file is.
#include "app/frame_commands.h"

#include "app/command_ids.h"
#include "platform/paths.h"

namespace varek {

std::optional<bool> IsFrameCommandEnabled(int id, const FrameCommandState& state)
{
    switch (id) {
    case kCmdFileOpen:
    case kCmdOpenAtStartup:
    case kCmdAbout:
    case kCmdLists:
    case kCmdDatabases:
    case kCmdTemplates:
    case kCmdRegisters:
    case kCmdClauses:
    case kCmdPaths:
    case kCmdLookBlue:
    case kCmdLookBlack:
    case kCmdLookSilver:
    case kCmdLookAqua:
    case kCmdColor:
    case kCmdHideRibbon:
    case kCmdHideWorkspace:
    case kCmdHideShow:
    case kCmdExit:
    case kCmdDictionaries:
    case kCmdRibbonKeys:
    // Settings are the program's, not a document's: they are open without a document too.
    case kCmdSettings:
        return true;
    case kCmdRecent:
        return state.tablesDbExists;
    case kCmdHelp:
        return state.helpExists;
    case kCmdQuickStyles:
        return state.styleGalleryExists;
    case kCmdChangeStyle:
        // Stored documents keep the styles they were stored with.
        return state.styleGalleryExists && state.hasView && state.styleEditor &&
               state.templateType != TemplateType::StoredDocument;
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdZoomNormal:
    case kCmdFileClose:
    case kCmdPageSetup:
    case kCmdPrintPreview:
    case kCmdExport:
    case kCmdFileSave:
        return state.hasView;
    default:
        return std::nullopt;
    }
}

wxString HelpFileIn(const wxString& programFolder)
{
    for (const char* name : {"Diravuvu.viz", "help/guide.html"}) {
        if (FileExists(programFolder + name)) {
            return programFolder + name;
        }
    }
    return {};
}

} // namespace varek
