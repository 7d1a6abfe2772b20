// Whether each command of the main frame is enabled, and where the help file is.
#include "app/frame_commands.h"

#include "app/command_ids.h"
#include "platform/paths.h"

namespace varek {

std::optional<bool> IsFrameCommandEnabled(int id, const FrameCommandState& state)
{
    switch (id) {
    case ID_FILE_OPEN:
    case ID_OPEN_AT_STARTUP:
    case ID_ABOUT:
    case ID_LISTS:
    case ID_DATABASES:
    case ID_TEMPLATES:
    case ID_REGISTERS:
    case ID_CLAUSES:
    case ID_PATHS:
    case ID_LOOK_BLUE:
    case ID_LOOK_BLACK:
    case ID_LOOK_SILVER:
    case ID_LOOK_AQUA:
    case ID_COLOR:
    case ID_HIDE_RIBBON:
    case ID_HIDE_WORKSPACE:
    case ID_HIDE_SHOW:
    case ID_EXIT:
    case ID_DICTIONARIES:
    case ID_RIBBON_KEYS:
    // Settings are the program's, not a document's: they are open without a document too.
    case ID_SETTINGS:
        return true;
    case ID_RECENT:
        return state.tablesDbExists;
    case ID_HELP:
        return state.helpExists;
    case ID_QUICK_STYLES:
        return state.styleGalleryExists;
    case ID_CHANGE_STYLE:
        // Stored documents keep the styles they were stored with.
        return state.styleGalleryExists && state.hasView && state.styleEditor &&
               state.templateType != TemplateType::StoredDocument;
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
    case ID_ZOOM_NORMAL:
    case ID_FILE_CLOSE:
    case ID_PAGE_SETUP:
    case ID_PRINT_PREVIEW:
    case ID_EXPORT:
    case ID_FILE_SAVE:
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
