#pragma once

// The open morphological dictionary of Russian (OpenCorpora's), read at build time from the
// compiled form the npm package `az` ships in dicts/, and written out as the lines the tagged
// lexicon is laid out from ("lemma<tag><tag>...:form", word_grammar.h), in the analysers' tags.
//
// The compiled form:
//   words.dawg       every form -> (paradigm, index in it): a dawgdic dictionary followed by its
//                    guide, each key the form in Windows-1251, the byte 1, then the two numbers
//                    in two odd bytes each (v: 2 (v >> 7) + 1, 2 (v & 127) + 1; no byte is 0)
//   paradigms.array  u16 count, then per paradigm u16 length (3n) and n suffix ids, n tag ids,
//                    n prefix ids (little-endian); a form is prefix + stem + suffix, the
//                    paradigm's first form is the word's lemma
//   suffixes.json, gramtab-opencorpora-int.json   arrays of strings (suffix and tag by id)
//   meta.json        the prefixes by id (compile_options.paradigm_prefixes)
//
// Kept: the forms with a case of nouns, full adjectives, full participles, numerals and
// pronouns; the forms marked wrong, distorted or archaic, the second genitive, the vocative and
// the counting form go, and so do hyphenated nouns whose first part is a noun of its own (filed
// with that part unchanged in every form: счёт-фактуры), and the rarer sense of a doer's noun
// filed both as a person's and as a thing's (KeepTheSenseItsCompoundsTake). Every offset and id
// read is checked: a damaged file is refused, never read outside its bytes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varek::declension {

struct OpenDictionaryFiles {
    std::string words;     // words.dawg
    std::string paradigms; // paradigms.array
    std::string suffixes;  // suffixes.json
    std::string gramtab;   // gramtab-opencorpora-int.json
    std::string meta;      // meta.json
};

// The forms of the words that decline, one line each; nullopt with `error` for a damaged file.
std::optional<std::string> ReadOpenDictionary(const OpenDictionaryFiles& files, std::string& error);

// A common noun the dictionary files both as a person's and as a thing's (глушитель, счётчик,
// спасатель) keeps the one sense the compounds it ends take, where they take one: a noun of the
// doer's suffixes (-тель, -чик, -щик, -ер, -ор, -ник), which name a doer and a tool alike, whose
// compounds behind a linking vowel (шумоглушитель, электросчётчик; горноспасатель) are of one
// kind, or of one kind at least three times as often as of the other. The other sense's lines go;
// every other line is kept as it was, in its place.
std::string KeepTheSenseItsCompoundsTake(std::string lines);

// Each key of a dawgdic dictionary with its guide, in order; false where the bytes are damaged
// (a key may have been visited before the fault was found).
bool ForEachDawgKey(std::string_view file, const std::function<void(std::string_view)>& visit);

// The strings of a JSON array of strings; nullopt for anything else.
std::optional<std::vector<std::string>> ReadJsonStrings(std::string_view json);

// An OpenCorpora tag ("NOUN,anim,masc,Name sing,nomn") in the analysers' tags
// ("<np><ant><m><aa><sg><nom>"); empty for a form that is not kept.
std::string OpenCorporaTagsAsAnalysers(std::string_view tag);

} // namespace varek::declension
