// The tagged lexicon of Russian (word_grammar.h): its image read where it lies, a form's
// readings found by splitting the form into a known stem and one of its paradigm's endings,
// and a reading's other forms put together from the same stem and paradigm.

#include "declension/word_grammar.h"

#include "declension/lexicon.h"
#include "declension/lexicon_image.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace varek::declension {

namespace {

using lexicon_image::Codes;
using lexicon_image::KeyTable;
using lexicon_image::Section;

constexpr std::uint64_t kMaxImageBytes = 64 * 1024 * 1024;

// The image's sections (lexicon_image.h tells the header and the key table):
//   numbers    u32 lexeme count, longest probe of the stems, longest ending
//   letters    the codes of every stem, ending and lemma ending
//   stems      key table: a stem (folded: ё as е) -> the index of its first lexeme
//   lexemes    {u32 offset of the stem in letters, u32 its length | bit 31 the last lexeme
//              of its stem, u32 paradigm index}; the lexemes of one stem follow each other
//   paradigms  {u32 first entry, u32 entry count, u32 offset of the lemma's ending in
//              letters, u32 its length}
//   entries    {u32 offset of the ending in letters, u32 its length << 24 | packed tags}
constexpr std::string_view kMagic = "VRKGRAMM";
enum SectionIndex : std::size_t {
    kNumbers,
    kLetters,
    kStems,
    kLexemes,
    kParadigms,
    kEntries,
    kSectionCount
};
constexpr std::size_t kLexemeSize = 12;
constexpr std::size_t kParadigmSize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::uint32_t kLastOfStem = 0x80000000u;
// Bounds every look-up keeps whatever the file says: a stem's lexemes and a paradigm's
// entries read, as the build never writes more.
constexpr std::uint32_t kMaxLexemesOfStem = 64;
constexpr std::uint32_t kMaxEntries = 256;
constexpr std::uint32_t kMaxEnding = 24;

bool IsNoun(PartOfSpeech part)
{
    return part == PartOfSpeech::Noun || part == PartOfSpeech::ProperNoun;
}

} // namespace

std::uint32_t WordTags::Pack() const
{
    return static_cast<std::uint32_t>(part) | static_cast<std::uint32_t>(gramCase & 7) << 4 |
           static_cast<std::uint32_t>(number) << 7 | static_cast<std::uint32_t>(gender) << 9 |
           static_cast<std::uint32_t>(animacy) << 12 | static_cast<std::uint32_t>(proper) << 14 |
           std::uint32_t{possessive} << 17 | std::uint32_t{active} << 18 |
           std::uint32_t{present} << 19 | std::uint32_t{transitive} << 20;
}

WordTags WordTags::Unpack(std::uint32_t packed)
{
    const auto field = [packed](int shift, std::uint32_t mask, std::uint32_t last) {
        const std::uint32_t value = packed >> shift & mask;
        return value <= last ? value : 0;
    };
    WordTags tags;
    tags.part = static_cast<PartOfSpeech>(field(0, 15, 8));
    tags.gramCase = static_cast<std::uint8_t>(field(4, 7, 7));
    tags.number = static_cast<GrammarNumber>(field(7, 3, 3));
    tags.gender = static_cast<GrammarGender>(field(9, 7, 5));
    tags.animacy = static_cast<GrammarAnimacy>(field(12, 3, 2));
    tags.proper = static_cast<ProperKind>(field(14, 7, 7));
    tags.possessive = (packed >> 17 & 1) != 0;
    tags.active = (packed >> 18 & 1) != 0;
    tags.present = (packed >> 19 & 1) != 0;
    tags.transitive = (packed >> 20 & 1) != 0;
    return tags;
}

struct WordGrammar::Data {
    MappedFile mapped;
    std::string_view image;
    KeyTable stems;
    Section letters;
    Section lexemes;
    Section paradigms;
    Section entries;
    std::uint32_t lexemeCount = 0;
    std::uint32_t longestEnding = 0;

