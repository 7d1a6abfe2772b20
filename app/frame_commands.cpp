// Whether each command of the main frame is enabled, and where the help file is.
#include "app/frame_commands.h"

#include "platform/paths.h"

namespace varek {

std::optional<bool> IsRuleMet(EnableRule rule, const FrameCommandState& state)
{
    switch (rule) {
    case EnableRule::Always:
        return true;
    case EnableRule::WithView:
        return state.hasView;
    case EnableRule::RecentTables:
        return state.tablesDbExists;
    case EnableRule::HelpFile:
        return state.helpExists;
    case EnableRule::StyleGallery:
        return state.styleGalleryExists;
    case EnableRule::StyleChange:
        // Stored documents keep the styles they were stored with.
        return state.styleGalleryExists && state.hasView && state.styleEditor &&
               state.templateType != TemplateType::StoredDocument;
    case EnableRule::Galleries:
    case EnableRule::ViewDecides:
        break;
    }
    return std::nullopt;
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
