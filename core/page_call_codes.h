// The numbers a design page passes to window.external.Bing to open the structure editor.
#pragma once

#include <cstdint>

namespace varek {

// The numbers a design page passes in window.external.Bing(first, second, flag), the call a
// click on the page makes to open the structure editor. Generated pages and stored templates
// carry these numbers, so none of them may change.
enum class PageCallCode : std::int32_t {
    // No piece: the structure editor opens in structure mode; as a half of a piece code it
    // stands for "no index" (a part heading, the part's first piece).
    NoPiece = 777,
    // Second argument of a click on a section heading: the first argument is then a section.
    SectionHeading = 2002,
    // First argument of a click on the heading of section 0; section s sends FirstSection + s.
    FirstSection = 2113,
};

// NoPiece as one 16-bit half of a piece code, where it stands for "no index".
inline constexpr std::uint16_t kNoIndexHalf = static_cast<std::uint16_t>(PageCallCode::NoPiece);

// The number of `code` as a page sends it.
constexpr std::int32_t PageCallNumber(PageCallCode code)
{
    return static_cast<std::int32_t>(code);
}

} // namespace varek
