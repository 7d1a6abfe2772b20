// The lexicon file of closed word classes (ru_RU.words.tsv): read once on the first question
// into one table of every word with its classes, forms, paradigm rows and endings.

#include "declension/images/lexicon.h"
#include "declension/images/lexicon_image.h"
#include "declension/images/word_grammar.h"

#include "platform/bounded_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace varek::declension {

namespace {

// The file is a few kilobytes; anything far larger is no lexicon.
constexpr std::uint64_t kMostBytes = 4u << 20;

// The lexicon's byte form (lexicon_image.h): the table of words Data keeps, as it lies once the
// file is read, so that reading it is copying it. Its sections, each of u32 numbers but the
// class bits (u64):
//   numbers      the rows taken, the number of classes
//   class bits   per class: the lengths, the last letters, the endings' last letters
//   words        per word: its letters' start and length, its hash, its first placed row, its
//                classes (two u32 words of bits 0..31, 32..63, then 64..95)
//   slots        the open addressing over the words (index + 1, 0 for none)
//   letters      every word's letters, one after another
//   placed       per row with forms or a rule: its word, where they are kept, its class
//   rules        per paradigm's row: paradigm, gender, animacy, flags
//   forms        per form: its start and length in the form letters
//   form letters the letters of the forms and of the endings
//   endings      per ending: its class, its start and length in the form letters
constexpr std::string_view kImageMagic = "VRKCLASS";
enum ImageSection : std::size_t {
    kNumbers,
    kClassBits,
    kWords,
    kSlots,
    kLetters,
    kPlaced,
    kRules,
    kForms,
    kFormLetters,
    kEndings,
    kImageSectionCount
};
constexpr std::size_t kWordRecord = 7 * 4;
constexpr std::size_t kPlacedRecord = 3 * 4;
constexpr std::size_t kRuleRecord = 4 * 4;
constexpr std::size_t kFormRecord = 2 * 4;
constexpr std::size_t kEndingRecord = 3 * 4;
static_assert(kWordClassCount <= 96, "a word's classes are kept in three u32 words");

// The classes whose words are endings, asked by EndingOf.
bool IsEndingClass(WordClass wordClass)
{
    return wordClass == WordClass::NumeralEnding || wordClass == WordClass::InstrumentalEnding ||
           wordClass == WordClass::ObliqueAdjectiveEnding ||
           wordClass == WordClass::ObliqueSurnameEnding || wordClass == WordClass::AgentSuffix ||
           wordClass == WordClass::DerivedAgentEnding ||
           wordClass == WordClass::GovernedAdjectiveEnding ||
           wordClass == WordClass::NounEndingNotAdverb || wordClass == WordClass::SurnameEnding ||
           wordClass == WordClass::PossessiveSurnameEnding ||
           wordClass == WordClass::FemininePossessiveSurnameEnding ||
           wordClass == WordClass::SureSurnameEnding || wordClass == WordClass::TownEnding ||
           wordClass == WordClass::VerbAgentChikEnding ||
           wordClass == WordClass::AgentPluralEnding || wordClass == WordClass::PersonSuffix ||
           wordClass == WordClass::PersonsFeminineDerivative ||
           wordClass == WordClass::PersonsDerivative || wordClass == WordClass::ThingsDerivative;
}

// What a row of a class holds past the word and the class: nothing, the five oblique forms
// (always, or where the rules decline the word wrongly), or a paradigm's row.
enum class RowKind : std::uint8_t { WordOnly, Forms, FormsOrNone, Rule };

RowKind RowKindOf(WordClass wordClass)
{
    switch (wordClass) {
    case WordClass::NumeralEnding:
    case WordClass::Determiner:
    case WordClass::FleetingVowelName:
    case WordClass::CountedPlural:
        return RowKind::Forms;
    case WordClass::Numeral: // a number word without forms is told as one all the same
    case WordClass::PersonNoun:
    case WordClass::CollectiveNumeral:
        return RowKind::FormsOrNone;
    case WordClass::ShortWord:
        return RowKind::Rule;
    default:
        return RowKind::WordOnly;
    }
}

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
    L"possessive-adjective-stem",
    L"yot-ets",
    L"year-abbreviation",
    L"short-word",
    L"instrumental-ending",
    L"oblique-adjective-ending",
    L"oblique-surname-ending",
    L"agent-suffix",
    L"derived-agent-ending",
    L"governed-adjective-ending",
    L"noun-ending-not-adverb",
    L"surname-ending",
    L"possessive-surname-ending",
    L"feminine-possessive-surname-ending",
    L"sure-surname-ending",
    L"town-ending",
    L"verb-agent-chik-ending",
    L"agent-plural-ending",
    L"person-suffix",
    L"persons-feminine-derivative",
    L"persons-derivative",
    L"things-derivative",
    L"rank",
    L"locative",
    L"village-word",
    L"title",
    L"body-form-noun",
    L"yields-shared-forms",
    L"kin-noun",
};

