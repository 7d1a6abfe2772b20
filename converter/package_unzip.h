#pragma once

// Unpacking a DOCX package into a private folder within bounds, and the user's message
// for a package refused.

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace varek {

// Bounds on what one package may unpack to; a package beyond them is refused whole.
struct UnzipLimits {
    size_t maxEntries = 20000;
    std::uint64_t maxTotalBytes = std::uint64_t{1} << 30; // bytes actually unpacked
    // An XML part is read into memory whole, several times its size: a tighter bound.
    std::uint64_t maxXmlEntryBytes = std::uint64_t{128} << 20;
    // A package that declares more than `denseFloorBytes` unpacked and more than `maxRatio`
    // times its own size holds little but repeated bytes: documents pack to a tenth or so.
    std::uint64_t maxRatio = 200;
    std::uint64_t denseFloorBytes = std::uint64_t{64} << 20;
};

// Why a package could not be unpacked.
struct UnzipFailure {
    enum class Kind {
        None,
        Missing,            // no such file
        Unreadable,         // the file could not be opened or read (`error`)
        NotAPackage,        // not a zip package, or a damaged one
        EmptyFile,          // a file of 0 bytes
        Encrypted,          // a document protected with a password (kept encrypted in an OLE file)
        OldWordDocument,    // a Word 97-2003 document (an OLE file), whatever its name
        UnsafeName,         // an entry's name leaves the folder, or it is a link (`part`)
        TooManyEntries,     // more entries than the limit
        PartTooLarge,       // an XML part unpacks to more than its limit (`part`)
        PackageTooLarge,    // the entries together unpack to more than the limit
        TooDense,           // it declares more than maxRatio times its size (`declared`, `packed`)
        LargerThanDeclared, // a part unpacks to more than its declared size (`part`)
        CannotWrite,        // an unpacked part could not be written (`part`, `error`)
    };
    Kind kind = Kind::None;
    wxString part;
    int error = 0;
    std::uint64_t declared = 0; // the bytes the package declares its entries unpack to
    std::uint64_t packed = 0;   // the package file's size
};

// The user's message for `failure` of the package `zipPath`, naming its cause.
wxString DescribeUnzipFailure(const UnzipFailure& failure, const wxString& zipPath,
                              const UnzipLimits& limits = UnzipLimits());

// Unpacks every entry of the zip package at `zipPath`, with its folders, into `folder`
// (which exists). Entries whose names climb out of the folder ("..", absolute names), links,
// and packages over the limits are refused: the result is then false, as for a file that is
// no zip package at all; `failure`, when given, says why. The sizes the package declares in
// its central directory are checked before anything is unpacked; the bytes each entry
// actually unpacks to are counted as it is written, since declared sizes can lie. What was
// unpacked before a refusal met while writing stays for the caller to remove. A part named by
// more than one entry (names compared without case) is unpacked from the first; `repeated`,
// when given, receives the names of the entries left out.
bool UnzipPackage(const wxString& zipPath, const wxString& folder,
                  const UnzipLimits& limits = UnzipLimits(), UnzipFailure* failure = nullptr,
                  std::vector<wxString>* repeated = nullptr);

} // namespace varek
