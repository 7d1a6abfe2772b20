// Adjectives joined by "и", by commas or by brackets in front of one noun (этот мудрый, честный,
// добрый учитель; епископ Златоустовский и Саткинский Петр; окружной (флотский) военный суд):
// each agrees with the noun as the last of them does, so each takes the form the last one takes
// in the case. The value is declined without the others, then once with each of them standing
// where the last one stood: that word's form there is its own.

#include "declension/declension.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varek::declension {

namespace {

// A word of the value as typed, with the characters glued to it (a bracket in front, a comma
// or a bracket behind), and the word alone.
struct SpacedWord {
    std::wstring_view typed;
    std::wstring_view letters;
};

SpacedWord Unwrapped(std::wstring_view typed)
{
    std::wstring_view letters = typed;
    if (!letters.empty() && letters.front() == L'(')
        letters.remove_prefix(1);
    while (!letters.empty() && (letters.back() == L',' || letters.back() == L')'))
        letters.remove_suffix(1);
    return {typed, letters};
}

// The gender of an adjective's nominative (a capital allowed: Златоустовский; a hyphenated one:
// Новгород-Северский), Unset for any other word.
GenderCode GenderOfAdjective(std::wstring_view word, const DeclensionSources& sources)
{
    if (word.size() < 4 || !IsLetter(word.front()) ||
        !std::all_of(word.begin(), word.end(), [](wchar_t c) { return IsLetter(c) || c == L'-'; }))
        return GenderCode::Unset;
    const LowerText lower(word);
    return AdjectiveGender(lower.View(), sources);
}

// "и", "или": a short lower-case word of the word file's conjunctions.
bool IsJoiningConjunction(const SpacedWord& word, const DeclensionSources& sources)
{
    return word.typed == word.letters && !word.typed.empty() && word.typed.size() <= 4 &&
           IsLowerLetter(word.typed[0]) &&
           AnalyseWord(word.typed, sources).IsOf(WordClass::Conjunction);
}

// How the word at `at` joins the next adjective: the index of that adjective, or 0 for none;
// `comma` is set where a comma joins them.
std::size_t NextJoined(const std::vector<SpacedWord>& words, std::size_t at, bool& comma,
                       bool& brackets, const DeclensionSources& sources)
{
    comma = brackets = false;
    const std::wstring_view typed = words[at].typed;
    if (at + 1 >= words.size() || typed.find(L')') != std::wstring_view::npos)
        return 0;
    if (typed.back() == L',') {
        comma = true;
        return at + 1;
    }
    if (words[at + 1].typed.front() == L'(' && words[at + 1].typed.back() == L')') {
        brackets = true;
        return at + 1;
    }
    if (at + 2 < words.size() && IsJoiningConjunction(words[at + 1], sources))
        return at + 2;
    return 0;
}

// One run of adjectives joined to one another: `last` is the one the value is declined with,
// the others take its place in turn; the words from `first` to `last` but the others are the
// conjunctions between.
struct AdjectiveRun {
    std::vector<std::size_t> others;
    std::size_t first = 0;
    std::size_t last = 0;
};

// The first run of adjectives of one gender joined by commas, "и" or brackets. A comma joins
// adjectives in front of their noun, so the first of such a run stands at the value's start or
// behind a word that agrees with the noun too (этот мудрый, честный): behind a noun the comma
// ends that noun's phrase (улица Садовая, Красная площадь).
std::optional<AdjectiveRun> FindAdjectiveRun(const std::vector<SpacedWord>& words,
                                             const DeclensionSources& sources)
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        bool comma = false;
        bool brackets = false;
        std::size_t next = NextJoined(words, i, comma, brackets, sources);
        if (next == 0 || words[i].typed.front() == L'(')
            continue;
        const GenderCode gender = GenderOfAdjective(words[i].letters, sources);
        if (gender == GenderCode::Unset)
            continue;
        AdjectiveRun run;
        run.first = i;
        bool anyComma = false;
        std::size_t at = i;
        while (next != 0 && GenderOfAdjective(words[next].letters, sources) == gender) {
            anyComma = anyComma || comma;
            if (brackets) {
                // The bracketed one is another name of the same: the one in front goes on.
                run.others.push_back(next);
                break;
            }
            run.others.push_back(at);
            at = next;
            next = NextJoined(words, at, comma, brackets, sources);
        }
        if (run.others.empty())
            continue;
        if (anyComma && i > 0 &&
            GenderOfAdjective(words[i - 1].letters, sources) == GenderCode::Unset &&
            !AnalyseWord(words[i - 1].letters, sources).IsOf(WordClass::Determiner))
            continue;
        run.last = at;
        return run;
    }
    return std::nullopt;
}

wxString JoinedBySpaces(const std::vector<std::wstring_view>& words)
{
    wxString text;
    for (const std::wstring_view word : words) {
        if (!text.empty())
            text += L' ';
        text.append(word.data(), word.size());
    }
    return text;
}

// A word's form with the typed characters glued to it.
void AppendWithPunctuation(wxString& out, const SpacedWord& word, std::wstring_view form)
{
    const std::size_t front = static_cast<std::size_t>(word.letters.data() - word.typed.data());
    out.append(word.typed.data(), front);
    out.append(form.data(), form.size());
    const std::wstring_view back = word.typed.substr(front + word.letters.size());
    out.append(back.data(), back.size());
}

