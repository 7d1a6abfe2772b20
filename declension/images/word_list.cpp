// The Russian spelling dictionary as the declension asks it: whether a form is a word or an
// entry, read from the mapped image the build writes or from a user's text files.

#include "declension/images/word_list.h"
#include "declension/images/word_grammar.h"

#include "declension/images/lexicon_image.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <new>
#include <optional>
#include <tuple>
#include <unordered_map>

#include <wx/strconv.h>

namespace varek::declension {

namespace {

using lexicon_image::Codes;
using lexicon_image::KeyTable;
using lexicon_image::Section;

// The text files a user may put in place of the shipped dictionary: the real ones are about
// 70 KB and 3.5 MB.
constexpr std::uint64_t kMaxAffixBytes = 2 * 1024 * 1024;
constexpr std::uint64_t kMaxDictionaryBytes = 16 * 1024 * 1024;
// The image the build makes of the shipped dictionary is about 4 MB.
constexpr std::uint64_t kMaxImageBytes = 64 * 1024 * 1024;

// The image's sections (lexicon_image.h tells the header and the key tables):
//   numbers      u32 entry count, longest ending, longest probe of entries, of endings
//   letters      the codes of every key and strip
//   entries      key table: a stem -> its index in flagSets
//   flagSets     u64 per distinct set of suffix flags (one bit a flag)
//   endingKeys   key table: an ending the rules add -> its index in endings
//   endings      {u32 first group, u32 group count}
//   groups       the rules that add one ending after stripping the same letters:
//                {u32 strip offset in letters, u32 strip length, u32 first rule, u32 rule count}
//   rules        {u32 flag bit (0..63), u32 first set in conditions, u32 set count}
//   conditions   u64 per position of a rule's condition: the letter codes it allows, the
//                stem's last position last
constexpr std::string_view kMagic = "VRKWORDS";
enum SectionIndex : std::size_t {
    kNumbers,
    kLetters,
    kEntries,
    kFlagSets,
    kEndingKeys,
    kEndings,
    kGroups,
    kRules,
    kConditions,
    kSectionCount
};
constexpr std::size_t kEndingSize = 8;
constexpr std::size_t kGroupSize = 16;
constexpr std::size_t kRuleSize = 12;

// One SFX rule as the .aff file gives it, in letter codes.
struct ParsedRule {
    std::string ending;
    std::string strip;
    std::uint32_t flagBit = 0;
    std::vector<std::uint64_t> condition;
};

bool Encode(std::wstring_view word, std::string& out)
{
    out.clear();
    for (const wchar_t c : word) {
        const char code = lexicon_image::LetterCode(c);
        if (code == 0)
            return false;
        out.push_back(code);
    }
    return true;
}

// "[^аеи]", "[лн]", "й", "." in the dictionary's letters, as one set per position; nullopt
// when the condition names a letter the list cannot hold.
std::optional<std::vector<std::uint64_t>> ParseCondition(std::wstring_view text)
{
    constexpr std::uint64_t kAll = (std::uint64_t{1} << lexicon_image::kCodeCount) - 1;
    std::vector<std::uint64_t> sets;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (sets.size() >= lexicon_image::kLongestKey)
            return std::nullopt;
        if (text[i] == L'.') {
            sets.push_back(kAll);
            continue;
        }
        if (text[i] != L'[') {
            const char code = lexicon_image::LetterCode(text[i]);
            if (code == 0)
                return std::nullopt;
            sets.push_back(std::uint64_t{1} << code);
            continue;
        }
        const std::size_t close = text.find(L']', i);
        if (close == std::wstring_view::npos)
            return std::nullopt;
        std::wstring_view letters = text.substr(i + 1, close - i - 1);
        const bool negated = letters.starts_with(L'^');
        if (negated)
            letters.remove_prefix(1);
        std::uint64_t set = 0;
        for (const wchar_t c : letters) {
            if (const char code = lexicon_image::LetterCode(c))
                set |= std::uint64_t{1} << code;
        }
        sets.push_back(negated ? (kAll & ~set) : set);
        i = close;
    }
    return sets;
}

// The first `max` fields of a line parted by spaces or tabs.
std::size_t Fields(std::wstring_view line, std::wstring_view* fields, std::size_t max)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < line.size() && count < max) {
        while (i < line.size() && (line[i] == L' ' || line[i] == L'\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != L' ' && line[i] != L'\t')
            ++i;
        if (i > start)
            fields[count++] = line.substr(start, i - start);
    }
    return count;
}

// Decodes one line of UTF-8; false for bytes that are no UTF-8.
bool DecodeUtf8(std::string_view bytes, std::wstring& out)
{
    out.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 0;
        if (length == 0 || i + length > bytes.size())
            return false;
        std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if ((length == 2 && code < 0x80) || (length == 3 && code < 0x800))
            return false; // an overlong form
        out.push_back(static_cast<wchar_t>(code));
        i += length;
    }
    return true;
}

