// The template library dialog: the tree of folders and templates or registers, the searchable
// list, and new, copy, paste, rename, move and delete.
#include "databases/ui/template_library_dialog.h"

#include <algorithm>
#include <filesystem>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "core/template_document.h"
#include "core/template_windows.h"
#include "core/ui/line_entry_dialog.h"
#include "core/ui/window_placement.h"
#include "core/work_folders.h"
#include "databases/library_ops.h"
#include "databases/ui/libraries_dialog.h"
#include "databases/ui/remove_or_delete_dialog.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/registers_file.h"

namespace fs = std::filesystem;

namespace varek {

namespace {

// The copied template of Copy, for Paste: its file and its name.
struct CopiedTemplate {
    // The file is not read at Copy. Paste copies what this path holds at that time, so changes
    // saved in between are part of the copy.
    wxString path;
    wxString name;
};
// The buffer is static and so belongs to the process, not to one dialog: a template copied here
// can still be pasted after this dialog has closed and another was opened. It keeps its content
// until the next Copy replaces it.
std::optional<CopiedTemplate>& CopyBuffer()
{
    static std::optional<CopiedTemplate> buffer;
    return buffer;
}

// Gives an index into the image list that SetUpTreeImagesAndDrops fills, so the two orders must
// stay the same: closed folder, open folder, file, report. A kind without a case of its own gets
// the closed folder.
int ImageOfKind(int kind)
{
    switch (kind) {
    case kLibraryOpenFolder:
        return 1;
    case kLibraryTemplate:
        return 2;
    case kLibraryRegister:
        return 3;
    default:
        return 0;
    }
}

} // namespace

// --- drops -------------------------------------------------------------------------------------

class TemplateLibraryDialog::DropTarget : public TreeDropTarget {
public:
    explicit DropTarget(TemplateLibraryDialog& owner) : owner(owner) {}
    // Takes a drop just when the drag began in this same tree. Item ids have a meaning only within
    // their own control, so one from another tree could not be looked up here. The effect is
    // ignored: a drop is a move.
    bool OnDrop(DragDropTree& tree, const wxTreeItemId& target, DropEffect) override
    {
        auto& drag = TreeDragContext::Get();
        if (drag.GetSourceTree() != &tree || !drag.GetDraggedItem().IsOk()) {
            return false;
        }
        return owner.MoveItem(drag.GetDraggedItem(), target);
    }

private:
    // Not owned. The dialog owns this target through its dropTarget member, so the reference lives
    // long enough.
    TemplateLibraryDialog& owner;
};

// --- the dialog --------------------------------------------------------------------------------

TemplateLibraryDialog::TemplateLibraryDialog(wxWindow* parent, int requestedMode)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      mode((requestedMode == kRegistersMode || requestedMode == kRegistersDialog) ? kRegistersMode
                                                                                  : kTemplatesMode)
{
    // The initializer has folded kRegistersDialog into kRegistersMode and other unknown values
    // into kTemplatesMode, so the code below has two modes to tell apart.
    SetTitle(OwnTitle());
    templatesFolderExists = FolderExists(g_WorkFolders.templates.current);
    const bool registers = mode == kRegistersMode;

    // The order of the following calls matters. The columns create the controls that BindCommands
    // and the image setup dereference, the images must be in place before items use them, and the
    // library must be read before ShowTreeMode enables buttons from treeLoaded.
    InstallDefaultPrompts();
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(MakeTreeColumn(registers), 1, wxEXPAND | wxALL, 8);
    top->Add(MakeButtonColumn(registers), 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);
    SetUpTreeImagesAndDrops();
    BindCommands();
    OpenLibraryOrDisable();
    ShowTreeMode();
    // The first fit counted the list mode's controls, hidden now, as well: the window takes
    // the size of what it shows before it is placed, or it is centred as a taller window.
    GetSizer()->SetSizeHints(this);
    PlaceOverParent(*this, parent, GetSize());
}

// Sets the three questions that the editing commands ask through members instead of opening
// dialogs themselves. A cancelled name or delete question gives nullopt, a cancelled file choice
// an empty string, and the commands take both as a request to change nothing.
void TemplateLibraryDialog::InstallDefaultPrompts()
{
    askName = [this](const wxString& caption, const wxString& label,
                     const wxString& value) -> std::optional<wxString> {
        LineEntryDialog dlg(caption, label, value, this);
        if (dlg.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dlg.GetValue();
    };
    askRemoveOrDelete = [this](const wxString& text) -> std::optional<bool> {
        RemoveOrDeleteDialog dlg(this, text);
        if (dlg.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        // True means delete the file as well, false means remove the item from the tree alone.
        return dlg.deleteFlag;
    };
    askTemplateFile = [this](const wxString& folder) {
        // A Word document is what the command mostly takes: its filter is the one shown first.
        wxFileDialog dlg(this, "Choose a Template to Add", folder, wxString(),
                         "Word documents (*.docx, *.dotx)|*.docx;*.dotx|"
                         "Document Template (*.kvr)|*.kvr",
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        return dlg.ShowModal() == wxID_OK ? dlg.GetPath() : wxString();
    };
}

wxSizer* TemplateLibraryDialog::MakeTreeColumn(bool registers)
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, registers ? "Registers" : "Library");
    // The tree, the search edit, the list and the count share one frame. ShowTreeMode and
    // ShowListMode hide one set or the other, and the sizer gives hidden windows no space. With
    // the root hidden, several items can stand at the top level.
    tree = new DragDropTree(frame->GetStaticBox(), kIdTree, wxDefaultPosition, wxSize(380, 380),
                            wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_SINGLE | wxTR_EDIT_LABELS |
                                wxTR_NO_LINES | wxBORDER_SUNKEN);
    frame->Add(tree, 1, wxEXPAND | wxALL, 2);
    // wxLB_SORT orders the lines by itself, so a line number here is no index into flatEntries.
    // OnBnClickedOk therefore looks the chosen entry up by its name.
    flatList = new wxListBox(frame->GetStaticBox(), kIdFlatList, wxDefaultPosition,
                             wxSize(380, 340), 0, nullptr, wxLB_SINGLE | wxLB_SORT);
    search = new wxTextCtrl(frame->GetStaticBox(), kIdSearch);
    count = new wxStaticText(frame->GetStaticBox(), kIdCount, wxString());
    frame->Add(search, 0, wxEXPAND | wxALL, 2);
    frame->Add(flatList, 1, wxEXPAND | wxALL, 2);
    frame->Add(count, 0, wxALL, 2);
    left->Add(frame, 1, wxEXPAND);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    libraryName = new wxTextCtrl(this, kIdLibraryName, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxTE_READONLY);
    libraryName->SetForegroundColour(wxColour(0, 0, 0xBA));
    libraryName->SetBackgroundColour(*wxWHITE);
    nameRow->Add(libraryName, 1, wxEXPAND);
    if (!registers) {
        // Square, and never narrower than its label: a fixed width below the theme's padding
        // shows no label at all.
        auto* choose = new wxButton(this, kIdChooseLibrary, "...", wxDefaultPosition, wxDefaultSize,
                                    wxBU_EXACTFIT);
        choose->SetMinSize(wxSize(std::max(choose->GetBestSize().x, choose->GetBestSize().y), -1));
        nameRow->Add(choose, 0, wxLEFT, 4);
        choose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            LibrariesDialog libraries(this, g_WorkFolders.currentLibraryName);
            if (libraries.ShowModal() == wxID_OK) {
                // StoreTree writes to libraryFile, so it has to run before that changes, or the
                // old library's tree would go into the new library's file. InitTree then reads the
                // new file, and ShowTreeMode sets the buttons by whether that worked.
                StoreTree();
                libraryFile = libraries.resultFile;
                InitTree();
                ShowTreeMode();
            }
        });
    }
    left->Add(nameRow, 0, wxEXPAND | wxTOP, 4);
    return left;
}

