// The Settings dialog's work without its window: separators read and checked, number samples,
// and first names added with their gender.
#include "app/regional_settings.h"

#include <wx/wxcrt.h>

#include "core/app_options.h"
#include "core/globals.h"
#include "core/interview_view.h"
#include "core/program_settings.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "declension/declension.h"
#include "platform/database.h"
#include "servicedb/first_name_records.h"

namespace varek {

wchar_t SeparatorFromComboText(const wxString& text)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    return trimmed.empty() ? 0 : static_cast<wchar_t>(trimmed[0].GetValue());
}

wxString ComboTextForSeparator(wchar_t separator)
{
    if (separator == 0) {
        return {};
    }
    return separator == L'<' ? wxString("<space>") : wxString(separator);
}

wxString SeparatorBoxText(const wxString& before, const wxString& after)
{
    const wxString space = ComboTextForSeparator(L'<');
    if (after == " ") {
        return space;
    }
    if (after.length() <= 1 || after == space) {
        return after;
    }
    size_t prefix = 0;
    while (prefix < before.length() && prefix < after.length() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    size_t suffix = 0;
    while (suffix < before.length() - prefix && suffix < after.length() - prefix &&
           before[before.length() - 1 - suffix] == after[after.length() - 1 - suffix]) {
        ++suffix;
    }
    const wxString inserted = after.Mid(prefix, after.length() - prefix - suffix);
    if (inserted.empty()) {
        return wxString();
    }
    const wxUniChar typed = inserted.Last();
    return typed == ' ' ? space : wxString(typed);
}

wxString SeparatorProblem(wchar_t grouping, wchar_t decimal)
{
    if (decimal == 0) {
        return "The decimal symbol is empty: type or choose one.";
    }
    if (wxIsalnum(decimal)) {
        return "The decimal symbol cannot be a letter or a digit.";
    }
    if (grouping != 0 && wxIsalnum(grouping)) {
        return "The digit grouping symbol cannot be a letter or a digit.";
    }
    if (grouping == decimal) {
        return "The digit grouping symbol and the decimal symbol must differ.";
    }
    return wxString();
}

NumberSamples BuildNumberSamples(const AppOptions& options, const wxString& groupingText,
                                 const wxString& decimalText)
{
    const wchar_t g = SeparatorFromComboText(groupingText);
    const wxString grouping = g == 0 ? wxString() : wxString(g == L'<' ? L' ' : g);
    const wchar_t d = SeparatorFromComboText(decimalText);
    const wxString decimal = d == 0 ? wxString(" ") : wxString(d);
    const wxString& symbol = options.currencySymbol;
    const wxString numbers[3] = {"1" + decimal, "1" + grouping + "000" + decimal,
                                 "1" + grouping + "000" + grouping + "000" + decimal};
    wxString out[3];
    for (int i = 0; i < 3; ++i) {
        switch (options.symbolPlacement) {
        case 0:
            out[i] = symbol + numbers[i] + "01";
            break;
        case 1:
            out[i] = numbers[i] + "01" + symbol;
            break;
        default:
            out[i] = numbers[i] + "01 " + symbol;
            break;
        }
    }
    return {out[0], out[1], out[2], options.unitWord1 + "  ( " + symbol + " )"};
}

wxString FirstNameKey(const wxString& typed)
{
    return GetFirstWord(typed).Upper().Trim(true).Trim(false);
}

namespace {

// The declension tells first names from surnames by this table: it knows a new name at once.
void RefreshDeclensionNames(const SqliteDatabase& serv)
{
    if (auto names = LoadFirstNameTable(serv.GetPath())) {
        SetFirstNameTable(std::move(names));
    }
}

} // namespace

std::optional<NameOutcome> AddOrChangeName(SqliteDatabase& serv, const wxString& key,
                                           NameGenderCode gender)
{
    try {
        switch (WriteFirstNameGender(serv, key, static_cast<int>(gender))) {
        case FirstNameWrite::AlreadyThere:
            return NameOutcome::AlreadyThere;
        case FirstNameWrite::Changed:
            RefreshDeclensionNames(serv);
            return NameOutcome::Changed;
        case FirstNameWrite::Added:
            break;
        }
        RefreshDeclensionNames(serv);
        return NameOutcome::Added;
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

void SetVariableGenders(TemplateTree& tree, const wxString& key, NameGenderCode gender)
{
    for (const auto& part : tree.parts) {
        for (const auto& group : part->groups) {
            if (GetFirstWord(VariableView(*group).Value()).Upper() == key) {
                VariableEdit(*group).SetNameGender(static_cast<double>(gender));
            }
            if (!group->nested.parts.IsEmpty()) {
                SetVariableGenders(group->nested, key, gender);
            }
        }
    }
}

} // namespace varek
