// The Database Manager dialog: databases and fields in a tree, records in a searchable list,
// the record editor (the one installed) opened from it, and the choosers built on it.
#include "databases/ui/database_manager_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "core/interview_view.h"
#include "core/template_model.h"
#include "core/ui/database_tree.h"
#include "core/ui/drag_drop_tree.h"
#include "core/ui/line_entry_dialog.h"
#include "core/work_folders.h"
#include "databases/table_definition.h"
#include "platform/messages.h"

namespace varek {

namespace {

RecordEditor& RecordEditorSlot()
{
    static RecordEditor editor;
    return editor;
}

// Field image first, database image second, as the tree's items refer to them.
enum { kFieldImage = 0, kDatabaseImage = 1 };

wxImageList* MakeTreeImages()
{
    auto* images = new wxImageList(16, 15, true, 2);
    for (const char* art : {wxART_NORMAL_FILE, wxART_FOLDER}) {
        wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxART_OTHER, wxSize(16, 15));
        if (!bitmap.IsOk()) {
            delete images;
            return nullptr;
        }
        if (bitmap.GetWidth() != 16 || bitmap.GetHeight() != 15) {
            bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(16, 15, wxIMAGE_QUALITY_HIGH));
        }
        images->Add(bitmap);
    }
    return images;
}

// The font of the tree and the list: "Tahoma", larger on screens with large text.
wxFont MakeListFont()
{
    const wxFont screen = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const int height = screen.GetPixelSize().GetHeight() > 16 ? 15 : 13;
    return wxFont(wxFontInfo(wxSize(0, height)).FaceName("Tahoma"));
}

} // namespace

void SetRecordEditor(RecordEditor editor)
{
    RecordEditorSlot() = std::move(editor);
}

const RecordEditor& InstalledRecordEditor()
{
    return RecordEditorSlot();
}

DatabaseManagerDialog::DatabaseManagerDialog(PageIndex pageIndex, ItemIndex variableIndex,
                                             const wxString& table, std::int64_t recordId,
                                             const wxString&, int number, int mode,
                                             TemplateDocument*, TemplateTree* templateTree,
                                             wxWindow* parent)
    : wxDialog(parent, wxID_ANY, mode == kRecordListMode ? " Record List" : " Database Manager",
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      mode(mode == kDatabaseMode || mode == kDatabaseChoice || mode == kFieldChoice
               ? mode
               : kRecordListMode),
      pageIndex(pageIndex), variableIndex(variableIndex), number(number),
      templateTree(templateTree),
      manager(std::make_unique<DatabaseManager>(g_WorkFolders.GetTablesDbPath())),
      currentTable(table), selectedRecordId(recordId), listFont(MakeListFont())
{
    askText = [this](const wxString& caption, const wxString& label,
                     const wxString& text) -> std::optional<wxString> {
        LineEntryDialog dialog(caption, label, text, this);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dialog.GetValue();
    };
    editRecord = InstalledRecordEditor();
    if (this->mode == kRecordListMode) {
        BuildRecordListForm();
        InitRecordList();
    } else {
        BuildDatabaseForm();
    }
    if (!manager->HasDatabase()) {
        for (int id : {kIdNew, kIdRename, kIdDelete}) {
            EnableControl(id, false);
        }
    }
}

DatabaseManagerDialog::~DatabaseManagerDialog() = default;

wxSizer* DatabaseManagerDialog::BuildRecordControls(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    search = new wxTextCtrl(parent, kIdSearch);
    column->Add(search, 0, wxEXPAND | wxBOTTOM, 4);
    list =
        new wxListBox(parent, kIdRecordList, wxDefaultPosition, wxSize(FromDIP(280), FromDIP(300)));
    list->SetFont(listFont);
    column->Add(list, 1, wxEXPAND | wxBOTTOM, 4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    count = new wxStaticText(parent, kIdCount, FormatRecordCount(0, 0));
    row->Add(count, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxButton(parent, kIdNewRecord, "New"), 0, wxLEFT, 4);
    row->Add(new wxButton(parent, kIdEditRecord, "Edit"), 0, wxLEFT, 4);
    row->Add(new wxButton(parent, kIdDeleteRecord, "Delete"), 0, wxLEFT, 4);
    column->Add(row, 0, wxEXPAND);

    search->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ApplyFilter(); });
    list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelectRecord(); });
    list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnRecordDoubleClick(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewRecord(); }, kIdNewRecord);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditRecord(); }, kIdEditRecord);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteRecord(); }, kIdDeleteRecord);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    return column;
}

