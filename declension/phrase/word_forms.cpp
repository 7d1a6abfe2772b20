// A word's forms, one typed word at a time: the noun forms of the rows corrected by the table
// of nouns and the dictionary, compounds, pronouns, words taken whole, number words, each form
// checked against the dictionary and given the typed capitals (step 5 of phrase_pipeline.cpp
// asks them for each word of a group).

#include "declension/phrase/word_forms.h"
#include "declension/declension.h"
#include "declension/kept_answers.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/paradigms_phrase_words.h"
#include "declension/phrase/paradigms_places.h"
#include "declension/phrase/phrase_head.h"
#include "declension/phrase/phrase_readings.h"
#include "declension/phrase/places.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/words/known_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace declension {

namespace {
// The last letters of a nominative plural (-ы, -и, -а, -я).
constexpr auto kNominativePluralLast = Letters(L'ы', L'и', L'а', L'я');
// The vowels a first part of a compound that never changes ends in (кофе-, мини-, видео-).
constexpr auto kVowelsOfAFixedHead = Letters(L'е', L'и', L'о', L'у', L'ю', L'э');
constexpr auto kConsonantAndYotLetters =
    Letters(L'б', L'в', L'г', L'д', L'ж', L'з', L'й', L'к', L'л', L'м', L'н', L'п', L'р', L'с',
            L'т', L'ф', L'х', L'ц', L'ч', L'ш', L'щ');
} // namespace

namespace {

// Whether `declined` is a form of a word the dictionary spells out form by form with no endings
// of its own (a town's name: Елец, Ельца) on the stem of the genitive it lists: lacking the
// other cases (Ельцу, Ельцом) is no sign they are no words, and refusing them would print
// some cases declined and some as typed.
bool OfAStemTheDictionarySpellsOut(std::wstring_view typed, const wxString& declined,
                                   const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    if (!spelling || declined.length() < 3 ||
        !AnalyseWord(typed, sources).SpellingEntryWithoutEndings())
        return false;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString word(typed.data(), typed.size());
    const wxString genitive = DeclineWord(word, FieldCaseCode::Genitive, gender, animacy, sources);
    if (genitive == word || genitive.length() < 3 ||
        !AnalyseWord(View(genitive), sources).Spelled())
        return false;
    // The genitive's ending is one letter (-а, -я, -ы, -и); the other cases' one or two.
    const std::wstring_view stem = View(genitive).substr(0, genitive.length() - 1);
    return View(declined).starts_with(stem) && declined.length() <= stem.size() + 2 &&
           declined.length() > stem.size();
}

// The form to print of a typed word the rules declined, by the dictionary: of a noun in -ь the
// gender it knows, then another spelling or the typed word where the form is no word.
wxString CheckedForm(std::wstring_view typed, const wxString& declined, FieldCaseCode caseCode,
                     const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    if (!spelling)
        return declined;
    // A word the dictionary spells out form by form (ёж: ежа, ежом; клёст: клеста) has its ё
    // only under the stress, which its other cases move to the ending.
    if (typed.find(L'ё') != std::wstring_view::npos &&
        AnalyseWord(typed, sources).SpellingEntryWithoutEndings()) {
        wxString plain = declined;
        SpellYoAsYe(plain);
        if (plain != declined && !AnalyseWord(View(declined), sources).SpellingEntry() &&
            AnalyseWord(View(plain), sources).SpellingEntry())
            return plain;
    }
    if (std::optional<wxString> form = SoftSignGenderForm(typed, declined, caseCode, sources))
        return *form;
    wxString checked =
        AnalyseWord(typed, sources).CheckedForm(declined, caseCode, SpellingAlternative);
    if (checked != declined && View(checked) == typed &&
        OfAStemTheDictionarySpellsOut(typed, declined, sources))
        return declined;
    return checked;
}

} // namespace

// The form the dictionary lets print (CheckedForm), put in place of `declined`.
void CheckForm(std::wstring_view typed, wxString& declined, FieldCaseCode caseCode,
               const DeclensionSources& sources)
{
    wxString checked = CheckedForm(typed, declined, caseCode, sources);
    declined.swap(checked);
}

bool IsFixedCompoundHead(std::wstring_view lowerHead, const DeclensionSources& sources)
{
    return AnalyseWord(lowerHead, sources).IsOf(WordClass::FixedCompoundHead);
}

bool IsPersonOnlyHead(std::wstring_view lowerHead, const DeclensionSources& sources)
{
    return AnalyseWord(lowerHead, sources).IsOf(WordClass::PersonOnlyHead);
}

bool IsFixedPersonHead(std::wstring_view lowerHead, const DeclensionSources& sources)
{
    return AnalyseWord(lowerHead, sources).IsOf(WordClass::FixedPersonHead);
}

namespace {

// A noun in a stressed -ёж, -ёш (платёж, рубёж, ёрш) is stressed on the ending in its other
// cases, where the ё of its last syllable is е (платежа, ершом).
void SpellEndStress(const wxString& word, wxString& declined)
{
    const std::wstring_view w = View(word);
    if (w.size() < 2 || (w.back() != L'ж' && w.back() != L'ш') || declined == word)
        return;
    const std::size_t yo = w.rfind(L'ё');
    if (yo == std::wstring_view::npos ||
        w.find_first_of(kVowelButYoLetters.View(), yo + 1) != std::wstring_view::npos ||
        declined.length() <= yo || declined[yo] != L'ё')
        return;
    declined[yo] = L'е';
}

wxString DeclineNounForm(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                         Animacy& animacy, const DeclensionSources& sources,
                         bool typedInLowerCase = false);
bool TakeKnownNounForm(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                       Animacy& animacy, const DeclensionSources& sources, wxString& declined);

} // namespace

wxString DeclineNoun(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy, const DeclensionSources& sources)
{
    wxString declined = DeclineNounForm(word, caseCode, gender, animacy, sources);
    SpellEndStress(word, declined);
    return declined;
}

wxString DeclineNoun(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy)
{
    return DeclineNoun(word, caseCode, gender, animacy, DeclensionSources::Installed());
}

