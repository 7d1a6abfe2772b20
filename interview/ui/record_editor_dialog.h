// RecordEditorDialog, one record of a user table as a page of the run-time dialog engine.
#pragma once

#include <cstdint>

#include "databases/record_form.h"
#include "interview/ui/record_editor_form_window.h"
#include "interview/variable_page_items.h"

namespace varek {

class DatabaseManager;
class TableDefinition;
class Recordset;
class SqliteDatabase;

// The record editor: one record of a user table as a one-page form of the run-time dialog
// engine, one line per field after "uuid", built from the table at every opening (RecordForm).
// OK writes every value into the record in one go, then the form's width and label width into
// the table's form description; when the record cannot be written (gone, or a value too long)
// the user is told and the editor stays open. Cancel writes nothing.
//
//     RecordEditorDialog dlg(db, recordset, tableDef, id, parent);
//     if (dlg.DoModal().accepted) { /* written */ }
class RecordEditorDialog : public RecordEditorFormWindow,
                           public VariablePageItems,
                           public RecordEditorSteps {
public:
    RecordEditorDialog(SqliteDatabase& db, Recordset& rs, TableDefinition& def,
                       std::int64_t recordId, wxWindow* parent);

    RecordForm& GetRecordForm() { return form; }

    void OnCommand(int id, ControlEvent event) override;
    void OnInitDialog() override;
    void PrepareHeader() override;
    void Layout() override;
    void SaveRecord() override;
    void SaveFormDescription() override;
    void StoreWidths(int width, int labelWidth) override;

protected:
    TemplatePart* ShownPart() const override { return form.GetPage(); }

private:
    // The tops of the items (stored in each item), from `top`; returns the running total.
    int PlaceItems(int top);

    RecordForm form;
    bool saving = false;
};

// The record of `id` of the manager's table in the record editor, standing on its recordset;
// true when the user ended it with OK. A table that cannot be read is told and edits nothing.
// The program gives it to the database manager (SetRecordEditor).
bool EditRecordInForm(DatabaseManager& data, std::int64_t id, wxWindow* owner);

} // namespace varek