// Calls `line` with each line of the text decoded from the dictionary's character set (UTF-8
// where `conv` is null); a line that does not decode is passed over.
template <typename LineFn>
void ForEachLine(std::string_view bytes, const wxMBConv* conv, LineFn line)
{
    std::wstring text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        start = end + 1;
        if (raw.ends_with('\r'))
            raw.remove_suffix(1);
        if (raw.empty())
            continue;
        if (conv == nullptr) {
            if (!DecodeUtf8(raw, text))
                continue;
            line(std::wstring_view(text));
        } else {
            const wxString decoded(raw.data(), *conv, raw.size());
            line(std::wstring_view(decoded.wx_str(), decoded.length()));
        }
    }
}

// The SFX rules of an .aff file; `flagBits` gets each flag's bit (at most 64 flags, single
// characters as the format's default has them).
std::vector<ParsedRule> ParseAffix(std::string_view affix, const wxMBConv* conv,
                                   std::unordered_map<wchar_t, std::uint32_t>& flagBits)
{
    std::vector<ParsedRule> rules;
    ForEachLine(affix, conv, [&](std::wstring_view line) {
        std::wstring_view f[5];
        // SFX flag strip add condition; the header "SFX flag Y count" has four fields.
        if (Fields(line, f, 5) < 5 || f[0] != L"SFX" || f[1].size() != 1)
            return;
        auto bit = flagBits.find(f[1][0]);
        if (bit == flagBits.end()) {
            if (flagBits.size() >= 64)
                return;
            bit = flagBits.emplace(f[1][0], static_cast<std::uint32_t>(flagBits.size())).first;
        }
        const std::wstring_view stripText = f[2] == L"0" ? std::wstring_view() : f[2];
        std::wstring_view addText = f[3] == L"0" ? std::wstring_view() : f[3];
        addText = addText.substr(0, addText.find(L'/'));
        ParsedRule rule;
        rule.flagBit = bit->second;
        auto condition = ParseCondition(f[4]);
        if (!condition || !Encode(stripText, rule.strip) || !Encode(addText, rule.ending) ||
            rule.strip.size() >= lexicon_image::kLongestKey ||
            rule.ending.size() >= lexicon_image::kLongestKey)
            return;
        rule.condition = std::move(*condition);
        rules.push_back(std::move(rule));
    });
    return rules;
}