namespace {

// A noun the rows leave as typed without a gender: its form put in `declined`, by the
// е-spelling of a word with ё, else as a masculine, feminine or neuter noun no classifier knows;
// false where none of them declines it.
bool DeclineNounTheRowsMiss(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                            Animacy& animacy, wxString& declined, const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    if (spelling && word.Find(L'ё') != wxNOT_FOUND) {
        // The rows spell most words with е (нёбо as небо): the е-spelling's form, with the ё
        // back where the form keeps the typed letters (нёба), where the dictionary knows it.
        wxString plain = word;
        SpellYoAsYe(plain);
        Animacy plainAnimacy = animacy;
        GenderCode plainGender = GenderCode::Unset;
        wxString form = DeclineWord(plain, caseCode, plainGender, plainAnimacy, sources);
        for (std::size_t i = 0; i < std::min(form.length(), word.length()); ++i) {
            if (word[i] == L'ё' && form[i] == L'е' && Slice(form, 0, i) == Slice(word, 0, i))
                form[i] = L'ё';
        }
        if ((form != word || plainGender != GenderCode::Unset) &&
            AnalyseWord(View(form), sources).Spelled()) {
            gender = plainGender;
            animacy = plainAnimacy;
            declined.swap(form);
            return true;
        }
    }
    if (std::optional<wxString> form = DeclineUnknownMasculine(word, caseCode, animacy, sources)) {
        gender = GenderCode::Masculine;
        declined.swap(*form);
        return true;
    }
    if (!spelling)
        return false;
    if (std::optional<wxString> form = DeclineUnknownFeminine(word, caseCode, animacy, sources)) {
        gender = GenderCode::Feminine;
        declined.swap(*form);
        return true;
    }
    if (std::optional<wxString> form = DeclineUnknownNeuter(word, caseCode, sources)) {
        gender = GenderCode::Neuter;
        declined.swap(*form);
        return true;
    }
    return false;
}

// A word no source knows that the rows leave as typed, glued of a short first part and a noun
// the dictionaries know in the nominative singular (гордума, облдума: гор-, обл- and дума), is a
// compound of the kind a Russian body's short name is made as: it declines as its last noun
// does, in that noun's gender (гордумы, облдуме). The longest such noun of four letters or more
// decides; `declined` receives the form. False for any other word.
bool DeclineByItsLastNoun(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                          Animacy& animacy, wxString& declined, const DeclensionSources& sources)
{
    // The short parts glued in front of a body's noun are of two to seven letters (гор, губ,
    // мособл); a longer word is no such compound.
    constexpr std::size_t kShortestFirstPart = 2;
    constexpr std::size_t kLongestFirstParts = 7;
    constexpr std::size_t kShortestNoun = 4;
    constexpr std::size_t kLongestWord = 32;
    const std::wstring_view w = View(word);
    if (!sources.HasDictionaries() || w.size() < kShortestFirstPart + kShortestNoun ||
        w.size() > kLongestWord || !std::all_of(w.begin(), w.end(), IsLowerLetter) ||
        AnalyseWord(w, sources).InDictionaries())
        return false;
    for (std::size_t at = kShortestFirstPart;
         at <= kLongestFirstParts && at + kShortestNoun <= w.size(); ++at) {
        const std::wstring_view tail = w.substr(at);
        const WordParse& readings = AnalyseWord(tail, sources);
        if (!readings.InDictionaries())
            continue;
        if (std::none_of(readings.begin(), readings.end(), [](const WordReading& r) {
                return r.tags.part == PartOfSpeech::Noun &&
                       r.tags.number == GrammarNumber::Singular &&
                       r.tags.HasCase(GrammaticalCase::Nominative);
            }))
            return false;
        GenderCode tailGender = GenderCode::Unset;
        Animacy tailAnimacy = animacy;
        wxString form;
        if (!TakeKnownNounForm(wxString(tail.data(), tail.size()), caseCode, tailGender,
                               tailAnimacy, sources, form))
            return false;
        declined = wxString(w.data(), at) + form;
        gender = tailGender;
        animacy = tailAnimacy;
        return true;
    }
    return false;
}

// The noun's form, asked of the analysers in their order (word_analysis.h): a noun the
// dictionaries know takes their form and gender (TakeKnownNounForm); the ending rules decline
// only a word they do not know, or one whose readings give no single form.
wxString DeclineNounForm(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                         Animacy& animacy, const DeclensionSources& sources, bool typedInLowerCase)
{
    // A name (Любовь, Лев) is no common noun: a word lowered here may have been typed with a
    // capital, so a first name's spelling is looked up only where its caller knows it was typed
    // in lower case (любовь, надежда), and where the word file has no noun row of its own for
    // it (лев: льва).
    const bool common =
        !word.empty() && IsLowerLetter(word[0]) &&
        !((IsBuiltInFirstName(View(word), sources) || sources.KnowsFirstName(View(word))) &&
          (!typedInLowerCase ||
           AnalyseWord(View(word), sources).ClassRule(WordClass::ShortWord) != nullptr));
    if (common) {
        wxString known;
        if (TakeKnownNounForm(word, caseCode, gender, animacy, sources, known))
            return known;
        if (std::optional<wxString> agent = DeclineVerbAgentInL(word, caseCode, sources)) {
            gender = GenderCode::Masculine;
            animacy = Animacy::Animate;
            return *agent;
        }
    }
    const GenderCode before = gender;
    gender = GenderCode::Unset;
    wxString declined = DeclineWord(word, caseCode, gender, animacy, sources);
    const bool missed =
        declined == word && gender == GenderCode::Unset &&
        (DeclineByItsLastNoun(word, caseCode, gender, animacy, declined, sources) ||
         DeclineNounTheRowsMiss(word, caseCode, gender, animacy, declined, sources));
    if (!missed && gender == GenderCode::Unset)
        gender = before;
    return declined;
}

// The animacy the rows tell of a word, starting from `handed`.
Animacy RowsAnimacy(const wxString& word, Animacy handed, const DeclensionSources& sources)
{
    return AnalyseWord(View(word), sources).Rules(handed).animacy;
}

// The animacy of a noun the dictionaries know. Their readings do not weigh its senses (they
// hold тур, the aurochs, and not the tour; the table of nouns says a person), and neither does
// the table: the rows' animacy of the word stands, which the word's class corrects later
// (TakeAccusativeByWordClass). Without the table, or for a word it lacks, in the accusative,
// the dictionaries' own where every reading agrees (компрессор, выключатель are things,
// строгаль, геймер persons).
Animacy AnimacyOfAKnownWord(const wxString& word, const KnownWord& known, bool accusative,
                            Animacy handed, const DeclensionSources& sources)
{
    if (accusative && known.animacy &&
        (!sources.HasNounTable() || !AnalyseWord(View(word), sources).InNounTable())) {
        if (*known.animacy != Animacy::Animate && IsListedPersonNoun(View(word), sources))
            return Animacy::Animate;
        return *known.animacy;
    }
    return RowsAnimacy(word, handed, sources);
}

// A noun the dictionaries know (and no adjective too: рабочий) takes the form of its lemma and
// tags (свистка, ножом, строгалем) into `declined`, its gender and animacy (AnimacyOfAKnownWord,
// which chooses an accusative that is the nominative or the genitive). False where they do not
// know it as such a noun or their readings give no single form in the case asked.
bool TakeKnownNounForm(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                       Animacy& animacy, const DeclensionSources& sources, wxString& declined)
{
    if (!sources.HasDictionaries())
        return false;
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    // A probe (no case) and the nominative print the word as typed: only its gender and
    // animacy are read.
    const bool asTyped = c <= GrammaticalCase::Nominative || c > GrammaticalCase::Prepositional;
    std::optional<KnownWord> known =
        KnownWordForm(word, asTyped ? GrammaticalCase::Nominative : c, animacy, sources);
    if (!known || known->adjective || known->twoParts || !known->form || !known->gender ||
        *known->gender == GenderCode::Unset)
        return false;
    const Animacy own =
        AnimacyOfAKnownWord(word, *known, c == GrammaticalCase::Accusative, animacy, sources);
    if (c == GrammaticalCase::Accusative && known->animate) {
        known = KnownWordForm(
            word, own == Animacy::Animate ? GrammaticalCase::Genitive : GrammaticalCase::Nominative,
            own, sources);
        if (!known || !known->form)
            return false;
    }
    gender = *known->gender;
    animacy = own;
    if (asTyped)
        declined = word;
    else
        declined = sources.HasSpellingDictionary() ? WithTypedYo(View(word), *known->form, sources)
                                                   : WithYoInPlace(View(word), *known->form);
    return true;
}

// A dictionary noun the rows take for another declension than the dictionary holds it in
// (полоса as a plural, исток with a fleeting о) or leave as typed (петля, шампунь): its regular
// declension's form, where the dictionary knows all that declension's forms of it.
std::optional<wxString> RegularWhereTheRowsMiss(const wxString& lower, const wxString& declined,
                                                FieldCaseCode caseCode,
                                                const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (!spelling || c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return std::nullopt;
    // A value is mostly asked in several cases one after another: the verdicts on the last few
    // words are kept.
    struct Verdict {
        wxString word;
        bool rowsMiss = false;
    };
    struct Verdicts {
        std::array<Verdict, 8> verdicts;
        std::size_t next = 0;
    };
    Verdicts& kept = KeptFor<Verdicts>(sources);
    auto found = std::find_if(kept.verdicts.begin(), kept.verdicts.end(),
                              [&](const Verdict& v) { return v.word == lower; });
    if (found == kept.verdicts.end()) {
        found = kept.verdicts.begin() + static_cast<std::ptrdiff_t>(kept.next);
        kept.next = (kept.next + 1) % kept.verdicts.size();
        found->word = lower;
        found->rowsMiss = false;
        if (AnalyseWord(View(lower), sources).SpellingEntry()) {
            wxString genitive = declined;
            if (c != GrammaticalCase::Genitive) {
                GenderCode gender = GenderCode::Unset;
                Animacy animacy = Animacy::Inanimate;
                genitive = DeclineNoun(lower, FieldCaseCode::Genitive, gender, animacy, sources);
            }
            found->rowsMiss = genitive == lower || !AnalyseWord(View(genitive), sources).Spelled();
        }
    }
    if (!found->rowsMiss)
        return std::nullopt;
    return RegularDeclensionForm(View(lower), caseCode, sources);
}

} // namespace

wxString WithTypedYo(std::wstring_view typed, const wxString& form,
                     const DeclensionSources& sources)
{
    if (typed.find(L'ё') == std::wstring_view::npos || form.Find(L'ё') != wxNOT_FOUND)
        return form;
    const std::size_t same = std::min(typed.size(), form.length());
    wxString candidate = form;
    for (std::size_t i = 0; i < same; ++i) {
        if (typed[i] == L'ё' && candidate[i] == L'е')
            candidate[i] = L'ё';
    }
    if (candidate != form && AnalyseWord(View(candidate), sources).Spelled())
        return candidate;
    // The stress moved (сестёр): the one е the dictionary knows as ё.
    for (std::size_t i = 0; i < form.length(); ++i) {
        if (form[i] != L'е')
            continue;
        candidate = form;
        candidate[i] = L'ё';
        if (AnalyseWord(View(candidate), sources).Spelled())
            return candidate;
    }
    return form;
}

wxString WithTypedYo(std::wstring_view typed, const wxString& form)
{
    return WithTypedYo(typed, form, DeclensionSources::Installed());
}

namespace {

// A nominative plural the table of nouns holds, and no singular of that spelling (обмороки,
// укрытия, письма): its form in the case from the table, where the rows take some for other
// words (обморок, укрытию). The accusative is the genitive of persons, the nominative of things.
std::optional<wxString> PluralByNounTable(const wxString& lower, FieldCaseCode caseCode,
                                          GenderCode& gender, const DeclensionSources& sources)
{
    const bool nounTable = sources.HasNounTable();
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    // A nominative plural ends in -ы, -и, -а, -я: other words are told without a look-up.
    if (!nounTable || c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional ||
        lower.empty() || kNominativePluralLast.View().find(lower.Last()) == std::wstring_view::npos)
        return std::nullopt;
    const NounReadings readings = AnalyseWord(View(lower), sources).Nouns();
    if (readings.plural == NounAnimacy::Unknown || readings.singular != NounAnimacy::Unknown)
        return std::nullopt;
    const std::optional<PluralForms> forms = AnalyseWord(View(lower), sources).AsNominativePlural();
    if (!forms)
        return std::nullopt;
    const wxString* form = nullptr;
    switch (c) {
    case GrammaticalCase::Genitive:
        form = &forms->genitive;
        break;
    case GrammaticalCase::Dative:
        form = &forms->dative;
        break;
    case GrammaticalCase::Accusative: {
        // As the adjectives in front of it take it (новых дворников: the table's wiper is a
        // thing, the person's feminine makes it a person).
        const std::optional<bool> person = PersonByWordClass(View(lower), caseCode, sources);
        if (!person)
            return std::nullopt;
        form = *person ? &forms->genitive : &lower;
        break;
    }
    case GrammaticalCase::Instrumental:
        form = &forms->instrumental;
        break;
    default:
        form = &forms->prepositional;
        break;
    }
    gender = GenderCode::Plural;
    // The table's forms come from paradigms that now and then miss a stressed ending (борцев
    // for борцов): a form of the table no dictionary knows gives way to the tagged lexicon's
    // form of the case where that one is a word it knows.
    if (form != &lower && !AnalyseWord(View(*form), sources).InDictionaries()) {
        const GrammaticalCase printed =
            c == GrammaticalCase::Accusative ? GrammaticalCase::Genitive : c;
        const WordParse& parse = AnalyseWord(View(lower), sources);
        for (const WordReading& r : parse) {
            if (r.tags.part != PartOfSpeech::Noun || r.tags.number != GrammarNumber::Plural ||
                !r.tags.HasCase(GrammaticalCase::Nominative))
                continue;
            const std::optional<wxString> own = parse.FormOf(r, {printed, GrammarNumber::Plural});
            if (own && *own != *form && AnalyseWord(View(*own), sources).InDictionaries())
                return WithTypedYo(View(lower), *own, sources);
            break;
        }
    }
    return WithTypedYo(View(lower), *form, sources);
}

// A compound of two plurals the table of nouns holds (водители-экспедиторы, вагоны-рестораны):
// each part in the case, in the accusative as the first part's animacy makes it.
std::optional<wxString> PluralCompoundByNounTable(const wxString& lower, std::size_t hyphen,
                                                  FieldCaseCode caseCode,
                                                  const DeclensionSources& sources)
{
    const wxString head = Slice(lower, 0, hyphen);
    const wxString tail = Slice(lower, hyphen + 1);
    if (head.empty() || tail.empty() || tail.Find(L'-') != wxNOT_FOUND)
        return std::nullopt;
    FieldCaseCode asked = caseCode;
    if (ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative) {
        GenderCode gender = GenderCode::Unset;
        const std::optional<wxString> headForm = PluralByNounTable(head, caseCode, gender, sources);
        if (!headForm)
            return std::nullopt;
        if (*headForm == head) // things: the nominative, where the second part is a plural too
            return PluralByNounTable(tail, FieldCaseCode::Genitive, gender, sources)
                       ? std::optional(lower)
                       : std::nullopt;
        asked = FieldCaseCode::Genitive;
    }
    GenderCode gender = GenderCode::Unset;
    const std::optional<wxString> headForm = PluralByNounTable(head, asked, gender, sources);
    const std::optional<wxString> tailForm =
        headForm ? PluralByNounTable(tail, asked, gender, sources) : std::nullopt;
    if (!tailForm)
        return std::nullopt;
    return *headForm + L"-" + *tailForm;
}

// A name in -ия written with a capital that the dictionary does not know (Алания, Рутения) is a
// feminine singular, as the names of lands are, not a plural of a noun in -ие.
std::optional<wxString> ProperNameInIya(const wxString& lower, bool capital, FieldCaseCode caseCode,
                                        const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (!capital || !spelling || lower.length() < 4 || !View(lower).ends_with(IyaEnding()) ||
        AnalyseWord(View(lower), sources).Spelled() || c < GrammaticalCase::Genitive ||
        c > GrammaticalCase::Prepositional)
        return std::nullopt;
    // The endings of a land's name in -ия, in place of its -я (Колумбии, Колумбию, Колумбией).
    const std::wstring_view ending = FemininePlaceEndings(
        FemininePlaceRow::Iya)[static_cast<std::size_t>(c) -
                               static_cast<std::size_t>(GrammaticalCase::Genitive)];
    return Slice(lower, 0, lower.length() - 1) + wxString(ending.data(), ending.size());
}

// A noun in -ия no source knows that the rows read as a plural (игумения, ектения, диакония:
// as здания of здание) is the plural of a noun in -ие only where some source knows that noun;
// else it is a feminine singular, as a value names one thing or person: -ии, -ию, -ией.
std::optional<wxString> SingularInIyaOfNoKnownNoun(const wxString& lower, FieldCaseCode caseCode,
                                                   const DeclensionSources& sources)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const std::wstring_view word = View(lower);
    if (word.size() < 5 || !word.ends_with(IyaEnding()) || c < GrammaticalCase::Genitive ||
        c > GrammaticalCase::Prepositional)
        return std::nullopt;
    const WordParse& typed = AnalyseWord(word, sources);
    if (typed.InDictionaries())
        return std::nullopt;
    std::wstring singular(word.substr(0, word.size() - 1));
    singular.push_back(L'е');
    const WordParse& neuter = AnalyseWord(singular, sources);
    if (neuter.InDictionaries() || neuter.Spelled())
        return std::nullopt;
    const std::wstring_view ending = FemininePlaceEndings(
        FemininePlaceRow::Iya)[static_cast<std::size_t>(c) -
                               static_cast<std::size_t>(GrammaticalCase::Genitive)];
    return Slice(lower, 0, lower.length() - 1) + wxString(ending.data(), ending.size());
}

// A capitalised word in -ий that no dictionary has and the rows read as an adjective (Сергий,
// Евлогий, Власий as строгий, лисий) is a man's name in -ий: the adjectives of that ending are
// the dictionaries' words, and one of a surname's shape (-ский, -цкий) is not taken here. It
// declines as a noun in -ий, a person's (-ия, -ию, -ия, -ием, -ии).
std::optional<wxString> NameInIyTheRowsTakeForAnAdjective(const wxString& lower, bool capital,
                                                          FieldCaseCode caseCode,
                                                          const DeclensionSources& sources)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const std::wstring_view word = View(lower);
    if (!capital || word.size() < 5 || !word.ends_with(L"ий"sv) || c < GrammaticalCase::Genitive ||
        c > GrammaticalCase::Prepositional || HasSurnameEnding(word, sources) ||
        EndsInAnAdjectivesSuffixNoNameHas(word) || AnalyseWord(word, sources).InDictionaries())
        return std::nullopt;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Animate;
    if (!View(DeclineWord(lower, FieldCaseCode::Genitive, gender, animacy, sources))
             .ends_with(L"го"sv))
        return std::nullopt;
    static constexpr std::array<std::wstring_view, 5> kEndings = {L"ия", L"ию", L"ия", L"ием",
                                                                  L"ии"};
    const std::wstring_view ending =
        kEndings[static_cast<std::size_t>(c) - static_cast<std::size_t>(GrammaticalCase::Genitive)];
    return Slice(lower, 0, lower.length() - 2) + wxString(ending.data(), ending.size());
}

