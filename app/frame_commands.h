// What the main frame's own enable rules look at, and the rules.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/model_codes.h"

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

// Whether the main frame's command `id` is enabled; nothing when the command is the active
// view's (its own update rules decide; without a view it stays off).
std::optional<bool> IsFrameCommandEnabled(int id, const FrameCommandState& state);

// The help the program folder holds: the compiled help file where one was put there, else the
// help pages the program ships; empty when neither is there.
wxString HelpFileIn(const wxString& programFolder);

} // namespace varek
