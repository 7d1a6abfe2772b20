#pragma once

#include <string_view>

#include <wx/string.h>

namespace varek {

// Writes `bytes` to `path` so that a reader sees either the old file or the whole new one:
// a temporary file beside it is written, flushed to disk and renamed over the old file.
// On failure the old file is untouched, the temporary file removed, and `error` (when given)
// holds the reason.
bool WriteFileAtomically(const wxString& path, std::string_view bytes, wxString* error = nullptr);

// Reads a whole file into `bytes`; false when it cannot be opened or read.
bool ReadWholeFile(const wxString& path, std::string& bytes);

} // namespace varek
