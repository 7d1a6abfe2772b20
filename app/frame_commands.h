// What the main frame's own enable rules look at, and how each rule is judged.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/model_codes.h"
#include "editor/view_commands_base.h"

namespace varek {

// What the main frame's own enable rules look at: whether a document window is open, the
// template type of the active document, and which data files exist.
struct FrameCommandState {
    bool hasView = false;
    TemplateType templateType = TemplateType::StoredDocument;
    bool tablesDbExists = false;     // the user tables ("Recent" lists them)
    bool helpExists = false;         // a help file in the program folder (HelpFileIn)
    bool styleGalleryExists = false; // the paragraph style sets
    bool styleEditor = false;        // a style editor is installed
};

// Whether `rule` holds in `state`; nothing for the rules others decide (Galleries,
// ViewDecides).
std::optional<bool> IsRuleMet(EnableRule rule, const FrameCommandState& state);

// The help the program folder holds: the compiled help file where one was put there, else the
// help pages the program ships; empty when neither is there.
wxString HelpFileIn(const wxString& programFolder);

} // namespace varek