// The accusative of a noun whose animacy its class tells: a thing's is its nominative, a
// person's its genitive. A noun in -а, -я has an accusative of its own (книгу, судью), and a
// feminine in -ь, whose genitive is in -и, its nominative, a person's too (мать, дочь).
// `declined` is the form the rows gave and receives the one to print (no copy where it stays).
void TakeAccusativeByWordClass(const wxString& lowerWord, wxString& declined,
                               FieldCaseCode caseCode, GenderCode& gender,
                               const DeclensionSources& sources)
{
    const std::optional<bool> person = PersonByWordClass(View(lowerWord), caseCode, sources);
    const std::wstring_view word = View(lowerWord);
    if (!person || word.ends_with(L'а') || word.ends_with(L'я'))
        return;
    if (!*person) {
        declined = lowerWord;
        return;
    }
    if (declined != lowerWord && AnalyseWord(View(declined), sources).Spelled())
        return;
    // The genitive, in the gender the dictionary knows (свидетеля, not свидетели).
    Animacy animacy = Animacy::Animate;
    wxString genitive = DeclineNoun(lowerWord, FieldCaseCode::Genitive, gender, animacy, sources);
    genitive = genitive == lowerWord // a noun the rows miss (окунь): its genitive as the field's
                   ? DeclineWordPreservingCase(lowerWord, FieldCaseCode::Genitive, Animacy::Animate,
                                               FormCheck::Dictionary, sources)
                   : CheckedForm(View(lowerWord), genitive, FieldCaseCode::Genitive, sources);
    if (word.ends_with(L'ь') && View(genitive).ends_with(L'и'))
        return;
    declined.swap(genitive);
}

// Whether a word declines as a noun of one gender: it changes in the genitive and tells its
// gender.
bool DeclinesAsNounNow(std::wstring_view word, const DeclensionSources& sources)
{
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString text(word.data(), word.size());
    return DeclineNoun(text, FieldCaseCode::Genitive, gender, animacy, sources) != text &&
           (gender == GenderCode::Masculine || gender == GenderCode::Feminine ||
            gender == GenderCode::Neuter);
}

// A compound's parts are asked whether they decline as nouns by several of its steps, and again
// in each case its value is asked in: the last few answers are kept.
bool DeclinesAsNoun(std::wstring_view word, const DeclensionSources& sources)
{
    struct Declines {
        KeptAnswers<bool> answers;
    };
    return KeptFor<Declines>(sources).answers.Ask(
        word, sources, [&] { return DeclinesAsNounNow(word, sources); });
}

// Whether the dictionary, where one is installed, knows the genitive the rows give a word: a
// loan in a vowel it has no such form of never changes (сомелье-консультант).
bool HasGenitiveTheDictionaryKnows(std::wstring_view word, const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    if (!spelling)
        return true;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString genitive = DeclineNoun(wxString(word.data(), word.size()),
                                          FieldCaseCode::Genitive, gender, animacy, sources);
    return AnalyseWord(View(genitive), sources).Spelled();
}

