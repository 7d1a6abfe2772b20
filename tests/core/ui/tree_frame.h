// A shown frame holding one of the program's trees, for the tree tests.
#pragma once

#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include "core/interview_view.h"
#include "core/template_model.h"
#include "tests/support/tree_test_util.h"

namespace varek::testing {

// A shown frame holding one tree of the family.
template <class Tree> class TreeFrame {
public:
    explicit TreeFrame(wxSize size = wxSize(300, 400))
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Tree", wxPoint(20, 20), size);
        tree = new Tree(frame, 1002);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(tree, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        Pump();
    }
    ~TreeFrame()
    {
        frame->Destroy();
        Pump();
    }

    wxFrame* frame;
    Tree* tree;
};

inline std::vector<wxString> Labels(const wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    std::vector<wxString> labels;
    for (const wxTreeItemId& item : GetChildItems(tree, parent)) {
        labels.push_back(tree.GetItemText(item));
    }
    return labels;
}

// The captions of a page's variables, in order.
inline std::vector<wxString> Captions(const TemplatePart& page)
{
    std::vector<wxString> captions;
    for (const auto& variable : page.groups) {
        captions.push_back(VariableView(*variable).Name());
    }
    return captions;
}

} // namespace varek::testing
