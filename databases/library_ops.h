// The library dialog's operations on names, registers, template files and conversions.
#pragma once

#include <vector>

#include <wx/string.h>

#include "databases/library_file.h"

namespace varek {

// --- names

// The characters a template or register name may not hold.
inline constexpr const char* kForbiddenNameChars = ".:!?|*'\"[]\\/<>";
// The messages of the library dialog about names.
extern const char* const kNameMustNotMessage; // New Template, New Register
extern const char* const kNameMayNotMessage;  // label edit, Rename
extern const char* const kNameTooLongMessage; // more than 64 characters

bool HasForbiddenNameChar(const wxString& name);

// Checks a template or register name; the message to show (empty: acceptable). `mustNot`
// picks the wording of the New commands; `limitLength` refuses more than 64 characters.
wxString CheckLibraryItemName(const wxString& name, bool mustNot, bool limitLength);

// Checks a library name typed in the library list: not empty, not "." or "..", no separator
// and none of the forbidden characters. The message to show (empty: acceptable).
wxString CheckLibraryName(const wxString& name);

// --- registers: the table in the registers file, the register template beside it

// Creates the register `name`: its table in `dbPath` (created when missing) and its template
// file at `templatePath`, in one transaction: when the file cannot be written the table is
// not kept. An existing table of the register layout stays as it is; one without it is refused
// (nothing is made). False with the reason in `error`.
bool CreateRegister(const wxString& dbPath, const wxString& name, const wxString& templatePath,
                    wxString* error = nullptr);
// Renames the register: refused before anything moves when the new name is taken (a table or
// a file of that name); the table is renamed first, the file moved inside the same
// transaction, and a failed move leaves both as they were.
bool RenameRegister(const wxString& dbPath, const wxString& oldName, const wxString& newName,
                    const wxString& oldPath, const wxString& newPath, wxString* error = nullptr);
// Deletes the register's table and template file together; a missing file or table is no
// obstacle, a file that cannot be removed keeps the table.
bool DeleteRegister(const wxString& dbPath, const wxString& name, const wxString& templatePath,
                    wxString* error = nullptr);

// --- template files

// Moves a template file to a new name: refused when the target exists; false (the item keeps
// its label) when the move fails. A missing source is no obstacle (nothing to move).
bool MoveTemplateFile(const wxString& oldPath, const wxString& newPath, wxString* error = nullptr);

// The folder text of a file chosen by Add Template: empty when the file lies directly in the
// library folder, the relative sub-folder (its case kept, ending with '/') when below it,
// otherwise the file's absolute folder.
wxString FolderTextForChosenFile(const wxString& chosenPath, const wxString& libraryFolder);

// The name under which a file already in the library is entered again: " (copy)" appended
// until neither a file at `path`'s folder nor a label in `tree` has it. Empty when the name
// grows past 256 characters.
wxString NextCopyName(const wxString& name, const wxString& folder, const LibraryTree* tree);

// Whether any item of the tree has exactly this label.
bool FindItemByLabel(const std::vector<LibraryItem>& items, const wxString& label);

// --- the converter of Word files

struct WordConversionOutcome {
    bool ok = false;
    bool cancelled = false; // the user kept an existing template: nothing to tell
    wxString templatePath;  // the ".kvr" written beside the document
    wxString message;       // what to tell the user when neither ok nor cancelled
};

// Runs the converter program `converter` on the document `docxPath` (its last argument, no
// shell) and waits for it. A folder that cannot take the template is reported by its name
// before anything runs. A template already beside the document is replaced only when the user
// answers Replace (the converter is then told so with --replace); it stays as it was when no
// new template came. Succeeds only when the converter exits with 0 and has written the ".kvr".
WordConversionOutcome ConvertDocument(const wxString& converter, const wxString& docxPath);

// --- libraries of the templates folder

// Creates templates folder + name + "/" + name + ".ltr" holding the empty library.
// The message to show (empty on success).
wxString CreateLibrary(const wxString& templatesFolder, const wxString& name);
// Renames the library file in its folder; the old file stays unless the move succeeded.
wxString RenameLibrary(const wxString& libraryFolder, const wxString& oldName,
                       const wxString& newName);

} // namespace varek
