// An adjective of a place on a river or sea (Ростовская-на-Дону, Франкфуртский-на-Майне) agrees
// with its noun as the adjective in front of the hyphens does, and the tail behind them never
// changes: the value is declined with the adjective alone in that word's place, and the tail is
// put back behind its form (Ростовской-на-Дону городской Думы).

#include "declension/declension.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <optional>
#include <string_view>
#include <vector>

namespace varek::declension {

namespace {

// Where the place's tail starts (its first hyphen) in a word of three parts or more whose second
// is a link of a place's name (на, над, в); npos for any other word.
std::size_t PlaceTailOf(std::wstring_view word, const DeclensionSources& sources)
{
    const std::size_t first = word.find(L'-');
    if (first == std::wstring_view::npos || first < 2)
        return std::wstring_view::npos;
    const std::size_t second = word.find(L'-', first + 1);
    if (second == std::wstring_view::npos || second + 1 >= word.size() ||
        !AnalyseWord(word.substr(first + 1, second - first - 1), sources)
             .IsOf(WordClass::PlaceLink))
        return std::wstring_view::npos;
    return first;
}

} // namespace

bool MayHoldAPlaceLinkTail(std::wstring_view typed)
{
    const std::size_t first = typed.find(L'-');
    return first != std::wstring_view::npos && typed.find(L'-', first + 1) != std::wstring_view::npos;
}

std::optional<wxString> DeclinePlaceLinkAdjective(std::wstring_view typed, ValueType valueType,
                                                  NumberWordGender personGender,
                                                  FieldCaseCode caseCode, Animacy animacy,
                                                  const DeclensionSources& sources)
{
    if (valueType != ValueType::Phrase || !MayHoldAPlaceLinkTail(typed))
        return std::nullopt;
    const std::vector<std::wstring_view> words = SplitBySpace(typed);
    // The adjective must have a noun behind it to agree with.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::size_t tail = PlaceTailOf(words[i], sources);
        if (tail == std::wstring_view::npos ||
            AdjectiveGender(LowerText(words[i].substr(0, tail)).View(), sources) ==
                GenderCode::Unset)
            continue;
        wxString without;
        for (std::size_t j = 0; j < words.size(); ++j) {
            if (j > 0)
                without += L' ';
            const std::wstring_view word = j == i ? words[j].substr(0, tail) : words[j];
            without.append(word.data(), word.size());
        }
        const wxString declined =
            DeclineFieldValue(without, valueType, personGender, caseCode, animacy, sources);
        const std::vector<std::wstring_view> forms = SplitBySpace(View(declined));
        if (forms.size() != words.size())
            return std::nullopt;
        wxString result;
        for (std::size_t j = 0; j < forms.size(); ++j) {
            if (j > 0)
                result += L' ';
            result.append(forms[j].data(), forms[j].size());
            if (j == i)
                result.append(words[i].data() + tail, words[i].size() - tail);
        }
        if (!ChangesOnlyEndings(typed, View(result)))
            return std::nullopt;
        return result;
    }
    return std::nullopt;
}

} // namespace varek::declension
