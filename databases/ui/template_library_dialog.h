// TemplateLibraryDialog, the current library's templates or the registers in a tree beside a
// searchable list of every template.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <wx/dialog.h>

#include "core/ui/drag_drop_tree.h"
#include "core/work_folders.h"
#include "databases/library_file.h"

class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace varek {

// The template library dialog: the current library's tree of folders and templates (templates
// mode) or the registers library (registers mode), with a flat searchable list of every
// template of every library in templates mode.
//
//     TemplateLibraryDialog dlg(parent, TemplateLibraryDialog::kTemplatesMode);
//     if (dlg.ShowModal() == wxID_OK && dlg.resultKind != TemplateFileKind::None)
//         open g_WorkFolders.GetTemplateFilePath(dlg.resultName, dlg.resultFolder, dlg.resultKind);
class TemplateLibraryDialog : public wxDialog {
public:
    enum Mode { kTemplatesMode = 0, kRegistersMode = 1 };
    // The dialog numbers of the two modes.
    static constexpr int kTemplatesDialog = 135;
    static constexpr int kRegistersDialog = 136;
    enum {
        kIdTree = 1001,
        kIdNew = 1002,
        kIdNewFolder = 1003,
        kIdDelete = 1007,
        kIdPaste = 1008,
        kIdChooseLibrary = 1009,
        kIdAddTemplate = 1021,
        kIdRename = 1200,
        kIdCopy = 1201,
        kIdList = 1202,
        kIdFlatList = 1203,
        kIdCount = 1204,
        kIdSearch = 1205,
        kIdLibraryName = 1250,
    };

    // Mode 1 (or kRegistersDialog) is the registers mode; anything else the templates mode.
    TemplateLibraryDialog(wxWindow* parent, int mode);
    ~TemplateLibraryDialog() override;

    // After wxID_OK: what was chosen (None: nothing that names a file).
    TemplateFileKind resultKind = TemplateFileKind::None;
    wxString resultName;
    wxString resultFolder;

    // Services of the program around the dialog (the main frame sets them; tests replace them).
    // Asks for a name: nullopt on Cancel.
    std::function<std::optional<wxString>(const wxString& caption, const wxString& label,
                                          const wxString& value)>
        askName;
    // Remove (false) or Delete (true); nullopt on Cancel.
    std::function<std::optional<bool>(const wxString& text)> askRemoveOrDelete;
    // Asks for the files to add; empty on Cancel.
    std::function<wxString(const wxString& startFolder)> askTemplateFile;

    DragDropTree* GetTree() const { return tree; }
    wxListBox* GetFlatList() const { return flatList; }
    wxTextCtrl* GetSearchBox() const { return search; }
    wxStaticText* GetCountText() const { return count; }
    const wxString& GetLibraryFile() const { return libraryFile; }
    bool IsListMode() const { return listMode; }

    // The commands, as their buttons run them.
    void OnBnClickedNew();
    void OnBnClickedNewFolder();
    void OnBnClickedRename();
    void OnBnClickedDelete();
    void OnBnClickedCopy();
    void OnBnClickedPaste();
    void OnBnClickedAddTemplate();
    void OnBnClickedList();
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnFilterList();
    // Enters an existing template: false when the user declined a copy.
    bool AddExistingTemplate(const wxString& folderText, const wxString& name);
    // Moves the tree item `dragged` onto `target`: into a folder, after a template.
    bool MoveItem(const wxTreeItemId& dragged, const wxTreeItemId& target);
    void UpdateButtons(bool disable);

    // Writes the tree into its library file (on OK, Cancel and a change of library), keeping
    // the items another program added to the file since it was read here.
    void StoreTree();

    // The tree as the library model, and back.
    LibraryTree BuildModel() const;
    void FillTree(const LibraryTree& model);

private:
    class DropTarget;
    struct ItemText {
        wxString folderText;
        wxString extraText;
    };

    // askName, askRemoveOrDelete and askTemplateFile as the program asks them.
    void InstallDefaultPrompts();
    // The tree (with the list mode's search box, list and count) and the library's name.
    wxSizer* MakeTreeColumn(bool registers);
    wxSizer* MakeButtonColumn(bool registers);
    void SetUpTreeImagesAndDrops();
    void BindCommands();
    // Without a templates folder only the library's choice and OK/Cancel stay enabled.
    void OpenLibraryOrDisable();
    void InitTree();
    void ShowTreeMode();
    void ShowListMode();
    void ReadAllLibraries();
    void SetChoice(TemplateFileKind kind, const wxString& name, const wxString& folder);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, const wxTreeItemId& after,
                            const LibraryItem& item, bool first = false);
    void AddItemModel(const wxTreeItemId& parent, const LibraryItem& item,
                      const wxTreeItemId& after, bool first);
    bool AddLibraryItem(int kind, const wxString& name);
    bool RenameItem(const wxTreeItemId& item, const wxString& newName, bool mustNot);
    // The name of a template or register asked with askName: a name refused is told, and the
    // box comes back holding what was typed, for correction. Nothing when the user cancels.
    std::optional<wxString> AskItemName(const wxString& caption, const wxString& label,
                                        const wxString& value, bool mustNot);
    // Why `name` cannot name a template or register, empty when it can.
    static wxString ItemNameProblem(const wxString& name, bool mustNot);
    wxString ItemPath(const wxTreeItemId& item) const;
    int ItemKind(const wxTreeItemId& item) const;
    const ItemText& TextsOf(const wxTreeItemId& item) const;
    void PlaceNewItem(const LibraryItem& item, bool folderAfter);
    void OnSelectionChanged(wxTreeEvent& event);
    // "Registers" or "Template Library", by the mode.
    wxString OwnTitle() const;
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void CollectItem(const wxTreeItemId& item, LibraryItem& out) const;

    int mode;
    bool listMode = false;
    bool templatesFolderExists = false;
    bool treeLoaded = false;
    LibraryTree storedModel; // the library as last read from or written to its file
    wxString libraryFile;
    std::vector<ItemText> texts;
    std::vector<LibraryEntry> flatEntries;
    DragDropTree* tree = nullptr;
    std::unique_ptr<DropTarget> dropTarget;
    wxListBox* flatList = nullptr;
    wxTextCtrl* search = nullptr;
    wxStaticText* count = nullptr;
    wxTextCtrl* libraryName = nullptr;
};

} // namespace varek
