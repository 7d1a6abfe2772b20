// The lists of earlier answers behind list variables.
#pragma once

#include <wx/string.h>

namespace varek {

class TemplateTree;

// The lists of earlier answers behind list variables. A variable's list is the text list of
// the snippets folder named after the variable with every digit removed (City, City1 and
// 2City share "City.lst").

// The list name of a variable: its name without digits; "" when that is no valid list name
// (empty, or a name that would leave the snippets folder).
wxString ListNameForVariable(const wxString& variableName);

// The text with every space removed: two entries that agree in it are the same entry.
wxString WithoutSpaces(const wxString& text);

// Appends `text` as a new entry unless it holds nothing but spaces or an entry equals it once
// the spaces are removed from both (letter case counts). True when it was appended.
bool AddValueToList(const wxString& text, TemplateTree& list);

// What AppendToValueListFile did.
enum class ValueListOutcome { Unchanged, Added, Failed };

// Adds a typed value to the list file of the variable `variableName` in the snippets folder
// `folder`: a missing file is created (empty), an existing one is read first; the file is
// stored only when the value was added. A file that exists but cannot be read is left alone
// (Failed, after the reader's message).
ValueListOutcome AppendToValueListFile(const wxString& folder, const wxString& variableName,
                                       const wxString& text);

// Opens the list of the variable `variableName` for the list values dialog: a missing file is
// created, the entries are read into `list` and `currentValue` is added as AddValueToList
// adds (and stored when added). Returns false when the list has no file that may be written:
// no valid list name, or a file that exists but cannot be read (the reader's message was
// shown); such a list is never stored, so a damaged file is not replaced.
bool OpenValueList(const wxString& folder, const wxString& variableName,
                   const wxString& currentValue, TemplateTree& list);

// The entries of the variable's list as an options text ("Paris; Lyon"); "" when the list has
// no file or cannot be read.
wxString ValueListAsOptions(const wxString& folder, const wxString& variableName);

// Gives the variable's list the options of an options text (";"-separated or one a line, blanks
// around each trimmed, empty ones skipped). `replace`: the list becomes exactly these entries;
// otherwise each is added as a typed value is (AddValueToList). A missing file is created.
// False when the list cannot be written (no valid list name, or a file that cannot be read).
bool StoreOptionsAsValueList(const wxString& folder, const wxString& variableName,
                             const wxString& options, bool replace);

} // namespace varek