// A compound of two nouns declines both (вагон-ресторан -> вагона-ресторана, кресло-кровать ->
// кресла-кровати, водитель-экспедитор), unless its first part is a fixed one (вице-, шеф-,
// интернет-, бизнес-), its second is an adjective (научно-технический) or does not decline
// (ток-шоу).
bool HasDecliningHead(std::wstring_view lower, std::size_t hyphen, const DeclensionSources& sources)
{
    const std::wstring_view head = lower.substr(0, hyphen);
    if (AnalyseWord(head, sources).IsOf(WordClass::DecliningCompoundHead))
        return true;
    const std::wstring_view tail = lower.substr(hyphen + 1);
    // An adjective's first part ends in its linking vowel: научно-технический, северо-западный.
    const bool adjective = (head.ends_with(L'о') || head.ends_with(L'е')) &&
                           AdjectiveGender(tail, sources) != GenderCode::Unset;
    // An adjective made of a two-part name (нарьян-марский of Нарьян-Мар) declines as one word;
    // a noun with an adjective of its own behind it (петропавловск-камчатский) declines both.
    // The dictionary knows the adjectives that stand on their own; without it, such a noun is
    // a town's name, which ends as towns' names do.
    if (AdjectiveGender(tail, sources) != GenderCode::Unset) {
        const bool spelling = sources.HasSpellingDictionary();
        if (spelling ? !AnalyseWord(tail, sources).Spelled() : !HasTownNameEnding(head, sources))
            return false;
    }
    if (AnalyseWord(head, sources).IsOf(WordClass::FixedPersonHead) || head.size() < 3 ||
        tail.find(L'-') != std::wstring_view::npos ||
        AnalyseWord(head, sources).IsOf(WordClass::FixedCompoundHead) || adjective)
        return false;
    return DeclinesAsNoun(head, sources) && DeclinesAsNoun(tail, sources);
}

// A masculine noun of a thing in front of a loan agent noun in -ер is what the agent works on,
// in the English order (офис-менеджер, контент-менеджер, сервис-инженер): it stays. A thing in
// apposition to an agent comes with other agents (завод-изготовитель, банк-кредитор,
// город-миллионер).
bool IsThingBeforeLoanAgent(std::wstring_view head, std::wstring_view tail,
                            const DeclensionSources& sources)
{
    if (tail.size() < 5 || !EndsWith(tail, L"ер"sv) || EndsWith(tail, L"онер"sv))
        return false;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString agent(tail.data(), tail.size());
    DeclineNoun(agent, FieldCaseCode::Genitive, gender, animacy, sources);
    if (animacy != Animacy::Animate)
        return false; // two things: вагон-контейнер
    gender = GenderCode::Unset;
    animacy = Animacy::Inanimate;
    const wxString text(head.data(), head.size());
    return DeclineNoun(text, FieldCaseCode::Genitive, gender, animacy, sources) != text &&
           gender == GenderCode::Masculine && animacy == Animacy::Inanimate;
}

// Whether a short first part is a noun in apposition with the noun behind it, which declines
// with it (кит-убийца, бал-маскарад, лук-порей, дом-музей, вор-рецидивист), rather than a
// clipped adjective (тур-агент, ген-директор, мед-сестра, жар-птица, сон-трава, тех-паспорт): a
// dictionary entry that declines into a dictionary form as a noun of the tail's gender and is
// no thing in front of a person (where clipped adjectives stand); a masculine person takes a
// person of common gender in -а (кит-убийца).
bool IsNounInApposition(std::wstring_view head, std::wstring_view tail,
                        const DeclensionSources& sources)
{
    if (!AnalyseWord(head, sources).SpellingEntry())
        return false;
    GenderCode headGender = GenderCode::Unset;
    GenderCode tailGender = GenderCode::Unset;
    Animacy headAnimacy = Animacy::Inanimate;
    Animacy tailAnimacy = Animacy::Inanimate;
    const wxString headText(head.data(), head.size());
    const wxString tailText(tail.data(), tail.size());
    const wxString headGenitive =
        DeclineNoun(headText, FieldCaseCode::Genitive, headGender, headAnimacy, sources);
    if (headGenitive == headText || !AnalyseWord(View(headGenitive), sources).Spelled() ||
        DeclineNoun(tailText, FieldCaseCode::Genitive, tailGender, tailAnimacy, sources) ==
            tailText ||
        (headAnimacy != Animacy::Animate && tailAnimacy == Animacy::Animate))
        return false;
    return headGender == tailGender ||
           (headGender == GenderCode::Masculine && headAnimacy == Animacy::Animate &&
            tailAnimacy == Animacy::Animate && tail.ends_with(L'а'));
}

// Whether the rows decline both parts as persons' nouns (сыродел-мастер, винодел-технолог): a
// person in front of a person stands in apposition to it and declines with it, where the
// dictionary does not know the first.
bool ArePersonsInApposition(std::wstring_view head, std::wstring_view tail,
                            const DeclensionSources& sources)
{
    for (const std::wstring_view part : {head, tail}) {
        GenderCode gender = GenderCode::Unset;
        Animacy animacy = Animacy::Inanimate;
        const wxString text(part.data(), part.size());
        if (DeclineNoun(text, FieldCaseCode::Genitive, gender, animacy, sources) == text ||
            animacy != Animacy::Animate)
            return false;
    }
    return true;
}

// Whether the lexicon reads a word as a man's or a trade's noun: its every noun reading in the
// nominative is animate and masculine. A word it lacks: by the rows.
bool IsMasculinePersonsNoun(std::wstring_view word, const DeclensionSources& sources)
{
    const WordReadings* readings = AnalyseWord(word, sources).Readings();
    if (readings == nullptr) {
        GenderCode gender = GenderCode::Unset;
        Animacy animacy = Animacy::Inanimate;
        const wxString text(word.data(), word.size());
        return DeclineNoun(text, FieldCaseCode::Genitive, gender, animacy, sources) != text &&
               animacy == Animacy::Animate && gender == GenderCode::Masculine;
    }
    bool any = false;
    for (const WordReading& r : *readings) {
        if (r.tags.part != PartOfSpeech::Noun || !r.tags.HasCase(GrammaticalCase::Nominative))
            continue;
        if (r.tags.animacy != GrammarAnimacy::Animate || r.tags.gender != GrammarGender::Masculine)
            return false;
        any = true;
    }
    return any;
}

// Whether the rows or the word's class take a word the lexicon lacks for a person (няня, тётя).
bool IsPersonByTheRules(std::wstring_view word, const DeclensionSources& sources)
{
    if (PersonByWordClass(word, FieldCaseCode::Accusative, sources).value_or(false))
        return true;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    DeclineNoun(wxString(word.data(), word.size()), FieldCaseCode::Genitive, gender, animacy,
                sources);
    return animacy == Animacy::Animate;
}

// A first part that names what a person does, glued to the person's noun in the English order
// (йога-инструктор, зумба-тренер, дзюдо-тренер): a word in -а, -я the lexicon has no noun in
// the nominative of (a loan it lacks, or another word's form: йога of йог), or a noun it knows
// as indeclinable. A noun it knows in the nominative stands in apposition and declines
// (фирма-поставщик, девушка-водитель), and so does a person the rows know (няня-воспитатель).
// Without the lexicon the rows decide.
bool IsActivityBeforeAPerson(std::wstring_view head, std::wstring_view tail,
                             const DeclensionSources& sources)
{
    if (!sources.HasDictionaries() || head.size() < 3 || !IsMasculinePersonsNoun(tail, sources))
        return false;
    const WordParse& parse = AnalyseWord(head, sources);
    const WordReadings* readings = parse.Readings();
    bool nominative = false;
    if (readings != nullptr) {
        // A thing's noun that is also the genitive of the man who does it names his activity
        // (йога: of йог), as the word in front of a person's noun.
        bool doersGenitive = false;
        bool thing = false;
        for (const WordReading& r : *readings) {
            const WordTags& tags = r.tags;
            doersGenitive = doersGenitive || (tags.part == PartOfSpeech::Noun &&
                                              tags.HasCase(GrammaticalCase::Genitive) &&
                                              tags.number == GrammarNumber::Singular &&
                                              tags.gender == GrammarGender::Masculine &&
                                              tags.animacy == GrammarAnimacy::Animate);
            thing = thing ||
                    (tags.part == PartOfSpeech::Noun && tags.HasCase(GrammaticalCase::Nominative) &&
                     tags.animacy == GrammarAnimacy::Inanimate);
        }
        if (doersGenitive && thing)
            return true;
        for (const WordReading& r : *readings) {
            if (r.tags.part != PartOfSpeech::Noun || !r.tags.HasCase(GrammaticalCase::Nominative))
                continue;
            nominative = true;
            const std::optional<wxString> genitive =
                parse.FormOf(r, {GrammaticalCase::Genitive, r.tags.number});
            const std::optional<wxString> own =
                parse.FormOf(r, {GrammaticalCase::Nominative, r.tags.number});
            if (genitive && own && *genitive == *own)
                return true; // indeclinable
        }
    }
    return !nominative && (head.back() == L'а' || head.back() == L'я') &&
           !IsPersonByTheRules(head, sources);
}

// Whether the dictionaries read a word as a noun in the nominative.
bool NominativeNounOf(const WordParse& word)
{
    return std::any_of(word.begin(), word.end(), [](const WordReading& r) {
        return r.tags.part == PartOfSpeech::Noun && r.tags.HasCase(GrammaticalCase::Nominative);
    });
}

