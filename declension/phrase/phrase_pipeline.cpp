// A field's value declined: every phrase, title and name goes through the steps of kValueSteps
// below, in that order. The list is the pipeline's one statement of its order: a step that
// settles the whole value's form (one of the whole shapes caught first) ends the walk, and only
// the steps marked to run on a settled form follow it. Each step's comment says what it decides
// and why.
//
// Inside step 3 (FindGroups, phrase_groups.cpp) the markers of a value's shapes are asked in the
// order of that file's lists of markers; the word steps of a group are phrase_inflect.cpp's.

#include "declension/phrase/phrase_pipeline.h"

#include "declension/kept_answers.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/places.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace varek {

namespace declension {

namespace {

// What steps 1 and 2 and the whole shapes caught in front of them find in a phrase before its
// case is asked: whether the catchers of joined adjectives, a name in capitals, a glued
// shortened word, a place's adjective with its tail and a genitive among the head's adjectives
// may take it, its tokens and the text the
// later steps read, with its codes in front set aside. A field's value is mostly asked in several
// cases one after another: this is found once for them, and kept, once the value is declined, for
// the phrases asked last (shared: a value declined inside this one may take the place it is kept
// in, but not the answer itself).
struct PhraseBeforeItsCase {
    bool mayHoldCoordinatedAdjectives = false;
    bool mayHoldANameInCapitals = false;
    bool mayHoldAGluedShortening = false;
    bool mayHoldAPlaceLinkTail = false;
    bool mayHoldAGenitiveInsideAdjectives = false;
    bool typedYo = true; // whether ё was typed, whose letters KeepTypedYo gives back
    std::vector<Token> tokens;
    wxString withCodes; // step 2's text
    wxString text;      // the same, its codes in front set aside (empty where it has none)
    std::vector<CodeInFront> codes;
};

struct KeptPhrasesBeforeTheirCase {
    KeptAnswers<std::shared_ptr<const PhraseBeforeItsCase>, 4> answers;
};

// Step 3's groups, made in place where they are kept: a group has no move of its strings, so
// an assignment would copy them, and a value's groups are made for every value declined, so a
// heap block of their own would cost an allocation each.
class GroupRoom {
public:
    GroupRoom() = default;
    GroupRoom(const GroupRoom&) = delete;
    GroupRoom& operator=(const GroupRoom&) = delete;
    ~GroupRoom()
    {
        if (group_ != nullptr)
            group_->~Group();
    }
    // The groups `make` returns, made straight into the room.
    template <class Make> void MakeWith(Make make)
    {
        if (group_ != nullptr)
            group_->~Group();
        group_ = nullptr;
        group_ = ::new (static_cast<void*>(room_)) Group(make());
    }
    Group& operator*() const { return *group_; }
    Group* operator->() const { return group_; }

private:
    alignas(Group) unsigned char room_[sizeof(Group)];
    Group* group_ = nullptr;
};

// A value on its way through the steps.
struct ValueInProgress {
    std::wstring_view typed; // trimmed
    ValueType valueType;
    NumberWordGender personGender;
    FieldCaseCode caseCode;
    Animacy animacy;
    const DeclensionSources& sources;
    std::wstring_view wordInFront; // the word the template writes in front (empty where none)
    // What no case changes: kept from an earlier case (`found` null), or found now.
    const PhraseBeforeItsCase* read = nullptr;
    PhraseBeforeItsCase* found = nullptr;
    bool split = false; // steps 1 and 2 ran for `found`, which may then be kept
    wxString text;      // step 2's, the codes in front set aside
    GroupRoom group; // step 3's
    wxString form;
};

// What a step did: the walk goes on to the next step, or the whole form is settled and only the
// steps that run on a settled form follow.
enum class StepEnd : std::uint8_t { Next, Settled };

using ValueStep = StepEnd (*)(ValueInProgress&);

// Whole shapes caught first: each declines the value as another one it is made into (without a
// run's other adjectives, in small letters, with a space behind the stop, without a tail) through
// these same steps, and puts the typed characters back; nullopt where its shape is not there, or
// where the shape's form does not hold. Each is asked only where step 0 found a character of its
// shape.
using ShapeCatcher = std::optional<wxString> (*)(std::wstring_view, ValueType, NumberWordGender,
                                                FieldCaseCode, Animacy, const DeclensionSources&);

StepEnd CaughtBy(ShapeCatcher catcher, bool mayHold, ValueInProgress& v)
{
    if (!mayHold)
        return StepEnd::Next;
    std::optional<wxString> caught =
        catcher(v.typed, v.valueType, v.personGender, v.caseCode, v.animacy, v.sources);
    if (!caught)
        return StepEnd::Next;
    v.form.swap(*caught);
    return StepEnd::Settled;
}

// Adjectives joined by "и", commas or brackets in front of one noun (этот мудрый, честный, добрый
// учитель): each takes the form the last one takes (coordinated_adjectives.cpp).
StepEnd CatchJoinedAdjectives(ValueInProgress& v)
{
    return CaughtBy(DeclineCoordinatedAdjectives, v.read->mayHoldCoordinatedAdjectives, v);
}

// A person's name typed in capitals at the value's end (ТОЛОКОННИКОВА НИНА ВАСИЛЬЕВНА): declined
// with first capitals, printed in capitals again (name_in_capitals.cpp).
StepEnd CatchNameInCapitals(ValueInProgress& v)
{
    return CaughtBy(DeclineNameInCapitals, v.read->mayHoldANameInCapitals, v);
}

// A settlement's shortened word glued to its name by its stop (г.Ульяновск): declined with a
// space there, printed without it (glued_abbreviation.cpp).
StepEnd CatchGluedShortening(ValueInProgress& v)
{
    return CaughtBy(DeclineGluedShortening, v.read->mayHoldAGluedShortening, v);
}

// A place's adjective on a river or sea in front of its noun (Ростовская-на-Дону городская Дума):
// declined with the adjective alone, the tail put back as typed (place_link_adjective.cpp).
StepEnd CatchPlaceLinkAdjective(ValueInProgress& v)
{
    return CaughtBy(DeclinePlaceLinkAdjective, v.read->mayHoldAPlaceLinkTail, v);
}

// A noun in the genitive with its complement among the head's adjectives (Торуньский ордена
// Суворова Краснознаменный полк): the adjectives on both sides agree with the head, the group
// keeps its form; declined without the group, put back as typed (genitive_inside_adjectives.cpp).
StepEnd CatchGenitiveInsideAdjectives(ValueInProgress& v)
{
    return CaughtBy(DeclineGenitiveInsideAdjectives, v.read->mayHoldAGenitiveInsideAdjectives, v);
}

// Steps 1 and 2. SplitIntoTokens cuts the typed text into words, the parts of a hyphenated word,
// numbers, codes (letters and figures glued together: 1С, 3D, Т2), initials, abbreviations,
// punctuation, quotes, brackets and runs of spaces, each an offset into the typed text: nothing
// typed is lost or copied, so the last steps can give back the typed spacing. MarkWhatStays marks
// on the tokens what never changes: the text in quotes, nested quotes too (but for quotes round
// the whole value, whose words are the value's), a legal form in capitals (ООО, ИП), numbers in
// figures and codes; the check of what stays refuses a form that changed one of them. It also
// marks the double quotes round a value, which are not printed (those of a name behind the words
// it names, предприятие "Заря", are), and gives the text steps 3 to 6 read: every run of spaces
// one space. A code glued in front of a word (1С-разработчик) is set aside, so that the words
// decline as they would without it. Kept from an earlier case of the same value, where it was.
StepEnd SplitAndMarkWhatStays(ValueInProgress& v)
{
    if (v.found == nullptr) {
        v.text = v.read->codes.empty() ? v.read->withCodes : v.read->text;
        return StepEnd::Next;
    }
    PhraseBeforeItsCase& found = *v.found;
    found.tokens = SplitIntoTokens(v.typed);
    found.withCodes = MarkWhatStays(v.typed, found.tokens);
    v.text = found.withCodes;
    if (v.valueType == ValueType::Phrase) {
        found.codes = SetAsideCodesInFront(v.text);
        if (!found.codes.empty())
            found.text = v.text;
    }
    v.split = true;
    return StepEnd::Next;
}

// Step 3. FindGroups (phrase_groups.cpp) finds the groups of words that decline together and what
// never changes between them, by its markers of a value's shapes, asked in the order of its
// lists. A value no shape takes is a head: a person's name, or a phrase whose head noun
// FindPhraseSplit finds; the words that agree with the head go with it, its complement (изделий
// из камня, по охране труда, a legal form, a name in quotes) stays, and a conjunction or a
// bracketed second name right behind the head opens a second group in the same case. Each group
// declines by one strategy, and a group that is a value of its own goes through the markers
// again. The head is read from the tagged lexicon first (ReadPhrase, phrase_readings.cpp): each
// word gets its readings (a word the lexicon lacks is a guess); a particle, a conjunction inside
// the phrase or a possessive that never changes stays (то же лицо, одно и то же); an adjective,
// participle, ordinal or determiner whose nominative agrees in gender and number with the next
// word's is a word in front of the head; the head is the first noun in the nominative that agrees
// with them, or an adjective or participle no agreeing word follows (руководящий группой: the
// word behind it, with no nominative agreeing, is its complement and stays). The rules decide
// where a word up to the head is a guess, a participle's object may follow (возглавляющий отдел),
// an adjective stands behind its noun (раздел второй), or the head is a person's name.
StepEnd FindTheGroups(ValueInProgress& v)
{
    v.group.MakeWith([&v] {
        return TakeGroups(v.text, {v.valueType, v.personGender, v.caseCode, v.animacy, v.sources});
    });
    return StepEnd::Next;
}

// Step 4. DecideAnimacyAndGender settles what a group declines as: a person's gender by the
// surname in front of initials, a place as a thing. Inside a phrase the head noun's animacy is
// decided once from one ordered list of sources (HeadAnimacy in phrase_animacy.cpp: the rows, the
// table of nouns, the dictionary's derived words, the lists of persons), and the words in front
// of it agree.
StepEnd DecideTheAnimacyAndGender(ValueInProgress& v)
{
    DecideAnimacyAndGender(*v.group);
    return StepEnd::Next;
}

// Step 5. InflectGroups declines each group by its strategy with the word steps of
// phrase_inflect.cpp and word_forms.cpp (DeclinePhrase, DeclineWordPreservingCase), the name
// rules and the places' rules. A word in front of a head the lexicon read takes the form of its
// lemma and tags in the head's gender, number and animacy (the accusative's animacy is step 4's),
// never one made from its ending; a noun the lexicon knows takes its own lemma's form. Every form
// still goes through the dictionary check. The sources (word file, dictionary, table of nouns,
// tagged lexicon) are taken once for the value and handed down these steps.
StepEnd InflectTheGroups(ValueInProgress& v)
{
    InflectGroups(*v.group);
    return StepEnd::Next;
}

// Step 6. CheckForms puts each group's words together, and keeps a value's form only where it
// keeps every typed word and figure (PrintedOrTyped), else prints it as typed; each word's form
// has already been checked against the dictionary (CheckedForm) in step 5, falling back to the
// typed word. The codes set aside in step 2 go back in front of their words.
StepEnd CheckTheForms(ValueInProgress& v)
{
    CheckForms(*v.group);
    if (!v.read->codes.empty())
        v.group->form = PutBackCodesInFront(v.group->form, v.read->codes, v.read->withCodes);
    return StepEnd::Next;
}

// KeepsWhatStays checks the whole form against step 2's marks: a form that changed what stays
// prints step 2's text.
StepEnd CheckWhatStays(ValueInProgress& v)
{
    if (!KeepsWhatStays(v.typed, v.read->tokens, v.group->form))
        v.group->form = v.read->withCodes;
    return StepEnd::Next;
}

// Step 7. Reassemble gives back the typed spacing (tabs, no-break spaces, runs of spaces); the
// capitals and punctuation are the typed ones already, as steps 5 and 6 keep them.
StepEnd ReassembleTheTypedSpacing(ValueInProgress& v)
{
    wxString form = Reassemble(v.typed, v.read->tokens, v.group->form);
    v.form.swap(form); // the strings have no move: a swap copies nothing
    return StepEnd::Next;
}

// Each typed ё of a word's stem back where a source that writes е for ё gave е.
StepEnd GiveBackTypedYo(ValueInProgress& v)
{
    if (v.read->typedYo)
        KeepTypedYo(v.typed, v.form);
    return StepEnd::Next;
}

// The whole value is checked once more against what was typed (its quotes that are not printed
// set aside): a form that changed more than the endings prints as typed. A whole shape caught
// first is checked too, its tokens found only where the check fails.
StepEnd CheckOnlyEndingsChanged(ValueInProgress& v)
{
    // A number word's form of another stem (полтора: полутора) is the word file's.
    const WordFileForms stemForms(v.sources);
    if (ChangesOnlyEndings(v.typed, View(v.form), &stemForms))
        return StepEnd::Next;
    if (v.read->tokens.empty()) {
        std::vector<Token> tokens = SplitIntoTokens(v.typed);
        MarkWhatStays(v.typed, tokens);
        v.form = PrintedOrTyped(PrintedTyped(v.typed, tokens), std::move(v.form), &stemForms);
    } else {
        v.form = PrintedOrTyped(PrintedTyped(v.typed, v.read->tokens), std::move(v.form),
                                &stemForms);
    }
    return StepEnd::Next;
}

// Behind a preposition that asks for the second prepositional (в, на, of the word file's class
// locative), the noun it governs takes it where the word file says it has one (в саду); the form
// is kept only where it changes no more than the endings.
StepEnd SecondPrepositional(ValueInProgress& v)
{
    if (v.caseCode != FieldCaseCode::Prepositional || v.valueType != ValueType::Phrase ||
        v.wordInFront.empty())
        return StepEnd::Next;
    std::optional<wxString> locative = LocativeForm(v.wordInFront, v.typed, v.form, v.sources);
    if (locative && ChangesOnlyEndings(v.typed, View(*locative)))
        v.form.swap(*locative);
    return StepEnd::Next;
}

struct NamedStep {
    const char* name;
    ValueStep step;
    bool onSettledForm; // runs behind a step that settled the whole form too
};

// The phrase's whole order.
constexpr NamedStep kValueSteps[] = {
    {"joined adjectives in front of one noun", CatchJoinedAdjectives, false},
    {"a name in capitals", CatchNameInCapitals, false},
    {"a shortened word glued to its name", CatchGluedShortening, false},
    {"a place's adjective with its tail", CatchPlaceLinkAdjective, false},
    {"a genitive among the head's adjectives", CatchGenitiveInsideAdjectives, false},
    {"1, 2: tokens and what stays", SplitAndMarkWhatStays, false},
    {"3: groups", FindTheGroups, false},
    {"4: animacy and gender", DecideTheAnimacyAndGender, false},
    {"5: inflection", InflectTheGroups, false},
    {"6: each group's form checked", CheckTheForms, false},
    {"6: what stays kept", CheckWhatStays, false},
    {"7: typed spacing", ReassembleTheTypedSpacing, false},
    {"typed ё", GiveBackTypedYo, false},
    {"only endings changed", CheckOnlyEndingsChanged, true},
    {"second prepositional", SecondPrepositional, true},
};

// The list's step `I` on the value, where the walk has not settled the form or the step runs on
// a settled form too. The step is taken from the list at compile time: it is called directly,
// and mostly inlined, rather than through a pointer for each step of each value.
template <std::size_t I> void WalkStep(ValueInProgress& v, bool& settled)
{
    constexpr NamedStep step = kValueSteps[I];
    if (!settled || step.onSettledForm)
        settled = step.step(v) == StepEnd::Settled || settled;
}

template <std::size_t... I> void WalkTheSteps(ValueInProgress& v, std::index_sequence<I...>)
{
    bool settled = false;
    (WalkStep<I>(v, settled), ...);
}

// Step 0, in front of the list: what no case changes, found for the phrase's first case and kept
// for the others; then the list's steps in order.
wxString DeclineValue(const wxString& value, ValueType valueType, NumberWordGender personGender,
                      FieldCaseCode caseCode, Animacy animacy, const DeclensionSources& sources,
                      std::wstring_view wordInFront)
{
    const std::wstring_view typed = Trimmed(View(value));
    // Without the lexicon the program ships (its file missing or damaged, told once) every form
    // would be a guess: the value is printed as typed.
    if (sources.LexiconRefused())
        return wxString(typed.data(), typed.size());
    KeptAnswers<std::shared_ptr<const PhraseBeforeItsCase>, 4>* kept = nullptr;
    std::shared_ptr<const PhraseBeforeItsCase> known;
    if (valueType == ValueType::Phrase) {
        kept = &KeptFor<KeptPhrasesBeforeTheirCase>(sources).answers;
        if (const auto* found = kept->Find(typed, sources))
            known = *found;
    }
    std::shared_ptr<PhraseBeforeItsCase> found; // found now, where it was not kept
    if (known == nullptr) {
        found = std::make_shared<PhraseBeforeItsCase>();
        if (valueType == ValueType::Phrase) {
            found->mayHoldCoordinatedAdjectives = MayHoldCoordinatedAdjectives(typed, sources);
            found->mayHoldANameInCapitals = MayHoldANameInCapitals(typed);
            found->mayHoldAGluedShortening = MayHoldAGluedShortening(typed);
            found->mayHoldAPlaceLinkTail = MayHoldAPlaceLinkTail(typed);
            found->mayHoldAGenitiveInsideAdjectives =
                MayHoldAGenitiveInsideAdjectives(typed, sources);
            found->typedYo = std::any_of(typed.begin(), typed.end(),
                                         [](wchar_t c) { return c == L'ё' || c == L'Ё'; });
        }
    }
    ValueInProgress v{typed,
                      valueType,
                      personGender,
                      caseCode,
                      animacy,
                      sources,
                      wordInFront,
                      known != nullptr ? known.get() : found.get(),
                      found.get(),
                      false,
                      {},
                      {},
                      {}};
    WalkTheSteps(v, std::make_index_sequence<std::size(kValueSteps)>());
    if (kept != nullptr && v.split)
        kept->Keep(typed, std::move(found), sources);
    wxString form; // the strings have no move: a swap copies nothing
    form.swap(v.form);
    return form;
}

} // namespace

} // namespace declension

