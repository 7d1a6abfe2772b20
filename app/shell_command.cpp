// The open commands a second start hands the running program, made and read.
#include "app/shell_command.h"

namespace varek {

wxString MakeOpenCommand(const wxString& path)
{
    wxString quoted = path;
    quoted.Replace("\"", "\"\"");
    return "[open(\"" + quoted + "\")]";
}

std::vector<wxString> ParseShellCommand(const wxString& command)
{
    std::vector<wxString> paths;
    if (command.length() >= kMaxShellCommandLength) {
        return paths;
    }
    const wxString opening = "[open(\"";
    size_t pos = 0;
    while (pos < command.length()) {
        if (command.compare(pos, opening.length(), opening) != 0) {
            return {};
        }
        pos += opening.length();
        wxString path;
        bool closed = false;
        while (pos < command.length()) {
            wxUniChar c = command[pos];
            if (c == '"') {
                if (pos + 1 < command.length() && command[pos + 1] == '"') {
                    path += '"';
                    pos += 2;
                    continue;
                }
                closed = true;
                ++pos;
                break;
            }
            path += c;
            ++pos;
        }
        if (!closed || command.compare(pos, 2, ")]") != 0 || path.empty()) {
            return {};
        }
        pos += 2;
        paths.push_back(path);
    }
    return paths;
}

} // namespace varek
