// The Dialog Editor's tree of pages and variables: filled from the interview, and variables
// and pages dragged to new places.
#include "core/ui/interview_tree.h"
#include "core/interview_view.h"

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

// --- Dialog Editor

namespace {

// The item two levels up, none for a top-level item and for its children.
wxTreeItemId GrandparentOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    return GetParentItem(tree, GetParentItem(tree, item));
}

// A new item after `target` under its parent with the text and images of `dragged`, its
// children copied under it; `dragged` is deleted.
wxTreeItemId MoveTreeItem(DragDropTree& tree, const wxTreeItemId& target,
                          const wxTreeItemId& dragged)
{
    int image = -1;
    int selectedImage = -1;
    GetDraggedItemImages(tree, dragged, tree, image, selectedImage);
    const wxTreeItemId moved =
        InsertTreeItem(tree, tree.GetItemParent(target), tree.GetItemText(dragged), target,
                       selectedImage, image, GetTreeItemInfo(tree, dragged));
    tree.SetItemState(moved, tree.GetItemState(dragged));
    CopyChildItems(tree, dragged, moved);
    tree.Delete(dragged);
    return moved;
}

} // namespace

class InterviewTree::DropTarget : public TreeDropTarget {
public:
    explicit DropTarget(InterviewTree& owner) : owner(owner) {}

    DropEffect OnDragOver(DragDropTree& tree, const wxTreeItemId& item,
                          DropEffect proposed) override
    {
        const TreeDragContext& context = TreeDragContext::Get();
        if (context.GetSourceTree() != &owner || &tree != &owner) {
            return DropEffect::None; // pages and variables move only inside their own editor
        }
        if (!item.IsOk()) {
            tree.SetDropHighlight(item);
            return proposed;
        }
        const wxTreeItemId dragged = context.GetDraggedItem();
        if (GrandparentOf(tree, dragged) != GrandparentOf(tree, item) ||
            (owner.GetItemKind(dragged) == kPage && owner.GetItemKind(item) != kPage)) {
            return DropEffect::None;
        }
        tree.SetDropHighlight(item);
        return proposed;
    }

    bool OnDrop(DragDropTree& tree, const wxTreeItemId& target, DropEffect) override
    {
        const wxTreeItemId dragged = TreeDragContext::Get().GetDraggedItem();
        const int from = owner.GetItemKind(dragged);
        const int onto = owner.GetItemKind(target);
        wxTreeItemId result = target;
        if (dragged == target) {
            // dropped onto itself: nothing moves
        } else if (from == kVariable && onto == kVariable) {
            if (owner.MoveVariableAfter(target, dragged)) {
                result = MoveTreeItem(tree, target, dragged);
            }
        } else if (from == kVariable && onto == kPage) {
            if (owner.MoveVariableIntoPage(target, dragged)) {
                int image = -1;
                int selectedImage = -1;
                GetDraggedItemImages(tree, dragged, tree, image, selectedImage);
                result = InsertTreeItemFirst(tree, target, tree.GetItemText(dragged), selectedImage,
                                             image, {});
                CopyChildItems(tree, dragged, result);
                tree.Delete(dragged);
            }
        } else if (from == kPage && onto == kPage) {
            if (owner.MovePageAfter(target, dragged)) {
                result = MoveTreeItem(tree, target, dragged);
            }
        }
        tree.SelectItem(result);
        owner.RebindItemData();
        return true;
    }

private:
    InterviewTree& owner;
};