using namespace declension;

wxString DeclineFieldValue(const wxString& value, ValueType valueType,
                           NumberWordGender personGender, FieldCaseCode caseCode, Animacy animacy)
{
    return DeclineValue(value, valueType, personGender, caseCode, animacy,
                        DeclensionSources::Installed(), {});
}

wxString DeclineFieldValue(const wxString& value, ValueType valueType,
                           NumberWordGender personGender, FieldCaseCode caseCode, Animacy animacy,
                           const DeclensionSources& sources)
{
    return DeclineValue(value, valueType, personGender, caseCode, animacy, sources, {});
}

wxString DeclineFieldValue(const wxString& value, ValueType valueType,
                           NumberWordGender personGender, FieldCaseCode caseCode, Animacy animacy,
                           std::wstring_view wordInFront)
{
    return DeclineValue(value, valueType, personGender, caseCode, animacy,
                        DeclensionSources::Installed(), wordInFront);
}

namespace declension {

namespace {

bool IsSeparator(wchar_t c)
{
    return IsWhiteSpace(c) || c == L'\u00a0' || c == L'\u202f';
}

TokenKind KindOfCharacter(wchar_t c)
{
    if (IsLetter(c))
        return TokenKind::Word;
    if (IsSeparator(c))
        return TokenKind::Space;
    if (c >= L'0' && c <= L'9')
        return TokenKind::Number;
    if (std::wstring_view(L"«»\"„“”").find(c) != std::wstring_view::npos)
        return TokenKind::Quote;
    if (std::wstring_view(L"()[]").find(c) != std::wstring_view::npos)
        return TokenKind::Bracket;
    return TokenKind::Punctuation;
}

// Where the token of `kind` that starts at `at` ends.
std::size_t EndOfToken(std::wstring_view typed, std::size_t at, TokenKind kind)
{
    std::size_t end = at + 1;
    if (kind == TokenKind::Word) {
        while (end < typed.size() && IsLetter(typed[end]))
            ++end;
    } else if (kind == TokenKind::Space) {
        while (end < typed.size() && IsSeparator(typed[end]))
            ++end;
    } else if (kind == TokenKind::Number) {
        // 1.5, 10,25: a dot or comma between figures is the number's.
        while (end < typed.size() &&
               (KindOfCharacter(typed[end]) == TokenKind::Number ||
                ((typed[end] == L'.' || typed[end] == L',') && end + 1 < typed.size() &&
                 KindOfCharacter(typed[end + 1]) == TokenKind::Number)))
            ++end;
    }
    return end;
}

// A word's kind by its letters and the dot behind it: one capital with its dot is an initial, a
// short lower-case word with its dot or a word of capitals an abbreviation.
Token WordToken(std::wstring_view typed, std::size_t start, std::size_t end)
{
    const std::wstring_view word = typed.substr(start, end - start);
    const bool dot = end < typed.size() && typed[end] == L'.';
    if (dot && word.size() == 1 && IsUpperLetter(word[0]))
        return {start, 2, TokenKind::Initial};
    if (dot && word.size() <= 5 && IsLowerLetter(word[0]))
        return {start, word.size() + 1, TokenKind::Abbreviation};
    if (word.size() >= 2 && std::all_of(word.begin(), word.end(), IsUpperLetter))
        return {start, word.size(), TokenKind::Abbreviation};
    return {start, word.size(), TokenKind::Word};
}

bool IsDigitOrLetter(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || IsLetter(c);
}

// Where a code that starts at `at` ends, letters and figures glued together (1С, 3D, Т2, 5G,
// Nokia3310), where the token of `kind` ending at `end` has a letter or a figure glued behind
// it; 0 where it has none. Figures with only small Russian letters behind them are a number
// with its ending typed without the hyphen (5ти, 2го): they stay a number and a word.
std::size_t EndOfCode(std::wstring_view typed, std::size_t at, std::size_t end, TokenKind kind)
{
    if ((kind != TokenKind::Word && kind != TokenKind::Number) || end >= typed.size() ||
        !IsDigitOrLetter(typed[end]))
        return 0;
    while (end < typed.size() && IsDigitOrLetter(typed[end]))
        ++end;
    std::size_t figures = at;
    while (figures < end && typed[figures] >= L'0' && typed[figures] <= L'9')
        ++figures;
    const bool numberWithEnding =
        kind == TokenKind::Number && std::all_of(typed.begin() + figures, typed.begin() + end,
                                                 [](wchar_t c) { return c >= L'а' && c <= L'я'; });
    return numberWithEnding ? 0 : end;
}

} // namespace

std::vector<Token> SplitIntoTokens(std::wstring_view typed)
{
    std::vector<Token> tokens;
    tokens.reserve(typed.size() / 4 + 2);
    for (std::size_t at = 0; at < typed.size();) {
        const TokenKind kind = KindOfCharacter(typed[at]);
        const std::size_t end = EndOfToken(typed, at, kind);
        if (const std::size_t code = EndOfCode(typed, at, end, kind); code > 0)
            tokens.push_back({at, code - at, TokenKind::Code});
        else
            tokens.push_back(kind == TokenKind::Word ? WordToken(typed, at, end)
                                                     : Token{at, end - at, kind});
        at = tokens.back().start + tokens.back().length;
    }
    return tokens;
}

namespace {

// A code's character: a figure or a letter (a code is letters and figures, 1С, 3D, SAP).
bool IsCodeCharacter(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || IsLetter(c);
}

bool IsLatinLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// Whether a word is a code that may stand in front of a noun: letters and figures with a figure
// (1С, 3D, B2B), capitals (SAP, IT, ИТ), or Latin letters in front of a hyphen (Instagram-);
// its letters capitals or Latin, so that a number with its ending typed glued (5ти) is none.
// Behind a space only a code with a figure or in Latin capitals is one: Russian capitals there
// are a legal form (ИП, ООО), which opens a name.
bool IsCodeInFront(std::wstring_view word, wchar_t glue)
{
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsCodeCharacter))
        return false;
    const bool figure =
        std::any_of(word.begin(), word.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    const bool letter = std::any_of(word.begin(), word.end(), IsLetter);
    const bool capitals = std::all_of(word.begin(), word.end(), [](wchar_t c) {
        return !IsLetter(c) || IsUpperLetter(c) || IsLatinLetter(c);
    });
    if (!letter || !capitals)
        return false;
    // A word in Latin letters joined to a noun by a hyphen is a brand or a name in front of it
    // (Instagram-аккаунт, Python-разработчик): it stays, the noun behind declines.
    const bool latinWord = word.size() >= 2 && std::all_of(word.begin(), word.end(), IsLatinLetter);
    if (figure || (glue == L'-' && latinWord))
        return true;
    const bool allCapitals =
        word.size() >= 2 && std::all_of(word.begin(), word.end(), IsUpperLetter);
    return allCapitals && (glue == L'-' || std::all_of(word.begin(), word.end(), IsLatinLetter));
}

} // namespace

