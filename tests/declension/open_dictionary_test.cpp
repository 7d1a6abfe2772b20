// The open dictionary's compiled files read at build time
// (resources/lexicon/tool/open_dictionary.h), over hand-made fixtures of their byte forms, and the
// lexicon that asks it before Apertium's.
#include <gtest/gtest.h>

#include "declension/images/word_grammar.h"
#include "resources/lexicon/tool/open_dictionary.h"

#include <array>
#include <cstring>
#include <map>
#include <queue>
#include <set>

using namespace varek;
using varek::declension::WordGrammar;
using varek::declension::WordReadings;

namespace {

void AppendU32Od(std::string& out, std::uint32_t value)
{
    char bytes[4];
    std::memcpy(bytes, &value, 4);
    out.append(bytes, 4);
}

// A dawgdic dictionary with its guide holding `keys` (a trie laid out in a double array: the
// reader walks it as it walks a minimised one).
std::string WriteDawgOd(const std::vector<std::string>& keys)
{
    struct Node {
        std::map<unsigned char, std::size_t> children;
        bool terminal = false;
    };
    std::vector<Node> nodes(1);
    for (const std::string& key : keys) {
        std::size_t at = 0;
        for (const char c : key) {
            const auto label = static_cast<unsigned char>(c);
            auto found = nodes[at].children.find(label);
            if (found == nodes[at].children.end()) {
                nodes.emplace_back();
                found = nodes[at].children.emplace(label, nodes.size() - 1).first;
            }
            at = found->second;
        }
        nodes[at].terminal = true;
    }
    std::vector<std::uint32_t> units(1, 0);
    std::vector<bool> used(1, true);
    std::vector<std::array<unsigned char, 2>> guide(1, {0, 0});
    std::set<std::uint32_t> bases;
    const auto grow = [&](std::size_t size) {
        if (units.size() < size) {
            units.resize(size, 0);
            used.resize(size, false);
            guide.resize(size, {0, 0});
        }
    };
    std::queue<std::pair<std::size_t, std::uint32_t>> queue; // node, its index
    queue.push({0, 0});
    while (!queue.empty()) {
        const auto [node, index] = queue.front();
        queue.pop();
        std::vector<unsigned char> labels;
        if (nodes[node].terminal)
            labels.push_back(0);
        for (const auto& [label, child] : nodes[node].children)
            labels.push_back(label);
        if (labels.empty())
            continue;
        std::uint32_t offset = 1;
        for (;; ++offset) {
            const std::uint32_t base = index ^ offset;
            bool free = bases.count(base) == 0;
            for (const unsigned char label : labels) {
                const std::uint32_t at = base ^ label;
                free = free && at != 0 && (at >= used.size() || !used[at]);
            }
            if (free)
                break;
        }
        bases.insert(index ^ offset);
        units[index] |= offset << 10 | (nodes[node].terminal ? 1u << 8 : 0u);
        unsigned char previous = 0;
        for (const unsigned char label : labels) {
            const std::uint32_t at = index ^ offset ^ label;
            grow(at + 1);
            used[at] = true;
            if (label == 0) {
                units[at] = 0x80000000u; // a leaf of value 0
                continue;
            }
            units[at] = label;
            if (previous == 0)
                guide[index][0] = label;
            else
                guide[index ^ offset ^ previous][1] = label;
            previous = label;
            queue.push({nodes[node].children.at(label), at});
        }
    }
    std::string file;
    AppendU32Od(file, static_cast<std::uint32_t>(units.size()));
    for (const std::uint32_t unit : units)
        AppendU32Od(file, unit);
    AppendU32Od(file, static_cast<std::uint32_t>(guide.size()));
    for (const auto& pair : guide)
        file.append(reinterpret_cast<const char*>(pair.data()), 2);
    return file;
}

std::vector<std::string> KeysOfOd(std::string_view dawg, bool* sound = nullptr)
{
    std::vector<std::string> keys;
    const bool ok =
        declension::ForEachDawgKey(dawg, [&keys](std::string_view k) { keys.emplace_back(k); });
    if (sound != nullptr)
        *sound = ok;
    return keys;
}

// A form's key: its Windows-1251 bytes, 1, and the paradigm and index as the package writes
// them.
std::string WordKeyOd(std::string_view cp1251, std::uint16_t paradigm, std::uint16_t index)
{
    std::string key(cp1251);
    key.push_back('\x01');
    for (const std::uint16_t v : {paradigm, index}) {
        key.push_back(static_cast<char>(((v >> 7) << 1) | 1));
        key.push_back(static_cast<char>(((v & 127) << 1) | 1));
    }
    return key;
}

std::string ParadigmsOd(const std::vector<std::vector<std::uint16_t>>& paradigms)
{
    std::string out;
    const auto u16 = [&out](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    u16(static_cast<std::uint16_t>(paradigms.size()));
    for (const auto& p : paradigms) {
        u16(static_cast<std::uint16_t>(p.size()));
        for (const std::uint16_t v : p)
            u16(v);
    }
    return out;
}

// коваль (ковал + ь я ю я ём е) in the six cases, a vocative and a form without case.
declension::OpenDictionaryFiles KovalFilesOd()
{
    declension::OpenDictionaryFiles files;
    // к о в а л = EA EE E2 E0 EB; ь FC, я FF, ю FE, ё B8, м EC, е E5.
    const std::string stem = "\xEA\xEE\xE2\xE0\xEB";
    files.words = WriteDawgOd({
        WordKeyOd(stem + "\xFC", 0, 0),
        WordKeyOd(stem + "\xFF", 0, 1),
        WordKeyOd(stem + "\xFE", 0, 2),
        WordKeyOd(stem + "\xFF", 0, 3),
        WordKeyOd(stem + "\xB8\xEC", 0, 4),
        WordKeyOd(stem + "\xE5", 0, 5),
        WordKeyOd(stem + "\xFC", 0, 6),
    });
    files.paradigms =
        ParadigmsOd({{0, 1, 2, 1, 3, 4, 0, /**/ 0, 1, 2, 3, 4, 5, 6, /**/ 0, 0, 0, 0, 0, 0, 0}});
    files.suffixes = R"(["ь", "я", "ю", "\u0451м", "е"])";
    files.gramtab = R"(["NOUN,anim,masc sing,nomn", "NOUN,anim,masc sing,gent",
        "NOUN,anim,masc sing,datv", "NOUN,anim,masc sing,accs", "NOUN,anim,masc sing,ablt",
        "NOUN,anim,masc sing,loct", "NOUN,anim,masc sing,voct"])";
    files.meta = R"([["compile_options", {"paradigm_prefixes": ["", "по", "наи"]}]])";
    return files;
}

} // namespace