// The registers mode leaves out Add Template, Copy, Paste and Find. FindWindow gives null for
// those ids, which is why the code that enables or relabels buttons tests its result.
wxSizer* TemplateLibraryDialog::MakeButtonColumn(bool registers)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto addButton = [&](int id, const wxString& label) {
        auto* b = new wxButton(this, id, label);
        column->Add(b, 0, wxEXPAND | wxBOTTOM, 4);
        return b;
    };
    addButton(wxID_OK, "OK");
    addButton(wxID_CANCEL, "Cancel");
    column->AddSpacer(10);
    addButton(kIdNew, registers ? "New Register" : "New Template");
    addButton(kIdNewFolder, "New Folder");
    if (!registers) {
        addButton(kIdAddTemplate, "Add Template");
    }
    addButton(kIdRename, "Rename");
    addButton(kIdDelete, "Delete");
    if (!registers) {
        addButton(kIdCopy, "Copy");
        addButton(kIdPaste, "Paste");
        column->AddSpacer(10);
        addButton(kIdList, "Find");
    }
    return column;
}

void TemplateLibraryDialog::SetUpTreeImagesAndDrops()
{
    auto* images = new wxImageList(16, 16, true, 4);
    for (const char* art :
         {wxART_FOLDER, wxART_FOLDER_OPEN, wxART_NORMAL_FILE, wxART_REPORT_VIEW}) {
        images->Add(wxArtProvider::GetBitmap(art, wxART_OTHER, wxSize(16, 16)));
    }
    // AssignImageList hands the list over to the tree, which deletes it; SetImageList would leave
    // that to the dialog.
    tree->AssignImageList(images);
    // The dialog owns the target and the tree gets a plain pointer to it, which the destructor has
    // to take back.
    dropTarget = std::make_unique<DropTarget>(*this);
    tree->RegisterDropTarget(dropTarget.get());
}

// Button events travel up from the button to the dialog, so binding here by id is enough, also for
// buttons that the registers mode does not create.
void TemplateLibraryDialog::BindCommands()
{
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedOk(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedCancel(); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedNew(); }, kIdNew);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedNewFolder(); }, kIdNewFolder);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedRename(); }, kIdRename);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedDelete(); }, kIdDelete);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedCopy(); }, kIdCopy);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedPaste(); }, kIdPaste);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedAddTemplate(); }, kIdAddTemplate);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedList(); }, kIdList);
    // Closing the window by its frame takes the same way as Cancel, so the tree is stored then
    // too.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnBnClickedCancel(); });
    // Typing filters the entries already in memory; the library files are not read again for it.
    search->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFilterList(); });
    flatList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnBnClickedOk(); });
    tree->Bind(wxEVT_TREE_SEL_CHANGED, &TemplateLibraryDialog::OnSelectionChanged, this);
    tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &TemplateLibraryDialog::OnBeginLabelEdit, this);
    tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &TemplateLibraryDialog::OnEndLabelEdit, this);
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &TemplateLibraryDialog::OnActivated, this);
}

void TemplateLibraryDialog::OpenLibraryOrDisable()
{
    // The registers mode opens its library whether or not the templates folder exists; the
    // templates mode needs that folder.
    if (templatesFolderExists || mode == kRegistersMode) {
        libraryFile = mode == kRegistersMode ? g_WorkFolders.FindFirstLibraryFile()
                                             : g_WorkFolders.GetLibraryFilePath(wxString());
        InitTree();
    } else {
        // ShowTreeMode runs right after this and sets the other buttons again from treeLoaded. It
        // does not touch the enabled state of kIdList, so Find stays disabled as set here.
        for (int id : {kIdNew, kIdNewFolder, kIdDelete, kIdRename, kIdAddTemplate, kIdList, kIdCopy,
                       kIdPaste}) {
            if (wxWindow* w = FindWindow(id)) {
                w->Disable();
            }
        }
    }
}

