// A person's name at the end of a phrase (step 3 of phrase_pipeline.cpp): the shapes a name is
// written in, and whether it stands in apposition to the words in front of it.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/kept_answers.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/phrase_head.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/phrase/places.h"
#include "declension/phrase/word_forms.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace declension {

namespace {

// A word of a person's name: a capital, then letters or hyphens (Петров-Водкин, ИВАНОВ); a
// word of three capitals or fewer is an abbreviation (ИП, РФ, КФХ), no name.
bool IsNameWord(std::wstring_view w)
{
    if (w.size() < 2 || !IsUpperLetter(w[0]) || w.back() == L'-')
        return false;
    bool allCapitals = true;
    for (const wchar_t c : w.substr(1)) {
        if (c != L'-' && !IsLetter(c))
            return false;
        allCapitals = allCapitals && (c == L'-' || IsUpperLetter(c));
    }
    return !(allCapitals && w.size() <= 3);
}

// Initials: "И.", "И.И.", "Вл.".
bool IsInitialsWord(std::wstring_view w)
{
    if (w.size() < 2 || w.back() != L'.')
        return false;
    for (std::size_t start = 0; start < w.size();) {
        const std::size_t dot = w.find(L'.', start);
        if (dot == start || dot - start > 2 || !IsUpperLetter(w[start]))
            return false;
        start = dot + 1;
    }
    return true;
}

// Where the surname starts behind one or two initials glued to it (И.И.Сидоров, А.Петрова);
// 0 for a word of no such shape.
std::size_t GluedInitialsEnd(std::wstring_view w)
{
    std::size_t at = 0;
    for (int initials = 0;
         initials < 2 && at + 2 < w.size() && IsUpperLetter(w[at]) && w[at + 1] == L'.'; ++initials)
        at += 2;
    return at > 0 && IsNameWord(w.substr(at)) ? at : 0;
}

// A patronymic in the nominative (Иванович, Ильич, Петровна, Ильинична) or the word after a
// father's name (оглы, кызы); a patronymic in another case (Ивановича, Петровны) is none.
bool IsNominativePatronymic(std::wstring_view w)
{
    if (!IsNameWord(w))
        return false;
    const wxString lower = ToLower(wxString(w.data(), w.size()));
    const std::wstring_view l = View(lower);
    return l.size() >= 4 && PatronymicEndingOf(l) != nullptr;
}

// Whether a lower-case word has a surname's shape: an ending only surnames have, a possessive's
// (Фомин, Фомина), or the tagged lexicon reads a surname.
bool HasSurnameShape(std::wstring_view lower, const NameFacts& facts,
                     const DeclensionSources& sources)
{
    return facts.surname || HasSurnameEnding(lower, sources) || HasPossessiveSurnameEnding(lower);
}

// A word with capitals that a source knows as a first name, whatever else it spells (Роман,
// Вера): two such words alone are a person's name.
bool IsKnownFirstName(std::wstring_view w, const DeclensionSources& sources)
{
    const wxString lower = ToLower(wxString(w.data(), w.size()));
    return NameFactsOf(View(lower), sources).firstName;
}

// Whether the tagged lexicon reads a lower-case word as no common word and no adjective's
// ending tells one: a name it may lack (Ашот, Полина). Without the lexicon no word is.
bool IsNoCommonWord(std::wstring_view lower, const NameFacts& facts,
                    const DeclensionSources& sources)
{
    return sources.HasDictionaries() && !facts.commonWord &&
           AdjectiveGender(lower, sources) == GenderCode::Unset;
}

// Whether a lower-case word reads as a genitive: the tagged lexicon has a genitive reading of it
// (Финансов, Ленина, Гоголя); a word it lacks ends as one: -а, -я after a consonant
// (Росреестра), -ы (Госдумы), -ов, -ев (a plural's).
bool ReadsAsAGenitive(std::wstring_view lower, const NameFacts& facts)
{
    if (facts.known)
        return facts.genitive;
    if (lower.size() < 4)
        return false;
    const wchar_t last = lower.back();
    const wchar_t before = lower[lower.size() - 2];
    return ((last == L'а' || last == L'я') && kConsonantLetters.Has(before)) || last == L'ы' ||
           (last == L'в' && (before == L'о' || before == L'е'));
}

// Whether a capitalised word behind a common noun is that noun's complement, not a surname
// behind a first name: the lexicon knows the first word as a common noun and no first name
// (Управление, Министерство, Фонд; not Роман), and the second reads as a genitive (Росреестра,
// Финансов, Ленина), is a place's or a body's name, or would take no ending as a surname
// (Сколково). A first name that spells a noun is one where a first-name source knows it (Том).
bool IsComplementOfACommonNoun(std::wstring_view a, std::wstring_view b,
                               const DeclensionSources& sources)
{
    const wxString lowerA = ToLower(wxString(a.data(), a.size()));
    const NameFacts factsA = NameFactsOf(View(lowerA), sources);
    if (!factsA.commonNoun || factsA.firstName)
        return false;
    const wxString lowerB = ToLower(wxString(b.data(), b.size()));
    const NameFacts factsB = NameFactsOf(View(lowerB), sources);
    return !factsB.firstName &&
           (ReadsAsAGenitive(View(lowerB), factsB) || factsB.otherProper ||
            ChooseSurnamePattern(View(lowerB), true, sources) == NamePatternId::NotDeclined);
}

// Two words with capitals that are a person's first name and surname, in either order: a known
// first name with a surname's shape (Анна Петрова, Иванов Иван); a first name that is no common
// word with any name (Олег Сорока, Иван Ворона: the surname spells a noun); a surname's shape
// with a word that is no common word (Ашот Мкртчян, Аветисян Полина: the first name no source
// lists).
bool IsFirstNameAndSurname(std::wstring_view a, std::wstring_view b,
                           const DeclensionSources& sources)
{
    const wxString lowerA = ToLower(wxString(a.data(), a.size()));
    const wxString lowerB = ToLower(wxString(b.data(), b.size()));
    const NameFacts factsA = NameFactsOf(View(lowerA), sources);
    const NameFacts factsB = NameFactsOf(View(lowerB), sources);
    const bool surnameA = HasSurnameShape(View(lowerA), factsA, sources);
    const bool surnameB = HasSurnameShape(View(lowerB), factsB, sources);
    if ((factsA.firstName && surnameB) || (surnameA && factsB.firstName))
        return true;
    if ((factsA.firstName && !factsA.commonWord) || (factsB.firstName && !factsB.commonWord))
        return true;
    if ((surnameA && IsNoCommonWord(View(lowerB), factsB, sources)) ||
        (surnameB && IsNoCommonWord(View(lowerA), factsA, sources)))
        return true;
    // A woman's first name in -а, -я that no source knows, beside a foreign surname that never
    // changes, neither a common word in the nominative nor a place's (Ангела Меркель: ангела is
    // a genitive of ангел).
    const auto womansName = [](std::wstring_view lower, const NameFacts& facts) {
        return EndsInAOrYaAfterAConsonant(lower) && !facts.commonNominative && !facts.otherProper;
    };
    const auto foreignSurname = [](std::wstring_view lower, const NameFacts& facts) {
        return EndsAsAForeignSurname(lower) && !facts.commonWord && !facts.otherProper;
    };
    return (womansName(View(lowerA), factsA) && foreignSurname(View(lowerB), factsB)) ||
           (womansName(View(lowerB), factsB) && foreignSurname(View(lowerA), factsA));
}

// Two words with capitals, neither an adjective nor another case of a dictionary word, the
// second no common noun of the table (Пьер Ришар, Жан Дюбуа, Том Круз, a first name may spell
// a noun): a person's first name and surname, which no list of first names holds. A name of a
// place or a body has an adjective, a genitive or a noun behind (Новая Зеландия, Почта России,
// Тинькофф Банк).
bool IsNameOfTwoWordsNoNounTells(std::wstring_view a, std::wstring_view b,
                                 const DeclensionSources& sources)
{
    const bool nounTable = sources.HasNounTable();
    const bool spelling = sources.HasSpellingDictionary();
    if (!nounTable && !sources.HasDictionaries())
        return false;
    // A possessive that never changes (Его, Её, Их) is no first name: the word behind it is a
    // title of address it owns (Его Высокопреосвященство, Его Превосходительство).
    if (AnalyseWord(LowerText(a).View(), sources).IsOf(WordClass::FixedPossessive))
        return false;
    for (const std::wstring_view word : {a, b}) {
        const wxString lower = ToLower(wxString(word.data(), word.size()));
        // A double first name, in front of the surname or behind it (Жан-Поль Сартр, Руссо
        // Жан-Жак), is a name no noun tells.
        if (word.find(L'-') != std::wstring_view::npos && IsDoubleFirstName(View(lower), sources))
            continue;
        if (AdjectiveGender(View(lower), sources) != GenderCode::Unset ||
            word.find(L'-') != std::wstring_view::npos ||
            (spelling && AnalyseWord(View(lower), sources).Spelled() &&
             !AnalyseWord(View(lower), sources).SpellingEntry()))
            return false;
    }
    const wxString surname = ToLower(wxString(b.data(), b.size()));
    if (!nounTable) {
        // Without the table the tagged lexicon tells: it lacks the surname, and knows the first
        // word as no common noun unless as a first name too.
        const wxString first = ToLower(wxString(a.data(), a.size()));
        const NameFacts facts = NameFactsOf(View(first), sources);
        return !NameFactsOf(View(surname), sources).known && (facts.firstName || !facts.commonNoun);
    }
    return !AnalyseWord(View(surname), sources).InNounTable();
}

// A lower-case particle inside a foreign name (де, ван, фон).
bool IsNameParticle(std::wstring_view w, const DeclensionSources& sources)
{
    return !w.empty() && IsLowerLetter(w[0]) &&
           AnalyseWord(w, sources).IsOf(WordClass::NameParticle);
}

// A particle of a foreign name typed with a capital in front of the surname (Ван Гог, Де Голль,
// Да Винчи).
bool IsCapitalisedNameParticle(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.size() < 2 || !IsUpperLetter(w[0]) || !std::all_of(w.begin() + 1, w.end(), IsLowerLetter))
        return false;
    const wxString lower = ToLower(wxString(w.data(), w.size()));
    return AnalyseWord(View(lower), sources).IsOf(WordClass::NameParticle);
}

