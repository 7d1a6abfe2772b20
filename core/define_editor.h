// InterviewDefineEditor, the door to the dialog editor that the interview's Define button
// opens, and what it gives back.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/service_slot.h"
#include "core/template_model.h"
#include "core/window_placement.h"

namespace varek {

class TemplateDocument;

// What the dialog editor gives back to the interview's Define button.
struct DefineOutcome {
    TemplateTree tree;        // the edited interview
    bool pageDeleted = false; // a page was deleted: the interview restarts at its first page
};

// How the interview opens the dialog editor without depending on it: the program installs
// one; without one, Define stays off.
class InterviewDefineEditor {
public:
    virtual ~InterviewDefineEditor() = default;
    // Edits a copy of `tree`, selecting the variable `selectName`; `rootTable` is the linked
    // table of the level. Nothing when the user cancelled.
    virtual std::optional<DefineOutcome> Edit(TemplateDocument* document,
                                              const wxString& selectName, const wxString& rootTable,
                                              const TemplateTree& tree, WindowPlacement parent) = 0;
    // The variables picker's form: edits a copy of the interview `tree`, starting at the first
    // variable whose picker flags say selected (`selectName` is that variable's name).
    virtual std::optional<DefineOutcome> EditFromPicker(TemplateDocument* document,
                                                        const wxString& selectName,
                                                        const TemplateTree& tree,
                                                        WindowPlacement parent)
    {
        return Edit(document, selectName, wxString(), tree, parent);
    }
};

// The installed editor, or nullptr: Define is off.
inline InterviewDefineEditor* GetInterviewDefineEditor()
{
    return ServiceSlot<InterviewDefineEditor>::Installed();
}

} // namespace varek