TemplateLibraryDialog::~TemplateLibraryDialog()
{
    // Members are destroyed before the base class destroys the child windows. Without this the
    // tree would outlive dropTarget and still point to it.
    if (tree) {
        tree->RegisterDropTarget(nullptr);
    }
}

// Empties the tree and fills it from libraryFile. treeLoaded becomes true only after a successful
// read, and it decides both whether StoreTree may write and which buttons work. A path with
// nothing at it gives an empty tree without a message, while a file that fails to read is
// reported.
void TemplateLibraryDialog::InitTree()
{
    tree->DeleteAllTopItems();
    // Tree items hold indexes into texts, so the two are cleared together.
    texts.clear();
    treeLoaded = false;
    LibraryTree model;
    // Anything under the library's name is read, so that what is not a library file is told.
    if (!libraryFile.empty() && PathExists(libraryFile)) {
        wxString error;
        if (ReadLibraryFile(libraryFile, model, &error)) {
            treeLoaded = true;
            // Kept as the state last known to be in the file; StoreTree compares against it to
            // find what others have added since.
            storedModel = model;
        } else {
            ShowMessage("The library could not be opened or saved.\n" + error, MessageKind::Error);
        }
    }
    FillTree(model);
    libraryName->SetValue(mode == kRegistersMode ? LibraryNameOfFile(FileNameOfPath(libraryFile))
                                                 : g_WorkFolders.currentLibraryName);
    const auto topItems = GetTopItems(*tree);
    if (!topItems.empty()) {
        tree->SelectItem(topItems.front());
    }
    // Called directly as well, because an empty tree has no selection to change and so raises no
    // event that would set the buttons.
    UpdateButtons(!tree->GetSelectedItem().IsOk());
}

// --- the model and the tree --------------------------------------------------------------------

wxTreeItemId TemplateLibraryDialog::InsertItem(const wxTreeItemId& parent,
                                               const wxTreeItemId& after, const LibraryItem& item,
                                               bool first)
{
    // The label lives in the tree, while folderText and extraText go into texts, with the index
    // kept in the item's info. Entries are appended and stay behind when an item is deleted, so
    // the indexes of the other items remain right. Children are left to the caller, and an invalid
    // parent means the top level.
    TreeItemInfo info;
    info.kind = item.kind;
    info.value = static_cast<std::int64_t>(texts.size());
    texts.push_back({item.folderText, item.extraText});
    const int image = ImageOfKind(item.kind);
    const wxTreeItemId root = parent.IsOk() ? parent : tree->GetHiddenRoot();
    if (first) {
        return InsertTreeItemFirst(*tree, root, item.label, image, image, info);
    }
    return InsertTreeItem(*tree, root, item.label, after, image, image, info);
}

void TemplateLibraryDialog::AddItemModel(const wxTreeItemId& parent, const LibraryItem& item,
                                         const wxTreeItemId& after, bool first)
{
    // The item goes in before its children, since they need its id as their parent. The recursion
    // then adds the subtree in the model's order.
    const wxTreeItemId id = InsertItem(parent, after, item, first);
    for (const LibraryItem& child : item.children) {
        AddItemModel(id, child, wxTreeItemId(), false);
    }
    // Expanding comes after the children, because an item without any cannot be expanded. A folder
    // stored as open but empty is therefore left as it is.
    if (item.kind == kLibraryOpenFolder && !item.children.empty()) {
        tree->Expand(id);
    }
}

void TemplateLibraryDialog::FillTree(const LibraryTree& model)
{
    for (const LibraryItem& item : model.items) {
        AddItemModel(wxTreeItemId(), item, wxTreeItemId(), false);
    }
}

// The reverse of AddItemModel: it gathers one item and its subtree from the tree and texts. The
// label is read from the control, so a rename in place is included without further bookkeeping.
void TemplateLibraryDialog::CollectItem(const wxTreeItemId& id, LibraryItem& out) const
{
    out.label = tree->GetItemText(id);
    out.kind = ItemKind(id);
    out.folderText = TextsOf(id).folderText;
    out.extraText = TextsOf(id).extraText;
    for (const wxTreeItemId& child : GetChildItems(*tree, id)) {
        LibraryItem item;
        CollectItem(child, item);
        out.children.push_back(std::move(item));
    }
}

LibraryTree TemplateLibraryDialog::BuildModel() const
{
    LibraryTree model;
    for (const wxTreeItemId& id : GetTopItems(*tree)) {
        LibraryItem item;
        CollectItem(id, item);
        model.items.push_back(std::move(item));
    }
    return model;
}

int TemplateLibraryDialog::ItemKind(const wxTreeItemId& item) const
{
    return GetTreeItemInfo(*tree, item).kind;
}

const TemplateLibraryDialog::ItemText&
TemplateLibraryDialog::TextsOf(const wxTreeItemId& item) const
{
    // Static, because the function returns a reference. An index outside texts ends here, and so
    // does a negative value, which the cast turns into a huge one. A reference into texts can
    // dangle once InsertItem appends, so callers copy the string they need.
    static const ItemText none;
    const auto index = static_cast<std::size_t>(GetTreeItemInfo(*tree, item).value);
    return index < texts.size() ? texts[index] : none;
}

// The path follows from the item's label, its folder text and its kind, so it changes with a
// rename. It can come back empty, and Delete and Copy test for that before they touch a file.
wxString TemplateLibraryDialog::ItemPath(const wxTreeItemId& item) const
{
    const TemplateFileKind kind = ItemKind(item) == kLibraryRegister
                                      ? TemplateFileKind::RegisterTemplate
                                      : TemplateFileKind::Template;
    return g_WorkFolders.GetTemplateFilePath(tree->GetItemText(item), TextsOf(item).folderText,
                                             kind);
}

