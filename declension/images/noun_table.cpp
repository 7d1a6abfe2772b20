// The table of nouns the build lays out from the morphological data: each noun's animacy in the
// singular and plural, read from the mapped image or its text form.

#include "declension/images/noun_table.h"
#include "declension/images/word_grammar.h"

#include "declension/images/lexicon_image.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"

#include <algorithm>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace varek::declension {

namespace {

using lexicon_image::Codes;
using lexicon_image::KeyTable;
using lexicon_image::Section;

// The text table the build writes is about 4 MB; its image about 3 MB.
constexpr std::uint64_t kMaxTextBytes = 16 * 1024 * 1024;
constexpr std::uint64_t kMaxImageBytes = 64 * 1024 * 1024;

// The image's sections (lexicon_image.h tells the header and the key tables):
//   numbers      u32 entry count, longest probe of nominatives, of genitives
//   letters      the codes of every key and form
//   nominatives  key table: a nominative (folded: ё as е) -> its index in nouns
//   nouns        {u32 offset of the nominative in letters, u32 its length, u32 readings (the
//                singular's NounAnimacy, the plural's << 8), u32 offset of the plural's forms
//                in letters, u32 their length}: the genitive, dative, instrumental and
//                prepositional plural parted by a 0 byte, or none
//   genitives    key table: a genitive plural that one plural alone has -> that noun's index
constexpr std::string_view kMagic = "VRKNOUNS";
enum SectionIndex : std::size_t {
    kNumbers,
    kLetters,
    kNominatives,
    kNouns,
    kGenitives,
    kSectionCount
};
constexpr std::size_t kNounSize = 20;

NounAnimacy AnimacyOf(std::string_view field)
{
    if (field == "a")
        return NounAnimacy::Person;
    if (field == "i")
        return NounAnimacy::Thing;
    if (field == "b")
        return NounAnimacy::Either;
    return NounAnimacy::Unknown;
}

// A word of the text table in folded codes; false for one the table cannot hold.
bool FoldedCodes(std::string_view utf8, Codes& codes)
{
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    if (text.empty() || !codes.Set(std::wstring_view(text.wx_str(), text.length())))
        return false;
    codes.FoldYo();
    return true;
}

wxString FromCodes(std::string_view codes)
{
    wxString text;
    text.reserve(codes.size());
    for (const char code : codes)
        text += lexicon_image::CodeLetter(code);
    return text;
}

struct NounRecord {
    std::string nominative;
    NounReadings readings;
    std::string forms; // codes parted by 0, empty where none
};

// The plural's four oblique forms of a line (genitive, dative, instrumental, prepositional,
// parted by spaces) as codes parted by 0; nullopt where one is no word of the table's letters.
std::optional<std::string> PluralFormCodes(std::string_view field, Codes& codes)
{
    std::string forms;
    for (std::string_view rest = field;;) {
        const std::size_t space = rest.find(' ');
        if (!FoldedCodes(rest.substr(0, space), codes))
            return std::nullopt;
        if (!forms.empty())
            forms.push_back('\0');
        forms.append(codes.View());
        if (space == std::string_view::npos)
            return forms;
        rest.remove_prefix(space + 1);
    }
}

// One line of the table (nominative, s or p, animacy, the plural's forms) added to the nouns;
// false when the table is full.
bool AddNounLine(std::string_view line, lexicon_image::KeyTableWriter& nominatives,
                 std::vector<NounRecord>& nouns, Codes& codes)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    std::string_view fields[4];
    std::size_t count = 0;
    for (std::size_t from = 0; count < 4 && from <= line.size(); ++count) {
        const std::size_t tab = std::min(line.find('\t', from), line.size());
        fields[count] = line.substr(from, tab - from);
        from = tab + 1;
    }
    const NounAnimacy animacy = count >= 3 ? AnimacyOf(fields[2]) : NounAnimacy::Unknown;
    if (animacy == NounAnimacy::Unknown || (fields[1] != "s" && fields[1] != "p") ||
        !FoldedCodes(fields[0], codes))
        return true; // not a line of the table
    std::uint32_t index = static_cast<std::uint32_t>(nouns.size());
    if (const std::optional<std::uint32_t> known = nominatives.Value(codes.View())) {
        index = *known;
    } else {
        if (nouns.size() + 1 >= lexicon_image::kNoValue)
            return false;
        nominatives.AddKey(codes.View(), index);
        nouns.push_back({std::string(codes.View()), {}, {}});
    }
    NounRecord& noun = nouns[index];
    // Two lines may fold to one key (счётчик, счетчик): where they differ, either.
    NounAnimacy& reading = fields[1] == "s" ? noun.readings.singular : noun.readings.plural;
    reading = reading == NounAnimacy::Unknown || reading == animacy ? animacy : NounAnimacy::Either;
    if (fields[1] == "s" || count < 4 || std::count(fields[3].begin(), fields[3].end(), ' ') != 3)
        return true;
    if (std::optional<std::string> forms = PluralFormCodes(fields[3], codes))
        noun.forms = std::move(*forms);
    return true;
}