// Whether the readings of a first part make it a qualifier of the noun behind it, which stays
// (теннис-корт, джаз-оркестр, регби-команда, кибер-атака): a noun the dictionaries know only in
// the singular, as a sport, a kind of music or a trade is (a noun in apposition names a thing
// or a person that can be counted: вагон-ресторан, инженер-технолог), a noun or adjective that
// never declines, or a word of the spelling dictionary they hold no noun of, which it spells
// without endings and with no genitive (онлайн, кибер). False where the readings cannot tell:
// the other steps decide (a first part no dictionary knows at all stays there too).
bool QualifiesByItsReadings(std::wstring_view head, std::wstring_view tail,
                            const DeclensionSources& sources)
{
    if (!sources.HasDictionaries() || head.size() < 3)
        return false;
    const WordParse& word = AnalyseWord(head, sources);
    if (AdjectiveGender(tail, sources) != GenderCode::Unset)
        return false; // a noun with its adjective (Петропавловск-Камчатский)
    if (word.Spelled() && !NominativeNounOf(word)) {
        // A word of the spelling dictionary they have no noun of: one it holds without endings
        // and with no genitive of its own never declines (онлайн, кибер).
        return word.SpellingEntryWithoutEndings() && !HasGenitiveTheDictionaryKnows(head, sources);
    }
    bool noun = false;
    for (const WordReading& r : word) {
        if (r.tags.part != PartOfSpeech::Noun || !r.tags.HasCase(GrammaticalCase::Nominative))
            continue;
        noun = true;
        const std::optional<wxString> own =
            word.FormOf(r, {GrammaticalCase::Nominative, r.tags.number});
        const std::optional<wxString> genitive =
            word.FormOf(r, {GrammaticalCase::Genitive, r.tags.number});
        if (own && genitive && *own == *genitive)
            return true; // never declines
        if (r.tags.number == GrammarNumber::Plural ||
            word.FormOf(r, {GrammaticalCase::Genitive, GrammarNumber::Plural}))
            return false; // a noun that counts: in apposition, or as the other steps tell
    }
    return noun;
}

// A first part that never changes in front of the noun it qualifies: a fixed rank or qualifier
// (вице-, шеф-, интернет-, бизнес-), or an indeclinable loan ending in a vowel (кафе-бар,
// шоу-программа, мини-отель, радио-час, эко-отель), which no noun rule declines. A declining
// noun in -о, -е (кресло-кровать) is no such part. Of a common noun (not a name), a clipped
// modifier stays too: a first part of three letters in a consonant that is no noun in
// apposition (тур-агент, ген-директор, мед-сестра), one the dictionary does not know
// (лайф-коуч), or one it writes solid with the noun behind it (строй-материал, as
// стройматериал).
bool IsFixedFirstPartNow(std::wstring_view head, std::wstring_view tail, bool commonNoun,
                         const DeclensionSources& sources)
{
    if (AnalyseWord(head, sources).IsOf(WordClass::FixedPersonHead) ||
        AnalyseWord(head, sources).IsOf(WordClass::FixedCompoundHead))
        return true;
    // A rank in front of another names one rank (капитан-лейтенант); in front of another noun
    // it declines with it (капитан-наставник).
    if (AnalyseWord(head, sources).IsOf(WordClass::Rank) &&
        AnalyseWord(tail, sources).IsOf(WordClass::Rank))
        return true;
    if (head.size() < 2)
        return false;
    if (commonNoun && QualifiesByItsReadings(head, tail, sources))
        return true;
    if (IsActivityBeforeAPerson(head, tail, sources))
        return true;
    if (kVowelsOfAFixedHead.View().find(head.back()) != std::wstring_view::npos)
        return !DeclinesAsNoun(head, sources) || !HasGenitiveTheDictionaryKnows(head, sources);
    if (!commonNoun || kConsonantAndYotLetters.View().find(head.back()) == std::wstring_view::npos)
        return false;
    if (IsThingBeforeLoanAgent(head, tail, sources))
        return true;
    // A long agent noun declines with the agent behind it, whether the dictionary has it or not
    // (электромонтажник-наладчик, аппаратчик-оператор).
    if (head.size() >= 7 && HasAgentSuffix(head, sources) && DeclinesAsNoun(head, sources) &&
        DeclinesAsNoun(tail, sources))
        return false;
    const bool spelling = sources.HasSpellingDictionary();
    if (!spelling)
        return head.size() <= 3;
    std::wstring solid(head);
    solid.append(tail);
    if (AnalyseWord(solid, sources).Spelled())
        return true;
    if (!AnalyseWord(head, sources).Spelled())
        return head.size() < 5 || !ArePersonsInApposition(head, tail, sources);
    return head.size() <= 3 && !IsNounInApposition(head, tail, sources);
}

// A compound is asked whether its first part is fixed in each case its value is asked in: the
// last few answers are kept, by the kind of noun and the two parts (the first has no hyphen).
bool IsFixedFirstPart(std::wstring_view head, std::wstring_view tail, bool commonNoun,
                      const DeclensionSources& sources)
{
    struct FixedParts {
        KeptAnswers<bool> answers;
        std::wstring asked;
    };
    FixedParts& kept = KeptFor<FixedParts>(sources);
    kept.asked.assign(1, commonNoun ? L'c' : L'n');
    kept.asked.append(head);
    kept.asked += L'-';
    kept.asked.append(tail);
    if (const bool* fixed = kept.answers.Find(kept.asked, sources))
        return *fixed;
    // The answer may ask again with other words before it is kept.
    const std::wstring key = kept.asked;
    const bool fixed = IsFixedFirstPartNow(head, tail, commonNoun, sources);
    KeptFor<FixedParts>(sources).answers.Keep(key, fixed, sources);
    return fixed;
}

} // namespace

bool IsPronounPrefix(std::wstring_view lower, std::size_t hyphen, const DeclensionSources& sources)
{
    return AnalyseWord(lower.substr(0, hyphen), sources).IsOf(WordClass::PronounPrefix);
}

bool IsPronounSuffix(std::wstring_view lower, std::size_t hyphen, const DeclensionSources& sources)
{
    return AnalyseWord(lower.substr(hyphen + 1), sources).IsOf(WordClass::PronounSuffix);
}

