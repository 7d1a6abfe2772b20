// Lays out the tagged lexicon's image (word_grammar.cpp tells its sections) from the forms the
// Russian analysers list, "lemma<tag><tag>...:form" a line: the forms of one word become a
// stem and a paradigm of (ending, tags) shared by every word that declines alike.

#include "declension/images/lexicon_image.h"
#include "declension/images/word_grammar.h"
#include "declension/images/word_grammar_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

namespace varek::declension {

namespace {

using lexicon_image::Codes;

// The tags of a line as the lexicon keeps them, and the part of them that names the word (the
// lexeme) rather than the form; nullopt for a line of a word that does not decline.
struct LineTags {
    WordTags tags;
    std::string lexemeTags;
};

bool SetCase(std::string_view tag, WordTags& tags)
{
    static constexpr std::pair<std::string_view, std::uint8_t> kCases[] = {
        {"nom", 1}, {"gen", 2}, {"dat", 3}, {"acc", 4}, {"ins", 5}, {"prp", 6}, {"loc", 7}};
    for (const auto& [name, value] : kCases) {
        if (tag == name) {
            tags.gramCase = value;
            return true;
        }
    }
    return false;
}

bool SetAgreement(std::string_view tag, WordTags& tags)
{
    static constexpr std::pair<std::string_view, GrammarGender> kGenders[] = {
        {"m", GrammarGender::Masculine},
        {"f", GrammarGender::Feminine},
        {"nt", GrammarGender::Neuter},
        {"mf", GrammarGender::Common},
        {"mfn", GrammarGender::Any}};
    for (const auto& [name, value] : kGenders) {
        if (tag == name) {
            tags.gender = value;
            return true;
        }
    }
    if (tag == "aa" || tag == "nn" || tag == "an") {
        tags.animacy = tag == "aa"   ? GrammarAnimacy::Animate
                       : tag == "nn" ? GrammarAnimacy::Inanimate
                                     : GrammarAnimacy::None;
        return true;
    }
    if (tag == "sg" || tag == "pl" || tag == "sp") {
        tags.number = tag == "sg"   ? GrammarNumber::Singular
                      : tag == "pl" ? GrammarNumber::Plural
                                    : GrammarNumber::Both;
        return true;
    }
    return SetCase(tag, tags);
}

ProperKind KindOf(std::string_view tag)
{
    static constexpr std::pair<std::string_view, ProperKind> kKinds[] = {
        {"top", ProperKind::Place},        {"ant", ProperKind::FirstName},
        {"cog", ProperKind::Surname},      {"pat", ProperKind::Patronymic},
        {"org", ProperKind::Organisation}, {"hyd", ProperKind::River},
        {"al", ProperKind::Other}};
    for (const auto& [name, value] : kKinds) {
        if (tag == name)
            return value;
    }
    return ProperKind::None;
}

PartOfSpeech PartOf(std::string_view first, bool participle, bool ordinal)
{
    if (first == "n")
        return PartOfSpeech::Noun;
    if (first == "np")
        return PartOfSpeech::ProperNoun;
    if (first == "adj")
        return PartOfSpeech::Adjective;
    if (first == "vblex")
        return participle ? PartOfSpeech::Participle : PartOfSpeech::Unknown;
    if (first == "det")
        return ordinal ? PartOfSpeech::Ordinal : PartOfSpeech::Determiner;
    if (first == "prn")
        return PartOfSpeech::Pronoun;
    if (first == "num")
        return PartOfSpeech::Numeral;
    return PartOfSpeech::Unknown;
}

// The tags of "<a><b>...": which the lexicon keeps, which name the word.
std::optional<LineTags> ReadTags(std::string_view text)
{
    std::array<std::string_view, 16> names;
    std::size_t count = 0;
    while (text.size() > 2 && text.front() == '<' && count < names.size()) {
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos)
            return std::nullopt;
        names[count++] = text.substr(1, end - 1);
        text.remove_prefix(end + 1);
    }
    if (count == 0 || !text.empty())
        return std::nullopt;
    const auto has = [&names, count](std::string_view name) {
        return std::find(names.begin(), names.begin() + count, name) != names.begin() + count;
    };
    LineTags line;
    WordTags& tags = line.tags;
    const bool participle = has("pp") || has("pprs");
    tags.part = PartOf(names[0], participle, has("ord"));
    if (tags.part == PartOfSpeech::Unknown || has("cmp") || has("comp") || has("short"))
        return std::nullopt;
    for (std::size_t i = 1; i < count; ++i) {
        const std::string_view name = names[i];
        if (SetAgreement(name, tags))
            continue;
        if (const ProperKind kind = KindOf(name); kind != ProperKind::None)
            tags.proper = kind;
        tags.possessive = tags.possessive || name == "pos";
        tags.active = tags.active || name == "actv";
        tags.present = tags.present || name == "pprs";
        tags.transitive = tags.transitive || name == "tv";
        if (name != "sint")
            line.lexemeTags.append(name).push_back('.');
    }
    if (tags.gramCase == 0)
        return std::nullopt; // a form without case: a short adjective, a verb's other forms
    // A noun's gender and animacy are the word's own; an adjective's are the form's.
    if (tags.part == PartOfSpeech::Noun || tags.part == PartOfSpeech::ProperNoun)
        line.lexemeTags += std::to_string(static_cast<int>(tags.gender)) + "." +
                           std::to_string(static_cast<int>(tags.animacy));
    line.lexemeTags.insert(0, std::string(names[0]) + ".");
    return line;
}

// The Cyrillic letters, the hyphen, of UTF-8 text as codes (ё as е, capitals folded); false
// for any other character.
bool ToCodes(std::string_view utf8, std::string& codes)
{
    codes.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        wchar_t c = 0;
        if (byte < 0x80) {
            c = static_cast<wchar_t>(byte);
            ++i;
        } else if ((byte & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            c = static_cast<wchar_t>((byte & 0x1F) << 6 |
                                     (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            i += 2;
        } else {
            return false;
        }
        char code = lexicon_image::LetterCode(c);
        if (code == 0)
            return false;
        codes.push_back(code == 33 ? char{6} : code);
    }
    return !codes.empty() && codes.size() < lexicon_image::kLongestKey;
}

struct Form {
    std::string codes;
    std::uint32_t tags;
    bool operator<(const Form& other) const
    {
        if (tags != other.tags)
            return tags < other.tags;
        if (codes.size() != other.codes.size())
            return codes.size() < other.codes.size();
        return codes < other.codes;
    }
    bool operator==(const Form& other) const { return tags == other.tags && codes == other.codes; }
};

struct Lexeme {
    std::string lemma; // codes
    std::vector<Form> forms;
};

// The text's lines gathered by the word they are forms of.
std::map<std::string, Lexeme> ReadLexemes(std::string_view text)
{
    std::unordered_map<std::string, Lexeme> lexemes;
    std::string lemma;
    std::string form;
    std::string key;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t open = line.find('<');
        const std::size_t colon = line.rfind(':');
        if (open == std::string_view::npos || colon == std::string_view::npos || colon < open)
            continue;
        const std::optional<LineTags> tags = ReadTags(line.substr(open, colon - open));
        if (!tags || !ToCodes(line.substr(0, open), lemma) ||
            !ToCodes(line.substr(colon + 1), form))
            continue;
        key.assign(lemma).append("|").append(tags->lexemeTags);
        Lexeme& lexeme = lexemes[key];
        if (lexeme.lemma.empty())
            lexeme.lemma = lemma;
        lexeme.forms.push_back({form, tags->tags.Pack()});
    }
    // In the order of their keys, so that the same text always gives the same image.
    return {std::make_move_iterator(lexemes.begin()), std::make_move_iterator(lexemes.end())};
}

// Codes of words written in Russian letters, parted by spaces.
std::vector<std::string> CodesOf(std::wstring_view words)
{
    std::vector<std::string> codes(1);
    for (const wchar_t c : words) {
        if (c == L' ')
            codes.emplace_back();
        else
            codes.back().push_back(lexicon_image::LetterCode(c));
    }
    return codes;
}

// A possessive adjective of an animal or a person (козий, волчий, лисий): -ий, then ь before
// every other ending. The analysers give such words a second, wrong set of forms (козия,
// козиего): the paradigm is laid out here from the ending alone.
void AddPossessiveForms(Lexeme& lexeme)
{
    // The lemma's ending, the soft sign, then the endings after it.
    static const std::vector<std::string> kCodes = CodesOf(L"ий ь его ему им ем я ей ю е и их ими");
    enum { kIy, kSoft, kEgo, kEmu, kIm, kEm, kYa, kEy, kYu, kYe, kI, kIh, kImi };
    const std::string& lemma = lexeme.lemma;
    if (lemma.size() < 4 || !lemma.ends_with(kCodes[kIy]))
        return;
    const std::string soft = lemma.substr(0, lemma.size() - 2) + kCodes[kSoft];
    if (std::none_of(lexeme.forms.begin(), lexeme.forms.end(),
                     [&soft](const Form& f) { return f.codes.starts_with(soft); }))
        return;
    std::vector<Form> forms;
    const auto add = [&](GrammarGender gender, GrammarNumber number, int gramCase,
                         GrammarAnimacy animacy, int ending) {
        WordTags tags;
        tags.part = PartOfSpeech::Adjective;
        tags.possessive = true;
        tags.gender = gender;
        tags.number = number;
        tags.gramCase = static_cast<std::uint8_t>(gramCase);
        tags.animacy = animacy;
        forms.push_back({ending < 0 ? lemma : soft + kCodes[ending], tags.Pack()});
    };
    using G = GrammarGender;
    using N = GrammarNumber;
    using A = GrammarAnimacy;
    // Per case from the nominative: -1 the lemma itself, -2 the accusative told apart below.
    constexpr int kMasculine[] = {-1, kEgo, kEmu, -2, kIm, kEm};
    constexpr int kFeminine[] = {kYa, kEy, kEy, kYu, kEy, kEy};
    constexpr int kNeuter[] = {kYe, kEgo, kEmu, kYe, kIm, kEm};
    constexpr int kPlural[] = {kI, kIh, kIm, -2, kImi, kIh};
    for (int c = 1; c <= 6; ++c) {
        const std::size_t at = static_cast<std::size_t>(c - 1);
        if (c == 4) {
            add(G::Masculine, N::Singular, c, A::Inanimate, -1);
            add(G::Masculine, N::Singular, c, A::Animate, kEgo);
            add(G::Any, N::Plural, c, A::Inanimate, kI);
            add(G::Any, N::Plural, c, A::Animate, kIh);
        } else {
            add(G::Masculine, N::Singular, c, A::None, kMasculine[at]);
            add(G::Any, N::Plural, c, A::None, kPlural[at]);
        }
        add(G::Feminine, N::Singular, c, A::None, kFeminine[at]);
        add(G::Neuter, N::Singular, c, A::None, kNeuter[at]);
    }
    lexeme.forms = std::move(forms);
}

// The analysers give many masculine nouns their nominative as a second dative (стол: столу and
// стол): a form of an oblique case that is its nominative, where the case has another form, is
// dropped, so that it is neither printed nor read as that case.
void DropNominativeEchoes(std::vector<Form>& forms)
{
    constexpr std::uint32_t kCaseBits = 7u << 4;
    const auto caseOf = [](const Form& f) { return f.tags >> 4 & 7; };
    const auto has = [&forms](std::uint32_t tags, const std::string& codes, bool same) {
        return std::any_of(forms.begin(), forms.end(), [&](const Form& g) {
            return g.tags == tags && (g.codes == codes) == same;
        });
    };
    std::vector<Form> kept;
    for (const Form& f : forms) {
        const std::uint32_t nominative = (f.tags & ~kCaseBits) | 1u << 4;
        const bool echo = caseOf(f) != 1 && caseOf(f) != 4 && has(nominative, f.codes, true) &&
                          has(f.tags, f.codes, false);
        if (!echo)
            kept.push_back(f);
    }
    forms = std::move(kept);
}

// The analysers label some singular forms with a case that never shares its form with another
// in that declension (услугу as a dative, отца as a prepositional, году as a prepositional): a
// noun's dative or prepositional singular that is the form of a case it never equals is
// dropped. In -а, -я: the dative is never the accusative, the prepositional never the genitive
// (but -ия: армии); else, of a masculine or neuter noun (but -мя: времени), the dative and the
// prepositional are never the genitive, nor each other.
void DropMislabelledCases(const std::string& lemma, std::vector<Form>& forms)
{
    static const std::vector<std::string> kEndings = CodesOf(L"а я ия мя");
    const WordTags first = WordTags::Unpack(forms.front().tags);
    if (first.part != PartOfSpeech::Noun || lemma.ends_with(kEndings[3]))
        return;
    const bool firstDeclension = lemma.ends_with(kEndings[0]) || lemma.ends_with(kEndings[1]);
    const bool inIya = lemma.ends_with(kEndings[2]);
    const bool secondDeclension = !firstDeclension && (first.gender == GrammarGender::Masculine ||
                                                       first.gender == GrammarGender::Neuter);
    const auto formsOf = [&forms](int c) {
        std::vector<std::string> found;
        for (const Form& f : forms) {
            const WordTags t = WordTags::Unpack(f.tags);
            if (t.number == GrammarNumber::Singular && t.gramCase == c)
                found.push_back(f.codes);
        }
        return found;
    };
    const auto among = [](const std::string& codes, const std::vector<std::string>& set) {
        return std::find(set.begin(), set.end(), codes) != set.end();
    };
    const std::vector<std::string> gen = formsOf(2), dat = formsOf(3), acc = formsOf(4);
    if (!firstDeclension && !secondDeclension)
        return;
    std::erase_if(forms, [&](const Form& f) {
        const WordTags t = WordTags::Unpack(f.tags);
        if (t.number != GrammarNumber::Singular || (t.gramCase != 3 && t.gramCase != 6))
            return false;
        if (firstDeclension)
            return t.gramCase == 3 ? among(f.codes, acc) : !inIya && among(f.codes, gen);
        return among(f.codes, gen) || (t.gramCase == 6 && among(f.codes, dat));
    });
}

// A common word's forms the spelling dictionary does not know, where it knows some of them.
void DropUnknownForms(std::vector<Form>& forms,
                      const std::function<bool(std::wstring_view)>& isWord)
{
    if (!isWord || WordTags::Unpack(forms.front().tags).part == PartOfSpeech::ProperNoun)
        return;
    std::vector<bool> known;
    std::wstring text;
    for (const Form& form : forms) {
        text.clear();
        for (const char code : form.codes)
            text.push_back(lexicon_image::CodeLetter(code));
        known.push_back(isWord(text));
    }
    if (std::none_of(known.begin(), known.end(), [](bool k) { return k; }))
        return; // a word the dictionary lacks: nothing to judge it by
    std::vector<Form> kept;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (known[i])
            kept.push_back(forms[i]);
    }
    forms = std::move(kept);
}

// The form that names the word: a participle's is its masculine nominative singular (the
// analysers name it by its verb).
std::string LemmaOf(const Lexeme& lexeme)
{
    const WordTags first = WordTags::Unpack(lexeme.forms.front().tags);
    if (first.part != PartOfSpeech::Participle)
        return lexeme.lemma;
    for (const Form& form : lexeme.forms) {
        const WordTags tags = WordTags::Unpack(form.tags);
        if (tags.HasCase(GrammaticalCase::Nominative) && tags.number == GrammarNumber::Singular &&
            tags.gender == GrammarGender::Masculine)
            return form.codes;
    }
    return lexeme.lemma;
}

std::size_t CommonLength(std::string_view a, std::string_view b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

struct LaidLexeme {
    std::string stem;
    std::uint32_t paradigm;
    bool second = false; // of the second source of a merged image
};

// Each ending's codes kept once in the letters.
class EndingLetters {
public:
    explicit EndingLetters(std::string& letters) : letters_(letters) {}
    std::uint32_t At(std::string_view codes)
    {
        const auto [at, added] =
            offsets_.emplace(std::string(codes), static_cast<std::uint32_t>(letters_.size()));
        if (added)
            letters_.append(codes);
        return at->second;
    }

private:
    std::string& letters_;
    std::unordered_map<std::string, std::uint32_t> offsets_;
};

struct Layout {
    std::vector<LaidLexeme> lexemes;
    std::string paradigms;
    std::string entries;
    std::uint32_t longestEnding = 0;
};

// The lexemes' stems and their paradigms, each paradigm laid out once.
Layout LayOut(std::map<std::string, Lexeme>& lexemes, EndingLetters& endings,
              const std::function<bool(std::wstring_view)>& isWord)
{
    Layout layout;
    std::unordered_map<std::string, std::uint32_t> paradigmIndex;
    std::uint32_t entryCount = 0;
    for (auto& [key, lexeme] : lexemes) {
        if (WordTags::Unpack(lexeme.forms.front().tags).part == PartOfSpeech::Adjective)
            AddPossessiveForms(lexeme);
        std::sort(lexeme.forms.begin(), lexeme.forms.end());
        lexeme.forms.erase(std::unique(lexeme.forms.begin(), lexeme.forms.end()),
                           lexeme.forms.end());
        DropNominativeEchoes(lexeme.forms);
        DropUnknownForms(lexeme.forms, isWord);
        DropMislabelledCases(lexeme.lemma, lexeme.forms);
        if (lexeme.forms.empty())
            continue;
        const std::string lemma = LemmaOf(lexeme);
        std::size_t stem = lemma.size();
        for (const Form& form : lexeme.forms)
            stem = std::min(stem, CommonLength(lemma, form.codes));
        // The paradigm as bytes: its lemma ending, then each (tags, ending).
        std::string shape = lemma.substr(stem) + '\0';
        for (const Form& form : lexeme.forms) {
            lexicon_image::Append(shape, form.tags);
            shape.append(form.codes.substr(stem)).push_back('\0');
        }
        const auto [at, added] =
            paradigmIndex.emplace(shape, static_cast<std::uint32_t>(paradigmIndex.size()));
        if (added) {
            lexicon_image::Append(layout.paradigms, entryCount);
            lexicon_image::Append(layout.paradigms,
                                  static_cast<std::uint32_t>(lexeme.forms.size()));
            lexicon_image::Append(layout.paradigms, endings.At(lemma.substr(stem)));
            lexicon_image::Append(layout.paradigms,
                                  static_cast<std::uint32_t>(lemma.size() - stem));
            for (const Form& form : lexeme.forms) {
                const std::string ending = form.codes.substr(stem);
                layout.longestEnding =
                    std::max(layout.longestEnding, static_cast<std::uint32_t>(ending.size()));
                lexicon_image::Append(layout.entries, endings.At(ending));
                lexicon_image::Append(layout.entries,
                                      static_cast<std::uint32_t>(ending.size()) << 24 | form.tags);
            }
            entryCount += static_cast<std::uint32_t>(lexeme.forms.size());
        }
        layout.lexemes.push_back({lemma.substr(0, stem), at->second});
    }
    return layout;
}

// The image of the laid lexemes (side by side by stem once sorted), over `letters`, which
// holds their endings already.
std::string WriteImage(std::vector<LaidLexeme>& laid, std::string& letters,
                       const std::string& paradigms, const std::string& entries,
                       std::uint32_t longestEnding)
{
    using namespace grammar_layout;
    // The lexemes of one stem side by side, the stem's key pointing at the first; the first
    // source's ahead of the second's.
    std::stable_sort(laid.begin(), laid.end(),
                     [](const LaidLexeme& a, const LaidLexeme& b) { return a.stem < b.stem; });
    // A stem's codes lie once in the letters, as its key: its lexemes point at them there (the
    // key table lays the keys out in the order they were added).
    lexicon_image::KeyTableWriter stems;
    std::vector<std::uint32_t> stemAt;
    std::uint32_t at = static_cast<std::uint32_t>(letters.size());
    for (std::uint32_t i = 0; i < laid.size(); ++i) {
        const std::string& stem = laid[i].stem;
        if (i == 0 || laid[i - 1].stem != stem) {
            stems.AddKey(stem, i);
            at += i == 0 ? 0 : static_cast<std::uint32_t>(laid[i - 1].stem.size());
        }
        stemAt.push_back(at);
    }
    std::uint32_t stemProbe = 0;
    const std::string stemSlots = stems.Write(letters, stemProbe);
    std::string records;
    for (std::uint32_t i = 0; i < laid.size(); ++i) {
        const LaidLexeme& lexeme = laid[i];
        const bool last = i + 1 == laid.size() || laid[i + 1].stem != lexeme.stem;
        lexicon_image::Append(records, stemAt[i]);
        lexicon_image::Append(records, static_cast<std::uint32_t>(lexeme.stem.size()) |
                                           (last ? kLastOfStem : 0u) |
                                           (lexeme.second ? kOfSecondSource : 0u));
        lexicon_image::Append(records, lexeme.paradigm);
    }
    std::string numbers;
    for (const std::uint32_t n :
         {static_cast<std::uint32_t>(laid.size()), stemProbe, longestEnding})
        lexicon_image::Append(numbers, n);
    lexicon_image::ImageWriter image(kMagic, kSectionCount);
    image.AddSection(numbers);
    image.AddSection(letters);
    image.AddSection(stemSlots);
    image.AddSection(records);
    image.AddSection(paradigms);
    image.AddSection(entries);
    return image.Finish();
}

// Appends one image's lexemes, paradigms and entries to the merged ones, its endings laid into
// `endings` anew; false where the image is not sound.
bool AddSource(std::string_view image, bool second, EndingLetters& endings,
               std::vector<LaidLexeme>& laid, std::string& paradigms, std::string& entries,
               std::uint32_t& longestEnding)
{
    using namespace grammar_layout;
    using lexicon_image::Section;
    const auto sections = lexicon_image::OpenSections(image, kMagic, kSectionCount);
    if (!sections || (*sections)[kNumbers].size != 12)
        return false;
    const Section& letters = (*sections)[kLetters];
    const Section& lexemes = (*sections)[kLexemes];
    const Section& ownParadigms = (*sections)[kParadigms];
    const Section& ownEntries = (*sections)[kEntries];
    const auto entryBase = static_cast<std::uint32_t>(entries.size() / kEntrySize);
    const auto paradigmBase = static_cast<std::uint32_t>(paradigms.size() / kParadigmSize);
    const std::size_t entryCount = ownEntries.Count(kEntrySize);
    const std::size_t paradigmCount = ownParadigms.Count(kParadigmSize);
    longestEnding = std::max(longestEnding, (*sections)[kNumbers].U32(2));
    for (std::size_t e = 0; e < entryCount; ++e) {
        const std::uint32_t packed = ownEntries.Field(e, kEntrySize, 1);
        const auto ending = letters.Slice(ownEntries.Field(e, kEntrySize, 0), packed >> 24);
        if (!ending)
            return false;
        lexicon_image::Append(entries, endings.At(*ending));
        lexicon_image::Append(entries, packed);
    }
    for (std::size_t p = 0; p < paradigmCount; ++p) {
        const std::uint32_t first = ownParadigms.Field(p, kParadigmSize, 0);
        const std::uint32_t count = ownParadigms.Field(p, kParadigmSize, 1);
        const std::uint32_t length = ownParadigms.Field(p, kParadigmSize, 3);
        const auto lemmaEnding = letters.Slice(ownParadigms.Field(p, kParadigmSize, 2), length);
        if (!lemmaEnding || first > entryCount || count > entryCount - first)
            return false;
        lexicon_image::Append(paradigms, entryBase + first);
        lexicon_image::Append(paradigms, count);
        lexicon_image::Append(paradigms, endings.At(*lemmaEnding));
        lexicon_image::Append(paradigms, length);
    }
    for (std::size_t x = 0; x < lexemes.Count(kLexemeSize); ++x) {
        const auto stem = letters.Slice(lexemes.Field(x, kLexemeSize, 0),
                                        lexemes.Field(x, kLexemeSize, 1) & kStemLength);
        const std::uint32_t paradigm = lexemes.Field(x, kLexemeSize, 2);
        if (!stem || paradigm >= paradigmCount)
            return false;
        laid.push_back({std::string(*stem), paradigmBase + paradigm, second});
    }
    return true;
}

} // namespace

std::string MakeRussianGrammarImage(std::string_view text,
                                    const std::function<bool(std::wstring_view)>& isWord)
{
    std::map<std::string, Lexeme> lexemes = ReadLexemes(text);
    if (lexemes.empty())
        return {};
    std::string letters;
    EndingLetters endings(letters);
    Layout layout = LayOut(lexemes, endings, isWord);
    lexemes.clear();
    return WriteImage(layout.lexemes, letters, layout.paradigms, layout.entries,
                      layout.longestEnding);
}

std::string MergeRussianGrammarImages(std::string_view first, std::string_view second)
{
    std::string letters;
    EndingLetters endings(letters);
    std::vector<LaidLexeme> laid;
    std::string paradigms;
    std::string entries;
    std::uint32_t longestEnding = 0;
    if ((!first.empty() &&
         !AddSource(first, false, endings, laid, paradigms, entries, longestEnding)) ||
        (!second.empty() &&
         !AddSource(second, true, endings, laid, paradigms, entries, longestEnding)) ||
        laid.empty())
        return {};
    // A look-up reads the first kMaxLexemesOfStem lexemes of a stem from each source, as it did
    // of each source's own image: the rest are never read, and are left out.
    std::stable_sort(laid.begin(), laid.end(),
                     [](const LaidLexeme& a, const LaidLexeme& b) { return a.stem < b.stem; });
    std::vector<LaidLexeme> kept;
    kept.reserve(laid.size());
    std::uint32_t ofStem[2] = {0, 0};
    for (std::size_t i = 0; i < laid.size(); ++i) {
        if (i == 0 || laid[i].stem != laid[i - 1].stem)
            ofStem[0] = ofStem[1] = 0;
        if (++ofStem[laid[i].second] <= grammar_layout::kMaxLexemesOfStem)
            kept.push_back(std::move(laid[i]));
    }
    return WriteImage(kept, letters, paradigms, entries, longestEnding);
}

} // namespace varek::declension
