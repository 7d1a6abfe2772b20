// The tagged lexicon of Russian (word_grammar.h): its image read where it lies, a form's
// readings found by splitting the form into a known stem and one of its paradigm's endings,
// and a reading's other forms put together from the same stem and paradigm.

#include "declension/images/word_grammar.h"

#include "declension/images/lexicon.h"
#include "declension/images/lexicon_image.h"
#include "declension/images/word_grammar_layout.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>


namespace varek::declension {

namespace {

using lexicon_image::Codes;
using lexicon_image::KeyTable;
using lexicon_image::Section;

constexpr std::uint64_t kMaxImageBytes = 64 * 1024 * 1024;
// What the user gets while the lexicon cannot be read.
constexpr const char* kRefusedConsequence =
    " Russian values are printed as typed, undeclined, until the program is reinstalled.";

using grammar_layout::kEntries;
using grammar_layout::kEntrySize;
using grammar_layout::kLastOfStem;
using grammar_layout::kLetters;
using grammar_layout::kLexemes;
using grammar_layout::kLexemeSize;
using grammar_layout::kMagic;
using grammar_layout::kMaxLexemesOfStem;
using grammar_layout::kNumbers;
using grammar_layout::kOfSecondSource;
using grammar_layout::kParadigms;
using grammar_layout::kParadigmSize;
using grammar_layout::kSectionCount;
using grammar_layout::kStemLength;
using grammar_layout::kStems;
// Bounds every look-up keeps whatever the file says: a paradigm's entries read, as the build
// never writes more.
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
    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data()
    {
        for (std::size_t p = 0; byLength != nullptr && p < paradigmCount; ++p)
            delete[] byLength[p].load(std::memory_order_relaxed);
    }

    MappedFile mapped;
    std::string merged; // the image InOrder made in memory
    std::string_view image;
    KeyTable stems;
    Section letters;
    Section lexemes;
    Section paradigms;
    Section entries;
    std::uint32_t lexemeCount = 0;
    std::uint32_t longestEnding = 0;
    // A paradigm's entries by their ending's length (ByLength), made the first time a form is
    // looked for in the paradigm: the words of a document share a few hundred paradigms, each
    // looked in many times, and an ending is compared only with entries of its length.
    std::size_t paradigmCount = 0;
    std::unique_ptr<std::atomic<std::uint8_t*>[]> byLength;

    bool Open()
    {
        const auto sections =
            lexicon_image::OpenSections(image, kMagic, kSectionCount,
                                        image.data() == mapped.Bytes().data() ? &mapped : nullptr);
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
        paradigmCount = paradigms.Count(kParadigmSize);
        byLength = std::make_unique<std::atomic<std::uint8_t*>[]>(paradigmCount);
        return lexemeCount > 0 && lexemeCount == lexemes.Count(kLexemeSize) && stems.Sound() &&
               lexemes.size % kLexemeSize == 0 && paradigms.size % kParadigmSize == 0 &&
               entries.size % kEntrySize == 0;
    }

