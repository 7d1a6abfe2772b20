// A shortened word glued to the word behind it by its stop (г.Ульяновск, пос.Заречный, ул.Ленина,
// пл.Победы): the same words as with a space between (г. Ульяновск, ул. Ленина), which the other
// steps read as a place behind its word or a name behind a shortened word; without the space the
// stop and the capital read as initials glued to a surname, which initials in lower case never
// are, and the name behind declines as a part of one word (ул.Ленине). The value is declined
// with a space there, and printed without it, as it prints with one.

#include "declension/declension.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/text_utils.h"
#include "platform/text_primitives.h"

#include <optional>
#include <string_view>

namespace varek::declension {

namespace {

// The longest shortened word with its stop (просп.).
constexpr std::size_t kLongestShortening = 6;

// Where the first stop stands that glues a lower-case shortened word (г., пос., ул., пл., наб.) at
// the value's start or behind a space to a capital; npos where there is none.
std::size_t FindGluedStop(std::wstring_view typed)
{
    for (std::size_t dot = typed.find(L'.'); dot != std::wstring_view::npos;
         dot = typed.find(L'.', dot + 1)) {
        if (dot + 1 >= typed.size() || !IsUpperLetter(typed[dot + 1]))
            continue;
        std::size_t start = dot;
        while (start > 0 && IsLowerLetter(typed[start - 1]))
            --start;
        if (start == dot || dot + 1 - start > kLongestShortening ||
            (start > 0 && typed[start - 1] != L' '))
            continue;
        return dot;
    }
    return std::wstring_view::npos;
}

} // namespace

bool MayHoldAGluedShortening(std::wstring_view typed)
{
    return typed.find(L'.') != std::wstring_view::npos &&
           FindGluedStop(typed) != std::wstring_view::npos;
}

std::optional<wxString> DeclineGluedShortening(std::wstring_view typed, ValueType valueType,
                                               NumberWordGender personGender,
                                               FieldCaseCode caseCode, Animacy animacy,
                                               const DeclensionSources& sources)
{
    if (valueType != ValueType::Phrase || typed.find(L'.') == std::wstring_view::npos)
        return std::nullopt;
    const std::size_t dot = FindGluedStop(typed);
    if (dot == std::wstring_view::npos)
        return std::nullopt;
    wxString spaced(typed.data(), dot + 1);
    spaced += L' ';
    spaced.append(typed.data() + dot + 1, typed.size() - dot - 1);
    const wxString declined =
        DeclineFieldValue(spaced, valueType, personGender, caseCode, animacy, sources);
    // The shortened word never changes: the form has it, then the space, where it was typed.
    const std::wstring_view form = View(declined);
    if (form.size() <= dot + 2 || form.substr(0, dot + 2) != View(spaced).substr(0, dot + 2))
        return std::nullopt;
    wxString result(form.data(), dot + 1);
    result.append(form.data() + dot + 2, form.size() - dot - 2);
    return result;
}

} // namespace varek::declension
