// Copying data files from the program's master copy into a work folder, never over a file
// already in place.
#pragma once

#include <vector>

#include <wx/string.h>

// Copying from the program's master copy of the data files into a work folder, for the filler
// of each kind of folder. Nothing here replaces a file that is already in place.

namespace varek {

// Copies one file unless the destination exists. A missing source adds the destination to
// `missing` only when the file is one the system needs (`required`); a copy that fails always
// does.
void CopyMasterFile(const wxString& source, const wxString& destination, bool required,
                    std::vector<wxString>& missing);

// The file of `folder` whose name is `name` without regard to case ("ARCHIVES.LTR" for
// "archives.ltr"); `folder` + `name` when there is none.
wxString MasterFileNamed(const wxString& folder, const wxString& name);

// Copies the files of `source` matching `pattern` (Windows wildcards, without regard to case)
// into `destination`, descending into subfolders whose names match.
void CopyMasterTree(const wxString& source, const wxString& destination, const wxString& pattern,
                    std::vector<wxString>& missing);

} // namespace varek