// The rules laid out by ending and strip: the endings' key table and the four sections
// behind it.
void WriteRules(std::vector<ParsedRule> rules, std::string& letters,
                lexicon_image::ImageWriter& image, std::uint32_t& longestEnding,
                std::uint32_t& endingProbe, std::string& endingKeys)
{
    std::stable_sort(rules.begin(), rules.end(), [](const ParsedRule& a, const ParsedRule& b) {
        return std::tie(a.ending, a.strip) < std::tie(b.ending, b.strip);
    });
    lexicon_image::KeyTableWriter keys;
    std::string endings;
    std::string groups;
    std::string ruleBytes;
    std::string conditions;
    longestEnding = 0;
    std::uint32_t groupCount = 0;
    for (std::size_t i = 0; i < rules.size();) {
        const std::string& ending = rules[i].ending;
        longestEnding = std::max(longestEnding, static_cast<std::uint32_t>(ending.size()));
        keys.AddKey(ending, static_cast<std::uint32_t>(endings.size() / kEndingSize));
        const std::uint32_t firstGroup = groupCount;
        while (i < rules.size() && rules[i].ending == ending) {
            const std::string& strip = rules[i].strip;
            lexicon_image::Append(groups, static_cast<std::uint32_t>(letters.size()));
            lexicon_image::Append(groups, static_cast<std::uint32_t>(strip.size()));
            letters.append(strip);
            lexicon_image::Append(groups, static_cast<std::uint32_t>(ruleBytes.size() / kRuleSize));
            std::uint32_t count = 0;
            for (; i < rules.size() && rules[i].ending == ending && rules[i].strip == strip;
                 ++i, ++count) {
                lexicon_image::Append(ruleBytes, rules[i].flagBit);
                lexicon_image::Append(ruleBytes, static_cast<std::uint32_t>(conditions.size() / 8));
                lexicon_image::Append(ruleBytes,
                                      static_cast<std::uint32_t>(rules[i].condition.size()));
                for (const std::uint64_t set : rules[i].condition)
                    lexicon_image::Append(conditions, set);
            }
            lexicon_image::Append(groups, count);
            ++groupCount;
        }
        lexicon_image::Append(endings, firstGroup);
        lexicon_image::Append(endings, groupCount - firstGroup);
    }
    endingKeys = keys.Write(letters, endingProbe);
    image.AddSection(endings);
    image.AddSection(groups);
    image.AddSection(ruleBytes);
    image.AddSection(conditions);
}

// The character set the .aff names; null (UTF-8) when it names none.
std::unique_ptr<wxMBConv> AffixConverter(std::string_view affix)
{
    const std::size_t set = affix.find("SET ");
    if (set == std::string_view::npos || (set != 0 && affix[set - 1] != '\n'))
        return nullptr;
    std::string_view name = affix.substr(set + 4);
    name = name.substr(0, name.find_first_of("\r\n"));
    if (name == "UTF-8")
        return nullptr;
    return std::make_unique<wxCSConv>(wxString(name.data(), name.size()));
}

// The stems of the .dic, each with the index of its set of affix flags in `flagSets`.
void ReadEntries(std::string_view dictionary, wxMBConv* conv,
                 const std::unordered_map<wchar_t, std::uint32_t>& flagBits,
                 lexicon_image::KeyTableWriter& entries, std::vector<std::uint64_t>& flagSets)
{
    std::unordered_map<std::uint64_t, std::uint32_t> flagSetIndex;
    std::string word;
    bool first = true;
    ForEachLine(dictionary, conv, [&](std::wstring_view line) {
        if (first) { // the entry count
            first = false;
            return;
        }
        line = line.substr(0, line.find_first_of(L" \t"));
        const std::size_t slash = line.find(L'/');
        const std::wstring_view stem = line.substr(0, slash);
        if (stem.empty() || stem.size() >= lexicon_image::kLongestKey || !Encode(stem, word))
            return;
        std::uint64_t flags = 0;
        if (slash != std::wstring_view::npos) {
            for (const wchar_t flag : line.substr(slash + 1)) {
                if (auto found = flagBits.find(flag); found != flagBits.end())
                    flags |= std::uint64_t{1} << found->second;
            }
        }
        // A stem listed twice has the flags of both lines.
        if (const std::optional<std::uint32_t> before = entries.Value(word))
            flags |= flagSets[*before];
        auto [at, added] = flagSetIndex.emplace(flags, static_cast<std::uint32_t>(flagSets.size()));
        if (added)
            flagSets.push_back(flags);
        entries.AddKey(word, at->second);
    });
}

} // namespace