std::vector<CodeInFront> SetAsideCodesInFront(wxString& text)
{
    std::vector<CodeInFront> codes;
    const std::wstring_view s = View(text);
    // A code has a Latin letter, or two capitals side by side, or a capital beside a figure (IT,
    // ИТ, 1С): a value of none (most are, a capital opening it or a name apart) has none.
    const auto capitalOrFigure = [](wchar_t c) {
        return (c >= L'0' && c <= L'9') || IsUpperLetter(c);
    };
    bool mayHoldACode = false;
    for (std::size_t i = 0; i < s.size() && !mayHoldACode; ++i) {
        // Lower-case Cyrillic letters and spaces, most of a value, open no code.
        if ((s[i] >= L'а' && s[i] <= L'я') || s[i] == L' ')
            continue;
        mayHoldACode = IsLatinLetter(s[i]) ||
                       (i + 1 < s.size() && capitalOrFigure(s[i]) && capitalOrFigure(s[i + 1]) &&
                        (IsUpperLetter(s[i]) || IsUpperLetter(s[i + 1])));
    }
    if (!mayHoldACode)
        return codes;
    wxString rest;
    std::size_t words = 0;
    std::size_t copied = 0;
    // The quotes in front of the word at `at`, counted as the words are passed.
    std::ptrdiff_t openAngles = 0;
    std::size_t straight = 0;
    std::size_t counted = 0;
    for (std::size_t at = 0; at < s.size();) {
        for (; counted < at; ++counted) {
            openAngles += s[counted] == L'«' ? 1 : s[counted] == L'»' ? -1 : 0;
            straight += s[counted] == L'"' ? 1 : 0;
        }
        std::size_t end = at;
        while (end < s.size() && IsCodeCharacter(s[end]))
            ++end;
        const bool quoted = openAngles != 0 || straight % 2 != 0;
        if (end + 1 < s.size() && (s[end] == L'-' || s[end] == L' ') && IsLowerLetter(s[end + 1]) &&
            !IsLatinLetter(s[end + 1]) && !quoted &&
            IsCodeInFront(s.substr(at, end - at), s[end])) {
            rest.append(s.data() + copied, at - copied);
            codes.push_back({words, wxString(s.data() + at, end + 1 - at)});
            copied = end + 1;
        }
        const std::size_t space = s.find(L' ', at);
        if (space == std::wstring_view::npos)
            break;
        if (space >= copied)
            ++words;
        at = space + 1;
    }
    if (codes.empty())
        return codes;
    rest.append(s.data() + copied, s.size() - copied);
    text.swap(rest);
    return codes;
}