namespace {

// A pronoun of the table in a field case, with -то, -либо, -нибудь behind it or кое- in front
// kept (чьего-то); nullopt for other words.
std::optional<wxString> DeclineDeterminer(std::wstring_view lower, FieldCaseCode caseCode,
                                          Animacy animacy, const DeclensionSources& sources)
{
    // The pronouns start with these letters; any other word is told at once.
    if (lower.size() < 2 ||
        kDeterminerFirstLetters.View().find(lower[0]) == std::wstring_view::npos)
        return std::nullopt;
    std::wstring_view prefix;
    std::wstring_view suffix;
    std::wstring_view base = lower;
    if (const std::size_t hyphen = base.find(L'-');
        hyphen != std::wstring_view::npos &&
        AnalyseWord(base.substr(0, hyphen), sources).IsOf(WordClass::PronounPrefix)) {
        prefix = base.substr(0, hyphen + 1);
        base.remove_prefix(hyphen + 1);
    }
    if (const std::size_t hyphen = base.rfind(L'-');
        hyphen != std::wstring_view::npos && hyphen > 0 &&
        AnalyseWord(base.substr(hyphen + 1), sources).IsOf(WordClass::PronounSuffix)) {
        suffix = base.substr(hyphen);
        base.remove_suffix(suffix.size());
    }
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return std::nullopt;
    wxString form;
    if (const std::optional<std::wstring_view> own =
            AnalyseWord(base, sources).ClassForm(WordClass::Determiner, c)) {
        // The pronouns that agree with a noun without an adjective's endings (этот, наш, весь,
        // чей); the accusative the lexicon gives is a thing's, a person's of the masculine and
        // the plural is the genitive.
        const bool asGenitive = c == GrammaticalCase::Accusative && animacy == Animacy::Animate &&
                                *own == base && !base.ends_with(L'о') && !base.ends_with(L'ё');
        const std::wstring_view f =
            asGenitive ? *AnalyseWord(base, sources)
                              .ClassForm(WordClass::Determiner, GrammaticalCase::Genitive)
                       : *own;
        form = wxString(f.data(), f.size());
    } else if (!suffix.empty() || !prefix.empty()) {
        // какой-либо, кое-какие: the adjective in front of the particle declines as one.
        if (AdjectiveGender(base, sources) == GenderCode::Unset)
            return std::nullopt;
        GenderCode gender = GenderCode::Unset;
        Animacy cell = animacy;
        form = DeclineWord(wxString(base.data(), base.size()), caseCode, gender, cell, sources);
    } else {
        return std::nullopt;
    }
    return wxString(prefix.data(), prefix.size()) + form + wxString(suffix.data(), suffix.size());
}

// The declined form, which is lower case, with the typed word's capitals: its first letter
// raised, the letters of a word typed with capitals (IT-директор, DevOps-инженер,
// iOS-разработчик) where the form keeps them, and the capital of each part of a name
// (Южно-Сахалинска, Петропавловска-Камчатского).
void GiveTypedCapitals(const wxString& trimmed, const wxString& lower, wxString& form)
{
    const std::wstring_view typed = View(trimmed);
    if (form.empty() || typed.size() < 2)
        return;
    if (IsUpperLetter(typed.front()))
        form[0] = ToUpperChar(form[0]);
    if (std::any_of(typed.begin(), typed.end(), IsUpperLetter)) {
        const std::size_t common = std::min(form.length(), lower.length());
        for (std::size_t i = 0; i < common && ToLowerChar(form[i]) == lower[i]; ++i)
            form[i] = trimmed[i];
    }
    for (std::size_t t = typed.find(L'-'), f = View(form).find(L'-');
         t != std::wstring_view::npos && f != std::wstring_view::npos && t + 1 < typed.size() &&
         f + 1 < form.length();
         t = typed.find(L'-', t + 1), f = View(form).find(L'-', f + 1)) {
        if (IsUpperLetter(typed[t + 1]))
            form[f + 1] = ToUpperChar(form[f + 1]);
    }
}

// A word that is no single lower-case word: in capitals (ГЕНЕРАЛЬНЫЙ, declined in capitals
// where the dictionary has it; an abbreviation such as ООО, ЕГРЮЛ, ГОСТ stays), ending in a dot
// or a capital (stays), or two words joined by a slash, alternatives in one case
// (менеджера/консультанта). nullopt for a word to decline as it is.
std::optional<wxString> DeclineWordAsAWhole(const wxString& trimmed, FieldCaseCode caseCode,
                                            Animacy animacy, FormCheck check,
                                            const DeclensionSources& sources)
{
    const std::wstring_view view = View(trimmed);
    if (view.size() >= 5 && check == FormCheck::Dictionary &&
        std::all_of(view.begin(), view.end(), IsUpperLetter)) {
        const bool spelling = sources.HasSpellingDictionary();
        const wxString lower = ToLower(trimmed);
        if (!spelling || !AnalyseWord(View(lower), sources).Spelled())
            return trimmed;
        return ToUpper(DeclineWordPreservingCase(lower, caseCode, animacy, check, sources));
    }
    // A word without a vowel is an abbreviation in lower case (пгт, рп, мкр): it stays.
    if (view.size() < 2 || view.back() == L'.' || IsUpperLetter(view.back()) ||
        std::none_of(view.begin(), view.end(), [](wchar_t c) {
            return kVowelLetters.View().find(ToLowerChar(c)) != std::wstring_view::npos;
        }))
        return trimmed;
    // A place on a river or sea (Ростов-на-Дону, Франкфурт-на-Майне): only its first word
    // declines.
    if (IsUpperLetter(view.front()) && view.find(L'-') != std::wstring_view::npos) {
        const wxString lower = ToLower(trimmed);
        for (std::size_t at = View(lower).find(L'-'); at != std::wstring_view::npos;
             at = View(lower).find(L'-', at + 1)) {
            const std::size_t linkEnd = View(lower).find(L'-', at + 1);
            if (at < 2 || linkEnd == std::wstring_view::npos ||
                !AnalyseWord(View(lower).substr(at + 1, linkEnd - at - 1), sources)
                     .IsOf(WordClass::PlaceLink))
                continue;
            const std::optional<wxString> place =
                DeclinePlaceNamedAsASurname(view.substr(0, at), caseCode);
            return (place ? *place
                          : DeclineWordPreservingCase(Slice(trimmed, 0, at), caseCode, animacy,
                                                      check, sources)) +
                   Slice(trimmed, at);
        }
    }
    const std::size_t slash = view.find(L'/');
    if (slash == std::wstring_view::npos)
        return std::nullopt;
    const auto isWord = [](std::wstring_view part) {
        return part.size() >= 3 && std::all_of(part.begin(), part.end(),
                                               [](wchar_t c) { return IsLetter(c) || c == L'-'; });
    };
    if (!isWord(view.substr(0, slash)) || !isWord(view.substr(slash + 1)))
        return trimmed;
    return DeclineWordPreservingCase(Slice(trimmed, 0, slash), caseCode, animacy, check, sources) +
           L"/" +
           DeclineWordPreservingCase(Slice(trimmed, slash + 1), caseCode, animacy, check, sources);
}

// A noun behind a first part that stays (шеф-повар, кафе-бар, шоу-программа): the noun declines
// as the word it is on its own, and is checked as one. The compound as typed where the noun stays.
wxString DeclineBehindFixedFirstPart(const wxString& lower, std::size_t hyphen,
                                     FieldCaseCode caseCode, Animacy animacy, FormCheck check,
                                     const DeclensionSources& sources)
{
    const std::wstring_view tailView = View(lower).substr(hyphen + 1);
    const wxString tail = Slice(lower, hyphen + 1);
    // Behind экс-, вице-, and as the -мен of a loan, the noun is a person's: its accusative is
    // the genitive (экс-коуча, шоу-мена).
    const bool person =
        (AnalyseWord(View(lower).substr(0, hyphen), sources).IsOf(WordClass::PersonOnlyHead) &&
         AdjectiveGender(tailView, sources) == GenderCode::Unset) ||
        IsLoanManNoun(View(lower), sources);
    const bool asGenitive = person && ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative;
    GenderCode gender = GenderCode::Unset;
    Animacy cell = person ? Animacy::Animate : animacy;
    wxString tailForm =
        DeclineNoun(tail, asGenitive ? FieldCaseCode::Genitive : caseCode, gender, cell, sources);
    if (asGenitive) {
        if (check == FormCheck::Dictionary)
            CheckForm(tailView, tailForm, FieldCaseCode::Genitive, sources);
    } else if (check == FormCheck::Dictionary) {
        TakeAccusativeByWordClass(tail, tailForm, caseCode, gender, sources);
        CheckForm(tailView, tailForm, caseCode, sources);
    }
    if (tailForm == tail)
        return lower;
    return Slice(lower, 0, hyphen + 1) + tailForm;
}

// A compound of two nouns (вагон-ресторан, водитель-экспедитор): both decline, and the first
// noun is the head, whose animacy is the compound's (a завод-изготовитель is a thing, a
// водитель-экспедитор a person).
wxString DeclineBothNouns(const wxString& lower, std::size_t hyphen, FieldCaseCode caseCode,
                          Animacy animacy, const DeclensionSources& sources)
{
    const bool accusative = ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative;
    GenderCode gender = GenderCode::Unset;
    Animacy headAnimacy = animacy;
    const wxString headWord = Slice(lower, 0, hyphen);
    wxString head = DeclineNoun(headWord, caseCode, gender, headAnimacy, sources);
    // The head's class, where it tells, over the rows (роман-газету: a роман is a thing).
    if (const std::optional<bool> person = PersonByWordClass(View(headWord), caseCode, sources)) {
        headAnimacy = AnimacyOf(*person);
        TakeAccusativeByWordClass(headWord, head, caseCode, gender, sources);
    }
    Animacy tailAnimacy = headAnimacy;
    GenderCode tailGender = GenderCode::Unset;
    const wxString tail = Slice(lower, hyphen + 1);
    wxString tailForm = DeclineNoun(tail, caseCode, tailGender, tailAnimacy, sources);
    // A person behind a thing keeps the thing's accusative: the nominative where a person's is
    // the genitive (завод-изготовитель), the form of its own in -у, -ю (страну-участницу).
    if (accusative && headAnimacy != Animacy::Animate && tailAnimacy == Animacy::Animate) {
        GenderCode genitiveGender = GenderCode::Unset;
        Animacy genitiveAnimacy = Animacy::Animate;
        if (tailForm ==
            DeclineNoun(tail, FieldCaseCode::Genitive, genitiveGender, genitiveAnimacy, sources))
            tailForm = tail;
    } else if (accusative && headAnimacy == Animacy::Animate && tailForm == tail &&
               tailGender == GenderCode::Masculine) {
        // A masculine noun behind a person names that person (муж-тиран -> мужа-тирана).
        tailForm = DeclineNoun(tail, FieldCaseCode::Genitive, tailGender, tailAnimacy, sources);
    }
    return head + L"-" + tailForm;
}

// Whether a noun behind a hyphen never changes (вагон-кафе, юбка-мини, автомобиль-такси): a word
// of the file's classes that never change, a noun the tagged lexicon knows whose genitive is its
// nominative or an adjective that never changes (макси), or, where it knows no such word, a word
// in a vowel the dictionary holds as an entry without endings, else one the file has as a first
// part that never changes. A word in a loan's vowel no source knows at all is a loan too.
bool NeverChangesBehindAHyphen(std::wstring_view tail, const DeclensionSources& sources)
{
    const WordParse& analysis = AnalyseWord(tail, sources);
    if (analysis.IsOf(WordClass::NounThatNeverChanges) ||
        analysis.IsOf(WordClass::PersonThatNeverChanges))
        return true;
    if (tail.size() < 3)
        return false;
    const bool unknown = !analysis.InDictionaries() && !analysis.InNounTable() &&
                         kUnchangingLoanEndLetters.Has(tail.back()) &&
                         std::all_of(tail.begin(), tail.end(), IsLowerLetter);
    if (sources.HasDictionaries()) {
        if (const WordReadings* readings = analysis.Readings()) {
            // A noun, or an adjective that never changes (миди, макси), in the nominative; a
            // noun's plural is no reading of a part behind a noun (фри, the plural of фря, in
            // картофель-фри).
            bool read = false;
            for (const WordReading& r : *readings) {
                if ((r.tags.part != PartOfSpeech::Noun && r.tags.part != PartOfSpeech::Adjective) ||
                    !r.tags.HasCase(GrammaticalCase::Nominative) ||
                    (r.tags.part == PartOfSpeech::Noun && r.tags.number == GrammarNumber::Plural))
                    continue;
                read = true;
                const std::optional<wxString> genitive =
                    analysis.FormOf(r, {GrammaticalCase::Genitive, r.tags.number, r.tags.gender});
                if (!genitive || !IsTyped(*genitive, tail))
                    return false;
            }
            if (read)
                return true;
        }
    }
    if (kVowelLetters.View().find(tail.back()) == std::wstring_view::npos)
        return false;
    if (sources.HasSpellingDictionary()) {
        if (AnalyseWord(tail, sources).SpellingEntryWithoutEndings())
            return true;
        return unknown && !AnalyseWord(tail, sources).Spelled();
    }
    return AnalyseWord(tail, sources).IsOf(WordClass::FixedCompoundHead) || unknown;
}

// A compound of three nouns or more, each in apposition to the one in front of it as two nouns
// are (инженер-технолог-конструктор, врач-педиатр-неонатолог): each declines as the first does
// with it. nullopt where a pair of them is no such compound.
std::optional<wxString> DeclineEveryNoun(const wxString& lower, FieldCaseCode caseCode,
                                         Animacy animacy, FormCheck check,
                                         const DeclensionSources& sources)
{
    const std::wstring_view text = View(lower);
    std::vector<std::wstring_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t hyphen = text.find(L'-', at);
        parts.push_back(
            text.substr(at, hyphen == std::wstring_view::npos ? text.npos : hyphen - at));
        if (hyphen == std::wstring_view::npos)
            break;
        at = hyphen + 1;
    }
    const auto pair = [&](std::size_t first, std::size_t second) {
        wxString two(parts[first].data(), parts[first].size());
        two += L'-';
        two.append(parts[second].data(), parts[second].size());
        return two;
    };
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const wxString two = pair(i, i + 1);
        if (parts[i].size() < 3 || parts[i + 1].size() < 3 ||
            IsFixedFirstPart(parts[i], parts[i + 1], check == FormCheck::Dictionary, sources) ||
            !HasDecliningHead(View(two), parts[i].size(), sources))
            return std::nullopt;
    }
    wxString form = DeclineBothNouns(pair(0, 1), parts[0].size(), caseCode, animacy, sources);
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const wxString two =
            DeclineBothNouns(pair(0, i), parts[0].size(), caseCode, animacy, sources);
        form += Slice(two, two.find(L'-'));
    }
    return form;
}

