// Step 3 of the pipeline (phrase_pipeline.cpp): the groups a value is made of. Each marker below
// recognises one shape of value and says which of its words form groups that decline each by
// their own rules, and which stay between them; a marker that does not recognise its shape gives
// nullopt and the next one is asked. A group that is a value of its own goes through the markers
// again. None of them declines a word: step 5 does.

#include "declension/declension.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/figures.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/phrase/places.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace varek::declension {

namespace {

using Marker = std::optional<Group> (*)(const wxString& v, const Request& request);

// The value's text as a value of its own reads it: trimmed, its double quotes gone but those
// of a name behind the words it names.
wxString Cleaned(const wxString& text)
{
    const wxString trimmed = TrimWhiteSpace(text);
    if (IsQuotedNameBehindWords(View(trimmed)))
        return trimmed;
    wxString without = trimmed;
    without.Replace(L"\"", wxString());
    return TrimWhiteSpace(without);
}

// Where the text in front of `end` ends once the spaces before `end` are left out.
std::size_t TrimmedEnd(const wxString& v, std::size_t end)
{
    while (end > 0 && IsWhiteSpace(v[end - 1]))
        --end;
    return end;
}

Group Whole(Strategy strategy)
{
    Group group;
    group.strategy = strategy;
    return group;
}

// A group made of `first` and, where given, `second` (moved in, not copied: a group holds its
// parts' texts and forms).
Group WithParts(Group first, std::optional<Group> second = std::nullopt)
{
    Group group = Whole(Strategy::Parts);
    group.parts.reserve(2);
    group.parts.push_back(std::move(first));
    if (second)
        group.parts.push_back(std::move(*second));
    return group;
}

Group GroupsOf(wxString& text, const Request& request);

// The characters from `begin` to `end` of `v` as a value of its own, asked for `request`.
Group ValuePart(const wxString& v, std::size_t begin, std::size_t end, const Request& request)
{
    wxString text = Cleaned(Slice(v, begin, end - begin));
    Group group = GroupsOf(text, request);
    group.begin = begin;
    group.end = end;
    return group;
}

// The characters from `begin` to `end` of `v` declined by one strategy as they stand.
Group LeafPart(const wxString& v, std::size_t begin, std::size_t end, Strategy strategy,
               const Request& request)
{
    Group group = Whole(strategy);
    group.begin = begin;
    group.end = end;
    group.text = Slice(v, begin, end - begin);
    group.request = request;
    return group;
}

// Where a position lies inside quotes or brackets.
bool IsInsideQuotesOrBrackets(std::wstring_view v, std::size_t at)
{
    const std::wstring_view before = v.substr(0, at);
    const auto count = [before](wchar_t c) { return std::count(before.begin(), before.end(), c); };
    return count(L'«') != count(L'»') || count(L'(') != count(L')') || count(L'"') % 2 != 0 ||
           count(L'„') != count(L'“');
}

// A straight quote as the interpreter hands a typed one down: marked, so that the template's
// own quotes are told from the value's.
constexpr wchar_t kMarkedQuote = 0x2021;

// Where the quotes that open at `open` close (nested «» counted), or npos.
std::size_t ClosingQuote(std::wstring_view v, std::size_t open)
{
    const wchar_t opening = v[open];
    if (opening == L'"' || opening == kMarkedQuote)
        return v.rfind(opening) > open ? v.rfind(opening) : std::wstring_view::npos;
    const wchar_t closing = opening == L'«' ? L'»' : L'“';
    int depth = 0;
    for (std::size_t i = open; i < v.size(); ++i) {
        if (v[i] == opening)
            ++depth;
        else if (v[i] == closing && --depth == 0)
            return i;
    }
    return std::wstring_view::npos;
}

bool IsConjunction(std::wstring_view word, const DeclensionSources& sources)
{
    return AnalyseWord(word, sources).IsOf(WordClass::Conjunction);
}

// Where the first conjunction between spaces at or behind `from` starts, with its space in
// front; npos where there is none.
std::size_t FindConjunction(std::wstring_view s, std::size_t from, const DeclensionSources& sources)
{
    for (std::size_t at = s.find(L' ', from); at != std::wstring_view::npos;) {
        const std::size_t end = s.find(L' ', at + 1);
        if (end == std::wstring_view::npos)
            return std::wstring_view::npos;
        if (IsConjunction(s.substr(at + 1, end - at - 1), sources))
            return at;
        at = end;
    }
    return std::wstring_view::npos;
}

// Punctuation round the whole value, or behind it, stays; the words in it are a value:
// «генеральный директор», (директор), директор по развитию;
std::optional<Group> MarkInsidePunctuation(const wxString& v, const Request& request)
{
    if (v.length() <= 2)
        return std::nullopt;
    const std::wstring_view text = View(v);
    // A name in quotes of any kind: «…», "…", “…”, „…“.
    const auto quoted = [text](wchar_t open, wchar_t close, const wchar_t* quotes) {
        return text.front() == open && text.back() == close &&
               text.find_first_of(quotes, 1) == text.size() - 1;
    };
    const bool enclosed = quoted(L'«', L'»', L"«»") || quoted(L'"', L'"', L"\"") ||
                          quoted(L'“', L'”', L"“”") || quoted(L'„', L'“', L"„“") ||
                          (text.front() == L'(' && text.back() == L')' &&
                           text.find_first_of(L"()", 1) == text.size() - 1);
    if (enclosed)
        return WithParts(ValuePart(v, 1, text.size() - 1, request));
    std::size_t end = text.size();
    while (end > 1 && std::wstring_view(L",;:!?").find(text[end - 1]) != std::wstring_view::npos)
        --end;
    if (end == text.size())
        return std::nullopt;
    return WithParts(ValuePart(v, 0, end, request));
}

// A place's name alone (Ростов, Кусы), or a surname's shape no source knows as a place or a
// noun, which is a person's. A double surname is asked first, as the place's rules take a
// hyphenated name for a town's (Мамин-Сибиряк); one whose parts show a man and a woman stays.
std::optional<Group> MarkLoneName(const wxString& v, const Request& request)
{
    if (const DoubleSurnameReading reading = ReadLoneDoubleSurname(View(v), request.sources);
        reading != DoubleSurnameReading::None)
        return Whole(reading == DoubleSurnameReading::Declines ? Strategy::LoneSurname
                                                               : Strategy::Stays);
    if (IsLonePlaceName(View(v), request.sources))
        return Whole(Strategy::LonePlace);
    if (IsLoneSurname(View(v), request.sources))
        return Whole(Strategy::LoneSurname);
    return std::nullopt;
}

// A short possessive adjective and its noun at the value's start (Данилов монастырь в Москве,
// Сергиев Посад Московской области): the two name a place or a thing and decline as it does
// alone; the words behind them are their complement and stay.
std::optional<Group> MarkPossessiveAndItsNoun(const wxString& v, const Request& request)
{
    const std::wstring_view s = View(v);
    const std::size_t first = s.find(L' ');
    if (first == std::wstring_view::npos)
        return std::nullopt;
    const std::size_t second = s.find(L' ', first + 1);
    if (second == std::wstring_view::npos ||
        !IsPossessiveInFrontOfItsNoun(s.substr(0, first), s.substr(first + 1, second - first - 1),
                                      request.sources))
        return std::nullopt;
    // A patronymic behind makes the two a surname and a first name that is a word too
    // (Топоркова Вера Николаевна), not a possessive and its noun.
    const std::size_t third = s.find(L' ', second + 1);
    const std::wstring_view next = s.substr(second + 1, third == std::wstring_view::npos
                                                            ? std::wstring_view::npos
                                                            : third - second - 1);
    if (!next.empty() && IsUpperLetter(next[0]) &&
        PatronymicEndingOf(LowerText(next).View()) != nullptr)
        return std::nullopt;
    const Request thing{ValueType::Phrase, request.gender, request.caseCode, Animacy::Inanimate,
                        request.sources};
    return WithParts(ValuePart(v, 0, second, thing));
}

// Whether every word of these is a word of letters the tagged lexicon reads in the genitive
// (Кемеровской области, Московской области).
bool AllReadInTheGenitive(const std::vector<std::wstring_view>& words, std::size_t from,
                          const DeclensionSources& sources)
{
    for (std::size_t i = from; i < words.size(); ++i) {
        if (!std::all_of(words[i].begin(), words[i].end(), IsLetter))
            return false;
        const WordParse& readings = AnalyseWord(LowerText(words[i]).View(), sources);
        if (std::none_of(readings.begin(), readings.end(), [](const WordReading& r) {
                return r.tags.HasCase(GrammaticalCase::Genitive);
            }))
            return false;
    }
    return true;
}

// Where the name ends of a place behind its settlement's word that the region it lies in
// follows in the genitive (город Юрга Кемеровской области): the name is the place's, one to
// three words the program declines as a place's name alone, and declines with its settlement's
// word, the region's genitive staying. A name it would read as a person's alone (Белев, which no
// source knows as a town) stays with the words behind it, as official texts keep a town less
// known. npos for any other value.
std::size_t EndOfPlaceBeforeItsRegion(const wxString& v, std::size_t space,
                                      const DeclensionSources& sources)
{
    const std::wstring_view s = View(v);
    const std::vector<std::wstring_view> words = SplitBySpace(s.substr(space + 1));
    for (std::size_t tail = 1; tail <= 3 && tail < words.size(); ++tail) {
        if (!IsUpperLetter(words[tail - 1][0]) || !AllReadInTheGenitive(words, tail, sources))
            continue;
        const std::size_t end =
            static_cast<std::size_t>(words[tail - 1].data() + words[tail - 1].size() - s.data());
        const wxString place = Slice(v, 0, end);
        const std::wstring_view name = View(place).substr(space + 1);
        if (IsApposition(place, static_cast<int>(space) + 2, sources) &&
            IsLonePlaceName(name, sources))
            return end;
    }
    return std::wstring_view::npos;
}

// A place behind the word for a settlement or a river, alone or before a conjunction that joins
// another value (город Орёл и город Курск, г. Москва и Московская область): each part a thing.
std::optional<Group> MarkPlace(const wxString& v, const Request& request)
{
    const std::wstring_view s = View(v);
    const std::size_t space = s.find(L' ');
    // Every place of this shape starts with the word for its settlement or river.
    if (space == std::wstring_view::npos ||
        !AnalyseWord(LowerText(s.substr(0, space)).View(), request.sources)
             .IsOf(WordClass::PlaceWord))
        return std::nullopt;
    if (const std::size_t at = FindConjunction(s, space, request.sources);
        at != std::wstring_view::npos) {
        if (!IsApposition(Slice(v, 0, at), static_cast<int>(space) + 2, request.sources))
            return std::nullopt;
        const Request thing{ValueType::Phrase, request.gender, request.caseCode, Animacy::Inanimate,
                            request.sources};
        const std::size_t second = s.find(L' ', at + 1) + 1;
        return WithParts(ValuePart(v, 0, at, thing), ValuePart(v, second, s.size(), thing));
    }
    if (!IsApposition(v, static_cast<int>(space) + 2, request.sources)) {
        const std::size_t end = EndOfPlaceBeforeItsRegion(v, space, request.sources);
        if (end == std::wstring_view::npos)
            return std::nullopt;
        const Request thing{ValueType::Phrase, request.gender, request.caseCode, Animacy::Inanimate,
                            request.sources};
        return WithParts(ValuePart(v, 0, end, thing));
    }
    return Whole(Strategy::Place);
}

// Whether the words behind "им." or "имени" hold the name of someone in the genitive, a word
// with a capital that is no initials (им. И. Канта, имени Горького), in front of another name.
bool NamesSomeoneInTheGenitive(std::wstring_view words)
{
    for (std::size_t i = 0; i < words.size();) {
        const std::size_t end = std::min(words.find(L' ', i), words.size());
        const std::wstring_view word = words.substr(i, end - i);
        if (word.size() >= 3 && IsUpperLetter(word[0]) &&
            word.find(L'.') == std::wstring_view::npos)
            return true;
        i = end + 1;
    }
    return false;
}

// Whether the first word of these reads as a genitive in the tagged lexicon and not as a
// nominative singular (Ивана, Петра): a name behind "имени" that may be the named one's.
bool StartsWithAGenitive(std::wstring_view words, const DeclensionSources& sources)
{
    const LowerText lower(words.substr(0, words.find(L' ')));
    const WordParse& readings = AnalyseWord(lower.View(), sources);
    const auto reads = [&](GrammaticalCase grammaticalCase) {
        return std::any_of(readings.begin(), readings.end(), [&](const WordReading& r) {
            return r.tags.HasCase(grammaticalCase) &&
                   (grammaticalCase == GrammaticalCase::Genitive ||
                    r.tags.number != GrammarNumber::Plural);
        });
    };
    return reads(GrammaticalCase::Genitive) && !reads(GrammaticalCase::Nominative);
}

// Whether a name's words are in the nominative whatever their reading: a patronymic's
// nominative (Николаевна, Викторович), or a surname that ends in no -а or -я, which a man's
// genitive would (Петрова is a woman's name or Петров's genitive).
bool ShowsTheNominative(std::wstring_view name)
{
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t end = std::min(name.find(L' ', i), name.size());
        const std::wstring_view word = name.substr(i, end - i);
        if (word.ends_with(L"вна") || word.ends_with(L"чна") || word.ends_with(L"ич"))
            return true;
        i = end + 1;
    }
    return !name.empty() && name.back() != L'а' && name.back() != L'я';
}

