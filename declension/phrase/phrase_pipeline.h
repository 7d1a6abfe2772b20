#pragma once

// The steps a field's value goes through in DeclineFieldValue, declared here for their table
// tests; their order is the list kValueSteps in phrase_pipeline.cpp, whose steps each say what
// they decide and why.

#include "declension/declension.h"
#include "declension/declension_sources.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek::declension {

// Step 1. What a run of typed characters is.
enum class TokenKind : std::uint8_t {
    Word,         // letters (a hyphen's parts are words of their own)
    Number,       // figures, with the dots and commas inside a number
    Code,         // letters and figures glued together (1С, 3D, Т2, Nokia3310): stays as typed
    Initial,      // one capital and its dot (И.)
    Abbreviation, // a shortened word with its dot (г., ст.), or capitals (ООО, ИП)
    Punctuation,  // , ; : ! ? . - – — / and any other sign
    Quote,        // « » " „ “
    Bracket,      // ( ) [ ]
    Space,        // a run of spaces, tabs, no-break spaces
};

// One token: where it stands in the typed text, what it is, and what step 2 marked on it.
struct Token {
    std::size_t start = 0;
    std::size_t length = 0;
    TokenKind kind = TokenKind::Word;
    bool dropped = false; // step 2: a double quote round the value, not printed
    bool stays = false;   // step 2: in quotes, a legal form, figures: printed as typed

    std::wstring_view In(std::wstring_view typed) const { return typed.substr(start, length); }
};

std::vector<Token> SplitIntoTokens(std::wstring_view typed);

// Step 2: marks the double quotes that are not printed and what never changes (the text in
// quotes but those round the whole value, legal forms in capitals, figures), and gives the text
// the later steps read: the typed text without the quotes that go and with every run of spaces
// one space, trimmed.
wxString MarkWhatStays(std::wstring_view typed, std::vector<Token>& tokens);
// The typed text as printed where nothing declines: without the quotes that go, trimmed.
wxString PrintedTyped(std::wstring_view typed, const std::vector<Token>& tokens);

// Step 2, further: a code of letters and figures glued by a hyphen or a space in front of a
// word (1С-разработчик, 3D принтер, SAP-консультант) is set aside, so that the words decline as
// they would without it, and put back in front of the same word of the form. `word` counts the
// words of the text without the codes.
struct CodeInFront {
    std::size_t word = 0;
    wxString code; // with the hyphen or space behind it
};
std::vector<CodeInFront> SetAsideCodesInFront(wxString& text);
// The form with each code back in front of its word; `typed` where the form has fewer words.
wxString PutBackCodesInFront(const wxString& form, const std::vector<CodeInFront>& codes,
                             const wxString& typed);

// How a group is declined, and what it is asked for.
// The characters some markers of step 3 look for (MarksOf): a value without them is passed over
// at one test.
enum TextMark : std::uint8_t {
    kQuoteMark = 1,      // «, ", „ or a typed straight quote as marked
    kDashMark = 2,       // –, —, or a hyphen between spaces
    kNamedAfterMark = 4, // " им" (имени, им.)
    kEveryMark = 7,
};
std::uint8_t MarksOf(std::wstring_view text);

struct Request {
    ValueType valueType = ValueType::Phrase;
    NumberWordGender gender = NumberWordGender::Masculine;
    FieldCaseCode caseCode = FieldCaseCode::Nominative;
    Animacy animacy = Animacy::Inanimate;
    // What the steps read the words' facts from, taken once for the value (FindGroups, for its
    // tests, takes the installed ones where none were given; TakeGroups needs them given).
    DeclensionSources sources;
    // The marks of the text the markers are asked of, which GroupsOf finds; every mark where
    // they are not known.
    std::uint8_t marks = kEveryMark;
};

