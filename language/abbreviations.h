// The abbreviations of the service database's `abbr` table, looked up once per text and kept.
#pragma once

#include <wx/string.h>

#include "declension/declension.h"

namespace varek {

// The abbreviation look-up of the table `abbr` of "serv.mdb" (declension's
// MakeServiceDatabaseLookup: bound values, a missing file gives the text unchanged), with
// each answer kept, so that a document asks the file once per abbreviation.
AbbreviationLookup MakeCachedAbbreviationLookup(const wxString& servDbPath);

// Points the process-wide look-up (used by LookUpAbbreviation and by the declension's
// ArrangeNameParts) at the current "serv.mdb", and installs the first names of its table
// `names` for the declension of names; called when the databases folder is known or changes.
void SetAbbreviationDatabase(const wxString& servDbPath);

// The full form of an abbreviation ("ООО"), or the text unchanged.
wxString LookUpAbbreviation(const wxString& text);

} // namespace varek