// "имени" (named after) and its shortening "им." govern the name behind them, which is in the
// genitive already (библиотека им. А.С. Пушкина, завод имени Лихачёва): they and everything
// behind them stay, the words in front decline as a value of their own.
std::optional<Group> MarkNamedAfter(const wxString& v, const Request& request)
{
    if ((request.marks & kNamedAfterMark) == 0)
        return std::nullopt;
    const std::wstring_view text = View(v);
    for (std::size_t at = text.find(L" им"); at != std::wstring_view::npos;
         at = text.find(L" им", at + 1)) {
        const std::wstring_view rest = text.substr(at + 1);
        const bool named = rest.starts_with(L"им.") || rest.starts_with(L"имени ");
        if (!named || IsInsideQuotesOrBrackets(text, at))
            continue;
        // A person's name in the nominative behind the name in the genitive is the head's,
        // in apposition (ректор БФУ им. И. Канта Александр Федоров): it declines too. Initials
        // tell no case (им. Героя России Иванова И.И.), nor a first word that reads as a genitive
        // (имени Героя Советского Союза Ивана Петрова): the words stand as typed.
        const PersonNameAtEnd name = FindPersonNameAtEnd(v, request.sources);
        if (name.start != wxString::npos && name.start > at &&
            text.find(L'.', name.start) == std::wstring_view::npos &&
            !StartsWithAGenitive(text.substr(name.start), request.sources) &&
            ShowsTheNominative(text.substr(name.start)) &&
            NamesSomeoneInTheGenitive(text.substr(at + 1, name.start - at - 1)))
            return WithParts(ValuePart(v, 0, at, request),
                             LeafPart(v, name.start, v.length(), Strategy::FullName, request));
        return WithParts(ValuePart(v, 0, at, request));
    }
    return std::nullopt;
}