// The fields of a line parted by tabs, kept in place: a line has a few, and the file some
// thousands of lines, each read without an allocation of its own. No class has more than eight
// fields: a line with more is told by `overflow`. The fields are the file's UTF-8 bytes: a tab
// or a line's end is never part of another character, and the fields that name a class, a
// paradigm, a gender, an animacy or a flag are ASCII, compared as they lie.
class LineFields {
public:
    explicit LineFields(std::string_view line)
    {
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find('\t', at);
            if (count_ == fields_.size()) {
                overflow_ = true;
                break;
            }
            fields_[count_++] =
                line.substr(at, tab == std::string_view::npos ? line.npos : tab - at);
            if (tab == std::string_view::npos)
                break;
            at = tab + 1;
        }
    }
    std::size_t size() const { return count_; }
    bool overflow() const { return overflow_; }
    std::string_view operator[](std::size_t i) const { return fields_[i]; }

private:
    std::array<std::string_view, 8> fields_{};
    std::size_t count_ = 0;
    bool overflow_ = false;
};

// How many bytes the character led by `lead` takes past it: 1 to 3, or 4 for a byte that leads
// no character.
std::size_t ExtraBytes(unsigned char lead)
{
    return (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
}

// Whether the bytes read as UTF-8 (a damaged file holds no words). Runs of ASCII, most of the
// file's bytes, are passed eight at a time.
bool ReadsAsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes.size() - i >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, bytes.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // A letter of Russian, two bytes.
        if ((lead & 0xE0) == 0xC0 && i + 1 < bytes.size() &&
            (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        const std::size_t extra = ExtraBytes(lead);
        if (extra == 4 || bytes.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

// The wide characters of bytes that read as UTF-8 (ReadsAsUtf8 said so of the whole file, and a
// field is whole characters of it), written into `out`, its room kept from one field to the
// next.
void DecodeInto(std::string_view bytes, std::wstring& out)
{
    out.resize(bytes.size()); // no text outgrows its bytes
    wchar_t* written = out.data();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            *written++ = static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        const std::size_t extra = ExtraBytes(lead);
        std::uint32_t code = lead & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra && i + k < bytes.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3Fu);
        *written++ = static_cast<wchar_t>(code);
        i += extra + 1;
    }
    out.resize(static_cast<std::size_t>(written - out.data()));
}

// Whether a field's bytes are the ASCII name `name`.
bool IsNamed(std::string_view field, std::wstring_view name)
{
    return field.size() == name.size() &&
           std::equal(field.begin(), field.end(), name.begin(),
                      [](char b, wchar_t c) { return static_cast<wchar_t>(b) == c; });
}

// The value of the name in a table of names, false when the table has no such name.
template <class Value, std::size_t N>
bool Named(const std::pair<std::string_view, Value> (&names)[N], std::string_view name,
           Value& value)
{
    for (const auto& [known, meaning] : names) {
        if (known == name) {
            value = meaning;
            return true;
        }
    }
    return false;
}

std::shared_ptr<const Lexicon> g_lexicon;
std::atomic<const Lexicon*> g_current{nullptr};
std::once_flag g_programLexiconOnce;

} // namespace

struct Lexicon::Data {
    std::vector<std::wstring> forms; // five a word, "" where the word stays
    std::vector<EndingRule> rules;   // of the classes whose lines name a paradigm
    std::array<std::vector<std::wstring>, kWordClassCount> endings;
    // Per ending class, a bit for each last letter (modulo 64) its endings have: most words
    // end in none of them and are told so at once.
    std::array<std::uint64_t, kWordClassCount> endingLastLetters{};
    std::size_t entries = 0;
    std::size_t lastClass = 0; // of the row read last

    // Has() is asked many times a word with the classes' words mostly missing: per class, the
    // lengths (bit min(length, 63)) and last letters (bit code % 64) of its words turn most
    // words away at once, and one table of every word with its classes (one bit a class) is
    // probed for the rest, hashed once, compared without a copy. The same table answers which
    // forms or rule a word has in a class: one table for the whole file rather than one a
    // class keeps the heap small, as every process that declines holds it to its end.
    std::array<std::uint64_t, kWordClassCount> lengths{};
    std::array<std::uint64_t, kWordClassCount> lastLetters{};
    struct Word {
        std::uint32_t start = 0; // of its letters in `texts`
        std::uint32_t length = 0;
        std::uint32_t hash = 0;
        std::uint32_t placed = 0; // its first row in `placed`, once the file is read
        WordClassSet classes;
    };
    std::vector<Word> all;
    std::vector<std::uint32_t> slots; // index + 1 in `all`, 0 for none; a power of two
    std::wstring texts;               // the letters of every word of `all`, one after another
    // Where the forms (into `forms`) or the rule (into `rules`) of a word's row in a class
    // are kept, for the rows with either; sorted by word once the file is read, so that a
    // word's rows stand together from its `placed`.
    struct Placed {
        std::uint32_t word = 0; // index in `all`
        std::uint32_t at = 0;
        std::uint32_t wordClass = 0;
    };
    std::vector<Placed> placed;

    std::wstring_view TextOf(const Word& word) const
    {
        return std::wstring_view(texts.data() + word.start, word.length);
    }

    static std::uint32_t HashOf(std::wstring_view word)
    {
        std::uint32_t hash = 2166136261u;
        for (const wchar_t c : word)
            hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
        return hash;
    }
    static std::uint64_t LengthBit(std::size_t length)
    {
        return std::uint64_t{1} << std::min<std::size_t>(length, 63);
    }
    static std::uint64_t LetterBit(wchar_t letter)
    {
        return std::uint64_t{1} << (static_cast<std::uint32_t>(letter) % 64);
    }

    // Puts the word in the table with its class, and returns its index in `all`; the table
    // keeps at most half its slots used.
    std::uint32_t Index(std::wstring_view word, std::size_t wordClass)
    {
        lengths[wordClass] |= LengthBit(word.size());
        lastLetters[wordClass] |= LetterBit(word.back());
        if (slots.size() < all.size() * 2 + 2)
            LayOutSlots(std::max<std::size_t>(16, slots.size() * 2));
        const std::uint32_t hash = HashOf(word);
        const std::size_t mask = slots.size() - 1;
        std::size_t at = hash & mask;
        for (; slots[at] != 0; at = (at + 1) & mask) {
            Word& known = all[slots[at] - 1];
            if (known.hash == hash && TextOf(known) == word) {
                known.classes.set(wordClass);
                return slots[at] - 1;
            }
        }
        all.push_back({static_cast<std::uint32_t>(texts.size()),
                       static_cast<std::uint32_t>(word.size()), hash, 0,
                       WordClassSet().set(wordClass)});
        texts.append(word);
        slots[at] = static_cast<std::uint32_t>(all.size());
        return slots[at] - 1;
    }
    void LayOutSlots(std::size_t count)
    {
        slots.assign(count, 0);
        for (std::uint32_t i = 0; i < all.size(); ++i) {
            std::size_t at = all[i].hash & (count - 1);
            while (slots[at] != 0)
                at = (at + 1) & (count - 1);
            slots[at] = i + 1;
        }
    }
    // One line of the file: the word, its class and the class's fields. A row that cannot
    // serve (no word or class, a class this program does not know, forms cut short or too
    // many fields, a paradigm's row it cannot read, a second row of a word) is left out, and
    // what is wrong with it returned; an empty text for a row taken.
    std::wstring_view AddLine(std::string_view line)
    {
        const LineFields fields(line);
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty())
            return L"no word and class";
        // The rows of a class stand together: the last row's class is asked first.
        std::size_t wordClass = lastClass;
        if (!IsNamed(fields[1], kClassNames[wordClass])) {
            wordClass = 0;
            while (wordClass < kWordClassCount && !IsNamed(fields[1], kClassNames[wordClass]))
                ++wordClass;
            if (wordClass == kWordClassCount)
                return L"a class this program does not know";
            lastClass = wordClass;
        }
        const RowKind kind = RowKindOf(static_cast<WordClass>(wordClass));
        bool withForms = fields.size() == 7 && !fields.overflow();
        for (std::size_t i = 2; withForms && i < 7; ++i)
            withForms = !fields[i].empty();
        if (kind == RowKind::Forms && !withForms)
            return L"its five forms wanted";
        if (kind == RowKind::FormsOrNone && fields.size() != 2 && !withForms)
            return L"five forms or none wanted";
        if (kind == RowKind::WordOnly && fields.size() != 2)
            return L"fields past its class";
        DecodeInto(fields[0], word_);
        const std::wstring_view word = word_;
        if (Has(wordClass, word))
            return L"a second row of the word";
        std::size_t at = std::wstring::npos; // where its forms or its rule are kept
        if (kind == RowKind::Rule) {
            const std::optional<EndingRule> rule = RuleFrom(fields);
            if (!rule)
                return L"a paradigm, gender, animacy or flag this program does not know";
            at = rules.size();
            rules.push_back(*rule);
        } else if (withForms) {
            at = forms.size();
            for (std::size_t i = 2; i < 7; ++i) {
                std::wstring& form = forms.emplace_back();
                if (fields[i] != "-")
                    DecodeInto(fields[i], form);
            }
        }
        if (IsEndingClass(static_cast<WordClass>(wordClass))) {
            endings[wordClass].emplace_back(word);
            endingLastLetters[wordClass] |=
                word.empty() ? ~std::uint64_t{0}
                             : std::uint64_t{1} << (static_cast<std::uint32_t>(word.back()) % 64);
        }
        ++entries;
        const std::uint32_t index = Index(word, wordClass);
        if (at != std::wstring::npos)
            placed.push_back({index, static_cast<std::uint32_t>(at),
                              static_cast<std::uint32_t>(wordClass)});
        return {};
    }
    std::wstring word_; // the word of the row read last, in wide characters

    // Room for the words of a file of `lines` lines, so that the table is laid out once.
    void Reserve(std::size_t lines)
    {
        std::size_t count = 16;
        while (count < lines * 2 + 2)
            count *= 2;
        LayOutSlots(count);
        all.reserve(lines);
        placed.reserve(lines);
    }

    // Once every line is read: the words' letters stay where they are from now on, so the
    // rules' words may point at them, and each word finds its rows in `placed`.
    void Finish()
    {
        if (slots.empty())
            LayOutSlots(1);
        // Held for the whole run: no room kept for growth.
        all.shrink_to_fit();
        forms.shrink_to_fit();
        texts.shrink_to_fit();
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& a, const Placed& b) { return a.word < b.word; });
        placed.shrink_to_fit();
        for (std::size_t i = placed.size(); i-- > 0;)
            all[placed[i].word].placed = static_cast<std::uint32_t>(i);
        for (const Placed& row : placed) {
            if (RowKindOf(static_cast<WordClass>(row.wordClass)) == RowKind::Rule)
                rules[row.at].ending = TextOf(all[row.word]);
        }
    }

    // Every line of the file's bytes; the rows left out, with their line numbers, go into
    // `leftOut`. Bytes that do not read as UTF-8 hold no words.
    void ReadText(std::string_view bytes, std::vector<std::wstring>& leftOut)
    {
        if (!ReadsAsUtf8(bytes))
            return;
        std::size_t lines = 1;
        for (const char* at = bytes.data();
             (at = static_cast<const char*>(std::memchr(
                  at, '\n', bytes.size() - static_cast<std::size_t>(at - bytes.data())))) !=
             nullptr;
             ++at)
            ++lines;
        Reserve(lines);
        std::size_t number = 0;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
            std::string_view line = bytes.substr(at, end - at);
            at = end + 1;
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.empty() || line.front() == '#')
                continue;
            if (const std::wstring_view why = AddLine(line); !why.empty())
                leftOut.push_back(L"line " + std::to_wstring(number) + L" (" + std::wstring(why) +
                                  L")");
        }
    }

    // The table in its byte form, once Finish has run.
    std::string Image() const
    {
        using lexicon_image::Append;
        const auto u32 = [](std::string& out, std::size_t n) {
            Append(out, static_cast<std::uint32_t>(n));
        };
        std::string numbers;
        u32(numbers, entries);
        u32(numbers, kWordClassCount);
        std::string bits;
        for (std::size_t c = 0; c < kWordClassCount; ++c) {
            Append(bits, lengths[c]);
            Append(bits, lastLetters[c]);
            Append(bits, endingLastLetters[c]);
        }
        std::string words;
        for (const Word& word : all) {
            u32(words, word.start);
            u32(words, word.length);
            u32(words, word.hash);
            u32(words, word.placed);
            for (std::size_t part = 0; part < 3; ++part) {
                std::uint32_t classes = 0;
                for (std::size_t bit = 0; bit < 32 && part * 32 + bit < kWordClassCount; ++bit)
                    classes |= word.classes.test(part * 32 + bit) ? std::uint32_t{1} << bit : 0;
                u32(words, classes);
            }
        }
        std::string slotBytes;
        for (const std::uint32_t slot : slots)
            u32(slotBytes, slot);
        const auto appendLetters = [&u32](std::string& out, std::wstring_view letters) {
            for (const wchar_t c : letters)
                u32(out, static_cast<std::uint32_t>(c));
        };
        std::string letters;
        appendLetters(letters, texts);
        std::string placedBytes;
        for (const Placed& row : placed) {
            u32(placedBytes, row.word);
            u32(placedBytes, row.at);
            u32(placedBytes, row.wordClass);
        }
        std::string ruleBytes;
        for (const EndingRule& rule : rules) {
            u32(ruleBytes, static_cast<std::uint32_t>(rule.paradigm));
            u32(ruleBytes, static_cast<std::uint32_t>(rule.gender));
            u32(ruleBytes, static_cast<std::uint32_t>(static_cast<std::int32_t>(rule.animacy)));
            u32(ruleBytes, rule.flags);
        }
        std::string formBytes;
        std::string formLetters;
        std::size_t formLength = 0;
        for (const std::wstring& form : forms) {
            u32(formBytes, formLength);
            u32(formBytes, form.size());
            appendLetters(formLetters, form);
            formLength += form.size();
        }
        std::string endingBytes;
        for (std::size_t c = 0; c < kWordClassCount; ++c) {
            for (const std::wstring& ending : endings[c]) {
                u32(endingBytes, c);
                u32(endingBytes, formLength);
                u32(endingBytes, ending.size());
                appendLetters(formLetters, ending);
                formLength += ending.size();
            }
        }
        lexicon_image::ImageWriter writer(kImageMagic, kImageSectionCount);
        for (const std::string* section : {&numbers, &bits, &words, &slotBytes, &letters,
                                           &placedBytes, &ruleBytes, &formBytes, &formLetters,
                                           &endingBytes})
            writer.AddSection(*section);
        return writer.Finish();
    }

    // The table from its byte form; false, and the table left to be thrown away, for an image
    // that is damaged: its checksum and header, and every number that points somewhere, are
    // checked before it is used, so that no look-up reads outside the table or probes without
    // end.
    bool ReadImage(std::string_view image, const MappedFile* file = nullptr)
    {
        const auto sections =
            lexicon_image::OpenSections(image, kImageMagic, kImageSectionCount, file);
        if (!sections)
            return false;
        const auto& section = *sections;
        const auto u32 = [&section](std::size_t which, std::size_t index) {
            return section[which].U32(index);
        };
        if (section[kNumbers].size != 8 || u32(kNumbers, 1) != kWordClassCount ||
            section[kClassBits].size != kWordClassCount * 3 * 8 ||
            section[kWords].size % kWordRecord != 0 || section[kSlots].size % 4 != 0 ||
            section[kLetters].size % 4 != 0 || section[kPlaced].size % kPlacedRecord != 0 ||
            section[kRules].size % kRuleRecord != 0 || section[kForms].size % kFormRecord != 0 ||
            section[kFormLetters].size % 4 != 0 || section[kEndings].size % kEndingRecord != 0)
            return false;
        entries = u32(kNumbers, 0);
        for (std::size_t c = 0; c < kWordClassCount; ++c) {
            lengths[c] = section[kClassBits].U64(c * 3);
            lastLetters[c] = section[kClassBits].U64(c * 3 + 1);
            endingLastLetters[c] = section[kClassBits].U64(c * 3 + 2);
        }
        const auto readLetters = [&section](std::size_t which, std::size_t start,
                                            std::size_t length, std::wstring& out) {
            static_assert(sizeof(wchar_t) == 4);
            out.resize(length);
            std::memcpy(out.data(), section[which].bytes + start * 4, length * 4);
        };
        readLetters(kLetters, 0, section[kLetters].size / 4, texts);
        const std::size_t wordCount = section[kWords].Count(kWordRecord);
        const std::size_t placedCount = section[kPlaced].Count(kPlacedRecord);
        all.resize(wordCount);
        for (std::size_t i = 0; i < wordCount; ++i) {
            Word& word = all[i];
            word.start = section[kWords].Field(i, kWordRecord, 0);
            word.length = section[kWords].Field(i, kWordRecord, 1);
            word.hash = section[kWords].Field(i, kWordRecord, 2);
            word.placed = section[kWords].Field(i, kWordRecord, 3);
            if (word.start > texts.size() || word.length > texts.size() - word.start)
                return false;
            // Bits past the last class fall off the set.
            word.classes = WordClassSet(section[kWords].Field(i, kWordRecord, 4)) |
                           WordClassSet(section[kWords].Field(i, kWordRecord, 5)) << 32 |
                           WordClassSet(section[kWords].Field(i, kWordRecord, 6)) << 64;
        }
        const std::size_t slotCount = section[kSlots].Count(4);
        if (slotCount == 0 || (slotCount & (slotCount - 1)) != 0)
            return false;
        slots.resize(slotCount);
        bool anyFree = false;
        for (std::size_t i = 0; i < slotCount; ++i) {
            slots[i] = u32(kSlots, i);
            if (slots[i] > wordCount)
                return false;
            anyFree = anyFree || slots[i] == 0;
        }
        if (!anyFree)
            return false; // a look-up of a missing word would probe without end
        const std::size_t formCount = section[kForms].Count(kFormRecord);
        const std::size_t ruleCount = section[kRules].Count(kRuleRecord);
        placed.resize(placedCount);
        for (std::size_t i = 0; i < placedCount; ++i) {
            Placed& row = placed[i];
            row.word = section[kPlaced].Field(i, kPlacedRecord, 0);
            row.at = section[kPlaced].Field(i, kPlacedRecord, 1);
            row.wordClass = section[kPlaced].Field(i, kPlacedRecord, 2);
            if (row.word >= wordCount || row.wordClass >= kWordClassCount)
                return false;
            const bool rule =
                RowKindOf(static_cast<WordClass>(row.wordClass)) == RowKind::Rule;
            if (rule ? row.at >= ruleCount : row.at > formCount || formCount - row.at < 5)
                return false;
        }
        rules.resize(ruleCount);
        for (std::size_t i = 0; i < ruleCount; ++i) {
            const std::uint32_t paradigm = section[kRules].Field(i, kRuleRecord, 0);
            const std::uint32_t gender = section[kRules].Field(i, kRuleRecord, 1);
            const auto animacy =
                static_cast<std::int32_t>(section[kRules].Field(i, kRuleRecord, 2));
            const std::uint32_t flags = section[kRules].Field(i, kRuleRecord, 3);
            if (paradigm > static_cast<std::uint32_t>(Paradigm::None) ||
                gender > static_cast<std::uint32_t>(GenderCode::Plural) || animacy < -1 ||
                animacy > 1 || flags > 0xFF)
                return false;
            rules[i] = EndingRule{{},
                                  static_cast<Paradigm>(paradigm),
                                  static_cast<GenderCode>(gender),
                                  static_cast<RuleAnimacy>(animacy),
                                  static_cast<std::uint8_t>(flags)};
        }
        const std::size_t formLetters = section[kFormLetters].size / 4;
        const auto lettersFit = [formLetters](std::uint32_t start, std::uint32_t length) {
            return start <= formLetters && length <= formLetters - start;
        };
        forms.resize(formCount);
        for (std::size_t i = 0; i < formCount; ++i) {
            const std::uint32_t start = section[kForms].Field(i, kFormRecord, 0);
            const std::uint32_t length = section[kForms].Field(i, kFormRecord, 1);
            if (!lettersFit(start, length))
                return false;
            readLetters(kFormLetters, start, length, forms[i]);
        }
        for (std::size_t i = 0; i < section[kEndings].Count(kEndingRecord); ++i) {
            const std::uint32_t wordClass = section[kEndings].Field(i, kEndingRecord, 0);
            const std::uint32_t start = section[kEndings].Field(i, kEndingRecord, 1);
            const std::uint32_t length = section[kEndings].Field(i, kEndingRecord, 2);
            if (wordClass >= kWordClassCount || !IsEndingClass(static_cast<WordClass>(wordClass)) ||
                !lettersFit(start, length))
                return false;
            readLetters(kFormLetters, start, length, endings[wordClass].emplace_back());
        }
        // The rules' words are their words' letters, as Finish gives them.
        for (const Placed& row : placed) {
            if (RowKindOf(static_cast<WordClass>(row.wordClass)) == RowKind::Rule)
                rules[row.at].ending = TextOf(all[row.word]);
        }
        return true;
    }

    // The word's entry in `all`, or null when the file has no such word.
    const Word* Find(std::wstring_view word) const
    {
        if (word.empty() || slots.empty())
            return nullptr;
        const std::uint32_t hash = HashOf(word);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask; slots[at] != 0; at = (at + 1) & mask) {
            const Word& known = all[slots[at] - 1];
            if (known.hash == hash && TextOf(known) == word)
                return &known;
        }
        return nullptr;
    }

    // Where the forms or the rule of the word's row in the class are kept; npos when the word
    // is not of the class or its row keeps neither.
    std::size_t PlacedAt(std::size_t wordClass, const Word& word) const
    {
        if (!word.classes.test(wordClass))
            return std::wstring::npos;
        const auto index = static_cast<std::uint32_t>(&word - all.data());
        for (std::size_t i = word.placed; i < placed.size() && placed[i].word == index; ++i) {
            if (placed[i].wordClass == wordClass)
                return placed[i].at;
        }
        return std::wstring::npos;
    }

    // A row naming a paradigm, a gender (m, f, n, pl, -), an animacy (animate, inanimate, -)
    // and any flags (whole-word, animacy-after, yo-to-ye); the paradigm last named is kept, as
    // rows of one paradigm stand together.
    std::optional<EndingRule> RuleFrom(const LineFields& fields)
    {
        if (fields.size() < 5 || fields.overflow())
            return std::nullopt;
        if (fields[2] != lastParadigmName) {
            const std::optional<Paradigm> paradigm =
                std::all_of(fields[2].begin(), fields[2].end(),
                            [](char c) { return static_cast<unsigned char>(c) < 128; })
                    ? ParadigmNamed(fields[2])
                    : std::nullopt;
            if (!paradigm)
                return std::nullopt;
            lastParadigmName = fields[2];
            lastParadigm = *paradigm;
        }
        EndingRule rule{{}, lastParadigm};
        constexpr std::pair<std::string_view, GenderCode> kGenders[] = {
            {"m", GenderCode::Masculine},
            {"f", GenderCode::Feminine},
            {"n", GenderCode::Neuter},
            {"pl", GenderCode::Plural},
            {"-", GenderCode::Unset}};
        constexpr std::pair<std::string_view, RuleAnimacy> kAnimacies[] = {
            {"animate", RuleAnimacy::Animate},
            {"inanimate", RuleAnimacy::Inanimate},
            {"-", RuleAnimacy::NotWritten}};
        constexpr std::pair<std::string_view, RuleFlag> kFlags[] = {
            {"whole-word", kWholeWord},
            {"animacy-after", kAnimacyAfterParadigm},
            {"yo-to-ye", kYoToYeBeforeParadigm}};
        if (!Named(kGenders, fields[3], rule.gender) || !Named(kAnimacies, fields[4], rule.animacy))
            return std::nullopt;
        for (std::size_t i = 5; i < fields.size(); ++i) {
            RuleFlag flag{};
            if (!Named(kFlags, fields[i], flag))
                return std::nullopt;
            rule.flags |= flag;
        }
        return rule;
    }
    std::string lastParadigmName;
    Paradigm lastParadigm = Paradigm::None;

    const EndingRule* RuleOf(std::size_t wordClass, std::wstring_view word) const
    {
        // The index a word of another class keeps is one into its forms.
        if (RowKindOf(static_cast<WordClass>(wordClass)) != RowKind::Rule || !Has(wordClass, word))
            return nullptr;
        const Word* found = Find(word);
        const std::size_t at = found == nullptr ? std::wstring::npos : PlacedAt(wordClass, *found);
        return at == std::wstring::npos ? nullptr : &rules[at];
    }

    WordClassSet ClassesOf(std::wstring_view word) const
    {
        const Word* found = Find(word);
        return found == nullptr ? WordClassSet() : found->classes;
    }

    bool Has(std::size_t wordClass, std::wstring_view word) const
    {
        if (word.empty() || (lengths[wordClass] & LengthBit(word.size())) == 0 ||
            (lastLetters[wordClass] & LetterBit(word.back())) == 0)
            return false;
        const std::uint32_t hash = HashOf(word);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask; slots[at] != 0; at = (at + 1) & mask) {
            const Word& known = all[slots[at] - 1];
            if (known.hash == hash && TextOf(known) == word)
                return known.classes.test(wordClass);
        }
        return false;
    }
};

