#pragma once

// The byte form in which the declension keeps a word list ready for use: written once (by the
// build, or in memory from a text file) and then read where it lies, mapped from a file,
// without parsing. A file of this form is checked before use and never trusted: its checksum,
// its header, its sections' places and sizes are checked when it is opened, and every offset or
// index it holds is checked again where it is followed, so that a damaged file is refused
// whole rather than give wrong answers, and a hostile one that passes the checksum can give a
// wrong answer for a word but never a read outside its bytes or a search without end.
//
// Layout (all numbers little-endian):
//
//   offset 0   8 bytes   magic, the kind of list ("VRKWORDS", "VRKNOUNS")
//          8   u32       version of the layout (2)
//         12   u32       number of sections (fixed per kind)
//         16   u64       length of the whole file
//         24   u64, u64  per section: its offset (a multiple of 8) and its length in bytes
//   the sections' bytes, each starting at a multiple of 8
//   u64 at the end (a multiple of 8): the Checksum of every byte in front of it
//
// Words are kept one byte a letter (LetterCode): а..я are 1..32, ё 33, the hyphen 34, with
// capitals folded. A key table is open addressing over 8-byte slots, their number a power of
// two, probed from the FNV-1a hash of the key's letter codes onwards:
//
//   u32 offset of the key's codes in the letters section
//   u32 bit 31: slot used; bits 24..30: the key's length; bits 0..23: the key's value

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varek {
class MappedFile;
}

