#pragma once

// The closed classes of Russian words the phrase declension tells by the word itself (number
// words, pronouns, the first parts of compounds that stay, the words for a place, ...), read
// from a tab-separated file installed with the program (resources/lexicon/ru_RU.words.tsv):
//
//   тысяча <TAB> numeral <TAB> тысячи <TAB> тысяче <TAB> тысячу <TAB> тысячей <TAB> тысяче
//   интернет <TAB> fixed-compound-head
//
// one lower-case word a line with its class and, for the classes with forms, its genitive,
// dative, accusative, instrumental and prepositional ("-": the word as typed). Adding a word of
// a known class is a line in the file; adding a class is a row in WordClass and a step that
// asks it. The file is read once, on the first question; a missing or unreadable file leaves
// every class empty (the rules then decline those words as any other). The build lays the file
// out beside it in a byte form (MakeLexiconImage, ru_RU.words.bin) that the program reads
// instead, without parsing, checked as every such image is (lexicon_image.h); a damaged image
// leaves every class empty, told as a missing file is.

#include "declension/declension_codes.h"
#include "declension/ending_rows.h"
#include "declension/word_tags.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek::declension {

class Lexicon {
public:
    // A lexicon read from the file on first use.
    static std::shared_ptr<const Lexicon> Open(const wxString& path);
    // A lexicon read from the byte form MakeLexiconImage wrote, on first use.
    static std::shared_ptr<const Lexicon> OpenImage(const wxString& path);

    bool Has(WordClass wordClass, std::wstring_view word) const;
    // Every class the word is of, bit N for WordClass N (none set: none).
    WordClassSet ClassesOf(std::wstring_view word) const;
    // The word's form in a case from the genitive to the prepositional, for the classes with
    // forms: nullopt when the word is not of the class; the word itself where it stays.
    std::optional<std::wstring_view> FormOf(WordClass wordClass, std::wstring_view word,
                                            GrammaticalCase grammaticalCase) const;
    // The row of a class whose lines name a paradigm (ShortWord): the paradigm, gender, animacy
    // and flags, its `ending` the word as the file gives it; nullptr when the word is not of
    // the class.
    const EndingRule* RuleOf(WordClass wordClass, std::wstring_view word) const;
    // Every such row, in the order of the file.
    std::span<const EndingRule> Rules() const;
    // The first ending of the class that ends the word (NumeralEnding), or empty.
    std::wstring_view EndingOf(WordClass wordClass, std::wstring_view word) const;
    // Every ending of an ending class, in the order of the file.
    std::span<const std::wstring> Endings(WordClass wordClass) const;

    // Reads the file now (the first question would); false when it holds no word.
    bool Load() const;
    std::size_t EntryCount() const;

    explicit Lexicon(const wxString& path, bool image = false);
    ~Lexicon();
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

private:
    struct Data;
    friend std::string MakeLexiconImage(std::string_view text, std::vector<std::wstring>& leftOut);
    const Data* Loaded() const;

    wxString path_;
    bool image_ = false;
    mutable std::once_flag loadOnce_;
    mutable std::unique_ptr<Data> data_;
    mutable std::atomic<const Data*> ready_{nullptr}; // data_ once read: no lock to ask it
};

// The byte form of the file's text the program reads in its place; empty where the text holds no
// word or has rows that cannot serve, which go into `leftOut` ("line N (why)").
std::string MakeLexiconImage(std::string_view text, std::vector<std::wstring>& leftOut);

// The lexicon the declension asks: the one installed, else the program's file found beside
// the running program (<prefix>/share/varekdocs/lexicon/ru_RU.words.tsv, also from the build
// tree), opened on the first question.
const Lexicon& CurrentLexicon();
// Installs a lexicon (null: the program's file again), and returns the previous one. Not for
// use while another thread declines.
std::shared_ptr<const Lexicon> SetLexicon(std::shared_ptr<const Lexicon> lexicon);

// The installed file `name` of share/varekdocs/lexicon/ beside the running program
// (<prefix>/bin/x gives <prefix>/share/...; in the build tree the programs lie a level or two
// below the build folder, which holds share/varekdocs as well), or empty when there is none.
wxString InstalledLexiconFile(std::string_view name);

} // namespace varek::declension
