// The variable picker: its tree of groups and variables with their images, and the field
// text it gives.
#include "editor/ui/variable_picker_dialog.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "core/define_editor.h"
#include "core/interview_view.h"
#include "core/program_dialogs.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/drag_drop_tree.h"
#include "core/ui/text_box_height.h"
#include "core/ui/window_placement.h"
#include "databases/user_tables.h"
#include "editor/option_switches.h"
#include "editor/ui/structure_editor_dialog.h"
#include "language/template_interpreter.h"
#include "render/document_renderer.h"

namespace varek {

namespace {

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

// The colour that tells the three groups apart, shared by a group and its items.
wxColour ImageColour(PickerImage image)
{
    // There is no default case, so a compiler can point out a new PickerImage value that has no
    // colour; Unused falls through to the grey below.
    switch (image) {
    case PickerImage::BuiltInGroup:
    case PickerImage::BuiltInItem:
        return wxColour(214, 120, 20);
    case PickerImage::DialogGroup:
    case PickerImage::DialogVariable:
        return wxColour(40, 90, 200);
    case PickerImage::ComputationGroup:
    case PickerImage::ComputationItem:
        return wxColour(30, 150, 60);
    case PickerImage::LinkedVariable:
        return wxColour(140, 50, 170);
    case PickerImage::Unused:
        break;
    }
    return wxColour(128, 128, 128);
}

bool IsGroupImage(PickerImage image)
{
    return image == PickerImage::BuiltInGroup || image == PickerImage::DialogGroup ||
           image == PickerImage::ComputationGroup;
}

// Groups are folders, variables small cards; a linked variable's card carries a chain link.
wxBitmap DrawImage(PickerImage image)
{
    wxBitmap bitmap(kImageWidth, kImageHeight, 24);
    {
        // The drawing context stands in a block of its own, so that it has let go of the bitmap
        // before the bitmap is returned.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxColour colour = ImageColour(image);
        // ChangeLightness leaves a colour alone at 100: 60 gives the darker outline, 160 further
        // down the pale face of a card.
        dc.SetPen(wxPen(colour.ChangeLightness(60)));
        dc.SetBrush(wxBrush(colour));
        if (IsGroupImage(image)) {
            // The folder's tab covers rows 2 to 4 and its front rows 4 to 13; the shared row joins
            // them into one shape.
            dc.DrawRectangle(1, 2, 7, 3);
            dc.DrawRectangle(1, 4, 14, 10);
        } else {
            dc.SetBrush(wxBrush(colour.ChangeLightness(160)));
            dc.DrawRectangle(3, 1, 11, 13);
            dc.SetPen(wxPen(colour, 2));
            for (int y : {5, 8, 11}) {
                dc.DrawLine(5, y, 12, y);
            }
            if (image == PickerImage::LinkedVariable) {
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                // The two rings cover columns 0 to 6 and 4 to 10. Their overlap of three columns
                // makes them look linked, and the transparent brush keeps the card visible through
                // them.
                dc.DrawEllipse(0, 8, 7, 5);
                dc.DrawEllipse(4, 8, 7, 5);
            }
        }
    }
    return bitmap;
}

wxImageList* MakeImages()
{
    auto* images = new wxImageList(kImageWidth, kImageHeight, false, 8);
    // The images go in by rising enum value, so that a PickerImage cast to int is its index in the
    // list. Unused gets a picture too, since leaving a value out would shift the later ones.
    for (int i = 0; i <= static_cast<int>(PickerImage::LinkedVariable); ++i) {
        images->Add(DrawImage(static_cast<PickerImage>(i)));
    }
    return images;
}

bool IsDialogVariableImage(PickerImage image)
{
    // These two kinds of item carry a TemplateGroup in their tree info; VariableOf relies on this
    // test before it casts.
    return image == PickerImage::DialogVariable || image == PickerImage::LinkedVariable;
}

// The large layout follows a dialog font taller than 16 pixels.
bool UsesLargeFont()
{
    // A font of exactly 16 pixels still gets the small layout, one of 17 the large.
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().GetHeight() > 16;
}

// Saves the main frame's direct-access state, clears it, and puts it back however the
// expansion ends.
class DirectAccessOff {
public:
    // The old state is read in the initialiser, before the body switches it off; read afterwards,
    // Off would be put back instead.
    DirectAccessOff() : saved(GetOptionSwitches().GetDirectAccessState())
    {
        GetOptionSwitches().SetDirectAccessState(DirectAccessState::Off);
    }
    ~DirectAccessOff() { GetOptionSwitches().SetDirectAccessState(saved); }
    // A copy would put the state back a second time, perhaps after someone else had changed it, so
    // copying is ruled out.
    DirectAccessOff(const DirectAccessOff&) = delete;
    DirectAccessOff& operator=(const DirectAccessOff&) = delete;

private:
    DirectAccessState saved;
};

} // namespace

// --- the tree

VariablePickerTree::VariablePickerTree(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxTreeCtrl(parent, id, wxDefaultPosition, size,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE |
                     wxBORDER_SUNKEN)
{
    // AssignImageList hands the list over to the tree, which deletes it; SetImageList would leave
    // that to this class.
    AssignImageList(MakeImages());
}

void VariablePickerTree::Fill(const std::vector<PickerNode>& roots)
{
    // Existing items go first, so Fill can be called again after an edit. The nodes hang from an
    // unnamed root that the tree's style hides, which makes the groups look like the top level.
    DeleteAllItems();
    AddRoot(wxString());
    AddNodes(GetRootItem(), roots);
}

void VariablePickerTree::AddNodes(const wxTreeItemId& parent, const std::vector<PickerNode>& nodes)
{
    for (const PickerNode& node : nodes) {
        const int image = static_cast<int>(node.image);
        // The image number is given twice, as the picture and as the info's kind. ImageOf reads
        // the kind back, and all questions about what an item is rest on it.
        const wxTreeItemId item = InsertTreeItem(*this, parent, node.text, wxTreeItemId(), image,
                                                 image, TreeItemInfo{image, 0, node.variable});
        AddNodes(item, node.children);
    }
}

PickerImage VariablePickerTree::ImageOf(const wxTreeItemId& item) const
{
    return static_cast<PickerImage>(GetTreeItemInfo(*this, item).kind);
}

TemplateGroup* VariablePickerTree::VariableOf(const wxTreeItemId& item) const
{
    // The stored object is cast without a check of its type, so the image decides first; built-in
    // items, computation items and groups give null.
    return IsDialogVariableImage(ImageOf(item))
               ? static_cast<TemplateGroup*>(GetTreeItemInfo(*this, item).object)
               : nullptr;
}

bool VariablePickerTree::IsVariableItem(const wxTreeItemId& item) const
{
    // An invalid item gives false, which lets OnSelectVariable and OnListSelChange pass an empty
    // selection straight in.
    return item.IsOk() && IsPickerVariableImage(ImageOf(item));
}

bool VariablePickerTree::IsGroupItem(const wxTreeItemId& item) const
{
    return item.IsOk() && IsGroupImage(ImageOf(item));
}

wxString VariablePickerTree::DottedName(const wxTreeItemId& item) const
{
    // Walks upwards and inserts each name at the front, so the outermost comes first. For an item
    // C under B under A in the dialog group, the ancestors are A, B; the group is left out because
    // its image is not a dialog variable's.
    std::vector<wxString> ancestors;
    for (wxTreeItemId up = GetParentItem(*this, item); up.IsOk(); up = GetParentItem(*this, up)) {
        if (IsDialogVariableImage(ImageOf(up))) {
            ancestors.insert(ancestors.begin(), GetItemText(up));
        }
    }
    return GetDottedName(ancestors, GetItemText(item));
}

wxTreeItemId VariablePickerTree::GroupOf(const wxTreeItemId& item) const
{
    // Climbs until there is no parent left, so the last item reached is the group at the top. An
    // item already at the top is its own group.
    wxTreeItemId group = item;
    for (wxTreeItemId up = GetParentItem(*this, item); up.IsOk(); up = GetParentItem(*this, up)) {
        group = up;
    }
    return group;
}

wxTreeItemId VariablePickerTree::GetSelectedItem() const
{
    // The hidden root is treated as no selection: it was added without tree info, so its image
    // means nothing.
    const wxTreeItemId item = GetSelection();
    return item.IsOk() && item != GetRootItem() ? item : wxTreeItemId();
}

namespace {

PickerFlags FlagsOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    // An item without children is recorded as not expanded, whatever the control says of it.
    return {tree.ItemHasChildren(item) && tree.IsExpanded(item), tree.IsSelected(item),
            tree.IsVisible(item)};
}

} // namespace

void VariablePickerTree::SaveTreeState(TemplateDocument& doc)
{
    PickerTreeState state;
    const std::vector<wxTreeItemId> roots = GetTopItems(*this);
    // Dialog variables at every depth keep their flags in their own format items.
    std::function<void(const wxTreeItemId&)> saveVariables = [&](const wxTreeItemId& parent) {
        // Goes down through every child, also below items that hold no variable, so that a dialog
        // variable at any depth is reached.
        for (const wxTreeItemId& child : GetChildItems(*this, parent)) {
            if (TemplateGroup* variable = VariableOf(child)) {
                WritePickerFlags(variable->format, FlagsOf(*this, child));
            }
            saveVariables(child);
        }
    };
    // Stops at the shorter of the tree and the fixed number of groups the state has room for.
    for (size_t r = 0; r < roots.size() && r < state.size(); ++r) {
        state[r].flags = FlagsOf(*this, roots[r]);
        for (const wxTreeItemId& child : GetChildItems(*this, roots[r])) {
            // Each direct child gets an entry, dialog variables included, so that entry i belongs
            // to child i. RestoreTreeState depends on that when it looks children up by position.
            state[r].children.push_back(FlagsOf(*this, child));
        }
        saveVariables(roots[r]);
    }
    WritePickerState(doc.body.pageSetup, state);
}

void VariablePickerTree::RestoreTreeState(TemplateDocument& doc)
{
    const PickerTreeState state = ReadPickerState(doc.body.pageSetup);
    const std::vector<wxTreeItemId> roots = GetTopItems(*this);
    // Groups are matched by position, and only as many as both sides have.
    const size_t count = std::min(roots.size(), state.size());

    // Expanding is a pass of its own, done before any scrolling, so that the rows are in their
    // final places when EnsureVisible runs.
    std::function<void(const wxTreeItemId&)> expandVariables = [&](const wxTreeItemId& parent) {
        for (const wxTreeItemId& child : GetChildItems(*this, parent)) {
            const TemplateGroup* variable = VariableOf(child);
            if (variable != nullptr && ReadPickerFlags(variable->format).expanded &&
                ItemHasChildren(child)) {
                Expand(child);
            }
            expandVariables(child);
        }
    };
    for (size_t r = 0; r < count; ++r) {
        if (state[r].flags.expanded && ItemHasChildren(roots[r])) {
            Expand(roots[r]);
        }
        expandVariables(roots[r]);
    }

    // The selection is only noted during the pass and made at the end. If several items are marked
    // as selected, the first in tree order wins, as the control takes a single selection.
    wxTreeItemId selected;
    const auto show = [&](const wxTreeItemId& item, const PickerFlags& flags) {
        if (flags.visible) {
            EnsureVisible(item);
        }
        if (flags.selected && !selected.IsOk()) {
            selected = item;
        }
    };
    // Serves the levels below a group's direct children; the direct ones are handled in the loop
    // that follows, where the position is known.
    std::function<void(const wxTreeItemId&)> showVariables = [&](const wxTreeItemId& parent) {
        for (const wxTreeItemId& child : GetChildItems(*this, parent)) {
            if (const TemplateGroup* variable = VariableOf(child)) {
                show(child, ReadPickerFlags(variable->format));
            }
            showVariables(child);
        }
    };
    for (size_t r = 0; r < count; ++r) {
        show(roots[r], state[r].flags);
        const std::vector<wxTreeItemId> children = GetChildItems(*this, roots[r]);
        for (size_t i = 0; i < children.size(); ++i) {
            if (const TemplateGroup* variable = VariableOf(children[i])) {
                show(children[i], ReadPickerFlags(variable->format));
                showVariables(children[i]);
            } else if (i < state[r].children.size()) {
                // Items without a variable of their own (built-in and computation) are
                // restored by position, under whichever root they stand.
                show(children[i], state[r].children[i]);
            }
        }
    }
    // Done last, so that the selected item is the one left in view after the other scrolling.
    // Selecting it also sends the tree's selection event.
    if (selected.IsOk()) {
        SelectItem(selected);
        EnsureVisible(selected);
    }
}

// --- the dialog

VariablePickerDialog::VariablePickerDialog(TemplateDocument* document, int pickerMode,
                                           wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Current Variables", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      doc(document), mode(pickerMode)
{
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(MakeTreeBox(), 0, wxEXPAND | wxRIGHT, 8);
    body->Add(MakeFormColumn(), 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, 8);
    top->Add(MakeButtons(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);

    // The text of the chosen entry, not its row, goes to LetterCaseMode, so a changed wording must
    // be known there too. The list exists only once MakeFormColumn has run.
    for (const char* entry : {"As Is", "Upper Case", "Lower Case", "Sentence Case", "Title Case"}) {
        letterCaseList->Append(entry);
    }
    FillModificationList(PreviewKind::Other);

    // The handlers must be bound before the tree is built: restoring the selection sends an event,
    // and OnSelectVariable answers it by filling the boxes.
    BindControls();
    BuildTree();
    CentreOnParent();
}

wxSizer* VariablePickerDialog::MakeTreeBox()
{
    const bool large = UsesLargeFont();
    const wxSize treeSize = large ? wxSize(314, 292) : wxSize(310, 277);
    auto* treeBox = new wxStaticBoxSizer(new wxStaticBox(this, kIdTreeBox, wxString()), wxVERTICAL);
    tree = new VariablePickerTree(treeBox->GetStaticBox(), kIdTree, treeSize);
    // The font is asked for by pixel height, 15 or 13; the width of 0 leaves the proportions to
    // the font.
    tree->SetFont(wxFont(wxFontInfo(wxSize(0, large ? 15 : 13)).FaceName("Tahoma")));
    treeBox->Add(tree, 1, wxEXPAND | wxALL, 2);
    return treeBox;
}

wxSizer* VariablePickerDialog::MakeFormColumn()
{
    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* variableSizer = new wxStaticBoxSizer(wxVERTICAL, this, " Variable  ");
    variableBox = new wxTextCtrl(variableSizer->GetStaticBox(), kIdVariable, wxString(),
                                 wxDefaultPosition, wxSize(300, -1));
    variableSizer->Add(variableBox, 0, wxEXPAND | wxALL, 4);
    right->Add(variableSizer, 0, wxEXPAND | wxBOTTOM, 4);

    right->Add(MakeFormLists(), 1, wxEXPAND | wxBOTTOM, 4);

    auto* valueSizer = new wxStaticBoxSizer(wxVERTICAL, this, " Variable Value ");
    // The box is 44 pixels high or more: where MultiLineBoxLeastHeight gives a larger number, that
    // one is used.
    valueBox = new wxTextCtrl(valueSizer->GetStaticBox(), kIdValue, wxString(), wxDefaultPosition,
                              wxSize(-1, std::max(44, MultiLineBoxLeastHeight(*this))),
                              wxTE_READONLY | wxTE_MULTILINE);
    valueSizer->Add(valueBox, 0, wxEXPAND | wxALL, 4);
    right->Add(valueSizer, 0, wxEXPAND | wxBOTTOM, 4);
    auto* promptSizer = new wxStaticBoxSizer(wxVERTICAL, this, " Prompt ");
    promptBox = new wxTextCtrl(
        promptSizer->GetStaticBox(), kIdPrompt, wxString(), wxDefaultPosition,
        wxSize(-1, std::max(44, MultiLineBoxLeastHeight(*this))), wxTE_READONLY | wxTE_MULTILINE);
    promptSizer->Add(promptBox, 0, wxEXPAND | wxALL, 4);
    right->Add(promptSizer, 0, wxEXPAND);
    return right;
}

wxSizer* VariablePickerDialog::MakeFormLists()
{
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto* modificationSizer = new wxStaticBoxSizer(wxVERTICAL, this, " Modification");
    modificationList = new wxListBox(modificationSizer->GetStaticBox(), kIdModification,
                                     wxDefaultPosition, wxSize(190, 150));
    modificationSizer->Add(modificationList, 1, wxEXPAND | wxALL, 4);
    lists->Add(modificationSizer, 1, wxEXPAND | wxRIGHT, 4);
    auto* caseSizer = new wxStaticBoxSizer(wxVERTICAL, this, " Case");
    caseList =
        new wxListBox(caseSizer->GetStaticBox(), kIdCase, wxDefaultPosition, wxSize(120, 150));
    for (const wxString& entry : GrammaticalCaseEntries()) {
        caseList->Append(entry);
    }
    // All seven cases in view at once: the row of lists takes their height (a row of the list
    // is the text's height and a few pixels of padding).
    const int caseRows = static_cast<int>(caseList->GetCount());
    // With seven rows and a character height of 16 this is 7 * 24 + 8 = 176 pixels; at a height of
    // 12 it comes to 148, so the least height of 150 applies.
    caseList->SetMinSize(
        wxSize(120, std::max(150, caseRows * (caseList->GetCharHeight() + 8) + 8)));
    caseSizer->Add(caseList, 1, wxEXPAND | wxALL, 4);
    lists->Add(caseSizer, 1, wxEXPAND | wxRIGHT, 4);
    auto* letterCaseSizer = new wxStaticBoxSizer(wxVERTICAL, this, " Letter Case");
    letterCaseList = new wxListBox(letterCaseSizer->GetStaticBox(), kIdLetterCase,
                                   wxDefaultPosition, wxSize(130, 150));
    letterCaseSizer->Add(letterCaseList, 1, wxEXPAND | wxALL, 4);
    lists->Add(letterCaseSizer, 1, wxEXPAND);
    return lists;
}

wxSizer* VariablePickerDialog::MakeButtons()
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    editButton = new wxButton(this, kIdEdit, "Edit...");
    buttons->Add(editButton, 0, wxRIGHT, 6);
    auto* settings = new wxButton(this, kIdSettings, "Settings");
    // The button stays in place but is greyed when the program offers no settings dialog;
    // OnSettings asks the same question again.
    settings->Enable(GetDialogs().Offers(ProgramDialog::Settings));
    buttons->Add(settings);
    buttons->AddStretchSpacer();
    okButton = new wxButton(this, wxID_OK, mode == kInsertMode ? "Insert" : "OK");
    okButton->SetDefault();
    buttons->Add(okButton, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    return buttons;
}

void VariablePickerDialog::BindControls()
{
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditVariable(); }, kIdEdit);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSettings(); }, kIdSettings);
    Bind(
        wxEVT_LISTBOX, [this](wxCommandEvent&) { OnListSelChange(); }, kIdModification);
    Bind(
        wxEVT_LISTBOX, [this](wxCommandEvent&) { OnListSelChange(); }, kIdLetterCase);
    Bind(
        wxEVT_LISTBOX, [this](wxCommandEvent&) { OnListSelChange(); }, kIdCase);
    // Answers typing only: the other handlers fill the box with ChangeValue, which sends no text
    // event, so the preview is not evaluated twice.
    variableBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnVariableTextChange(); });
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) { OnSelectVariable(); });
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &VariablePickerDialog::OnTreeActivated, this);
}

