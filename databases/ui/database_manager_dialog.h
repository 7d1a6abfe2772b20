// DatabaseManagerDialog, the user databases, their fields and records, and the database,
// field and record choosers the interview uses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/treebase.h>

#include "core/dialog_indexes.h"
#include "databases/database_manager.h"

class wxButton;
class wxListBox;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;

namespace varek {

class TemplateTree;
class TemplateDocument;

// What edits one record of a user table in a form, standing on the manager's recordset; true
// when the user ended it with OK. The record editor is the interview's (it is a page of its
// dialog engine, interview/ui/record_editor_dialog.h): the program gives it to every manager
// made after SetRecordEditor. Without one, a manager adds and edits no record.
using RecordEditor =
    std::function<bool(DatabaseManager& manager, std::int64_t id, wxWindow* parent)>;
void SetRecordEditor(RecordEditor editor);
const RecordEditor& InstalledRecordEditor();

// The Database Manager: the user databases of "tables.mdb" (tables) with their fields in a
// tree, and the records of the selected database listed by the selected field, with a search.
// Databases and fields are created, renamed and deleted here; records are added, edited (in the
// record editor) and deleted. The same dialog lets other parts of the program choose:
//
//   mode 0, kDatabaseMode      every database with its fields; OK            (Database Manager)
//   mode 2, kRecordListMode    the records of one table, titled by a prompt   (a record)
//   mode 3, kDatabaseChoice    the databases only; "Insert"                   (a database)
//   mode 4, kFieldChoice       the fields of one database at the root; "Insert" (a field)
//
// The entry points below run it modally and hand back what was chosen.
class DatabaseManagerDialog : public wxDialog {
public:
    enum Mode { kDatabaseMode = 0, kRecordListMode = 2, kDatabaseChoice = 3, kFieldChoice = 4 };
    enum {
        kIdTree = 1002,
        kIdRecordList = 1171,
        kIdSearch = 1255,
        kIdCount = 1256,
        kIdNewRecord = 1004,
        kIdEditRecord = 1022,
        kIdDeleteRecord = 1008,
        kIdRecordsGroup = 1305,
        kIdDatabasesGroup = 1303,
        kIdDatabaseButtonsGroup = 1302,
        kIdNew = 1010,
        kIdRename = 1024,
        kIdDelete = 1017,
    };
    static constexpr std::int64_t kDatabaseItem = 0x1323232;
    static constexpr std::int64_t kFieldItem = 0x2323232;

    // Arguments as the callers pass them: the page and variable of the interview asking (the
    // record-list mode's title and double click), the table, the record to select (-1 none),
    // a text (not used), a number handed back unchanged, the mode (2 is the record-list mode,
    // kept as 1), the document (not used), the interview tree and the parent window.
    DatabaseManagerDialog(PageIndex pageIndex, ItemIndex variableIndex, const wxString& table,
                          std::int64_t recordId, const wxString& text, int number, int mode,
                          TemplateDocument* doc, TemplateTree* templateTree, wxWindow* parent);
    ~DatabaseManagerDialog() override;

    // Results after OK.
    const wxString& GetChosenItem() const { return chosenItem; }
    const wxString& GetChosenRecordText() const { return chosenRecordText; }
    std::int64_t GetChosenRecordId() const { return chosenRecordId; }
    int GetNumber() const { return number; }
    bool IsRecordChosen() const { return recordChosen; }

    int GetMode() const { return mode; }
    DatabaseManager& GetManager() { return *manager; }
    wxTreeCtrl* GetTree() const { return tree; }
    wxListBox* GetRecordList() const { return list; }

    // The one-line entry dialog of New and Rename: caption, label, initial text in; the text
    // out, nothing when cancelled. Tests replace it.
    std::function<std::optional<wxString>(const wxString& caption, const wxString& label,
                                          const wxString& text)>
        askText;
    // The record editor, run on the manager's recordset standing on the record of `id`;
    // true when the user ended it with OK: the one installed (SetRecordEditor). Tests replace
    // it.
    RecordEditor editRecord;

    // The commands, public so that the keyboard, the tree and tests reach them alike.
    void OnSelectTree();
    void OnSelectRecord();
    void OnRecordDoubleClick();
    void OnNewRecord();
    void OnEditRecord();
    void OnDeleteRecord();
    void OnNew();
    void OnRename();
    void OnDelete();
    void OnOK();
    void ApplyFilter();

private:
    void BuildDatabaseForm();
    void BuildRecordListForm();
    wxSizer* BuildRecordControls(wxWindow* parent);
    void InitRecordList();
    void FillDatabaseTree();
    void RefreshRecordList();
    void RunRecordEditor(std::int64_t id);
    void SetRecordCaption();
    void EnableControl(int id, bool enable);
    void SetGroupLabel(int id, const wxString& text);
    std::int64_t ItemKind(const wxTreeItemId& item) const;
    wxTreeItemId AddItem(const wxTreeItemId& parent, const wxString& text, std::int64_t kind);
    void NewDatabase();
    void NewField();

    int mode;
    PageIndex pageIndex;
    ItemIndex variableIndex;
    int number;
    TemplateTree* templateTree;
    std::unique_ptr<DatabaseManager> manager;
    wxString currentTable;
    std::int64_t selectedRecordId;
    int listSelection = -1;
    wxFont listFont;

    wxTreeCtrl* tree = nullptr;
    wxListBox* list = nullptr;
    wxTextCtrl* search = nullptr;
    wxStaticText* count = nullptr;
    wxStaticBox* recordsGroup = nullptr;

    wxString chosenItem;
    wxString chosenRecordText;
    std::int64_t chosenRecordId = -1;
    bool recordChosen = false;
};

// --- How the rest of the program opens the manager.

// The Database Manager itself (mode 0): the main frame's command and the editing view's insert
// from a database. Returns the dialog's choice of record text, empty when cancelled or none.
struct DatabaseManagerResult {
    bool ok = false;
    wxString item;       // the chosen database or field (modes 3 and 4)
    wxString recordText; // the chosen record's line, empty when none
    std::int64_t recordId = -1;
    bool recordChosen = false;
};
DatabaseManagerResult RunDatabaseManager(wxWindow* parent);
// A database of "tables.mdb" (mode 3), starting at `table`.
DatabaseManagerResult ChooseDatabase(const wxString& table, wxWindow* parent);
// A field of `table` (mode 4).
DatabaseManagerResult ChooseDatabaseField(const wxString& table, wxWindow* parent);
// A record of `table` (mode 2), titled by the prompt of variable `variableIndex` of page
// `pageIndex` of `templateTree` (may be null), with the record of `recordId` selected.
DatabaseManagerResult ChooseDatabaseRecord(const wxString& table, std::int64_t recordId,
                                           PageIndex pageIndex, ItemIndex variableIndex,
                                           TemplateTree* templateTree, wxWindow* parent);

} // namespace varek