namespace varek::declension::lexicon_image {

constexpr char kHyphenCode = 34;
constexpr std::size_t kCodeCount = 35;
// Keys of more letters are not kept.
constexpr std::size_t kLongestKey = 64;
constexpr std::uint32_t kNoValue = 0xFFFFFF;
constexpr std::uint32_t kSlotUsed = 0x80000000u;
// The most slots a look-up probes in a table the writer made: it gives a table more slots until
// every key lies within this many of its hash. A table that claims more is refused, so that a
// damaged file makes no look-up slower than a sound one.
constexpr std::uint32_t kMaxProbe = 64;

// A letter's one-byte code, or 0 for a character no word of the list holds.
inline char LetterCode(wchar_t c)
{
    if (c >= L'а' && c <= L'я')
        return static_cast<char>(c - L'а' + 1);
    if (c >= L'А' && c <= L'Я')
        return static_cast<char>(c - L'А' + 1);
    if (c == L'ё' || c == L'Ё')
        return 33;
    if (c == L'-')
        return kHyphenCode;
    return 0;
}

inline wchar_t CodeLetter(char code)
{
    if (code >= 1 && code <= 32)
        return static_cast<wchar_t>(L'а' + code - 1);
    if (code == 33)
        return L'ё';
    return L'-';
}

// A word's codes in a fixed buffer: no allocation on the way to a look-up.
class Codes {
public:
    // False (and no codes) for a word too long to be a key or with a character no key holds.
    bool Set(std::wstring_view word)
    {
        length = 0;
        if (word.size() >= kLongestKey)
            return false;
        for (const wchar_t c : word) {
            const char code = LetterCode(c);
            if (code == 0)
                return false;
            codes[length++] = code;
        }
        return true;
    }
    // ё as е, for tables that do not tell them apart.
    void FoldYo()
    {
        for (std::size_t i = 0; i < length; ++i)
            if (codes[i] == 33)
                codes[i] = 6;
    }
    std::string_view View() const { return {codes.data(), length}; }

private:
    std::array<char, kLongestKey> codes{};
    std::size_t length = 0;
};

// FNV-1a; Hash(a + b) is Hash(b, Hash(a)).
inline std::uint32_t Hash(std::string_view codes, std::uint32_t hash = 2166136261u)
{
    for (const char c : codes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

template <typename T> T Load(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A section of fixed-size records.
struct Section {
    const char* bytes = nullptr;
    std::size_t size = 0;

    std::size_t Count(std::size_t recordSize) const { return size / recordSize; }
    std::uint32_t U32(std::size_t index) const { return Load<std::uint32_t>(bytes + index * 4); }
    std::uint64_t U64(std::size_t index) const { return Load<std::uint64_t>(bytes + index * 8); }
    // The `field`th u32 of the `index`th record of `recordSize` bytes.
    std::uint32_t Field(std::size_t index, std::size_t recordSize, std::size_t field) const
    {
        return Load<std::uint32_t>(bytes + index * recordSize + field * 4);
    }
    // Bytes [offset, offset + length), or nullopt where they lie outside the section.
    std::optional<std::string_view> Slice(std::uint64_t offset, std::uint64_t length) const
    {
        if (offset > size || length > size - offset)
            return std::nullopt;
        return std::string_view(bytes + offset, length);
    }
};

// A checksum of the bytes that any changed bit, and nearly any other damage, changes: sums of
// the bytes' 8-byte words (the last padded with zeros) and sums of those sums, over lanes that
// the processor adds side by side, so that checking a mapped image of megabytes costs little.
std::uint64_t Checksum(std::string_view bytes);

// The sections of an image whose checksum and header are sound; nullopt for any fault of the
// header, and for sections that overlap (a record of one would be read as another's). An image
// mapped from `file` (its Bytes() are `image`) has its checksum read through the file, not the
// mapping: the check then makes none of the image's pages the process's, and a look-up later
// makes resident only the few it reads. This relies on the file staying as it was checked while
// it is mapped: the build and the installer write an image anew under its name, never in place,
// so the file mapped stays the one checked.
std::optional<std::vector<Section>> OpenSections(std::string_view image, std::string_view magic,
                                                 std::size_t sectionCount,
                                                 const MappedFile* file = nullptr);

// One key table over the letters section.
struct KeyTable {
    Section slots;
    Section letters;
    std::uint32_t longestProbe = 0;

    // Whether the slots' number is a power of two, the probe bound at most kMaxProbe and short
    // of the slots' number, and some slot free (a full table would have every look-up of a
    // missing key probe it all).
    bool Sound() const;
    // The key's value, or nullopt for a key not in the table.
    std::optional<std::uint32_t> Find(std::string_view codes) const
    {
        return Find(codes, {}, Hash(codes));
    }
    // The same for the key `head` + `tail`, whose hash is `hash`: no copy of the two is made.
    std::optional<std::uint32_t> Find(std::string_view head, std::string_view tail,
                                      std::uint32_t hash) const;
};

// Defined here to be inlined: the spelling check asks it about ten times a word.
inline std::optional<std::uint32_t> KeyTable::Find(std::string_view head, std::string_view tail,
                                                   std::uint32_t hash) const
{
    const std::size_t mask = slots.Count(8) - 1;
    const std::size_t length = head.size() + tail.size();
    std::size_t at = hash & mask;
    for (std::uint32_t probe = 0; probe < longestProbe; ++probe, at = (at + 1) & mask) {
        const std::uint32_t packed = slots.U32(at * 2 + 1);
        if ((packed & kSlotUsed) == 0)
            return std::nullopt;
        if (((packed >> 24) & 0x7F) != length)
            continue;
        const std::uint32_t offset = slots.U32(at * 2);
        if (offset > letters.size || length > letters.size - offset)
            continue;
        // Keys of the same length mostly differ in their first letters: compared here letter by
        // letter, without a call.
        const char* key = letters.bytes + offset;
        std::size_t i = 0;
        while (i < head.size() && key[i] == head[i])
            ++i;
        if (i < head.size())
            continue;
        while (i < length && key[i] == tail[i - head.size()])
            ++i;
        if (i == length)
            return packed & kNoValue;
    }
    return std::nullopt;
}

// Writes an image: sections are added in order, then Finish gives the bytes.
class ImageWriter {
public:
    ImageWriter(std::string_view magic, std::size_t sectionCount);
    void AddSection(std::string_view bytes);
    std::string Finish();

private:
    std::string out;
    std::size_t sectionCount;
    std::size_t added = 0;
};

// Builds a key table: AddKey gives a key a value (a later value for the same key replaces the
// earlier one), Write lays the keys' codes into `letters` and returns the slots.
class KeyTableWriter {
public:
    void AddKey(std::string_view codes, std::uint32_t value);
    std::optional<std::uint32_t> Value(std::string_view codes) const;
    std::size_t Count() const { return keys.size(); }
    // The slots' bytes; `letters` gets the keys' codes appended, `longestProbe` the most
    // probes a look-up takes.
    std::string Write(std::string& letters, std::uint32_t& longestProbe) const;

private:
    struct Key {
        std::uint32_t offset; // in `arena`
        std::uint32_t length;
        std::uint32_t value;
    };
    std::string_view Codes(const Key& key) const { return {arena.data() + key.offset, key.length}; }
    void Grow();
    // The keys laid into `count` slots; false where one lies further than kMaxProbe.
    bool Place(std::size_t count, std::vector<std::pair<std::uint32_t, std::uint32_t>>& slots,
               std::uint32_t& longestProbe) const;

    std::string arena;
    std::vector<Key> keys;
    std::vector<std::uint32_t> index; // open addressing over keys, for AddKey
};

template <typename T> void Append(std::string& out, T value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

} // namespace varek::declension::lexicon_image
