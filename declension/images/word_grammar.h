#pragma once

// The tagged lexicon of Russian: for each form of a word that declines or governs declension
// (nouns, proper nouns, adjectives, participles, ordinals, pronouns, determiners, numerals) its
// readings (lemma and tags), and for a reading the form of any other case, number, gender.
//
// How to use it (the phrase analysis and the word forms ask it; nothing is guessed here):
//
//   const WordGrammar* grammar = CurrentWordGrammar();     // null: no lexicon, use the rules
//   WordReadings readings;
//   grammar->Analyse(L"свистка", readings);                // every reading of the form
//   for (const WordReading& r : readings) ...              // r.tags.part, r.tags.gramCase, ...
//   grammar->FormOf(readings[0], {GrammaticalCase::Instrumental})         -> "свистком"
//   grammar->FormOf(reading, {GrammaticalCase::Genitive, GrammarNumber::Plural})
//   grammar->FormOf(adjective, {Genitive, Singular, GrammarGender::Feminine}) -> "волчьей"
//   grammar->LemmaOf(reading)                               -> "свисток"
//   grammar->NounOf(L"ростов", ProperKind::Place)           // a reading of a lemma, by kind
//
// Letters are compared without case and with ё as е; the forms come back in lower case with е:
// put the typed capitals and ё back with GiveTypedCapitals and WithTypedYo. A word the lexicon
// lacks has no readings: the ending rules decline it, and the spelling check judges their forms.
// A form the lexicon holds twice for one reading (водой, водою) comes back as its first, the
// shorter one.
//
// The lexicon is one image the build lays out (make_lexicon_image merge; ru_RU.forms.bin) from
// two sources in the same byte form: the open dictionary of Russian (OpenCorpora's,
// make_lexicon_image opendict), and the Russian analysers of the Apertium packages
// (resources/lexicon/make_grammar_table.sh; make_lexicon_image grammar) for the words the open
// dictionary lacks, so that a word is looked up once. Where the open dictionary has a form,
// the other source adds only its readings of a part of speech the open dictionary has none of
// (a closed class's ahead of the others). The program maps the image on the first question
// (OpenImage). Its checksum is checked then: a missing or damaged image is told once, and the
// declension prints its values as typed (Refused) rather than guess what the lexicon would
// tell. One process-wide lexicon (CurrentWordGrammar: the installed one, else the program's
// file) is handed to the pipeline as a member of its sources: hold the pointer
// CurrentWordGrammar() gives, it stays valid while no other lexicon is installed.

#include "declension/declension_codes.h"
#include "declension/declension_sources.h"
#include "declension/word_tags.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek::declension {

class WordGrammar {
public:
    // A lexicon mapped from the file MakeRussianGrammarImage wrote, on first use.
    static std::shared_ptr<const WordGrammar> OpenImage(const wxString& path);
    // The program's lexicon where its file is not found (`where` names it): told now, and
    // Refused.
    static std::shared_ptr<const WordGrammar> Missing(const wxString& where);
    // A lexicon over an image in memory (tests, fuzzing).
    static std::shared_ptr<const WordGrammar> FromImage(std::string image);
    // A lexicon that answers as the image merged from two (MergeRussianGrammarImages), made in
    // memory on the first question: `first` answers for a form it has, `then` for the others.
    // Either may be null; where either is refused, so is the merged one.
    static std::shared_ptr<const WordGrammar> InOrder(std::shared_ptr<const WordGrammar> first,
                                                      std::shared_ptr<const WordGrammar> then);

    // Every reading of the form (lower or capitals, ё or е) into `readings`; false for a word
    // the lexicon lacks.
    bool Analyse(std::wstring_view word, WordReadings& readings) const;
    // The form of the reading's word with the wanted tags; nullopt where the word has none.
    std::optional<wxString> FormOf(const WordReading& reading, const WantedForm& wanted) const;
    // The reading's lemma (the dictionary form: nominative singular, masculine).
    wxString LemmaOf(const WordReading& reading) const;
    // A reading of the lemma as a noun (part Noun, or ProperNoun of the kind when kind is not
    // None) in its nominative; nullopt where the lexicon has none.
    std::optional<WordReading> NounOf(std::wstring_view lemma,
                                      ProperKind kind = ProperKind::None) const;

    // Reads the file now (the first question would); false when it holds no word.
    bool Load() const;
    // Whether the lexicon was to be read from a file that is missing or damaged (told once):
    // its words' declension would be a guess, so the declension prints values as typed.
    bool Refused() const;
    std::size_t LexemeCount() const;

    WordGrammar(const wxString& path, std::string image);
    ~WordGrammar();
    WordGrammar(const WordGrammar&) = delete;
    WordGrammar& operator=(const WordGrammar&) = delete;

private:
    struct Data;
    const Data* Loaded() const;

    wxString path_;
    std::string image_; // an image in memory, else the file at path_ is mapped
    std::shared_ptr<const WordGrammar> first_; // InOrder: merged from these on first use
    std::shared_ptr<const WordGrammar> then_;
    bool inOrder_ = false;
    mutable std::once_flag loadOnce_;
    mutable std::unique_ptr<Data> data_;
    mutable bool refused_ = false;
};

// The lexicon's byte form made from lines of the analysers' forms ("lemma<tags>:form", as
// lt-paradigm writes them); empty when the text holds no form of a declining word. With
// `isWord` (the spelling dictionary), a common word's forms the dictionary does not know are
// dropped where it knows others of that word (the analysers give some wrong forms: бойа, вса).
std::string MakeRussianGrammarImage(std::string_view text,
                                    const std::function<bool(std::wstring_view)>& isWord = {});

// One image of two lexicons' images (either may be empty): the words of `first`, then those of
// `second` marked as its own, so that a form is looked up once and answered as word_grammar.h
// tells; empty where an image given is not sound or neither holds a word.
std::string MergeRussianGrammarImages(std::string_view first, std::string_view second);

// Installs the lexicon the declension asks (null: none), and returns the previous one. Not for
// use while another thread declines.
std::shared_ptr<const WordGrammar> SetWordGrammar(std::shared_ptr<const WordGrammar> grammar);
// The lexicon installed, else (until one is) the program's image found beside the running
// program (<prefix>/share/varekdocs/lexicon/ru_RU.forms.bin, also from the build tree), opened
// on the first question; a missing file is told once and the lexicon is Refused. Null: no
// lexicon.
const WordGrammar* CurrentWordGrammar();
// How many times a lexicon, or another of the declension's sources (the word file, the spelling
// dictionary, the table of nouns, the first names), was installed: what a cache of their answers
// is keyed by, so that one never answers for a source that took a freed one's address.
// (NoteDeclensionSourceInstalled, declension_sources.h, counts each install.)
std::uint64_t WordGrammarInstalls();

} // namespace varek::declension