bool IsFatherParticle(std::wstring_view w, const DeclensionSources& sources)
{
    const wxString lower = ToLower(wxString(w.data(), w.size()));
    return GenderOfParticle(View(lower), sources) != GenderCode::Unset;
}

// A word that qualifies a head noun without taking a case of its own: an abbreviation in
// capitals (РФ, КФХ, ООО) or a word of a name in quotes («Ромашка», "Альфа-Банк").
bool IsNameOrAbbreviation(std::wstring_view w, bool& inQuotes)
{
    const bool opens = !w.empty() && (w.front() == L'«' || w.front() == L'"');
    const bool closes = !w.empty() && (w.back() == L'»' || (w.back() == L'"' && w.size() > 1));
    const bool quoted = inQuotes || opens;
    inQuotes = quoted && !closes;
    if (quoted)
        return true;
    return w.size() >= 2 &&
           std::all_of(w.begin(), w.end(), [](wchar_t c) { return IsUpperLetter(c) || c == L'-'; });
}

std::optional<bool> PersonByTheLexicon(std::wstring_view lower, const DeclensionSources& sources);

// Whether a word is a rank or title of a person that takes no complement of its own
// (протоиерей, игумения, митрополит, король; Преосвященный, a bishop's, with its capital): a
// capitalised word behind it is the person's name.
bool IsTitleOfAPerson(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.empty() || !std::all_of(w.begin() + 1, w.end(), IsLowerLetter))
        return false;
    return AnalyseWord(LowerText(w).View(), sources).IsOf(WordClass::Title);
}

// Whether a name behind these words stands in apposition to their head: nothing but
// abbreviations and names in quotes follow the head (гражданка РФ, генеральный директор ООО
// «Ромашка», ИП), or the head names a person (директор по развитию). Behind a thing's complement
// the name is the complement's (доверенность на имя ...).
bool NameFollowsInApposition(const wxString& words, bool personsNounTells,
                             const DeclensionSources& sources)
{
    wxString head = words;
    const int split = FindPhraseSplit(words, sources);
    if (split != -1) {
        head = TrimWhiteSpace(Slice(words, 0, static_cast<std::size_t>(split)));
        const std::size_t length = head.length();
        if (length > 2 && head[length - 2] == L' ')
            head = TrimWhiteSpace(Slice(head, 0, length - 2));
        bool inQuotes = false;
        bool onlyNames = true;
        const wxString after = Slice(words, static_cast<std::size_t>(split) - 1);
        const std::wstring_view view = View(after);
        for (std::size_t i = 0; i < view.size() && onlyNames;) {
            const std::size_t end = std::min(view.find(L' ', i), view.size());
            if (end > i)
                onlyNames = IsNameOrAbbreviation(view.substr(i, end - i), inQuotes);
            i = end + 1;
        }
        if (!onlyNames) {
            // A head the lexicon reads as a person's noun, of one sense or two (глава: a head
            // and a chapter), has the name behind its complement in apposition (глава
            // министерства Дмитрий Ливанов), where the name is no lone capitalised word right
            // behind a lower-case one, which names that word's thing (глава города Пскова).
            const std::wstring_view headWords = View(head);
            const wxString lastOfHead = ToLower(Slice(head, headWords.rfind(L' ') + 1));
            if (personsNounTells && PersonByTheLexicon(View(lastOfHead), sources).value_or(false))
                return true;
            Animacy animacy = Animacy::Inanimate;
            ProbeAnimacy(ToLower(head), animacy, sources);
            if (animacy == Animacy::Animate)
                return true;
            const std::wstring_view headView = View(head);
            const wxString last = ToLower(Slice(head, headView.rfind(L' ') + 1));
            return PersonByWordClass(View(last), FieldCaseCode::Accusative, sources)
                .value_or(false);
        }
    }
    return true;
}

// Whether the tagged lexicon reads a lower-case noun in the nominative as a person's (гражданка,
// директор) or a thing's (улица, управление): nullopt where it reads no such noun. A noun of
// both senses (гражданка: a citizen, and civil life) names the person in front of a name. A
// post's short part glued to the noun it governs (замглавврача, завцентра) is a person's noun
// whether the lexicon has it or not.
std::optional<bool> PersonByTheLexicon(std::wstring_view lower, const DeclensionSources& sources)
{
    if (IsGluedPost(lower, sources))
        return true;
    const WordParse& readings = AnalyseWord(lower, sources);
    if (!readings.InDictionaries())
        return std::nullopt;
    bool animate = false;
    bool inanimate = false;
    for (const WordReading& reading : readings) {
        const WordTags& tags = reading.tags;
        if (tags.part != PartOfSpeech::Noun || !tags.HasCase(GrammaticalCase::Nominative))
            continue;
        animate = animate || tags.animacy == GrammarAnimacy::Animate;
        inanimate = inanimate || tags.animacy == GrammarAnimacy::Inanimate;
    }
    if (!animate && !inanimate)
        return std::nullopt;
    return animate;
}

// Whether a capitalised word heads an organisation's or a thing's name, not a person's: the
// tagged lexicon reads it as a thing's noun only (Компания, Клуб, Банк, Агентство) and no
// first-name source knows it (Роман, Лев, Роза, Том are first names). In front of a first name
// a source knows it may be a surname (Береза Роман, Шило Сергей), and a living being's noun
// always may (Сорока Олег).
bool IsThingsNounNoFirstName(std::wstring_view w, const DeclensionSources& sources)
{
    const wxString lower = ToLower(wxString(w.data(), w.size()));
    const std::optional<bool> person = PersonByTheLexicon(View(lower), sources);
    return person.has_value() && !*person && !NameFactsOf(View(lower), sources).firstName;
}

// Whether a capitalised word is a place's or a body's name in an oblique case: the tagged
// lexicon reads it as a proper noun of that kind, and never in the nominative (Германии,
// Франции, Лионе). Behind a person's noun it is the noun's complement (канцлер Германии,
// консул РФ в Лионе), not a word of a name.
bool IsProperNameInAnObliqueCase(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.size() < 3 || !IsUpperLetter(w[0]) || !IsLowerLetter(w[1]))
        return false;
    const LowerText lower(w);
    if (!NameFactsOf(lower.View(), sources).otherProper)
        return false;
    const WordParse& readings = AnalyseWord(lower.View(), sources);
    return readings.InDictionaries() &&
           std::none_of(readings.begin(), readings.end(), [](const WordReading& r) {
               return r.tags.HasCase(GrammaticalCase::Nominative);
           });
}

// Whether the words in front of a lone surname end in a person (директор, главный бухгалтер,
// гражданка) or an abbreviation whose full form names one (ИП: индивидуальный
// предприниматель): the surname is then that person's. Behind a thing (улица Ленина) or an
// organisation's form (ООО: общество ...) it stays what it is.
bool IsPersonBeforeALoneSurname(const wxString& before, const DeclensionSources& sources)
{
    const wxString words = TrimWhiteSpace(before);
    const std::wstring_view view = View(words);
    const std::wstring_view last = view.substr(view.rfind(L' ') + 1);
    if (last.size() >= 2 && std::all_of(last.begin(), last.end(), IsUpperLetter)) {
        const wxString abbreviation(last.data(), last.size());
        const wxString full = sources.Expand(abbreviation);
        if (full != abbreviation && IsPersonBeforeALoneSurname(ToLower(full), sources))
            return true; // ИП Соколов
        // An abbreviation behind a noun is that noun's complement (академик РАН, ректор МГУ):
        // the noun in front tells whose the surname is.
        const std::size_t space = view.rfind(L' ');
        return space != std::wstring_view::npos &&
               IsPersonBeforeALoneSurname(Slice(words, 0, space), sources);
    }
    if (last.empty())
        return false;
    // A place's or a body's name in an oblique case behind a noun, after a preposition or not,
    // is that noun's complement (канцлер Германии, консул РФ в Лионе): the noun in front tells.
    if (last.size() < view.size() && IsProperNameInAnObliqueCase(last, sources)) {
        std::size_t end = view.rfind(L' ');
        const std::size_t before = view.rfind(L' ', end - 1);
        const std::wstring_view previous =
            view.substr(before == std::wstring_view::npos ? 0 : before + 1,
                        end - (before == std::wstring_view::npos ? 0 : before + 1));
        if (before != std::wstring_view::npos && !previous.empty() && IsLowerLetter(previous[0]) &&
            AnalyseWord(previous, sources).IsOf(WordClass::Preposition))
            end = before;
        return IsPersonBeforeALoneSurname(Slice(words, 0, end), sources);
    }
    // A value's first word may carry the capital of a sentence (Митрополит Сергий).
    if (!IsLowerLetter(last[0])) {
        const bool capitalised = last.size() == view.size() && last.size() >= 2 &&
                                 std::all_of(last.begin() + 1, last.end(), IsLowerLetter);
        return capitalised && IsPersonBeforeALoneSurname(ToLower(words), sources);
    }
    wxString head = words;
    if (const int split = FindPhraseSplit(words, sources); split != -1)
        head = TrimWhiteSpace(Slice(words, 0, static_cast<std::size_t>(split) - 1));
    const std::wstring_view headView = View(head);
    const std::wstring_view headWord = headView.substr(headView.rfind(L' ') + 1);
    if (IsTitleOfAPerson(headWord, sources))
        return true; // игумения, which no dictionary may hold
    if (const std::optional<bool> person = PersonByTheLexicon(headWord, sources))
        return *person; // улица Ленина: a thing's complement; гражданка Петрова
    if (const std::optional<bool> person =
            PersonByWordClass(headWord, FieldCaseCode::Accusative, sources))
        return *person;
    Animacy animacy = Animacy::Inanimate;
    ProbeAnimacy(ToLower(head), animacy, sources);
    return animacy == Animacy::Animate;
}

// Whether the words in front of a name open with a post no source knows, neither a thing's
// nor a person's noun (ио, врио: shortenings written as words; аким, хоким: posts of other
// lands), with its complement behind it or without: a person's full name behind it names the
// post's holder and stands in apposition to it, as behind any post.
bool OpensWithAPostNoSourceKnows(const wxString& before, const DeclensionSources& sources)
{
    const wxString words = TrimWhiteSpace(before);
    const std::wstring_view view = View(words);
    const std::wstring_view head = view.substr(0, std::min(view.find(L' '), view.size()));
    if (head.size() < 2 || !std::all_of(head.begin(), head.end(), IsLowerLetter))
        return false;
    const WordParse& readings = AnalyseWord(head, sources);
    return !readings.InDictionaries() && !readings.IsOf(WordClass::Preposition) &&
           !PersonByWordClass(head, FieldCaseCode::Accusative, sources).has_value();
}