// A one-word name in quotes behind adjectives alone (испанская «Барселона», московский
// «Спартак»): no noun stands in front for it to name, so it is the head the adjectives agree with
// and declines as a thing's noun of their gender does, its quotes kept (испанской «Барселоны»).
// nullopt where the words in front are no such adjectives or the name's ending shows another
// gender.
std::optional<Group> MarkQuotedHeadBehindItsAdjectives(const wxString& v, std::size_t open,
                                                       std::size_t close, const Request& request)
{
    const std::wstring_view text = View(v);
    const std::wstring_view name = text.substr(open + 1, close - open - 1);
    if (name.size() < 2 || !IsUpperLetter(name[0]) ||
        !std::all_of(name.begin() + 1, name.end(), IsLowerLetter))
        return std::nullopt;
    GenderCode gender = GenderCode::Unset;
    for (std::size_t at = 0; at + 1 < open;) {
        const std::size_t end = std::min(text.find(L' ', at), open - 1);
        const LowerText word(text.substr(at, end - at));
        const GenderCode own = AdjectiveGender(word.View(), request.sources);
        if (own == GenderCode::Unset || own == GenderCode::Plural ||
            (gender != GenderCode::Unset && own != gender))
            return std::nullopt;
        gender = own;
        at = end + 1;
    }
    if (gender == GenderCode::Unset)
        return std::nullopt;
    // A name of an ending that declines (a consonant, -а, -я) that does not, or not in the
    // adjectives' gender, would leave them agreeing with nothing: the value stays as typed.
    const LowerText lowerName(name);
    const wchar_t end = lowerName.View().back();
    const bool declines = end == L'а' || end == L'я' || !kVowelLetters.Has(end);
    const GrammaticalCase c = ToGrammaticalCase(request.caseCode);
    const bool oblique = c > GrammaticalCase::Nominative && c <= GrammaticalCase::Prepositional &&
                         c != GrammaticalCase::Accusative;
    if (AnalyseWord(lowerName.View(), request.sources).Rules().gender != gender)
        return declines && oblique ? std::optional<Group>(Whole(Strategy::Stays)) : std::nullopt;
    const wxString plain = Slice(v, 0, open) + Slice(v, open + 1, name.size());
    const wxString form = DeclinePhrase(plain, request.caseCode, ValueType::Phrase,
                                        Animacy::Inanimate, request.sources);
    const std::size_t last = View(form).rfind(L' ');
    if (last == std::wstring_view::npos ||
        std::count(View(form).begin(), View(form).end(), L' ') !=
            std::count(View(plain).begin(), View(plain).end(), L' '))
        return std::nullopt;
    if (declines && oblique && View(form).substr(last + 1) == name)
        return Whole(Strategy::Stays);
    Group group = Whole(Strategy::Figure);
    group.form = Slice(form, 0, last + 1) + wxString(text[open]) + Slice(form, last + 1) +
                 Slice(v, close);
    return group;
}

// A name in quotes that ends the value behind the words it names (закон «О ...», предприятие
// "Заря", nested quotes too): the text in quotes stays as typed, the words in front decline.
std::optional<Group> MarkQuotedNameAtEnd(const wxString& v, const Request& request)
{
    if ((request.marks & kQuoteMark) == 0)
        return std::nullopt;
    const std::wstring_view text = View(v);
    // Each quote searched for on its own (a search for any of a set searches the set at each
    // letter).
    const std::size_t open =
        std::min({text.find(L'«'), text.find(L'"'), text.find(L'„'), text.find(kMarkedQuote)});
    if (open == std::wstring_view::npos || open < 2 || text[open - 1] != L' ')
        return std::nullopt;
    const std::size_t close = ClosingQuote(text, open);
    if (close == std::wstring_view::npos ||
        text.find_first_not_of(L" .,;:", close + 1) != std::wstring_view::npos)
        return std::nullopt;
    if (std::optional<Group> head = MarkQuotedHeadBehindItsAdjectives(v, open, close, request))
        return head;
    return WithParts(ValuePart(v, 0, TrimmedEnd(v, open), request));
}

// A number in figures and the noun behind it, and number words with the words they count: their
// own rules tell whether they apply by declining the value, so the form comes with the mark.
std::optional<Group> MarkFigure(const wxString& v, const Request& request)
{
    std::optional<wxString> form = DeclineAfterAFigure(v, request.caseCode, request.sources);
    if (!form)
        form = DeclineCountedPhrase(v, request.caseCode, request.sources);
    if (!form)
        return std::nullopt;
    Group group = Whole(Strategy::Figure);
    group.form = *form;
    return group;
}

// Behind a comma, parts of a list each in the nominative (Московская область, г. Химки) or a
// shortened word: whether the word behind the comma `first` opens one.
bool OpensAListPart(std::wstring_view first, const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    const wxString lowerFirst = ToLower(wxString(first.data(), first.size()));
    const bool shortened = first.size() >= 2 && first.size() <= 5 && first.back() == L'.';
    return shortened || (spelling && AnalyseWord(View(lowerFirst), sources).SpellingEntry() &&
                         AdjectiveGender(first, sources) == GenderCode::Unset);
}

// Whether a word is in a case other than the nominative for every reading the dictionaries give
// (образом, порядке, установленном), or a preposition: it cannot be the participle's noun.
bool IsOfAnotherCaseThanTheNominative(std::wstring_view word, const DeclensionSources& sources)
{
    if (word.empty() || !IsLowerLetter(word[0]))
        return false;
    const LowerText lower(word);
    if (AnalyseWord(lower.View(), sources).IsOf(WordClass::Preposition))
        return true;
    const WordParse& readings = AnalyseWord(lower.View(), sources);
    return readings.InDictionaries() &&
           std::none_of(readings.begin(), readings.end(), [](const WordReading& r) {
               return r.tags.HasCase(GrammaticalCase::Nominative);
           });
}

// Whether the dictionaries read a word as a noun in the genitive.
bool IsNounInTheGenitive(std::wstring_view word, const DeclensionSources& sources)
{
    const WordParse& readings = AnalyseWord(LowerText(word).View(), sources);
    return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
        return r.tags.part == PartOfSpeech::Noun && r.tags.HasCase(GrammaticalCase::Genitive);
    });
}