namespace {

wxSizer* MakeOkCancel(wxWindow* parent, const wxString& okText)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(parent, wxID_OK, okText);
    ok->SetDefault();
    row->Add(ok, 0, wxRIGHT, 6);
    row->Add(new wxButton(parent, wxID_CANCEL, "Cancel"));
    return row;
}

} // namespace

void DatabaseManagerDialog::BuildRecordListForm()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, " Records ");
    recordsGroup = group->GetStaticBox();
    recordsGroup->SetId(kIdRecordsGroup);
    group->Add(BuildRecordControls(recordsGroup), 1, wxEXPAND | wxALL, 4);
    column->Add(group, 1, wxEXPAND | wxALL, 8);
    column->Add(MakeOkCancel(this, "OK"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);
    for (int id : {kIdNewRecord, kIdEditRecord, kIdDeleteRecord}) {
        EnableControl(id, false);
    }
}

void DatabaseManagerDialog::InitRecordList()
{
    if (!manager->HasDatabase()) {
        return;
    }
    // A table that is not there: the list stays empty and the user can only leave.
    if (!manager->OpenRecords(currentTable, wxString(), "Can't open the database.")) {
        return;
    }
    const TemplatePart* page =
        templateTree != nullptr ? templateTree->GetAt(pageIndex.value) : nullptr;
    const TemplateGroup* variable = page != nullptr ? page->GetAt(variableIndex.value) : nullptr;
    if (variable != nullptr) {
        SetTitle(VariableView(*variable).Prompt());
    }
    EnableControl(kIdNewRecord, true);
    ApplyFilter();
}

void DatabaseManagerDialog::BuildDatabaseForm()
{
    auto* columns = new wxBoxSizer(wxHORIZONTAL);

    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* treeGroup = new wxStaticBoxSizer(wxVERTICAL, this, " Databases ");
    treeGroup->GetStaticBox()->SetId(kIdDatabasesGroup);
    long style = wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN;
    if (mode == kDatabaseMode) {
        style |= wxTR_LINES_AT_ROOT;
    } else {
        style |= wxTR_NO_LINES;
    }
    auto* bases = new DatabaseTree(treeGroup->GetStaticBox(), kIdTree, wxDefaultPosition,
                                   wxSize(FromDIP(230), FromDIP(280)), style);
    bases->onSelectionChanged = [this] { OnSelectTree(); };
    bases->onDoubleClick = [this] {
        if (mode == kDatabaseChoice || mode == kFieldChoice) {
            OnOK();
        }
    };
    tree = bases;
    tree->SetFont(listFont);
    treeGroup->Add(tree, 1, wxEXPAND | wxALL, 2);
    left->Add(treeGroup, 1, wxEXPAND | wxBOTTOM, 6);
    auto* buttonsGroup = new wxStaticBoxSizer(wxHORIZONTAL, this, " Database ");
    buttonsGroup->GetStaticBox()->SetId(kIdDatabaseButtonsGroup);
    for (const auto& [id, label] : {std::pair{kIdNew, "New"}, std::pair{kIdRename, "Rename"},
                                    std::pair{kIdDelete, "Delete"}}) {
        buttonsGroup->Add(new wxButton(buttonsGroup->GetStaticBox(), id, label), 1, wxALL, 2);
    }
    left->Add(buttonsGroup, 0, wxEXPAND);
    columns->Add(left, 0, wxEXPAND | wxALL, 8);

    auto* recordGroup = new wxStaticBoxSizer(wxVERTICAL, this, " Records ");
    recordsGroup = recordGroup->GetStaticBox();
    recordsGroup->SetId(kIdRecordsGroup);
    recordGroup->Add(BuildRecordControls(recordsGroup), 1, wxEXPAND | wxALL, 4);
    columns->Add(recordGroup, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(columns, 1, wxEXPAND);
    column->Add(MakeOkCancel(this, mode == kDatabaseMode ? "OK" : "Insert"), 0,
                wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);
    SetTitle("Database Manager");

    if (wxImageList* images = MakeTreeImages()) {
        tree->AssignImageList(images);
    } else {
        ShowMessage("The pictures of the tree could not be made.", MessageKind::Error);
    }
    bases->GetHiddenRoot();
    if (manager->HasDatabase()) {
        FillDatabaseTree();
    }
    for (int id : {kIdNewRecord, kIdEditRecord, kIdDeleteRecord}) {
        EnableControl(id, false);
    }
    if (mode == kFieldChoice) {
        EnableControl(kIdRename, false);
        SetGroupLabel(kIdDatabaseButtonsGroup, " Field ");
        SetGroupLabel(kIdDatabasesGroup, " Database : " + currentTable + " ");
    }
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, kIdNew);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, kIdRename);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kIdDelete);
}