void VariablePickerDialog::BuildTree()
{
    tree->Fill(BuildPickerTree(*doc, UserTables::Of(doc)));
    tree->RestoreTreeState(*doc);
    // With a restored selection, the selection event has already filled the boxes. Without one no
    // such event comes, so the boxes are emptied and the buttons set here.
    if (!tree->GetSelectedItem().IsOk()) {
        OnSelectVariable();
    }
}

void VariablePickerDialog::UpdateButtons()
{
    const wxTreeItemId item = tree->GetSelectedItem();
    // Groups and everything under the built-in group cannot be edited. What remains are
    // computation items and dialog variables, the latter subject to the next test.
    bool canEdit = item.IsOk() && !tree->IsGroupItem(item) &&
                   tree->ImageOf(tree->GroupOf(item)) != PickerImage::BuiltInGroup;
    // The dialog editor is reached only when the program has installed one.
    if (canEdit && tree->VariableOf(item) != nullptr) {
        canEdit = GetInterviewDefineEditor() != nullptr;
    }
    editButton->Enable(canEdit);
    // In the other modes the button stays enabled, so the dialog can be closed with OK whatever is
    // selected.
    if (mode == kInsertMode) {
        okButton->Enable(item.IsOk() && !tree->IsGroupItem(item));
    }
}

