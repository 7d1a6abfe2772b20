// Writes the byte form the declension maps (declension/images/lexicon_image.h) of a word list, run
// by the build:
//
//   make_lexicon_image words <ru_RU.aff> <ru_RU.dic> <output>   the spelling dictionary
//   make_lexicon_image nouns <ru_RU.nouns> <output>             the table of nouns
//   make_lexicon_image classes <ru_RU.words.tsv> <output>       the closed classes of words
//                                                               (declension/images/lexicon.h);
//                                                               a row that cannot serve fails
//   make_lexicon_image grammar <ru_RU.grammar> [<ru_RU.spelling.bin>] <output>
//                                                               the tagged lexicon, its forms
//                                                               checked against the dictionary
//   make_lexicon_image opendict <dicts> [<ru_RU.spelling.bin>] <output>
//                                                               the same from the open
//                                                               dictionary's compiled files
//                                                               (resources/lexicon/tool/open_dictionary.h)
//   make_lexicon_image merge [<ru_RU.opencorpora.bin>] <ru_RU.grammar.bin> <output>
//                                                               the image the program maps: the
//                                                               open dictionary's words, then
//                                                               the other's (word_grammar.h)
//
// The output is written beside its place and renamed over it; a run that reads no word fails
// and leaves no file.

#include "declension/images/lexicon.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_grammar.h"
#include "declension/images/word_list.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "resources/lexicon/tool/open_dictionary.h"

#include <cstdio>
#include <string>
#include <vector>

#include <wx/init.h>

namespace {

constexpr std::uint64_t kMaxInputBytes = 256 * 1024 * 1024;

bool Read(const char* path, std::string& bytes)
{
    wxString error;
    if (varek::ReadDataFile(wxString::FromUTF8(path), kMaxInputBytes, bytes, &error) ==
        varek::DataFileRead::Read)
        return true;
    std::fprintf(stderr, "make_lexicon_image: %s\n", error.utf8_string().c_str());
    return false;
}

// The open dictionary's compiled files in `folder`, as the lines of its forms.
bool ReadOpenDictionaryText(const char* folder, std::string& text)
{
    varek::declension::OpenDictionaryFiles files;
    const std::string base = std::string(folder) + "/";
    if (!Read((base + "words.dawg").c_str(), files.words) ||
        !Read((base + "paradigms.array").c_str(), files.paradigms) ||
        !Read((base + "suffixes.json").c_str(), files.suffixes) ||
        !Read((base + "gramtab-opencorpora-int.json").c_str(), files.gramtab) ||
        !Read((base + "meta.json").c_str(), files.meta))
        return false;
    std::string error;
    std::optional<std::string> lines = varek::declension::ReadOpenDictionary(files, error);
    if (!lines) {
        std::fprintf(stderr, "make_lexicon_image: %s: %s\n", folder, error.c_str());
        return false;
    }
    text = std::move(*lines);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const std::string kind = argc > 1 ? argv[1] : "";
    std::string image;
    const char* output = nullptr;
    if (kind == "words" && argc == 5) {
        std::string affix;
        std::string dictionary;
        if (!Read(argv[2], affix) || !Read(argv[3], dictionary))
            return 1;
        image = varek::declension::MakeRussianWordListImage(affix, dictionary);
        output = argv[4];
    } else if (kind == "nouns" && argc == 4) {
        std::string text;
        if (!Read(argv[2], text))
            return 1;
        image = varek::declension::MakeRussianNounTableImage(text);
        output = argv[3];
    } else if (kind == "classes" && argc == 4) {
        std::string text;
        if (!Read(argv[2], text))
            return 1;
        std::vector<std::wstring> leftOut;
        image = varek::declension::MakeLexiconImage(text, leftOut);
        for (const std::wstring& row : leftOut)
            std::fprintf(stderr, "make_lexicon_image: %s: a row that cannot serve: %s\n", argv[2],
                         wxString(row).utf8_string().c_str());
        output = argv[3];
    } else if ((kind == "grammar" || kind == "opendict") && (argc == 4 || argc == 5)) {
        std::string text;
        if (kind == "grammar" ? !Read(argv[2], text) : !ReadOpenDictionaryText(argv[2], text))
            return 1;
        std::shared_ptr<const varek::declension::RussianWordList> list;
        if (argc == 5) {
            list = varek::declension::RussianWordList::OpenImage(wxString::FromUTF8(argv[3]));
            if (!list->Load()) {
                std::fprintf(stderr, "make_lexicon_image: cannot read %s\n", argv[3]);
                return 1;
            }
        }
        const auto isWord = [&list](std::wstring_view word) { return list->Knows(word); };
        image = varek::declension::MakeRussianGrammarImage(
            text, list ? std::function<bool(std::wstring_view)>(isWord) : nullptr);
        output = argv[argc - 1];
    } else if (kind == "merge" && (argc == 4 || argc == 5)) {
        std::string first;
        std::string second;
        if ((argc == 5 && !Read(argv[2], first)) || !Read(argv[argc - 2], second))
            return 1;
        image = varek::declension::MergeRussianGrammarImages(first, second);
        output = argv[argc - 1];
    } else {
        std::fprintf(stderr,
                     "usage: %s words <aff> <dic> <output> | nouns|grammar|classes <table> <output> | "
                     "opendict <dicts> [<spelling.bin>] <output> | "
                     "merge [<opendict.bin>] <grammar.bin> <output>\n",
                     argv[0]);
        return 2;
    }
    if (image.empty()) {
        std::fprintf(stderr, "make_lexicon_image: no words read\n");
        return 1;
    }
    wxString error;
    if (!varek::WriteFileAtomically(wxString::FromUTF8(output), image, &error)) {
        std::fprintf(stderr, "make_lexicon_image: %s\n", error.utf8_string().c_str());
        return 1;
    }
    return 0;
}