wxTreeItemId DatabaseManagerDialog::AddItem(const wxTreeItemId& parent, const wxString& text,
                                            std::int64_t kind)
{
    const bool images = tree->GetImageList() != nullptr;
    const int image = !images ? -1 : (kind == kDatabaseItem ? kDatabaseImage : kFieldImage);
    TreeItemInfo info;
    info.value = kind;
    return InsertTreeItem(*tree, parent, text, wxTreeItemId(), image, image, info);
}

std::int64_t DatabaseManagerDialog::ItemKind(const wxTreeItemId& item) const
{
    return item.IsOk() ? GetTreeItemInfo(*tree, item).value : 0;
}

void DatabaseManagerDialog::FillDatabaseTree()
{
    if (mode == kFieldChoice) {
        for (const wxString& field : manager->GetFieldNames(currentTable)) {
            AddItem({}, field, kFieldItem);
        }
        return;
    }
    for (const wxString& table : manager->GetDatabaseNames()) {
        const wxTreeItemId item = AddItem({}, table, kDatabaseItem);
        if (mode == kDatabaseMode) {
            for (const wxString& field : manager->GetFieldNames(table)) {
                AddItem(item, field, kFieldItem);
            }
        }
    }
}

void DatabaseManagerDialog::EnableControl(int id, bool enable)
{
    if (wxWindow* window = FindWindow(id)) {
        window->Enable(enable);
    }
}

void DatabaseManagerDialog::SetGroupLabel(int id, const wxString& text)
{
    if (wxWindow* window = FindWindow(id)) {
        window->SetLabel(text);
    }
}

void DatabaseManagerDialog::OnSelectTree()
{
    RefreshRecordList();
    const wxTreeItemId item = tree->GetSelection();
    if (!item.IsOk()) {
        return;
    }
    if (ItemKind(item) == kFieldItem) {
        SetGroupLabel(kIdDatabaseButtonsGroup, " Field ");
        // The last visible field of a database stays.
        const bool sibling = tree->GetNextSibling(item).IsOk() || tree->GetPrevSibling(item).IsOk();
        EnableControl(kIdDelete, sibling);
    } else {
        SetGroupLabel(kIdDatabaseButtonsGroup, " Database ");
        EnableControl(kIdDelete, true);
    }
    EnableControl(kIdRename, true);
}

void DatabaseManagerDialog::RefreshRecordList()
{
    manager->CloseRecords();
    const wxTreeItemId item = tree->GetSelection();
    if (!item.IsOk()) {
        ApplyFilter();
        return;
    }
    wxString sortField;
    if (mode == kDatabaseChoice) {
        currentTable = tree->GetItemText(item);
    } else if (mode == kFieldChoice) {
        sortField = tree->GetItemText(item);
    } else if (ItemKind(item) == kDatabaseItem) {
        currentTable = tree->GetItemText(item);
        wxTreeItemIdValue cookie;
        const wxTreeItemId first = tree->GetFirstChild(item, cookie);
        sortField = first.IsOk() ? tree->GetItemText(first) : wxString();
    } else {
        currentTable = tree->GetItemText(tree->GetItemParent(item));
        sortField = tree->GetItemText(item);
    }
    manager->OpenRecords(currentTable, sortField);
    ApplyFilter();
    EnableControl(kIdNewRecord, manager->IsRecordsetOpen());
}

void DatabaseManagerDialog::ApplyFilter()
{
    list->Clear();
    const RecordArray& records = manager->GetRecords();
    const std::vector<RecordLine> lines =
        records.Filter(search->GetValue(), selectedRecordId, &listSelection);
    for (const RecordLine& line : lines) {
        list->Append(line.text, reinterpret_cast<void*>(static_cast<std::intptr_t>(line.id)));
    }
    if (listSelection >= 0) {
        list->SetSelection(listSelection);
        EnableControl(kIdEditRecord, true);
        EnableControl(kIdDeleteRecord, true);
        SetRecordCaption();
    } else {
        EnableControl(kIdEditRecord, false);
        EnableControl(kIdDeleteRecord, false);
        recordsGroup->SetLabel(" Records ");
    }
    count->SetLabel(FormatRecordCount(static_cast<int>(lines.size()), records.GetCount()));
}

