// The dialog editor: the interview's pages and variables in a tree, edited, moved and checked,
// with its item pictures.
#include "interview/ui/dialog_editor.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "core/dialog_metrics.h"
#include "core/interview_view.h"
#include "core/piece_clipboard.h"
#include "core/program_dialogs.h"
#include "core/screen_facts.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/drag_drop_tree.h"
#include "core/ui/interview_tree.h"
#include "core/ui/line_entry_dialog.h"
#include "core/ui/window_placement.h"
#include "core/work_folders.h"
#include "interview/dialog_editing.h"
#include "interview/ui/variable_dialog.h"
#include "interview/variable_picker.h"
#include "platform/message_text.h"
#include "platform/messages.h"

namespace varek {

// This text marks a separator in the tree: ShowVariable puts it in place of a name, and
// DeleteVariable compares against it to choose its question.
const wxString DialogEditor::kSeparatorText = wxString::FromUTF8("•");

namespace {

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;
const wxColour kMaskColour(255, 0, 255);

// The ball is a circle of radius 5 around (8, 7), so it spans 3 to 13 across and 2 to 12 down and
// fits the 16 by 15 picture. ChangeLightness takes 100 as unchanged: 60 gives the darker rim, 160
// the lighter highlight towards the upper left.
void DrawBall(wxDC& dc, const wxColour& colour)
{
    dc.SetPen(wxPen(colour.ChangeLightness(60)));
    dc.SetBrush(wxBrush(colour));
    dc.DrawCircle(8, 7, 5);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour.ChangeLightness(160)));
    dc.DrawCircle(6, 5, 2);
}

// The four item pictures, drawn on the mask colour: a dotted line, a blue ball, a green ball
// with a small table beside it, a small window.
wxImageList* MakeItemImages()
{
    auto* images = new wxImageList(kImageWidth, kImageHeight, true, 4);
    // Pictures are added in the order of kind, so a picture's place in the list is its kImage
    // constant, and the items pass these constants as image numbers. A new picture needs the next
    // number, a case here and a higher loop limit.
    for (int kind = 0; kind < 4; ++kind) {
        wxBitmap bitmap(kImageWidth, kImageHeight);
        {
            // The inner block ends the DC's life before the mask is made and the bitmap is added,
            // because a bitmap must not still be selected into a DC when it is used elsewhere.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(kMaskColour));
            dc.Clear();
            switch (kind) {
            case DialogEditor::kImageSeparator:
                dc.SetPen(wxPen(wxColour(96, 96, 96)));
                for (int x = 1; x < 15; x += 3) {
                    dc.DrawRectangle(x, 6, 2, 2);
                }
                break;
            case DialogEditor::kImagePlain:
                DrawBall(dc, wxColour(40, 90, 210));
                break;
            case DialogEditor::kImageLinked:
                DrawBall(dc, wxColour(30, 160, 60));
                dc.SetPen(wxPen(wxColour(120, 80, 0)));
                dc.SetBrush(wxBrush(wxColour(240, 200, 60)));
                dc.DrawRectangle(10, 9, 6, 6);
                dc.DrawLine(10, 11, 16, 11);
                break;
            case DialogEditor::kImagePage:
                dc.SetPen(wxPen(wxColour(60, 60, 60)));
                dc.SetBrush(*wxWHITE_BRUSH);
                dc.DrawRectangle(1, 2, 14, 12);
                dc.SetBrush(wxBrush(wxColour(30, 70, 170)));
                dc.DrawRectangle(1, 2, 14, 4);
                break;
            }
        }
        // Pixels still in the mask colour turn transparent, so no picture may draw with that
        // colour. The bitmap takes ownership of the mask.
        bitmap.SetMask(new wxMask(bitmap, kMaskColour));
        images->Add(bitmap);
    }
    return images;
}

// The "larger interview dialogs" choice has an effect only on an unscaled screen.
bool OffersDefaultFontSize()
{
    return GetScreen().Scale() <= 1.0f && GetDialogs().Offers(ProgramDialog::LargeDialogs);
}

} // namespace