std::shared_ptr<const Lexicon> Lexicon::Open(const wxString& path)
{
    return std::make_shared<const Lexicon>(path);
}

std::shared_ptr<const Lexicon> Lexicon::OpenImage(const wxString& path)
{
    return std::make_shared<const Lexicon>(path, true);
}

Lexicon::Lexicon(const wxString& path, bool image) : path_(path), image_(image) {}

std::string MakeLexiconImage(std::string_view text, std::vector<std::wstring>& leftOut)
{
    Lexicon::Data data;
    data.ReadText(text, leftOut);
    data.Finish();
    if (data.entries == 0 || !leftOut.empty())
        return {};
    return data.Image();
}
Lexicon::~Lexicon() = default;

namespace {

// Tells once a process, in the log (stderr) and the message window, that the word list at
// `path` (empty: none beside the program) gave no word: the declension then guesses what the
// list would tell, and declines worse, which the user is to know rather than find out.
void TellOnceTheListIsMissing(const wxString& path)
{
    static std::mutex mutex;
    static std::set<wxString> told;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!told.insert(path).second)
            return;
    }
    const wxString where = path.empty() ? wxString("share/varekdocs/lexicon/ru_RU.words.tsv "
                                                   "beside the program")
                                        : path;
    const wxString text = "The Russian word list " + where +
                          " could not be read: Russian values are declined by the rules alone, "
                          "less well. Reinstall the program to restore it.";
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    ShowMessage(text, MessageKind::Warning);
}

