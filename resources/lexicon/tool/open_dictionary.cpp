// Reads the compiled open dictionary of Russian at build time (open_dictionary.h tells its
// files) into the lines the tagged lexicon is laid out from.

#include "resources/lexicon/tool/open_dictionary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace varek::declension {

namespace {

std::uint32_t LoadU32(const char* at)
{
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint16_t LoadU16(const char* at)
{
    std::uint16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A dawgdic dictionary: a double array of 32-bit units. A unit's bits: 31 it is a leaf (then
// bits 0..30 are its value), 8 a key ends here, 9 the offset is shifted 8 more, 10..31 the
// offset to its children; bits 0..7 its label.
class DawgUnits {
public:
    bool Open(std::string_view& file)
    {
        if (file.size() < 4)
            return false;
        count_ = LoadU32(file.data());
        if (count_ == 0 || count_ > (file.size() - 4) / 4)
            return false;
        bytes_ = file.data() + 4;
        file.remove_prefix(4 + std::size_t{count_} * 4);
        return true;
    }
    std::uint32_t Count() const { return count_; }
    bool HasValue(std::uint32_t index) const { return (Unit(index) & (1u << 8)) != 0; }
    // The child of `index` by `label`, or nullopt.
    std::optional<std::uint32_t> Follow(std::uint32_t index, unsigned char label) const
    {
        const std::uint32_t base = Unit(index);
        const std::uint32_t offset = (base >> 10) << ((base & (1u << 9)) >> 6);
        const std::uint32_t next = index ^ offset ^ label;
        if (next >= count_ || (Unit(next) & (0x80000000u | 0xFF)) != label)
            return std::nullopt;
        return next;
    }

private:
    std::uint32_t Unit(std::uint32_t index) const { return LoadU32(bytes_ + index * 4); }

    const char* bytes_ = nullptr;
    std::uint32_t count_ = 0;
};

// Keys longer than this, and walks of more steps, are taken for a damaged file.
constexpr std::size_t kLongestDawgKey = 256;
constexpr std::uint64_t kMaxDawgSteps = 400'000'000;

} // namespace

bool ForEachDawgKey(std::string_view file, const std::function<void(std::string_view)>& visit)
{
    DawgUnits units;
    if (!units.Open(file) || file.size() < 4)
        return false;
    // The guide: per unit, the label of its first child and of its next sibling.
    const std::uint32_t guideCount = LoadU32(file.data());
    if (guideCount != units.Count() || (file.size() - 4) / 2 < guideCount)
        return false;
    const char* guide = file.data() + 4;
    const auto child = [guide](std::uint32_t i) {
        return static_cast<unsigned char>(guide[2 * i]);
    };
    const auto sibling = [guide](std::uint32_t i) {
        return static_cast<unsigned char>(guide[2 * i + 1]);
    };
    // Depth first, without recursion: the units on the way and the key so far.
    std::string key;
    std::vector<std::uint32_t> path{0};
    std::uint64_t steps = 0;
    bool descend = true;
    while (!path.empty()) {
        if (++steps > kMaxDawgSteps)
            return false;
        const std::uint32_t at = path.back();
        if (descend) {
            if (units.HasValue(at))
                visit(key);
            if (const unsigned char label = child(at); label != 0) {
                const std::optional<std::uint32_t> next = units.Follow(at, label);
                if (!next || key.size() >= kLongestDawgKey)
                    return false;
                key.push_back(static_cast<char>(label));
                path.push_back(*next);
                continue;
            }
        }
        // Back up to the next sibling.
        path.pop_back();
        if (path.empty())
            break;
        const unsigned char label = sibling(at);
        key.pop_back();
        if (label == 0) {
            descend = false;
            continue;
        }
        const std::optional<std::uint32_t> next = units.Follow(path.back(), label);
        if (!next)
            return false;
        key.push_back(static_cast<char>(label));
        path.push_back(*next);
        descend = true;
    }
    return true;
}

namespace {

void AppendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsJsonSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::optional<std::uint32_t> Hex4(std::string_view text)
{
    if (text.size() < 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text.substr(0, 4)) {
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return value;
}

// One JSON string at the start of `text` (at its opening quote), `text` moved past it.
std::optional<std::string> ReadJsonString(std::string_view& text)
{
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string out;
    std::size_t i = 1;
    while (i < text.size() && text[i] != '"') {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x20)
            return std::nullopt;
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            return std::nullopt;
        const char e = text[i + 1];
        i += 2;
        switch (e) {
        case '"':
            out.push_back('"');
            break;
        case '\\':
            out.push_back('\\');
            break;
        case '/':
            out.push_back('/');
            break;
        case 'b':
            out.push_back('\b');
            break;
        case 'f':
            out.push_back('\f');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'u': {
            std::optional<std::uint32_t> c1 = Hex4(text.substr(i));
            if (!c1)
                return std::nullopt;
            i += 4;
            std::uint32_t code = *c1;
            if (code >= 0xD800 && code < 0xDC00) {
                const std::optional<std::uint32_t> c2 =
                    text.substr(i, 2) == "\\u" ? Hex4(text.substr(i + 2)) : std::nullopt;
                if (!c2 || *c2 < 0xDC00 || *c2 >= 0xE000)
                    return std::nullopt;
                code = 0x10000 + ((code - 0xD800) << 10) + (*c2 - 0xDC00);
                i += 6;
            } else if (code >= 0xDC00 && code < 0xE000) {
                return std::nullopt;
            }
            AppendUtf8(out, code);
            break;
        }
        default:
            return std::nullopt;
        }
    }
    if (i >= text.size())
        return std::nullopt;
    text.remove_prefix(i + 1);
    return out;
}

void SkipSpace(std::string_view& text)
{
    while (!text.empty() && IsJsonSpace(text.front()))
        text.remove_prefix(1);
}

// The array of strings at the start of `text`, `text` moved past it.
std::optional<std::vector<std::string>> ReadJsonArray(std::string_view& text)
{
    SkipSpace(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    text.remove_prefix(1);
    std::vector<std::string> strings;
    SkipSpace(text);
    if (!text.empty() && text.front() == ']') {
        text.remove_prefix(1);
        return strings;
    }
    for (;;) {
        SkipSpace(text);
        std::optional<std::string> s = ReadJsonString(text);
        if (!s)
            return std::nullopt;
        strings.push_back(std::move(*s));
        SkipSpace(text);
        if (text.empty())
            return std::nullopt;
        const char c = text.front();
        text.remove_prefix(1);
        if (c == ']')
            return strings;
        if (c != ',')
            return std::nullopt;
    }
}

} // namespace

std::optional<std::vector<std::string>> ReadJsonStrings(std::string_view json)
{
    std::optional<std::vector<std::string>> strings = ReadJsonArray(json);
    SkipSpace(json);
    if (!json.empty())
        return std::nullopt;
    return strings;
}

namespace {

// The grammemes of a tag, split at commas and the space.
std::vector<std::string_view> Grammemes(std::string_view tag)
{
    std::vector<std::string_view> names;
    while (!tag.empty()) {
        const std::size_t end = tag.find_first_of(", ");
        names.push_back(tag.substr(0, end));
        if (end == std::string_view::npos)
            break;
        tag.remove_prefix(end + 1);
    }
    return names;
}

} // namespace

std::string OpenCorporaTagsAsAnalysers(std::string_view tag)
{
    const std::vector<std::string_view> names = Grammemes(tag);
    const auto has = [&names](std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Forms the dictionary marks as wrong, distorted, archaic, abbreviated (гос), informal
    // (братий beside братьев), a variant of
    // another form of the same tags (водою beside водой), and the cases
    // the declension never asks (the second genitive чаю, the vocative, the counting form): not
    // kept, so that the form printed is the common one.
    for (const std::string_view dropped :
         {"Erro", "Dist", "Arch", "Abbr", "Infr", "gen2", "acc2", "voct", "Coun", "Init"}) {
        if (has(dropped))
            return {};
    }
    if (std::any_of(names.begin(), names.end(),
                    [](std::string_view name) { return name.starts_with("V-"); }))
        return {};
    if (names.empty())
        return {};
    std::string out;
    const std::string_view part = names.front();
    // Proper names (of places, people, organisations) are left to the other lexicon and the
    // name and place steps' own tables: the dictionary files many a name under one kind only
    // (Пушкин a town, Спартак a first name) where the steps weigh every kind a name has. A
    // place's name that has only a plural (Нидерланды, Альпы, Мытищи) is kept as a place's:
    // its genitive (-ов, -ей or none: Нидерландов, Альп, Мытищ) no ending tells, and such a
    // name is no person's.
    const bool pluralPlace = has("Geox") && has("Pltm") && !has("Name") && !has("Surn") &&
                             !has("Patr") && !has("Orgn") && !has("Trad");
    if (part == "NOUN" && !pluralPlace &&
        (has("Geox") || has("Name") || has("Surn") || has("Patr") || has("Orgn") || has("Trad")))
        return {};
    if (part == "NOUN" && pluralPlace) {
        out = "<np><top>";
        if (!has("masc") && !has("femn") && !has("neut") && !has("Ms-f"))
            out += "<mfn>";
    } else if (part == "NOUN") {
        out = "<n>";
    } else if (part == "ADJF") {
        // The closed classes (ordinals, determiners, numerals, pronouns) are left to the other
        // lexicon and the word file, whose finer tags (двое: collective) the steps read.
        if (has("Anum") || has("Apro"))
            return {};
        out = "<adj>";
        if (has("Poss"))
            out += "<pos>";
        // A superlative (ближайший) is filed under its adjective: a word of its own here.
        if (has("Supr"))
            out += "<sup>";
    } else if (part == "PRTF") {
        out = has("pres") ? "<vblex><pprs>" : "<vblex><pp>";
        if (has("actv"))
            out += "<actv>";
        if (has("tran"))
            out += "<tv>";
    } else {
        return {};
    }
    static constexpr std::pair<std::string_view, std::string_view> kAgreement[] = {
        {"Ms-f", "mf"}, {"masc", "m"},  {"femn", "f"},  {"neut", "nt"}, {"anim", "aa"},
        {"inan", "nn"}, {"ANim", "an"}, {"sing", "sg"}, {"plur", "pl"}};
    bool gender = false;
    for (const auto& [name, tagName] : kAgreement) {
        if (!has(name))
            continue;
        const bool isGender =
            tagName == "mf" || tagName == "m" || tagName == "f" || tagName == "nt";
        if (isGender && gender)
            continue; // a noun of common gender is also marked with one
        gender = gender || isGender;
        out.append("<").append(tagName).append(">");
    }
    static constexpr std::pair<std::string_view, std::string_view> kCases[] = {
        {"nomn", "nom"}, {"gent", "gen"}, {"datv", "dat"}, {"accs", "acc"},
        {"ablt", "ins"}, {"loct", "prp"}, {"loc2", "loc"}};
    for (const auto& [name, tagName] : kCases) {
        if (has(name))
            return out.append("<").append(tagName).append(">");
    }
    return {}; // a form without case
}

namespace {

// The two u16 of a key's value, each v in two odd bytes (so that no byte of a key is 0):
// 2 (v >> 7) + 1, then 2 (v & 127) + 1.
std::optional<std::array<std::uint16_t, 2>> DecodeValue(std::string_view bytes)
{
    if (bytes.size() != 4)
        return std::nullopt;
    std::array<std::uint16_t, 2> value{};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto high = static_cast<unsigned char>(bytes[2 * i]);
        const auto low = static_cast<unsigned char>(bytes[2 * i + 1]);
        if ((high & 1) == 0 || (low & 1) == 0)
            return std::nullopt;
        value[i] = static_cast<std::uint16_t>((high >> 1) << 7 | low >> 1);
    }
    return value;
}

// A form's bytes (Windows-1251) as UTF-8; false for a character other than ASCII and the
// Russian letters.
bool Cp1251AsUtf8(std::string_view bytes, std::string& utf8)
{
    utf8.clear();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            utf8.push_back(c);
        else if (b >= 0xC0)
            AppendUtf8(utf8, 0x410u + (b - 0xC0u));
        else if (b == 0xA8)
            AppendUtf8(utf8, 0x401);
        else if (b == 0xB8)
            AppendUtf8(utf8, 0x451);
        else
            return false;
    }
    return true;
}

struct Paradigm {
    const char* ids = nullptr; // 3n u16
    std::uint16_t forms = 0;
    std::uint16_t Suffix(std::size_t i) const { return LoadU16(ids + 2 * i); }
    std::uint16_t Tag(std::size_t i) const { return LoadU16(ids + 2 * (forms + i)); }
    std::uint16_t Prefix(std::size_t i) const { return LoadU16(ids + 2 * (2 * forms + i)); }
};

std::optional<std::vector<Paradigm>> ReadParadigms(std::string_view bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const std::uint16_t count = LoadU16(bytes.data());
    bytes.remove_prefix(2);
    std::vector<Paradigm> paradigms;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (bytes.size() < 2)
            return std::nullopt;
        const std::uint16_t length = LoadU16(bytes.data());
        bytes.remove_prefix(2);
        if (length == 0 || length % 3 != 0 || bytes.size() / 2 < length)
            return std::nullopt;
        paradigms.push_back({bytes.data(), static_cast<std::uint16_t>(length / 3)});
        bytes.remove_prefix(std::size_t{length} * 2);
    }
    if (!bytes.empty())
        return std::nullopt;
    return paradigms;
}

std::optional<std::vector<std::string>> ReadPrefixes(std::string_view meta)
{
    const std::size_t at = meta.find("\"paradigm_prefixes\"");
    if (at == std::string_view::npos)
        return std::nullopt;
    meta.remove_prefix(at + std::strlen("\"paradigm_prefixes\""));
    SkipSpace(meta);
    if (meta.empty() || meta.front() != ':')
        return std::nullopt;
    meta.remove_prefix(1);
    return ReadJsonArray(meta);
}

// The UTF-8 form with each ё written е (the dictionary spells a word either way).
std::string WithoutYo(std::string_view form)
{
    std::string out;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form.substr(i, 2) == "\xD1\x91") { // ё
            out.append("\xD0\xB5");            // е
            ++i;
        } else {
            out.push_back(form[i]);
        }
    }
    return out;
}

} // namespace