std::string MakeRussianWordListImage(std::string_view affix, std::string_view dictionary)
{
    const std::unique_ptr<wxMBConv> conv = AffixConverter(affix);
    std::unordered_map<wchar_t, std::uint32_t> flagBits;
    std::vector<ParsedRule> rules = ParseAffix(affix, conv.get(), flagBits);
    lexicon_image::KeyTableWriter entries;
    std::vector<std::uint64_t> flagSets;
    ReadEntries(dictionary, conv.get(), flagBits, entries, flagSets);
    if (entries.Count() == 0)
        return {};

    lexicon_image::ImageWriter image(kMagic, kSectionCount);
    std::string letters;
    std::uint32_t entryProbe = 0;
    const std::string entrySlots = entries.Write(letters, entryProbe);
    std::string flagBytes;
    for (const std::uint64_t flags : flagSets)
        lexicon_image::Append(flagBytes, flags);
    std::uint32_t longestEnding = 0;
    std::uint32_t endingProbe = 0;
    std::string endingKeys;
    lexicon_image::ImageWriter rulesPart(kMagic, kSectionCount); // collects the last four sections
    WriteRules(std::move(rules), letters, rulesPart, longestEnding, endingProbe, endingKeys);
    std::string numbers;
    for (const std::uint32_t n :
         {static_cast<std::uint32_t>(entries.Count()), longestEnding, entryProbe, endingProbe})
        lexicon_image::Append(numbers, n);
    image.AddSection(numbers);
    image.AddSection(letters);
    image.AddSection(entrySlots);
    image.AddSection(flagBytes);
    image.AddSection(endingKeys);
    const std::string rest = rulesPart.Finish();
    const auto sections = lexicon_image::OpenSections(rest, kMagic, kSectionCount);
    for (std::size_t i = 0; i < 4; ++i)
        image.AddSection(std::string_view((*sections)[i].bytes, (*sections)[i].size));
    return image.Finish();
}

namespace {

// The lists' numbers, one for each list read in this process: an answer kept for one list is
// never taken for another's, wherever the other lies in memory.
std::atomic<std::uint64_t> g_lastListNumber{0};

} // namespace

struct RussianWordList::Data {
    const std::uint64_t number = g_lastListNumber.fetch_add(1, std::memory_order_relaxed) + 1;
    std::string owned; // an image made in memory from text files
    MappedFile mapped; // or one mapped from the build's file
    KeyTable entries;
    KeyTable endingKeys;
    Section flagSets;
    Section endings;
    Section groups;
    Section rules;
    Section conditions;
    std::size_t entryCount = 0;
    std::size_t longestEnding = 0;
    // Per letter code, the lengths (as bits) of the endings that end in it; bit 0 for all
    // where a rule adds no ending. Made from the ending keys when the image is opened.
    std::array<std::uint64_t, lexicon_image::kCodeCount> endingLengths{};

    // Takes the image in `owned` or `mapped`; false where it is not sound.
    bool Open();
    bool RulesSound();

    // The flags of an entry, or nullopt for no entry.
    std::optional<std::uint64_t> EntryFlags(std::string_view codes) const
    {
        const std::optional<std::uint32_t> index = entries.Find(codes);
        if (!index || *index >= flagSets.Count(8))
            return std::nullopt;
        return flagSets.U64(*index);
    }

    // Whether the stem `kept` + `strip` meets the rule's condition on its last letters.
    bool Matches(std::size_t rule, std::string_view kept, std::string_view strip) const
    {
        const std::uint32_t first = rules.Field(rule, kRuleSize, 1);
        const std::uint32_t count = rules.Field(rule, kRuleSize, 2);
        const std::size_t size = kept.size() + strip.size();
        if (size < count)
            return false;
        for (std::size_t i = 0, at = size - count; i < count; ++i, ++at) {
            const auto code =
                static_cast<unsigned char>(at < kept.size() ? kept[at] : strip[at - kept.size()]);
            if ((conditions.U64(first + i) & (std::uint64_t{1} << code)) == 0)
                return false;
        }
        return true;
    }

