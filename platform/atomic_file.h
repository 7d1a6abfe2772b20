// Writing a file in one piece (a temporary renamed over it) and reading a whole file back.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <wx/string.h>

namespace varek {

// Writes `bytes` to `path` so that a reader sees either the old file or the whole new one:
// a temporary file beside it is written, flushed to disk and renamed over the old file, and
// the folder is flushed after the rename.
// - A path that is a symbolic link is followed: the link's final target is replaced and the
//   link stays a link.
// - The new file keeps the old file's permission bits (a new file gets the usual ones).
// - A file the user may not write (no write permission, or none at all for anyone) is refused
//   and left as it is.
// On failure the old file is untouched, the temporary file removed, and `error` (when given)
// holds a message naming the file. A successful save also removes the temporaries that
// interrupted saves (a crash, a kill) left in the folder before this program started.
[[nodiscard]] bool WriteFileAtomically(const wxString& path, std::string_view bytes,
                                       wxString* error = nullptr);

// Writes the bytes in pieces: false when a piece could not be written (errno says why).
using FileChunkWriter = std::function<bool(std::string_view bytes)>;

// The same, for bytes made while they are written, so that a large file is never held
// whole: `produce` hands the file's bytes in order to the writer it is given and returns
// false when it failed (the writer's own failure, or one of its own; the file then stays
// as it was and `error` names the file with errno's text).
[[nodiscard]] bool WriteFileAtomically(const wxString& path,
                                       const std::function<bool(const FileChunkWriter&)>& produce,
                                       wxString* error = nullptr);

// Writes bytes over bytes already written, `offset` bytes from the file's start: false when
// they could not be written (errno says why; EINVAL for bytes past those written so far).
using FilePatchWriter = std::function<bool(std::uint64_t offset, std::string_view bytes)>;

// The same, for a file with a field that is known only once the bytes after it are made (a
// count written before what it counts): `produce` writes a placeholder and, once it knows,
// writes the field's bytes over it.
[[nodiscard]] bool WriteFileAtomically(
    const wxString& path,
    const std::function<bool(const FileChunkWriter&, const FilePatchWriter&)>& produce,
    wxString* error = nullptr);

// The same, for a file that must not be there yet: the whole new file is moved to `path` only
// if nothing (a file, a folder, a link, even one that leads nowhere) stands there at that
// moment, looked at and moved in one step, so that a file made there while the bytes were
// being written is never replaced. Otherwise nothing is replaced, no temporary stays behind,
// `existed` is set and false returned. `path` itself is written, never a link's target.
[[nodiscard]] bool WriteNewFileAtomically(
    const wxString& path,
    const std::function<bool(const FileChunkWriter&, const FilePatchWriter&)>& produce,
    bool& existed, wxString* error = nullptr);

// Makes a write past the process's file-size limit (`ulimit -f`) fail with EFBIG, told like any
// other failed save, instead of the kernel's SIGXFSZ ending the program with every window lost.
// Each program calls it first thing.
void IgnoreFileSizeLimitSignal();

// Reads a whole file of at most `maxBytes` bytes into `bytes`; false when it cannot be opened or
// read, when it is not a regular file (a FIFO, device or socket in its place is refused without
// waiting on it), when it is larger than the bound, or when there is not memory enough to hold
// it. The program's own readers give the bound of the file's kind; the default is for tools and
// tests reading files they made.
inline constexpr std::uint64_t kReadWholeFileDefaultBound = std::uint64_t{256} << 20;
[[nodiscard]] bool ReadWholeFile(const wxString& path, std::string& bytes,
                                 std::uint64_t maxBytes = kReadWholeFileDefaultBound);

} // namespace varek