// Tells once a process, in the log and the message window, the rows of the word list at
// `path` that were left out, by their line numbers (the first few of many): the file was
// changed by hand or damaged, and the words of those rows decline by the rules.
void TellOnceOfRowsLeftOut(const wxString& path, const std::vector<std::wstring>& rows)
{
    static std::mutex mutex;
    static std::set<wxString> told;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!told.insert(path).second)
            return;
    }
    constexpr std::size_t kMostNamed = 10;
    wxString list;
    for (std::size_t i = 0; i < rows.size() && i < kMostNamed; ++i)
        list += (i == 0 ? "" : "; ") + wxString(rows[i]);
    if (rows.size() > kMostNamed)
        list += wxString::Format("; and %zu rows more", rows.size() - kMostNamed);
    const wxString text = "The Russian word list " + path +
                          " has rows that cannot serve, left out: " + list +
                          ". Their words are declined by the rules. Reinstall the program to "
                          "restore the list.";
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    ShowMessage(text, MessageKind::Warning);
}

} // namespace

const Lexicon::Data* Lexicon::Loaded() const
{
    if (const Data* ready = ready_.load(std::memory_order_acquire))
        return ready;
    // Told once the load is done: the message window may run events that decline again.
    bool missing = false;
    std::vector<std::wstring> leftOut; // "line N (why)"
    std::call_once(loadOnce_, [this, &missing, &leftOut] {
        auto data = std::make_unique<Data>();
        std::string bytes;
        MappedFile mapped; // an image is read where it lies, its checksum once for the file
        bool fromImage = false;
        if (image_ && !path_.empty() &&
            MapDataFile(path_, kMostBytes, mapped) == DataFileRead::Read) {
            fromImage = data->ReadImage(mapped.Bytes(), &mapped);
            if (!fromImage)
                data = std::make_unique<Data>(); // a damaged image: no word of it is trusted
        } else if (!image_ && !path_.empty() &&
                   ReadBoundedFile(path_, kMostBytes, bytes) == BoundedFileResult::Read) {
            data->ReadText(bytes, leftOut);
        }
        if (!fromImage)
            data->Finish();
        missing = data->entries == 0;
        data_ = std::move(data);
        ready_.store(data_.get(), std::memory_order_release);
    });
    if (missing)
        TellOnceTheListIsMissing(path_);
    else if (!leftOut.empty())
        TellOnceOfRowsLeftOut(path_, leftOut);
    return data_.get();
}