// Whether `byname` is a capitalised noun of a person in the nominative, no adjective, behind
// `first`, a capitalised word the dictionaries read as no common word and no other proper noun
// (Нестор Летописец, Феофан Затворник).
bool IsBynameNounBehindAName(std::wstring_view first, std::wstring_view byname,
                             const DeclensionSources& sources)
{
    const LowerText lowerByname(byname);
    if (!IsByname(lowerByname.View(), sources) ||
        AdjectiveGender(lowerByname.View(), sources) != GenderCode::Unset)
        return false;
    const LowerText lowerFirst(first);
    const NameFacts facts = NameFactsOf(lowerFirst.View(), sources);
    return !facts.commonWord && !facts.otherProper && !facts.surname &&
           AdjectiveGender(lowerFirst.View(), sources) == GenderCode::Unset;
}

// The words of a phrase, split at spaces, with where each starts; at most kMostWords.
constexpr std::size_t kMostWords = 64;

struct SpacedWords {
    std::array<std::wstring_view, kMostWords> words;
    std::array<std::size_t, kMostWords> starts{};
    std::size_t n = 0;
};

SpacedWords SplitAtSpaces(std::wstring_view s)
{
    SpacedWords split;
    for (std::size_t i = 0; i < s.size() && split.n < kMostWords;) {
        if (s[i] == L' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(s.find(L' ', i), s.size());
        split.starts[split.n] = i;
        split.words[split.n++] = s.substr(i, end - i);
        i = end;
    }
    return split;
}

// A surname with initials is in the nominative unless its ending is an oblique case's only
// (Петровой, Белому, Зуевым); Петрова is a woman's, as on its own.
bool IsSurnameInNominative(std::wstring_view word, const DeclensionSources& sources)
{
    if (!IsNameWord(word))
        return false;
    const wxString lower = ToLower(wxString(word.data(), word.size()));
    if (AnalyseWord(View(lower), sources).ClassEnding(WordClass::ObliqueSurnameEnding).empty())
        return true;
    // The last part of a double surname that declines as a noun in -ой (Новиков-Прибой) is that
    // noun's nominative, not a woman's surname in another case (Петровой).
    const std::wstring_view l = View(lower);
    const std::size_t hyphen = l.rfind(L'-');
    return hyphen != std::wstring_view::npos &&
           SurnamePatternOf(l.substr(hyphen + 1), true, sources) == NamePatternId::Soft;
}

// Three words with capitals, none a patronymic (the branches before tell those), that are a
// first name, a second one and a surname (Жан Поль Сартр, Мартин Лютер Кинг): each a name some
// source knows or a word the tagged lexicon lacks, none an adjective nor another case of a
// dictionary word, the first no surname's shape (Петров Иван Сидор goes the surname's way), the
// last in the nominative. A name of a place or a body holds a common word,
// an adjective or a place (Российская Академия Наук, Банк Санкт Петербург). The name rules then
// decline it, or keep it as typed where they cannot tell the words' roles.
bool IsNameOfThreeWords(std::span<const std::wstring_view> three, const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    // Behind a first name that is no common word, the last word is a surname before it is a
    // common noun of the same letters (Мартин Лютер Кинг).
    const wxString lowerFirst = ToLower(wxString(three[0].data(), three[0].size()));
    const NameFacts first = NameFactsOf(View(lowerFirst), sources);
    const bool behindFirstName = first.firstName && !first.commonWord;
    // A first word no source knows as a name, a genitive or a word in -а or -я no source has,
    // in front of a first name or a surname's ending, is the short name of what the person
    // behind it heads (Минпросвещения Сергей Кравцов, Минздрава Михаил Мурашко): the name is
    // the two words.
    if (!first.firstName && !first.surname &&
        (first.genitive ||
         (!first.known && (lowerFirst.EndsWith(L"а") || lowerFirst.EndsWith(L"я"))))) {
        const wxString lowerSecond = ToLower(wxString(three[1].data(), three[1].size()));
        const wxString lowerThird = ToLower(wxString(three[2].data(), three[2].size()));
        if (NameFactsOf(View(lowerSecond), sources).firstName ||
            GenderOfSurnameEnding(View(lowerThird)) != GenderCode::Unset)
            return false;
    }
    for (const std::wstring_view word : three) {
        const wxString lower = ToLower(wxString(word.data(), word.size()));
        const NameFacts facts = NameFactsOf(View(lower), sources);
        // The last word may be a byname, an adjective or a person's noun (Ганс Гольбейн
        // Младший, Лукас Кранах Старший).
        const bool byname = word.data() == three[2].data() && IsByname(View(lower), sources);
        const bool name = facts.firstName || facts.surname || byname ||
                          (behindFirstName && word.data() == three[2].data() && facts.commonNoun &&
                           !facts.otherProper);
        // Only a surname's sure ending makes the first word a surname typed first (Петров Иван
        // Сидор); a first name may end as an adjective's surname does or spell one (Луций, Ганс).
        if (facts.patronymic || (!name && (facts.commonWord || facts.otherProper)) ||
            (word.data() == three[0].data() && !facts.firstName &&
             !AnalyseWord(View(lower), sources).ClassEnding(WordClass::SureSurnameEnding).empty()) ||
            (!byname && AdjectiveGender(View(lower), sources) != GenderCode::Unset) ||
            word.find(L'-') != std::wstring_view::npos ||
            (!name && spelling && AnalyseWord(View(lower), sources).Spelled() &&
             !AnalyseWord(View(lower), sources).SpellingEntry()))
            return false;
    }
    const wxString lowerLast = ToLower(wxString(three[2].data(), three[2].size()));
    return IsByname(View(lowerLast), sources) || IsSurnameInNominative(three[2], sources);
}

// Whether a capitalised word of an adjective's shape names the thing whose noun stands in front
// of it in the genitive (района Кинельский, округа Таймырский, поселения Кинельское): the
// adjective agrees with that noun in gender but not in case, as a name in apposition does, and
// no dictionary files it as a surname. Such a name stays with the genitive it ends.
bool NamesTheGenitiveInFront(std::wstring_view noun, std::wstring_view name,
                             const DeclensionSources& sources)
{
    if (noun.empty() || !IsLowerLetter(noun[0]))
        return false;
    const LowerText lowerName(name);
    const GenderCode gender = AdjectiveGender(lowerName.View(), sources);
    if (gender == GenderCode::Unset || gender == GenderCode::Plural ||
        AnalyseWord(lowerName.View(), sources).AsNoun(ProperKind::Surname))
        return false;
    const GrammarGender wanted = gender == GenderCode::Masculine  ? GrammarGender::Masculine
                                 : gender == GenderCode::Feminine ? GrammarGender::Feminine
                                                                  : GrammarGender::Neuter;
    const WordParse& readings = AnalyseWord(LowerText(noun).View(), sources);
    return std::any_of(readings.begin(), readings.end(), [wanted](const WordReading& r) {
        return r.tags.part == PartOfSpeech::Noun && r.tags.number == GrammarNumber::Singular &&
               r.tags.animacy != GrammarAnimacy::Animate && r.tags.gender == wanted &&
               r.tags.HasCase(GrammaticalCase::Genitive);
    });
}

// Whether a capitalised word of a man's surname's genitive shape (Чехова, Пушкина, Гоголева)
// stands behind a thing's noun in the genitive (библиотеки Чехова, музея Пушкина): the genitive
// tail goes on, naming what the thing is named after or whose it is, and it stays as typed. A
// rank's complement (капитан полиции, советник юстиции) ends no tail: the name behind the rank
// is the person's.
bool EndsAGenitiveTail(std::wstring_view noun, std::wstring_view name,
                       const DeclensionSources& sources)
{
    if (noun.empty() || !IsLowerLetter(noun[0]))
        return false;
    const LowerText lowerName(name);
    if (!EndsWithAny(lowerName.View(), {L"ова", L"ева", L"ёва", L"ина", L"ына"}))
        return false;
    const WordParse& readings = AnalyseWord(LowerText(noun).View(), sources);
    return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
        return r.tags.part == PartOfSpeech::Noun && r.tags.animacy != GrammarAnimacy::Animate &&
               r.tags.HasCase(GrammaticalCase::Genitive);
    });
}

bool ReadsInTheNominativeSingular(std::wstring_view lower, const DeclensionSources& sources);
bool IsPersonsNounInTheNominative(std::wstring_view w, const DeclensionSources& sources);
bool IsFirstNameInIy(std::wstring_view w, const DeclensionSources& sources);

// Whether the dictionaries read a lower-case word as a common noun in the nominative singular
// and in no other case but an accusative of the same letters (прищепа, викторина, ёлка): no
// genitive of a thing's name behind a person's noun reads so (член Совета, сотрудник Банка:
// банка is a jar, and банк's genitive).
bool ReadsOnlyAsACommonNounsNominative(std::wstring_view lower, const DeclensionSources& sources)
{
    const WordParse& readings = AnalyseWord(lower, sources);
    if (!readings.InDictionaries())
        return false;
    bool nominative = false;
    for (const WordReading& reading : readings) {
        const WordTags& tags = reading.tags;
        if (!tags.HasCase(GrammaticalCase::Nominative) &&
            !tags.HasCase(GrammaticalCase::Accusative))
            return false;
        nominative = nominative ||
                     (tags.part == PartOfSpeech::Noun && tags.number != GrammarNumber::Plural &&
                      tags.HasCase(GrammaticalCase::Nominative));
    }
    return nominative;
}

