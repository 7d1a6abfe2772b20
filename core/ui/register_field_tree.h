// RegisterFieldTree, the card fields of a register with check boxes, in the Field List.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/treectrl.h>

#include "core/ui/drag_drop_tree.h"

namespace varek {

// Field List of a register: the card's fields with check boxes, item value = the field's
// position 0 to 29 (its variable on page 0 of the interview).
class RegisterFieldTree : public DragDropTree {
public:
    enum { kIdEdit = 1175 };

    RegisterFieldTree(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = kDefaultStyle);
    ~RegisterFieldTree() override;

    void SetDocument(TemplateDocument* document) { doc = document; }
    // Values of the first 30 top-level items := 0 to 29 in order.
    void RenumberItems();
    // The model side of a drop: the field `dragged` goes after the field `target`.
    bool MoveField(int target, int dragged);

private:
    class DropTarget;
    void OnSelChanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);

    TemplateDocument* doc = nullptr;
    std::unique_ptr<DropTarget> target;
};

} // namespace varek