DialogEditor::DialogEditor(TemplateDocument* doc, const wxString& selectName,
                           const wxString& rootTable, const TemplateTree& templateTree,
                           wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Dialog Editor", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      rootTable(rootTable)
{
    Build(doc, templateTree);
    FillTree(selectName, false);
}

DialogEditor::DialogEditor(TemplateDocument* doc, StartFrom, const TemplateTree& templateTree,
                           wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Dialog Editor", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    Build(doc, templateTree);
    FillTree(wxString(), true);
}

DialogEditor::~DialogEditor() = default;

void DialogEditor::Build(TemplateDocument* document, const TemplateTree& templateTree)
{
    // doc is stored first because ReopenDatabase reads it. Edits are made to working, a copy of
    // the given tree, so a cancelled dialog leaves the caller's tree as it was.
    doc = document;
    ReopenDatabase();
    working = CopyInterviewTemplateTree(templateTree);

    // The larger tree goes with a scaled screen, where the font-size choice has no effect.
    const bool small = GetScreen().Scale() <= 1.0f;
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    group->GetStaticBox()->SetId(kIdGroup);
    tree = new InterviewTree(group->GetStaticBox(), kIdTree, wxDefaultPosition,
                             small ? wxSize(366, 296) : wxSize(418, 348));
    tree->SetFont(wxFont(wxFontInfo(wxSize(0, small ? 13 : 15)).FaceName("Tahoma")));
    // AssignImageList hands the list over to the tree, which deletes it; SetImageList would leave
    // that to the dialog.
    tree->AssignImageList(MakeItemImages());
    // The tree receives the address of working, so working must be filled before this and must
    // stay in place while the tree exists.
    tree->SetData(doc, &working);
    group->Add(tree, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto addButton = [&](int id, const char* text) {
        auto* button = new wxButton(this, id, text, wxDefaultPosition, wxSize(110, -1));
        buttons->Add(button, 0, wxBOTTOM, 5);
        return button;
    };
    addButton(kIdNewDialog, "New Dialog");
    addButton(kIdNewVariable, "New Variable");
    addButton(kIdEdit, "Edit");
    addButton(kIdDelete, "Delete");
    addButton(kIdCopy, "Copy");
    addButton(kIdPaste, "Paste");
    addButton(kIdTest, "Test")->Hide();
    buttons->AddStretchSpacer();
    auto* ok = addButton(wxID_OK, "OK");
    ok->SetDefault();
    addButton(wxID_CANCEL, "Cancel");

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(group, 1, wxEXPAND | wxALL, 10);
    body->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND);
    defaultFontSize =
        new wxCheckBox(this, kIdDefaultFontSize, "Use the default font size for the dialog boxes");
    top->Add(defaultFontSize, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    // This is settled before SetSizerAndFit, since a hidden check box takes no room in the fitted
    // size. OnOk looks at IsShown to tell whether the choice was offered.
    if (OffersDefaultFontSize()) {
        defaultFontSize->SetValue(GetScreen().Metrics().fontSize <= 8);
    } else {
        defaultFontSize->Hide();
    }
    SetSizerAndFit(top);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewDialog(); }, kIdNewDialog);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewVariable(); }, kIdNewVariable);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEdit(); }, kIdEdit);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kIdDelete);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopy(); }, kIdCopy);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPaste(); }, kIdPaste);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

UserTables DialogEditor::Database() const
{
    return UserTables::Of(doc);
}

void DialogEditor::ReopenDatabase()
{
    if (doc == nullptr) {
        return;
    }
    try {
        doc->ReopenDatabase();
    } catch (const std::exception&) {
        // Without the database the variables simply show as not linked.
    }
}

// --- the tree