bool Lexicon::Has(WordClass wordClass, std::wstring_view word) const
{
    return Loaded()->Has(static_cast<std::size_t>(wordClass), word);
}

WordClassSet Lexicon::ClassesOf(std::wstring_view word) const
{
    return Loaded()->ClassesOf(word);
}

std::optional<std::wstring_view> Lexicon::FormOf(WordClass wordClass, std::wstring_view word,
                                                 GrammaticalCase grammaticalCase) const
{
    const Data* data = Loaded();
    // A paradigm's row keeps an index into the rules, not the forms.
    if (RowKindOf(wordClass) == RowKind::Rule)
        return std::nullopt;
    const Data::Word* found = data->Find(word);
    const std::size_t at = found == nullptr
                               ? std::wstring::npos
                               : data->PlacedAt(static_cast<std::size_t>(wordClass), *found);
    if (at == std::wstring::npos)
        return std::nullopt;
    const std::wstring_view text = data->TextOf(*found);
    if (grammaticalCase < GrammaticalCase::Genitive ||
        grammaticalCase > GrammaticalCase::Prepositional)
        return text;
    const std::wstring& form = data->forms[at + static_cast<std::size_t>(grammaticalCase) -
                                           static_cast<std::size_t>(GrammaticalCase::Genitive)];
    return form.empty() ? text : std::wstring_view(form);
}

