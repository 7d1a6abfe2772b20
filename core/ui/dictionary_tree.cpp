// The Dictionaries dialog's tree: check marks toggled and the language choice following them.
#include "core/ui/dictionary_tree.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "core/piece_clipboard.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/tree_moves.h"

namespace varek {

// --- Dictionaries

DictionaryTree::DictionaryTree(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : DragDropTree(parent, id, pos, size, style)
{
    // Done in the constructor, before there are items, because InsertTreeItem gives a box only to
    // items of a tree already marked as having them.
    InitStateImages();
}

void DictionaryTree::OnCheckToggled(const wxTreeItemId&)
{
    Unselect(); // single selection: the current item goes too
    UnselectAll();
    // While ShowChecks is setting marks the owner is not asked again.
    if (!changingChecks) {
        UpdateLanguageChoice();
    }
}

void DictionaryTree::UpdateLanguageChoice()
{
    if (!owner) {
        return;
    }
    // Marks and answer are matched by position among the top items: of three with the second
    // checked, the owner gets false, true, false.
    std::vector<bool> checked;
    for (const wxTreeItemId& item : GetTopItems(*this)) {
        checked.push_back(IsItemChecked(*this, item));
    }
    ShowChecks(owner->ChooseLanguages(checked));
}

void DictionaryTree::ShowChecks(const std::vector<bool>& checked)
{
    changingChecks = true;
    const std::vector<wxTreeItemId> items = GetTopItems(*this);
    for (size_t k = 0; k < items.size(); ++k) {
        // An answer shorter than the list unchecks the rest: a single true for three items leaves
        // only the first checked.
        SetItemChecked(*this, items[k], k < checked.size() && checked[k]);
    }
    changingChecks = false;
}

} // namespace varek