TEST(OpenDictionary, WalksEveryKeyOfADawgInOrder)
{
    const std::vector<std::string> keys = {"ab", "abc", "b", "ba", "c\x01\xFF"};
    bool sound = false;
    EXPECT_EQ(KeysOfOd(WriteDawgOd(keys), &sound), keys);
    EXPECT_TRUE(sound);
}

// dawgdic's units and guide written out by hand: "ab" and "b" under a root of offset 0x60.
TEST(OpenDictionary, ReadsAHandWrittenDawg)
{
    std::string file;
    const std::uint32_t units[] = {
        0x60u << 10,              // root: children at 0 ^ 0x60 ^ label
        0x60u << 10 | 'a',        // "a": its child "b" at 1 ^ 0x60 ^ 'b' = 3
        7u << 10 | 1u << 8 | 'b', // "b": a key ends; its leaf at 2 ^ 7 = 5
        7u << 10 | 1u << 8 | 'b', // "ab": a key ends; its leaf at 3 ^ 7 = 4
        0x80000000u,
        0x80000000u}; // the leaves
    AppendU32Od(file, 6);
    for (const std::uint32_t unit : units)
        AppendU32Od(file, unit);
    AppendU32Od(file, 6);
    file += std::string("a\0"
                        "bb"
                        "\0\0"
                        "\0\0"
                        "\0\0"
                        "\0\0",
                        12); // child, sibling per unit
    EXPECT_EQ(KeysOfOd(file), (std::vector<std::string>{"ab", "b"}));
}

TEST(OpenDictionary, RefusesADamagedDawg)
{
    const std::string file = WriteDawgOd({"ab", "abc", "b"});
    bool sound = true;
    KeysOfOd(file.substr(0, file.size() - 1), &sound);
    EXPECT_FALSE(sound) << "a cut guide";
    KeysOfOd(file.substr(0, 10), &sound);
    EXPECT_FALSE(sound) << "cut units";
    // A guide naming a child no unit holds stops the walk as damaged; never a read outside.
    std::string noChild = file;
    const std::size_t guideAt = 8 + 4 * (file.size() - 8) / 6;
    noChild[guideAt] = 'z';
    KeysOfOd(noChild, &sound);
    EXPECT_FALSE(sound);
    std::string count = file;
    count[0] = '\xFF';
    KeysOfOd(count, &sound);
    EXPECT_FALSE(sound) << "more units than bytes";
}

