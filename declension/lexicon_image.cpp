// The mapped image of a lexicon: its header, sections and key tables checked on open, and the
// bounded look-ups over them.

#include "declension/lexicon_image.h"

#include <bit>

namespace varek::declension::lexicon_image {

static_assert(std::endian::native == std::endian::little,
              "images are read in place: the layout's numbers are little-endian");

namespace {

constexpr std::uint32_t kVersion = 2;
constexpr std::size_t kMagicSize = 8;
constexpr std::size_t kFixedHeader = 24;
constexpr std::size_t kChecksumSize = 8;

} // namespace

std::uint64_t Checksum(std::string_view bytes)
{
    // Two 8-byte words a lane, four lanes a block: the compiler adds them as vectors.
    using Lane = std::uint64_t __attribute__((vector_size(16)));
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kBlock = kLanes * sizeof(Lane);
    Lane sums[kLanes] = {};
    Lane sumsOfSums[kLanes] = {};
    const auto add = [&](const char* block) {
        for (std::size_t i = 0; i < kLanes; ++i) {
            Lane words;
            std::memcpy(&words, block + i * sizeof(Lane), sizeof(Lane));
            sums[i] += words;
            sumsOfSums[i] += sums[i];
        }
    };
    std::size_t at = 0;
    for (; bytes.size() - at >= kBlock; at += kBlock)
        add(bytes.data() + at);
    if (at < bytes.size()) {
        char last[kBlock] = {};
        std::memcpy(last, bytes.data() + at, bytes.size() - at);
        add(last);
    }
    // Each sum times an odd number (a change of one stays a change), the two folded apart.
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;
    std::uint64_t sum = bytes.size();
    std::uint64_t sumOfSums = 0;
    for (std::size_t i = 0; i < kLanes; ++i) {
        for (std::size_t j = 0; j < 2; ++j) {
            sum = sum * kOdd + sums[i][j];
            sumOfSums = sumOfSums * kOdd + sumsOfSums[i][j];
        }
    }
    return sum + std::rotl(sumOfSums, 32);
}

std::optional<std::vector<Section>> OpenSections(std::string_view image, std::string_view magic,
                                                 std::size_t sectionCount)
{
    const std::size_t header = kFixedHeader + sectionCount * 16;
    if (image.size() < header + kChecksumSize || image.size() % 8 != 0 ||
        image.substr(0, kMagicSize) != magic || Load<std::uint32_t>(image.data() + 8) != kVersion ||
        Load<std::uint32_t>(image.data() + 12) != sectionCount ||
        Load<std::uint64_t>(image.data() + 16) != image.size())
        return std::nullopt;
    const std::size_t end = image.size() - kChecksumSize;
    if (Checksum(image.substr(0, end)) != Load<std::uint64_t>(image.data() + end))
        return std::nullopt;
    std::vector<Section> sections;
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const auto offset = Load<std::uint64_t>(image.data() + kFixedHeader + i * 16);
        const auto size = Load<std::uint64_t>(image.data() + kFixedHeader + i * 16 + 8);
        if (offset % 8 != 0 || offset < header || offset > end || size > end - offset)
            return std::nullopt;
        for (const Section& other : sections) {
            const auto otherOffset = static_cast<std::uint64_t>(other.bytes - image.data());
            if (size > 0 && other.size > 0 && offset < otherOffset + other.size &&
                otherOffset < offset + size)
                return std::nullopt;
        }
        sections.push_back({image.data() + offset, static_cast<std::size_t>(size)});
    }
    return sections;
}

bool KeyTable::Sound() const
{
    const std::size_t count = slots.Count(8);
    if (slots.size % 8 != 0 || count == 0 || !std::has_single_bit(count) ||
        longestProbe > kMaxProbe || longestProbe >= count)
        return false;
    // A table the writer made has a free slot within its first few: the search ends there.
    for (std::size_t at = 0; at < count; ++at) {
        if ((slots.U32(at * 2 + 1) & kSlotUsed) == 0)
            return true;
    }
    return false;
}

ImageWriter::ImageWriter(std::string_view magic, std::size_t sectionCount)
    : sectionCount(sectionCount)
{
    out.append(magic.substr(0, kMagicSize));
    out.resize(kMagicSize, ' ');
    Append(out, kVersion);
    Append(out, static_cast<std::uint32_t>(sectionCount));
    out.resize(kFixedHeader + sectionCount * 16);
}