// Where in `rest` (the words behind a comma) a participle or adjective in the nominative stands
// behind words of other cases only (должным образом уполномоченный, в установленном порядке
// назначенное, приказом директора государственного бюджетного учреждения здравоохранения города
// Москвы назначенный): a run of them of any length, as long as the governing words it holds;
// nullopt where the first word is one, or no such word follows. The walk stops at the first
// word in the nominative alone, so that it reads no word past the participle.
std::optional<std::size_t> ParticipleBehindOtherCases(std::wstring_view rest,
                                                      const DeclensionSources& sources)
{
    // A word of the run: of another case than the nominative (a name's too: Москвы, Российской
    // Федерации), a noun's genitive (приказом директора: it may read as a plural's nominative),
    // figures and their signs (от 12.01.2024 № 5), "и" between two of them (по делам
    // несовершеннолетних и защите их прав), or an adverb right in front of the participle
    // (временно исполняющий).
    const auto ofAnotherCase = [&sources](std::wstring_view word) {
        if (IsOfAnotherCaseThanTheNominative(word, sources))
            return true;
        if (word.size() < 2 || !IsUpperLetter(word[0]) ||
            !std::all_of(word.begin() + 1, word.end(), IsLowerLetter))
            return false;
        const WordParse& readings = AnalyseWord(LowerText(word).View(), sources);
        return readings.InDictionaries() &&
               std::none_of(readings.begin(), readings.end(), [](const WordReading& r) {
                   return r.tags.HasCase(GrammaticalCase::Nominative);
               });
    };
    const auto figure = [](std::wstring_view word) {
        return !word.empty() && std::none_of(word.begin(), word.end(), IsLetter);
    };
    // An adjective that may be a nominative and an oblique case alike (областной) is the
    // oblique one where the word behind it agrees with it so (областной клинической больницы).
    const auto agreesInAnObliqueCase = [&sources](std::wstring_view word,
                                                  std::wstring_view behind) {
        if (behind.empty())
            return false;
        const WordParse& own = AnalyseWord(LowerText(word).View(), sources);
        const WordParse& next = AnalyseWord(LowerText(behind).View(), sources);
        for (const WordReading& a : own) {
            if (a.tags.gramCase < static_cast<std::uint8_t>(GrammaticalCase::Genitive) ||
                a.tags.HasCase(GrammaticalCase::Accusative))
                continue;
            for (const WordReading& b : next) {
                if (b.tags.gramCase == a.tags.gramCase && b.tags.number == a.tags.number &&
                    (a.tags.number == GrammarNumber::Plural || b.tags.gender == a.tags.gender))
                    return true;
            }
        }
        return false;
    };
    std::size_t at = 0;
    bool afterConjunction = false;
    for (int words = 0; at < rest.size(); ++words) {
        const std::size_t end = std::min(rest.find(L' ', at), rest.size());
        const std::wstring_view word = rest.substr(at, end - at);
        const std::size_t next = std::min(rest.find(L' ', end + 1), rest.size());
        const std::wstring_view behind =
            end < rest.size() ? rest.substr(end + 1, next - end - 1) : std::wstring_view();
        if (words > 0 && !afterConjunction && IsLowerLetter(word.empty() ? L' ' : word[0]) &&
            AdjectiveGender(word, sources) != GenderCode::Unset &&
            !IsOfAnotherCaseThanTheNominative(word, sources)) {
            if (!agreesInAnObliqueCase(word, behind))
                return at;
            at = end + 1;
            continue;
        }
        const bool conjunction = words > 0 && !afterConjunction && IsConjunction(word, sources);
        if (!ofAnotherCase(word) &&
            !(words > 0 && (IsNounInTheGenitive(word, sources) || figure(word) || conjunction ||
                            (!behind.empty() && IsAdverbBefore(word, behind, sources)))))
            return std::nullopt;
        afterConjunction = conjunction;
        at = end + 1;
    }
    return std::nullopt;
}

// A noun and, behind a comma, the participle or adjective that qualifies it with its own words
// (сотрудник, ответственный за пожарную безопасность): both agree in the case; in the
// accusative the participle follows the noun's animacy, which step 6 reads off the noun's form.
std::optional<Group> MarkParticiplePhrase(const wxString& v, const Request& request)
{
    const int comma = v.Find(L", ");
    if (comma <= 0 || IsInsideQuotesOrBrackets(View(v), static_cast<std::size_t>(comma)))
        return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(comma);
    const std::wstring_view rest = View(v).substr(at + 2);
    std::wstring_view first = rest.substr(0, rest.find(L' '));
    if (Slice(v, 0, at).Find(L',') != wxNOT_FOUND || first.empty())
        return std::nullopt;
    // Adverbs in front of the participle stay and tell nothing of it (лицо, временно
    // замещающее должность): the participle behind them decides.
    for (std::size_t word = 0, length = first.size();
         AdjectiveGender(rest.substr(word, length), request.sources) == GenderCode::Unset &&
         word + length < rest.size();) {
        const std::size_t next = word + length + 1;
        const std::wstring_view behind = rest.substr(next, rest.find(L' ', next) - next);
        if (behind.empty() || !IsAdverbBefore(rest.substr(word, length), behind, request.sources))
            break;
        word = next;
        length = behind.size();
        if (AdjectiveGender(behind, request.sources) != GenderCode::Unset)
            first = behind;
    }
    // Words of other cases in front of the participle (должным образом, в установленном порядке,
    // приказом директора) stay as typed; the participle behind them agrees with the noun.
    std::size_t qualifierStart = at + 2;
    if (const std::optional<std::size_t> behind =
            ParticipleBehindOtherCases(rest, request.sources)) {
        qualifierStart += *behind;
        first = rest.substr(*behind, rest.find(L' ', *behind) - *behind);
    }
    const GenderCode gender = AdjectiveGender(first, request.sources);
    const bool listPart = gender == GenderCode::Unset || !IsLowerLetter(first[0]);
    if (listPart && !OpensAListPart(first, request.sources))
        return std::nullopt;
    Request phrase{ValueType::Phrase, NumberWordGender::Masculine, request.caseCode,
                   Animacy::Inanimate, request.sources};
    Group head = ValuePart(v, 0, at, phrase);
    if (listPart)
        return WithParts(std::move(head), ValuePart(v, at + 2, v.length(), phrase));
    const bool asPersons = ToGrammaticalCase(request.caseCode) == GrammaticalCase::Accusative &&
                           gender != GenderCode::Feminine;
    if (asPersons)
        phrase.caseCode = FieldCaseCode::Genitive;
    Group qualifier = ValuePart(v, qualifierStart, v.length(), phrase);
    qualifier.typedUnlessHeadChanged = asPersons;
    return WithParts(std::move(head), std::move(qualifier));
}

// Whether the words behind a dash are set beside the complement in front of it, not beside the
// head: the words in front hold a complement, and the first word behind the dash shares a case
// and number with that complement's last word, or no dictionary reads it as a nominative
// (Кемеровской области – Кузбасса, Республики Северная Осетия – Алания). They then stand in
// the complement's case as typed and stay with it. A noun in the nominative that shares no case
// with the complement's word is a second name of the head (заместитель директора – начальник
// отдела) and takes the head's case.
bool SetBesideTheComplement(const wxString& left, const wxString& right,
                            const DeclensionSources& sources)
{
    const std::wstring_view l = View(left);
    const std::wstring_view r = View(right);
    if (l.empty() || r.empty() || !IsLetter(l.back()))
        return false;
    const int split = FindPhraseSplit(left, sources);
    if (split == -1 || IsApposition(left, split, sources))
        return false;
    const std::size_t lastStart = l.rfind(L' ') + 1; // npos + 1 is 0
    if (lastStart < static_cast<std::size_t>(split) - 1)
        return false;
    std::size_t firstEnd = 0;
    while (firstEnd < r.size() && (IsLetter(r[firstEnd]) || r[firstEnd] == L'-'))
        ++firstEnd;
    if (firstEnd == 0)
        return false;
    const LowerText last(l.substr(lastStart));
    const LowerText first(r.substr(0, firstEnd));
    const WordParse& behind = AnalyseWord(first.View(), sources);
    const bool nominative = std::any_of(behind.begin(), behind.end(), [](const WordReading& b) {
        return b.tags.HasCase(GrammaticalCase::Nominative);
    });
    if (!nominative)
        return true;
    const WordParse& inFront = AnalyseWord(last.View(), sources);
    for (const WordReading& b : behind) {
        for (const WordReading& f : inFront) {
            if (b.tags.gramCase == f.tags.gramCase && b.tags.number == f.tags.number)
                return true;
        }
    }
    return false;
}

