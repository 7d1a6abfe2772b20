#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace varek {

// The interpreter's per-rendering tables are keyed by short wide texts (names, command texts)
// and searched with views of the template's text, so a look-up copies nothing. FNV-1a over
// whole characters: on texts this short the library's hash of their bytes costs several
// times as much.
struct ShortTextHash {
    using is_transparent = void;
    size_t operator()(std::wstring_view text) const noexcept
    {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (const wchar_t c : text) {
            h = (h ^ static_cast<std::uint32_t>(c)) * 0x100000001b3ULL;
        }
        return static_cast<size_t>(h);
    }
};

template <typename Value>
using ShortTextMap = std::unordered_map<std::wstring, Value, ShortTextHash, std::equal_to<>>;

} // namespace varek