// Works from three states: storedModel is what was last read or written here, onDisk is what the
// file holds now, and model is what the tree shows. With A stored, A and B on disk, and A and C in
// the tree, B came from elsewhere and is kept beside C. Without storedModel, an item removed here
// would look the same as one added there.
void TemplateLibraryDialog::StoreTree()
{
    // Only a tree that was read from its file goes back into it: a missing templates folder or
    // an unreadable file never has an empty tree stored over a library.
    if (!treeLoaded || libraryFile.empty()) {
        return;
    }
    // Another program may have added items to the same library since it was read here: they
    // are kept, not written over.
    LibraryTree model = BuildModel();
    LibraryTree onDisk;
    std::size_t added = 0;
    if (ReadLibraryFile(libraryFile, onDisk)) {
        added = MergeNewLibraryItems(storedModel, onDisk, model);
    }
    wxString error;
    if (!WriteLibraryFile(libraryFile, model, &error)) {
        ShowMessage("The library could not be opened or saved.\n" + error, MessageKind::Error);
        return;
    }
    // Moves the base of the next comparison to what was just written. After a failed write it
    // stays as it was, since the file was not brought up to date.
    storedModel = model;
    // Nothing came in from the file, so the tree already shows what was written and its item ids
    // stay valid.
    if (added == 0) {
        return;
    }
    // Rebuilding the tree makes the old item ids invalid, so the selection is remembered as labels
    // from the top down. A template Offer in the folder Sales gives Sales, Offer.
    std::vector<wxString> selectedPath;
    for (wxTreeItemId at = tree->GetSelectedItem(); at.IsOk() && at != tree->GetRootItem();
         at = tree->GetItemParent(at)) {
        selectedPath.insert(selectedPath.begin(), tree->GetItemText(at));
    }
    tree->DeleteAllTopItems();
    texts.clear();
    FillTree(model);
    wxTreeItemId select;
    std::vector<wxTreeItemId> level = GetTopItems(*tree);
    // Follows the labels one level at a time. Where one is not found the walk stops and the
    // deepest item reached is selected, and among equal labels on a level the first is taken.
    for (const wxString& label : selectedPath) {
        const auto found = std::find_if(level.begin(), level.end(), [&](const wxTreeItemId& id) {
            return tree->GetItemText(id) == label;
        });
        if (found == level.end()) {
            break;
        }
        select = *found;
        level = GetChildItems(*tree, select);
    }
    if (select.IsOk()) {
        tree->SelectItem(select);
    }
}

// --- buttons and views -------------------------------------------------------------------------

void TemplateLibraryDialog::UpdateButtons(bool disable)
{
    // The parameter says that nothing is selected. Delete and Rename need a selection and a loaded
    // tree, Copy also needs the item not to be a folder, and Paste needs a filled buffer but no
    // selection.
    const bool enabled = !disable && treeLoaded;
    for (int id : {kIdDelete, kIdRename}) {
        if (wxWindow* w = FindWindow(id)) {
            w->Enable(enabled);
        }
    }
    // In the list mode Copy and Paste stay disabled, as ShowListMode left them.
    if (wxWindow* copy = FindWindow(kIdCopy); copy && !listMode) {
        const wxTreeItemId item = tree->GetSelectedItem();
        copy->Enable(treeLoaded && item.IsOk() && !IsLibraryFolder(ItemKind(item)));
    }
    if (wxWindow* paste = FindWindow(kIdPaste); paste && !listMode) {
        paste->Enable(treeLoaded && CopyBuffer().has_value());
    }
}

void TemplateLibraryDialog::ShowTreeMode()
{
    // Cleared before UpdateButtons is called below, which passes over Copy and Paste while
    // listMode is set.
    listMode = false;
    if (wxWindow* list = FindWindow(kIdList)) {
        list->SetLabel("Find");
    }
    flatList->Hide();
    search->Hide();
    count->Hide();
    tree->Show();
    libraryName->Show(mode == kTemplatesMode);
    for (int id : {kIdNew, kIdNewFolder, kIdAddTemplate}) {
        if (wxWindow* w = FindWindow(id)) {
            // New items make sense only in a tree that was read from its file, as StoreTree writes
            // no other.
            w->Enable(treeLoaded);
        }
    }
    UpdateButtons(!tree->GetSelectedItem().IsOk());
    GetSizer()->Layout();
    Refresh();
    // The keys go to the tree: arrows choose a template, Enter opens it.
    tree->SetFocus();
}

void TemplateLibraryDialog::ShowListMode()
{
    listMode = true;
    if (wxWindow* list = FindWindow(kIdList)) {
        list->SetLabel("Library");
    }
    tree->Hide();
    libraryName->Hide();
    flatList->Show();
    search->Show();
    count->Show();
    // These commands work on the tree's selection, which is hidden now. kIdList is left out,
    // because that button, now labelled Library, leads back to the tree.
    for (int id : {kIdNew, kIdNewFolder, kIdAddTemplate, kIdDelete, kIdRename, kIdCopy, kIdPaste}) {
        if (wxWindow* w = FindWindow(id)) {
            w->Disable();
        }
    }
    ReadAllLibraries();
    GetSizer()->Layout();
    Refresh();
    search->SetFocus();
}

void TemplateLibraryDialog::OnBnClickedList()
{
    if (listMode) {
        ShowTreeMode();
    } else {
        ShowListMode();
    }
}