void VariablePickerDialog::FillModificationList(PreviewKind valueKind)
{
    // The entries depend on the kind of value, so the list is made anew for each variable. The
    // other two lists keep their entries but lose their selection, since it belonged to the
    // previous variable.
    modificationList->Clear();
    for (const wxString& entry : ModificationEntries(valueKind)) {
        modificationList->Append(entry);
    }
    letterCaseList->SetSelection(wxNOT_FOUND);
    caseList->SetSelection(wxNOT_FOUND);
}

wxString VariablePickerDialog::EvaluatePreview(const wxString& fieldText)
{
    wxString expanded;
    {
        // Declared outside the try block, so the state is still off while an error is handled, and
        // is put back when the enclosing block ends.
        DirectAccessOff pause;
        try {
            DocumentRenderer renderer(*doc);
            TemplateInterpreter parser(&renderer);
            expanded = parser.ExpandText(fieldText);
        } catch (const std::exception&) {
            // A field that cannot be expanded shows this word as its value; the error does not
            // leave the preview, so half-typed field text does not disturb the dialog.
            expanded = "ERROR";
        }
    }
    return CleanPreviewText(expanded);
}

void VariablePickerDialog::OnSelectVariable()
{
    const wxTreeItemId item = tree->GetSelectedItem();
    wxString fieldText;
    wxString preview;
    wxString prompt;
    PreviewKind valueKind = PreviewKind::Other;
    // For a group or an empty selection the texts keep their empty values, so the boxes are
    // cleared and the result with them.
    if (tree->IsVariableItem(item)) {
        const wxString name = tree->DottedName(item);
        // Written as "As Is" until a letter case is chosen: a name shown with a capital would
        // otherwise ask for sentence case and lower-case the rest of the value.
        fieldText = BuildFieldText(wxString(), ApplyLetterCase(name, kAsIs));
        prompt = FindPrompt(doc->body.interview, name);
        // Evaluated before the kind is determined, because VariableValueKind takes the preview as
        // one of its inputs.
        preview = EvaluatePreview(fieldText);
        valueKind = VariableValueKind(doc->body.interview, name, preview);
    }
    variableBox->ChangeValue(fieldText);
    valueBox->ChangeValue(PreviewBoxText(preview, false));
    promptBox->ChangeValue(prompt);
    FillModificationList(valueKind);
    // The result follows each change of the boxes, so OnOK and OnTreeActivated have nothing left
    // to collect.
    result = fieldText;
    UpdateButtons();
}