    bool Open()
    {
        const auto sections = lexicon_image::OpenSections(image, kMagic, kSectionCount);
        if (!sections || (*sections)[kNumbers].size != 12)
            return false;
        const Section& numbers = (*sections)[kNumbers];
        lexemeCount = numbers.U32(0);
        longestEnding = std::min(numbers.U32(2), kMaxEnding);
        letters = (*sections)[kLetters];
        stems = {(*sections)[kStems], letters, numbers.U32(1)};
        lexemes = (*sections)[kLexemes];
        paradigms = (*sections)[kParadigms];
        entries = (*sections)[kEntries];
        return lexemeCount > 0 && lexemeCount == lexemes.Count(kLexemeSize) && stems.Sound() &&
               lexemes.size % kLexemeSize == 0 && paradigms.size % kParadigmSize == 0 &&
               entries.size % kEntrySize == 0;
    }

    struct Paradigm {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    // A lexeme's paradigm, its entries' range checked; an empty one where it points outside.
    Paradigm ParadigmOf(std::uint32_t lexeme) const
    {
        if (lexeme >= lexemes.Count(kLexemeSize))
            return {};
        const std::uint32_t paradigm = lexemes.Field(lexeme, kLexemeSize, 2);
        if (paradigm >= paradigms.Count(kParadigmSize))
            return {};
        const std::uint32_t first = paradigms.Field(paradigm, kParadigmSize, 0);
        const std::uint32_t count = paradigms.Field(paradigm, kParadigmSize, 1);
        const std::size_t total = entries.Count(kEntrySize);
        if (first > total || count > total - first || count > kMaxEntries)
            return {};
        return {first, count};
    }
    std::optional<std::string_view> Ending(std::uint32_t entry) const
    {
        const std::uint32_t packed = entries.Field(entry, kEntrySize, 1);
        return letters.Slice(entries.Field(entry, kEntrySize, 0), packed >> 24);
    }
    std::uint32_t Tags(std::uint32_t entry) const
    {
        return entries.Field(entry, kEntrySize, 1) & 0xFFFFFF;
    }
    std::optional<std::string_view> Stem(std::uint32_t lexeme) const
    {
        if (lexeme >= lexemes.Count(kLexemeSize))
            return std::nullopt;
        return letters.Slice(lexemes.Field(lexeme, kLexemeSize, 0),
                             lexemes.Field(lexeme, kLexemeSize, 1) & ~kLastOfStem);
    }

