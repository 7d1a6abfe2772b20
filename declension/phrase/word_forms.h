#pragma once

// What the phrase files ask of one word: its noun forms, the first parts of compounds that
// stay, and whether it names a person; the lexicon's classes of words. word_forms.cpp and
// word_animacy.cpp hold them.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/words/word_classes.h"

#include <optional>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

inline wxString ToWxString(std::wstring_view chars)
{
    return wxString(chars.data(), chars.size());
}

// The form the dictionary lets print of a lower-case typed word's form, put in place of
// `declined`: another spelling of it by sound, else the typed word, where the form is no word.
void CheckForm(std::wstring_view typed, wxString& declined, FieldCaseCode caseCode,
               const DeclensionSources& sources);

// First parts of compounds that qualify the noun behind them and never decline themselves
// ("интернет-магазин", "пресс-служба"), of place names too ("Санкт-Петербург").
bool IsFixedCompoundHead(std::wstring_view lowerHead, const DeclensionSources& sources);

// First parts that stand only in front of a person (экс-коуч, вице-мэр).
bool IsPersonOnlyHead(std::wstring_view lowerHead, const DeclensionSources& sources);

// First parts that stay in front of a person: ranks and titles (генерал-майор, вице-президент);
// the noun behind them declines by itself.
bool IsFixedPersonHead(std::wstring_view lowerHead, const DeclensionSources& sources);

// A noun by the word engine, or, where no classifier knows it and it ends in a consonant, as a
// masculine noun ("коуч", "копирайтер", "сайт"); the gender cell is then masculine.
wxString DeclineNoun(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy);
wxString DeclineNoun(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy, const DeclensionSources& sources);

// The form the table of nouns gives, with the ё of the typed word where the dictionary knows
// it so spelt (сёстры: сёстрам, сестёр); the table mostly writes е.
wxString WithTypedYo(std::wstring_view typed, const wxString& form);
wxString WithTypedYo(std::wstring_view typed, const wxString& form,
                     const DeclensionSources& sources);

// Whether the part of a pronoun in front of its hyphen at `hyphen` is a particle that stays
// (кое-какие).
bool IsPronounPrefix(std::wstring_view lower, std::size_t hyphen, const DeclensionSources& sources);

// Whether the part behind the hyphen at `hyphen` is a particle that stays (чей-то, какой-либо).
bool IsPronounSuffix(std::wstring_view lower, std::size_t hyphen, const DeclensionSources& sources);

// A loan noun in -мен, the English "-man", names a person: its first part is a fixed one or,
// by the dictionary, a word of its own (шоумен, шоу-мен, бизнесмен, спортсмен, конгрессмен);
// домен, феномен and обмен have no such part.
bool IsLoanManNoun(std::wstring_view lower);
// Whether a word no dictionary knows ends, behind a first part of two letters or more, in a
// known noun's singular form of an oblique case (замначальника, завкафедрой): a compound whose
// first part governs that noun, which never changes.
bool EndsInAGovernedNoun(std::wstring_view lower, const DeclensionSources& sources);
// Whether a word is a post's short first part (зам, зав, пом) glued to the noun it governs in
// the genitive or the instrumental (замглавы, завцентра, завотделением): a person's noun that
// never changes.
bool IsGluedPost(std::wstring_view lower, const DeclensionSources& sources);
bool IsLoanManNoun(std::wstring_view lower, const DeclensionSources& sources);

// What the table of nouns says of a word: a person (true), a thing (false); nullopt where it
// has no such noun or its nouns of that spelling differ.
std::optional<bool> PersonByNounTable(std::wstring_view word);
std::optional<bool> PersonByNounTable(std::wstring_view word, const DeclensionSources& sources);

// Whether a noun names a person (true) or a thing (false) by its class where the classifiers'
// rows tell otherwise or nothing; only the accusative asks. The table of nouns tells first; a
// thing by the table stays a person where what the dictionary derives makes one. Then a loan
// in -мен is a person; of a noun in -ер, -ор, -ёр, -тель, -ник, what the dictionary derives
// from it tells, where a list is installed. A person by a stressed -ёр stays one (сапёр,
// гравёр), and so does a noun listed as a person.
std::optional<bool> PersonByWordClass(std::wstring_view word, FieldCaseCode caseCode);
// The same with the word file, dictionary, table of nouns and tagged lexicon of `sources`.
std::optional<bool> PersonByWordClass(std::wstring_view word, FieldCaseCode caseCode,
                                      const DeclensionSources& sources);

// The animacy a noun (lower case) takes where no table of nouns weighs its senses (тур, рак):
// a noun the word file lists as a person's is one (дворник), any other noun the tagged lexicon
// knows has the lexicon's (выключатель a thing, строгаль a person). Nullopt where the table is
// installed or the lexicon tells nothing: the rows and the head's rules decide. The head of a
// phrase and the noun itself ask this one question, so that the words in front agree with it.
// A man's noun of one who does, in -аль, -яль, that no dictionary has, made of a verb's stem
// the lexicon knows a past participle of (коваль: ковавший, макаль: макавший); and its form in
// the case (a masculine in -ь, a person's accusative), nullopt for other words.
bool IsVerbAgentInL(std::wstring_view lower, const DeclensionSources& sources);
std::optional<wxString> DeclineVerbAgentInL(const wxString& lower, FieldCaseCode caseCode,
                                            const DeclensionSources& sources);

std::optional<Animacy> AnimacyOfAKnownNoun(std::wstring_view word,
                                           const DeclensionSources& sources);

} // namespace varek::declension