    bool KnowsCodes(std::string_view word) const
    {
        // The hash of each of the word's beginnings, the word's own last: a stem is any of them.
        std::array<std::uint32_t, lexicon_image::kLongestKey + 1> beginnings;
        beginnings[0] = lexicon_image::Hash({});
        for (std::size_t i = 0; i < word.size(); ++i)
            beginnings[i + 1] = lexicon_image::Hash(word.substr(i, 1), beginnings[i]);
        if (entries.Find(word, {}, beginnings[word.size()]))
            return true;
        const std::size_t longest = std::min(longestEnding, word.size() - 1);
        const std::uint64_t lengths =
            endingLengths[static_cast<unsigned char>(word.back()) % lexicon_image::kCodeCount];
        // The forms the declension asks about mostly carry an ending of their own (a stem with
        // no ending added is mostly a genitive plural): the empty ending is tried last. The
        // answer is the same in any order.
        for (std::size_t step = 1; step <= longest + 1; ++step) {
            const std::size_t length = step % (longest + 1);
            if ((lengths & (std::uint64_t{1} << length)) == 0)
                continue; // no rule adds an ending of this length and last letter
            const std::optional<std::uint32_t> ending =
                endingKeys.Find(word.substr(word.size() - length));
            if (!ending)
                continue;
            const std::string_view kept = word.substr(0, word.size() - length);
            const std::uint32_t keptHash = beginnings[kept.size()];
            const std::uint32_t firstGroup = endings.Field(*ending, kEndingSize, 0);
            const std::uint32_t groupCount = endings.Field(*ending, kEndingSize, 1);
            for (std::uint32_t g = firstGroup; g < firstGroup + groupCount; ++g) {
                const std::string_view strip(entries.letters.bytes + groups.Field(g, kGroupSize, 0),
                                             groups.Field(g, kGroupSize, 1));
                const std::optional<std::uint32_t> entry =
                    entries.Find(kept, strip, lexicon_image::Hash(strip, keptHash));
                if (!entry || *entry >= flagSets.Count(8))
                    continue;
                const std::uint64_t flags = flagSets.U64(*entry);
                const std::uint32_t firstRule = groups.Field(g, kGroupSize, 2);
                const std::uint32_t ruleCount = groups.Field(g, kGroupSize, 3);
                for (std::uint32_t r = firstRule; r < firstRule + ruleCount; ++r) {
                    const std::uint32_t bit = rules.Field(r, kRuleSize, 0);
                    if ((flags & (std::uint64_t{1} << bit)) != 0 && Matches(r, kept, strip))
                        return true;
                }
            }
        }
        return false;
    }
};

bool RussianWordList::Data::Open()
{
    const std::string_view image = owned.empty() ? mapped.Bytes() : std::string_view(owned);
    const auto sections = lexicon_image::OpenSections(image, kMagic, kSectionCount,
                                                      owned.empty() ? &mapped : nullptr);
    if (!sections || (*sections)[kNumbers].size != 16)
        return false;
    const Section& numbers = (*sections)[kNumbers];
    entryCount = numbers.U32(0);
    longestEnding = numbers.U32(1);
    entries = {(*sections)[kEntries], (*sections)[kLetters], numbers.U32(2)};
    endingKeys = {(*sections)[kEndingKeys], (*sections)[kLetters], numbers.U32(3)};
    flagSets = (*sections)[kFlagSets];
    endings = (*sections)[kEndings];
    groups = (*sections)[kGroups];
    rules = (*sections)[kRules];
    conditions = (*sections)[kConditions];
    return entryCount > 0 && longestEnding < lexicon_image::kLongestKey && entries.Sound() &&
           endingKeys.Sound() && flagSets.size % 8 == 0 && conditions.size % 8 == 0 &&
           endings.size % kEndingSize == 0 && groups.size % kGroupSize == 0 &&
           rules.size % kRuleSize == 0 && RulesSound();
}

// The rules' sections are small: every index and length in them is checked once here, so that
// a look-up follows them unchecked. The entries are checked where they are read.
bool RussianWordList::Data::RulesSound()
{
    const std::size_t slotCount = endingKeys.slots.Count(8);
    for (std::size_t i = 0; i < slotCount; ++i) {
        const std::uint32_t packed = endingKeys.slots.U32(i * 2 + 1);
        if ((packed & 0x80000000u) == 0)
            continue;
        const std::uint32_t length = (packed >> 24) & 0x7F;
        const std::optional<std::string_view> key =
            entries.letters.Slice(endingKeys.slots.U32(i * 2), length);
        if (!key || length >= lexicon_image::kLongestKey ||
            (packed & lexicon_image::kNoValue) >= endings.Count(kEndingSize))
            return false;
        if (key->empty()) {
            for (std::uint64_t& lengths : endingLengths)
                lengths |= 1;
        } else {
            endingLengths[static_cast<unsigned char>(key->back()) % lexicon_image::kCodeCount] |=
                std::uint64_t{1} << length;
        }
    }
    for (std::size_t e = 0; e < endings.Count(kEndingSize); ++e) {
        const std::uint64_t first = endings.Field(e, kEndingSize, 0);
        if (first + endings.Field(e, kEndingSize, 1) > groups.Count(kGroupSize))
            return false;
    }
    for (std::size_t g = 0; g < groups.Count(kGroupSize); ++g) {
        const std::uint32_t stripLength = groups.Field(g, kGroupSize, 1);
        const std::uint64_t first = groups.Field(g, kGroupSize, 2);
        if (stripLength >= lexicon_image::kLongestKey ||
            !entries.letters.Slice(groups.Field(g, kGroupSize, 0), stripLength) ||
            first + groups.Field(g, kGroupSize, 3) > rules.Count(kRuleSize))
            return false;
    }
    for (std::size_t r = 0; r < rules.Count(kRuleSize); ++r) {
        const std::uint64_t first = rules.Field(r, kRuleSize, 1);
        const std::uint32_t count = rules.Field(r, kRuleSize, 2);
        if (rules.Field(r, kRuleSize, 0) >= 64 || count > lexicon_image::kLongestKey ||
            first + count > conditions.Count(8))
            return false;
    }
    return true;
}