// A word with a hyphen that declines as a compound: its own forms where the dictionaries know it
// whole, two plurals the table of nouns holds, a noun
// behind a first part that stays, a noun in front of one that never changes, two nouns or more.
// `form` receives the form; returns false where the word is no such compound. `checked` tells a
// form whose parts were checked already.
bool DeclineCompound(const wxString& lower, std::size_t hyphen, FieldCaseCode caseCode,
                     Animacy animacy, FormCheck check, wxString& form, bool& checked,
                     const DeclensionSources& sources)
{
    const std::wstring_view tail = View(lower).substr(hyphen + 1);
    if (check == FormCheck::Dictionary) {
        // A compound the dictionaries know whole (генерал-майор, штаб-квартира, рок-группа)
        // declines by its own forms: they tell which of its parts change.
        GenderCode gender = GenderCode::Unset;
        Animacy own = animacy;
        if (TakeKnownNounForm(lower, caseCode, gender, own, sources, form)) {
            checked = true;
            return true;
        }
        if (std::optional<wxString> plurals =
                PluralCompoundByNounTable(lower, hyphen, caseCode, sources)) {
            form = *plurals; // a dictionary's forms, checked as a compound would be
            return true;
        }
    }
    if (tail.size() >= 2 && tail.find(L'-') == std::wstring_view::npos &&
        IsFixedFirstPart(View(lower).substr(0, hyphen), tail, check == FormCheck::Dictionary,
                         sources)) {
        // Behind it a word that never changes (пальто-беж, веб-кафе) leaves the whole as typed.
        form = NeverChangesBehindAHyphen(tail, sources)
                   ? lower
                   : DeclineBehindFixedFirstPart(lower, hyphen, caseCode, animacy, check, sources);
        checked = true;
        return true;
    }
    if (tail.find(L'-') != std::wstring_view::npos) {
        std::optional<wxString> every = DeclineEveryNoun(lower, caseCode, animacy, check, sources);
        if (every)
            form.swap(*every);
        return every.has_value();
    }
    if (tail.size() >= 2 && NeverChangesBehindAHyphen(tail, sources) && hyphen >= 3) {
        // The noun in front declines, as in front of a noun that does; the one behind stays. In
        // front of a word that never changes, one that does not decline as a noun either
        // (пальто-беж) leaves the whole as typed.
        if (!DeclinesAsNoun(View(lower).substr(0, hyphen), sources)) {
            form = lower;
            return true;
        }
        const wxString both = DeclineBothNouns(lower, hyphen, caseCode, animacy, sources);
        form = Slice(both, 0, both.find(L'-')) + Slice(lower, hyphen);
        return true;
    }
    if (HasDecliningHead(View(lower), hyphen, sources)) {
        form = DeclineBothNouns(lower, hyphen, caseCode, animacy, sources);
        return true;
    }
    return false;
}

// A word that is no compound, by the rows, then, with the dictionary, by the table of nouns (a
// plural's form from it is a dictionary's: `checked`), by the regular declension where the rows
// miss, as the name of a land in -ия, and with the accusative its class tells.
void DeclineSingleWord(const wxString& lower, bool capital, FieldCaseCode caseCode, Animacy animacy,
                       FormCheck check, wxString& form, bool& checked,
                       const DeclensionSources& sources)
{
    GenderCode gender = GenderCode::Unset;
    Animacy cell = animacy;
    // A possessive adjective the lexicon knows (козий, волчья, лисьи) takes the form of its
    // lemma and tags, in the animacy of its noun; the rows take its soft sign for a stem's.
    // Their nominatives end in -ий, -ья, -ье, -ьи: other words are told without a look-up.
    const std::wstring_view view = View(lower);
    const bool possessiveShape =
        view.size() > 3 && (view.ends_with(L"ий"sv) || view[view.size() - 2] == L'ь');
    if (std::optional<KnownWord> known =
            possessiveShape ? KnownWordForm(lower, ToGrammaticalCase(caseCode), cell, sources)
                            : std::nullopt;
        known && known->form && known->possessive && !known->twoParts) {
        form.swap(*known->form);
        checked = true;
        return;
    }
    if (View(lower).ends_with(L"ся"sv) &&
        AdjectiveGender(View(lower), sources) != GenderCode::Unset) {
        // A reflexive participle declines as the participle before its -ся ("подписавшегося").
        form = DeclineWord(Slice(lower, 0, lower.length() - 2), caseCode, gender, cell, sources) +
               L"ся";
        return;
    }
    if (std::optional<wxString> name =
            NameInIyTheRowsTakeForAnAdjective(lower, capital, caseCode, sources)) {
        form.swap(*name);
        checked = true;
        return;
    }
    // A word typed in lower case that is also a first name is the common noun (DeclineNounForm).
    wxString declined = DeclineNounForm(lower, caseCode, gender, cell, sources, !capital);
    if (gender == GenderCode::Plural) {
        if (std::optional<wxString> singular =
                SingularInIyaOfNoKnownNoun(lower, caseCode, sources)) {
            declined.swap(*singular);
            gender = GenderCode::Feminine;
        }
    }
    SpellEndStress(lower, declined);
    form.swap(declined); // no copy: the strings have no move assignment
    if (check != FormCheck::Dictionary)
        return;
    if (std::optional<wxString> plural = PluralByNounTable(lower, caseCode, gender, sources)) {
        form.swap(*plural);
        checked = true;
        return;
    }
    if (std::optional<wxString> regular = RegularWhereTheRowsMiss(lower, form, caseCode, sources))
        form.swap(*regular);
    else if (std::optional<wxString> name = ProperNameInIya(lower, capital, caseCode, sources))
        form.swap(*name);
    TakeAccusativeByWordClass(lower, form, caseCode, gender, sources);
}

// Whether the spelling dictionary holds a name in a loan's vowel as a word without endings
// (Карло, Осло), one that never changes, and no tagged lexicon says otherwise. It holds some
// words of a consonant so too that do change (шатёр): those the rows decline.
bool IsANameThatNeverChanges(std::wstring_view lower, const DeclensionSources& sources)
{
    return !lower.empty() && kUnchangingLoanEndLetters.Has(lower.back()) &&
           sources.HasSpellingDictionary() &&
           AnalyseWord(lower, sources).SpellingEntryWithoutEndings() &&
           !AnalyseWord(lower, sources).InDictionaries();
}

// Whether a name, or a part of a hyphenated one (Тулуз-Лотрек), that no source knows loses a
// vowel in its form that no rule of a name's drops: such a form is no word. A name, or a part,
// the spelling dictionary holds without endings (Монте-Карло) changed is no word of it either.
bool DropsAFleetingVowelOfAnUnknownPart(std::wstring_view lower, std::wstring_view form,
                                        const DeclensionSources& sources)
{
    if (DropsAFleetingVowelOfAnUnknownName(lower, form, sources) ||
        (lower != form && IsANameThatNeverChanges(lower, sources)))
        return true;
    if (std::count(lower.begin(), lower.end(), L'-') != std::count(form.begin(), form.end(), L'-'))
        return false;
    for (std::size_t at = 0, formAt = 0; at < lower.size() && formAt < form.size();) {
        const std::size_t end = std::min(lower.find(L'-', at), lower.size());
        const std::size_t formEnd = std::min(form.find(L'-', formAt), form.size());
        const std::wstring_view part = lower.substr(at, end - at);
        const std::wstring_view partForm = form.substr(formAt, formEnd - formAt);
        if ((at > 0 || end < lower.size()) &&
            (DropsAFleetingVowelOfAnUnknownName(part, partForm, sources) ||
             (part != partForm && IsANameThatNeverChanges(part, sources))))
            return true;
        at = end + 1;
        formAt = formEnd + 1;
    }
    return false;
}

} // namespace

