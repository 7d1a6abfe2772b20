#pragma once

#include <cstdint>
#include <string>

#include <wx/string.h>

namespace varek {

// What ReadBoundedFile found.
enum class BoundedFileResult {
    Read,       // `bytes` holds the whole file
    CannotOpen, // missing, no permission, or the read failed (errno says why)
    NotAFile,   // a folder, a pipe, a device: nothing is read from it
    TooLarge,   // larger than the bound: refused before anything is read
};

// Reads a regular file of at most `maxBytes` bytes into `bytes`, sized once from the file's
// length, so that its bytes are held once. A file larger than the bound, or one that is no
// regular file (a pipe would block, a device never end), is refused without reading it; a file
// that grows past the bound while it is read is refused too. `bytes` is empty unless Read.
[[nodiscard]] BoundedFileResult ReadBoundedFile(const wxString& path, std::uint64_t maxBytes,
                                                std::string& bytes);

enum class DataFileRead {
    Read,    // `bytes` holds the whole file
    Missing, // no file at the path (an absent data file often just means "none yet")
    Refused, // `error` says why: not a regular file, larger than the limit, unreadable
};

// The same for a data file that may lie in a folder shared with other users, who can put
// anything there, with the reason in words: `error` names the file and the reason, and a file
// too large names the limit. `reason` gets the reason alone, for a caller that words its own
// message. Never throws.
[[nodiscard]] DataFileRead ReadDataFile(const wxString& path, std::uint64_t limit,
                                        std::string& bytes, wxString* error = nullptr,
                                        wxString* reason = nullptr);

} // namespace varek