// Reads the library files anew each time the list is shown, so the entries come from the files and
// not from the tree. A library without a file is passed over silently, one that exists but fails
// to read is reported, and the loop goes on with the next in both cases.
void TemplateLibraryDialog::ReadAllLibraries()
{
    flatEntries.clear();
    // The current library first, then the others by name: the same name found in two
    // libraries always resolves the same way.
    auto libraries = g_WorkFolders.GetLibraries();
    // With Work as the current library, the order is Work, archive, Zeta: the current one goes
    // first and the rest compare without regard to case.
    std::sort(libraries.begin(), libraries.end(), [](const auto& a, const auto& b) {
        const bool ca = a.first == g_WorkFolders.currentLibraryName;
        const bool cb = b.first == g_WorkFolders.currentLibraryName;
        return ca != cb ? ca : a.first.CmpNoCase(b.first) < 0;
    });
    for (const auto& [name, folder] : libraries) {
        LibraryTree model;
        const wxString file = AsFolder(folder) + name + ".ltr";
        wxString error;
        if (ReadLibraryFile(file, model, &error)) {
            AppendLibraryEntries(flatEntries, ReadLibraryEntries(model, name), AsFolder(folder));
        } else if (PathExists(file)) {
            ShowMessage("The library could not be opened or saved.\n" + error, MessageKind::Error);
        }
    }
    // Filters at once, as the search edit may still hold text from the last time the list was
    // shown.
    OnFilterList();
}

void TemplateLibraryDialog::OnFilterList()
{
    const FilteredEntries found = FilterLibraryEntries(flatEntries, search->GetValue());
    wxArrayString names;
    names.reserve(found.names.size());
    for (const wxString& name : found.names) {
        names.push_back(name);
    }
    flatList->Set(names); // one insertion, not one per name
    if (!found.names.empty()) {
        // Selects the first match, so that OK takes it without a further click.
        flatList->SetSelection(0);
    }
    count->SetLabel(found.countText);
}

// --- choosing ----------------------------------------------------------------------------------

void TemplateLibraryDialog::SetChoice(TemplateFileKind kind, const wxString& name,
                                      const wxString& folder)
{
    // The result for the caller after wxID_OK. Kind None with an empty name and folder means that
    // the dialog was confirmed without a template or register being chosen.
    resultKind = kind;
    resultName = name;
    resultFolder = folder;
}

void TemplateLibraryDialog::OnBnClickedOk()
{
    if (listMode) {
        const int line = flatList->GetSelection();
        if (line == wxNOT_FOUND) {
            SetChoice(TemplateFileKind::None, {}, {});
        } else {
            const wxString name = flatList->GetString(static_cast<unsigned>(line));
            wxString folder;
            // The list gives a name and no entry, so the first entry with that name supplies the
            // folder. ReadAllLibraries puts the current library first, so its template wins over
            // one of the same name elsewhere.
            for (const LibraryEntry& entry : flatEntries) {
                if (entry.name == name) {
                    folder = entry.folder;
                    break;
                }
            }
            SetChoice(TemplateFileKind::Template, name, folder);
        }
        EndModal(wxID_OK);
        return;
    }
    const wxTreeItemId item = tree->GetSelectedItem();
    // A selected folder counts as no choice, yet the dialog still ends with wxID_OK.
    if (!item.IsOk() || IsLibraryFolder(ItemKind(item))) {
        SetChoice(TemplateFileKind::None, {}, {});
    } else {
        wxString folder = TextsOf(item).folderText;
        // Leading backslashes are dropped, so \Offers is handed out as Offers.
        while (folder.StartsWith("\\")) {
            folder.Remove(0, 1);
        }
        SetChoice(mode == kRegistersMode ? TemplateFileKind::RegisterTemplate
                                         : TemplateFileKind::Template,
                  tree->GetItemText(item), folder);
    }
    // Stored after the choice is taken: StoreTree may rebuild the tree, and item would then be
    // invalid.
    StoreTree();
    EndModal(wxID_OK);
}

void TemplateLibraryDialog::OnBnClickedCancel()
{
    if (!listMode) {
        // In the tree mode Cancel gives up the choice but not the edits: files may already have
        // been created, renamed or deleted, and the library has to match them.
        StoreTree();
    }
    EndModal(wxID_CANCEL);
}

void TemplateLibraryDialog::OnActivated(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk()) {
        return;
    }
    const int kind = ItemKind(item);
    if (IsLibraryFolder(kind)) {
        // For a folder, Skip leaves a double click or Enter to the tree's own handling.
        event.Skip();
        return;
    }
    // OnBnClickedOk reads the selection and not the event, so the activated item has to be
    // selected first.
    tree->SelectItem(item);
    OnBnClickedOk();
}

wxString TemplateLibraryDialog::OwnTitle() const
{
    return mode == kRegistersMode ? "Registers" : "Template Library";
}

void TemplateLibraryDialog::OnSelectionChanged(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId item = tree->GetSelectedItem();
    UpdateButtons(!item.IsOk());
    // The dialog's own name, and the name of the chosen item's folder where it lies outside the
    // library's own folder: never a bare path, never an untitled window.
    const wxString folder = item.IsOk() ? TextsOf(item).folderText : wxString();
    // For the folder text C:/Docs/Sales/ the trailing slash goes, the part after the last slash is
    // Sales, and the title becomes Template Library - Sales. An empty text leaves the dialog's own
    // title.
    wxString folderName = wxString(folder).Trim(true).Trim(false);
    while (folderName.EndsWith("/")) {
        folderName.RemoveLast();
    }
    folderName = folderName.AfterLast('/');
    SetTitle(folderName.empty() ? OwnTitle() : OwnTitle() + " - " + folderName);
}

// --- editing -----------------------------------------------------------------------------------

