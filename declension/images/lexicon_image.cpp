// The mapped image of a lexicon: its header, sections and key tables checked on open, and the
// bounded look-ups over them.

#include "declension/images/lexicon_image.h"

#include "platform/bounded_file.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace varek::declension::lexicon_image {

static_assert(std::endian::native == std::endian::little,
              "images are read in place: the layout's numbers are little-endian");

namespace {

constexpr std::uint32_t kVersion = 2;
constexpr std::size_t kMagicSize = 8;
constexpr std::size_t kFixedHeader = 24;
constexpr std::size_t kChecksumSize = 8;

} // namespace

namespace {

// Two 8-byte words a lane, four lanes a block, each lane's sum and sum of sums kept in
// registers: the processor adds them as vectors.
using Lane = std::uint64_t __attribute__((vector_size(16)));
constexpr std::size_t kBlock = 4 * sizeof(Lane);

struct ChecksumState {
    Lane sum0{}, sum1{}, sum2{}, sum3{};
    Lane sumOfSums0{}, sumOfSums1{}, sumOfSums2{}, sumOfSums3{};

    // Whole blocks of `bytes` (a multiple of kBlock long).
    void AddBlocks(const char* bytes, std::size_t size)
    {
        Lane s0 = sum0, s1 = sum1, s2 = sum2, s3 = sum3;
        Lane t0 = sumOfSums0, t1 = sumOfSums1, t2 = sumOfSums2, t3 = sumOfSums3;
        for (const char* end = bytes + size; bytes != end; bytes += kBlock) {
            Lane w0, w1, w2, w3;
            std::memcpy(&w0, bytes, sizeof w0);
            std::memcpy(&w1, bytes + 16, sizeof w1);
            std::memcpy(&w2, bytes + 32, sizeof w2);
            std::memcpy(&w3, bytes + 48, sizeof w3);
            s0 += w0;
            s1 += w1;
            s2 += w2;
            s3 += w3;
            t0 += s0;
            t1 += s1;
            t2 += s2;
            t3 += s3;
        }
        sum0 = s0, sum1 = s1, sum2 = s2, sum3 = s3;
        sumOfSums0 = t0, sumOfSums1 = t1, sumOfSums2 = t2, sumOfSums3 = t3;
    }

    // The last bytes, fewer than a block, padded with zeros; then the checksum of all `size`.
    std::uint64_t Finish(const char* bytes, std::size_t left, std::size_t size)
    {
        if (left > 0) {
            char last[kBlock] = {};
            std::memcpy(last, bytes, left);
            AddBlocks(last, kBlock);
        }
        // Each sum times an odd number (a change of one stays a change), the two folded apart.
        constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;
        std::uint64_t sum = size;
        std::uint64_t sumOfSums = 0;
        for (const Lane& lane : {sum0, sum1, sum2, sum3}) {
            sum = (sum * kOdd + lane[0]) * kOdd + lane[1];
        }
        for (const Lane& lane : {sumOfSums0, sumOfSums1, sumOfSums2, sumOfSums3}) {
            sumOfSums = (sumOfSums * kOdd + lane[0]) * kOdd + lane[1];
        }
        return sum + std::rotl(sumOfSums, 32);
    }
};

// The checksum of a mapped file's first `size` bytes, read through the file a stretch at a
// time; nullopt where the file cannot be read so far.
std::optional<std::uint64_t> ChecksumOfFile(const MappedFile& file, std::size_t size)
{
    constexpr std::size_t kStretch = 1024 * kBlock;
    std::vector<char> stretch(kStretch);
    ChecksumState state;
    std::size_t at = 0;
    while (size - at >= kBlock) {
        const std::size_t count = std::min(kStretch, (size - at) / kBlock * kBlock);
        if (!file.ReadAt(at, stretch.data(), count))
            return std::nullopt;
        state.AddBlocks(stretch.data(), count);
        at += count;
    }
    if (!file.ReadAt(at, stretch.data(), size - at))
        return std::nullopt;
    return state.Finish(stretch.data(), size - at, size);
}

// The images found sound by an earlier run, remembered by their file's identity (device,
// inode, size, time of last change) with the checksum they hold, so that each run after the
// first skips the sum over megabytes. A file changed since has another time of change, and a
// file changed within the last seconds is not remembered (its time may not yet tell a change
// made in the same tick). Kept in the user's cache folder, a line an image.
class SoundImages {
public:
    static SoundImages& Shared()
    {
        static SoundImages shared;
        return shared;
    }