std::optional<std::string> ReadOpenDictionary(const OpenDictionaryFiles& files, std::string& error)
{
    const std::optional<std::vector<Paradigm>> paradigms = ReadParadigms(files.paradigms);
    const std::optional<std::vector<std::string>> suffixes = ReadJsonStrings(files.suffixes);
    const std::optional<std::vector<std::string>> gramtab = ReadJsonStrings(files.gramtab);
    const std::optional<std::vector<std::string>> prefixes = ReadPrefixes(files.meta);
    if (!paradigms || !suffixes || !gramtab || !prefixes) {
        error = !paradigms  ? "paradigms.array is damaged"
                : !suffixes ? "suffixes.json is not an array of strings"
                : !gramtab  ? "the table of tags is not an array of strings"
                            : "meta.json names no paradigm prefixes";
        return std::nullopt;
    }
    // Each tag once in the analysers' tags.
    std::vector<std::string> tags;
    for (const std::string& tag : *gramtab)
        tags.push_back(OpenCorporaTagsAsAnalysers(tag));
    std::string out;
    std::string utf8;
    bool sound = true;
    // The nominatives of the nouns, and the hyphenated nouns' lines with their first parts.
    std::unordered_set<std::string> nominatives;
    std::vector<std::pair<std::string, std::string>> hyphenated;
    const bool walked = ForEachDawgKey(files.words, [&](std::string_view key) {
        const std::size_t separator = key.find('\x01');
        const auto value = separator == std::string_view::npos
                               ? std::nullopt
                               : DecodeValue(key.substr(separator + 1));
        if (!value || (*value)[0] >= paradigms->size()) {
            sound = false;
            return;
        }
        const Paradigm& paradigm = (*paradigms)[(*value)[0]];
        const std::uint16_t index = (*value)[1];
        if (index >= paradigm.forms || paradigm.Tag(index) >= tags.size() ||
            paradigm.Suffix(index) >= suffixes->size() ||
            paradigm.Prefix(index) >= prefixes->size() || paradigm.Suffix(0) >= suffixes->size() ||
            paradigm.Prefix(0) >= prefixes->size()) {
            sound = false;
            return;
        }
        const std::string& tag = tags[paradigm.Tag(index)];
        if (tag.empty())
            return;
        if (!Cp1251AsUtf8(key.substr(0, separator), utf8))
            return;
        const std::string_view form = utf8;
        const std::string& prefix = (*prefixes)[paradigm.Prefix(index)];
        const std::string& suffix = (*suffixes)[paradigm.Suffix(index)];
        if (form.size() < prefix.size() + suffix.size() || !form.starts_with(prefix) ||
            !form.ends_with(suffix)) {
            sound = false;
            return;
        }
        const std::string_view stem =
            form.substr(prefix.size(), form.size() - prefix.size() - suffix.size());
        // A possessive of a person's name (Иванов день, Ильин) is the name steps' to read.
        const std::string& lemmaEnding = (*suffixes)[paradigm.Suffix(0)];
        const auto lemmaEnds = [&](std::string_view end) {
            return lemmaEnding.ends_with(end) ||
                   (lemmaEnding.size() < end.size() &&
                    std::string(stem).append(lemmaEnding).ends_with(end));
        };
        if (tag.starts_with("<adj><pos>") &&
            (lemmaEnds("ов") || lemmaEnds("ев") || lemmaEnds("ин") || lemmaEnds("ын")))
            return;
        std::string line;
        line.append((*prefixes)[paradigm.Prefix(0)])
            .append(stem)
            .append((*suffixes)[paradigm.Suffix(0)])
            .append(tag)
            .append(":")
            .append(form)
            .push_back('\n');
        const std::size_t hyphen = form.find('-');
        if (tag.starts_with("<n>") && hyphen != std::string_view::npos) {
            hyphenated.push_back({std::move(line), WithoutYo(form.substr(0, hyphen))});
            return;
        }
        if (tag.starts_with("<n>") && tag.find("<nom>") != std::string::npos)
            nominatives.insert(WithoutYo(form));
        out.append(line);
    });
    // A hyphenated noun is filed with its first part unchanged in every form: right where that
    // part is no noun of its own (кают-компании), often wrong where it is one that declines
    // (счёт-фактуры, плащ-палатки, бал-маскарада). Those the compound steps decline by each
    // part's own readings and the word file's fixed first parts.
    for (const auto& [line, first] : hyphenated) {
        if (!nominatives.contains(first))
            out.append(line);
    }
    if (!walked || !sound) {
        error = "words.dawg is damaged";
        return std::nullopt;
    }
    return KeepTheSenseItsCompoundsTake(std::move(out));
}