// Whether the value may hold adjectives joined to one another: never where it holds a tab or
// two spaces in a row (its words are then not read here), else where it holds what joins words:
// a comma, a bracket, or a conjunction of the word file between two other words (и, или).
// Prepositions are as short (по, в, для): each short word is asked, so that a value of none goes
// no further. The characters are read once, most of them a small Russian letter at one compare.
bool MayJoinWords(std::wstring_view typed, const DeclensionSources& sources)
{
    bool marks = false;
    bool shortWord = false; // a word of four letters or fewer between two others
    std::size_t wordStart = std::wstring_view::npos; // of the word behind the last space
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const wchar_t c = typed[i];
        if (c >= L'а' && c <= L'я')
            continue;
        if (c == L'\t' || (c == L' ' && i > 0 && typed[i - 1] == L' '))
            return false;
        if (c == L',' || c == L'(')
            marks = true;
        else if (c == L' ') {
            shortWord = shortWord || (wordStart != std::wstring_view::npos && i - wordStart <= 4);
            wordStart = i + 1;
        }
    }
    if (marks)
        return true;
    if (!shortWord)
        return false;
    for (std::size_t space = typed.find(L' '); space != std::wstring_view::npos;) {
        const std::size_t next = typed.find(L' ', space + 1);
        if (next == std::wstring_view::npos)
            return false;
        const std::wstring_view word = typed.substr(space + 1, next - space - 1);
        if (word.size() <= 4 && !word.empty() && IsLowerLetter(word[0]) &&
            AnalyseWord(word, sources).IsOf(WordClass::Conjunction))
            return true;
        space = next;
    }
    return false;
}

} // namespace

bool MayHoldCoordinatedAdjectives(std::wstring_view typed, const DeclensionSources& sources)
{
    // The run of adjectives is the same in every case: found here, the value is asked for its
    // forms only where it holds one.
    if (!MayJoinWords(typed, sources))
        return false;
    std::vector<SpacedWord> words;
    for (const std::wstring_view word : SplitBySpace(typed))
        words.push_back(Unwrapped(word));
    return words.size() >= 3 &&
           std::none_of(words.begin(), words.end(),
                        [](const SpacedWord& w) { return w.letters.empty(); }) &&
           FindAdjectiveRun(words, sources).has_value();
}

std::optional<wxString> DeclineCoordinatedAdjectives(std::wstring_view typed, ValueType valueType,
                                                     NumberWordGender personGender,
                                                     FieldCaseCode caseCode, Animacy animacy,
                                                     const DeclensionSources& sources)
{
    if (valueType != ValueType::Phrase || !MayJoinWords(typed, sources))
        return std::nullopt;
    std::vector<SpacedWord> words;
    for (const std::wstring_view word : SplitBySpace(typed))
        words.push_back(Unwrapped(word));
    if (words.size() < 3 || std::any_of(words.begin(), words.end(),
                                        [](const SpacedWord& w) { return w.letters.empty(); }))
        return std::nullopt;
    const std::optional<AdjectiveRun> run = FindAdjectiveRun(words, sources);
    if (!run)
        return std::nullopt;
    const auto isOther = [&](std::size_t i) {
        return std::find(run->others.begin(), run->others.end(), i) != run->others.end();
    };

    // The value with the run's last adjective alone in it; `place` is where that one stands.
    std::vector<std::wstring_view> kept;
    std::vector<std::size_t> keptIndex(words.size(), words.size());
    std::size_t place = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == run->last)
            place = kept.size();
        else if (isOther(i) || (i > run->first && i < run->last))
            continue;
        keptIndex[i] = kept.size();
        kept.push_back(i == run->last ? words[i].letters : words[i].typed);
    }
    const auto declined = [&](std::wstring_view adjective) {
        std::vector<std::wstring_view> variant = kept;
        variant[place] = adjective;
        return DeclineFieldValue(JoinedBySpaces(variant), valueType, personGender, caseCode,
                                 animacy, sources);
    };
    // A compound adjective joined to the others (Черниговский и Новгород-Северский) declines its
    // last part alone, as an adjective of two parts does: it is declined in the value as that part,
    // the parts in front put back as typed.
    const auto firstParts = [](std::wstring_view adjective) {
        const std::size_t hyphen = adjective.rfind(L'-');
        return hyphen == std::wstring_view::npos ? std::wstring_view()
                                                 : adjective.substr(0, hyphen + 1);
    };
    const auto lastPart = [&](std::wstring_view adjective) {
        return adjective.substr(firstParts(adjective).size());
    };
    const std::wstring_view lastAdjective = words[run->last].letters;
    const wxString whole = declined(lastPart(lastAdjective));
    const std::vector<std::wstring_view> forms = SplitBySpace(View(whole));
    if (forms.size() != kept.size())
        return std::nullopt;
    const bool lastChanged = forms[place] != lastPart(lastAdjective);

    wxString result;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            result += L' ';
        const SpacedWord& word = words[i];
        if (isOther(i)) {
            const wxString own = declined(lastPart(word.letters));
            const std::vector<std::wstring_view> ownForms = SplitBySpace(View(own));
            if (ownForms.size() != kept.size())
                return std::nullopt;
            // One that keeps its nominative where the last one changed, or the other way
            // round, has no sure form: adjectives of one head never take two cases, and the
            // value prints as typed rather than half declined.
            if (lastChanged == (ownForms[place] == lastPart(word.letters)))
                return wxString(typed.data(), typed.size());
            AppendWithPunctuation(result, word,
                                  std::wstring(firstParts(word.letters)).append(ownForms[place]));
        } else if (keptIndex[i] == words.size()) {
            result.append(word.typed.data(), word.typed.size()); // a conjunction between
        } else if (i == run->last) {
            AppendWithPunctuation(result, word,
                                  std::wstring(firstParts(lastAdjective)).append(forms[place]));
        } else {
            result.append(forms[keptIndex[i]].data(), forms[keptIndex[i]].size());
        }
    }
    if (!ChangesOnlyEndings(typed, View(result)))
        return std::nullopt;
    return result;
}

} // namespace varek::declension