    struct Paradigm {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t number = 0;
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
        return {first, count, paradigm};
    }
    // The paradigm's entries grouped by their ending's length, each group in the paradigm's
    // order: u16 starts[kMaxEnding + 2] (group n is [starts[n], starts[n + 1])), then the
    // entries' places in the paradigm, one byte each, then in the same order the first letter
    // of each entry's ending (0 where it has none or it lies outside the letters), so that an
    // entry of another first letter is passed without reading it. An entry with a longer ending
    // than any looked for is in no group. Made once per paradigm; a thread that loses the race
    // to make it uses the other's.
    static constexpr std::size_t kGroups = kMaxEnding + 2;
    static constexpr std::size_t kGroupsBytes = kGroups * sizeof(std::uint16_t);
    const std::uint8_t* ByLength(const Paradigm& paradigm) const
    {
        std::atomic<std::uint8_t*>& kept = byLength[paradigm.number];
        if (const std::uint8_t* made = kept.load(std::memory_order_acquire))
            return made;
        std::array<std::uint16_t, kGroups> starts{};
        const char* const first = entries.bytes + std::size_t{paradigm.first} * kEntrySize;
        const auto lengthOf = [first](std::uint32_t e) {
            return lexicon_image::Load<std::uint32_t>(first + std::size_t{e} * kEntrySize + 4) >>
                   24;
        };
        for (std::uint32_t e = 0; e < paradigm.count; ++e) {
            if (const std::uint32_t length = lengthOf(e); length <= kMaxEnding)
                ++starts[length + 1];
        }
        for (std::size_t n = 1; n < kGroups; ++n)
            starts[n] = static_cast<std::uint16_t>(starts[n] + starts[n - 1]);
        auto* made = new std::uint8_t[kGroupsBytes + 2 * std::size_t{paradigm.count}];
        std::memcpy(made, starts.data(), kGroupsBytes);
        for (std::uint32_t e = 0; e < paradigm.count; ++e) {
            if (const std::uint32_t length = lengthOf(e); length <= kMaxEnding) {
                const std::uint32_t offset =
                    lexicon_image::Load<std::uint32_t>(first + std::size_t{e} * kEntrySize);
                const std::uint8_t letter =
                    length > 0 && offset < letters.size
                        ? static_cast<std::uint8_t>(letters.bytes[offset])
                        : 0;
                made[kGroupsBytes + paradigm.count + starts[length]] = letter;
                made[kGroupsBytes + starts[length]++] = static_cast<std::uint8_t>(e);
            }
        }
        std::uint8_t* none = nullptr;
        if (kept.compare_exchange_strong(none, made, std::memory_order_acq_rel))
            return made;
        delete[] made;
        return none;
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
                             lexemes.Field(lexeme, kLexemeSize, 1) & kStemLength);
    }

    // Asked for each lexeme of each stem a form splits into, tens of times a word: inlined into
    // Analyse, its one caller.
    [[gnu::always_inline]] inline void AddMatches(std::uint32_t lexeme, std::string_view ending,
                                                  WordReadings& readings) const;
    // The form's readings of each source, each in the order its own image gave them.
    void Analyse(std::string_view codes, WordReadings& first, WordReadings& second) const;
    std::optional<std::uint32_t> Choose(const WordReading& reading, const WantedForm& wanted) const;
};

inline void WordGrammar::Data::AddMatches(std::uint32_t lexeme, std::string_view ending,
                                          WordReadings& readings) const
{
    const Paradigm paradigm = ParadigmOf(lexeme);
    if (paradigm.count == 0 || ending.size() > kMaxEnding)
        return; // no entry's ending is that long
    // Only the paradigm's entries of the ending's length are read, in the paradigm's order
    // (ByLength), their range checked by ParadigmOf; each is compared letter by letter, as
    // endings are a few letters long.
    const char* const first = entries.bytes + std::size_t{paradigm.first} * kEntrySize;
    const auto addIfMatches = [&](const char* record) {
        const std::uint32_t offset = lexicon_image::Load<std::uint32_t>(record);
        const std::uint32_t packed = lexicon_image::Load<std::uint32_t>(record + 4);
        const std::optional<std::string_view> text = letters.Slice(offset, ending.size());
        if (!text || !std::equal(ending.begin(), ending.end(), text->begin(),
                                 [](char a, char b) { return a == b; }))
            return;
        WordTags tags = WordTags::Unpack(packed & 0xFFFFFF);
        if (IsNoun(tags.part) && tags.gender == GrammarGender::Common &&
            tags.number != GrammarNumber::Plural) {
            // A noun of either gender (убийца, сирота) reads as a man's and as a woman's, as
            // the analysers give it: the phrase's words in front tell which.
            tags.gender = GrammarGender::Masculine;
            readings.Add({tags, lexeme});
            tags.gender = GrammarGender::Feminine;
        }
        readings.Add({tags, lexeme});
    };
    const std::uint8_t* const groups = ByLength(paradigm);
    std::array<std::uint16_t, 2> group{};
    std::memcpy(group.data(), groups + ending.size() * sizeof(std::uint16_t), sizeof group);
    // Most entries of the ending's length have another first letter: told by one byte.
    const std::uint8_t* const firstLetters = groups + kGroupsBytes + paradigm.count;
    const auto letter = static_cast<std::uint8_t>(ending.empty() ? 0 : ending[0]);
    for (std::uint32_t i = group[0]; i < group[1]; ++i) {
        if (!ending.empty() && firstLetters[i] != letter)
            continue;
        addIfMatches(first + std::size_t{groups[kGroupsBytes + i]} * kEntrySize);
    }
}