    void AddMatches(std::uint32_t lexeme, std::string_view ending, WordReadings& readings) const;
    void Analyse(std::string_view codes, WordReadings& readings) const;
    std::optional<std::uint32_t> Choose(const WordReading& reading, const WantedForm& wanted) const;
};

void WordGrammar::Data::AddMatches(std::uint32_t lexeme, std::string_view ending,
                                   WordReadings& readings) const
{
    const Paradigm paradigm = ParadigmOf(lexeme);
    for (std::uint32_t e = paradigm.first; e < paradigm.first + paradigm.count; ++e) {
        if ((entries.Field(e, kEntrySize, 1) >> 24) != ending.size())
            continue;
        const std::optional<std::string_view> text = Ending(e);
        if (!text || *text != ending)
            continue;
        WordTags tags = WordTags::Unpack(Tags(e));
        if (IsNoun(tags.part) && tags.gender == GrammarGender::Common &&
            tags.number != GrammarNumber::Plural) {
            // A noun of either gender (убийца, сирота) reads as a man's and as a woman's, as
            // the analysers give it: the phrase's words in front tell which.
            tags.gender = GrammarGender::Masculine;
            readings.Add({tags, lexeme});
            tags.gender = GrammarGender::Feminine;
        }
        readings.Add({tags, lexeme});
    }
}

void WordGrammar::Data::Analyse(std::string_view codes, WordReadings& readings) const
{
    // The hash of each of the word's beginnings, made in one pass.
    std::array<std::uint32_t, lexicon_image::kLongestKey + 1> hashes{};
    hashes[0] = lexicon_image::Hash({});
    for (std::size_t i = 0; i < codes.size(); ++i)
        hashes[i + 1] = lexicon_image::Hash(codes.substr(i, 1), hashes[i]);
    const std::size_t longest = std::min<std::size_t>(codes.size(), longestEnding);
    for (std::size_t k = 0; k <= longest; ++k) {
        const std::size_t stemLength = codes.size() - k;
        const std::optional<std::uint32_t> first =
            stems.Find(codes.substr(0, stemLength), {}, hashes[stemLength]);
        if (!first)
            continue;
        const std::string_view ending = codes.substr(stemLength);
        const std::size_t count = lexemes.Count(kLexemeSize);
        for (std::uint32_t lexeme = *first, n = 0; lexeme < count && n < kMaxLexemesOfStem;
             ++lexeme, ++n) {
            AddMatches(lexeme, ending, readings);
            if ((lexemes.Field(lexeme, kLexemeSize, 1) & kLastOfStem) != 0)
                break;
        }
    }
}

namespace {

bool NumberFits(GrammarNumber entry, GrammarNumber wanted)
{
    return entry == wanted || entry == GrammarNumber::Both || entry == GrammarNumber::None;
}

bool GenderFits(GrammarGender entry, GrammarGender wanted, GrammarNumber number)
{
    if (number == GrammarNumber::Plural || entry == GrammarGender::None ||
        entry == GrammarGender::Any || wanted == GrammarGender::None)
        return true;
    return entry == wanted || entry == GrammarGender::Common;
}

} // namespace

std::optional<std::uint32_t> WordGrammar::Data::Choose(const WordReading& reading,
                                                       const WantedForm& wanted) const
{
    const WordTags& own = reading.tags;
    GrammarNumber number = wanted.number != GrammarNumber::None ? wanted.number : own.number;
    if (number == GrammarNumber::None || number == GrammarNumber::Both)
        number = GrammarNumber::Singular;
    GrammarGender gender =
        IsNoun(own.part) || wanted.gender == GrammarGender::None ? own.gender : wanted.gender;
    if (gender == GrammarGender::Any || gender == GrammarGender::Common)
        gender = GrammarGender::Masculine;
    const GrammarAnimacy animacy = IsNoun(own.part) ? GrammarAnimacy::None : wanted.animacy;
    const Paradigm paradigm = ParadigmOf(reading.lexeme);
    std::optional<std::uint32_t> chosen;
    const auto wantedCase = static_cast<std::uint32_t>(wanted.gramCase);
    for (std::uint32_t e = paradigm.first; e < paradigm.first + paradigm.count; ++e) {
        if ((Tags(e) >> 4 & 7) != wantedCase)
            continue; // most entries are of another case: passed over unpacked
        const WordTags tags = WordTags::Unpack(Tags(e));
        if (!tags.HasCase(wanted.gramCase) || !NumberFits(tags.number, number) ||
            !GenderFits(tags.gender, gender, number))
            continue;
        if (animacy != GrammarAnimacy::None && tags.animacy != GrammarAnimacy::None &&
            tags.animacy != animacy)
            continue;
        // The entries of one tag set lie shortest first: the first is the form to print. An
        // accusative that tells the animacy goes before one that does not, when it was asked.
        if (!chosen || (animacy != GrammarAnimacy::None && tags.animacy == animacy &&
                        WordTags::Unpack(Tags(*chosen)).animacy != animacy))
            chosen = e;
    }
    return chosen;
}

WordGrammar::WordGrammar(const wxString& path, std::string image)
    : path_(path), image_(std::move(image))
{
}

WordGrammar::~WordGrammar() = default;

std::shared_ptr<const WordGrammar> WordGrammar::OpenImage(const wxString& path)
{
    return std::make_shared<const WordGrammar>(path, std::string());
}

std::shared_ptr<const WordGrammar> WordGrammar::FromImage(std::string image)
{
    return std::make_shared<const WordGrammar>(wxString(), std::move(image));
}

namespace {

// A reading of the lexicon asked first, among those of InOrder: an image's lexemes number far
// fewer.
constexpr std::uint32_t kFirstSource = 0x80000000u;

} // namespace

std::shared_ptr<const WordGrammar> WordGrammar::InOrder(std::shared_ptr<const WordGrammar> first,
                                                        std::shared_ptr<const WordGrammar> then)
{
    auto grammar = std::make_shared<WordGrammar>(wxString(), std::string());
    grammar->first_ = std::move(first);
    grammar->then_ = std::move(then);
    grammar->inOrder_ = true;
    return grammar;
}

const WordGrammar* WordGrammar::Source(const WordReading& reading, WordReading& own) const
{
    own = reading;
    own.lexeme &= ~kFirstSource;
    return (reading.lexeme & kFirstSource) != 0 ? first_.get() : then_.get();
}

const WordGrammar::Data* WordGrammar::Loaded() const
{
    std::call_once(loadOnce_, [this] {
        auto data = std::make_unique<Data>();
        if (path_.empty()) {
            data->image = image_;
        } else {
            wxString error;
            const DataFileRead read = MapDataFile(path_, kMaxImageBytes, data->mapped, &error);
            if (read == DataFileRead::Missing)
                error = "Cannot find " + path_ + ".";
            if (read != DataFileRead::Read) {
                ShowMessage(error + " Russian words are declined by their endings alone.",
                            MessageKind::Warning);
                return;
            }
            data->image = data->mapped.Bytes();
        }
        if (!data->Open()) {
            if (!path_.empty())
                ShowMessage("Cannot read " + path_ +
                                ": the file is damaged. Russian words are declined by their "
                                "endings alone.",
                            MessageKind::Warning);
            return;
        }
        data_ = std::move(data);
    });
    return data_.get();
}

bool WordGrammar::Load() const
{
    if (inOrder_) {
        const bool first = first_ != nullptr && first_->Load();
        return (then_ != nullptr && then_->Load()) || first;
    }
    return Loaded() != nullptr;
}

std::size_t WordGrammar::LexemeCount() const
{
    if (inOrder_)
        return (first_ ? first_->LexemeCount() : 0) + (then_ ? then_->LexemeCount() : 0);
    const Data* data = Loaded();
    return data != nullptr ? data->lexemeCount : 0;
}

bool WordGrammar::Analyse(std::wstring_view word, WordReadings& readings) const
{
    readings.Clear();
    if (inOrder_) {
        WordReadings own;
        if (first_ == nullptr || !first_->Analyse(word, own))
            return then_ != nullptr && then_->Analyse(word, readings);
        // The first answers for the words it has; a word of another part of speech spelt the
        // same (весь: a village's noun, and the determiner; Роман: a novel, and a first name)
        // is a word only the other has, where the first leaves out a whole class (the open
        // dictionary leaves the closed classes and the proper names to the other lexicon). A
        // closed class's word is the common one: its readings come first.
        WordReadings other;
        if (then_ != nullptr)
            then_->Analyse(word, other);
        const auto firstHas = [&own](PartOfSpeech part) {
            return std::any_of(own.begin(), own.end(),
                               [part](const WordReading& r) { return r.tags.part == part; });
        };
        const auto closed = [](PartOfSpeech part) {
            return part == PartOfSpeech::Pronoun || part == PartOfSpeech::Determiner ||
                   part == PartOfSpeech::Numeral || part == PartOfSpeech::Ordinal;
        };
        for (const WordReading& reading : other) {
            if (closed(reading.tags.part) && !firstHas(reading.tags.part))
                readings.Add(reading);
        }
        for (WordReading reading : own) {
            reading.lexeme |= kFirstSource;
            readings.Add(reading);
        }
        for (const WordReading& reading : other) {
            if (!closed(reading.tags.part) && !firstHas(reading.tags.part))
                readings.Add(reading);
        }
        return true;
    }
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || word.empty() || !codes.Set(word))
        return false;
    codes.FoldYo();
    data->Analyse(codes.View(), readings);
    return !readings.empty();
}

