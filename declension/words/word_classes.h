#pragma once

// Classes of words that the phrase declension tells apart by their letters and their neighbours
// rather than one by one: adjectives by the gender of their ending, adverbs in front of an
// adjective, the words a head governs, possessive adjectives, nouns of persons by their agent
// suffix, and the forms a word may take by the sound before its ending. All take lower-case
// words. Each that reads the word file, the dictionary or the table of nouns takes them from the
// sources its caller was handed; the overload without them reads the ones installed.

#include "declension/declension_codes.h"

#include <optional>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

struct DeclensionSources;

// The gender an adjective's or participle's nominative ending shows: -ый, -ий, -ой masculine,
// -ая, -яя, -ья feminine, -ое, -ее, -ье neuter, -ые, -ие, -ьи plural; Unset for other words.
GenderCode AdjectiveGender(std::wstring_view word);
GenderCode AdjectiveGender(std::wstring_view word, const DeclensionSources& sources);

// An adverb (-о, -е, -ее, -и: "ранее", "официально", "особо", "практически") in front of an
// adjective or participle that it does not agree with: it stays as typed.
bool IsAdverbBefore(std::wstring_view word, std::wstring_view next);
bool IsAdverbBefore(std::wstring_view word, std::wstring_view next,
                    const DeclensionSources& sources);

// Whether `next` cannot be the noun that an adjective of `gender` in front of it qualifies, so
// that it is a word the adjective (standing for a noun) governs: a preposition, an adjective in
// an oblique case ("родильным"), a noun whose ending no nominative of that gender has
// ("ведущая новостей"), or, where the spelling dictionary is installed, a form that is no
// dictionary entry ("ведущий новостей").
bool IsGovernedAfter(GenderCode gender, std::wstring_view next);
bool IsGovernedAfter(GenderCode gender, std::wstring_view next, const DeclensionSources& sources);

// Possessive adjectives in -ий, -ье, -ья, -ьи ("собачье", "третья", "птичьи", "козье", and,
// where the dictionary knows their -ьего, "баранье", "оленья"); the nouns in -ье, -ья
// ("платье", "статья", "судья", "варенье") are not.
bool IsPossessiveAdjective(std::wstring_view word);
bool IsPossessiveAdjective(std::wstring_view word, const DeclensionSources& sources);
// The possessive adjective in a field case, agreeing with a noun of its own ending's gender;
// `animacy` Animate gives the animate accusative.
wxString DeclinePossessiveAdjective(const wxString& word, FieldCaseCode caseCode, Animacy animacy);

// A masculine adjective or participle that stands for a person when no noun follows it
// ("рулевой", "дежурный", "заведующий").
bool IsSubstantivisedMasculine(std::wstring_view word);
bool IsSubstantivisedMasculine(std::wstring_view word, const DeclensionSources& sources);

// Nouns of persons by their agent suffix: -тель, -ер, -ёр, -ор, -ист, -лог, -ант, -ент, -ник,
// -щик, -чик, -ец, -арь, -ач, and the English "coach" and "lead" (коуч, бизнес-коуч, тимлид). Used
// for words no classifier knows.
bool HasAgentSuffix(std::wstring_view word);
bool HasAgentSuffix(std::wstring_view word, const DeclensionSources& sources);

// Nouns in -ер, -ор, -ёр, -тель, -ник (lower case, five letters or more) name a person or a thing
// alike (тренер, принтер; водитель, двигатель; работник, чайник).
bool IsAgentNounOfDerivedKind(std::wstring_view word);
bool IsAgentNounOfDerivedKind(std::wstring_view word, const DeclensionSources& sources);

// Whether such a noun names a person (true) or a thing (false) by what the sources' dictionary
// derives from it, the derivatives' endings being classes of the word file: a feminine
// (тренерша, учительница, работница), a -ский adjective or an abstract noun (директорский,
// авторство, сотрудничество) of a person; a relational adjective or a diminutive (принтерный,
// двигательный, праздничный, чайничек) of a thing, unless a noun of the stem in -ия accounts
// for the adjective (парфюмерия). A noun the dictionary derives nothing from tells by the noun
// it ends in (судостроитель by строитель). nullopt when the dictionary tells both kinds or
// neither, or there is none.
std::optional<bool> AgentNounIsPerson(std::wstring_view word, const DeclensionSources& sources);