void VariablePickerDialog::OnListSelChange()
{
    const wxTreeItemId item = tree->GetSelectedItem();
    if (!tree->IsVariableItem(item)) {
        variableBox->ChangeValue(wxString());
        valueBox->ChangeValue(wxString());
        result.clear();
        return;
    }
    const int letterCase = letterCaseList->GetSelection();
    // The field is built afresh from the tree item and the three lists, not from the text in the
    // box. Choices therefore do not pile up, and text typed by hand is replaced as soon as a list
    // is used.
    const wxString name = ApplyLetterCase(
        tree->DottedName(item),
        letterCase != wxNOT_FOUND ? LetterCaseMode(letterCaseList->GetString(letterCase)) : kAsIs);
    const int modification = modificationList->GetSelection();
    const int caseRow = caseList->GetSelection();
    // A list without a selection contributes an empty string, so the three choices can be made in
    // any order and left out freely.
    const wxString prefix = BuildFieldPrefix(
        modification != wxNOT_FOUND ? modificationList->GetString(modification) : wxString(),
        caseRow != wxNOT_FOUND ? caseList->GetString(caseRow) : wxString());
    const wxString fieldText = BuildFieldText(prefix, name);
    variableBox->ChangeValue(fieldText);
    valueBox->ChangeValue(PreviewBoxText(EvaluatePreview(fieldText), true));
    result = fieldText;
}

