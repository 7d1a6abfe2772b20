#include "declension/word_list.h"

#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

#include <wx/strconv.h>

namespace varek::declension {

namespace {

// Words are kept one byte a letter: а..я are 1..32, ё 33, the hyphen 34; capitals are folded.
// A word with any other character is not in the list.
constexpr char kHyphenCode = 34;
constexpr std::size_t kCodeCount = 35;
constexpr std::size_t kLongestWord = 64;

std::optional<char> LetterCode(wchar_t c)
{
    if (c >= L'а' && c <= L'я')
        return static_cast<char>(c - L'а' + 1);
    if (c >= L'А' && c <= L'Я')
        return static_cast<char>(c - L'А' + 1);
    if (c == L'ё' || c == L'Ё')
        return static_cast<char>(33);
    if (c == L'-')
        return kHyphenCode;
    return std::nullopt;
}

bool Encode(std::wstring_view word, std::string& out)
{
    out.clear();
    for (const wchar_t c : word) {
        const std::optional<char> code = LetterCode(c);
        if (!code)
            return false;
        out.push_back(*code);
    }
    return true;
}

std::uint32_t Hash(std::string_view bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return std::hash<std::string_view>{}(text);
    }
};

// One SFX rule: the flag it belongs to and the letters the stem must end with (one set of
// letter codes per position, the last position last).
struct SuffixRule {
    std::uint64_t flag = 0;
    std::vector<std::uint64_t> condition;

    bool Matches(std::string_view stem) const
    {
        if (stem.size() < condition.size())
            return false;
        const std::size_t start = stem.size() - condition.size();
        for (std::size_t i = 0; i < condition.size(); ++i) {
            const auto code = static_cast<unsigned char>(stem[start + i]);
            if ((condition[i] & (std::uint64_t{1} << code)) == 0)
                return false;
        }
        return true;
    }
};

// The rules that add the same ending and strip the same letters: their stem is the same.
struct StripGroup {
    std::string strip;
    std::vector<SuffixRule> rules;
};

// "[^аеи]", "[лн]", "й", "." in the dictionary's letters, as one set per position; nullopt
// when the condition names a letter the list cannot hold.
std::optional<std::vector<std::uint64_t>> ParseCondition(std::wstring_view text)
{
    constexpr std::uint64_t kAll = (std::uint64_t{1} << kCodeCount) - 1;
    std::vector<std::uint64_t> sets;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'.') {
            sets.push_back(kAll);
            continue;
        }
        if (text[i] != L'[') {
            const std::optional<char> code = LetterCode(text[i]);
            if (!code)
                return std::nullopt;
            sets.push_back(std::uint64_t{1} << *code);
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
            if (const std::optional<char> code = LetterCode(c))
                set |= std::uint64_t{1} << *code;
        }
        sets.push_back(negated ? (kAll & ~set) : set);
        i = close;
    }
    return sets;
}

std::vector<std::wstring_view> Fields(std::wstring_view line)
{
    std::vector<std::wstring_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == L' ' || line[i] == L'\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != L' ' && line[i] != L'\t')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool ReadBytes(const wxString& path, std::string& bytes)
{
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Calls `line` with each line of the text decoded from the dictionary's character set.
template <typename LineFn>
void ForEachLine(const std::string& bytes, const wxMBConv& conv, LineFn line)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::size_t length = end - start;
        if (length > 0 && bytes[start + length - 1] == '\r')
            --length;
        if (length > 0) {
            const wxString text(bytes.data() + start, conv, length);
            line(std::wstring_view(text.wx_str(), text.length()));
        }
        start = end + 1;
    }
}

} // namespace

