// Reading or mapping a regular file of bounded size, and what the reading found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// How a mapped file's bytes are read once it is mapped.
enum class MappedReads {
    InOrder,   // much of the file, front to back
    Scattered, // a few bytes here and there, as look-ups in a table laid out in the file read
               // it: only the pages around them become the process's
};

// A file mapped read-only into memory: its pages are read when first touched and may be shared
// with other processes mapping the same file. The file must not shrink while it is mapped (the
// pages past its new end would fault), so map only files no other program rewrites in place:
// the program's own installed data.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(address), size}; }
    // Reads `count` of the file's bytes from `offset` into `into` through the file it was mapped
    // from, touching none of the mapping's pages: a check of the whole file then leaves none of
    // them the process's. False where the bytes lie outside the mapping or the read fails or
    // comes short (the file shrank).
    [[nodiscard]] bool ReadAt(std::uint64_t offset, char* into, std::size_t count) const;

    // What tells the file mapped apart from another, or from itself rewritten: its device and
    // inode, size and time of last change (nanoseconds), and how many seconds ago that change
    // was. Nullopt where the file cannot be asked.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint64_t size = 0;
        std::int64_t changedNs = 0;
        std::int64_t ageSeconds = 0;
    };
    std::optional<Identity> IdentityOfFile() const;

private:
    friend BoundedFileResult MapBoundedFile(const wxString&, std::uint64_t, MappedFile&,
                                            MappedReads);
    void* address = nullptr;
    std::size_t size = 0;
    int descriptor = -1; // the file mapped, kept open for ReadAt
};

// Maps a regular file of at most `maxBytes` bytes, refused as ReadBoundedFile refuses it; an
// empty file maps to no bytes.
[[nodiscard]] BoundedFileResult MapBoundedFile(const wxString& path, std::uint64_t maxBytes,
                                               MappedFile& file,
                                               MappedReads reads = MappedReads::InOrder);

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
// The same with the file mapped (MapBoundedFile).
[[nodiscard]] DataFileRead MapDataFile(const wxString& path, std::uint64_t limit, MappedFile& file,
                                       wxString* error = nullptr, wxString* reason = nullptr,
                                       MappedReads reads = MappedReads::InOrder);

// True when `path` is a regular file of at most `maxBytes` bytes that can be opened for reading,
// for a file a library reads by its path: found out without waiting on a pipe in its place.
[[nodiscard]] bool IsBoundedRegularFile(const wxString& path, std::uint64_t maxBytes);

} // namespace varek
