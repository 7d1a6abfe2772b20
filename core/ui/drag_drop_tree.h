// DragDropTree, the tree control with item info, check boxes and drag and drop that the
// program's tree editors build on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/treectrl.h>

class wxImageList;

namespace varek {

class TemplateGroup;
class TemplatePart;
class TemplateTree;
class TemplateDocument;

// What a tree item stands for. The kind of an item lives here, never in its image.
struct TreeItemInfo {
    int kind = 0;
    std::int64_t value = 0;
    void* object = nullptr;
};

class TreeItemData : public wxTreeItemData {
public:
    explicit TreeItemData(const TreeItemInfo& info) : info(info) {}
    TreeItemInfo info;
};

// The item's info (all zero when it has none); setting replaces it.
TreeItemInfo GetTreeItemInfo(const wxTreeCtrl& tree, const wxTreeItemId& item);
void SetTreeItemInfo(wxTreeCtrl& tree, const wxTreeItemId& item, const TreeItemInfo& info);

// Inserts one item under `parent` (the hidden root when not valid) after `insertAfter` (at the
// end when not valid), with its text, images and info, and returns it.
wxTreeItemId InsertTreeItem(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text,
                            const wxTreeItemId& insertAfter, int selectedImage, int image,
                            const TreeItemInfo& info);
// The same, as the first child of `parent`.
wxTreeItemId InsertTreeItemFirst(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text,
                                 int selectedImage, int image, const TreeItemInfo& info);

// The images of `item` of `source`, for its copy in `target`. A target without images is lent
// the source's image list. Without an image list in the source both images are -1 (none) and
// the result is false.
bool GetDraggedItemImages(wxTreeCtrl& source, const wxTreeItemId& item, wxTreeCtrl& target,
                          int& image, int& selectedImage);

// Children of `parent` in order, and an item's index among its siblings (-1 when not found).
std::vector<wxTreeItemId> GetChildItems(const wxTreeCtrl& tree, const wxTreeItemId& parent);
int GetSiblingIndex(const wxTreeCtrl& tree, const wxTreeItemId& item);
// The item's parent, invalid for a top-level item (whose parent is the hidden root).
wxTreeItemId GetParentItem(const wxTreeCtrl& tree, const wxTreeItemId& item);
// The top-level items in order.
std::vector<wxTreeItemId> GetTopItems(const wxTreeCtrl& tree);
// Copies every child of `from` (text, images, check state, info) under `to`, at any depth.
void CopyChildItems(wxTreeCtrl& tree, const wxTreeItemId& from, const wxTreeItemId& to);

// Check boxes as state images: 0 unchecked, 1 checked.
wxImageList* MakeCheckBoxImages();
bool IsItemChecked(const wxTreeCtrl& tree, const wxTreeItemId& item);
void SetItemChecked(wxTreeCtrl& tree, const wxTreeItemId& item, bool checked);

enum class DropEffect { None, Copy, Move };

// The effect every tree offers: move while Shift is held, copy otherwise. Every drop moves.
DropEffect DragEffect(bool shiftDown);

class DragDropTree;

// The one drag of the program: the tree it started in and the dragged item. The item is
// forgotten the moment it leaves its tree, so that nobody deletes it a second time.
class TreeDragContext {
public:
    static TreeDragContext& Get();

    bool IsActive() const { return source != nullptr; }
    DragDropTree* GetSourceTree() const { return source; }
    // Invalid once the item was deleted (a drop that moved it).
    wxTreeItemId GetDraggedItem() const { return item; }
    DragDropTree* GetTreeUnderPointer() const { return over; }
    DropEffect GetEffect() const { return effect; }

private:
    friend class DragDropTree;
    DragDropTree* source = nullptr;
    wxTreeItemId item;
    DragDropTree* over = nullptr;
    DropEffect effect = DropEffect::None;
};

// What a tree does with drags over it and drops onto it.
class TreeDropTarget {
public:
    virtual ~TreeDropTarget() = default;
    // `item` lies under the pointer (invalid: none). The default gives it the drop highlight
    // and offers `proposed`; returning None refuses (no highlight, no scrolling).
    virtual DropEffect OnDragOver(DragDropTree& tree, const wxTreeItemId& item,
                                  DropEffect proposed);
    // The drop onto the drop-highlighted item `target` (never invalid: a drop without a
    // highlighted item is ignored before it gets here). True when something moved.
    virtual bool OnDrop(DragDropTree& tree, const wxTreeItemId& target, DropEffect effect) = 0;
    // The pointer left the tree: its highlight is removed.
    virtual void OnDragLeave(DragDropTree& tree);
};

// The tree of the program's dialogs: items with info, optional check boxes (a click on the box
// toggles it without moving the selection; Space toggles the selected one), and dragging of
// items onto the drop target of the tree under the pointer, with automatic scrolling near the
// edges. Labels are edited only where the owner creates the tree with wxTR_EDIT_LABELS.
class DragDropTree : public wxTreeCtrl {
public:
    static constexpr long kDefaultStyle =
        wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN;

    DragDropTree(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = kDefaultStyle);
    ~DragDropTree() override;

    // Drops onto this tree go to `target` (borrowed; null: the tree takes no drops).
    void RegisterDropTarget(TreeDropTarget* target) { dropTarget = target; }
    TreeDropTarget* GetTreeDropTarget() const { return dropTarget; }

    // Gives the items check boxes.
    void InitStateImages();
    bool HasCheckBoxes() const { return checkBoxes; }
    // Toggles the check box as a click on it does.
    void ToggleCheck(const wxTreeItemId& item);

    // The selected item; invalid when there is none (never the hidden root).
    wxTreeItemId GetSelectedItem() const;

    // Every item deleted, the hidden root kept.
    void DeleteAllTopItems();
    // The hidden root, made when missing.
    wxTreeItemId GetHiddenRoot();

    // The drop-highlighted item (invalid: none).
    wxTreeItemId GetDropHighlight() const { return dropHighlight; }
    void SetDropHighlight(const wxTreeItemId& item);

    // A drag, as the mouse drives it: started on an item, moved over a point of the screen,
    // ended there (or cancelled). Each is public so that the owner's keyboard and tests drive
    // it the same way. FinishDrag returns whether the drop moved something.
    void StartDrag(const wxTreeItemId& item);
    void DragTo(const wxPoint& screenPoint, bool shiftDown);
    bool FinishDrag(const wxPoint& screenPoint, bool shiftDown);
    void CancelDrag();
    bool IsDragging() const;

    // Scrolls by one line or column when `screenPoint` is within 10 pixels of an edge.
    void AutoScroll(const wxPoint& screenPoint);

protected:
    // A check box changed by the user.
    virtual void OnCheckToggled(const wxTreeItemId& item);
    // Sends the command `id` to the owning dialog, as its button would.
    void SendOwnerCommand(int id);
    // Enables or disables the owning dialog's control `id` when it exists.
    void EnableOwnerControl(int id, bool enable);

private:
    void OnBeginDrag(wxTreeEvent& event);
    void OnDeleteItem(wxTreeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // The family's tree under the screen point, or null.
    DragDropTree* TreeAt(const wxPoint& screenPoint);
    void EndDrag();

    TreeDropTarget* dropTarget = nullptr;
    wxTreeItemId dropHighlight;
    bool checkBoxes = false;
    bool captured = false;
};

} // namespace varek