// Whether a capitalised word right behind a noun that names a person in the nominative is that
// person's name in apposition (архимандрит Иринарх, митрополит Серафим, экономист Бланден): a
// name's word ending in a consonant or й, which no genitive of a thing's name behind a person's
// noun does (член Совета, сотрудник Полиции, представитель Заказчика), no adjective, no
// abbreviation in capitals, no place's or body's name, and one the dictionaries either lack or
// read in the nominative singular. A rank or title stands so in front of a name alone.
bool IsNameBehindAPersonsNoun(std::wstring_view noun, std::wstring_view name,
                              const DeclensionSources& sources)
{
    if (name.size() < 3 || !IsNameWord(name) || !IsLowerLetter(name[1]) ||
        name.find(L'-') != std::wstring_view::npos)
        return false;
    const LowerText lower(name);
    const std::wstring_view l = lower.View();
    // A man's name in -ий is no adjective (епископ Новочеркасский Игнатий), nor is a god's or
    // a planet's name that is a first name too (Меркурий) a place's.
    const bool firstName = IsKnownFirstName(name, sources) || IsFirstNameInIy(name, sources);
    // A title takes no complement of a common noun: the word behind it is the name whatever
    // common word it spells in another case (протоиерей Прищепа: прищепа, прищеп's genitive;
    // митрополит Викторин: викторин, a plural's genitive).
    const bool title = IsTitleOfAPerson(noun, sources);
    if ((!title && !kConsonantLetters.Has(l.back()) && l.back() != L'й' &&
         !ReadsOnlyAsACommonNounsNominative(l, sources)) ||
        (!firstName && AdjectiveGender(l, sources) != GenderCode::Unset))
        return false;
    const NameFacts facts = NameFactsOf(l, sources);
    if (facts.otherProper && !facts.surname && !firstName)
        return false;
    if (title)
        return !IsProperNameInAnObliqueCase(name, sources);
    if (AnalyseWord(l, sources).InDictionaries() && !ReadsInTheNominativeSingular(l, sources))
        return false;
    return IsPersonsNounInTheNominative(noun, sources);
}

// A man's first name in -ий that no list of first names holds (Сергий, Димитрий, Алексий,
// Евсевий: the church's and the old forms of names): a capitalised word in -ий behind a
// consonant that the dictionaries read as no word in the nominative singular, no surname and
// no place.
bool IsFirstNameInIy(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.size() < 4 || !IsNameWord(w))
        return false;
    const LowerText lower(w);
    const std::wstring_view l = lower.View();
    if (!l.ends_with(L"ий") || !kConsonantLetters.Has(l[l.size() - 3]) ||
        EndsInAnAdjectivesSuffixNoNameHas(l))
        return false;
    const NameFacts facts = NameFactsOf(l, sources);
    // A common word's other case (алексий: of алексия) leaves the word a name.
    return facts.firstName ||
           (sources.HasDictionaries() && !ReadsInTheNominativeSingular(l, sources) &&
            !facts.surname && !facts.otherProper && !facts.patronymic);
}

// A woman's first name in -ия that no source holds (Феофания, Серафимия: the church's names): a
// capitalised word in -ия behind a consonant that no dictionary has at all, so it is no place
// (Германия) and no common noun's form; in the nominative singular, as no other case of such a
// noun ends.
bool IsFirstNameInIya(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.size() < 5 || !IsNameWord(w) || !IsLowerLetter(w[1]))
        return false;
    const LowerText lower(w);
    const std::wstring_view l = lower.View();
    if (!l.ends_with(L"ия") || !kConsonantLetters.Has(l[l.size() - 3]))
        return false;
    if (NameFactsOf(l, sources).firstName)
        return true;
    if (!sources.HasDictionaries() || AnalyseWord(l, sources).InDictionaries())
        return false;
    // A compound whose last part a dictionary has in another case than the nominative
    // (Минэкономразвития: развития) is that part's case, no name.
    constexpr std::size_t kShortestPart = 5;
    for (std::size_t start = 1; start + kShortestPart <= l.size(); ++start) {
        const std::wstring_view part = l.substr(start);
        if (AnalyseWord(part, sources).InDictionaries())
            return ReadsInTheNominativeSingular(part, sources);
    }
    return true;
}

// Whether a capitalised word ends in an adjective's oblique ending of three letters (-ого,
// -ому, -ыми): of a surname of an adjective's shape, no nominative has it.
bool IsAdjectivesObliqueCase(std::wstring_view w, const DeclensionSources& sources)
{
    constexpr std::size_t kEndingLength = 3;
    const LowerText lower(w);
    return lower.View().size() > kEndingLength + 2 &&
           AnalyseWord(lower.View(), sources)
                   .ClassEnding(WordClass::ObliqueAdjectiveEnding)
                   .size() == kEndingLength;
}

// Whether a word is a number in Roman figures (I, II, XII), as regnal numbers are written.
bool IsRomanNumber(std::wstring_view w)
{
    constexpr std::size_t kLongest = 6;
    return !w.empty() && w.size() <= kLongest &&
           w.find_first_not_of(L"IVXLC") == std::wstring_view::npos;
}

// Where the noun stands whose adjectives in the nominative, with capitals or without, run up
// to the word at `at` (митрополит Новочеркасский, епископ Тихвинский): the word right in
// front of `at` where no adjective stands there.
std::size_t PersonsNounInFront(const SpacedWords& split, std::size_t at,
                               const DeclensionSources& sources)
{
    std::size_t k = at - 1;
    while (k > 0 && split.words[k].size() > 3 &&
           AdjectiveGender(LowerText(split.words[k]).View(), sources) != GenderCode::Unset &&
           AdjectiveGender(LowerText(split.words[k]).View(), sources) != GenderCode::Plural)
        --k;
    return k;
}

// Whether a capitalised word reads as a first name in the nominative: one a source knows, a
// church name in -ий or -ия, or a word of a name's shape no source files as a name, which is
// no adjective, no surname's shape and no place, and which the dictionaries lack or read in
// the nominative singular (Олаф, Анита, Наиль, Осман, Мирра).
bool ReadsAsAFirstName(std::wstring_view w, const DeclensionSources& sources)
{
    if (IsKnownFirstName(w, sources) || IsFirstNameInIy(w, sources) || IsFirstNameInIya(w, sources))
        return true;
    if (w.size() < 3 || !IsLowerLetter(w[1]) || w.find(L'-') != std::wstring_view::npos)
        return false;
    const LowerText lower(w);
    const std::wstring_view l = lower.View();
    const NameFacts facts = NameFactsOf(l, sources);
    if (facts.otherProper || facts.patronymic || HasSurnameShape(l, facts, sources) ||
        AdjectiveGender(l, sources) != GenderCode::Unset)
        return false;
    return !AnalyseWord(l, sources).InDictionaries() || ReadsInTheNominativeSingular(l, sources);
}

// Whether a capitalised word reads as a surname in the nominative behind a first name: a
// surname's shape (Кадиев, Плисецкая), or a word with no adjective's oblique ending and no
// place's reading that the dictionaries lack (Шольц, Цой, Бланден) or read in the nominative
// singular (Метелица, Грек, a byname: Затворник).
bool ReadsAsASurnameBehindAFirstName(std::wstring_view w, const DeclensionSources& sources)
{
    if (!IsNameWord(w) || IsAdjectivesObliqueCase(w, sources) ||
        w.find(L'-') != std::wstring_view::npos)
        return false;
    const LowerText lower(w);
    const std::wstring_view l = lower.View();
    // An oblique case's ending needs a stem of two letters in front (Петровой); a shorter
    // word ends so in the nominative (Цой).
    constexpr std::size_t kShortestStem = 2;
    const std::size_t oblique =
        AnalyseWord(l, sources).ClassEnding(WordClass::ObliqueSurnameEnding).size();
    if (oblique > 0 && l.size() >= oblique + kShortestStem && !IsSurnameInNominative(w, sources))
        return false;
    const NameFacts facts = NameFactsOf(l, sources);
    if (HasSurnameShape(l, facts, sources))
        return true;
    if ((facts.otherProper && !facts.firstName) || facts.patronymic ||
        (facts.commonWord && AdjectiveGender(l, sources) != GenderCode::Unset))
        return false;
    return !AnalyseWord(l, sources).InDictionaries() || ReadsInTheNominativeSingular(l, sources);
}

// Whether the word in front of a name is a legal form in capitals that opens an organisation's
// name (ООО, АО, ГУП): the capitalised words behind it are that name, not a person's. A form
// that names a person (ИП) is none.
bool IsLegalFormOfABody(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.size() < 2 || !std::all_of(w.begin(), w.end(), IsUpperLetter))
        return false;
    const wxString abbreviation(w.data(), w.size());
    const wxString full = sources.Expand(abbreviation);
    return full != abbreviation && !IsPersonBeforeALoneSurname(ToLower(full), sources);
}

// Whether the words in front of a name end in a person's noun, behind it its complement: the
// last word in lower case that is no preposition, with the words behind it (abbreviations,
// names in quotes, numbers, capitalised words of the complement: замглавы ОВД Серова, глава
// махачкалинского «Анжи», заведующая д/с № 28), names a person.
bool EndsInAPersonsNounAndItsComplement(const wxString& front, const DeclensionSources& sources)
{
    const wxString words = TrimWhiteSpace(front);
    if (words.empty())
        return false;
    // An adjective with a capital right in front is the name's own (Российский Союз ...).
    const std::wstring_view inFront = View(words).substr(View(words).rfind(L' ') + 1);
    if (!IsLowerLetter(inFront[0]) &&
        AdjectiveGender(LowerText(inFront).View(), sources) != GenderCode::Unset)
        return false;
    if (IsPersonBeforeALoneSurname(words, sources))
        return true;
    const std::wstring_view view = View(words);
    for (std::size_t end = view.size(); end > 0;) {
        const std::size_t space = view.rfind(L' ', end - 1);
        const std::size_t start = space == std::wstring_view::npos ? 0 : space + 1;
        const std::wstring_view word = view.substr(start, end - start);
        // A shortened word of the complement (д/с: детский сад) is no noun of a person.
        if (!word.empty() && IsLowerLetter(word[0]) &&
            std::all_of(word.begin(), word.end(), [](wchar_t c) { return IsLetter(c) || c == L'-'; }) &&
            !AnalyseWord(word, sources).IsOf(WordClass::Preposition))
            return start + word.size() < view.size() &&
                   IsPersonBeforeALoneSurname(Slice(words, 0, start + word.size()), sources);
        if (space == std::wstring_view::npos)
            return false;
        end = space;
    }
    return false;
}

