#pragma once

#include <functional>

#include <wx/string.h>

namespace varek {

// Opens `path` in the desktop's program for its type (xdg-open, started without a shell and
// not waited for). False when the opener cannot be started; when it ends saying that nothing
// opened the file (no program for the type, or the program failed), `failed` runs then.
bool OpenWithDesktop(const wxString& path, std::function<void()> failed);

} // namespace varek
