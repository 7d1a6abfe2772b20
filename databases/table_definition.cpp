// A table's fields read from the schema, and fields created, changed and deleted.
#include "databases/table_definition.h"

#include "platform/message_text.h"
#include "platform/messages.h"

namespace varek {

void TableDefinition::Open(const wxString& tableName)
{
    const auto real = db.FindTable(tableName);
    if (!real) {
        throw DatabaseError("Item '" + ValueForMessage(tableName) +
                            "' not found in this collection.");
    }
    name = *real;
    fields.reset();
}

void TableDefinition::LoadFields()
{
    if (!fields) {
        if (!IsOpen()) {
            throw DatabaseError("The table definition is not open.");
        }
        fields = db.GetFields(name);
    }
}

int TableDefinition::GetFieldCount()
{
    LoadFields();
    return static_cast<int>(fields->size());
}

const FieldInfo& TableDefinition::GetFieldInfo(int index)
{
    LoadFields();
    if (index < 0 || index >= static_cast<int>(fields->size())) {
        throw DatabaseError(wxString::Format("Item %d not found in this collection.", index));
    }
    return (*fields)[static_cast<size_t>(index)];
}

int TableDefinition::FindField(const wxString& fieldName)
{
    LoadFields();
    for (size_t i = 0; i < fields->size(); ++i) {
        if (SameName((*fields)[i].name, fieldName)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TableDefinition::SetName(const wxString& newName)
{
    db.RenameTable(name, newName);
    name = *db.FindTable(newName);
}

void TableDefinition::CreateField(const FieldInfo& field)
{
    db.AddField(name, field);
    fields.reset();
}

void TableDefinition::DeleteField(const wxString& fieldName)
{
    db.DeleteField(name, fieldName);
    fields.reset();
}

bool TableDefinition::ChangeField(const wxString& fieldName, const wxString& value, int what)
{
    try {
        LoadFields();
        if (FindField(fieldName) < 0) {
            throw DatabaseError("Item '" + ValueForMessage(fieldName) +
                                "' not found in this collection.");
        }
        if (what == 0) {
            db.RenameField(name, fieldName, value);
            fields.reset();
        } else if (what == 1) {
            throw DatabaseError("Invalid operation.");
        }
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description(), MessageKind::Error);
        return false;
    }
    return true;
}

} // namespace varek
