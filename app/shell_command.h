// The open command [open("path")] that a second start hands to the running program.
#pragma once

#include <vector>

#include <wx/string.h>

namespace varek {

// The open commands a second start of the program hands to the running one, in the shell's
// form [open("path")] (a '"' inside the path is doubled). Commands of 520 characters or more
// are ignored.
inline constexpr size_t kMaxShellCommandLength = 520;

wxString MakeOpenCommand(const wxString& path);
// The paths of the open commands in `command`; nothing for an over-long or malformed command.
std::vector<wxString> ParseShellCommand(const wxString& command);

} // namespace varek