    bool Remembers(const MappedFile::Identity& file, std::uint64_t checksum)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!read_) {
            read_ = true;
            std::ifstream in(Path());
            std::string line;
            while (lines_.size() < kMostLines && std::getline(in, line))
                lines_.push_back(line);
        }
        return std::find(lines_.begin(), lines_.end(), LineOf(file, checksum)) != lines_.end();
    }

    void Remember(const MappedFile::Identity& file, std::uint64_t checksum)
    {
        if (file.ageSeconds < kSettledSeconds || Path().empty())
            return;
        const std::lock_guard<std::mutex> lock(mutex_);
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(Path()).parent_path(), error);
        // A memory grown long (images replaced again and again) starts afresh.
        const bool afresh = lines_.size() >= kMostLines;
        if (afresh)
            lines_.clear();
        lines_.push_back(LineOf(file, checksum));
        std::ofstream(Path(), afresh ? std::ios::trunc : std::ios::app) << lines_.back() << '\n';
    }

private:
    static constexpr std::size_t kMostLines = 64;
    static constexpr std::int64_t kSettledSeconds = 2;

    static std::string LineOf(const MappedFile::Identity& file, std::uint64_t checksum)
    {
        return std::to_string(file.device) + ' ' + std::to_string(file.inode) + ' ' +
               std::to_string(file.size) + ' ' + std::to_string(file.changedNs) + ' ' +
               std::to_string(checksum);
    }

    // $XDG_CACHE_HOME/varekdocs/sound-images, else ~/.cache/varekdocs/sound-images; empty
    // where neither is set.
    static const std::string& Path()
    {
        static const std::string path = [] {
            const char* cache = std::getenv("XDG_CACHE_HOME");
            if (cache != nullptr && cache[0] == '/')
                return std::string(cache) + "/varekdocs/sound-images";
            const char* home = std::getenv("HOME");
            if (home != nullptr && home[0] == '/')
                return std::string(home) + "/.cache/varekdocs/sound-images";
            return std::string();
        }();
        return path;
    }

    std::mutex mutex_;
    bool read_ = false;
    std::vector<std::string> lines_;
};

} // namespace

std::uint64_t Checksum(std::string_view bytes)
{
    ChecksumState state;
    const std::size_t whole = bytes.size() / kBlock * kBlock;
    state.AddBlocks(bytes.data(), whole);
    return state.Finish(bytes.data() + whole, bytes.size() - whole, bytes.size());
}

std::optional<std::vector<Section>> OpenSections(std::string_view image, std::string_view magic,
                                                 std::size_t sectionCount, const MappedFile* file)
{
    const std::size_t header = kFixedHeader + sectionCount * 16;
    if (image.size() < header + kChecksumSize || image.size() % 8 != 0 ||
        image.substr(0, kMagicSize) != magic || Load<std::uint32_t>(image.data() + 8) != kVersion ||
        Load<std::uint32_t>(image.data() + 12) != sectionCount ||
        Load<std::uint64_t>(image.data() + 16) != image.size())
        return std::nullopt;
    const std::size_t end = image.size() - kChecksumSize;
    const std::uint64_t stored = Load<std::uint64_t>(image.data() + end);
    const std::optional<MappedFile::Identity> identity =
        file != nullptr ? file->IdentityOfFile() : std::nullopt;
    if (!identity || !SoundImages::Shared().Remembers(*identity, stored)) {
        const std::optional<std::uint64_t> checksum =
            file != nullptr ? ChecksumOfFile(*file, end) : Checksum(image.substr(0, end));
        if (checksum != stored)
            return std::nullopt;
        if (identity)
            SoundImages::Shared().Remember(*identity, stored);
    }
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
