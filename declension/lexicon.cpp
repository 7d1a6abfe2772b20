#include "declension/lexicon.h"

#include "platform/bounded_file.h"
#include "platform/paths.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace varek::declension {

namespace {

// The file is a few kilobytes; anything far larger is no lexicon.
constexpr std::uint64_t kMostBytes = 4u << 20;

constexpr std::wstring_view kClassNames[kWordClassCount] = {
    L"numeral",
    L"numeral-ending",
    L"collective-numeral",
    L"determiner",
    L"declining-compound-head",
    L"fixed-person-head",
    L"person-only-head",
    L"governing-participle",
    L"person-adjective",
    L"place-word",
    L"preposition",
    L"adverb-that-stays",
    L"stressed-ets",
    L"indeclinable-surname",
    L"fixed-surname-part",
    L"stressed-patronymic",
    L"feminine-soft-sign-name",
    L"son-particle",
    L"daughter-particle",
    L"person-noun",
    L"person-that-never-changes",
    L"noun-that-never-changes",
    L"fleeting-vowel-name",
    L"name-particle",
    L"fixed-compound-head",
    L"counts-one",
    L"counts-few",
    L"numeral-noun",
    L"fixed-possessive",
    L"determiner-as-word",
    L"particle-that-stays",
    L"conjunction",
    L"pronoun-prefix",
    L"pronoun-suffix",
    L"place-link",
    L"counted-plural",
    L"short-word-that-stays",
    L"participle-with-object",
    L"object-of-participle",
};

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view text) const
    {
        return std::hash<std::wstring_view>{}(text);
    }
};

// The fields of a line parted by tabs.
std::vector<std::wstring_view> Fields(std::wstring_view line)
{
    std::vector<std::wstring_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = line.find(L'\t', at);
        fields.push_back(line.substr(at, tab == std::wstring_view::npos ? line.npos : tab - at));
        if (tab == std::wstring_view::npos)
            return fields;
        at = tab + 1;
    }
}

std::shared_ptr<const Lexicon> g_lexicon;
std::atomic<const Lexicon*> g_current{nullptr};
std::once_flag g_programLexiconOnce;

// share/varekdocs/lexicon/ru_RU.words.tsv beside the running program: <prefix>/bin/x gives
// <prefix>/share/..., and in the build tree the programs lie a level or two below the build
// folder, which holds share/varekdocs as well.
wxString ProgramLexiconPath()
{
    std::filesystem::path dir = ToFsPath(GetProgramFolder());
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
        const std::filesystem::path candidate =
            dir / "share" / "varekdocs" / "lexicon" / "ru_RU.words.tsv";
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return FromFsPath(candidate);
        if (dir == dir.parent_path())
            break;
        dir = dir.parent_path();
    }
    return wxString();
}

} // namespace

struct Lexicon::Data {
    // The words of each class, with where their forms start in `forms` (npos: none).
    std::array<std::unordered_map<std::wstring, std::size_t, Hash, std::equal_to<>>,
               kWordClassCount>
        words;
    std::vector<std::wstring> forms; // five a word, "" where the word stays
    std::array<std::vector<std::wstring>, kWordClassCount> endings;
    std::size_t entries = 0;
};

std::shared_ptr<const Lexicon> Lexicon::Open(const wxString& path)
{
    return std::make_shared<const Lexicon>(path);
}

Lexicon::Lexicon(const wxString& path) : path_(path) {}
Lexicon::~Lexicon() = default;

const Lexicon::Data* Lexicon::Loaded() const
{
    std::call_once(loadOnce_, [this] {
        auto data = std::make_unique<Data>();
        std::string bytes;
        if (!path_.empty() &&
            ReadBoundedFile(path_, kMostBytes, bytes) == BoundedFileResult::Read) {
            const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
            const std::wstring_view view(text.wx_str(), text.length());
            for (std::size_t at = 0; at < view.size();) {
                const std::size_t end = std::min(view.find(L'\n', at), view.size());
                std::wstring_view line = view.substr(at, end - at);
                at = end + 1;
                if (!line.empty() && line.back() == L'\r')
                    line.remove_suffix(1);
                if (line.empty() || line.front() == L'#')
                    continue;
                const std::vector<std::wstring_view> fields = Fields(line);
                if (fields.size() < 2 || fields[0].empty())
                    continue;
                std::size_t wordClass = 0;
                while (wordClass < kWordClassCount && kClassNames[wordClass] != fields[1])
                    ++wordClass;
                if (wordClass == kWordClassCount)
                    continue; // a class this program does not know yet
                std::size_t formsAt = std::wstring::npos;
                if (fields.size() >= 7) {
                    formsAt = data->forms.size();
                    for (std::size_t i = 2; i < 7; ++i)
                        data->forms.emplace_back(fields[i] == L"-" ? std::wstring_view()
                                                                   : fields[i]);
                }
                if (static_cast<WordClass>(wordClass) == WordClass::NumeralEnding)
                    data->endings[wordClass].emplace_back(fields[0]);
                if (data->words[wordClass].emplace(std::wstring(fields[0]), formsAt).second)
                    ++data->entries;
            }
        }
        data_ = std::move(data);
    });
    return data_.get();
}

bool Lexicon::Has(WordClass wordClass, std::wstring_view word) const
{
    const auto& words = Loaded()->words[static_cast<std::size_t>(wordClass)];
    return words.find(word) != words.end();
}

std::optional<std::wstring_view> Lexicon::FormOf(WordClass wordClass, std::wstring_view word,
                                                 GrammaticalCase grammaticalCase) const
{
    const Data* data = Loaded();
    const auto& words = data->words[static_cast<std::size_t>(wordClass)];
    const auto found = words.find(word);
    if (found == words.end() || found->second == std::wstring::npos)
        return std::nullopt;
    if (grammaticalCase < GrammaticalCase::Genitive ||
        grammaticalCase > GrammaticalCase::Prepositional)
        return found->first;
    const std::wstring& form =
        data->forms[found->second + static_cast<std::size_t>(grammaticalCase) -
                    static_cast<std::size_t>(GrammaticalCase::Genitive)];
    return form.empty() ? std::wstring_view(found->first) : std::wstring_view(form);
}

std::wstring_view Lexicon::EndingOf(WordClass wordClass, std::wstring_view word) const
{
    for (const std::wstring& ending : Loaded()->endings[static_cast<std::size_t>(wordClass)]) {
        if (word.ends_with(ending))
            return ending;
    }
    return {};
}

bool Lexicon::Load() const
{
    return Loaded()->entries > 0;
}

std::size_t Lexicon::EntryCount() const
{
    return Loaded()->entries;
}

const Lexicon& CurrentLexicon()
{
    if (const Lexicon* current = g_current.load(std::memory_order_acquire))
        return *current;
    std::call_once(g_programLexiconOnce, [] {
        if (g_lexicon == nullptr) {
            g_lexicon = Lexicon::Open(ProgramLexiconPath());
            g_current.store(g_lexicon.get(), std::memory_order_release);
        }
    });
    return *g_current.load(std::memory_order_acquire);
}

std::shared_ptr<const Lexicon> SetLexicon(std::shared_ptr<const Lexicon> lexicon)
{
    if (lexicon == nullptr)
        lexicon = Lexicon::Open(ProgramLexiconPath());
    std::swap(g_lexicon, lexicon);
    g_current.store(g_lexicon.get(), std::memory_order_release);
    return lexicon;
}

} // namespace varek::declension