namespace {

// A line's lemma, tags and form ("lemma<tag>...:form").
struct LineParts {
    std::string_view lemma;
    std::string_view tags;
};

std::optional<LineParts> PartsOfLine(std::string_view line)
{
    const std::size_t tags = line.find('<');
    const std::size_t colon = line.find(':', tags == std::string_view::npos ? 0 : tags);
    if (tags == std::string_view::npos || colon == std::string_view::npos)
        return std::nullopt;
    return LineParts{line.substr(0, tags), line.substr(tags, colon - tags)};
}

// The suffixes of a doer's noun that name a tool as often (водитель, двигатель; переводчик,
// передатчик; тренер, принтер; работник, чайник).
constexpr std::string_view kDoersSuffixes[] = {"тель", "чик", "щик", "ер", "ёр", "ор", "ник"};

constexpr unsigned kAnimate = 1;
constexpr unsigned kInanimate = 2;

} // namespace

std::string KeepTheSenseItsCompoundsTake(std::string lines)
{
    // The kinds each common noun is filed under in its nominative singular, by its lemma.
    std::unordered_map<std::string, unsigned> kinds;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        const std::optional<LineParts> parts =
            PartsOfLine(std::string_view(lines).substr(at, end - at));
        at = end + 1;
        if (!parts || !parts->tags.starts_with("<n>") ||
            parts->tags.find("<sg><nom>") == std::string_view::npos)
            continue;
        const unsigned kind = parts->tags.find("<aa>") != std::string_view::npos   ? kAnimate
                              : parts->tags.find("<nn>") != std::string_view::npos ? kInanimate
                                                                                   : 0;
        kinds[WithoutYo(parts->lemma)] |= kind;
    }
    // The doers' nouns filed both ways, their suffix, and the kinds of the compounds that end in
    // them.
    struct TwoKinds {
        std::size_t suffix = 0; // its length
        std::array<std::size_t, 3> compounds{};
    };
    std::unordered_map<std::string, TwoKinds> twoKinds;
    for (const auto& [lemma, kind] : kinds) {
        if (kind != (kAnimate | kInanimate))
            continue;
        for (const std::string_view suffix : kDoersSuffixes) {
            const std::string plain = WithoutYo(suffix);
            if (std::string_view(lemma).ends_with(plain)) {
                twoKinds.emplace(lemma, TwoKinds{plain.size(), {}});
                break;
            }
        }
    }
    constexpr std::string_view kLinkingO = "\xD0\xBE"; // о
    constexpr std::string_view kLinkingE = "\xD0\xB5"; // е
    constexpr std::size_t kShortestFirstPart = 4 * 2;  // four letters with the linking vowel
    for (const auto& [lemma, kind] : kinds) {
        if (kind != kAnimate && kind != kInanimate)
            continue;
        const std::string_view word = lemma;
        for (std::size_t at = kShortestFirstPart; at + 2 <= word.size(); at += 2) {
            const std::string_view vowel = word.substr(at - 2, 2);
            if (vowel != kLinkingO && vowel != kLinkingE)
                continue;
            const auto found = twoKinds.find(std::string(word.substr(at)));
            // A noun of another noun and the suffix is that noun's (гранатомётчик of
            // гранатомёт), no compound of the doer's noun it ends in (метчик).
            if (found != twoKinds.end() &&
                !kinds.contains(std::string(word.substr(0, word.size() - found->second.suffix))))
                ++found->second.compounds[kind];
        }
    }
    // The sense to drop, of each noun its compounds decide: all of one kind, or three of one
    // kind to each of the other at least (преобразователь: six devices to one person; not
    // прокладчик, two to one).
    constexpr std::size_t kMajority = 3;
    std::unordered_map<std::string_view, std::string_view> dropped;
    for (const auto& [lemma, noun] : twoKinds) {
        const std::array<std::size_t, 3>& counts = noun.compounds;
        if (counts[kInanimate] > 0 && counts[kInanimate] >= kMajority * counts[kAnimate])
            dropped.emplace(lemma, "<aa>");
        else if (counts[kAnimate] > 0 && counts[kAnimate] >= kMajority * counts[kInanimate])
            dropped.emplace(lemma, "<nn>");
    }
    if (dropped.empty())
        return lines;
    std::string kept;
    kept.reserve(lines.size());
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        const std::string_view line = std::string_view(lines).substr(at, end - at);
        at = end + 1;
        if (const std::optional<LineParts> parts = PartsOfLine(line);
            parts && parts->tags.starts_with("<n>")) {
            const auto found = dropped.find(WithoutYo(parts->lemma));
            if (found != dropped.end() && parts->tags.find(found->second) != std::string_view::npos)
                continue;
        }
        kept.append(line).push_back('\n');
    }
    return kept;
}

} // namespace varek::declension