namespace {

// The letters of a stem and an ending, made into one string at once.
wxString FromCodes(std::string_view stem, std::string_view ending)
{
    std::array<wchar_t, 2 * lexicon_image::kLongestKey> letters{};
    std::size_t length = 0;
    for (const std::string_view part : {stem, ending}) {
        for (const char code : part.substr(0, lexicon_image::kLongestKey))
            letters[length++] = lexicon_image::CodeLetter(code);
    }
    return wxString(letters.data(), length);
}

} // namespace

std::optional<wxString> WordGrammar::FormOf(const WordReading& reading,
                                            const WantedForm& wanted) const
{
    if (inOrder_) {
        WordReading own;
        const WordGrammar* source = Source(reading, own);
        return source != nullptr ? source->FormOf(own, wanted) : std::nullopt;
    }
    const Data* data = Loaded();
    if (data == nullptr)
        return std::nullopt;
    const std::optional<std::uint32_t> entry = data->Choose(reading, wanted);
    const std::optional<std::string_view> stem = data->Stem(reading.lexeme);
    const std::optional<std::string_view> ending =
        entry ? data->Ending(*entry) : std::optional<std::string_view>();
    if (!stem || !ending)
        return std::nullopt;
    return FromCodes(*stem, *ending);
}

wxString WordGrammar::LemmaOf(const WordReading& reading) const
{
    if (inOrder_) {
        WordReading own;
        const WordGrammar* source = Source(reading, own);
        return source != nullptr ? source->LemmaOf(own) : wxString();
    }
    const Data* data = Loaded();
    if (data == nullptr)
        return {};
    const std::optional<std::string_view> stem = data->Stem(reading.lexeme);
    const std::uint32_t paradigm = reading.lexeme < data->lexemes.Count(kLexemeSize)
                                       ? data->lexemes.Field(reading.lexeme, kLexemeSize, 2)
                                       : 0xFFFFFFFFu;
    if (!stem || paradigm >= data->paradigms.Count(kParadigmSize))
        return {};
    const std::optional<std::string_view> ending =
        data->letters.Slice(data->paradigms.Field(paradigm, kParadigmSize, 2),
                            data->paradigms.Field(paradigm, kParadigmSize, 3));
    if (!ending)
        return {};
    return FromCodes(*stem, *ending);
}