RussianWordList::RussianWordList(const wxString& affixPath, const wxString& dictionaryPath,
                                 const wxString& imagePath)
    : affixPath_(affixPath), dictionaryPath_(dictionaryPath), imagePath_(imagePath)
{
}

RussianWordList::~RussianWordList() = default;

std::shared_ptr<const RussianWordList> RussianWordList::Open(const wxString& affixPath,
                                                             const wxString& dictionaryPath)
{
    return std::make_shared<const RussianWordList>(affixPath, dictionaryPath, wxString());
}

std::shared_ptr<const RussianWordList> RussianWordList::OpenImage(const wxString& imagePath)
{
    return std::make_shared<const RussianWordList>(wxString(), wxString(), imagePath);
}

namespace {

// Tells once why a dictionary's file is not used: the declension goes on without it.
void TellRefused(const wxString& error)
{
    ShowMessage(error + " Russian words are declined without the spelling dictionary's check.",
                MessageKind::Warning);
}

} // namespace

const RussianWordList::Data* RussianWordList::Loaded() const
{
    std::call_once(loadOnce_, [this] {
        auto data = std::make_unique<Data>();
        wxString error;
        if (!imagePath_.empty()) {
            const DataFileRead read = MapDataFile(imagePath_, kMaxImageBytes, data->mapped, &error,
                                                  nullptr, MappedReads::Scattered);
            if (read == DataFileRead::Refused)
                TellRefused(error);
            if (read != DataFileRead::Read)
                return;
            if (!data->Open()) {
                TellRefused("Cannot read " + imagePath_ + ": the file is damaged.");
                return;
            }
            data_ = std::move(data);
            return;
        }
        std::string affix;
        std::string dictionary;
        const DataFileRead affixRead = ReadDataFile(affixPath_, kMaxAffixBytes, affix, &error);
        const DataFileRead dictionaryRead =
            affixRead == DataFileRead::Read
                ? ReadDataFile(dictionaryPath_, kMaxDictionaryBytes, dictionary, &error)
                : affixRead;
        if (dictionaryRead == DataFileRead::Refused)
            TellRefused(error);
        if (dictionaryRead != DataFileRead::Read)
            return;
        try {
            data->owned = MakeRussianWordListImage(affix, dictionary);
        } catch (const std::bad_alloc&) {
            TellRefused("Cannot read " + dictionaryPath_ +
                        ": there is not enough memory to read it.");
            return;
        }
        if (!data->owned.empty() && data->Open())
            data_ = std::move(data);
    });
    return data_.get();
}

bool RussianWordList::Load() const
{
    return Loaded() != nullptr;
}

std::size_t RussianWordList::EntryCount() const
{
    const Data* data = Loaded();
    return data != nullptr ? data->entryCount : 0;
}

namespace {

// The answers Knows gave last on this thread, by the word's codes: a document's fields ask the
// same forms again and again (the words of its positions, in each case), and a list's answer
// never changes while it is read. Each kept answer names its list by number.
struct KnownWordAnswers {
    struct Answer {
        std::uint64_t list = 0; // 0: none kept here
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        bool known = false;
        std::array<char, 40> codes{};
    };
    std::array<Answer, 512> answers{};
};

} // namespace