// A dash between two nouns sets one beside the other, in the same case (физического лица –
// резидента, договора — оферты); a dash inside brackets or quotes parts nothing. A hyphen set
// off by spaces is a dash typed on a keyboard that has none (главный врач - заведующий
// отделением).
std::optional<Group> MarkDash(const wxString& v, const Request& request)
{
    // Most values hold no dash at all: their marks tell.
    if ((request.marks & kDashMark) == 0)
        return std::nullopt;
    for (const wchar_t* dash : {L" – ", L" — ", L" - "}) {
        const int at = v.Find(dash);
        if (at <= 0)
            continue;
        const std::size_t end = static_cast<std::size_t>(at);
        const wxString left = Slice(v, 0, end);
        if (left.Freq(L'(') != left.Freq(L')') || left.Freq(L'«') != left.Freq(L'»'))
            continue;
        if (SetBesideTheComplement(left, Slice(v, end + 3, v.length() - end - 3),
                                   request.sources))
            return WithParts(ValuePart(v, 0, end, request),
                             LeafPart(v, end + 3, v.length(), Strategy::Stays, request));
        return WithParts(ValuePart(v, 0, end, request), ValuePart(v, end + 3, v.length(), request));
    }
    return std::nullopt;
}

// Words in front of the head that say how or are shortened (надлежащим образом, ген.) stay.
std::optional<Group> MarkLeadingWordsThatStay(const wxString& v, const Request& request)
{
    const std::size_t kept = FindLeadingWordsThatStay(v, request.sources);
    if (kept == 0)
        return std::nullopt;
    return WithParts(ValuePart(v, kept, v.length(), request));
}

// Whether the words of a name in front of its last word are initials alone (В. Д. Поленова,
// В.Д. Поленова), or there are none (Серова).
bool OnlyInitialsBeforeItsLastWord(std::wstring_view name)
{
    const std::size_t last = name.rfind(L' ');
    if (last == std::wstring_view::npos)
        return true;
    for (const std::wstring_view word : SplitBySpace(name.substr(0, last))) {
        for (std::size_t i = 0; i < word.size(); i += 2) {
            if (i + 1 >= word.size() || !IsUpperLetter(word[i]) || word[i + 1] != L'.')
                return false;
        }
    }
    return true;
}

// Whether a name of two words or more opens with a first name that no surname's ending shows
// to be a surname first (Антон Силуанов, not Петрова Анна).
bool OpensWithAFirstName(std::wstring_view name, const DeclensionSources& sources)
{
    const std::size_t space = name.find(L' ');
    if (space == std::wstring_view::npos)
        return false;
    const wxString lower = ToLower(wxString(name.data(), space));
    return NameFactsOf(View(lower), sources).firstName &&
           GenderOfSurnameEnding(View(lower)) == GenderCode::Unset;
}

// A person's name at the end declines by the name rules, whatever its words look like to the
// phrase's; the words in front of it are a value of their own.
std::optional<Group> MarkNameAtEnd(const wxString& v, const Request& request)
{
    // A surname in brackets behind a first name at the end is that person's (архимандрит
    // Георгий (Войтович): a monk's name and his surname in the world); it takes the case of the
    // words in front, which end in the first name.
    const std::wstring_view text = View(v);
    if (!text.empty() && text.back() == L')') {
        const std::size_t open = text.rfind(L'(');
        if (open != std::wstring_view::npos &&
            IsSurnameInBracketsBehindAFirstName(v, open + 1, text.size() - 1, request.sources)) {
            // The word in front of the brackets is the first name, whatever a source knows of
            // it (игумения Викторина (Перминова): Викторине, no surname's Викториной). The
            // person's gender is the surname's ending's, else the one the first name is known
            // by, else the title's in front (игумения, монахиня), else a man's; a woman's surname
            // of no woman's ending then stays (игумении Варвары (Третьяк)).
            const std::size_t nameEnd = TrimmedEnd(v, open);
            const std::size_t space = text.rfind(L' ', nameEnd - 1);
            const std::size_t nameStart = space == std::wstring_view::npos ? 0 : space + 1;
            Group firstName = LeafPart(v, nameStart, nameEnd, Strategy::FirstName, request);
            GenderCode shown =
                GenderOfSurnameEnding(LowerText(text.substr(open + 1, text.size() - open - 2)).View());
            if (shown == GenderCode::Unset)
                shown = NameFactsOf(LowerText(text.substr(nameStart, nameEnd - nameStart)).View(),
                                    request.sources)
                            .gender;
            if (shown == GenderCode::Unset && nameStart > 0)
                shown = GenderOfTheNounInFront(text, nameStart, request.sources);
            firstName.nameGender = shown == GenderCode::Unset ? GenderCode::Masculine : shown;
            Group surname =
                LeafPart(v, open + 1, text.size() - 1, Strategy::LoneSurname, request);
            surname.nameGender = firstName.nameGender;
            if (nameStart == 0)
                return WithParts(std::move(firstName), std::move(surname));
            // A rank that ends the words behind a head in front stands in apposition to the
            // name (насельник обители иеромонах Меркурий (Алексеев)): the head's words decline
            // as a value of their own, the rank as another.
            Group group;
            const std::size_t title = StartOfTitleInFrontOfName(v, nameStart, request.sources);
            if (title != wxString::npos) {
                group = WithParts(ValuePart(v, 0, TrimmedEnd(v, title), request),
                                  ValuePart(v, title, TrimmedEnd(v, nameStart), request));
                group.parts.push_back(std::move(firstName));
            } else {
                group = WithParts(ValuePart(v, 0, TrimmedEnd(v, nameStart), request),
                                  std::move(firstName));
            }
            group.parts.push_back(std::move(surname));
            return group;
        }
    }
    const PersonNameAtEnd name = FindPersonNameAtEnd(v, request.sources);
    if (name.start == wxString::npos)
        return std::nullopt;
    // Two persons joined by "и", the first ending in its name, are two values in the case,
    // each with its post in front (тренерам Ивану Петрову и Анне Смирновой, директору Ивану
    // Петрову и главному бухгалтеру Анне Смирновой).
    if (name.declines) {
        for (std::size_t at = text.rfind(L" и ", name.start); at != std::wstring_view::npos && at > 0;
             at = text.rfind(L" и ", at - 1)) {
            const PersonNameAtEnd first = FindPersonNameAtEnd(Slice(v, 0, at), request.sources);
            if (first.start != wxString::npos && first.declines)
                return WithParts(ValuePart(v, 0, at, request),
                                 ValuePart(v, at + 3, v.length(), request));
        }
    }
    // A rank or title that ends the words behind a head stands in apposition to the name and
    // declines with it, the words in front as a value of their own (начальник штаба майор
    // Белов: начальника штаба майора Белова).
    if (const std::size_t title = StartOfTitleInFrontOfName(v, name.start, request.sources);
        title != wxString::npos)
        return WithParts(ValuePart(v, 0, TrimmedEnd(v, title), request),
                         ValuePart(v, title, v.length(), request));
    const Strategy strategy = name.declines ? Strategy::FullName : Strategy::Stays;
    if (name.start == 0)
        return Whole(strategy);
    Group nameGroup = LeafPart(v, name.start, v.length(), strategy, request);
    // A post names one person: a word of a name's shape at the end of its words, behind the
    // post's complement in capitals (замглавы ОВД Серова Максим Метелица: the town Серов's
    // genitive), a surname with initials behind any complement (хранитель Музея-заповедника
    // В. Д. Поленова Наталья Грамолина: the museum named after Поленов), or any such word where
    // the name at the end opens with its first name and so holds its own surname (глава Минфина
    // Антон Силуанов: the ministry's short name), is that complement's and stays.
    if (strategy == Strategy::FullName) {
        const wxString front = Slice(v, 0, TrimmedEnd(v, name.start));
        const PersonNameAtEnd inFront = FindPersonNameAtEnd(front, request.sources);
        if (inFront.start != wxString::npos && inFront.start > 0 &&
            OnlyInitialsBeforeItsLastWord(View(front).substr(inFront.start)) &&
            (View(front).find(L' ', inFront.start) != std::wstring_view::npos ||
             !IsLowerLetter(View(front)[TrimmedEnd(front, inFront.start) - 1]) ||
             OpensWithAFirstName(View(v).substr(name.start), request.sources))) {
            nameGroup.nameGender = GenderOfTheNounInFront(View(front), TrimmedEnd(front, inFront.start), request.sources);
            return WithParts(ValuePart(v, 0, TrimmedEnd(v, inFront.start), request),
                             std::move(nameGroup));
        }
    }
    // A woman's noun in front names a woman, whatever a name no source knows would be guessed
    // to be (певица Анита Кац: Аниты Кац).
    if (strategy != Strategy::FullName)
        return WithParts(ValuePart(v, 0, TrimmedEnd(v, name.start), request), std::move(nameGroup));
    nameGroup.nameGender = GenderOfTheNounInFront(View(v), name.start, request.sources);
    // The words in front name the person whose name stands in apposition to them: a noun no
    // source knows among them (аким, хоким) is a person's, and takes a person's accusative.
    Request person = request;
    person.animacy = Animacy::Animate;
    return WithParts(ValuePart(v, 0, TrimmedEnd(v, name.start), person), std::move(nameGroup));
}