void ImageWriter::AddSection(std::string_view bytes)
{
    out.resize((out.size() + 7) / 8 * 8);
    const std::uint64_t offset = out.size();
    const std::uint64_t size = bytes.size();
    std::memcpy(out.data() + kFixedHeader + added * 16, &offset, 8);
    std::memcpy(out.data() + kFixedHeader + added * 16 + 8, &size, 8);
    out.append(bytes);
    ++added;
}

std::string ImageWriter::Finish()
{
    while (added < sectionCount)
        AddSection({});
    out.resize((out.size() + 7) / 8 * 8);
    const std::uint64_t size = out.size() + kChecksumSize;
    std::memcpy(out.data() + 16, &size, 8);
    Append(out, Checksum(out));
    return std::move(out);
}

void KeyTableWriter::Grow()
{
    std::size_t capacity = 16;
    while (capacity < keys.size() * 2 + 2)
        capacity *= 2;
    index.assign(capacity, kNoValue);
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        std::size_t at = Hash(Codes(keys[i])) & (capacity - 1);
        while (index[at] != kNoValue)
            at = (at + 1) & (capacity - 1);
        index[at] = i;
    }
}

void KeyTableWriter::AddKey(std::string_view codes, std::uint32_t value)
{
    if (codes.size() >= kLongestKey || value >= kNoValue)
        return;
    if (index.size() < keys.size() * 2 + 2)
        Grow();
    const std::size_t mask = index.size() - 1;
    std::size_t at = Hash(codes) & mask;
    for (; index[at] != kNoValue; at = (at + 1) & mask) {
        if (Codes(keys[index[at]]) == codes) {
            keys[index[at]].value = value;
            return;
        }
    }
    index[at] = static_cast<std::uint32_t>(keys.size());
    keys.push_back({static_cast<std::uint32_t>(arena.size()),
                    static_cast<std::uint32_t>(codes.size()), value});
    arena.append(codes);
}

std::optional<std::uint32_t> KeyTableWriter::Value(std::string_view codes) const
{
    if (index.empty())
        return std::nullopt;
    const std::size_t mask = index.size() - 1;
    for (std::size_t at = Hash(codes) & mask; index[at] != kNoValue; at = (at + 1) & mask) {
        if (Codes(keys[index[at]]) == codes)
            return keys[index[at]].value;
    }
    return std::nullopt;
}

std::string KeyTableWriter::Write(std::string& letters, std::uint32_t& longestProbe) const
{
    // At most about six slots of ten used, so that a look-up of a missing key ends soon; more
    // where a key would lie further than kMaxProbe from its hash.
    std::size_t count = 16;
    while (count * 6 < keys.size() * 10)
        count *= 2;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> slots;
    while (!Place(count, slots, longestProbe))
        count *= 2;
    // Every key lies within `longestProbe` slots of its hash: a look-up goes no further.
    std::string bytes;
    bytes.reserve(count * 8);
    const std::uint32_t base = static_cast<std::uint32_t>(letters.size());
    for (auto [offset, packed] : slots) {
        Append(bytes, (packed & kSlotUsed) != 0 ? offset + base : 0u);
        Append(bytes, packed);
    }
    for (const Key& key : keys)
        letters.append(Codes(key));
    return bytes;
}

bool KeyTableWriter::Place(std::size_t count,
                           std::vector<std::pair<std::uint32_t, std::uint32_t>>& slots,
                           std::uint32_t& longestProbe) const
{
    slots.assign(count, {0, 0});
    longestProbe = 1;
    std::uint32_t at_letters = 0;
    for (const Key& key : keys) {
        const std::string_view codes = Codes(key);
        const std::size_t mask = count - 1;
        std::size_t at = Hash(codes) & mask;
        std::uint32_t probes = 1;
        for (; (slots[at].second & kSlotUsed) != 0; at = (at + 1) & mask)
            ++probes;
        if (probes > kMaxProbe || probes >= count)
            return false;
        longestProbe = std::max(longestProbe, probes);
        slots[at] = {at_letters,
                     kSlotUsed | static_cast<std::uint32_t>(codes.size()) << 24 | key.value};
        at_letters += static_cast<std::uint32_t>(codes.size());
    }
    return true;
}

} // namespace varek::declension::lexicon_image