void TemplateLibraryDialog::PlaceNewItem(const LibraryItem& item, bool folderAfter)
{
    // The place depends on the selection. With none, the item goes to the top level; with a folder
    // selected, it becomes that folder's first child; otherwise it follows the selected item on
    // the same level. folderAfter forces the last case, so a new folder lands beside a selected
    // folder and not inside it.
    const wxTreeItemId selected = tree->GetSelectedItem();
    wxTreeItemId id;
    if (!selected.IsOk()) {
        id = InsertItem(wxTreeItemId(), wxTreeItemId(), item);
    } else if (IsLibraryFolder(ItemKind(selected)) && !folderAfter) {
        id = InsertItem(selected, wxTreeItemId(), item, true);
        TreeItemInfo info = GetTreeItemInfo(*tree, selected);
        // The kind is what CollectItem saves and what AddItemModel expands by at the next load, so
        // the folder is marked open there as well as in its image. Expand follows the insertion,
        // as it needs a child.
        info.kind = kLibraryOpenFolder;
        SetTreeItemInfo(*tree, selected, info);
        tree->SetItemImage(selected, ImageOfKind(kLibraryOpenFolder));
        tree->Expand(selected);
    } else {
        id = InsertItem(GetParentItem(*tree, selected), selected, item);
    }
    tree->SelectItem(id);
}

// Creates the file first and the tree item last, so a refused or failed creation returns false
// with the tree unchanged. A folder exists in the tree alone, and nothing is created on disk for
// it. The folder text stays empty, which places a new template or register in the library's own
// folder.
bool TemplateLibraryDialog::AddLibraryItem(int kind, const wxString& name)
{
    LibraryItem item;
    item.label = name;
    item.kind = kind;
    if (kind != kLibraryFolder) {
        const bool registers = kind == kLibraryRegister;
        const wxString path = g_WorkFolders.GetTemplateFilePath(
            name, wxString(),
            registers ? TemplateFileKind::RegisterTemplate : TemplateFileKind::Template);
        if (path.empty()) {
            return false;
        }
        // Without an existing file nothing is asked; a Yes lets the creation below go ahead at the
        // same path.
        if (FileExists(path) &&
            AskQuestion(wxString(registers ? "The register " : "The template ") + name +
                        " is already in the library. Do you want to replace it?") != Answer::Yes) {
            return false;
        }
        if (registers) {
            wxString error;
            if (!CreateRegister(RegistersFilePath(), name, path, &error)) {
                ShowMessage(error, MessageKind::Error);
                return false;
            }
        } else {
            TemplateDocument doc;
            if (!doc.CreateTemplateFile(TemplateType::Document, path)) {
                return false;
            }
        }
    }
    PlaceNewItem(item, kind == kLibraryFolder);
    return true;
}

void TemplateLibraryDialog::OnBnClickedNew()
{
    const bool registers = mode == kRegistersMode;
    const auto name =
        AskItemName(registers ? " New Register" : " New Template",
                    registers ? " Register Name" : " Template Name", wxString(), true);
    if (!name) {
        return;
    }
    AddLibraryItem(registers ? kLibraryRegister : kLibraryTemplate, *name);
}

// Returns the message to show, or an empty string when the name is fine. The label test runs only
// after the first check has passed, so there is one message at a time. New items pass true for
// mustNot, renames pass false.
wxString TemplateLibraryDialog::ItemNameProblem(const wxString& name, bool mustNot)
{
    wxString refused = CheckLibraryItemName(name, mustNot, true);
    if (refused.empty() && !IsSafeLabel(name)) {
        refused = kNameMayNotMessage;
    }
    return refused;
}

std::optional<wxString> TemplateLibraryDialog::AskItemName(const wxString& caption,
                                                           const wxString& label,
                                                           const wxString& value, bool mustNot)
{
    // Asks again with the refused text filled in, so the user corrects it instead of typing it
    // anew. The loop ends with an accepted name or with nullopt, and an empty answer counts as
    // cancelled.
    wxString typed = value;
    for (;;) {
        const std::optional<wxString> name = askName(caption, label, typed);
        if (!name || name->empty()) {
            return std::nullopt;
        }
        const wxString refused = ItemNameProblem(*name, mustNot);
        if (refused.empty()) {
            return name;
        }
        ShowMessage(refused, MessageKind::Warning);
        typed = *name;
    }
}

// A folder's name skips ItemNameProblem, because no file path is built from it.
void TemplateLibraryDialog::OnBnClickedNewFolder()
{
    const auto name = askName(" New Folder", " Folder Name ", wxString());
    if (name && !name->empty()) {
        AddLibraryItem(kLibraryFolder, *name);
    }
}

bool TemplateLibraryDialog::RenameItem(const wxTreeItemId& item, const wxString& newName,
                                       bool mustNot)
{
    // The steps for a template or register run in a fixed order: check the name, move the file,
    // tell the open windows, then set the label. ItemPath builds the path from the label, so a
    // label set before a failed move would point to a file that is not there.
    const int kind = ItemKind(item);
    const wxString oldName = tree->GetItemText(item);
    if (IsLibraryFolder(kind)) {
        tree->SetItemText(item, newName);
        return true;
    }
    // An unchanged name counts as success before any check, so an older name that would be refused
    // today can stay.
    if (newName == oldName) {
        return true;
    }
    // Checked here again although AskItemName has done so, since a name typed straight into the
    // tree comes here unchecked.
    if (const wxString refused = ItemNameProblem(newName, mustNot); !refused.empty()) {
        ShowMessage(refused, MessageKind::Warning);
        return false;
    }
    const wxString folderText = TextsOf(item).folderText;
    const TemplateFileKind fileKind =
        kind == kLibraryRegister ? TemplateFileKind::RegisterTemplate : TemplateFileKind::Template;
    // Both paths use the same folder text, so a rename keeps the file in its folder.
    const wxString oldPath = g_WorkFolders.GetTemplateFilePath(oldName, folderText, fileKind);
    const wxString newPath = g_WorkFolders.GetTemplateFilePath(newName, folderText, fileKind);
    if (oldPath.empty() || newPath.empty()) {
        return false;
    }
    wxString error;
    const bool moved = kind == kLibraryRegister ? RenameRegister(RegistersFilePath(), oldName,
                                                                 newName, oldPath, newPath, &error)
                                                : MoveTemplateFile(oldPath, newPath, &error);
    if (!moved) {
        ShowMessage(error, MessageKind::Error);
        return false;
    }
    // Gives the template windows the old and new path, so that a window open on this file can
    // follow it.
    GetTemplateWindows().TemplateMoved({oldPath, newPath, newName});
    tree->SetItemText(item, newName);
    return true;
}