const EndingRule* Lexicon::RuleOf(WordClass wordClass, std::wstring_view word) const
{
    return Loaded()->RuleOf(static_cast<std::size_t>(wordClass), word);
}

std::span<const EndingRule> Lexicon::Rules() const
{
    return Loaded()->rules;
}

std::wstring_view Lexicon::EndingOf(WordClass wordClass, std::wstring_view word) const
{
    const Data* data = Loaded();
    const std::size_t index = static_cast<std::size_t>(wordClass);
    if (word.empty() ||
        (data->endingLastLetters[index] >> (static_cast<std::uint32_t>(word.back()) % 64) & 1) == 0)
        return {};
    for (const std::wstring& ending : data->endings[index]) {
        if (word.ends_with(ending))
            return ending;
    }
    return {};
}

std::span<const std::wstring> Lexicon::Endings(WordClass wordClass) const
{
    return Loaded()->endings[static_cast<std::size_t>(wordClass)];
}

bool Lexicon::Load() const
{
    return Loaded()->entries > 0;
}

std::size_t Lexicon::EntryCount() const
{
    return Loaded()->entries;
}

std::wstring_view WordClassName(WordClass wordClass)
{
    return kClassNames[static_cast<std::size_t>(wordClass)];
}

namespace {

// The program's lexicon: the image the build lays out beside the file, read without parsing,
// else the file itself.
std::shared_ptr<const Lexicon> OpenProgramLexicon()
{
    if (const wxString image = InstalledLexiconFile("ru_RU.words.bin"); !image.empty())
        return Lexicon::OpenImage(image);
    return Lexicon::Open(InstalledLexiconFile("ru_RU.words.tsv"));
}

} // namespace

const Lexicon& CurrentLexicon()
{
    if (const Lexicon* current = g_current.load(std::memory_order_acquire))
        return *current;
    std::call_once(g_programLexiconOnce, [] {
        if (g_lexicon == nullptr) {
            g_lexicon = OpenProgramLexicon();
            g_current.store(g_lexicon.get(), std::memory_order_release);
        }
    });
    return *g_current.load(std::memory_order_acquire);
}

std::shared_ptr<const Lexicon> SetLexicon(std::shared_ptr<const Lexicon> lexicon)
{
    if (lexicon == nullptr)
        lexicon = OpenProgramLexicon();
    std::swap(g_lexicon, lexicon);
    g_current.store(g_lexicon.get(), std::memory_order_release);
    NoteDeclensionSourceInstalled();
    return lexicon;
}

wxString InstalledLexiconFile(std::string_view name)
{
    std::filesystem::path dir = ToFsPath(GetProgramFolder());
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
        const std::filesystem::path candidate = dir / "share" / "varekdocs" / "lexicon" / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return FromFsPath(candidate);
        if (dir == dir.parent_path())
            break;
        dir = dir.parent_path();
    }
    return wxString();
}

} // namespace varek::declension