void VariablePickerDialog::OnVariableTextChange()
{
    // Typed text becomes the result as it stands, whether or not it matches the selected item. The
    // lists and the tree selection are left alone.
    const wxString fieldText = variableBox->GetValue();
    valueBox->ChangeValue(fieldText.empty() ? wxString()
                                            : PreviewBoxText(EvaluatePreview(fieldText), true));
    result = fieldText;
}

void VariablePickerDialog::OnOK()
{
    if (mode == kInsertMode && !okButton->IsEnabled()) {
        return; // Enter on a group inserts nothing
    }
    // The state is read from the live tree controls, so it must be saved before the dialog is
    // finished.
    tree->SaveTreeState(*doc);
    FinishDialog(*this, wxID_OK);
}

void VariablePickerDialog::OnCancel()
{
    // Cancel also keeps which items are open and selected, for the next opening. Changes already
    // made through Edit stay in the document.
    tree->SaveTreeState(*doc);
    FinishDialog(*this, wxID_CANCEL);
}

void VariablePickerDialog::OnTreeActivated(wxTreeEvent& event)
{
    // An item with children opens or closes on activation even in insert mode; Skip lets the tree
    // do that itself.
    if (mode != kInsertMode || tree->ItemHasChildren(event.GetItem())) {
        event.Skip(); // opens or closes
        return;
    }
    // A leaf acts as Insert; an empty group's field text is empty and inserts nothing.
    tree->SaveTreeState(*doc);
    FinishDialog(*this, wxID_OK);
}