std::optional<WordReading> WordGrammar::NounOf(std::wstring_view lemma, ProperKind kind) const
{
    if (inOrder_) {
        if (first_ != nullptr) {
            if (std::optional<WordReading> noun = first_->NounOf(lemma, kind)) {
                noun->lexeme |= kFirstSource;
                return noun;
            }
        }
        return then_ != nullptr ? then_->NounOf(lemma, kind) : std::nullopt;
    }
    WordReadings readings;
    if (!Analyse(lemma, readings))
        return std::nullopt;
    const wxString folded = wxString(lemma.data(), lemma.size()).Lower();
    for (const WordReading& reading : readings) {
        const bool fits = kind == ProperKind::None ? reading.tags.part == PartOfSpeech::Noun
                                                   : reading.tags.proper == kind;
        if (fits && reading.tags.HasCase(GrammaticalCase::Nominative)) {
            wxString own = LemmaOf(reading);
            wxString typed = folded;
            SpellYoAsYe(typed);
            if (own == typed)
                return reading;
        }
    }
    return std::nullopt;
}

namespace {

constexpr const char* kImageName = "ru_RU.grammar.bin";
constexpr const char* kOpenImageName = "ru_RU.opencorpora.bin";

std::shared_ptr<const WordGrammar> g_grammar;
std::atomic<bool> g_installed{false};
std::atomic<std::uint64_t> g_installs{0};
std::once_flag g_programGrammarOnce;

} // namespace

std::shared_ptr<const WordGrammar> SetWordGrammar(std::shared_ptr<const WordGrammar> grammar)
{
    std::call_once(g_programGrammarOnce, [] {}); // the program's file is no longer wanted
    std::swap(g_grammar, grammar);
    g_installs.fetch_add(1, std::memory_order_acq_rel);
    g_installed.store(true, std::memory_order_release);
    return grammar;
}

std::uint64_t WordGrammarInstalls()
{
    return g_installs.load(std::memory_order_acquire);
}

void NoteDeclensionSourceInstalled()
{
    g_installs.fetch_add(1, std::memory_order_acq_rel);
}

void SpellYoAsYe(wxString& text)
{
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (text[i] == L'ё')
            text[i] = L'е';
    }
}

const WordGrammar* CurrentWordGrammar()
{
    if (g_installed.load(std::memory_order_acquire))
        return g_grammar.get();
    std::call_once(g_programGrammarOnce, [] {
        const wxString path = InstalledLexiconFile(kImageName);
        if (path.empty()) {
            ShowMessage(wxString("Cannot find the Russian lexicon (lexicon/") + kImageName +
                            ") beside the program. Russian words are declined by their endings "
                            "alone.",
                        MessageKind::Warning);
        } else {
            g_grammar = WordGrammar::OpenImage(path);
        }
        // The open dictionary knows many more words: it answers first for the words it has. A
        // build without it (its package could not be fetched) said so when it was built.
        if (const wxString open = InstalledLexiconFile(kOpenImageName); !open.empty())
            g_grammar = WordGrammar::InOrder(WordGrammar::OpenImage(open), std::move(g_grammar));
        g_installed.store(true, std::memory_order_release);
    });
    return g_grammar.get();
}

} // namespace varek::declension
