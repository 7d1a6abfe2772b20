// The Field List's tree of a register's card fields: renumbered, checked and moved by dragging.
#include "core/ui/register_field_tree.h"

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

// --- Field List

class RegisterFieldTree::DropTarget : public TreeDropTarget {
public:
    explicit DropTarget(RegisterFieldTree& owner) : owner(owner) {}

    DropEffect OnDragOver(DragDropTree& tree, const wxTreeItemId& item,
                          DropEffect proposed) override
    {
        const TreeDragContext& context = TreeDragContext::Get();
        if (context.GetSourceTree() != &owner || &tree != &owner) {
            return DropEffect::None;
        }
        if (!item.IsOk()) {
            tree.SetDropHighlight(item);
            return proposed;
        }
        // The card's first two fields never move, and nothing goes between them.
        if (GetTreeItemInfo(tree, context.GetDraggedItem()).value < 2 ||
            GetTreeItemInfo(tree, item).value == 0) {
            return DropEffect::None;
        }
        tree.SetDropHighlight(item);
        return proposed;
    }

    bool OnDrop(DragDropTree& tree, const wxTreeItemId& target, DropEffect) override
    {
        const wxTreeItemId dragged = TreeDragContext::Get().GetDraggedItem();
        const int from = static_cast<int>(GetTreeItemInfo(tree, dragged).value);
        const int onto = static_cast<int>(GetTreeItemInfo(tree, target).value);
        if (from < 2 || onto == 0 || !owner.MoveField(onto, from)) {
            return false;
        }
        const wxTreeItemId moved = InsertTreeItem(tree, tree.GetItemParent(target),
                                                  tree.GetItemText(dragged), target, -1, -1, {});
        SetItemChecked(tree, moved, IsItemChecked(tree, dragged));
        tree.Delete(dragged);
        tree.SelectItem(moved);
        owner.RenumberItems();
        return true;
    }

private:
    RegisterFieldTree& owner;
};

RegisterFieldTree::RegisterFieldTree(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : DragDropTree(parent, id, pos, size, style), target(std::make_unique<DropTarget>(*this))
{
    RegisterDropTarget(target.get());
    InitStateImages();
    Bind(wxEVT_TREE_SEL_CHANGED, &RegisterFieldTree::OnSelChanged, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &RegisterFieldTree::OnActivated, this);
}

RegisterFieldTree::~RegisterFieldTree()
{
    RegisterDropTarget(nullptr);
}

void RegisterFieldTree::RenumberItems()
{
    const std::vector<wxTreeItemId> items = GetTopItems(*this);
    for (size_t k = 0; k < items.size() && k < 30; ++k) {
        TreeItemInfo info = GetTreeItemInfo(*this, items[k]);
        info.value = static_cast<std::int64_t>(k);
        SetTreeItemInfo(*this, items[k], info);
    }
}

bool RegisterFieldTree::MoveField(int targetField, int draggedField)
{
    return doc && varek::MoveField(doc->body.interview, targetField, draggedField);
}

void RegisterFieldTree::OnSelChanged(wxTreeEvent& event)
{
    EnableOwnerControl(kIdEdit, true);
    event.Skip();
}

void RegisterFieldTree::OnActivated(wxTreeEvent& event)
{
    SendOwnerCommand(kIdEdit);
    event.Skip();
}

} // namespace varek
