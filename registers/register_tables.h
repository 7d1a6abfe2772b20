#pragma once
// The registers' tables in the registers file as the template library changes them: a register
// added, renamed or removed, each in one transaction with what changes beside it (the
// register's template file), so that a failure on either side leaves both as they were.

#include <functional>

#include <wx/string.h>

namespace varek {

// What changes beside the table in the same step: false, with the reason in `error`, undoes
// the table's change.
using BesideTheTable = std::function<bool(wxString* error)>;

// Adds the register table `name` to the registers file `dbPath` (made when missing) and runs
// `beside`. An existing table of the register layout is taken as it is; one without it is
// refused, naming what it lacks. False with the reason in `error`.
bool AddRegisterTable(const wxString& dbPath, const wxString& name, const BesideTheTable& beside,
                      wxString* error);

// Renames the register table `oldName` to `newName` (a missing table is no obstacle) and runs
// `beside`. A new name that another table has is refused before anything changes.
bool RenameRegisterTable(const wxString& dbPath, const wxString& oldName, const wxString& newName,
                         const BesideTheTable& beside, wxString* error);

// Drops the register table `name` (a missing file or table is no obstacle) and runs `beside`.
bool RemoveRegisterTable(const wxString& dbPath, const wxString& name, const BesideTheTable& beside,
                         wxString* error);

} // namespace varek
