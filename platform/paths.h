// Helpers for path texts ('/' out, '/' or '\' in): joining, splitting, the folder and name of a
// path, and whether a file or folder exists.
#pragma once

#include <filesystem>

#include <wx/string.h>

namespace varek {

// Path texts of the system. A folder text ends in '/'; an absolute path starts with '/'.
// Paths read from files or settings written on other systems may hold '\'; every helper
// here accepts both separators and returns '/' only.

// Every '\' becomes '/'.
wxString ToSlashPath(const wxString& path);

// The folder text of `folder`: slashes converted and a '/' appended unless it ends in one.
// An empty text stays empty.
wxString AsFolder(const wxString& folder);

// `folder` and `name` joined by exactly one '/'. An empty folder gives `name`; an empty name
// gives the folder text. An absolute `name` is not made relative: the folder is kept in front.
wxString JoinPath(const wxString& folder, const wxString& name);

bool IsAbsolutePath(const wxString& path);

// The part of `path` below `folder` when the path lies inside that folder (whole folder names
// compared, so "/a/bc/x" is not inside "/a/b"), with no leading separator; "" when it does not
// lie inside, when the folder is empty, or when the rest climbs out again with "..".
wxString PathBelowFolder(const wxString& folder, const wxString& path);

// The folder part of a path, up to and including its last separator ("" when none):
// "/a/b/c.kvr" gives "/a/b/".
wxString FolderOfPath(const wxString& path);

// The part after the last separator: "/a/b/c.kvr" gives "c.kvr".
wxString FileNameOfPath(const wxString& path);

// The extension of the file name, without the point ("" when none): "c.kvr" gives "kvr".
// A leading point of a hidden file's name is not an extension.
wxString ExtensionOfPath(const wxString& path);

// The path without the extension and its point.
wxString WithoutExtension(const wxString& path);

// The folder of the running program file, without a separator at the end.
wxString GetProgramFolder();

// True when the file is a regular file that can be opened for reading (it is opened and closed
// again at once, without waiting on a pipe in its place).
bool CanReadFile(const wxString& path);

bool FileExists(const wxString& path);
bool FolderExists(const wxString& path);

// A path text as a filesystem path (UTF-8 on Linux) and back.
std::filesystem::path ToFsPath(const wxString& path);
wxString FromFsPath(const std::filesystem::path& path);
// True when a file or folder of that path exists; false for an empty text.
bool PathExists(const wxString& path);

} // namespace varek
