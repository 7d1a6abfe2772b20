#pragma once

// Names of places. A place is a thing: its accusative is its nominative, whatever the word's
// ending would make of a person (Екатеринбург, not Екатеринбурга), and it declines by the class
// of its ending (Куса: Кусы, Кусе, Кусу, Кусой), even where the same letters spell another
// word's form (куса of кус). A word is a place behind a word that names a settlement (город,
// посёлок, станица), or alone in a field where it is a proper name that no table of nouns knows
// and that has no person's shape: a surname's (Волков, Кашин) or a first name.

#include "declension/declension_codes.h"
#include "declension/declension_sources.h"

#include <optional>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

// Whether a word alone in a field is a person's surname: of a surname's shape, not known to the
// tagged lexicon as a place's name only, and neither a noun the table of nouns knows nor a name
// the spelling dictionary declines as a noun.
bool IsLoneSurname(std::wstring_view word);
bool IsLoneSurname(std::wstring_view word, const DeclensionSources& sources);

// Whether a lower-case word ends as towns' names are made (Оренбург, Выборг, Калининград,
// Ставрополь, Ярославль, Ачинск), an ending no person's noun has.
bool HasTownNameEnding(std::wstring_view lower);
bool HasTownNameEnding(std::wstring_view lower, const DeclensionSources& sources);

// Whether a word alone in a field is a place's (or a body's) proper name: one the tagged lexicon
// knows as a place's and not as a surname (Киев, Жлобин); else a capital, then lower case; no
// adjective, no first name; unknown to the table of nouns (or, without the table, no entry of
// the spelling dictionary; without either, no person's noun by the word's rules); of a
// surname's shape only where the dictionary declines it as a noun (Саратов: Саратовом). Words
// with their capitals are a place's name where plural adjectives stand in front of a plural
// noun's name (Великие Луки, Нижние Серги), and where a man's name's possessive stands in front
// of a thing's noun (Сергиев Посад).
bool IsLonePlaceName(std::wstring_view word);
bool IsLonePlaceName(std::wstring_view word, const DeclensionSources& sources);

// Whether a word of a place's name stays as typed in the case because no source confirms its
// forms: a name of a plural's shape the lexicon lacks (Яреги, Люберцы), whose genitive no ending
// tells, and whose form in the case the dictionary does not know (or none is installed). The
// words of its name stay with it.
bool IsUnconfirmedPlaceName(std::wstring_view word, FieldCaseCode caseCode);
bool IsUnconfirmedPlaceName(std::wstring_view word, FieldCaseCode caseCode,
                            const DeclensionSources& sources);

// Whether a capitalised word of a name's possessive shape (Данилов, Сергиев, Кузьмина, Царёво)
// stands in front of a word the lexicon knows as a thing's noun of its gender in the singular
// that no first name is (монастырь, Посад, Займище, день): a short possessive adjective and its
// noun, which name a place or a thing (a town, a feast), the first not a surname.
bool IsPossessiveInFrontOfItsNoun(std::wstring_view word, std::wstring_view next,
                                  const DeclensionSources& sources);

// Whether a hyphenated name is a noun and an adjective agreeing with it, each with its capital
// (Переславль-Залесский, Гусь-Хрустальный, Каменск-Уральский): a town's name, both parts of which
// decline; a first name or a surname's shape in front makes it a person's double name.
bool IsNounAndItsAdjectiveName(std::wstring_view word, const DeclensionSources& sources);

// A place's name in a case, a thing in the accusative; a name of several words (Великие Луки)
// declines each, or stays whole where one of its words has no confirmed form.
wxString DeclinePlaceName(const wxString& word, FieldCaseCode caseCode);
wxString DeclinePlaceName(const wxString& word, FieldCaseCode caseCode,
                          const DeclensionSources& sources);

// A word of a place's name in a case, given the word behind it: a man's name's possessive in front
// of a thing's noun (Сергиев Посад, Петров Вал) takes a short possessive's endings (Сергиевым
// Посадом, Сергиевом Посаде); any other word declines as DeclinePlaceName does.
wxString DeclinePlaceNameBefore(const wxString& word, std::wstring_view next,
                                FieldCaseCode caseCode);
wxString DeclinePlaceNameBefore(const wxString& word, std::wstring_view next,
                                FieldCaseCode caseCode, const DeclensionSources& sources);

// Whether `form` (lower case) drops the vowel in front of the last consonant of a capitalised
// word no source knows (Мезень: мезня, Пелец: пельца): a common noun's fleeting vowel, which a
// surname keeps (Мезеня), a feminine place too (Мезени), and a town may drop (Ельца). Which one
// the name is, no source tells: it stays as typed.
bool DropsAFleetingVowelOfAnUnknownName(std::wstring_view lower, std::wstring_view form,
                                        const DeclensionSources& sources);

} // namespace varek::declension
