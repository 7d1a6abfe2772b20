// DictionaryTree, the dictionaries with check marks, and what its owner decides on a change.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/treectrl.h>

#include "core/ui/drag_drop_tree.h"

namespace varek {

// What the Dictionaries dialog decides when the user changes check marks.
class LanguageChoiceOwner {
public:
    virtual ~LanguageChoiceOwner() = default;
    // `checked` holds the marks of the items in order; the answer is the marks to show.
    virtual std::vector<bool> ChooseLanguages(const std::vector<bool>& checked) = 0;
};

// Dictionaries: one item per dictionary, with check boxes; at most two stay checked.
class DictionaryTree : public DragDropTree {
public:
    DictionaryTree(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = kDefaultStyle);

    void SetOwner(LanguageChoiceOwner* owner) { this->owner = owner; }
    // Asks the owner for the choice that follows the current marks and shows it.
    void UpdateLanguageChoice();
    // Sets the marks without asking the owner.
    void ShowChecks(const std::vector<bool>& checked);

protected:
    void OnCheckToggled(const wxTreeItemId& item) override;

private:
    LanguageChoiceOwner* owner = nullptr;
    bool changingChecks = false;
};

} // namespace varek