TEST(OpenDictionary, ReadsJsonArraysOfStrings)
{
    EXPECT_EQ(declension::ReadJsonStrings(R"( ["", "-\u0432", "a\"b\\c"] )"),
              (std::vector<std::string>{"", "-в", "a\"b\\c"}));
    EXPECT_EQ(declension::ReadJsonStrings("[]"), std::vector<std::string>{});
    for (const char* bad :
         {"", "[", "[\"a\"", "[\"a\",]", "[1]", "[\"\\x\"]", "[\"\\ud800\"]", "[\"a\"] x"})
        EXPECT_FALSE(declension::ReadJsonStrings(bad)) << bad;
}

TEST(OpenDictionary, WritesItsTagsAsTheAnalysersDo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NOUN,anim,masc sing,nomn", "<n><m><aa><sg><nom>"},
        {"NOUN,inan,femn,Sgtm sing,loc2", "<n><f><nn><sg><loc>"},
        {"NOUN,anim,GNdr,Ms-f,Pltm plur,ablt", "<n><mf><aa><pl><ins>"},
        {"NOUN,ANim,neut sing,datv", "<n><nt><an><sg><dat>"},
        // A place's name that has only a plural is kept as a place's.
        {"NOUN,inan,GNdr,Pltm,Geox plur,gent", "<np><top><mfn><nn><pl><gen>"},
        {"ADJF,Poss anim,masc,sing,accs", "<adj><pos><m><aa><sg><acc>"},
        {"ADJF,Supr,Qual femn,sing,datv", "<adj><sup><f><sg><dat>"},
        {"PRTF,impf,tran,pres,actv masc,sing,gent", "<vblex><pprs><actv><tv><m><sg><gen>"},
        {"PRTF,perf,intr,past,pssv plur,nomn", "<vblex><pp><pl><nom>"},
        // Not kept: no case, the vocative, the second genitive, the counting form, marked
        // wrong, archaic, short adjectives and verbs, proper names, the closed classes.
        {"NOUN,anim,masc sing,voct", ""},
        {"NOUN,anim,masc,Name sing,nomn", ""},
        {"NOUN,anim,GNdr,Ms-f,Pltm,Surn plur,ablt", ""},
        {"NOUN,inan,femn,Sgtm,Geox sing,loc2", ""},
        {"NOUN,anim,GNdr,Pltm,Geox,Surn plur,gent", ""},
        {"ADJF,Apro plur,gent", ""},
        {"ADJF,Anum femn,sing,nomn", ""},
        {"NUMR nomn", ""},
        {"NPRO,masc,3per,Anph sing,gent,Af-p", ""},
        {"NOUN,inan,masc sing,gen2", ""},
        {"NOUN,inan,masc plur,gent,Coun", ""},
        {"NOUN,inan,masc sing,nomn,Erro", ""},
        {"NOUN,inan,femn sing,ablt,V-oy", ""},
        {"NOUN,anim,masc plur,gent,Infr", ""},
        {"ADJF,Abbr,Qual masc,sing,gent", ""},
        {"ADJF,Qual,Arch masc,sing,nomn", ""},
        {"ADJS,Qual masc,sing", ""},
        {"VERB,perf,tran sing,3per,futr,indc", ""},
    };
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(declension::OpenCorporaTagsAsAnalysers(tag), expected) << tag;
}

TEST(OpenDictionary, ReadsTheFormsOfAWordWithTheirLemma)
{
    std::string error;
    const std::optional<std::string> lines = declension::ReadOpenDictionary(KovalFilesOd(), error);
    ASSERT_TRUE(lines) << error;
    // In the keys' order (Windows-1251: ё before е); the vocative left out.
    EXPECT_EQ(*lines, "коваль<n><m><aa><sg><ins>:ковалём\n"
                      "коваль<n><m><aa><sg><prp>:ковале\n"
                      "коваль<n><m><aa><sg><nom>:коваль\n"
                      "коваль<n><m><aa><sg><dat>:ковалю\n"
                      "коваль<n><m><aa><sg><gen>:коваля\n"
                      "коваль<n><m><aa><sg><acc>:коваля\n");
    // Laid out as the tagged lexicon, it declines the word.
    const auto grammar = WordGrammar::FromImage(declension::MakeRussianGrammarImage(*lines));
    WordReadings readings;
    ASSERT_TRUE(grammar->Analyse(L"коваль", readings));
    EXPECT_EQ(grammar->FormOf(readings[0], {GrammaticalCase::Instrumental}), wxString(L"ковалем"));
}