// Whether the last two words, behind a person's noun with its complement or without, are that
// person's first name and surname in apposition (певица Анита Цой, канцлер Германии Олаф Шольц,
// глава махачкалинского «Анжи» Осман Кадиев, учительница Мирра Шмидт): the first reads as a
// first name, the second as a surname in the nominative, and a source or a shape tells one of
// them for a name (a known first name, a surname's shape, a word no dictionary reads as a
// common one); a capitalised noun of a person behind a first name is a byname, which declines
// with it (преподобный Максим Грек, святитель Феофан Затворник). A legal form right in front
// opens an organisation's name instead (ООО Ромашка Плюс).
bool IsNameInAppositionToAPersonsNoun(const SpacedWords& split, std::size_t n,
                                      const wxString& phrase, const DeclensionSources& sources)
{
    const std::wstring_view first = split.words[n - 2];
    const std::wstring_view last = split.words[n - 1];
    if (!ReadsAsAFirstName(first, sources) || !ReadsAsASurnameBehindAFirstName(last, sources))
        return false;
    const auto noCommonWord = [&](std::wstring_view w) {
        return !NameFactsOf(LowerText(w).View(), sources).commonWord;
    };
    const LowerText lowerLast(last);
    const bool told =
        IsKnownFirstName(first, sources) || IsFirstNameInIy(first, sources) ||
        HasSurnameShape(lowerLast.View(), NameFactsOf(lowerLast.View(), sources), sources) ||
        noCommonWord(first) || noCommonWord(last);
    // A thing's noun no source knows as a first name heads a body's name where the word behind
    // is a common word of any case (Российский Союз Автостраховщиков): it is a first name only
    // in front of a word no dictionary reads as a common one (Мирра Шмидт).
    if (!told || IsLegalFormOfABody(split.words[n - 3], sources) ||
        (IsThingsNounNoFirstName(first, sources) && !noCommonWord(last)))
        return false;
    return EndsInAPersonsNounAndItsComplement(Slice(phrase, 0, split.starts[n - 2]), sources);
}

// The index of the first word of a person's name that ends the phrase, by the shapes a name
// is written in; kMostWords where the words end in none.
// The gender of an adjective in the nominative that may stand in front of a person's name: a
// full adjective (знаменитый, старшая), a numbered one in figures (65-летний); Unset for any
// other word.
GenderCode GenderOfAnAdjectiveInFrontOfAName(std::wstring_view w, const DeclensionSources& sources)
{
    std::size_t at = 0;
    while (at < w.size() && w[at] >= L'0' && w[at] <= L'9')
        ++at;
    if (at > 0) {
        if (at + 1 >= w.size() || w[at] != L'-')
            return GenderCode::Unset;
        ++at;
    }
    const std::wstring_view word = w.substr(at);
    if (word.size() < 4 || !std::all_of(word.begin(), word.end(), IsLowerLetter) ||
        IsKnownFirstName(word, sources))
        return GenderCode::Unset;
    static constexpr std::wstring_view kEndings[] = {L"ый", L"ий", L"ой", L"ая", L"яя"};
    if (std::none_of(std::begin(kEndings), std::end(kEndings),
                     [&](std::wstring_view e) { return word.ends_with(e); }))
        return GenderCode::Unset;
    return AdjectiveGender(word, sources);
}

// The gender a person's name of one or two words shows by itself (its surname's ending, its
// first name, the lexicon's person's noun of its letters); Unset where it shows none, and where
// it is no person's name: a place (древний Новгород) or a word no source reads as a person.
std::optional<GenderCode> GenderOfAPersonsName(const SpacedWords& split, std::size_t first,
                                               const DeclensionSources& sources)
{
    const std::size_t n = split.n;
    const std::wstring_view last = split.words[n - 1];
    if (!IsNameWord(last) || !std::any_of(last.begin(), last.end(), IsLowerLetter) ||
        last.find(L'-') != std::wstring_view::npos)
        return std::nullopt;
    const LowerText lower(last);
    if (n - first == 2) {
        if (!IsFirstNameAndSurname(split.words[first], last, sources))
            return std::nullopt;
        const GenderCode named =
            NameFactsOf(LowerText(split.words[first]).View(), sources).gender;
        return named != GenderCode::Unset ? named : GenderOfSurnameEnding(lower.View());
    }
    const WordParse& readings = AnalyseWord(lower.View(), sources);
    if (std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
            return r.tags.part == PartOfSpeech::ProperNoun && r.tags.proper == ProperKind::Place;
        }) ||
        IsLonePlaceName(last, sources))
        return std::nullopt;
    if (const GenderCode shown = GenderOfSurnameEnding(lower.View()); shown != GenderCode::Unset)
        return shown;
    const NameFacts facts = NameFactsOf(lower.View(), sources);
    if (facts.firstName || facts.surname)
        return facts.gender;
    // A common noun of a living being's sense written with its capital is a person's byname or
    // surname (Третьяк): its gender is the noun's.
    for (const WordReading& r : readings) {
        if (r.tags.part == PartOfSpeech::Noun && r.tags.animacy == GrammarAnimacy::Animate &&
            r.tags.number == GrammarNumber::Singular && r.tags.HasCase(GrammaticalCase::Nominative))
            return r.tags.gender == GrammarGender::Feminine ? GenderCode::Feminine
                                                            : GenderCode::Masculine;
    }
    return std::nullopt;
}

// Where a person's name of one or two words starts behind adjectives alone that agree with it
// (65-летний Третьяк, знаменитый Владислав Третьяк, 38-летний Овечкин): the adjectives and the
// name are one group, the name its head. kMostWords where the words in front are no such
// adjectives or the name's gender is not theirs.
std::size_t NameBehindItsAdjectives(const SpacedWords& split, const DeclensionSources& sources)
{
    const std::size_t n = split.n;
    for (const std::size_t words : {std::size_t{2}, std::size_t{1}}) {
        if (n <= words)
            continue;
        const std::size_t first = n - words;
        const GenderCode front = GenderOfAnAdjectiveInFrontOfAName(split.words[0], sources);
        if (front != GenderCode::Masculine && front != GenderCode::Feminine)
            return kMostWords;
        bool agree = true;
        for (std::size_t k = 1; k < first && agree; ++k)
            agree = GenderOfAnAdjectiveInFrontOfAName(split.words[k], sources) == front;
        if (!agree)
            continue;
        const std::optional<GenderCode> named = GenderOfAPersonsName(split, first, sources);
        if (named && (*named == GenderCode::Unset || *named == front))
            return first;
    }
    return kMostWords;
}

std::size_t FirstWordOfNameAtEnd(const SpacedWords& split, const wxString& phrase,
                                 const DeclensionSources& sources)
{
    const auto& words = split.words;
    const std::size_t n = split.n;
    // A word in capitals that is no name by itself is an abbreviation (инспектор ГИБДД ПЕТРОВ),
    // however long.
    const auto name = [&](std::size_t k) {
        const std::wstring_view w = words[k];
        return IsNameWord(w) && (std::any_of(w.begin(), w.end(), IsLowerLetter) ||
                                 IsNameInCapitalsByItself(w, sources));
    };
    const auto initials = [&](std::size_t k) { return IsInitialsWord(words[k]); };
    const auto surname = [&](std::size_t k) { return IsSurnameInNominative(words[k], sources); };
    // Initials whose last full stop was left out (Родина А.К) end the value as initials do.
    const std::wstring_view lastWord = words[n - 1];
    const bool lastStopLeftOut = lastWord.size() == 3 && IsUpperLetter(lastWord[0]) &&
                                 lastWord[1] == L'.' && IsUpperLetter(lastWord[2]);
    if (initials(n - 1) || lastStopLeftOut) {
        // Иванов И.И., Иванов И. И.
        const std::size_t before = n >= 3 && initials(n - 2) ? n - 2 : n - 1;
        return before >= 1 && surname(before - 1) ? before - 1 : kMostWords;
    }
    if (surname(n - 1) && initials(n - 2)) // И.И. Иванов, И. И. Иванов
        return n >= 3 && initials(n - 3) ? n - 3 : n - 2;
    if (IsFatherParticle(words[n - 1], sources) && n >= 3 && name(n - 2) && name(n - 3))
        return n >= 4 && name(n - 4) ? n - 4 : n - 3; // Алиев Ильхам Гейдар оглы
    if (n >= 3 && name(n - 1) && name(n - 3) && IsNameParticle(words[n - 2], sources))
        return n - 3; // Людвиг ван Бетховен, Оноре де Бальзак
    if (name(n - 1) && IsCapitalisedNameParticle(words[n - 2], sources))
        return n >= 3 && name(n - 3) ? n - 3 : n - 2; // Ван Гог, Винсент Ван Гог
    // An adjective no source knows as a first name stands in front of a noun of a patronymic's
    // shape, not a person's first name (Старая Купавна, a town).
    const auto adjective = [&](std::size_t k) {
        return !IsKnownFirstName(words[k], sources) &&
               AdjectiveGender(LowerText(words[k]).View(), sources) != GenderCode::Unset;
    };
    if (IsNominativePatronymic(words[n - 1]) && name(n - 2) && !adjective(n - 2))
        return n >= 3 && name(n - 3) ? n - 3 : n - 2; // Иванов Иван Иванович, Иван Иванович
    if (n >= 3 && name(n - 1) && IsNominativePatronymic(words[n - 2]) && name(n - 3))
        return n - 3; // Иван Иванович Иванов
    if (n >= 3 && name(n - 1) && name(n - 2) && name(n - 3) && (n == 3 || !name(n - 4)) &&
        IsNameOfThreeWords(std::span(words).subspan(n - 3, 3), sources))
        return n - 3; // Жан Поль Сартр, Мартин Лютер Кинг
    // A person's noun with a sentence's capital in front of a first name (Митрополит Алексий).
    if (n == 2 && PersonByTheLexicon(LowerText(words[0]).View(), sources).value_or(false) &&
        (IsKnownFirstName(words[1], sources) || IsFirstNameInIy(words[1], sources)))
        return 1;
    // A title, a first name and an epithet behind it, an adjective that agrees with the name
    // (король Карл Лысый, князь Ярослав Мудрый): the epithet is the name's and declines with it.
    if (n >= 3 && name(n - 1) && name(n - 2) && IsTitleOfAPerson(words[n - 3], sources) &&
        IsKnownFirstName(words[n - 2], sources)) {
        const GenderCode named = NameFactsOf(LowerText(words[n - 2]).View(), sources).gender;
        const GenderCode epithet = AdjectiveGender(LowerText(words[n - 1]).View(), sources);
        if (epithet != GenderCode::Unset && epithet != GenderCode::Plural &&
            (named == GenderCode::Unset || named == epithet))
            return n - 2;
    }
    if (n >= 3 && name(n - 1) && name(n - 2) &&
        IsNameInAppositionToAPersonsNoun(split, n, phrase, sources))
        return n - 2;
    if (name(n - 1) && name(n - 2) &&
        (IsComplementOfACommonNoun(words[n - 2], words[n - 1], sources) ||
         (IsThingsNounNoFirstName(words[n - 2], sources) &&
          !IsKnownFirstName(words[n - 1], sources))))
        return kMostWords; // Управление Росреестра, Фонд Сколково, Компания Яндекс
    // A surname of an adjective's shape in an oblique case (Невского, Островскому) ends a name
    // in that case, the complement of the words in front (орден Александра Невского), not one
    // in the nominative: Александра is then Александр's genitive.
    if (name(n - 1) && name(n - 2) && IsAdjectivesObliqueCase(words[n - 1], sources))
        return kMostWords;
    if (name(n - 1) && name(n - 2) && IsFirstNameAndSurname(words[n - 2], words[n - 1], sources))
        return n - 2; // Анна Петрова, Иванов Иван
    if (name(n - 1) && IsFirstNameInIy(words[n - 2], sources) &&
        IsSurnameInNominative(words[n - 1], sources) && (n == 2 || !name(n - 3)))
        return n - 2; // Сергий Павлов, протоиерей Димитрий Солонин
    // Behind a person's noun or its complement in lower case, two words no noun tells are that
    // person's first name and surname, as they are alone (бывший член организации Ариэль
    // Альварадо).
    if (n >= 3 && name(n - 1) && name(n - 2) &&
        (!name(n - 3) || IsProperNameInAnObliqueCase(words[n - 3], sources)) &&
        IsNameOfTwoWordsNoNounTells(words[n - 2], words[n - 1], sources) &&
        IsPersonBeforeALoneSurname(Slice(phrase, 0, split.starts[n - 2]), sources))
        return n - 2;
    // A capitalised noun of a person behind a word no source reads as a common word or another
    // proper noun is that person's byname (Нестор Летописец, Симеон Столпник): the two are
    // one name and decline together.
    if (n == 2 && name(0) && name(1) && IsBynameNounBehindAName(words[0], words[1], sources))
        return 0;
    if (n == 2 && name(0) && name(1) &&
        (IsNameOfTwoWordsNoNounTells(words[0], words[1], sources) ||
         IsKnownFirstName(words[0], sources) || IsKnownFirstName(words[1], sources)))
        return 0; // Джон Смит, Пьер Ришар, Роман Береза: the whole value
    // A first name alone behind a noun that names a person is that person's (отец Андрей,
    // владыка Сергий, певица Валерия, император Александр): a rank or a title in apposition.
    if (!name(n - 2) &&
        (IsKnownFirstName(words[n - 1], sources) || IsFirstNameInIy(words[n - 1], sources) ||
         IsFirstNameInIya(words[n - 1], sources)) &&
        IsPersonBeforeALoneSurname(Slice(phrase, 0, split.starts[n - 1]), sources))
        return n - 1;
    if (n >= 2 && IsNameBehindAPersonsNoun(words[PersonsNounInFront(split, n - 1, sources)],
                                           words[n - 1], sources))
        return n - 1; // архимандрит Иринарх, митрополит Новочеркасский Меркурий
    if (!name(n - 2) && IsSurnameByItsShape(words[n - 1], sources) &&
        !NamesTheGenitiveInFront(words[n - 2], words[n - 1], sources) &&
        (!EndsAGenitiveTail(words[n - 2], words[n - 1], sources) ||
         AnalyseWord(LowerText(words[0]).View(), sources).IsOf(WordClass::Rank)) &&
        IsPersonBeforeALoneSurname(Slice(phrase, 0, split.starts[n - 1]), sources))
        return n - 1; // директор Сидоров, гражданка Петрова, ИП Соколов
    return NameBehindItsAdjectives(split, sources);
}