wxString PutBackCodesInFront(const wxString& form, const std::vector<CodeInFront>& codes,
                             const wxString& typed)
{
    const std::wstring_view f = View(form);
    wxString result;
    result.reserve(form.length() + 16);
    std::size_t next = 0;
    std::size_t word = 0;
    for (std::size_t at = 0; at <= f.size(); ++word) {
        while (next < codes.size() && codes[next].word == word)
            result += codes[next++].code;
        const std::size_t space = std::min(f.find(L' ', at), f.size());
        result.append(f.data() + at, space - at);
        if (space == f.size())
            break;
        result += L' ';
        at = space + 1;
    }
    // A form of another number of words than the typed text cannot take its codes back.
    return next == codes.size() ? result : typed;
}

namespace {

// A run of spaces that is one plain space.
bool IsOneSpace(std::wstring_view typed, const Token& token)
{
    return token.length == 1 && typed[token.start] == L' ';
}

} // namespace

namespace {

// How a quote changes the depth of quotes: +1 where it opens, -1 where it closes (a straight
// quote opens where none is open).
int QuoteStep(wchar_t quote, bool& straightOpen, bool& lowOpen)
{
    if (quote == L'"') {
        straightOpen = !straightOpen;
        return straightOpen ? 1 : -1;
    }
    // “ opens an English quotation (“Вектор”) and closes one opened by „ („Вектор“).
    if (quote == L'„')
        lowOpen = true;
    if (quote == L'“' && lowOpen) {
        lowOpen = false;
        return -1;
    }
    return quote == L'«' || quote == L'„' || quote == L'“' ? 1 : -1;
}

// How many quotes stand round the whole value (0 or 1): their words decline as the value's,
// «генеральный директор».
int QuotesRoundTheValue(std::wstring_view typed, const std::vector<Token>& tokens)
{
    int depth = 0;
    bool straightOpen = false;
    bool lowOpen = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.dropped || token.kind != TokenKind::Quote)
            continue;
        depth += QuoteStep(typed[token.start], straightOpen, lowOpen);
        if (depth <= 0)
            return i + 1 == tokens.size() && tokens.front().kind == TokenKind::Quote ? 1 : 0;
    }
    return 0;
}

