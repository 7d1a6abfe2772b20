// The hash of the interpreter's tables keyed by short texts and searched with views.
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
    // Not noexcept on purpose: the standard library's table then keeps each key's hash in its
    // node, and a look-up walking a bucket compares those instead of hashing every key it
    // passes again (command texts are long, and most share a bucket with another).
    size_t operator()(std::wstring_view text) const
    {
        constexpr std::uint64_t kPrime = 0x100000001b3ULL;
        std::uint64_t h = 0xcbf29ce484222325ULL;
        // Two characters a step (a wide character has 32 bits): command texts are looked up
        // whole at every use, and this halves the chain of multiplications.
        const wchar_t* p = text.data();
        const wchar_t* const end = p + text.size();
        for (; end - p >= 2; p += 2) {
            const std::uint64_t pair = static_cast<std::uint32_t>(p[0]) |
                                       std::uint64_t{static_cast<std::uint32_t>(p[1])} << 32;
            h = (h ^ pair) * kPrime;
        }
        if (p != end) {
            h = (h ^ static_cast<std::uint32_t>(*p)) * kPrime;
        }
        // A multiplication carries only upwards: the high half, which the second character of
        // each pair reaches, is folded into the low one.
        return static_cast<size_t>(h ^ (h >> 32));
    }
};

template <typename Value>
using ShortTextMap = std::unordered_map<std::wstring, Value, ShortTextHash, std::equal_to<>>;

} // namespace varek