void VariablePickerDialog::OnEditVariable()
{
    const wxTreeItemId item = tree->GetSelectedItem();
    if (!item.IsOk() || !editButton->IsEnabled()) {
        return;
    }
    // Both editors end in BuildTree, which restores the tree from what the document holds. Without
    // saving first, it would come back as it was at the last save.
    tree->SaveTreeState(*doc);
    // The item's group decides, not the item itself, since a computation item holds no
    // TemplateGroup to go by.
    if (tree->ImageOf(tree->GroupOf(item)) == PickerImage::ComputationGroup) {
        EditComputationVariable(tree->GetItemText(item));
    } else if (TemplateGroup* variable = tree->VariableOf(item)) {
        EditDialogVariable(*variable);
    }
}

void VariablePickerDialog::EditComputationVariable(const wxString& name)
{
    const std::optional<std::uint32_t> code = FindComputationDefinition(
        doc->body.templateText, name, doc->templateType, doc->registerRecordId);
    // A name without a definition in the template text has no piece to open, so nothing happens.
    if (!code) {
        return;
    }
    bool accepted = false;
    // When set, this function takes the place of the structure editor and its answer counts as the
    // user's. The last argument of Run below tells that dialog that the picker opened it.
    if (runStructureEditor) {
        accepted = runStructureEditor(*doc, *code, this);
    } else {
        accepted = StructureEditorDialog::Run(this, doc, *code, true) == wxID_OK;
    }
    // When the editor was cancelled, the tree and the change mark stay as they are.
    if (!accepted) {
        return;
    }
    MarkDocumentChanged();
    // Rendering gathers the computation variables the tree lists.
    DocumentRenderer(*doc).RenderHtml(PageKind::Design);
    BuildTree();
}