void WordGrammar::Data::Analyse(std::string_view codes, WordReadings& first,
                                WordReadings& second) const
{
    // The hash of each of the word's beginnings, made in one pass.
    std::array<std::uint32_t, lexicon_image::kLongestKey + 1> hashes{};
    hashes[0] = lexicon_image::Hash({});
    for (std::size_t i = 0; i < codes.size(); ++i)
        hashes[i + 1] = lexicon_image::Hash(codes.substr(i, 1), hashes[i]);
    const std::size_t longest = std::min<std::size_t>(codes.size(), longestEnding);
    for (std::size_t k = 0; k <= longest; ++k) {
        const std::size_t stemLength = codes.size() - k;
        const std::optional<std::uint32_t> stem =
            stems.Find(codes.substr(0, stemLength), {}, hashes[stemLength]);
        if (!stem)
            continue;
        const std::string_view ending = codes.substr(stemLength);
        const std::size_t count = lexemes.Count(kLexemeSize);
        std::uint32_t read[2] = {0, 0};
        for (std::uint32_t lexeme = *stem; lexeme < count; ++lexeme) {
            const std::uint32_t packed = lexemes.Field(lexeme, kLexemeSize, 1);
            const bool ofSecond = (packed & kOfSecondSource) != 0;
            if (++read[ofSecond] > kMaxLexemesOfStem)
                break;
            AddMatches(lexeme, ending, ofSecond ? second : first);
            if ((packed & kLastOfStem) != 0)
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

std::shared_ptr<const WordGrammar> WordGrammar::Missing(const wxString& where)
{
    ShowMessage("Cannot find the Russian lexicon " + where + "." + kRefusedConsequence,
                MessageKind::Warning);
    auto grammar = std::make_shared<WordGrammar>(wxString(), std::string());
    std::call_once(grammar->loadOnce_, [] {});
    grammar->refused_ = true;
    return grammar;
}

std::shared_ptr<const WordGrammar> WordGrammar::InOrder(std::shared_ptr<const WordGrammar> first,
                                                        std::shared_ptr<const WordGrammar> then)
{
    auto grammar = std::make_shared<WordGrammar>(wxString(), std::string());
    grammar->first_ = std::move(first);
    grammar->then_ = std::move(then);
    grammar->inOrder_ = true;
    return grammar;
}

const WordGrammar::Data* WordGrammar::Loaded() const
{
    std::call_once(loadOnce_, [this] {
        auto data = std::make_unique<Data>();
        if (inOrder_) {
            const auto imageOf = [this](const std::shared_ptr<const WordGrammar>& source) {
                const Data* loaded = source != nullptr ? source->Loaded() : nullptr;
                refused_ = refused_ || (source != nullptr && source->Refused());
                return loaded != nullptr ? loaded->image : std::string_view();
            };
            const std::string_view first = imageOf(first_);
            const std::string_view then = imageOf(then_);
            if (refused_)
                return;
            data->merged = MergeRussianGrammarImages(first, then);
            data->image = data->merged;
        } else if (path_.empty()) {
            data->image = image_;
        } else {
            wxString error;
            const DataFileRead read = MapDataFile(path_, kMaxImageBytes, data->mapped, &error,
                                                  nullptr, MappedReads::Scattered);
            if (read == DataFileRead::Missing)
                error = "Cannot find " + path_ + ".";
            if (read != DataFileRead::Read) {
                refused_ = true;
                ShowMessage(error + kRefusedConsequence, MessageKind::Warning);
                return;
            }
            data->image = data->mapped.Bytes();
        }
        if (!data->Open()) {
            if (!path_.empty()) {
                refused_ = true;
                ShowMessage("Cannot read " + path_ + ": the file is damaged." + kRefusedConsequence,
                            MessageKind::Warning);
            }
            return;
        }
        data_ = std::move(data);
    });
    return data_.get();
}

bool WordGrammar::Load() const
{
    return Loaded() != nullptr;
}

bool WordGrammar::Refused() const
{
    Loaded();
    return refused_;
}

std::size_t WordGrammar::LexemeCount() const
{
    const Data* data = Loaded();
    return data != nullptr ? data->lexemeCount : 0;
}

namespace {

// A form's readings as word_grammar.h tells: the first source's, and where it has none, the
// second's; where it has some, the second's of a part of speech the first has none of (a
// closed class's ahead of the first's readings, the others behind them).
void CombineReadings(const WordReadings& first, const WordReadings& second, WordReadings& readings)
{
    if (first.empty()) {
        readings = second;
        return;
    }
    // A word of another part of speech spelt the same (весь: a village's noun, and the
    // determiner; Роман: a novel, and a first name) is a word only the second has, where the
    // first leaves out a whole class (the open dictionary leaves the closed classes and the
    // proper names to the other lexicon). A closed class's word is the common one.
    const auto firstHas = [&first](PartOfSpeech part) {
        return std::any_of(first.begin(), first.end(),
                           [part](const WordReading& r) { return r.tags.part == part; });
    };
    const auto closed = [](PartOfSpeech part) {
        return part == PartOfSpeech::Pronoun || part == PartOfSpeech::Determiner ||
               part == PartOfSpeech::Numeral || part == PartOfSpeech::Ordinal;
    };
    for (const WordReading& reading : second) {
        if (closed(reading.tags.part) && !firstHas(reading.tags.part))
            readings.Add(reading);
    }
    for (const WordReading& reading : first)
        readings.Add(reading);
    for (const WordReading& reading : second) {
        if (!closed(reading.tags.part) && !firstHas(reading.tags.part))
            readings.Add(reading);
    }
}

} // namespace

bool WordGrammar::Analyse(std::wstring_view word, WordReadings& readings) const
{
    readings.Clear();
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || word.empty() || !codes.Set(word))
        return false;
    codes.FoldYo();
    WordReadings first;
    WordReadings second;
    data->Analyse(codes.View(), first, second);
    CombineReadings(first, second, readings);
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
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || lemma.empty() || !codes.Set(lemma))
        return std::nullopt;
    codes.FoldYo();
    WordReadings first;
    WordReadings second;
    data->Analyse(codes.View(), first, second);
    wxString typed = wxString(lemma.data(), lemma.size()).Lower();
    SpellYoAsYe(typed);
    // The first source's noun of that lemma, else the second's.
    for (const WordReadings* readings : {&first, &second}) {
        for (const WordReading& reading : *readings) {
            const bool fits = kind == ProperKind::None ? reading.tags.part == PartOfSpeech::Noun
                                                       : reading.tags.proper == kind;
            if (fits && reading.tags.HasCase(GrammaticalCase::Nominative) &&
                LemmaOf(reading) == typed)
                return reading;
        }
    }
    return std::nullopt;
}

namespace {

constexpr const char* kImageName = "ru_RU.forms.bin";

std::shared_ptr<const WordGrammar> g_grammar;
std::atomic<bool> g_installed{false};
std::once_flag g_programGrammarOnce;

} // namespace

std::shared_ptr<const WordGrammar> SetWordGrammar(std::shared_ptr<const WordGrammar> grammar)
{
    std::call_once(g_programGrammarOnce, [] {}); // the program's file is no longer wanted
    std::swap(g_grammar, grammar);
    NoteDeclensionSourceInstalled();
    g_installed.store(true, std::memory_order_release);
    return grammar;
}

std::uint64_t WordGrammarInstalls()
{
    return DeclensionSourcesInstalls();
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
        g_grammar = path.empty() ? WordGrammar::Missing(wxString("share/varekdocs/lexicon/") +
                                                        kImageName + " beside the program")
                                 : WordGrammar::OpenImage(path);
        g_installed.store(true, std::memory_order_release);
    });
    return g_grammar.get();
}

} // namespace varek::declension