InterviewTree::InterviewTree(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : DragDropTree(parent, id, pos, size, style), target(std::make_unique<DropTarget>(*this))
{
    RegisterDropTarget(target.get());
    Bind(wxEVT_TREE_SEL_CHANGED, &InterviewTree::OnSelChanged, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &InterviewTree::OnActivated, this);
}

InterviewTree::~InterviewTree()
{
    RegisterDropTarget(nullptr);
}

void InterviewTree::SetData(TemplateDocument* document, TemplateTree* pages)
{
    doc = document;
    templateTree = pages;
}

int InterviewTree::GetItemKind(const wxTreeItemId& item) const
{
    const int kind = GetTreeItemInfo(*this, item).kind;
    return kind == kPage || kind == kVariable ? kind : kNone;
}

namespace {

void BindPages(wxTreeCtrl& tree, const wxTreeItemId& parent, const TemplateTree& templateTree);

void BindVariables(wxTreeCtrl& tree, const wxTreeItemId& pageItem, const TemplatePart& page)
{
    const std::vector<wxTreeItemId> items = GetChildItems(tree, pageItem);
    for (size_t k = 0; k < items.size() && static_cast<int>(k) < page.groups.GetSize(); ++k) {
        TemplateGroup* variable = page.groups.GetAt(static_cast<int>(k));
        SetTreeItemInfo(tree, items[k], {InterviewTree::kVariable, 0, variable});
        if (variable->nested.GetCount() > 0) {
            BindPages(tree, items[k], variable->nested);
        }
    }
}

void BindPages(wxTreeCtrl& tree, const wxTreeItemId& parent, const TemplateTree& templateTree)
{
    const std::vector<wxTreeItemId> items = GetChildItems(tree, parent);
    for (size_t k = 0; k < items.size() && static_cast<int>(k) < templateTree.GetCount(); ++k) {
        TemplatePart* page = templateTree.GetAt(static_cast<int>(k));
        SetTreeItemInfo(tree, items[k], {InterviewTree::kPage, 0, page});
        BindVariables(tree, items[k], *page);
    }
}

} // namespace

void InterviewTree::RebindItemData()
{
    if (templateTree) {
        BindPages(*this, GetRootItem(), *templateTree);
    }
}

TemplateTree* InterviewTree::TemplateTreeOfPage(const wxTreeItemId& item) const
{
    const wxTreeItemId parent = GetParentItem(*this, item);
    if (!parent.IsOk()) {
        return templateTree;
    }
    auto* variable = static_cast<TemplateGroup*>(GetTreeItemInfo(*this, parent).object);
    return variable ? &variable->nested : nullptr;
}

bool InterviewTree::MoveVariableAfter(const wxTreeItemId& targetItem, const wxTreeItemId& dragged)
{
    auto* targetPage =
        static_cast<TemplatePart*>(GetTreeItemInfo(*this, GetParentItem(*this, targetItem)).object);
    auto* sourcePage =
        static_cast<TemplatePart*>(GetTreeItemInfo(*this, GetParentItem(*this, dragged)).object);
    return targetPage && sourcePage &&
           varek::MoveVariableAfter(*targetPage, GetSiblingIndex(*this, targetItem), *sourcePage,
                                    GetSiblingIndex(*this, dragged));
}

bool InterviewTree::MoveVariableIntoPage(const wxTreeItemId& page, const wxTreeItemId& dragged)
{
    auto* targetPage = static_cast<TemplatePart*>(GetTreeItemInfo(*this, page).object);
    auto* sourcePage =
        static_cast<TemplatePart*>(GetTreeItemInfo(*this, GetParentItem(*this, dragged)).object);
    return targetPage && sourcePage &&
           varek::MoveVariableIntoPage(*targetPage, *sourcePage, GetSiblingIndex(*this, dragged));
}

bool InterviewTree::MovePageAfter(const wxTreeItemId& targetItem, const wxTreeItemId& dragged)
{
    TemplateTree* targetTree = TemplateTreeOfPage(targetItem);
    TemplateTree* sourceTree = TemplateTreeOfPage(dragged);
    return targetTree && sourceTree &&
           varek::MovePageAfter(*targetTree, GetSiblingIndex(*this, targetItem), *sourceTree,
                                GetSiblingIndex(*this, dragged));
}

void InterviewTree::OnSelChanged(wxTreeEvent& event)
{
    for (const int id : {kIdNewVariable, kIdDelete, kIdEdit, kIdCopy}) {
        EnableOwnerControl(id, true);
    }
    const int kind = GetItemKind(event.GetItem());
    if (kind == kPage) {
        EnableOwnerControl(kIdPaste, g_PieceClipboard.GetDialogSection()->GetCount() > 0);
    } else if (kind == kVariable) {
        const VariableView copied(*g_PieceClipboard.GetDialogParagraph());
        if (copied.Kind() != VariableKind::Separator) { // a copied separator leaves Paste as it was
            EnableOwnerControl(kIdPaste, !copied.Name().empty());
        }
    }
    event.Skip();
}

void InterviewTree::OnActivated(wxTreeEvent& event)
{
    if (GetItemKind(event.GetItem()) == kVariable) {
        SendOwnerCommand(kIdEdit);
    }
    event.Skip();
}

} // namespace varek