void TemplateLibraryDialog::OnBnClickedRename()
{
    const wxTreeItemId item = tree->GetSelectedItem();
    if (!item.IsOk()) {
        return;
    }
    const int kind = ItemKind(item);
    const wxString word = IsLibraryFolder(kind)      ? "Folder"
                          : kind == kLibraryRegister ? "Register"
                                                     : "Template";
    const wxString caption = " " + word;
    const wxString label = " " + word + " Name";
    const auto name = IsLibraryFolder(kind)
                          ? askName(caption, label, tree->GetItemText(item))
                          : AskItemName(caption, label, tree->GetItemText(item), false);
    if (name) {
        RenameItem(item, *name, false);
    }
    tree->SelectItem(item);
}

void TemplateLibraryDialog::OnBeginLabelEdit(wxTreeEvent& event)
{
    // The length can be limited only where the edit control already exists, hence the test.
    if (wxTextCtrl* edit = tree->GetEditControl()) {
        edit->SetMaxLength(kLibraryLabelLimit);
    }
    event.Skip();
}

void TemplateLibraryDialog::OnEndLabelEdit(wxTreeEvent& event)
{
    // Esc cancels the edit and keeps the label; the rename itself sets the label when it worked.
    if (event.IsEditCancelled()) {
        return;
    }
    // Stops the tree from taking the typed label by itself, since the file may fail to move.
    event.Veto();
    const wxTreeItemId item = event.GetItem();
    const wxString label = event.GetLabel();
    // Put off until the edit has fully ended, because RenameItem may show a message and the label
    // may be opened for editing again. The item and the label are captured by value, as the event
    // is gone by then.
    CallAfter([this, item, label] {
        // The edit opens again only when the name itself is refused. If the name is fine and the
        // file could not be moved, correcting the text would not help, and the old label simply
        // stays.
        if (RenameItem(item, label, false) || IsLibraryFolder(ItemKind(item)) ||
            ItemNameProblem(label, false).empty()) {
            return;
        }
        // A refused name goes back into the label's edit, as typed, for correction.
        tree->EditLabel(item);
        if (wxTextCtrl* edit = tree->GetEditControl()) {
            edit->SetValue(label);
            edit->SetInsertionPointEnd();
        }
    });
}

void TemplateLibraryDialog::OnBnClickedDelete()
{
    const wxTreeItemId item = tree->GetSelectedItem();
    if (!item.IsOk()) {
        return;
    }
    const int kind = ItemKind(item);
    // Removing a folder takes its whole subtree out of the tree. The files of the templates in it
    // stay on disk.
    if (IsLibraryFolder(kind)) {
        if (AskQuestion("Do you want to remove this folder?") == Answer::Yes) {
            tree->Delete(item);
            UpdateButtons(!tree->GetSelectedItem().IsOk());
        }
        return;
    }
    const wxString word = kind == kLibraryRegister ? "register" : "template";
    const auto choice = askRemoveOrDelete("Choose Remove to remove the " + word +
                                          "\nfrom the current library.\n\nChoose Delete to "
                                          "permanently delete the " +
                                          word);
    if (!choice) {
        tree->SelectItem(item);
        return;
    }
    // The open window is closed first, then the file is deleted, then the item goes. Each step
    // that fails or is refused returns before the next, so the item stays in the tree as long as
    // its file does.
    if (*choice) {
        const wxString path = ItemPath(item);
        if (path.empty()) {
            return;
        }
        if (!GetTemplateWindows().CloseTemplateWindow(path)) {
            return; // the user kept the window and its changes
        }
        wxString error;
        // A template whose file is already gone counts as deleted, so that its leftover item can
        // still be removed. This branch leaves error empty, and the message below then names the
        // path instead.
        const bool deleted =
            kind == kLibraryRegister
                ? DeleteRegister(RegistersFilePath(), tree->GetItemText(item), path, &error)
                : (!FileExists(path) || wxRemoveFile(path));
        if (!deleted) {
            ShowMessage(error.empty() ? "Cannot delete " + path : error, MessageKind::Error);
            return;
        }
    }
    // Remove and a successful Delete meet here; after Remove the file is still on disk.
    tree->Delete(item);
    UpdateButtons(!tree->GetSelectedItem().IsOk());
}

void TemplateLibraryDialog::OnBnClickedCopy()
{
    const wxTreeItemId item = tree->GetSelectedItem();
    if (!item.IsOk() || IsLibraryFolder(ItemKind(item))) {
        return;
    }
    const wxString path = ItemPath(item);
    // Returning here leaves the buffer alone, so a template copied earlier can still be pasted.
    if (path.empty() || !FileExists(path)) {
        return;
    }
    CopyBuffer() = CopiedTemplate{path, tree->GetItemText(item)};
    // Enables Paste now that the buffer is filled.
    UpdateButtons(false);
}

void TemplateLibraryDialog::OnBnClickedPaste()
{
    if (!CopyBuffer()) {
        return;
    }
    // The name x serves only to get a full path, from which the folder is taken; no such file is
    // created. The empty folder text stands for the current library's own folder.
    const wxString folder = FolderOfPath(
        g_WorkFolders.GetTemplateFilePath("x", wxString(), TemplateFileKind::Template));
    const wxString name = NextCopyName(CopyBuffer()->name, folder, nullptr);
    if (name.empty()) {
        return;
    }
    const wxString path = folder + name + ".kvr";
    // With false as the last argument, wxCopyFile fails rather than replace an existing file. The
    // item is added after the copy has worked, so a failure leaves the tree as it was.
    if (!wxCopyFile(CopyBuffer()->path, path, false)) {
        ShowMessage("Cannot write " + path, MessageKind::Error);
        return;
    }
    LibraryItem item;
    item.label = name;
    item.kind = kLibraryTemplate;
    const wxTreeItemId selected = tree->GetSelectedItem();
    // The copy goes after the selected item on the same level, also when that is a folder. Its
    // folder text stays empty, matching the folder the file was copied to.
    const wxTreeItemId id = selected.IsOk()
                                ? InsertItem(GetParentItem(*tree, selected), selected, item)
                                : InsertItem(wxTreeItemId(), wxTreeItemId(), item);
    tree->SelectItem(id);
}