// Whether the dictionary derives from such a noun a feminine that only a person's noun has
// (тренерша, учительница, дворничиха), and nothing of a thing's; not the -ница of a -ник, which
// a vessel has too (кофейница), nor a -ский adjective, which a ship has too (крейсерский).
bool DerivesAFeminineOfAPerson(std::wstring_view word, const DeclensionSources& sources);

// A noun in a stressed -ёр (сапёр, гравёр, also spelt -ер where the dictionary spells it -ёр):
// the adjective in -ный of such a person is as common as a thing's (сапёрный), so it tells
// nothing.
bool IsStressedYoNoun(std::wstring_view word, const DeclensionSources& sources);

// A word of three letters or more ending in a consonant that no classifier knows ("коуч",
// "копирайтер"): a masculine noun, hard, soft or hushing by its last letter, animate when its
// suffix names an agent. nullopt for words of other shapes.
std::optional<wxString> DeclineUnknownMasculine(const wxString& word, FieldCaseCode caseCode,
                                                Animacy& animacy);
std::optional<wxString> DeclineUnknownMasculine(const wxString& word, FieldCaseCode caseCode,
                                                Animacy& animacy, const DeclensionSources& sources);

// A noun in -а after a consonant that the classifiers' rows keep as typed, because the same
// letters end a genitive (купца, зайца) or an indeclinable loan ("экспертиза", "франшиза",
// "добыча", "убийца"): declined as a feminine of the а-declension where the dictionary holds it
// as an entry with that declension's forms (-ы or -и, -у, -ой or -ей) and no adjective's (наша,
// нашего). The agent -ца of a verb in -й (убийца, кровопийца, пропойца) names a person of
// common gender: `animacy` becomes 1. nullopt otherwise.
// No dictionary in the sources: nullopt.
std::optional<wxString> DeclineUnknownFeminine(const wxString& word, FieldCaseCode caseCode,
                                               Animacy& animacy, const DeclensionSources& sources);

// A noun in -о after a hard consonant that the classifiers' rows keep as typed, as they keep
// indeclinable loans (кредо, бардо) and adverbs: declined as a neuter of the о-declension
// where the dictionary holds it as an entry with that declension's forms (право: права, праву,
// правом, праве). nullopt otherwise.
std::optional<wxString> DeclineUnknownNeuter(const wxString& word, FieldCaseCode caseCode,
                                             const DeclensionSources& sources);

// The form of a noun in a regular declension its ending allows (masculine hard, soft or in -й,
// feminine in -а, -я, -ия, -ь, neuter in -о, -е, -ие) whose oblique forms the dictionary all
// knows; nullopt when none. The accusative of a masculine or neuter noun is the nominative.
std::optional<wxString> RegularDeclensionForm(std::wstring_view typed, FieldCaseCode caseCode,
                                              const DeclensionSources& sources);

// The other spellings a declined form may have by the sound before its ending, tried when the
// rules' form is no word: -ем, -ей for -ом, -ой after ж, ш, ч, щ, ц (unstressed), and the
// masculine forms with a fleeting vowel of -ень, -ец, -ок, -ек ("перечня", "ремня"). `typed` is
// the nominative the form was made from; the sources' spelling dictionary tells which are words.
std::optional<wxString> SpellingAlternative(std::wstring_view typed, const wxString& declined,
                                            FieldCaseCode caseCode,
                                            const DeclensionSources& sources);

// A noun in -ь is masculine (отель, портфель) or feminine (модель, панель), which its ending
// does not tell: the form of the other gender, when the dictionary knows that gender's
// instrumental (отелем, панелью) and not this one's, by the dictionary the caller holds (its
// sources'). nullopt when the declined form stands.
std::optional<wxString> SoftSignGenderForm(std::wstring_view typed, const wxString& declined,
                                           FieldCaseCode caseCode,
                                           const DeclensionSources& sources);

} // namespace varek::declension