// A hyphenated noun is filed with its first part unchanged: kept where that part is no noun
// (кают-компании), left to the compound steps where it is one (плащ-палатки); a hyphenated
// adjective is kept.
TEST(OpenDictionary, LeavesHyphenatedNounsOfADecliningFirstPartOut)
{
    declension::OpenDictionaryFiles files;
    // а = E0, б = E1, в = E2; ы FB, й E9. Nouns а, в-б, а-б; the adjective а-бый.
    files.words = WriteDawgOd({WordKeyOd("\xE0", 0, 0), WordKeyOd("\xE0-\xE1", 0, 0),
                               WordKeyOd("\xE0-\xE1\xFB\xE9", 1, 0), WordKeyOd("\xE2-\xE1", 0, 0)});
    files.paradigms = ParadigmsOd({{0, 0, 0}, {1, 1, 0}});
    files.suffixes = R"(["", "ый"])";
    files.gramtab = R"(["NOUN,inan,femn sing,nomn", "ADJF,Qual masc,sing,nomn"])";
    files.meta = R"([["compile_options", {"paradigm_prefixes": [""]}]])";
    std::string error;
    const std::optional<std::string> lines = declension::ReadOpenDictionary(files, error);
    ASSERT_TRUE(lines) << error;
    EXPECT_EQ(*lines, "а<n><f><nn><sg><nom>:а\n"
                      "а-бый<adj><m><sg><nom>:а-бый\n"
                      "в-б<n><f><nn><sg><nom>:в-б\n");
}