// What a part of a capitalised hyphenated word is to a person's double surname.
enum class DoubleSurnamePart : std::uint8_t {
    None, // no part of one: a place, a town's ending, another case's form, a phrase's word
    Surname, // a surname by its shape or the dictionaries (Петров, Мамина, Немирович)
    Fixed, // a first part that never changes (Тер, Бонч)
    Other, // a word that may be a surname's part: no dictionary has it (Сулим), a first name,
           // or a noun or adjective in the nominative singular (Сибиряк, Седой)
};

// Whether the dictionaries read a lower-case word as a noun, an adjective or a name in the
// nominative singular.
bool ReadsInTheNominativeSingular(std::wstring_view lower, const DeclensionSources& sources)
{
    const WordParse& readings = AnalyseWord(lower, sources);
    return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
        const PartOfSpeech part = r.tags.part;
        return (part == PartOfSpeech::Noun || part == PartOfSpeech::Adjective ||
                part == PartOfSpeech::ProperNoun) &&
               r.tags.number != GrammarNumber::Plural &&
               r.tags.HasCase(GrammaticalCase::Nominative);
    });
}

DoubleSurnamePart ReadDoubleSurnamePart(std::wstring_view part, bool last,
                                        const DeclensionSources& sources)
{
    if (part.size() < 2 || !IsUpperLetter(part[0]) ||
        !std::all_of(part.begin() + 1, part.end(), IsLowerLetter))
        return DoubleSurnamePart::None;
    const LowerWord lower(part);
    const std::wstring_view l = lower.View();
    if (!last && IsFixedSurnamePart(l, sources))
        return DoubleSurnamePart::Fixed;
    if (HasTownNameEnding(l, sources))
        return DoubleSurnamePart::None;
    const NameFacts facts = NameFactsOf(l, sources);
    if (facts.otherProper && !facts.surname)
        return DoubleSurnamePart::None;
    // A possessive's or an adjective's surname shape reads as a lone surname does: not where a
    // source knows it as a place or a noun (Ростов, with the dictionary's Ростовом).
    if (IsSurnameByItsShape(part, sources))
        return IsLoneSurname(part, sources) ? DoubleSurnamePart::Surname : DoubleSurnamePart::None;
    if (facts.surname || (HasSurnameEnding(l, sources) && !facts.commonWord))
        return DoubleSurnamePart::Surname;
    if (!facts.known || facts.firstName || ReadsInTheNominativeSingular(l, sources))
        return DoubleSurnamePart::Other;
    return DoubleSurnamePart::None;
}

// The gender a part's ending shows as a surname; a noun in -ой declines as that noun (Прибой)
// and shows none.
GenderCode GenderOfDoubleSurnamePart(std::wstring_view part, const DeclensionSources& sources)
{
    const LowerWord lower(part);
    if (SurnamePatternOf(lower.View(), true, sources) == NamePatternId::Soft)
        return GenderCode::Unset;
    return GenderOfSurnameEnding(lower.View());
}

// Whether a lower-case word is a noun the tagged lexicon reads as a person's in the nominative
// singular (майор, протоиерей, отец); of a hyphenated rank, its first or its last part
// (генерал-лейтенант, вице-адмирал).
bool IsPersonsNounInTheNominative(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.empty() || !IsLowerLetter(w[0]))
        return false;
    const auto reads = [&](std::wstring_view part) {
        const WordParse& readings = AnalyseWord(part, sources);
        return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
            return r.tags.part == PartOfSpeech::Noun && r.tags.animacy == GrammarAnimacy::Animate &&
                   r.tags.number != GrammarNumber::Plural &&
                   r.tags.HasCase(GrammaticalCase::Nominative);
        });
    };
    const std::size_t hyphen = w.find(L'-');
    if (hyphen == std::wstring_view::npos)
        return reads(w);
    return reads(w.substr(0, hyphen)) || reads(w.substr(w.rfind(L'-') + 1));
}

} // namespace

bool IsSurnameInBracketsBehindAFirstName(const wxString& phrase, std::size_t open,
                                         std::size_t close, const DeclensionSources& sources)
{
    const std::wstring_view text = View(phrase);
    if (open < 3 || close <= open + 1 || text[open - 1] != L'(' || text[open - 2] != L' ')
        return false;
    const std::wstring_view surname = text.substr(open, close - open);
    const std::size_t space = text.rfind(L' ', open - 3);
    const std::size_t start = space == std::wstring_view::npos ? 0 : space + 1;
    const std::wstring_view firstName = text.substr(start, open - 2 - start);
    if (surname.find(L' ') != std::wstring_view::npos || !IsSurnameInNominative(surname, sources))
        return false;
    // The surname takes the gender its ending shows; one whose ending shows none (Войтович,
    // Третьяк) takes the person's, which the title or the first name tells: a woman's stays as
    // typed (игумении Варвары (Третьяк)), a man's declines.
    const GenderCode shown = GenderOfSurnameEnding(LowerText(surname).View());
    // Behind a title the word in front of the brackets is a monk's or a nun's name whatever a
    // source knows of it (игумения Викторина (Перминова), архимандрит Каллистрат (Романенко)):
    // the title's gender is the person's.
    if (start > 1 && !(IsKnownFirstName(firstName, sources) || IsFirstNameInIy(firstName, sources))) {
        // The title stands right in front, or in front of the adjectives of its sees (епископ
        // Сарапульский и Можгинский Викторин (Костенков)).
        std::wstring_view title;
        for (std::size_t end = start - 1; end > 0;) {
            const std::size_t titleSpace = text.rfind(L' ', end - 1);
            const std::size_t titleStart =
                titleSpace == std::wstring_view::npos ? 0 : titleSpace + 1;
            title = text.substr(titleStart, end - titleStart);
            const LowerText lower(title);
            const bool see = title.size() > 3 && !IsLowerLetter(title[0]) &&
                             AdjectiveGender(lower.View(), sources) != GenderCode::Unset;
            const bool joins = title == L"и" && titleStart + 2 < start - 1;
            if ((!see && !joins) || titleSpace == std::wstring_view::npos)
                break;
            end = titleSpace;
        }
        if (!IsTitleOfAPerson(title, sources) || !IsNameBehindAPersonsNoun(title, firstName, sources))
            return false;
        const wxString titleText(title.data(), title.size());
        GenderCode titleGender = GenderCode::Unset;
        Animacy animacy = Animacy::Animate;
        DeclineNoun(titleText, FieldCaseCode::Genitive, titleGender, animacy, sources);
        // A surname whose ending shows no gender (Романенко, Демчук) takes the title's; a title
        // of no gender the rules tell takes the surname's.
        if (titleGender == GenderCode::Feminine || titleGender == GenderCode::Masculine)
            return shown == GenderCode::Unset || shown == titleGender;
        return shown != GenderCode::Unset;
    }
    if (!(IsKnownFirstName(firstName, sources) || IsFirstNameInIy(firstName, sources)))
        return false;
    const GenderCode named = IsFirstNameInIy(firstName, sources)
                                 ? GenderCode::Masculine
                                 : NameFactsOf(LowerText(firstName).View(), sources).gender;
    return named != GenderCode::Unset && (shown == GenderCode::Unset || shown == named);
}