void VariablePickerDialog::EditDialogVariable(TemplateGroup& variable)
{
    InterviewDefineEditor* editor = GetInterviewDefineEditor();
    if (editor == nullptr) {
        return;
    }
    // The editor is given the variable's name to start at and the whole dialog tree, and returns
    // an outcome with a tree of its own. No outcome means there is nothing to take over.
    const std::optional<DefineOutcome> outcome = editor->EditFromPicker(
        doc, VariableView(variable).Name(), doc->body.interview, PlaceOver(this));
    if (!outcome) {
        return;
    }
    // The document's dialog is replaced before the tree is refilled. Tree items hold plain
    // pointers to the dialog's groups, so the refill must follow the copy for them to point at the
    // present ones.
    doc->CopyDialogFrom(outcome->tree);
    MarkDocumentChanged();
    BuildTree();
}

void VariablePickerDialog::MarkDocumentChanged()
{
    // Counted as a change to save, so that closing the template asks about it.
    doc->MarkChanged();
    // Stays set through a later Cancel, because the edit is already in the document by then.
    changedDocument = true;
}

void VariablePickerDialog::OnSettings()
{
    // The first test keeps the settings dialog from being run where none is offered; a cancelled
    // one changes nothing here.
    if (!GetDialogs().Offers(ProgramDialog::Settings) ||
        !GetDialogs().RunSettingsDialog(*doc, PlaceOver(this))) {
        return;
    }
    // Settings can affect how a value is expanded, so the preview is worked out again. This also
    // starts the field text afresh from the selected item, dropping list choices and typed text.
    OnSelectVariable();
}

} // namespace varek