struct RussianWordList::Data {
    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t length = 0; // 0: empty slot
        std::uint64_t flags = 0;
    };

    std::string letters; // every entry's codes, one after another
    std::vector<Slot> slots;
    std::size_t entryCount = 0;
    std::unordered_map<std::string, std::vector<StripGroup>, TransparentHash, std::equal_to<>>
        byEnding;
    std::size_t longestEnding = 0;

    const Slot* Find(std::string_view word) const
    {
        if (slots.empty())
            return nullptr;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = Hash(word) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.length == 0)
                return nullptr;
            if (slot.length == word.size() &&
                std::string_view(letters.data() + slot.offset, slot.length) == word)
                return &slot;
        }
    }

    void Add(std::string_view word, std::uint64_t flags)
    {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = Hash(word) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (slot.length == 0) {
                slot.offset = static_cast<std::uint32_t>(letters.size());
                slot.length = static_cast<std::uint32_t>(word.size());
                slot.flags = flags;
                letters.append(word);
                ++entryCount;
                return;
            }
            if (slot.length == word.size() &&
                std::string_view(letters.data() + slot.offset, slot.length) == word) {
                slot.flags |= flags;
                return;
            }
        }
    }

    bool KnowsCodes(std::string_view word) const
    {
        if (Find(word) != nullptr)
            return true;
        std::array<char, kLongestWord * 2> stem{};
        const std::size_t longest = std::min(longestEnding, word.size() - 1);
        for (std::size_t length = 0; length <= longest; ++length) {
            const auto groups = byEnding.find(word.substr(word.size() - length));
            if (groups == byEnding.end())
                continue;
            const std::size_t kept = word.size() - length;
            std::copy_n(word.data(), kept, stem.data());
            for (const StripGroup& group : groups->second) {
                if (kept + group.strip.size() > stem.size())
                    continue; // no stem is that long
                std::copy(group.strip.begin(), group.strip.end(), stem.data() + kept);
                const std::string_view stemView(stem.data(), kept + group.strip.size());
                const Slot* entry = Find(stemView);
                if (entry == nullptr)
                    continue;
                for (const SuffixRule& rule : group.rules) {
                    if ((entry->flags & rule.flag) != 0 && rule.Matches(stemView))
                        return true;
                }
            }
        }
        return false;
    }
};

RussianWordList::RussianWordList(const wxString& affixPath, const wxString& dictionaryPath)
    : affixPath_(affixPath), dictionaryPath_(dictionaryPath)
{
}

RussianWordList::~RussianWordList() = default;

std::shared_ptr<const RussianWordList> RussianWordList::Open(const wxString& affixPath,
                                                             const wxString& dictionaryPath)
{
    return std::make_shared<const RussianWordList>(affixPath, dictionaryPath);
}