void DialogEditor::FillTree(const wxString& selectName, bool fromPicker)
{
    // Pages are added in the order of working, each behind the last. Positions matter later:
    // GetSiblingIndex on an item is used directly as the index into parts or groups, so the items
    // must keep the order of working on each level.
    for (const auto& page : working.parts) {
        AddPageItems(wxTreeItemId(), wxTreeItemId(), false, *page);
    }
    FindWindow(kIdCopy)->Disable();
    UpdatePasteButton();
    for (int id : {kIdNewVariable, kIdDelete, kIdEdit}) {
        FindWindow(id)->Disable();
    }

    wxTreeItemId selected;
    // Only the variables of the top-level pages are searched, not those in nested dialogs. Of
    // several items with the same text the first wins, because selected is set only while it is
    // still invalid.
    if (!selectName.empty()) {
        for (const wxTreeItemId& pageItem : GetTopItems(*tree)) {
            for (const wxTreeItemId& item : GetChildItems(*tree, pageItem)) {
                if (!selected.IsOk() && tree->GetItemText(item) == selectName) {
                    selected = item;
                }
            }
        }
    } else if (fromPicker) {
        // The first item, parents before children, whose object the picker marked selected.
        std::vector<wxTreeItemId> pending = GetTopItems(*tree);
        // pending is a stack read from its back, so each group goes in reversed. With pages A (a1,
        // a2) and B it starts as B, A; taking A pushes a2, a1, and the visits run A, a1, a2, B.
        std::reverse(pending.begin(), pending.end());
        while (!pending.empty() && !selected.IsOk()) {
            const wxTreeItemId item = pending.back();
            pending.pop_back();
            const TemplateItem* format = tree->GetItemKind(item) == InterviewTree::kPage
                                             ? &PageOf(item)->format
                                             : &VariableOf(item)->format;
            if (ReadPickerFlags(*format).selected) {
                selected = item;
                break;
            }
            std::vector<wxTreeItemId> children = GetChildItems(*tree, item);
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
    if (selected.IsOk()) {
        for (wxTreeItemId p = GetParentItem(*tree, selected); p.IsOk();
             p = GetParentItem(*tree, p)) {
            tree->Expand(p);
        }
        tree->SelectItem(selected);
        tree->EnsureVisible(selected);
    }
}

// Adds a page with everything below it. The calls form a loop: AddVariableItems, AddVariableItem,
// ShowVariable and then this method again for each nested page, ending at variables without nested
// pages. The item keeps a plain pointer to page, so page must belong to working, not to a
// temporary. An invalid parent means the top level, and with first set, after is ignored.
wxTreeItemId DialogEditor::AddPageItems(const wxTreeItemId& parent, const wxTreeItemId& after,
                                        bool first, TemplatePart& page)
{
    const TreeItemInfo info{InterviewTree::kPage, 0, &page};
    const wxTreeItemId item =
        first ? InsertTreeItemFirst(*tree, parent, InterviewPageView(page).Name(), kImagePage,
                                    kImagePage, info)
              : InsertTreeItem(*tree, parent, InterviewPageView(page).Name(), after, kImagePage,
                               kImagePage, info);
    AddVariableItems(item, page);
    return item;
}

void DialogEditor::AddVariableItems(const wxTreeItemId& pageItem, TemplatePart& page)
{
    for (const auto& variable : page.groups) {
        AddVariableItem(pageItem, wxTreeItemId(), false, *variable);
    }
}

// The item goes in with no text and no pictures, because ShowVariable finds the page through the
// item's parent and so needs the item to be in the tree already.
wxTreeItemId DialogEditor::AddVariableItem(const wxTreeItemId& pageItem, const wxTreeItemId& after,
                                           bool first, TemplateGroup& variable)
{
    const TreeItemInfo info{InterviewTree::kVariable, 0, &variable};
    const wxTreeItemId item =
        first ? InsertTreeItemFirst(*tree, pageItem, wxString(), -1, -1, info)
              : InsertTreeItem(*tree, pageItem, wxString(), after, -1, -1, info);
    ShowVariable(item, variable);
    return item;
}

// Brings an item in line with its variable, whether the item is new or its variable was just
// edited. Nested page items are deleted and built again, so ids of items below this one are
// invalid afterwards, while item itself stays usable.
void DialogEditor::ShowVariable(const wxTreeItemId& item, TemplateGroup& variable)
{
    const wxTreeItemId pageItem = GetParentItem(*tree, item);
    const bool separator =
        variable.nested.GetCount() == 0 && VariableView(variable).Kind() == VariableKind::Separator;
    tree->SetItemText(item, separator ? kSeparatorText : VariableView(variable).Name());
    const int image = GetVariableImage(pageItem, variable);
    tree->SetItemImage(item, image, wxTreeItemIcon_Normal);
    tree->SetItemImage(item, image, wxTreeItemIcon_Selected);
    tree->DeleteChildren(item);
    for (const auto& page : variable.nested.parts) {
        AddPageItems(item, wxTreeItemId(), false, *page);
    }
}

// A variable with nested pages counts as linked when a table exists for its own name. One without
// is looked up by its name under the owner of its page, which is why the page item is needed.
int DialogEditor::GetVariableImage(const wxTreeItemId& pageItem,
                                   const TemplateGroup& variable) const
{
    if (variable.nested.GetCount() > 0) {
        return HasTableFor(Database(), VariableView(variable).Name()) ? kImageLinked : kImagePlain;
    }
    if (VariableView(variable).Kind() == VariableKind::Separator) {
        return kImageSeparator;
    }
    return GetLinkedTable(Database(), OwnerOfPage(pageItem), VariableView(variable).Name()).empty()
               ? kImagePlain
               : kImageLinked;
}

// Top-level pages belong to rootTable; a nested page belongs to the variable it hangs under. For a
// page under a variable Child the result is Child.
wxString DialogEditor::OwnerOfPage(const wxTreeItemId& pageItem) const
{
    const wxTreeItemId parent = GetParentItem(*tree, pageItem);
    const TemplateGroup* owner = parent.IsOk() ? VariableOf(parent) : nullptr;
    return owner ? VariableView(*owner).Name() : rootTable;
}

// Gives the list of pages that pageItem stands in: working itself at the top, else the nested tree
// of the variable above. The pointer leads into the working copy, so inserting or removing through
// it changes the result of the dialog. Callers check for null, which comes back when the parent is
// no variable.
TemplateTree* DialogEditor::LevelOfPage(const wxTreeItemId& pageItem)
{
    const wxTreeItemId parent = GetParentItem(*tree, pageItem);
    if (!parent.IsOk()) {
        return &working;
    }
    TemplateGroup* owner = VariableOf(parent);
    return owner ? &owner->nested : nullptr;
}

// The kind is tested before the cast because the cast itself checks nothing and would accept a
// variable's pointer as a page. Null tells the caller that the item is something else, and OnCopy
// chooses between page and variable that way.
TemplatePart* DialogEditor::PageOf(const wxTreeItemId& item) const
{
    return tree->GetItemKind(item) == InterviewTree::kPage
               ? static_cast<TemplatePart*>(GetTreeItemInfo(*tree, item).object)
               : nullptr;
}

TemplateGroup* DialogEditor::VariableOf(const wxTreeItemId& item) const
{
    return tree->GetItemKind(item) == InterviewTree::kVariable
               ? static_cast<TemplateGroup*>(GetTreeItemInfo(*tree, item).object)
               : nullptr;
}

// Turns a position in the model into a tree item by counting siblings. Page 1 and index 2 give the
// third variable of the second page under levelParent. An out-of-range position gives an invalid
// id, not an error.
wxTreeItemId DialogEditor::ItemAt(const wxTreeItemId& levelParent, PageIndex page,
                                  ItemIndex index) const
{
    const std::vector<wxTreeItemId> pages =
        levelParent.IsOk() ? GetChildItems(*tree, levelParent) : GetTopItems(*tree);
    if (page.value < 0 || page.value >= static_cast<int>(pages.size())) {
        return {};
    }
    const std::vector<wxTreeItemId> variables =
        GetChildItems(*tree, pages[static_cast<std::size_t>(page.value)]);
    return index.value >= 0 && index.value < static_cast<int>(variables.size())
               ? variables[static_cast<std::size_t>(index.value)]
               : wxTreeItemId();
}

// Returns true when the name is free and false, after selecting the existing variable and warning,
// when it is taken; the acceptName callbacks pass this on as their answer. The whole level of
// pageItem is searched, not just the page itself.
bool DialogEditor::RefuseTakenName(const wxTreeItemId& pageItem, const wxString& name)
{
    const TemplateTree* level = LevelOfPage(pageItem);
    const VariablePlace place = level ? FindVariableOnLevel(*level, name) : VariablePlace{};
    if (!place.Found()) {
        return true;
    }
    const wxTreeItemId existing = ItemAt(GetParentItem(*tree, pageItem), place.page, place.index);
    if (existing.IsOk()) {
        tree->Expand(GetParentItem(*tree, existing));
        tree->SelectItem(existing);
        tree->EnsureVisible(existing);
    }
    ShowMessage(
        wxString::Format(
            "There is already a variable named \"%s\" in these dialogs. "
            "Choose another name.",
            ValueForMessage(
                VariableView(*level->GetAt(place.page.value)->GetAt(place.index.value)).Name())),
        MessageKind::Warning);
    return false;
}

void DialogEditor::UpdatePasteButton()
{
    FindWindow(kIdPaste)->Enable(g_PieceClipboard.GetDialogSection()->GetCount() > 0);
}

// --- commands

void DialogEditor::OnNewDialog()
{
    wxTreeItemId selected = tree->GetSelectedItem();
    if (selected.IsOk() && tree->GetItemKind(selected) != InterviewTree::kPage) {
        selected = GetParentItem(*tree, selected);
        tree->SelectItem(selected);
    }
    LineEntryDialog dialog(" New Dialog", " Dialog Name", wxString(), this);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    wxString name = dialog.GetValue();
    name.Trim(false);
    if (name.empty()) {
        return;
    }
    TemplateTree* level = selected.IsOk() ? LevelOfPage(selected) : &working;
    if (level == nullptr) {
        return;
    }
    // The new page goes right behind the selected one: with the second page selected, sibling
    // index 1, it is inserted at 2. With nothing selected it goes in front of the top level at 0,
    // and the item is inserted first to match.
    const int index = selected.IsOk() ? GetSiblingIndex(*tree, selected) + 1 : 0;
    TemplatePart* page = level->parts.InsertAt(index, MakeNewPage(name));
    const wxTreeItemId item =
        AddPageItems(selected.IsOk() ? GetParentItem(*tree, selected) : wxTreeItemId(), selected,
                     !selected.IsOk(), *page);
    tree->RebindItemData();
    tree->SelectItem(item);
    tree->EnsureVisible(item);
}

void DialogEditor::OnNewVariable()
{
    const wxTreeItemId selected = tree->GetSelectedItem();
    const int kind = tree->GetItemKind(selected);
    if (kind == InterviewTree::kNone) {
        return;
    }
    const wxTreeItemId pageItem =
        kind == InterviewTree::kPage ? selected : GetParentItem(*tree, selected);
    TemplatePart* page = PageOf(pageItem);
    TemplateGroup* context = VariableOf(selected);
    if (page == nullptr) {
        return;
    }
    // A selected variable puts the new one behind it: sibling index 3 gives 4. A selected page
    // leaves context null, and the variable becomes the page's first.
    const int index = context ? GetSiblingIndex(*tree, selected) + 1 : 0;
    const wxString linkedTable =
        context ? GetLinkedTable(Database(), OwnerOfPage(pageItem), VariableView(*context).Name())
                : wxString();

    VariableDialog dialog(VariableFields{}, linkedTable, true, !linkedTable.empty(), &working,
                          context, this);
    dialog.listsFolder = g_WorkFolders.snippets.current;
    dialog.acceptName = [this, pageItem](const wxString& name) {
        return RefuseTakenName(pageItem, name);
    };
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    // The name choosers may have changed the user database.
    ReopenDatabase();
    const VariableFields& fields = dialog.GetFields();
    TemplateGroup* variable = page->groups.InsertAt(index, MakeVariable(fields));
    // A record gets nested pages: from its database table, or from the default dialog when
    // BuildNestedDialogFromTable returns false. This has to happen before AddVariableItem, which
    // reads the nested pages to build the items below.
    if (fields.kind == VariableKind::Record) {
        if (!BuildNestedDialogFromTable(*variable, Database())) {
            CreateDefaultNestedDialog(*variable);
        }
    } else if (fields.kind == VariableKind::CheckBoxes ||
               fields.kind == VariableKind::RadioButtons) {
        SplitOptions(*variable);
    }
    const wxTreeItemId item = AddVariableItem(pageItem, context ? selected : wxTreeItemId(),
                                              context == nullptr, *variable);
    tree->RebindItemData();
    tree->Expand(pageItem);
    tree->SelectItem(item);
    tree->EnsureVisible(item);
}

void DialogEditor::OnEdit()
{
    const wxTreeItemId selected = tree->GetSelectedItem();
    switch (tree->GetItemKind(selected)) {
    case InterviewTree::kPage:
        RenameDialog(selected);
        break;
    case InterviewTree::kVariable:
        EditVariable(selected);
        break;
    default:
        break;
    }
}

void DialogEditor::RenameDialog(const wxTreeItemId& item)
{
    TemplatePart* page = PageOf(item);
    LineEntryDialog dialog(" Dialog", " Dialog Name", InterviewPageView(*page).Name(), this);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    InterviewPageEdit(*page).SetName(dialog.GetValue());
    tree->SetItemText(item, InterviewPageView(*page).Name());
}

void DialogEditor::EditVariable(const wxTreeItemId& item)
{
    TemplateGroup* variable = VariableOf(item);
    const wxTreeItemId pageItem = GetParentItem(*tree, item);
    const wxString linkedTable =
        GetLinkedTable(Database(), OwnerOfPage(pageItem), VariableView(*variable).Name());
    // A record offers its own name without the digits at its end, so Child2 offers Child; other
    // kinds offer the linked table, which may be empty.
    const wxString offered = VariableView(*variable).Kind() == VariableKind::Record
                                 ? StripTrailingDigits(VariableView(*variable).Name())
                                 : linkedTable;
    const wxString oldKey = VariableNameKey(VariableView(*variable).Name());

    VariableDialog dialog(ReadVariableFields(*variable), offered, false, !linkedTable.empty(),
                          &working, nullptr, this);
    dialog.listsFolder = g_WorkFolders.snippets.current;
    // The variable being edited is itself on the level, so without the comparison with oldKey
    // keeping its name would count as taken. oldKey can be captured by reference because dialog is
    // destroyed before it.
    dialog.acceptName = [this, pageItem, &oldKey](const wxString& name) {
        return VariableNameKey(name) == oldKey || RefuseTakenName(pageItem, name);
    };
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    ReopenDatabase();
    const VariableFields& fields = dialog.GetFields();
    // The fields are stored first, since the steps below work on the variable itself. ShowVariable
    // comes after them so that it shows the new nested pages, and RebindItemData last, once the
    // tree has its final shape.
    StoreVariableFields(*variable, fields);
    if (fields.kind == VariableKind::Record) {
        RefreshNestedDialog(*variable, Database());
    } else if (fields.kind == VariableKind::CheckBoxes ||
               fields.kind == VariableKind::RadioButtons) {
        SplitOptions(*variable);
    }
    ShowVariable(item, *variable);
    tree->RebindItemData();
}

void DialogEditor::OnDelete()
{
    const wxTreeItemId selected = tree->GetSelectedItem();
    switch (tree->GetItemKind(selected)) {
    case InterviewTree::kPage:
        DeleteDialog(selected);
        break;
    case InterviewTree::kVariable:
        DeleteVariable(selected);
        break;
    default:
        break;
    }
}

namespace {

// The item to select once `item` is gone: the next sibling, else the previous one, else the
// parent (invalid at the top with nothing left).
wxTreeItemId NeighbourOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    wxTreeItemId next = tree.GetNextSibling(item);
    if (!next.IsOk()) {
        next = tree.GetPrevSibling(item);
    }
    return next.IsOk() ? next : GetParentItem(tree, item);
}

} // namespace

void DialogEditor::DeleteDialog(const wxTreeItemId& item)
{
    if (AskQuestion("Do you want to delete this dialog?", QuestionButtons::YesNo) != Answer::Yes) {
        return;
    }
    TemplateTree* level = LevelOfPage(item);
    if (level == nullptr) {
        return;
    }
    // The neighbour and the sibling index are read while the item is still in the tree; after
    // Delete its id can no longer be used. RemoveAt and Delete must go together, or later sibling
    // indexes would point at the wrong page.
    const wxTreeItemId neighbour = NeighbourOf(*tree, item);
    level->parts.RemoveAt(GetSiblingIndex(*tree, item));
    tree->Delete(item);
    pageDeleted = true;
    tree->RebindItemData();
    SelectAfterDeletion(neighbour);
}

void DialogEditor::DeleteVariable(const wxTreeItemId& item)
{
    const wxString question = tree->GetItemText(item) == kSeparatorText
                                  ? "Do you want to delete the separator?"
                                  : "Do you want to delete this variable?";
    if (AskQuestion(question, QuestionButtons::YesNo) != Answer::Yes) {
        return;
    }
    const wxTreeItemId pageItem = GetParentItem(*tree, item);
    TemplatePart* page = PageOf(pageItem);
    if (page == nullptr) {
        return;
    }
    wxTreeItemId neighbour = NeighbourOf(*tree, item);
    // RemoveVariable reports whether it put a separator on a page left empty. The neighbour taken
    // above is then the page, so the separator's item, at index 0, replaces it.
    const bool separatorAdded = RemoveVariable(*page, GetSiblingIndex(*tree, item));
    tree->Delete(item);
    if (separatorAdded) {
        // No page is ever empty: the separator put on it gets its item and the selection.
        neighbour = AddVariableItem(pageItem, wxTreeItemId(), false, *page->GetAt(0));
    }
    tree->RebindItemData();
    SelectAfterDeletion(neighbour);
}

// An invalid neighbour means that the last top-level page is gone, since a deleted variable still
// has its page to fall back on. New Dialog is not disabled here, and OnNewDialog then starts the
// tree again at index 0.
void DialogEditor::SelectAfterDeletion(const wxTreeItemId& neighbour)
{
    if (neighbour.IsOk()) {
        tree->SelectItem(neighbour);
        tree->EnsureVisible(neighbour);
        return;
    }
    tree->UnselectAll();
    for (int id : {kIdNewVariable, kIdDelete, kIdEdit, kIdCopy}) {
        FindWindow(id)->Disable();
    }
}

void DialogEditor::OnCopy()
{
    const wxTreeItemId selected = tree->GetSelectedItem();
    // A page goes to the clipboard as a section, a variable as a paragraph. With neither selected
    // nothing is copied and Paste keeps its state.
    if (const TemplatePart* page = PageOf(selected)) {
        g_PieceClipboard.SetDialogSection(*page);
    } else if (const TemplateGroup* variable = VariableOf(selected)) {
        g_PieceClipboard.SetDialogParagraph(*variable);
    } else {
        return;
    }
    FindWindow(kIdPaste)->Enable();
}

void DialogEditor::OnPaste()
{
    // The selection decides what is pasted: a page takes the clipboard's section behind it, a
    // variable the clipboard's paragraph. The selection is not moved here, so after pasting twice
    // behind index 1 the second copy stands at 2 and the first at 3.
    const wxTreeItemId selected = tree->GetSelectedItem();
    const int kind = tree->GetItemKind(selected);
    if (kind == InterviewTree::kPage) {
        TemplateTree* level = LevelOfPage(selected);
        if (level == nullptr) {
            return;
        }
        TemplatePart* page = PastePage(*level, GetSiblingIndex(*tree, selected) + 1,
                                       *g_PieceClipboard.GetDialogSection());
        AddPageItems(GetParentItem(*tree, selected), selected, false, *page);
    } else if (kind == InterviewTree::kVariable) {
        const wxTreeItemId pageItem = GetParentItem(*tree, selected);
        TemplateTree* level = LevelOfPage(pageItem);
        TemplatePart* page = PageOf(pageItem);
        if (level == nullptr || page == nullptr) {
            return;
        }
        TemplateGroup* variable = PasteVariable(*level, *page, GetSiblingIndex(*tree, selected) + 1,
                                                *g_PieceClipboard.GetDialogParagraph());
        AddVariableItem(pageItem, selected, false, *variable);
    } else {
        return;
    }
    tree->RebindItemData();
}

void DialogEditor::OnOk()
{
    if (defaultFontSize->IsShown() && GetDialogs().Offers(ProgramDialog::LargeDialogs)) {
        GetDialogs().ApplyLargeDialogs(defaultFontSize->GetValue() ? DialogSize::Larger
                                                                   : DialogSize::Normal);
    }
    FinishDialog(*this, wxID_OK);
}

// --- the interview's way in

namespace {

// Any result but OK gives no outcome, and the edited copy goes away with the editor. On OK the
// tree is taken out while the editor still exists, since the editor is a local of the caller.
std::optional<DefineOutcome> RunEditor(DialogEditor& editor)
{
    if (editor.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    DefineOutcome outcome;
    outcome.pageDeleted = editor.IsPageDeleted();
    outcome.tree = editor.TakeTemplateTree();
    return outcome;
}

} // namespace

std::optional<DefineOutcome> DefineButtonEditor::Edit(TemplateDocument* document,
                                                      const wxString& selectName,
                                                      const wxString& rootTable,
                                                      const TemplateTree& templateTree,
                                                      WindowPlacement parent)
{
    DialogEditor editor(document, selectName, rootTable, templateTree, WindowOf(parent));
    return RunEditor(editor);
}

// The name argument is ignored: the item to select comes from the picker's flags in the tree,
// which the copy made in Build must therefore carry over.
std::optional<DefineOutcome> DefineButtonEditor::EditFromPicker(TemplateDocument* document,
                                                                const wxString&,
                                                                const TemplateTree& templateTree,
                                                                WindowPlacement parent)
{
    DialogEditor editor(document, DialogEditor::kFromPicker, templateTree, WindowOf(parent));
    return RunEditor(editor);
}

} // namespace varek