// Whether a value ending in initials holds two words or more in front of the surname those
// follow (Адвокатский кабинет Хариной Т.Р.): words of a phrase, not of a name.
bool IsComplementWithInitials(std::wstring_view v)
{
    std::size_t end = v.size();
    // The initials, with or without a space between them (Т.Р., Т. Р.).
    while (end >= 2 && v[end - 1] == L'.' && IsUpperLetter(v[end - 2]) &&
           (end == 2 || v[end - 3] == L'.' || v[end - 3] == L' ')) {
        end -= 2;
        while (end > 0 && v[end - 1] == L' ')
            --end;
    }
    const std::size_t surname = v.rfind(L' ', end == 0 ? 0 : end - 1);
    if (surname == std::wstring_view::npos || surname == 0)
        return false;
    const std::size_t before = v.rfind(L' ', surname - 1);
    return before != std::wstring_view::npos;
}

// A value that ends in a dot: a surname with initials (Иванов И.И., Петрова Н.) is a person's name
// whatever the type, whose gender step 4 takes from the surname; a phrase that ends in a year's
// "г." declines in front of its complement; any other value ends in a shortened word, whose dots
// stay. nullopt where the value goes on to its head (and for a value of no such end).
std::optional<Group> MarkEndingInADot(const wxString& v, Request& request,
                                      std::optional<int>& initialsSpace)
{
    const std::size_t length = v.length();
    if (length <= 2 || v[length - 1] != L'.')
        return std::nullopt;
    // Initials: two (Иванов И.И.) or one behind a space (Петрова-Сулим Н.).
    if (v[length - 3] == L'.' || (v[length - 3] == L' ' && IsUpperLetter(v[length - 2]))) {
        // Behind words of a phrase (Адвокатский кабинет Хариной Т.Р., контора Петровой А.А.),
        // the surname and initials no name at the end took are the phrase's complement in the
        // genitive: the phrase declines in front of them.
        if (IsComplementWithInitials(View(v)))
            return std::nullopt;
        initialsSpace = v.Find(L' ');
        request.valueType = ValueType::PersonName;
        return std::nullopt;
    }
    const std::wstring_view text = View(v);
    const std::size_t lastWord = text.rfind(L' ');
    // A shortened word alone stays; one that ends a phrase (Ленинградская обл., директор Acme
    // Ltd.) keeps its dots, and the words in front decline as they would without them.
    if (lastWord == std::wstring_view::npos)
        return Whole(Strategy::Stays);
    if (!AnalyseWord(text.substr(lastWord + 1), request.sources)
             .IsOf(WordClass::YearAbbreviation)) {
        std::size_t end = length;
        while (end > 0 && v[end - 1] == L'.')
            --end;
        return WithParts(ValuePart(v, 0, TrimmedEnd(v, end), request));
    }
    const int split =
        request.valueType != ValueType::NumberInWords ? FindPhraseSplit(v, request.sources) : -1;
    if (split == -1)
        return Whole(Strategy::Phrase);
    return WithParts(LeafPart(v, 0, static_cast<std::size_t>(split), Strategy::Phrase, request));
}

// A conjunction right behind the head joins another noun in the same case (покупатель и
// продавец, директор или его заместитель); `split` is where the words after the head begin, one
// letter in.
std::optional<Group> MarkConjunctionBehindHead(const wxString& v, std::size_t split,
                                               const Request& request)
{
    const std::wstring_view after = View(v).substr(split - 1);
    const std::size_t space = after.find(L' ');
    if (space == std::wstring_view::npos || space + 1 >= after.size() ||
        !IsConjunction(after.substr(0, space), request.sources))
        return std::nullopt;
    return WithParts(ValuePart(v, 0, TrimmedEnd(v, split - 1), request),
                     ValuePart(v, split + space, v.length(), request));
}

// Whether the tagged lexicon reads a lower-case noun as a person's in the nominative singular
// and never in the genitive singular (травматолог, ортопед, терапевт; not судьи, a judge's
// genitive too); each part of a hyphenated one so (травматолог-ортопед).
bool IsPersonsNounInTheNominativeOnly(std::wstring_view word, const DeclensionSources& sources)
{
    // A small Russian letter, most of them, at one comparison.
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](wchar_t c) {
            return (c >= L'а' && c <= L'я') || c == L'-' || IsLowerLetter(c);
        }))
        return false;
    for (std::size_t at = 0; at <= word.size();) {
        const std::size_t end = std::min(word.find(L'-', at), word.size());
        const WordParse& parse = AnalyseWord(word.substr(at, end - at), sources);
        at = end + 1;
        bool person = false;
        for (const WordReading& r : parse) {
            if (r.tags.number == GrammarNumber::Singular &&
                r.tags.HasCase(GrammaticalCase::Genitive))
                return false;
            person = person || (r.tags.part == PartOfSpeech::Noun &&
                                r.tags.animacy == GrammarAnimacy::Animate &&
                                r.tags.number == GrammarNumber::Singular &&
                                r.tags.HasCase(GrammaticalCase::Nominative));
        }
        if (!person)
            return false;
    }
    return true;
}