// Marks the text in quotes (nested quotes too, the quotes themselves with it), a legal form in
// capitals (ООО, ИП, АО), numbers in figures and codes: no step changes them.
void MarkQuotedTextFormsAndFigures(std::wstring_view typed, std::vector<Token>& tokens)
{
    const int round = QuotesRoundTheValue(typed, tokens);
    int depth = 0;
    bool straightOpen = false;
    bool lowOpen = false;
    for (Token& token : tokens) {
        if (token.dropped)
            continue;
        if (token.kind == TokenKind::Quote) {
            const int step = QuoteStep(typed[token.start], straightOpen, lowOpen);
            token.stays = std::max(depth, depth + step) > round;
            depth = std::max(depth + step, 0);
            continue;
        }
        const std::wstring_view chars = token.In(typed);
        token.stays = depth > round || token.kind == TokenKind::Number ||
                      token.kind == TokenKind::Code ||
                      (token.kind == TokenKind::Abbreviation && chars.size() <= 4 &&
                       IsUpperLetter(chars.back()));
    }
}

// A one-word name in quotes that ends the value behind adjectives alone (испанская «Барселона»)
// is the head they agree with, which step 3 may decline (испанской «Барселоны»): its quotes
// stay, its word is left to that step.
void LeaveAQuotedHeadToItsAdjectives(std::wstring_view typed, std::vector<Token>& tokens)
{
    // Most values hold no quote: they are asked nothing more.
    std::size_t i = 0;
    while (i < tokens.size() && tokens[i].kind != TokenKind::Quote)
        ++i;
    if (i == 0 || i + 2 >= tokens.size() || tokens[i + 1].kind != TokenKind::Word ||
        tokens[i + 2].kind != TokenKind::Quote || !tokens[i].stays)
        return;
    for (std::size_t after = i + 3; after < tokens.size(); ++after) {
        if (tokens[after].kind != TokenKind::Space && tokens[after].kind != TokenKind::Punctuation)
            return;
    }
    bool adjectives = false;
    for (std::size_t j = 0; j < i; ++j) {
        const Token& token = tokens[j];
        if (token.kind == TokenKind::Space)
            continue;
        const GenderCode gender =
            token.kind == TokenKind::Word ? AdjectiveGender(token.In(typed)) : GenderCode::Unset;
        if (gender == GenderCode::Unset || gender == GenderCode::Plural)
            return;
        adjectives = true;
    }
    if (adjectives)
        tokens[i + 1].stays = false;
}

} // namespace