const RussianWordList::Data* RussianWordList::Loaded() const
{
    std::call_once(loadOnce_, [this] {
        std::string affix;
        std::string dictionary;
        if (!ReadBytes(affixPath_, affix) || !ReadBytes(dictionaryPath_, dictionary))
            return;
        // The character set the .aff names; UTF-8 when it names none.
        std::unique_ptr<wxMBConv> conv = std::make_unique<wxMBConvUTF8>();
        const std::size_t set = affix.find("SET ");
        if (set != std::string::npos && (set == 0 || affix[set - 1] == '\n')) {
            const std::size_t end = affix.find_first_of("\r\n", set);
            const std::string name = affix.substr(set + 4, end - set - 4);
            if (name != "UTF-8")
                conv = std::make_unique<wxCSConv>(wxString(name));
        }
        auto data = std::make_unique<Data>();
        // Flags are single characters (the format's default); each gets one bit.
        std::unordered_map<wchar_t, std::uint64_t> flagBits;
        const auto flagBit = [&flagBits](wchar_t flag) -> std::uint64_t {
            if (auto found = flagBits.find(flag); found != flagBits.end())
                return found->second;
            if (flagBits.size() >= 64)
                return 0;
            const std::uint64_t bit = std::uint64_t{1} << flagBits.size();
            flagBits.emplace(flag, bit);
            return bit;
        };
        std::string strip;
        std::string add;
        ForEachLine(affix, *conv, [&](std::wstring_view line) {
            const std::vector<std::wstring_view> f = Fields(line);
            // SFX flag strip add condition; the header "SFX flag Y count" has four fields.
            if (f.size() < 5 || f[0] != L"SFX" || f[1].size() != 1)
                return;
            const std::wstring_view stripText = f[2] == L"0" ? std::wstring_view() : f[2];
            std::wstring_view addText = f[3] == L"0" ? std::wstring_view() : f[3];
            addText = addText.substr(0, addText.find(L'/'));
            auto condition = ParseCondition(f[4]);
            const std::uint64_t bit = flagBit(f[1][0]);
            if (!condition || bit == 0 || !Encode(stripText, strip) || !Encode(addText, add))
                return;
            std::vector<StripGroup>& groups = data->byEnding[add];
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const StripGroup& g) { return g.strip == strip; });
            if (group == groups.end())
                group = groups.insert(groups.end(), StripGroup{strip, {}});
            group->rules.push_back(SuffixRule{bit, std::move(*condition)});
            data->longestEnding = std::max(data->longestEnding, add.size());
        });
        std::size_t lines =
            static_cast<std::size_t>(std::count(dictionary.begin(), dictionary.end(), '\n'));
        std::size_t capacity = 1024;
        while (capacity < lines * 2)
            capacity *= 2;
        data->slots.resize(capacity);
        data->letters.reserve(lines * 9);
        std::string word;
        bool first = true;
        ForEachLine(dictionary, *conv, [&](std::wstring_view line) {
            if (first) { // the entry count
                first = false;
                return;
            }
            const std::size_t end = line.find_first_of(L" \t");
            line = line.substr(0, end);
            const std::size_t slash = line.find(L'/');
            const std::wstring_view stem = line.substr(0, slash);
            if (stem.empty() || stem.size() >= kLongestWord || !Encode(stem, word))
                return;
            std::uint64_t flags = 0;
            if (slash != std::wstring_view::npos) {
                for (const wchar_t flag : line.substr(slash + 1)) {
                    if (auto found = flagBits.find(flag); found != flagBits.end())
                        flags |= found->second;
                }
            }
            if (data->entryCount * 2 < data->slots.size())
                data->Add(word, flags);
        });
        if (data->entryCount > 0)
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

bool RussianWordList::Knows(std::wstring_view word) const
{
    const Data* data = Loaded();
    if (data == nullptr || word.empty() || word.size() >= kLongestWord)
        return false;
    std::string codes;
    if (!Encode(word, codes))
        return false;
    if (data->KnowsCodes(codes))
        return true;
    // A compound is a word when each of its parts is.
    if (codes.find(kHyphenCode) == std::string::npos)
        return false;
    std::string_view rest = codes;
    while (true) {
        const std::size_t hyphen = rest.find(kHyphenCode);
        const std::string_view part = rest.substr(0, hyphen);
        if (part.empty() || !data->KnowsCodes(part))
            return false;
        if (hyphen == std::string_view::npos)
            return true;
        rest.remove_prefix(hyphen + 1);
    }
}

bool RussianWordList::IsEntry(std::wstring_view word) const
{
    const Data* data = Loaded();
    std::string codes;
    return data != nullptr && word.size() < kLongestWord && Encode(word, codes) &&
           data->Find(codes) != nullptr;
}

bool RussianWordList::IsEntryWithoutEndings(std::wstring_view word) const
{
    const Data* data = Loaded();
    std::string codes;
    if (data == nullptr || word.size() >= kLongestWord || !Encode(word, codes))
        return false;
    const auto* entry = data->Find(codes);
    return entry != nullptr && entry->flags == 0;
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

bool IsInstalledWord(std::wstring_view word)
{
    const RussianWordList* list = InstalledList().get();
    return list != nullptr && list->Knows(word);
}

std::shared_ptr<const RussianWordList>
SetRussianWordList(std::shared_ptr<const RussianWordList> list)
{
    std::shared_ptr<const RussianWordList> previous = std::move(InstalledList());
    InstalledList() = std::move(list);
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
                           FieldCaseCode caseCode, FormAlternatives alternatives)
{
    const RussianWordList* list = CurrentRussianWordList();
    const std::wstring_view form(declined.wx_str(), declined.length());
    if (list == nullptr || typed == form)
        return declined;
    g_checked.fetch_add(1, std::memory_order_relaxed);
    if (list->Knows(form))
        return declined;
    if (alternatives != nullptr) {
        if (std::optional<wxString> other =
                alternatives(typed, declined, caseCode, IsInstalledWord)) {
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