enum class Strategy : std::uint8_t {
    Parts,       // several groups, each declined on its own, the text between them as typed
    Phrase,      // words that agree with one head noun
    PersonName,  // a surname (and initials), or a double surname part by part
    FullName,    // a person's full name at the end of the value
    Place,       // a place behind the word for a settlement or a river
    LonePlace,   // a place's name alone
    LoneSurname, // a surname alone
    FirstName,   // a first name alone: a monk's in front of his surname in brackets
    Figure,      // a number in figures or words and the words it counts: the form comes
                 // with the mark, as its rules tell whether they apply by declining it
    Stays,       // as typed
};

// Step 3's result: a group of the value and, for Parts, the groups it is made of. A group that
// is a value of its own (`value`) is trimmed, loses its own double quotes, and is checked in
// step 6 as the whole value is.
struct Group {
    std::size_t begin = 0; // where the group stands in its parent's text
    std::size_t end = 0;
    wxString text;
    Request request;
    Strategy strategy = Strategy::Stays;
    bool value = false;
    // A qualifier behind a comma in the accusative (сотрудник, ответственный за ...): declined
    // as a person's when the group in front of it changed, else as typed.
    bool typedUnlessHeadChanged = false;
    int initialsSpace = -1; // where a surname's initials start (PersonName)
    // Where the surname in front of initials ends: its ending tells the person's gender to this
    // group and every group in it (step 4).
    std::optional<std::size_t> surnameEnd;
    // A full name's gender a woman's noun in front of it tells where the name itself tells none
    // (певица Анита Кац: Аниты Кац).
    GenderCode nameGender = GenderCode::Unset;
    std::vector<Group> parts;
    wxString form; // steps 5 and 6
};

Group FindGroups(const wxString& text, const Request& request);
// FindLeadingWordsThatStay and FindPersonNameAtEnd by the given sources.
std::size_t FindLeadingWordsThatStay(const wxString& phrase, const DeclensionSources& sources);
PersonNameAtEnd FindPersonNameAtEnd(const wxString& phrase, const DeclensionSources& sources);
// Whether the text from open to close, in brackets behind a first name, is that person's
// surname (архимандрит Георгий (Войтович): a monk's name and his surname in the world), of a
// gender its ending or the first name tells.
bool IsSurnameInBracketsBehindAFirstName(const wxString& phrase, std::size_t open,
                                         std::size_t close, const DeclensionSources& sources);
// Where a person's rank or title in front of the name at nameStart starts, when it ends the
// words behind the head in front of it (начальник штаба майор Белов, благочинный округа
// протоиерей Димитрий Солонин); npos where there is none, or where it heads those words.
std::size_t StartOfTitleInFrontOfName(const wxString& phrase, std::size_t nameStart,
                                      const DeclensionSources& sources);
// FindGroups that takes the text over (left empty) instead of copying it.
Group TakeGroups(wxString& text, const Request& request);
void DecideAnimacyAndGender(Group& group);
void InflectGroups(Group& group);
void CheckForms(Group& group);
// Whether a value's form prints every token step 2 marked as staying, in order, as typed.
bool KeepsWhatStays(std::wstring_view typed, const std::vector<Token>& tokens,
                    const wxString& form);
// Takes the form over (left empty).
wxString Reassemble(std::wstring_view typed, const std::vector<Token>& tokens, wxString& form);

// The groups' own declensions (person_name.cpp).
wxString DeclinePersonName(const wxString& name, NumberWordGender personGender,
                           FieldCaseCode caseCode, int initialsSpace);
wxString DeclinePlacePhrase(const wxString& v, FieldCaseCode caseCode, Animacy animacy);
wxString DeclinePlacePhrase(const wxString& v, FieldCaseCode caseCode, Animacy animacy,
                            const DeclensionSources& sources);
// A value whose double quotes go: all but those of a name behind the words it names.
bool IsQuotedNameBehindWords(std::wstring_view v);

// A value with adjectives joined by "и", commas or brackets in front of one noun (этот мудрый,
// честный, добрый учитель; окружной (флотский) военный суд) declined with each of them in the
// form the last one takes; nullopt for a value with no such run, or one whose adjectives do not
// all change alike.
std::optional<wxString> DeclineCoordinatedAdjectives(std::wstring_view typed, ValueType valueType,
                                                     NumberWordGender personGender,
                                                     FieldCaseCode caseCode, Animacy animacy,
                                                     const DeclensionSources& sources);