wxString MarkWhatStays(std::wstring_view typed, std::vector<Token>& tokens)
{
    const bool quotesGo = !IsQuotedNameBehindWords(typed);
    bool asTyped = true;
    for (Token& token : tokens) {
        token.dropped = quotesGo && token.kind == TokenKind::Quote && typed[token.start] == L'"';
        asTyped = asTyped && !token.dropped &&
                  (token.kind != TokenKind::Space || IsOneSpace(typed, token));
    }
    MarkQuotedTextFormsAndFigures(typed, tokens);
    LeaveAQuotedHeadToItsAdjectives(typed, tokens);
    if (asTyped)
        return wxString(typed.data(), typed.size());
    wxString text;
    text.reserve(typed.size());
    for (const Token& token : tokens) {
        if (token.dropped)
            continue;
        if (token.kind != TokenKind::Space) {
            const std::wstring_view chars = token.In(typed);
            text.append(chars.data(), chars.size());
        } else if (!text.empty() && text.Last() != L' ') {
            text += L' ';
        }
    }
    if (!text.empty() && text.Last() == L' ')
        text.RemoveLast();
    return text;
}

wxString PrintedTyped(std::wstring_view typed, const std::vector<Token>& tokens)
{
    wxString printed;
    printed.reserve(typed.size());
    for (const Token& token : tokens) {
        if (!token.dropped) {
            const std::wstring_view chars = token.In(typed);
            printed.append(chars.data(), chars.size());
        }
    }
    return TrimWhiteSpace(printed);
}

