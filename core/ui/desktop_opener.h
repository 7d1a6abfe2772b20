// OpenWithDesktop: a file opened in the program the desktop registers for its type.
#pragma once

#include <functional>

#include <wx/string.h>

namespace varek {

// Opens `path` in the program with windows the desktop registers for its type (started
// without a shell and not waited for). False at once when no such program is registered or it
// cannot be started; when the program ends with a failure, `failed` runs then.
bool OpenWithDesktop(const wxString& path, std::function<void()> failed);

} // namespace varek