// A genitive plural tells its nominative where one plural alone has it.
void AddGenitives(const std::vector<NounRecord>& nouns, lexicon_image::KeyTableWriter& genitives)
{
    std::unordered_map<std::string_view, std::uint32_t> byGenitive;
    for (std::uint32_t i = 0; i < nouns.size(); ++i) {
        const std::string_view forms = nouns[i].forms;
        if (forms.empty())
            continue;
        const auto [at, added] = byGenitive.emplace(forms.substr(0, forms.find('\0')), i);
        if (!added && at->second != i)
            at->second = lexicon_image::kNoValue;
    }
    for (const auto& [genitive, index] : byGenitive) {
        if (index != lexicon_image::kNoValue)
            genitives.AddKey(genitive, index);
    }
}

} // namespace

std::string MakeRussianNounTableImage(std::string_view text)
{
    lexicon_image::KeyTableWriter nominatives;
    std::vector<NounRecord> nouns;
    Codes codes;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!AddNounLine(line, nominatives, nouns, codes))
            break;
    }
    if (nouns.empty())
        return {};
    lexicon_image::KeyTableWriter genitives;
    AddGenitives(nouns, genitives);

    std::string letters;
    std::uint32_t nominativeProbe = 0;
    std::uint32_t genitiveProbe = 0;
    // The key table lays the nominatives' codes out in the order they were added, which is
    // the nouns' order: the records point at them there.
    std::size_t nominativeAt = letters.size();
    const std::string nominativeSlots = nominatives.Write(letters, nominativeProbe);
    const std::string genitiveSlots = genitives.Write(letters, genitiveProbe);
    std::string records;
    for (const NounRecord& noun : nouns) {
        lexicon_image::Append(records, static_cast<std::uint32_t>(nominativeAt));
        lexicon_image::Append(records, static_cast<std::uint32_t>(noun.nominative.size()));
        nominativeAt += noun.nominative.size();
        lexicon_image::Append(records, static_cast<std::uint32_t>(noun.readings.singular) |
                                           static_cast<std::uint32_t>(noun.readings.plural) << 8);
        lexicon_image::Append(records, static_cast<std::uint32_t>(letters.size()));
        lexicon_image::Append(records, static_cast<std::uint32_t>(noun.forms.size()));
        letters.append(noun.forms);
    }
    std::string numbers;
    for (const std::uint32_t n :
         {static_cast<std::uint32_t>(nouns.size()), nominativeProbe, genitiveProbe})
        lexicon_image::Append(numbers, n);
    lexicon_image::ImageWriter image(kMagic, kSectionCount);
    image.AddSection(numbers);
    image.AddSection(letters);
    image.AddSection(nominativeSlots);
    image.AddSection(records);
    image.AddSection(genitiveSlots);
    return image.Finish();
}

struct RussianNounTable::Data {
    std::string owned; // an image made in memory from the text table
    MappedFile mapped; // or one mapped from the build's file
    KeyTable nominatives;
    KeyTable genitives;
    Section nouns;
    std::size_t entryCount = 0;

    bool Open()
    {
        const std::string_view image = owned.empty() ? mapped.Bytes() : std::string_view(owned);
        const auto sections = lexicon_image::OpenSections(image, kMagic, kSectionCount,
                                                          owned.empty() ? &mapped : nullptr);
        if (!sections || (*sections)[kNumbers].size != 12)
            return false;
        const Section& numbers = (*sections)[kNumbers];
        entryCount = numbers.U32(0);
        nominatives = {(*sections)[kNominatives], (*sections)[kLetters], numbers.U32(1)};
        genitives = {(*sections)[kGenitives], (*sections)[kLetters], numbers.U32(2)};
        nouns = (*sections)[kNouns];
        return entryCount > 0 && nominatives.Sound() && genitives.Sound() &&
               nouns.size % kNounSize == 0;
    }

    // The noun of a key table's value, checked: nullopt where it points outside the nouns.
    std::optional<std::uint32_t> Noun(std::optional<std::uint32_t> index) const
    {
        if (!index || *index >= nouns.Count(kNounSize))
            return std::nullopt;
        return index;
    }

    NounReadings Readings(std::uint32_t noun) const
    {
        const std::uint32_t packed = nouns.Field(noun, kNounSize, 2);
        const auto animacy = [](std::uint32_t value) {
            return value <= static_cast<std::uint32_t>(NounAnimacy::Either)
                       ? static_cast<NounAnimacy>(value)
                       : NounAnimacy::Unknown;
        };
        return {animacy(packed & 0xFF), animacy(packed >> 8 & 0xFF)};
    }