namespace {

// Whether the dictionaries read a word as a noun in the genitive or the instrumental singular
// and as no noun's nominative singular: a plural's nominative may be read too (главы), but a
// singular's makes the compound a noun of its own that declines (замглавком: главком, whose
// form главком of главк is no matter).
bool ReadsAsAGenitiveOrInstrumental(std::wstring_view lower, const DeclensionSources& sources)
{
    const WordParse& readings = AnalyseWord(lower, sources);
    const auto singular = [](const WordReading& r, GrammaticalCase c) {
        return r.tags.part == PartOfSpeech::Noun && r.tags.number == GrammarNumber::Singular &&
               r.tags.HasCase(c);
    };
    return readings.InDictionaries() &&
           std::none_of(readings.begin(), readings.end(),
                        [&](const WordReading& r) {
                            return singular(r, GrammaticalCase::Nominative);
                        }) &&
           std::any_of(readings.begin(), readings.end(), [&](const WordReading& r) {
               return singular(r, GrammaticalCase::Genitive) ||
                      singular(r, GrammaticalCase::Instrumental);
           });
}

} // namespace

// A post's short first part glued to the noun it governs (замглавы, замглавврача, завцентра,
// завлабораторией, помдиректора): the first part names a person (зам, зав, пом: a person-only
// head), and the rest is a noun in the genitive or the instrumental singular, or ends in one
// (замгендиректора: директора). Such a word never changes. A word the dictionaries read as
// another word's form (завтрака: завтрак; заварки) is no such post, whatever its rest; one
// they read as a word of its own (замглавы) is, where its rest says so.
bool IsGluedPost(std::wstring_view lower, const DeclensionSources& sources)
{
    constexpr std::size_t kShortestRest = 3;
    if (!sources.HasDictionaries() || lower.size() < 3 + kShortestRest)
        return false;
    std::size_t restAt = 0;
    for (std::size_t at = 2; at + kShortestRest <= lower.size() && at <= 4 && restAt == 0; ++at)
        if (IsPersonOnlyHead(lower.substr(0, at), sources))
            restAt = at;
    if (restAt == 0 || !std::all_of(lower.begin(), lower.end(), IsLowerLetter))
        return false;
    const WordParse& whole = AnalyseWord(lower, sources);
    if (whole.InDictionaries()) {
        // A dictionary's noun that never changes (замглавы); one whose genitive is another form
        // is a word of its own that only begins like a post (помада: помады, not пом + ада).
        // The rest is asked first: most words that begin so (заместитель) end in no genitive.
        if (!ReadsAsAGenitiveOrInstrumental(lower.substr(restAt), sources))
            return false;
        return std::all_of(whole.begin(), whole.end(), [&](const WordReading& r) {
            if (r.tags.part != PartOfSpeech::Noun)
                return false;
            const std::optional<wxString> lemma = whole.FormOf(r, {GrammaticalCase::Nominative});
            if (!lemma || View(*lemma) != lower)
                return false;
            const std::optional<wxString> genitive =
                whole.FormOf(r, {GrammaticalCase::Genitive, r.tags.number});
            return !genitive || View(*genitive) == lower;
        });
    }
    for (std::size_t at = restAt; at + kShortestRest <= lower.size(); ++at) {
        if (AnalyseWord(lower.substr(at), sources).InDictionaries())
            return ReadsAsAGenitiveOrInstrumental(lower.substr(at), sources);
    }
    return false;
}

// Whether a word no dictionary knows ends, behind a first part of two letters or more, in a
// known noun's singular form of an oblique case (замначальника, замкомандира, помрежиссёра,
// завкафедрой): its first part governs that noun, and the compound never changes. The longest
// known ending decides; one that may be a nominative or a plural (Волгоград: оград; девелопер:
// опер) tells nothing, but behind a post's short first part it does (замглавы: IsGluedPost).
bool EndsInAGovernedNoun(std::wstring_view lower, const DeclensionSources& sources)
{
    if (IsGluedPost(lower, sources))
        return true;
    if (!sources.HasDictionaries() || lower.size() < 6 ||
        AnalyseWord(lower, sources).InDictionaries())
        return false;
    for (std::size_t at = 2; at + 4 <= lower.size(); ++at) {
        const WordParse& tail = AnalyseWord(lower.substr(at), sources);
        if (!tail.InDictionaries())
            continue;
        bool oblique = false;
        for (const WordReading& r : tail) {
            if (r.tags.gramCase == 0 || r.tags.HasCase(GrammaticalCase::Nominative) ||
                r.tags.number == GrammarNumber::Plural)
                return false;
            oblique = oblique || r.tags.part == PartOfSpeech::Noun;
        }
        return oblique;
    }
    return false;
}

namespace {

// A word taken as it is: a compound as its parts say, any other word by the rows corrected by
// the table of nouns and the dictionary; checked, and given the typed capitals. The form is
// built in the string returned (one return: no copy of it on the way out).
wxString DeclineLowerWord(const wxString& trimmed, const wxString& lower, bool capital,
                          FieldCaseCode caseCode, Animacy animacy, FormCheck check,
                          const DeclensionSources& sources)
{
    wxString declined;
    bool checked = false;
    const std::size_t hyphen = View(lower).find(L'-');
    if (hyphen == std::wstring_view::npos ||
        !DeclineCompound(lower, hyphen, caseCode, animacy, check, declined, checked, sources))
        DeclineSingleWord(lower, capital, caseCode, animacy, check, declined, checked, sources);
    if ((capital && DropsAFleetingVowelOfAnUnknownPart(View(lower), View(declined), sources)) ||
        (declined != lower && EndsInAGovernedNoun(View(lower), sources)))
        declined = lower;
    if (!checked && check == FormCheck::Dictionary)
        CheckForm(View(lower), declined, caseCode, sources);
    if (declined == lower)
        declined = trimmed;
    else
        GiveTypedCapitals(trimmed, lower, declined);
    return declined;
}

} // namespace

} // namespace declension

// The steps of one typed word, in order: a word that is no single lower-case word (capitals, a
// final dot, a slash, a place on a river) is taken whole; a pronoun takes its own forms; a
// compound declines as its parts say; any other word declines by the rows, corrected by the
// table of nouns and the dictionary. The form is then checked against the dictionary (a form
// that is no word, of a word that is one, reads as a broken program: another spelling of it by
// sound, else the typed word, reads as a slip at worst) and given the typed capitals.
wxString DeclineWordPreservingCase(const wxString& word, FieldCaseCode caseCode, Animacy animacy,
                                   FormCheck check, const DeclensionSources& sources)
{
    // A word comes untrimmed only where a caller cut it out of a longer text: no copy otherwise.
    const bool untrimmed = !word.empty() && (IsWhiteSpace(word[0]) || IsWhiteSpace(word.Last()));
    const wxString trimmedCopy = untrimmed ? TrimWhiteSpace(word) : wxString();
    const wxString& trimmed = untrimmed ? trimmedCopy : word;
    if (std::optional<wxString> whole =
            DeclineWordAsAWhole(trimmed, caseCode, animacy, check, sources))
        return *whole;
    const bool capital = IsUpperLetter(View(trimmed).front());
    const LowerText lowered(View(trimmed)); // lowered on the stack, then copied once
    const wxString lower(lowered.View().data(), lowered.View().size());
    if (std::optional<wxString> determiner =
            check == FormCheck::Dictionary
                ? DeclineDeterminer(View(lower), caseCode, animacy, sources)
                : std::nullopt) {
        if (capital && !determiner->empty())
            (*determiner)[0] = ToUpperChar((*determiner)[0]);
        return *determiner;
    }
    return DeclineLowerWord(trimmed, lower, capital, caseCode, animacy, check, sources);
}

wxString DeclineWordPreservingCase(const wxString& word, FieldCaseCode caseCode, Animacy animacy,
                                   FormCheck check)
{
    return DeclineWordPreservingCase(word, caseCode, animacy, check,
                                     DeclensionSources::Installed());
}

wxString DeclineNumeralWord(const wxString& word, FieldCaseCode caseCode)
{
    return DeclineNumeralWord(word, caseCode, DeclensionSources::Installed());
}

wxString DeclineNumeralWord(const wxString& word, FieldCaseCode caseCode,
                            const DeclensionSources& sources)
{
    const wxString trimmed = TrimWhiteSpaceEnd(word);
    const std::wstring_view w = View(trimmed);
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    // Irregular number words, compared whole; the accusative of a number is its nominative (the
    // things numbers count in fields are inanimate), apart from "одна" and "тысяча".
    if (const std::optional<std::wstring_view> form =
            AnalyseWord(w, sources).ClassForm(WordClass::Numeral, c))
        return wxString(form->data(), form->size());
    // Hundreds in -ьсот, the teens and tens in -цать, the tens in -ьдесят.
    const std::wstring_view ending = AnalyseWord(w, sources).ClassEnding(WordClass::NumeralEnding);
    if (ending.empty())
        return word;
    if (c == GrammaticalCase::Nominative || c == GrammaticalCase::Accusative ||
        c > GrammaticalCase::Prepositional)
        return trimmed;
    const std::wstring_view form =
        *AnalyseWord(ending, sources).ClassForm(WordClass::NumeralEnding, c);
    wxString result(w.data(), w.size() - ending.size());
    result.append(form.data(), form.size());
    return result;
}

std::optional<wxString> DeclinePlaceNamedAsASurname(std::wstring_view word, FieldCaseCode caseCode)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional || word.size() < 4 ||
        !IsUpperLetter(word[0]) || !IsLowerLetter(word.back()) ||
        std::none_of(TownAsSurnameEndings().begin(), TownAsSurnameEndings().end(),
                     [word](std::wstring_view e) { return word.ends_with(e); }))
        return std::nullopt;
    const std::wstring_view ending =
        TownAsSurnameCaseEndings()[static_cast<std::size_t>(c) -
                                   static_cast<std::size_t>(GrammaticalCase::Genitive)];
    wxString form(word.data(), word.size());
    form.append(ending.data(), ending.size());
    return form;
}

} // namespace varek
