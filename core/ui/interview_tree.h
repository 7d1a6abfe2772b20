// InterviewTree, the Dialog Editor's tree of the interview's pages, variables and nested pages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/treectrl.h>

#include "core/ui/drag_drop_tree.h"

namespace varek {

// Dialog Editor: the interview's pages, their variables and the pages nested in variables.
// Item info: kind kPage with the TemplatePart, kind kVariable with the TemplateGroup.
class InterviewTree : public DragDropTree {
public:
    static constexpr int kNone = 0;
    static constexpr int kPage = 2;
    static constexpr int kVariable = 6;
    // Controls of the owner that follow the selection.
    enum {
        kIdNewVariable = 1011,
        kIdDelete = 1016,
        kIdPaste = 1017,
        kIdEdit = 1175,
        kIdCopy = 1177
    };

    InterviewTree(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = kDefaultStyle);
    ~InterviewTree() override;

    // `doc` and `templateTree` (the editor's working copy of the interview) are borrowed.
    void SetData(TemplateDocument* doc, TemplateTree* templateTree);
    TemplateTree* GetTemplateTree() const { return templateTree; }
    // kPage for a page, kVariable for a variable or separator, kNone otherwise.
    int GetItemKind(const wxTreeItemId& item) const;
    // Binds every item to the model object at its place, from the root down.
    void RebindItemData();

    // The model side of the drops (the tree side follows in the drop).
    bool MoveVariableAfter(const wxTreeItemId& target, const wxTreeItemId& dragged);
    bool MoveVariableIntoPage(const wxTreeItemId& page, const wxTreeItemId& dragged);
    bool MovePageAfter(const wxTreeItemId& target, const wxTreeItemId& dragged);

private:
    class DropTarget;
    // The template tree that holds the page of `item`: the tree's own for a top-level page, else
    // the nested tree of the variable above it.
    TemplateTree* TemplateTreeOfPage(const wxTreeItemId& item) const;
    void OnSelChanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);

    TemplateDocument* doc = nullptr;
    TemplateTree* templateTree = nullptr;
    std::unique_ptr<DropTarget> target;
};

} // namespace varek