bool RussianWordList::Knows(std::wstring_view word) const
{
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || word.empty() || !codes.Set(word))
        return false;
    const std::string_view view = codes.View();
    KnownWordAnswers::Answer* kept = nullptr;
    if (view.size() <= std::tuple_size_v<decltype(kept->codes)>) {
        thread_local std::unique_ptr<KnownWordAnswers> answers;
        if (answers == nullptr)
            answers = std::make_unique<KnownWordAnswers>();
        const std::uint32_t hash = lexicon_image::Hash(view);
        kept = &answers->answers[hash % answers->answers.size()];
        if (kept->list == data->number && kept->hash == hash && kept->length == view.size() &&
            std::equal(view.begin(), view.end(), kept->codes.begin()))
            return kept->known;
        kept->list = 0;
        kept->hash = hash;
        kept->length = static_cast<std::uint32_t>(view.size());
        std::copy(view.begin(), view.end(), kept->codes.begin());
    }
    const bool known = KnowsCodes(*data, view);
    if (kept != nullptr) {
        kept->known = known;
        kept->list = data->number;
    }
    return known;
}

bool RussianWordList::KnowsCodes(const Data& data, std::string_view view)
{
    if (data.KnowsCodes(view))
        return true;
    // A compound is a word when each of its parts is.
    if (view.find(lexicon_image::kHyphenCode) == std::string_view::npos)
        return false;
    std::string_view rest = view;
    while (true) {
        const std::size_t hyphen = rest.find(lexicon_image::kHyphenCode);
        const std::string_view part = rest.substr(0, hyphen);
        if (part.empty() || !data.KnowsCodes(part))
            return false;
        if (hyphen == std::string_view::npos)
            return true;
        rest.remove_prefix(hyphen + 1);
    }
}

bool RussianWordList::IsEntry(std::wstring_view word) const
{
    const Data* data = Loaded();
    Codes codes;
    return data != nullptr && codes.Set(word) && data->EntryFlags(codes.View()).has_value();
}

bool RussianWordList::IsEntryWithoutEndings(std::wstring_view word) const
{
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || !codes.Set(word))
        return false;
    const std::optional<std::uint64_t> flags = data->EntryFlags(codes.View());
    return flags && *flags == 0;
}

namespace {

std::shared_ptr<const RussianWordList>& InstalledList()
{
    static std::shared_ptr<const RussianWordList> list;
    return list;
}

std::atomic<std::uint64_t> g_checked{0};
std::atomic<std::uint64_t> g_respelled{0};
std::atomic<std::uint64_t> g_kept{0};

} // namespace

std::shared_ptr<const RussianWordList>
SetRussianWordList(std::shared_ptr<const RussianWordList> list)
{
    std::shared_ptr<const RussianWordList> previous = std::move(InstalledList());
    InstalledList() = std::move(list);
    NoteDeclensionSourceInstalled();
    return previous;
}

const RussianWordList* CurrentRussianWordList()
{
    return InstalledList().get();
}

WordCheckCounts GetWordCheckCounts()
{
    return {g_checked.load(std::memory_order_relaxed), g_respelled.load(std::memory_order_relaxed),
            g_kept.load(std::memory_order_relaxed)};
}

wxString CheckDeclinedForm(std::wstring_view typed, const wxString& declined,
                           FieldCaseCode caseCode, const RussianWordList* list,
                           FormAlternatives alternatives, const void* context)
{
    const std::wstring_view form(declined.wx_str(), declined.length());
    if (list == nullptr || typed == form)
        return declined;
    g_checked.fetch_add(1, std::memory_order_relaxed);
    if (list->Knows(form))
        return declined;
    if (alternatives != nullptr) {
        if (std::optional<wxString> other =
                alternatives(context, typed, declined, caseCode, *list)) {
            g_respelled.fetch_add(1, std::memory_order_relaxed);
            return *other;
        }
    }
    if (!list->Knows(typed))
        return declined;
    g_kept.fetch_add(1, std::memory_order_relaxed);
    return wxString(typed.data(), typed.size());
}

} // namespace varek::declension