// A doer's noun filed both as a person's and as a thing's keeps the sense its compounds take:
// all of one kind, or three of one kind to each of the other. A noun made of another noun and the
// suffix is no compound; nor is one behind a first part under four letters; a noun of no doer's
// suffix keeps both senses. Every other line stays in its place.
TEST(OpenDictionary, ADoersNounOfTwoKindsKeepsTheKindOfItsCompounds)
{
    struct Noun {
        const char* lemma;
        const char* kind; // "aa", "nn"
    };
    const auto lines = [](std::initializer_list<Noun> nouns) {
        std::string text;
        for (const Noun& noun : nouns) {
            for (const char* c : {"nom", "acc"})
                text.append(noun.lemma)
                    .append("<n><m><")
                    .append(noun.kind)
                    .append("><sg><")
                    .append(c)
                    .append(">:")
                    .append(noun.lemma)
                    .append("\n");
        }
        return text;
    };
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"machines only: the person goes",
         lines({{"глушитель", "aa"}, {"глушитель", "nn"}, {"шумоглушитель", "nn"}}),
         lines({{"глушитель", "nn"}, {"шумоглушитель", "nn"}})},
        {"persons only: the thing goes",
         lines({{"горноспасатель", "aa"}, {"спасатель", "nn"}, {"спасатель", "aa"}}),
         lines({{"горноспасатель", "aa"}, {"спасатель", "aa"}})},
        {"three to one",
         lines({{"преобразователь", "aa"},
                {"преобразователь", "nn"},
                {"вибропреобразователь", "nn"},
                {"кодопреобразователь", "nn"},
                {"термопреобразователь", "nn"},
                {"паропреобразователь", "aa"}}),
         lines({{"преобразователь", "nn"},
                {"вибропреобразователь", "nn"},
                {"кодопреобразователь", "nn"},
                {"термопреобразователь", "nn"},
                {"паропреобразователь", "aa"}})},
        {"two to one keeps both",
         lines({{"прокладчик", "aa"},
                {"прокладчик", "nn"},
                {"автопрокладчик", "nn"},
                {"курсопрокладчик", "nn"},
                {"путепрокладчик", "aa"}}),
         lines({{"прокладчик", "aa"},
                {"прокладчик", "nn"},
                {"автопрокладчик", "nn"},
                {"курсопрокладчик", "nn"},
                {"путепрокладчик", "aa"}})},
        {"a noun of another noun and the suffix is no compound",
         lines({{"метчик", "aa"}, {"метчик", "nn"}, {"гранатомётчик", "aa"}, {"гранатомёт", "nn"}}),
         lines(
             {{"метчик", "aa"}, {"метчик", "nn"}, {"гранатомётчик", "aa"}, {"гранатомёт", "nn"}})},
        {"a first part under four letters",
         lines({{"счётчик", "aa"}, {"счётчик", "nn"}, {"посчётчик", "nn"}}),
         lines({{"счётчик", "aa"}, {"счётчик", "nn"}, {"посчётчик", "nn"}})},
        {"ё and е are one spelling",
         lines({{"полотёр", "aa"}, {"полотёр", "nn"}, {"электрополотер", "nn"}}),
         lines({{"полотёр", "nn"}, {"электрополотер", "nn"}})},
        {"no doer's suffix", lines({{"член", "aa"}, {"член", "nn"}, {"многочлен", "nn"}}),
         lines({{"член", "aa"}, {"член", "nn"}, {"многочлен", "nn"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(declension::KeepTheSenseItsCompoundsTake(c.in), c.out) << c.what;
    // An adjective's lines of the lemma are no noun's: kept.
    const std::string adjective = "глушитель<adj><m><sg><nom>:глушитель\n";
    EXPECT_EQ(
        declension::KeepTheSenseItsCompoundsTake(
            lines({{"глушитель", "aa"}, {"глушитель", "nn"}, {"шумоглушитель", "nn"}}) + adjective),
        lines({{"глушитель", "nn"}, {"шумоглушитель", "nn"}}) + adjective);
}

TEST(OpenDictionary, RefusesDamagedFiles)
{
    const std::pair<const char*, void (*)(declension::OpenDictionaryFiles&)> damages[] = {
        {"a paradigm cut short",
         [](declension::OpenDictionaryFiles& f) { f.paradigms.pop_back(); }},
        {"no paradigms", [](declension::OpenDictionaryFiles& f) { f.paradigms = "\x01"; }},
        {"a suffix id past the list",
         [](declension::OpenDictionaryFiles& f) { f.suffixes = R"(["ь", "я"])"; }},
        {"a tag id past the table",
         [](declension::OpenDictionaryFiles& f) { f.gramtab = R"(["NOUN sing,nomn"])"; }},
        {"no prefixes", [](declension::OpenDictionaryFiles& f) { f.meta = "[]"; }},
        {"a paradigm id past the list",
         [](declension::OpenDictionaryFiles& f) {
             f.words = WriteDawgOd({WordKeyOd("\xEA\xEE\xE2\xE0\xEB\xFC", 1, 0)});
         }},
        {"a form without its suffix",
         [](declension::OpenDictionaryFiles& f) {
             f.words = WriteDawgOd({WordKeyOd("\xEA\xEE\xE2\xE0\xEB\xFF", 0, 0)});
         }},
        {"a value of even bytes",
         [](declension::OpenDictionaryFiles& f) {
             f.words = WriteDawgOd({std::string("\xEA\x01\x02\x02\x02\x02")});
         }},
    };
    for (const auto& [what, damage] : damages) {
        declension::OpenDictionaryFiles files = KovalFilesOd();
        damage(files);
        std::string error;
        EXPECT_FALSE(declension::ReadOpenDictionary(files, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

// The open dictionary answers first for the forms it has; the other lexicon for the rest; each
// reading is declined by the lexicon that gave it.
TEST(OpenDictionary, LexiconsInOrderAnswerFromTheFirstThatHasTheForm)
{
    const auto open = WordGrammar::FromImage(
        declension::MakeRussianGrammarImage("коваль<n><m><aa><sg><nom>:коваль\n"
                                            "коваль<n><m><aa><sg><ins>:ковалём\n"
                                            "лиски<np><top><mfn><nn><pl><nom>:лиски\n"
                                            "лиски<np><top><mfn><nn><pl><dat>:лискам\n"));
    const auto apertium = WordGrammar::FromImage(
        declension::MakeRussianGrammarImage("коваль<n><f><nn><sg><nom>:коваль\n"
                                            "коваль<n><f><nn><sg><ins>:ковалью\n"
                                            "свисток<n><m><nn><sg><nom>:свисток\n"
                                            "свисток<n><m><nn><sg><ins>:свистком\n"));
    const auto both = WordGrammar::InOrder(open, apertium);
    WordReadings readings;
    ASSERT_TRUE(both->Analyse(L"Коваль", readings));
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].tags.gender, declension::GrammarGender::Masculine);
    EXPECT_EQ(both->FormOf(readings[0], {GrammaticalCase::Instrumental}), wxString(L"ковалем"));
    EXPECT_EQ(both->LemmaOf(readings[0]), wxString(L"коваль"));
    ASSERT_TRUE(both->Analyse(L"свисток", readings));
    EXPECT_EQ(both->FormOf(readings[0], {GrammaticalCase::Instrumental}), wxString(L"свистком"));
    EXPECT_EQ(both->LemmaOf(readings[0]), wxString(L"свисток"));
    const auto place = both->NounOf(L"Лиски", declension::ProperKind::Place);
    ASSERT_TRUE(place);
    EXPECT_EQ(both->FormOf(*place, {GrammaticalCase::Dative, declension::GrammarNumber::Plural}),
              wxString(L"лискам"));
    EXPECT_TRUE(both->NounOf(L"свисток"));
    EXPECT_FALSE(both->Analyse(L"стол", readings));
    EXPECT_EQ(both->LexemeCount(), open->LexemeCount() + apertium->LexemeCount());
    // Without the open dictionary, the other lexicon alone.
    const auto alone = WordGrammar::InOrder(nullptr, apertium);
    ASSERT_TRUE(alone->Analyse(L"коваль", readings));
    EXPECT_EQ(alone->FormOf(readings[0], {GrammaticalCase::Instrumental}), wxString(L"ковалью"));
}

// Where the first lexicon has a form, the other adds its readings of the parts of speech the
// first has none of (the open dictionary leaves the closed classes and the names out): a closed
// class's first, a name's last; a part both have is the first's alone. A noun of either gender
// reads as a man's and a woman's.
TEST(OpenDictionary, LexiconsInOrderAddTheOtherssPartsOfSpeechTheFirstLacks)
{
    const auto open = WordGrammar::FromImage(
        declension::MakeRussianGrammarImage("весь<n><f><nn><sg><nom>:весь\n"
                                            "весь<n><f><nn><sg><gen>:веси\n"
                                            "роман<n><m><nn><sg><nom>:роман\n"
                                            "роман<n><m><nn><sg><gen>:романа\n"
                                            "убийца<n><mf><aa><sg><nom>:убийца\n"
                                            "убийца<n><mf><aa><sg><gen>:убийцы\n"));
    const auto apertium = WordGrammar::FromImage(
        declension::MakeRussianGrammarImage("весь<det><m><sg><nom>:весь\n"
                                            "весь<det><m><sg><gen>:всего\n"
                                            "весь<n><f><nn><sg><nom>:весь\n"
                                            "роман<np><ant><m><sg><nom>:роман\n"
                                            "роман<np><ant><m><sg><gen>:романа\n"
                                            "роман<n><m><nn><sg><nom>:роман\n"));
    const auto both = WordGrammar::InOrder(open, apertium);
    WordReadings readings;
    ASSERT_TRUE(both->Analyse(L"весь", readings));
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].tags.part, declension::PartOfSpeech::Determiner);
    EXPECT_EQ(both->FormOf(readings[0], {GrammaticalCase::Genitive}), wxString(L"всего"));
    EXPECT_EQ(readings[1].tags.part, declension::PartOfSpeech::Noun);
    EXPECT_EQ(both->FormOf(readings[1], {GrammaticalCase::Genitive}), wxString(L"веси"));
    ASSERT_TRUE(both->Analyse(L"Роман", readings));
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].tags.part, declension::PartOfSpeech::Noun);
    EXPECT_EQ(readings[1].tags.part, declension::PartOfSpeech::ProperNoun);
    EXPECT_EQ(readings[1].tags.proper, declension::ProperKind::FirstName);
    EXPECT_EQ(both->FormOf(readings[1], {GrammaticalCase::Genitive}), wxString(L"романа"));
    ASSERT_TRUE(both->Analyse(L"убийца", readings));
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].tags.gender, declension::GrammarGender::Masculine);
    EXPECT_EQ(readings[1].tags.gender, declension::GrammarGender::Feminine);
    for (const auto& reading : readings)
        EXPECT_EQ(both->FormOf(reading, {GrammaticalCase::Genitive}), wxString(L"убийцы"));
}