// Whether a word is an adjective in an oblique case agreeing with the noun or the adjective
// behind it (городской больницы, городской клинической больницы): it is that noun's, not a
// person's noun of the same spelling in the nominative (городской: a townsman; постовой). The
// accusative is left out, where an adjective's may be its nominative.
bool AgreesWithTheNounBehind(std::wstring_view word, std::wstring_view next,
                             const DeclensionSources& sources)
{
    if (next.empty())
        return false;
    const LowerText lowerNext(next);
    const WordParse& adjective = AnalyseWord(word, sources);
    const WordParse& noun = AnalyseWord(lowerNext.View(), sources);
    if (!adjective.InDictionaries() || !noun.InDictionaries())
        return false;
    const auto open = [](GrammarGender g) {
        return g == GrammarGender::None || g == GrammarGender::Common || g == GrammarGender::Any;
    };
    const auto agrees = [&](const WordTags& a, const WordTags& n) {
        const bool number = a.number == n.number || a.number == GrammarNumber::Both ||
                            n.number == GrammarNumber::Both;
        return (n.part == PartOfSpeech::Noun || n.part == PartOfSpeech::Adjective) &&
               n.gramCase == a.gramCase && number &&
               (a.number == GrammarNumber::Plural || a.gender == n.gender || open(a.gender) ||
                open(n.gender));
    };
    return std::any_of(adjective.begin(), adjective.end(), [&](const WordReading& a) {
        return a.tags.part == PartOfSpeech::Adjective && a.tags.gramCase != 0 &&
               !a.tags.HasCase(GrammaticalCase::Nominative) &&
               !a.tags.HasCase(GrammaticalCase::Accusative) &&
               std::any_of(noun.begin(), noun.end(),
                           [&](const WordReading& n) { return agrees(a.tags, n.tags); });
    });
}

std::size_t StartOfTitleInFrontOfName(const wxString& phrase, std::size_t nameStart,
                                      const DeclensionSources& sources)
{
    const wxString front = TrimWhiteSpace(Slice(phrase, 0, nameStart));
    const std::wstring_view view = View(front);
    // The rank right in front of the name, or in front of its own complement in lower case
    // (капитан полиции, подполковник медицинской службы).
    constexpr int kMostComplementWords = 3;
    std::size_t end = view.size();
    std::size_t title = wxString::npos;
    for (int words = 0; words <= kMostComplementWords && end > 0; ++words) {
        const std::size_t space = view.rfind(L' ', end - 1);
        const std::size_t start = space == std::wstring_view::npos ? 0 : space + 1;
        const std::wstring_view word = view.substr(start, end - start);
        const std::size_t behind = std::min(view.find(L' ', end + 1), view.size());
        const std::wstring_view next =
            end < view.size() ? view.substr(end + 1, behind - (end + 1)) : std::wstring_view();
        if (start > 0 && IsPersonsNounInTheNominative(word, sources) &&
            !AgreesWithTheNounBehind(word, next, sources)) {
            title = start;
            break;
        }
        if (start == 0 || !std::all_of(word.begin(), word.end(),
                                       [](wchar_t c) { return IsLowerLetter(c) || c == L'-'; }))
            return wxString::npos;
        end = space;
    }
    if (title == wxString::npos)
        return wxString::npos;
    // The rank ends the words behind the head in front (начальник штаба майор): the head's
    // words stop before it. A rank that is the head itself (генеральный директор) is none.
    const wxString words = TrimWhiteSpace(Slice(front, 0, title));
    if (words.empty())
        return wxString::npos;
    // A rank right behind another person's noun stands in apposition to it as well (прежний
    // настоятель иерей Артемий Скворцов).
    const std::wstring_view inFront = View(words).substr(View(words).rfind(L' ') + 1);
    if (IsPersonsNounInTheNominative(inFront, sources))
        return title;
    const int split = FindPhraseSplit(Slice(front, 0, view.find(L' ', title)), sources);
    if (split == -1 || static_cast<std::size_t>(split) > title)
        return wxString::npos;
    return title;
}

DoubleSurnameReading ReadLoneDoubleSurname(std::wstring_view word, const DeclensionSources& sources)
{
    // Most values have no hyphen, or a space: they are asked nothing.
    const std::size_t hyphen = word.find(L'-');
    if (hyphen == std::wstring_view::npos || word.size() < 5 || !IsUpperLetter(word[0]) ||
        word.find(L' ') != std::wstring_view::npos)
        return DoubleSurnameReading::None;
    constexpr std::size_t kMostParts = 4;
    std::array<std::wstring_view, kMostParts> parts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(word.find(L'-', start), word.size());
        if (count == kMostParts)
            return DoubleSurnameReading::None;
        parts[count++] = word.substr(start, end - start);
        if (end == word.size())
            break;
        start = end + 1;
    }
    bool surname = false;
    bool agree = true;
    GenderCode gender = GenderCode::Unset;
    for (std::size_t i = 0; i < count; ++i) {
        const DoubleSurnamePart reading = ReadDoubleSurnamePart(parts[i], i + 1 == count, sources);
        if (reading == DoubleSurnamePart::None || (i == 0 && reading == DoubleSurnamePart::Other))
            return DoubleSurnameReading::None;
        surname = surname || reading == DoubleSurnamePart::Surname;
        if (reading == DoubleSurnamePart::Fixed)
            continue;
        // A man's part and a woman's (Петрова-Водкин): no rule tells whose forms to give.
        const GenderCode shown = GenderOfDoubleSurnamePart(parts[i], sources);
        agree =
            agree && (shown == GenderCode::Unset || gender == GenderCode::Unset || shown == gender);
        if (shown != GenderCode::Unset)
            gender = shown;
    }
    if (!surname || IsNounAndItsAdjectiveName(word, sources))
        return DoubleSurnameReading::None;
    return agree ? DoubleSurnameReading::Declines : DoubleSurnameReading::Untold;
}

namespace {

// How a capitalised word reads as the genitive singular of a name.
enum class GenitiveOfAName : std::uint8_t {
    None,     // no name's genitive
    Possible, // a name's genitive, or a nominative of the same letters (Образцова, Александра)
    Only,     // a name's genitive that no name's nominative spells (Бориса, Гордумы, Удмуртии)
};

// Whether a capitalised word is the genitive singular of a name, by the tagged lexicon's
// readings of a proper noun (Бориса, Александра), else by the same tables that decline names:
// the nominative it would be the genitive of, declined in the genitive, gives the word back (a
// consonant's: Ельцин, Ньюарк, Образцов; -й, -ь: Гайдай, Врубель, Ставрополь; -а, -я: Гордума,
// Удмуртия).
// A word in -ы or -ии after a consonant is no name's nominative.
GenitiveOfAName ReadGenitiveOfAName(std::wstring_view w, const DeclensionSources& sources,
                                    bool behindAFirstNamesGenitive = false)
{
    if (w.size() < 3 || !IsNameWord(w) || w.find(L'-') != std::wstring_view::npos ||
        IsNominativePatronymic(w))
        return GenitiveOfAName::None;
    const LowerText lower(w);
    const std::wstring_view l = lower.View();
    const WordParse& readings = AnalyseWord(l, sources);
    bool proper = false;
    bool genitive = false;
    bool nominative = false;
    for (const WordReading& r : readings) {
        if (r.tags.part != PartOfSpeech::ProperNoun || r.tags.number == GrammarNumber::Plural)
            continue;
        proper = true;
        genitive = genitive || r.tags.HasCase(GrammaticalCase::Genitive);
        nominative = nominative || r.tags.HasCase(GrammaticalCase::Nominative);
    }
    if (proper)
        return !genitive ? GenitiveOfAName::None
                         : (nominative ? GenitiveOfAName::Possible : GenitiveOfAName::Only);
    // A common noun the dictionaries read in the nominative (Прищепа, Сорока) is that noun, but
    // behind a first name in the genitive, whose surname it is (Сергея Королёва); a possessive
    // adjective's form (петрова) declines as the surname of its letters does.
    if (!behindAFirstNamesGenitive && std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
            return r.tags.part == PartOfSpeech::Noun && r.tags.number != GrammarNumber::Plural &&
                   r.tags.HasCase(GrammaticalCase::Nominative);
        }))
        return GenitiveOfAName::None;
    const wchar_t last = l.back();
    const wchar_t before = l[l.size() - 2];
    const wxString word(w.data(), w.size());
    // The genitive of a man's first name a source knows (Сергей: Сергея, Владимир: Владимира)
    // that no source knows as a first name itself is no nominative; a first name a source knows
    // is a genitive only of another it knows (Александра: Александр's), else it is itself
    // (Екатерина).
    bool firstNamesGenitive = false;
    const bool firstName = NameFactsOf(l, sources).firstName;
    const auto givesBack = [&](std::wstring_view ending, GenderCode gender) {
        wxString nominative(w.data(), w.size() - 1);
        nominative.append(ending.data(), ending.size());
        const NameFacts facts = NameFactsOf(LowerText(View(nominative)).View(), sources);
        if (facts.firstName && facts.gender == gender &&
            DeclineFirstNameWith(nominative, gender, FieldCaseCode::Genitive, sources) == word) {
            firstNamesGenitive = !firstName;
            return true;
        }
        return !firstName &&
               (DeclineSurnameWith(nominative, gender, FieldCaseCode::Genitive, sources) == word ||
                DeclineFirstNameWith(nominative, gender, FieldCaseCode::Genitive, sources) == word);
    };
    const auto possible = [&] {
        return firstNamesGenitive ? GenitiveOfAName::Only : GenitiveOfAName::Possible;
    };
    if ((last == L'ы' && kConsonantLetters.Has(before)) ||
        (last == L'и' && before == L'и' && l.size() > 3 && kConsonantLetters.Has(l[l.size() - 3])))
        return givesBack(last == L'ы' ? L"а" : L"я", GenderCode::Feminine) ? GenitiveOfAName::Only
                                                                           : GenitiveOfAName::None;
    if (last == L'а' && kConsonantLetters.Has(before))
        return givesBack(L"", GenderCode::Masculine) ? possible() : GenitiveOfAName::None;
    if (last == L'я' && (before == L'а' || before == L'е' || before == L'о' || before == L'у'))
        return givesBack(L"й", GenderCode::Masculine) ? possible() : GenitiveOfAName::None;
    if (last == L'я' && kConsonantLetters.Has(before))
        return givesBack(L"ь", GenderCode::Masculine) ? possible() : GenitiveOfAName::None;
    return GenitiveOfAName::None;
}

