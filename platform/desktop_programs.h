// The program the desktop registers for a type of file, and how to start it on a file.
#pragma once

// The programs the desktop registers for a type of file, found as the desktop's own file
// openers find them (the freedesktop.org lists of default and added programs, mimeapps.list,
// and the installed programs' desktop entries), so that the program opens a file only in a
// program that shows a window: one that runs in a terminal (a text browser) is never tried, and
// where none is registered the caller knows at once.

#include <optional>
#include <vector>

#include <wx/string.h>

namespace varek {

// A program's desktop entry, as far as starting it goes.
struct DesktopProgram {
    wxString entryPath; // the .desktop file
    wxString name;
    wxString exec;
    wxString icon;
};

// The type of a file by its name's ending, from the desktop's type patterns (mime/globs2 in
// the data folders); "text/html" for .html and .htm without them. "" when unknown.
wxString FileTypeOfName(const wxString& path);

// The first program that shows windows the desktop registers for `mimeType`: the defaults of
// mimeapps.list (and the older defaults.list), then the added programs and those that say they
// open the type (mimeinfo.cache), less the removed ones. A program that runs in a terminal,
// is hidden, or whose executable is missing is passed over.
std::optional<DesktopProgram> FindDesktopProgram(const wxString& mimeType);

// The command line that opens `path` in `program`: its Exec line split into arguments, with the
// file (%f, %F), its address (%u, %U), its icon, name and entry put in; the file is added at
// the end when the line asks for none. Empty when the line cannot be read.
std::vector<wxString> DesktopProgramArguments(const DesktopProgram& program, const wxString& path);

} // namespace varek