namespace {

// The gender a surname in front of initials shows: its ending's (of any part of a double
// surname: Белова-Ким is a woman's), else a last letter -а, -я is a woman's.
NumberWordGender GenderOfSurnameBeforeInitials(std::wstring_view surname)
{
    const LowerWord lower(surname);
    const GenderCode shown = GenderOfSurnameEnding(lower.View());
    if (shown != GenderCode::Unset)
        return shown == GenderCode::Feminine ? NumberWordGender::Feminine
                                             : NumberWordGender::Masculine;
    return surname.ends_with(L'а') || surname.ends_with(L'я') ? NumberWordGender::Feminine
                                                              : NumberWordGender::Masculine;
}

void GiveGender(Group& group, NumberWordGender gender)
{
    group.request.gender = gender;
    for (Group& part : group.parts)
        GiveGender(part, gender);
}

} // namespace

void DecideAnimacyAndGender(Group& group)
{
    if (group.surnameEnd) {
        const wxString surname = TrimWhiteSpaceEnd(Slice(group.text, 0, *group.surnameEnd));
        GiveGender(group, GenderOfSurnameBeforeInitials(View(surname)));
    }
    if (group.strategy == Strategy::Place)
        group.request.animacy = Animacy::Inanimate; // a place is a thing, named as a person is
    for (Group& part : group.parts)
        DecideAnimacyAndGender(part);
}

namespace {

wxString FormByStrategy(const Group& group)
{
    const Request& r = group.request;
    switch (group.strategy) {
    case Strategy::Phrase:
        return DeclinePhrase(group.text, r.caseCode, r.valueType, r.animacy, r.sources);
    case Strategy::PersonName:
        return DeclinePersonNameWith(group.text, r.gender, r.caseCode, group.initialsSpace,
                                     r.sources);
    case Strategy::FullName:
        return DeclineFullNameWith(group.text, group.nameGender, r.caseCode, r.sources);
    case Strategy::Place:
        return DeclinePlacePhrase(group.text, r.caseCode, r.animacy, r.sources);
    case Strategy::LonePlace:
        return DeclinePlaceName(group.text, r.caseCode, r.sources);
    case Strategy::LoneSurname:
        return DeclineSurnameWith(group.text, group.nameGender, r.caseCode, r.sources);
    case Strategy::FirstName:
        return DeclineFirstNameWith(group.text, group.nameGender, r.caseCode, r.sources);
    case Strategy::Figure:
        return group.form;
    case Strategy::Parts:
    case Strategy::Stays:
        break;
    }
    return group.text;
}

} // namespace

void InflectGroups(Group& group)
{
    for (Group& part : group.parts)
        InflectGroups(part);
    if (group.strategy != Strategy::Parts) {
        wxString form = FormByStrategy(group);
        group.form.swap(form); // the strings have no move assignment: a swap copies nothing
    }
}

namespace {

// The characters from `begin` to `end` of a text.
std::wstring_view Between(const wxString& text, std::size_t begin, std::size_t end)
{
    return View(text).substr(begin, end - begin);
}

// A qualifier that follows its head's change (`previous`): as typed where the head is.
bool StaysWithItsHead(const Group& group, const Group& part, const Group* previous)
{
    return part.typedUnlessHeadChanged &&
           (previous == nullptr ||
            View(previous->form) == Between(group.text, previous->begin, previous->end));
}

void Append(wxString& out, std::wstring_view chars)
{
    out.append(chars.data(), chars.size());
}

} // namespace

namespace {

// Where `chars` stands in `printed` from `at` on as a whole token (no letter or figure glued
// to it), or npos.
std::size_t FindWhole(std::wstring_view printed, std::wstring_view chars, std::size_t at)
{
    const auto glued = [](wchar_t c) { return IsLetter(c) || (c >= L'0' && c <= L'9'); };
    for (std::size_t found = printed.find(chars, at); found != std::wstring_view::npos;
         found = printed.find(chars, found + 1)) {
        const std::size_t end = found + chars.size();
        if ((found == 0 || !glued(printed[found - 1]) || !glued(chars.front())) &&
            (end == printed.size() || !glued(printed[end]) || !glued(chars.back())))
            return found;
    }
    return std::wstring_view::npos;
}

} // namespace

bool KeepsWhatStays(std::wstring_view typed, const std::vector<Token>& tokens, const wxString& form)
{
    // A run of staying tokens typed without a space between them (Т2, «Вектор) is found as one:
    // its parts are glued to each other. Spaces are the step 7's to give back.
    const std::wstring_view printed = View(form);
    std::size_t at = 0;
    std::size_t runStart = 0;
    std::size_t runEnd = 0;
    const auto found = [&] {
        if (runEnd == runStart)
            return true;
        const std::size_t where = FindWhole(printed, typed.substr(runStart, runEnd - runStart), at);
        at = where + (runEnd - runStart);
        runStart = runEnd;
        return where != std::wstring_view::npos;
    };
    for (const Token& token : tokens) {
        if (!token.stays || token.kind == TokenKind::Space || token.start != runEnd) {
            if (!found())
                return false;
            runStart = runEnd = token.start + token.length;
            if (!token.stays || token.kind == TokenKind::Space)
                continue;
            runStart = token.start;
        }
        runEnd = token.start + token.length;
    }
    return found();
}

