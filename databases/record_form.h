// RecordForm, one record of a user table as a form of items, and the kind each value guesses.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "core/dialog_indexes.h"
#include "core/model_codes.h"
#include "core/template_model.h"
#include "platform/database.h"

namespace varek {

class TableDefinition;

// The kind of an item from the value the record holds: the table's first data field is
// always text; then a date (as the user's locale reads dates), a list value when no number
// begins the value (an empty value too), a number when shorter than 21 characters, else a
// list value.
VariableKind GuessItemKind(const wxString& value, bool firstField);

// Moves `rs` to the record whose column 0 equals `id` and returns the id; -1 when the id is 0
// or less, the recordset is absent or no record has it.
std::int64_t FindRecordById(Recordset* rs, std::int64_t id);

// Width and label width of a form made for a table that had no form description yet.
constexpr double kDefaultFormWidth = 500.0;
constexpr std::int16_t kDefaultLabelWidth = 150;

// The form in which one record of a user table is edited, generated from the table at every
// opening, and the table's form description file that keeps the form's width and label width.
//
// The working form: part 0 (font "Tahoma" 8, width, label width in the left-margin field),
// its group 0, whose nested tree holds one page named " " + the table name in title case; one
// field (a group of the page, read as an interview variable) per field after "uuid", in table
// order: its name and prompt the field name, its value the record's, its kind guessed from it.
class RecordForm {
public:
    // Positions `rs` on the record of `id` and builds the working form from `def` and that
    // record (empty values when it is not found). Reads the form description at
    // `descriptionPath`; a missing or empty one is made with the default sizes.
    RecordForm(SqliteDatabase& db, Recordset& rs, TableDefinition& def, std::int64_t id,
               const wxString& descriptionPath);

    const wxString& GetTable() const { return table; }
    std::int64_t GetRecordId() const { return recordId; }
    TemplateTree& GetForm() { return form; }
    const TemplateTree& GetStoredForm() const { return stored; }
    // Part 0, read as an interview page: its font, width and label width.
    TemplatePart& GetFormPart();
    // The page of items, null when the form has none.
    TemplatePart* GetPage() const;
    int GetItemCount() const;
    // The field of item `index` of the page, null when out of range.
    TemplateGroup* GetField(ItemIndex index) const;

    void SetItemValue(ItemIndex index, const wxString& value);
    void OnCheckOptionClicked(ItemIndex index, OptionIndex option);
    void OnRadioOptionClicked(ItemIndex index, OptionIndex option);

    // OK, first step: writes every item's value into its field of the record, all in one
    // transaction. The record gone ("The record is not found.") or a field that cannot be
    // written (the database's description) is shown and gives false with nothing written.
    bool SaveRecord();
    // OK, second step: the working form's width and label width go into the stored form,
    // which is written to the form description file. False (shown) when it cannot be.
    bool SaveFormDescription();

private:
    void CreateDefaultForm(TableDefinition& def);
    void LoadFormDescription();

    SqliteDatabase& db;
    Recordset& rs;
    wxString table;
    std::int64_t recordId;
    wxString descriptionPath;
    TemplateTree form;
    TemplateTree stored;
    bool descriptionRefused = false; // the file could not be read: it is never written over
};

} // namespace varek