void DatabaseManagerDialog::SetRecordCaption()
{
    const int line = list->GetSelection();
    const wxString text = line != wxNOT_FOUND ? list->GetString(line) : wxString();
    recordsGroup->SetLabel(RecordCaption(manager->GetRecords(), selectedRecordId, text));
}

void DatabaseManagerDialog::OnSelectRecord()
{
    listSelection = list->GetSelection();
    if (listSelection != wxNOT_FOUND) {
        selectedRecordId = reinterpret_cast<std::intptr_t>(list->GetClientData(listSelection));
        EnableControl(kIdNewRecord, true);
        EnableControl(kIdEditRecord, true);
        EnableControl(kIdDeleteRecord, true);
        SetRecordCaption();
    } else {
        selectedRecordId = -1;
        EnableControl(kIdEditRecord, false);
        EnableControl(kIdDeleteRecord, false);
    }
}

void DatabaseManagerDialog::OnRecordDoubleClick()
{
    if (templateTree != nullptr) {
        OnOK();
    } else {
        OnEditRecord();
    }
}

void DatabaseManagerDialog::RunRecordEditor(std::int64_t id)
{
    if (!editRecord || !editRecord(*manager, id, this)) {
        return;
    }
    selectedRecordId = id;
    manager->ReloadRecords();
    ApplyFilter();
}

void DatabaseManagerDialog::OnNewRecord()
{
    if (!editRecord) {
        return;
    }
    const std::int64_t id = manager->AddRecord();
    if (id < 0) {
        return;
    }
    // The new record stays stored even when the editor is cancelled.
    RunRecordEditor(id);
}

void DatabaseManagerDialog::OnEditRecord()
{
    const int line = list->GetSelection();
    if (line == wxNOT_FOUND) {
        return;
    }
    selectedRecordId = reinterpret_cast<std::intptr_t>(list->GetClientData(line));
    if (!manager->FindRecordPosition(selectedRecordId)) {
        ShowMessage("The record was not found.", MessageKind::Warning);
        return;
    }
    RunRecordEditor(selectedRecordId);
}

void DatabaseManagerDialog::OnDeleteRecord()
{
    const int line = list->GetSelection();
    if (line == wxNOT_FOUND) {
        return;
    }
    selectedRecordId = reinterpret_cast<std::intptr_t>(list->GetClientData(line));
    if (AskQuestion("Do you want to delete this record?") != Answer::Yes) {
        return;
    }
    if (manager->DeleteRecord(selectedRecordId)) {
        selectedRecordId = -1;
        ApplyFilter();
    }
}

void DatabaseManagerDialog::OnNew()
{
    const wxTreeItemId item = tree->GetSelection();
    if (mode == kFieldChoice || (item.IsOk() && ItemKind(item) == kFieldItem)) {
        NewField();
    } else {
        NewDatabase();
    }
}

void DatabaseManagerDialog::NewDatabase()
{
    const auto text = askText(" New Database", " Database Name ", wxString());
    if (!text) {
        return;
    }
    const wxString name = manager->CreateDatabase(*text);
    if (name.empty()) {
        return;
    }
    currentTable = name;
    const wxTreeItemId item = AddItem({}, name, kDatabaseItem);
    if (mode != kDatabaseChoice) {
        AddItem(item, "id", kFieldItem);
        tree->Expand(item);
    }
    tree->SelectItem(item);
}

void DatabaseManagerDialog::NewField()
{
    const auto text = askText(" New Field", "Field Name", wxString());
    if (!text) {
        return;
    }
    wxTreeItemId parent;
    if (mode != kFieldChoice) {
        const wxTreeItemId item = tree->GetSelection();
        parent = item.IsOk() ? tree->GetItemParent(item) : wxTreeItemId();
        if (!parent.IsOk() || parent == tree->GetRootItem()) {
            return;
        }
        currentTable = tree->GetItemText(parent);
    }
    const wxString name = manager->CreateField(currentTable, *text);
    if (name.empty()) {
        return;
    }
    const wxTreeItemId item = AddItem(parent, name, kFieldItem);
    tree->SelectItem(item);
}

