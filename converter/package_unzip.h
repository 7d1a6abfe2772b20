#pragma once

#include <cstdint>

#include <wx/string.h>

namespace varek {

// Bounds on what one package may unpack to; a package beyond them is refused whole.
struct UnzipLimits {
    size_t maxEntries = 20000;
    std::uint64_t maxTotalBytes = std::uint64_t{1} << 30; // bytes actually unpacked
    // An XML part is read into memory whole, several times its size: a tighter bound.
    std::uint64_t maxXmlEntryBytes = std::uint64_t{128} << 20;
};

// Unpacks every entry of the zip package at `zipPath`, with its folders, into `folder`
// (which exists). Entries whose names climb out of the folder ("..", absolute names), links,
// and packages over the limits are refused: the result is then false, as for a file that is
// no zip package at all. What was unpacked before a refusal stays for the caller to remove.
bool UnzipPackage(const wxString& zipPath, const wxString& folder,
                  const UnzipLimits& limits = UnzipLimits());

} // namespace varek