bool TemplateLibraryDialog::AddExistingTemplate(const wxString& folderText, const wxString& name)
{
    wxString label = name;
    wxString path = g_WorkFolders.GetTemplateFilePath(name, folderText, TemplateFileKind::Template);
    if (path.empty()) {
        return false;
    }
    const LibraryTree model = BuildModel();
    // A copy is offered only when the file exists and the tree already has that label. Otherwise
    // the item simply refers to the file where it lies, and nothing is written.
    if (FileExists(path) && FindItemByLabel(model.items, name)) {
        if (AskQuestion("The template " + name +
                        " is already in the library. Do you want to add a copy of it?") !=
            Answer::Yes) {
            return false;
        }
        // The copy goes into the folder of the original, so the same folderText is right for it.
        // Unlike Paste, this passes the model too, and an empty result means that there is no name
        // to use.
        label = NextCopyName(name, FolderOfPath(path), &model);
        if (label.empty()) {
            return false;
        }
        const wxString copy = FolderOfPath(path) + label + ".kvr";
        if (!wxCopyFile(path, copy, false)) {
            ShowMessage("Cannot write " + copy, MessageKind::Error);
            return false;
        }
    }
    LibraryItem item;
    item.label = label;
    item.kind = kLibraryTemplate;
    item.folderText = folderText;
    const wxTreeItemId selected = tree->GetSelectedItem();
    wxTreeItemId id;
    if (selected.IsOk() && !IsLibraryFolder(ItemKind(selected))) {
        id = InsertItem(GetParentItem(*tree, selected), selected, item);
    } else {
        // Reached with a folder selected or with no selection. The item becomes the first child of
        // the folder, or the first at the top level, since InsertItem takes an invalid parent as
        // the hidden root.
        id = InsertItem(selected, wxTreeItemId(), item, true);
        if (selected.IsOk()) {
            tree->Expand(selected);
        }
    }
    tree->SelectItem(id);
    return true;
}

void TemplateLibraryDialog::OnBnClickedAddTemplate()
{
    const wxString library = g_WorkFolders.GetLibraryFolder(wxString());
    wxString start = library;
    // The file dialog starts in the library's folder, or else in the templates folder, or else in
    // the workspace.
    if (!FolderExists(start)) {
        start = FolderExists(g_WorkFolders.templates.current) ? g_WorkFolders.templates.current
                                                              : g_WorkFolders.workspace.current;
    }
    wxString chosen = askTemplateFile(start);
    if (chosen.empty()) {
        return;
    }
    // A Word document is converted first, and the resulting template then takes the same way as a
    // .kvr file chosen directly. A cancelled conversion ends without a message, a failed one shows
    // its reason.
    if (const wxString extension = ExtensionOfPath(chosen).Lower();
        extension == "docx" || extension == "dotx") {
        wxBusyCursor busy;
        const WordConversionOutcome result =
            ConvertDocument(g_WorkFolders.GetConverterPath(), chosen);
        if (!result.ok) {
            if (!result.cancelled) {
                ShowMessage(result.message, MessageKind::Error);
            }
            return;
        }
        chosen = result.templatePath;
    }
    const wxString name = WithoutExtension(FileNameOfPath(chosen));
    // The chosen file's place is recorded as folder text relative to what the library uses, so the
    // item can refer to a file outside the library's folder.
    AddExistingTemplate(FolderTextForChosenFile(chosen, library), name);
}

// Moves an item by inserting a copy of its subtree at the target and then deleting the original.
// Labels and folder texts go along unchanged, so the files on disk are not touched. A false result
// means that nothing was changed.
bool TemplateLibraryDialog::MoveItem(const wxTreeItemId& dragged, const wxTreeItemId& target)
{
    if (!dragged.IsOk() || !target.IsOk() || dragged == target) {
        return false;
    }
    // Never into its own subtree.
    for (wxTreeItemId up = target; up.IsOk(); up = GetParentItem(*tree, up)) {
        if (up == dragged) {
            return false;
        }
    }
    LibraryItem model;
    CollectItem(dragged, model);
    wxTreeItemId placed;
    // A drop on a folder makes the item its first child and marks the folder open; a drop on a
    // template or register puts the item right after it.
    if (IsLibraryFolder(ItemKind(target))) {
        placed = InsertItem(target, wxTreeItemId(), model, true);
        TreeItemInfo info = GetTreeItemInfo(*tree, target);
        info.kind = kLibraryOpenFolder;
        SetTreeItemInfo(*tree, target, info);
        tree->SetItemImage(target, ImageOfKind(kLibraryOpenFolder));
    } else {
        placed = InsertItem(GetParentItem(*tree, target), target, model);
    }
    // InsertItem has placed the item alone, so its children follow here from the collected model.
    for (const LibraryItem& child : model.children) {
        AddItemModel(placed, child, wxTreeItemId(), false);
    }
    // Deleted last, when the copy is complete. The collected model holds its own strings and does
    // not depend on the old item.
    tree->Delete(dragged);
    // Opens the folder that received the item so that it can be seen; an item at the top level has
    // no such parent and is expanded itself.
    tree->Expand(GetParentItem(*tree, placed).IsOk() ? GetParentItem(*tree, placed) : placed);
    tree->SelectItem(placed);
    return true;
}

} // namespace varek