void DatabaseManagerDialog::OnRename()
{
    const wxTreeItemId item = tree->GetSelection();
    if (!item.IsOk()) {
        return;
    }
    const bool database =
        mode == kDatabaseChoice || (mode == kDatabaseMode && ItemKind(item) == kDatabaseItem);
    const wxString old = tree->GetItemText(item);
    const auto text = database ? askText(" Rename Database", " Database Name ", old)
                               : askText(" Rename Field", " Field Name ", old);
    if (!text) {
        return;
    }
    wxString renamed;
    if (database) {
        renamed = manager->RenameDatabase(old, *text);
        if (!renamed.empty()) {
            currentTable = renamed;
        }
    } else {
        const wxString table =
            mode == kFieldChoice ? currentTable : tree->GetItemText(tree->GetItemParent(item));
        renamed = manager->RenameField(table, old, *text);
    }
    if (!renamed.empty()) {
        tree->SetItemText(item, renamed);
    }
    RefreshRecordList();
}

void DatabaseManagerDialog::OnDelete()
{
    const wxTreeItemId item = tree->GetSelection();
    if (!item.IsOk()) {
        return;
    }
    const wxString name = tree->GetItemText(item);
    if (ItemKind(item) == kFieldItem) {
        if (AskQuestion("Do you want to delete this field?") != Answer::Yes) {
            return;
        }
        const wxString table =
            mode == kFieldChoice ? currentTable : tree->GetItemText(tree->GetItemParent(item));
        if (manager->DeleteField(table, name)) {
            tree->Delete(item);
        }
    } else {
        if (AskQuestion("Do you want to delete this database?") != Answer::Yes) {
            return;
        }
        if (manager->DeleteDatabase(name)) {
            tree->Delete(item);
        }
    }
    RefreshRecordList();
}

void DatabaseManagerDialog::OnOK()
{
    if (mode == kDatabaseChoice || mode == kFieldChoice) {
        const wxTreeItemId item = tree->GetSelection();
        if (!item.IsOk()) {
            return;
        }
        chosenItem = tree->GetItemText(item);
    }
    const int line = list->GetSelection();
    if (line != wxNOT_FOUND) {
        chosenRecordText = list->GetString(line);
        chosenRecordId = reinterpret_cast<std::intptr_t>(list->GetClientData(line));
        recordChosen = true;
    } else {
        chosenRecordText.clear();
        chosenRecordId = -1;
        recordChosen = false;
    }
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

// ---------------------------------------------------------------------------------------------

namespace {

DatabaseManagerResult Run(DatabaseManagerDialog& dlg)
{
    DatabaseManagerResult result;
    result.ok = dlg.ShowModal() == wxID_OK;
    if (result.ok) {
        result.item = dlg.GetChosenItem();
        result.recordText = dlg.GetChosenRecordText();
        result.recordId = dlg.GetChosenRecordId();
        result.recordChosen = dlg.IsRecordChosen();
    }
    return result;
}

} // namespace

DatabaseManagerResult RunDatabaseManager(wxWindow* parent)
{
    DatabaseManagerDialog dlg(PageIndex{0}, ItemIndex{0}, wxString(), -1, wxString(), -1,
                              DatabaseManagerDialog::kDatabaseMode, nullptr, nullptr, parent);
    return Run(dlg);
}

DatabaseManagerResult ChooseDatabase(const wxString& table, wxWindow* parent)
{
    DatabaseManagerDialog dlg(PageIndex{0}, ItemIndex{0}, table, -1, wxString(), -1,
                              DatabaseManagerDialog::kDatabaseChoice, nullptr, nullptr, parent);
    return Run(dlg);
}

DatabaseManagerResult ChooseDatabaseField(const wxString& table, wxWindow* parent)
{
    DatabaseManagerDialog dlg(PageIndex{0}, ItemIndex{0}, table, -1, wxString(), -1,
                              DatabaseManagerDialog::kFieldChoice, nullptr, nullptr, parent);
    return Run(dlg);
}

DatabaseManagerResult ChooseDatabaseRecord(const wxString& table, std::int64_t recordId,
                                           PageIndex pageIndex, ItemIndex variableIndex,
                                           TemplateTree* templateTree, wxWindow* parent)
{
    DatabaseManagerDialog dlg(pageIndex, variableIndex, table, recordId, wxString(), -1,
                              DatabaseManagerDialog::kRecordListMode, nullptr, templateTree,
                              parent);
    return Run(dlg);
}

} // namespace varek