// Whether a phrase holds such a run of adjectives (the same in every case): where not,
// DeclineCoordinatedAdjectives gives nullopt in every case.
bool MayHoldCoordinatedAdjectives(std::wstring_view typed, const DeclensionSources& sources);

// Whether a word in capitals is a person's name by itself, whatever stands around it (a first
// name a source knows, a patronymic, a surname's ending: ПЕТРОВ, НИНА); an abbreviation
// (ГИБДД, ЖКХ) is none.
bool IsNameInCapitalsByItself(std::wstring_view word, const DeclensionSources& sources);

// A value whose words typed in capitals are all a person's name at its end (ТОЛОКОННИКОВА НИНА
// ВАСИЛЬЕВНА, Галия КЛЕВАКИНА) declined as the name with first capitals, those words printed in
// capitals again; nullopt for any other value.
std::optional<wxString> DeclineNameInCapitals(std::wstring_view typed, ValueType valueType,
                                              NumberWordGender personGender, FieldCaseCode caseCode,
                                              Animacy animacy, const DeclensionSources& sources);
// Whether a phrase may hold such a name (a run of capitals as long as a name's word): where not,
// DeclineNameInCapitals gives nullopt in every case.
bool MayHoldANameInCapitals(std::wstring_view typed);

// A value with a settlement's shortened word glued to its name by its stop (г.Ульяновск)
// declined as it is with a space there, printed without the space; nullopt for any other value.
std::optional<wxString> DeclineGluedShortening(std::wstring_view typed, ValueType valueType,
                                               NumberWordGender personGender,
                                               FieldCaseCode caseCode, Animacy animacy,
                                               const DeclensionSources& sources);
// Whether a phrase holds such a stop: where not, DeclineGluedShortening gives nullopt in every
// case.
bool MayHoldAGluedShortening(std::wstring_view typed);

// A value with an adjective of a place on a river or sea in front of its noun (Ростовская-на-Дону
// городская Дума) declined as it is with the adjective alone there, the tail behind the hyphens
// put back as typed; nullopt for any other value.
std::optional<wxString> DeclinePlaceLinkAdjective(std::wstring_view typed, ValueType valueType,
                                                  NumberWordGender personGender,
                                                  FieldCaseCode caseCode, Animacy animacy,
                                                  const DeclensionSources& sources);
// Whether a phrase holds a word of two hyphens: where not, DeclinePlaceLinkAdjective gives
// nullopt in every case.
bool MayHoldAPlaceLinkTail(std::wstring_view typed);

// A value with a noun in the genitive and its complement among the head's adjectives (237-й
// гвардейский Торуньский ордена Суворова Краснознаменный полк) declined without that group, the
// group put back as typed where it stood; nullopt for any other value.
std::optional<wxString> DeclineGenitiveInsideAdjectives(std::wstring_view typed,
                                                        ValueType valueType,
                                                        NumberWordGender personGender,
                                                        FieldCaseCode caseCode, Animacy animacy,
                                                        const DeclensionSources& sources);
// Whether a phrase holds such a group (the same in every case): where not,
// DeclineGenitiveInsideAdjectives gives nullopt in every case.
bool MayHoldAGenitiveInsideAdjectives(std::wstring_view typed, const DeclensionSources& sources);

// The prepositional form of a value (`typed`, trimmed; `prepositional` its form) behind a
// preposition that asks for the second prepositional (`wordInFront`, of the word file's class
// locative): the form with the noun it governs in its second prepositional where the word file
// says it takes one; nullopt where the preposition asks for none, or the value's first noun
// behind the adjectives agreeing with it takes none.
std::optional<wxString> LocativeForm(std::wstring_view wordInFront, std::wstring_view typed,
                                     const wxString& prepositional,
                                     const DeclensionSources& sources);

} // namespace varek::declension
