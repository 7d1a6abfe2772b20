// The separators, number samples and first-name genders the Settings dialog edits.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/date_picture.h"
#include "declension/declension_codes.h"

namespace varek {

class AppOptions;
class TemplateTree;
class SqliteDatabase;

// The separator a combo text stands for: the first character of the trimmed text ("<space>"
// gives '<'), 0 for an empty text.
wchar_t SeparatorFromComboText(const wxString& text);
// The combo text of a stored separator: "" for none, "<space>" for '<'.
wxString ComboTextForSeparator(wchar_t separator);
// A separator box holds one separator: what it shows after typing changed its text from
// `before` to `after` is the character typed last ("<space>" for a space), the text as it is
// when it holds one character or none, and nothing when a character of "<space>" was deleted.
wxString SeparatorBoxText(const wxString& before, const wxString& after);
// Why the grouping and decimal separators cannot be used together, empty when they can: the
// decimal symbol is needed, a letter or digit would read as part of the number, and the two
// must differ.
wxString SeparatorProblem(wchar_t grouping, wchar_t decimal);

// The three amount samples and the currency line of the Settings dialog.
struct NumberSamples {
    wxString one;      // 1.01
    wxString thousand; // 1,000.01
    wxString million;  // 1,000,000.01
    wxString currencyLine;
};
// From the grouping and decimal texts as typed or chosen: an empty grouping text groups with
// nothing, '<' with a space; an empty decimal text shows a space.
NumberSamples BuildNumberSamples(const AppOptions& options, const wxString& groupingText,
                                 const wxString& decimalText);

// The gender "Unspecified" of the radio buttons: no gender is known.
inline constexpr NameGenderCode kNameGenderUnspecified = NameGenderCode{0};

// What "Add/Change" did with a first name.
enum class NameOutcome { AlreadyThere = 0, Changed = 1, Added = 2 };

// The key of a typed first name: its first word, upper case, trimmed.
wxString FirstNameKey(const wxString& typed);

// Stores the gender of the first name `key` in the `names` table of the service database:
// the record of exactly that name (the key is a bound value) keeps, changes or gets it.
// nullopt when the database fails.
std::optional<NameOutcome> AddOrChangeName(SqliteDatabase& serv, const wxString& key,
                                           NameGenderCode gender);

// Every interview variable of `tree` (nested trees included) whose value's first word is
// `key` (letter case ignored) takes `gender` as the gender of its value.
void SetVariableGenders(TemplateTree& tree, const wxString& key, NameGenderCode gender);

} // namespace varek