namespace {

// Whether a name of an adjective and a noun, each with its capital (Старая Русса, Нижний Ломов),
// was given the case in its adjective only: its noun, of an ending that declines (-а, -я, a
// consonant, -ь, -й), stayed as typed. Half a name declined is no right text.
bool DeclinesOnlyTheAdjective(std::wstring_view typed, std::wstring_view form,
                              const DeclensionSources& sources)
{
    // Two words parted by one space: most values are not, and are passed without a split.
    const auto twoWords =
        [](std::wstring_view text) -> std::optional<std::array<std::wstring_view, 2>> {
        const std::size_t space = text.find(L' ');
        if (space == 0 || space == std::wstring_view::npos || space + 1 == text.size() ||
            text.find(L' ', space + 1) != std::wstring_view::npos)
            return std::nullopt;
        return std::array{text.substr(0, space), text.substr(space + 1)};
    };
    if (typed.empty() || !IsUpperLetter(typed.front()))
        return false;
    const auto words = twoWords(typed);
    if (!words || !IsUpperLetter((*words)[1].front()))
        return false;
    const auto forms = twoWords(form);
    if (!forms || (*forms)[0] == (*words)[0] || (*forms)[1] != (*words)[1])
        return false;
    const wchar_t last = (*words)[1].back();
    const bool declinesByItsEnding =
        last >= L'а' && last <= L'я' &&
        std::wstring_view(L"еиоуыэю").find(last) == std::wstring_view::npos;
    return declinesByItsEnding &&
           AdjectiveGender(LowerText((*words)[0]).View(), sources) != GenderCode::Unset;
}

} // namespace

void CheckForms(Group& group)
{
    if (group.strategy == Strategy::Parts) {
        wxString form;
        form.reserve(group.text.length() + 8);
        std::size_t at = 0;
        const Group* previous = nullptr;
        for (Group& part : group.parts) {
            CheckForms(part);
            Append(form, Between(group.text, at, part.begin));
            if (StaysWithItsHead(group, part, previous))
                form += TrimWhiteSpace(Slice(group.text, part.begin, part.end - part.begin));
            else
                form += part.form;
            at = part.end;
            previous = &part;
        }
        Append(form, View(group.text).substr(at));
        group.form.swap(form);
    }
    // The form is copied only where it lost a typed word (the strings have no move). A person's
    // name the name rules declined is no place's adjective and noun: its surname in -ых stays
    // while the first name in -ий declines (Анатолия Седых).
    if (group.value && !KeepsEveryTypedWord(View(group.text), View(group.form)))
        group.form = PrintedOrTyped(group.text, group.form);
    else if (group.value && group.strategy != Strategy::FullName &&
             DeclinesOnlyTheAdjective(View(group.text), View(group.form), group.request.sources))
        group.form = group.text;
}

namespace {

// Whether the typed text parts its words by anything but single spaces (a tab, a no-break
// space, a run of spaces, a space beside a quote that went).
bool HasOtherSpacing(std::wstring_view typed, const std::vector<Token>& tokens)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if ((token.kind == TokenKind::Space && !IsOneSpace(typed, token)) ||
            (token.dropped && i > 0 && i + 1 < tokens.size()))
            return true;
    }
    return false;
}

// The typed separators, one for each space of the text step 2 gave.
std::vector<wxString> TypedSeparators(std::wstring_view typed, const std::vector<Token>& tokens)
{
    std::vector<wxString> separators;
    wxString pending;
    bool words = false;
    for (const Token& token : tokens) {
        if (token.dropped)
            continue;
        const std::wstring_view chars = token.In(typed);
        if (token.kind == TokenKind::Space) {
            pending.append(chars.data(), chars.size());
            continue;
        }
        if (words && !pending.empty())
            separators.push_back(pending);
        pending.clear();
        words = true;
    }
    return separators;
}

} // namespace

namespace {

// The form with the typed spacing where the typed text parts its words otherwise.
wxString WithTypedSpacing(std::wstring_view typed, const std::vector<Token>& tokens,
                          const wxString& form)
{
    const std::vector<wxString> separators = TypedSeparators(typed, tokens);
    if (std::all_of(separators.begin(), separators.end(),
                    [](const wxString& separator) { return separator == L" "; }))
        return form;
    if (static_cast<std::size_t>(form.Freq(L' ')) != separators.size())
        return PrintedOrTyped(PrintedTyped(typed, tokens), form); // the words changed in number
    wxString result;
    result.reserve(form.length() + separators.size());
    std::size_t next = 0;
    for (const wchar_t c : View(form)) {
        if (c == L' ')
            result += separators[next++];
        else
            result += c;
    }
    return PrintedOrTyped(PrintedTyped(typed, tokens), result);
}

} // namespace

wxString Reassemble(std::wstring_view typed, const std::vector<Token>& tokens, wxString& form)
{
    // The form is handed on, not copied, where the typed spacing is single spaces.
    wxString result;
    if (HasOtherSpacing(typed, tokens))
        result = WithTypedSpacing(typed, tokens, form);
    else
        result.swap(form);
    return result;
}

} // namespace declension
} // namespace varek