// Whether a word the lexicon reads as a noun's or adjective's genitive (кампании, кукол,
// председателя), or a capitalised name's genitive (Афин): the word in front of a name that stands
// behind another genitive.
bool ReadsAsAGenitiveInFront(std::wstring_view w, const DeclensionSources& sources)
{
    if (w.empty())
        return false;
    if (IsUpperLetter(w[0]))
        return ReadGenitiveOfAName(w, sources) != GenitiveOfAName::None ||
               std::any_of(AnalyseWord(LowerText(w).View(), sources).begin(),
                           AnalyseWord(LowerText(w).View(), sources).end(),
                           [](const WordReading& r) {
                               return r.tags.part == PartOfSpeech::ProperNoun &&
                                      r.tags.HasCase(GrammaticalCase::Genitive);
                           });
    const WordParse& readings = AnalyseWord(w, sources);
    return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
        return (r.tags.part == PartOfSpeech::Noun || r.tags.part == PartOfSpeech::Adjective) &&
               r.tags.HasCase(GrammaticalCase::Genitive);
    });
}

// Whether the name that starts at word `first` stands in the genitive, the complement of the
// words in front, and so keeps its form: each of its words (initials aside) reads as a name's
// genitive, and either one of them reads as no name's nominative (кампании Бориса Ельцина,
// председатель Гордумы Ижевска), or the words in front end in another genitive (театра кукол
// С.В. Образцова, чемпионка Афин и Пекина) or in a thing's noun (школа Александра Халифмана),
// which no person's name stands beside. Behind a person's noun a name that may be a nominative
// is that person's (гражданка Александра Петрова, директор Петрова); behind a rank or title, a
// word no source knows as a first name that the name tables read as the genitive of a place's
// or person's name is the see or the place the title is of (архиепископ Ньюарка).
bool NameStandsInTheGenitive(const SpacedWords& split, std::size_t first, const wxString& phrase,
                             const DeclensionSources& sources)
{
    if (first == 0)
        return false;
    bool only = false;
    std::size_t words = 0;
    for (std::size_t k = first; k < split.n; ++k) {
        if (IsInitialsWord(split.words[k]))
            continue;
        const GenitiveOfAName read = ReadGenitiveOfAName(split.words[k], sources, only);
        if (read == GenitiveOfAName::None)
            return false;
        only = only || read == GenitiveOfAName::Only;
        ++words;
    }
    if (words == 0)
        return false;
    if (only)
        return true;
    std::size_t front = first - 1;
    const bool joined = front > 0 && AnalyseWord(split.words[front], sources).IsOf(WordClass::Conjunction);
    if (joined)
        --front;
    const std::wstring_view inFront = split.words[front];
    if (front > 0 && ReadsAsAGenitiveInFront(inFront, sources)) {
        // Joined by "и" to a genitive, a name is that genitive's peer (Афин и Пекина); initials
        // in front of the surname name whom a thing is named after (театра кукол С.В. Образцова).
        // Behind a person's noun and its complement, a name of a nominative's letters is that
        // person's (председатель правления Соколова Н.Н., начальник отдела Петрова).
        return joined || IsInitialsWord(split.words[first]) ||
               !EndsInAPersonsNounAndItsComplement(Slice(phrase, 0, split.starts[first]), sources);
    }
    if (joined || inFront.empty() || !IsLowerLetter(inFront[0]))
        return false;
    const LowerText noun(inFront);
    // A noun of kin names someone's kin: a name of a genitive's letters behind it is whose
    // (сын Александра Пушкина, вдова Александра Солженицына).
    if (AnalyseWord(noun.View(), sources).IsOf(WordClass::KinNoun))
        return true;
    if (IsTitleOfAPerson(inFront, sources))
        return words == 1 && first + 1 == split.n && !IsKnownFirstName(split.words[first], sources) &&
               !AnalyseWord(LowerText(split.words[first]).View(), sources).InDictionaries();
    const std::optional<bool> person = PersonByTheLexicon(noun.View(), sources);
    return person.has_value() && !*person;
}

PersonNameAtEnd FindPersonNameAtEndNow(const wxString& phrase, const DeclensionSources& sources)
{
    // A name ends in initials, a patronymic, a surname or оглы, кызы: most values end in a word
    // in lower case, which is none of them.
    const std::wstring_view text = View(phrase);
    const std::size_t lastStart = text.rfind(L' ') + 1;
    if (lastStart >= text.size() ||
        (text.back() != L'.' && !IsUpperLetter(text[lastStart]) &&
         GenderOfParticle(text.substr(lastStart), sources) == GenderCode::Unset))
        return {};
    const SpacedWords split = SplitAtSpaces(text);
    if (split.n == 0 || split.n == kMostWords)
        return {};
    // Initials glued to the surname (И.И.Сидоров) are a name's, alone or at the end.
    const std::wstring_view last = split.words[split.n - 1];
    const std::size_t glued = GluedInitialsEnd(last);
    if (split.n < 2 && glued == 0)
        return {};
    std::size_t first =
        glued > 0 && IsSurnameInNominative(last.substr(glued), sources)
            ? split.n - 1
            : (split.n < 2 ? kMostWords : FirstWordOfNameAtEnd(split, phrase, sources));
    // A regnal number in Roman figures behind a name (император Николай II, король Карл XII)
    // stays and ends the name in front of it, which is found as it is without it.
    if (first == kMostWords && split.n >= 3 && IsRomanNumber(last) &&
        IsNameWord(split.words[split.n - 2])) {
        SpacedWords shorter = split;
        --shorter.n;
        const wxString front = Slice(phrase, 0, split.starts[split.n - 1]);
        first = FirstWordOfNameAtEnd(shorter, TrimWhiteSpace(front), sources);
    }
    // A first name alone with its regnal number (Филипп IV, Людовик IX) is a monarch's name; a
    // first name that spells a common noun too (Том II: a volume) is left to the phrase.
    if (first == kMostWords && split.n == 2 && IsRomanNumber(last) &&
        IsKnownFirstName(split.words[0], sources) &&
        !NameFactsOf(LowerText(split.words[0]).View(), sources).commonNoun)
        first = 0;
    // A byname behind the first name and its regnal number (царь Иван IV Грозный, император
    // Александр III Миротворец, Филипп IV Красивый): the name is found as it is without the
    // number, which stays.
    if (first == kMostWords && split.n >= 3 && IsRomanNumber(split.words[split.n - 2]) &&
        IsNameWord(split.words[split.n - 3]) && IsNameWord(last)) {
        const wxString without = Slice(phrase, 0, split.starts[split.n - 2]) +
                                 Slice(phrase, split.starts[split.n - 1]);
        const SpacedWords shorter = SplitAtSpaces(View(without));
        if (shorter.n == split.n - 1) {
            const std::size_t inShorter = FirstWordOfNameAtEnd(shorter, without, sources);
            if (inShorter < split.n - 2)
                first = inShorter;
        }
    }
    if (first == kMostWords)
        return {};
    // A particle in front of a surname typed first is the name's (ван Дейк Антон Петрович).
    std::size_t particles = first;
    while (particles > 0 && IsNameParticle(split.words[particles - 1], sources))
        --particles;
    if (particles == 0)
        first = 0;
    PersonNameAtEnd found;
    found.start = split.starts[first];
    // A value that opens with a shortened post in lower case (и.о., зам., пом.) and its
    // complement: the name behind is that post's holder.
    const std::wstring_view opening = split.words[0];
    const bool shortenedPost =
        first > 1 && opening.size() >= 3 && opening.back() == L'.' && IsLowerLetter(opening[0]) &&
        std::all_of(opening.begin(), opening.end(),
                    [](wchar_t c) { return IsLowerLetter(c) || c == L'.'; }) &&
        !AnalyseWord(opening, sources).IsOf(WordClass::PlaceWord) &&
        IsLowerLetter(split.words[1][0]);
    found.declines =
        first == 0 || shortenedPost || NameBehindItsAdjectives(split, sources) == first ||
        EndsInAPersonsNounAndItsComplement(Slice(phrase, 0, split.starts[first]), sources) ||
        NameFollowsInApposition(TrimWhiteSpace(Slice(phrase, 0, split.starts[first])),
                                first + 1 < split.n || glued > 0 ||
                                    !IsLowerLetter(split.words[first - 1][0]),
                                sources) ||
        (first + 2 <= split.n &&
         OpensWithAPostNoSourceKnows(Slice(phrase, 0, split.starts[first]), sources));
    // A name in the genitive behind the head or another genitive is their complement: it keeps
    // its form.
    if (found.declines && glued == 0 && NameStandsInTheGenitive(split, first, phrase, sources))
        found.declines = false;
    return found;
}

// The names found last: a value is asked in several cases in a row, and the name at its end is
// the same in each.
struct KeptNamesAtEnd {
    KeptAnswers<PersonNameAtEnd, 8> answers;
};

} // namespace

PersonNameAtEnd FindPersonNameAtEnd(const wxString& phrase, const DeclensionSources& sources)
{
    return KeptFor<KeptNamesAtEnd>(sources).answers.Ask(
        View(phrase), sources, [&] { return FindPersonNameAtEndNow(phrase, sources); });
}

} // namespace declension

PersonNameAtEnd FindPersonNameAtEnd(const wxString& phrase)
{
    return FindPersonNameAtEnd(phrase, DeclensionSources::Installed());
}

} // namespace varek