// A person's noun in the nominative right behind a head that names a person too is that
// person's second name, in apposition (врач травматолог-ортопед, врач акушер-гинеколог,
// инженер программист): it takes the head's case as a value of its own, with its own words
// behind it. `split` is where the words after the head begin, one letter in.
std::optional<Group> MarkPersonsNounInApposition(const wxString& v, std::size_t split,
                                                 const Request& request)
{
    const std::wstring_view s = View(v);
    if (split < 3 || split > s.size() || s[split - 2] != L' ')
        return std::nullopt;
    const std::size_t headEnd = split - 2;
    const std::size_t headStart = s.rfind(L' ', headEnd - 1) + 1; // npos + 1 is 0
    const std::wstring_view after = s.substr(split - 1);
    const std::wstring_view second = after.substr(0, after.find(L' '));
    // The word behind the head first: mostly a genitive (заместитель директора), it ends the
    // question before the head is read.
    if (!IsPersonsNounInTheNominativeOnly(second, request.sources))
        return std::nullopt;
    const LowerText head(s.substr(headStart, headEnd - headStart));
    if (!IsPersonsNounInTheNominativeOnly(head.View(), request.sources))
        return std::nullopt;
    return WithParts(ValuePart(v, 0, headEnd, request), ValuePart(v, split - 1, v.length(), request));
}

// Whether every reading of a word is in the nominative or the accusative: a form no complement
// in an oblique case can end in (администрация, министерство; not администрации, депутатов).
bool ReadsOnlyAsANominative(const WordParse& parse)
{
    return parse.begin() != parse.end() &&
           std::all_of(parse.begin(), parse.end(), [](const WordReading& r) {
               return !r.tags.HasCase(GrammaticalCase::Genitive) &&
                      !r.tags.HasCase(GrammaticalCase::Dative) &&
                      !r.tags.HasCase(GrammaticalCase::Instrumental) &&
                      !r.tags.HasCase(GrammaticalCase::Prepositional);
           });
}

// Whether the words from `at` on start with a second head in the nominative singular, behind
// the adjectives, participles, ordinals and pronouns in the nominative in front of it (and его,
// её, их), by the dictionaries: a person's noun (генеральный директор, заместитель, его
// заместитель), or any noun no oblique case reads (администрация округа, министерство
// здравоохранения), which no complement in an oblique case goes on with. A word the
// dictionaries lack, or read in no such form, is none.
bool StartsWithASecondHeadInTheNominative(std::wstring_view s, std::size_t at,
                                           const DeclensionSources& sources)
{
    constexpr std::size_t kMostWordsInFront = 3;
    for (std::size_t word = 0; word <= kMostWordsInFront && at < s.size(); ++word) {
        const std::size_t end = std::min(s.find(L' ', at), s.size());
        const WordParse& parse = AnalyseWord(s.substr(at, end - at), sources);
        // его, её, их: a possessive that never changes in front of its noun (его заместитель).
        bool inFront = parse.IsOf(WordClass::FixedPossessive);
        const bool onlyNominative = ReadsOnlyAsANominative(parse);
        for (const WordReading& r : parse) {
            if (!r.tags.HasCase(GrammaticalCase::Nominative))
                continue;
            if ((r.tags.part == PartOfSpeech::Noun) && r.tags.number == GrammarNumber::Singular &&
                (r.tags.animacy == GrammarAnimacy::Animate || onlyNominative))
                return true;
            inFront = inFront || r.tags.part == PartOfSpeech::Adjective ||
                      r.tags.part == PartOfSpeech::Participle ||
                      r.tags.part == PartOfSpeech::Ordinal ||
                      r.tags.part == PartOfSpeech::Determiner;
        }
        if (!inFront)
            return false;
        at = end + 1;
    }
    return false;
}

// "и" behind the head's complement joins a second head in the same case where a person's noun
// in the nominative, or a noun no oblique case reads, follows it (директор по персоналу и
// заместитель генерального директора, Совет депутатов и администрация города); a word of
// another case behind it is the complement's own (отдела кадров и делопроизводства, по науке и
// инновациям). `split` is where the complement begins, one letter in.
std::optional<Group> MarkPostBehindComplement(const wxString& v, std::size_t split,
                                              const Request& request)
{
    const std::wstring_view s = View(v);
    const std::size_t from = split - 1;
    // Only a value with " и " behind its head is asked of the dictionaries.
    const std::size_t at = s.find(L" и ", from);
    if (at == std::wstring_view::npos || !request.sources.HasDictionaries() ||
        s.substr(from, at - from).find_first_of(L"«»\"(),;") != std::wstring_view::npos ||
        !StartsWithASecondHeadInTheNominative(s, at + 3, request.sources))
        return std::nullopt;
    return WithParts(ValuePart(v, 0, at, request), ValuePart(v, at + 3, v.length(), request));
}

// Whether the words in brackets are a noun in the nominative with the adjectives in front of
// it, and nothing else (далее — Сторона is not): by the table of nouns or the dictionary, and
// without either, a word the rules decline as a noun.
bool IsNounInTheNominative(const wxString& inner, const DeclensionSources& sources)
{
    const std::vector<std::wstring_view> words = SplitBySpace(View(inner));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const wxString lower = ToLower(wxString(words[i].data(), words[i].size()));
        if (!std::all_of(words[i].begin(), words[i].end(),
                         [](wchar_t c) { return IsLetter(c) || c == L'-'; }) ||
            (i + 1 < words.size() && AdjectiveGender(View(lower), sources) == GenderCode::Unset))
            return false;
    }
    const wxString last = ToLower(Slice(inner, View(inner).rfind(L' ') + 1));
    const bool nounTable = sources.HasNounTable();
    const bool spelling = sources.HasSpellingDictionary();
    GenderCode gender = GenderCode::Unset;
    Animacy rowsAnimacy = Animacy::Inanimate;
    return AnalyseWord(View(last), sources).InNounTable() ||
           (spelling && AnalyseWord(View(last), sources).SpellingEntry()) ||
           (!nounTable && !spelling &&
            DeclineWord(last, FieldCaseCode::Genitive, gender, rowsAnimacy, sources) != last);
}

// A name in brackets right behind the head noun is another name of the same person or thing
// (инженер (механик), учитель (преподаватель)): it takes the head's case; the words behind the
// bracket stay as the head's complement. Behind the head's complement, a name in brackets
// whose noun no oblique case reads cannot be the complement's (which is in one): it is the
// head's too (совет директоров (наблюдательный совет) общества).
std::optional<Group> MarkAlternativeInBrackets(const wxString& v, std::size_t split,
                                               const Request& request)
{
    const std::wstring_view text = View(v);
    if (split < 2 || split > text.size())
        return std::nullopt;
    std::size_t open = split - 1;
    if (text[open] != L'(') {
        open = text.find(L'(', split);
        if (open == std::wstring_view::npos || !request.sources.HasDictionaries())
            return std::nullopt;
        const std::wstring_view complement = text.substr(split - 1, open - (split - 1));
        if (complement.find_first_of(L")«»\",;") != std::wstring_view::npos ||
            complement.find(kMarkedQuote) != std::wstring_view::npos)
            return std::nullopt;
    }
    const std::size_t close = text.find(L')', open);
    if (close == std::wstring_view::npos || close == open + 1 ||
        text.substr(open + 1, close - open - 1).find_first_of(L"(«\"") != std::wstring_view::npos ||
        !IsNounInTheNominative(Slice(v, open + 1, close - open - 1), request.sources))
        return std::nullopt;
    if (open != split - 1) {
        const std::wstring_view inner = text.substr(open + 1, close - open - 1);
        const std::wstring_view noun = inner.substr(inner.rfind(L' ') + 1);
        if (!ReadsOnlyAsANominative(AnalyseWord(noun, request.sources)))
            return std::nullopt;
    }
    return WithParts(ValuePart(v, 0, TrimmedEnd(v, open), request),
                     ValuePart(v, open + 1, close, request));
}