    std::optional<PluralForms> Plural(std::uint32_t noun) const
    {
        const Section& letters = nominatives.letters;
        const std::optional<std::string_view> nominative =
            letters.Slice(nouns.Field(noun, kNounSize, 0), nouns.Field(noun, kNounSize, 1));
        std::optional<std::string_view> rest =
            letters.Slice(nouns.Field(noun, kNounSize, 3), nouns.Field(noun, kNounSize, 4));
        if (!nominative || !rest || rest->empty())
            return std::nullopt;
        PluralForms forms;
        forms.nominative = FromCodes(*nominative);
        wxString* targets[] = {&forms.genitive, &forms.dative, &forms.instrumental,
                               &forms.prepositional};
        for (wxString* target : targets) {
            const std::size_t end = rest->find('\0');
            *target = FromCodes(rest->substr(0, end));
            *rest = end == std::string_view::npos ? std::string_view() : rest->substr(end + 1);
            if (target->empty())
                return std::nullopt;
        }
        return forms;
    }
};

RussianNounTable::RussianNounTable(const wxString& path, bool image) : path_(path), image_(image) {}

RussianNounTable::~RussianNounTable() = default;

std::shared_ptr<const RussianNounTable> RussianNounTable::Open(const wxString& path)
{
    return std::make_shared<const RussianNounTable>(path, false);
}

std::shared_ptr<const RussianNounTable> RussianNounTable::OpenImage(const wxString& path)
{
    return std::make_shared<const RussianNounTable>(path, true);
}

namespace {

// Tells once why the table is not used: the declension goes on without it.
void TellRefused(const wxString& error)
{
    ShowMessage(error + " Russian nouns are declined without the table of nouns.",
                MessageKind::Warning);
}

} // namespace

const RussianNounTable::Data* RussianNounTable::Loaded() const
{
    std::call_once(loadOnce_, [this] {
        auto data = std::make_unique<Data>();
        wxString error;
        DataFileRead read;
        if (image_) {
            read = MapDataFile(path_, kMaxImageBytes, data->mapped, &error, nullptr,
                               MappedReads::Scattered);
        } else {
            std::string text;
            read = ReadDataFile(path_, kMaxTextBytes, text, &error);
            if (read == DataFileRead::Read) {
                try {
                    data->owned = MakeRussianNounTableImage(text);
                } catch (const std::bad_alloc&) {
                    read = DataFileRead::Refused;
                    error = "Cannot read " + path_ + ": there is not enough memory to read it.";
                }
                if (read == DataFileRead::Read && data->owned.empty())
                    return; // no line of the table: nothing to tell
            }
        }
        if (read == DataFileRead::Refused)
            TellRefused(error);
        if (read != DataFileRead::Read)
            return;
        if (!data->Open()) {
            TellRefused("Cannot read " + path_ + ": the file is damaged.");
            return;
        }
        data_ = std::move(data);
    });
    return data_.get();
}

bool RussianNounTable::Load() const
{
    return Loaded() != nullptr;
}

std::size_t RussianNounTable::EntryCount() const
{
    const Data* data = Loaded();
    return data != nullptr ? data->entryCount : 0;
}

namespace {

// The word as a key of the table, or false for one that cannot be.
bool Key(std::wstring_view word, Codes& codes)
{
    if (!codes.Set(word))
        return false;
    codes.FoldYo();
    return true;
}

} // namespace

NounReadings RussianNounTable::Readings(std::wstring_view word) const
{
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || !Key(word, codes))
        return {};
    const std::optional<std::uint32_t> noun = data->Noun(data->nominatives.Find(codes.View()));
    return noun ? data->Readings(*noun) : NounReadings{};
}

std::optional<PluralForms> RussianNounTable::PluralOf(std::wstring_view nominativePlural) const
{
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || !Key(nominativePlural, codes))
        return std::nullopt;
    const std::optional<std::uint32_t> noun = data->Noun(data->nominatives.Find(codes.View()));
    return noun ? data->Plural(*noun) : std::nullopt;
}

std::optional<PluralForms>
RussianNounTable::PluralByGenitive(std::wstring_view genitivePlural) const
{
    const Data* data = Loaded();
    Codes codes;
    if (data == nullptr || !Key(genitivePlural, codes))
        return std::nullopt;
    const std::optional<std::uint32_t> noun = data->Noun(data->genitives.Find(codes.View()));
    return noun ? data->Plural(*noun) : std::nullopt;
}

namespace {

std::shared_ptr<const RussianNounTable>& InstalledTable()
{
    static std::shared_ptr<const RussianNounTable> table;
    return table;
}

} // namespace

std::shared_ptr<const RussianNounTable>
SetRussianNounTable(std::shared_ptr<const RussianNounTable> table)
{
    std::shared_ptr<const RussianNounTable> previous = std::move(InstalledTable());
    InstalledTable() = std::move(table);
    NoteDeclensionSourceInstalled();
    return previous;
}

const RussianNounTable* CurrentRussianNounTable()
{
    return InstalledTable().get();
}

} // namespace varek::declension