// Whether the words of `name` open with a noun in the nominative singular, behind the adjectives
// in the nominative in front of it (Управление, Акционерный коммерческий банк): by the tagged
// lexicon's readings of the noun. Only the first word has its capital: the words of a title
// with a capital each (Национальный Банк «ТРАСТ») are a proper name, which stays.
bool OpensWithANounInTheNominative(std::wstring_view name, const DeclensionSources& sources)
{
    constexpr std::size_t kMostAdjectives = 4;
    std::size_t at = 0;
    for (std::size_t word = 0; word <= kMostAdjectives && at < name.size(); ++word) {
        const std::size_t end = std::min(name.find(L' ', at), name.size());
        const std::wstring_view typed = name.substr(at, end - at);
        if (typed.empty() || (word > 0 && !IsLowerLetter(typed[0])) ||
            !std::all_of(typed.begin(), typed.end(),
                         [](wchar_t c) { return IsLetter(c) || c == L'-'; }))
            return false;
        const LowerText lower(typed);
        const WordParse& parse = AnalyseWord(lower.View(), sources);
        if (std::any_of(parse.begin(), parse.end(), [](const WordReading& r) {
                return r.tags.part == PartOfSpeech::Noun &&
                       r.tags.number == GrammarNumber::Singular &&
                       r.tags.HasCase(GrammaticalCase::Nominative);
            }))
            return true;
        const GenderCode adjective = AdjectiveGender(lower.View(), sources);
        if (adjective == GenderCode::Unset || adjective == GenderCode::Plural)
            return false;
        at = end + 1;
    }
    return false;
}

// A body's legal form followed by the body's own name, a noun with its capital in the
// nominative (государственное учреждение Управление Пенсионного фонда …, акционерное общество
// Акционерный коммерческий банк «РОСБАНК»), stands in apposition with it: the name takes the
// form's case, as a value of its own whose complement stays. A name in quotes, or one that opens
// with no noun in the nominative (учреждение Министерства обороны), is the form's complement.
// `split` is where the words after the head begin, one letter in.
std::optional<Group> MarkNameInApposition(const wxString& v, std::size_t split,
                                          const Request& request)
{
    const std::wstring_view s = View(v);
    if (split < 3 || split > s.size() || s[split - 2] != L' ' || !IsUpperLetter(s[split - 1]))
        return std::nullopt;
    const std::size_t space = split - 2;
    const std::size_t headStart = s.rfind(L' ', space - 1) + 1; // npos + 1 is 0
    const LowerText head(s.substr(headStart, space - headStart));
    if (!AnalyseWord(head.View(), request.sources).IsOf(WordClass::BodyFormNoun) ||
        !OpensWithANounInTheNominative(s.substr(split - 1), request.sources))
        return std::nullopt;
    return WithParts(ValuePart(v, 0, space, request), ValuePart(v, split - 1, v.length(), request));
}

// The head of a value no other shape took: a person's name or a phrase, up to the word behind
// its head noun; what follows that (the head's complement) stays.
Group MarkHeadOf(const wxString& v, Request& request)
{
    std::optional<int> initialsSpace;
    if (std::optional<Group> dotted = MarkEndingInADot(v, request, initialsSpace))
        return std::move(*dotted);
    if (AnalyseWord(View(v), request.sources).IsOf(WordClass::ShortWordThatStays))
        return Whole(Strategy::Stays);
    const Strategy strategy =
        request.valueType == ValueType::PersonName ? Strategy::PersonName : Strategy::Phrase;
    Group head = Whole(strategy);
    if (request.valueType != ValueType::NumberInWords) {
        const int split = FindPhraseSplit(v, request.sources);
        if (split != -1 && !IsApposition(v, split, request.sources)) {
            const std::size_t at = static_cast<std::size_t>(split);
            if (std::optional<Group> joined = MarkConjunctionBehindHead(v, at, request))
                return std::move(*joined);
            if (std::optional<Group> second = MarkPersonsNounInApposition(v, at, request))
                return std::move(*second);
            if (std::optional<Group> bracketed = MarkAlternativeInBrackets(v, at, request))
                return std::move(*bracketed);
            if (std::optional<Group> named = MarkNameInApposition(v, at, request))
                return std::move(*named);
            if (std::optional<Group> second = MarkPostBehindComplement(v, at, request))
                return std::move(*second);
            head = WithParts(LeafPart(v, 0, at, strategy, request));
        }
    }
    Group& named = head.parts.empty() ? head : head.parts.front();
    named.initialsSpace = initialsSpace.value_or(-1);
    if (initialsSpace)
        head.surnameEnd = static_cast<std::size_t>(std::max(*initialsSpace, 0));
    return head;
}

// The markers, in the order they are asked: what any value may be, then the shapes of a phrase,
// then the words in front of a head and a name at the end.
constexpr Marker kAnyValue[] = {MarkInsidePunctuation};
constexpr Marker kPhraseShapes[] = {
    MarkLoneName, MarkNamedAfter,       MarkPlace, MarkPossessiveAndItsNoun, MarkQuotedNameAtEnd,
    MarkFigure,   MarkParticiplePhrase, MarkDash};
constexpr Marker kAroundTheHead[] = {MarkLeadingWordsThatStay, MarkNameAtEnd};

std::optional<Group> FirstShape(const wxString& v, const Request& request)
{
    if (request.valueType == ValueType::NumberInWords)
        return std::nullopt;
    for (const Marker mark : kAnyValue) {
        if (std::optional<Group> group = mark(v, request))
            return group;
    }
    if (request.valueType == ValueType::Phrase) {
        for (const Marker mark : kPhraseShapes) {
            if (std::optional<Group> group = mark(v, request))
                return group;
        }
    }
    for (const Marker mark : kAroundTheHead) {
        if (std::optional<Group> group = mark(v, request))
            return group;
    }
    return std::nullopt;
}

// The groups of a value of its own: the first shape a marker finds, else its head. The group
// takes the text over (`text` is left empty): the strings have no move, a swap copies nothing.
Group GroupsOf(wxString& text, const Request& request)
{
    Request asked = request;
    asked.marks = MarksOf(View(text));
    std::optional<Group> shaped = FirstShape(text, asked);
    Group group = shaped ? std::move(*shaped) : MarkHeadOf(text, asked);
    group.request = asked;
    group.end = text.length();
    group.text.swap(text);
    group.value = true;
    return group;
}

} // namespace

std::uint8_t MarksOf(std::wstring_view text)
{
    std::uint8_t marks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= L'а' && c <= L'я')
            continue; // most of a value, and none of the marks
        if (c == L'«' || c == L'"' || c == L'„' || c == kMarkedQuote)
            marks |= kQuoteMark;
        else if (c == L'–' || c == L'—' ||
                 (c == L'-' && i > 0 && i + 1 < text.size() && text[i - 1] == L' ' &&
                  text[i + 1] == L' '))
            marks |= kDashMark;
        else if (c == L' ' && i + 2 < text.size() && text[i + 1] == L'и' && text[i + 2] == L'м')
            marks |= kNamedAfterMark;
    }
    return marks;
}

Group FindGroups(const wxString& text, const Request& request)
{
    wxString value = text;
    if (request.sources.Taken())
        return GroupsOf(value, request);
    Request asked = request;
    asked.sources = DeclensionSources::Installed();
    return GroupsOf(value, asked);
}

Group TakeGroups(wxString& text, const Request& request)
{
    return GroupsOf(text, request);
}

} // namespace varek::declension
