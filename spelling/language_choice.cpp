// The dictionaries found in their folders, the best one for the desktop's language, and the
// choice of first and second spelling language.
#include "spelling/language_choice.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <wx/dir.h>

#include "core/work_folders.h"
#include "spelling/spell_engine.h"

namespace varek {

// Finds the installed dictionaries by their file names, picks the languages to start with, and
// keeps the user's choice between them. The free functions pass plain codes along: the folder scan
// gives a sorted list, and StartSpellLanguages matches the desktop's code against such a list.
// LanguageChoice holds two maps over the same display names, one to codes and one to roles. Fill
// builds both and must come before Update, which reads check marks by position in GetNames() and
// rewrites the roles; GetLanguages turns the roles back into codes.
std::vector<wxString> FindDictionaryCodes()
{
    // An empty program folder stays empty and is skipped; adding "dict/" to it would search the
    // current directory.
    return FindDictionaryCodes(
        {g_WorkFolders.dictionaryFolder,
         g_WorkFolders.programFolder.empty() ? wxString() : g_WorkFolders.programFolder + "dict/",
         "/usr/share/hunspell/"});
}

std::vector<wxString> FindDictionaryCodes(const std::vector<wxString>& folders)
{
    // The set merges a code found in several folders and sorts the result, so the order of the
    // folders does not matter.
    std::set<wxString> codes;
    for (const wxString& folder : folders) {
        if (folder.empty() || !wxDir::Exists(folder)) {
            continue;
        }
        wxDir dir(folder);
        wxString file;
        for (bool more = dir.GetFirst(&file, "*.dic", wxDIR_FILES); more;
             more = dir.GetNext(&file)) {
            // The name must be longer than its ending: "en_US.dic" gives "en_US", while a file
            // named just ".dic" would give an empty code.
            if (file.Lower().EndsWith(".dic") && file.length() > 4) {
                codes.insert(file.Left(file.length() - 4));
            }
        }
    }
    return {codes.begin(), codes.end()};
}

wxString DesktopLanguageCode()
{
    // The first variable that is set and not empty decides, even when it yields no language:
    // LC_ALL=C with LANG=de_DE gives an empty code.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == 0) {
            continue;
        }
        // Both cuts are needed, as a modifier can follow without a character set: "de_DE@euro"
        // becomes "de_DE", and "C.UTF-8" becomes "C".
        const wxString locale = wxString::FromUTF8(value).BeforeFirst('.').BeforeFirst('@');
        return locale == "C" || locale == "POSIX" ? wxString() : locale;
    }
    return {};
}

namespace {

bool IsInstalled(const std::vector<wxString>& installed, const wxString& code)
{
    return std::find(installed.begin(), installed.end(), code) != installed.end();
}

// The installed dictionary of `language` ("en") that fits `territory` ("IE") best: the
// territory's own, the language's home country's ("de_DE"), the language's without a country,
// any other country's; empty when none is installed.
wxString BestDictionary(const std::vector<wxString>& installed, const wxString& language,
                        const wxString& territory)
{
    if (language.empty()) {
        return {};
    }
    // For "de" and "AT" this tries de_AT, de_DE, then de. For English the middle try is en_EN, so
    // en_US is found here only when the territory is US.
    for (const wxString& code :
         {language + "_" + territory, language + "_" + language.Upper(), language}) {
        if (IsInstalled(installed, code)) {
            return code;
        }
    }
    // The first match in the order of `installed` wins; the underscore keeps a longer language
    // code with the same beginning from matching.
    for (const wxString& code : installed) {
        if (code.StartsWith(language + "_")) {
            return code;
        }
    }
    return {};
}

} // namespace

std::pair<wxString, wxString> StartSpellLanguages(const wxString& desktopCode,
                                                  const std::vector<wxString>& installed)
{
    const wxString desktop = desktopCode.empty() ? wxString("en_US") : desktopCode;
    const wxString language = desktop.BeforeFirst('_').Lower();
    const wxString territory = desktop.AfterFirst('_').Upper();
    wxString first = BestDictionary(installed, language, territory);
    if (first.empty()) {
        first = BestDictionary(installed, "en", "US");
    }
    if (first.empty()) {
        // With no dictionary to offer, the code still names a language, so
        // DescribeMissingSpellEngine can say which one is missing.
        first = desktop;
    }
    // The language picked decides here, not the desktop's: a ru_RU desktop with only en_US
    // installed gets en_US first and no second.
    const bool russianFirst = first.BeforeFirst('_').Lower() == "ru";
    wxString second = russianFirst ? BestDictionary(installed, "en", "US")
                                   : BestDictionary(installed, "ru", territory);
    if (second == first) {
        second.clear();
    }
    return {first, second};
}

void LanguageChoice::Fill(const std::vector<wxString>& codes, const wxString& language1,
                          const wxString& language2)
{
    codeByName.clear();
    roleByName.clear();
    for (const wxString& code : codes) {
        const wxString name = GetLanguageDisplayName(code);
        codeByName[name] = code;
        // A language that is not among `codes` gets no role, so GetLanguages returns it as empty.
        // If both languages are the same code, it counts as the first.
        roleByName[name] = code == language1   ? LanguageRole::First
                           : code == language2 ? LanguageRole::Second
                                               : LanguageRole::None;
    }
}

std::vector<wxString> LanguageChoice::GetNames() const
{
    std::vector<wxString> names;
    for (const auto& [name, code] : codeByName) {
        names.push_back(name);
    }
    return names;
}

LanguageRole LanguageChoice::GetRole(const wxString& name) const
{
    const auto found = roleByName.find(name);
    return found == roleByName.end() ? LanguageRole::None : found->second;
}

wxString LanguageChoice::NameWithRole(LanguageRole role) const
{
    for (const auto& [name, itsRole] : roleByName) {
        if (itsRole == role) {
            return name;
        }
    }
    return wxString();
}

wxString LanguageChoice::GetFirstName() const
{
    return NameWithRole(LanguageRole::First);
}

wxString LanguageChoice::GetSecondName() const
{
    return NameWithRole(LanguageRole::Second);
}

void LanguageChoice::Update(const std::vector<bool>& checked)
{
    const std::vector<wxString> names = GetNames();
    wxString first, second, newChoice;
    // Names beyond the end of `checked` count as unchecked.
    for (size_t i = 0; i < names.size() && i < checked.size(); ++i) {
        if (!checked[i]) {
            continue;
        }
        switch (GetRole(names[i])) {
        case LanguageRole::First:
            first = names[i];
            break;
        case LanguageRole::Second:
            second = names[i];
            break;
        case LanguageRole::None:
            // If several languages are newly checked at once, the last in name order is kept.
            newChoice = names[i];
            break;
        }
    }
    // Promotion comes before the new choice is placed: with the first unchecked and another newly
    // checked, the former second becomes first and the new one second.
    if (first.empty() && !second.empty()) {
        std::swap(first, second);
    }
    // Roles are cleared only now, because the loop above needed the old ones to tell first, second
    // and new apart.
    for (auto& [name, role] : roleByName) {
        role = LanguageRole::None;
    }
    if (!first.empty()) {
        roleByName[first] = LanguageRole::First;
    }
    if (!newChoice.empty()) {
        // A new choice takes the second place even if the former second is still checked; that one
        // loses its role, which keeps the choice at two.
        roleByName[newChoice] = first.empty() ? LanguageRole::First : LanguageRole::Second;
    } else if (!second.empty()) {
        roleByName[second] = LanguageRole::Second;
    }
}

std::pair<wxString, wxString> LanguageChoice::GetLanguages() const
{
    std::pair<wxString, wxString> languages;
    for (const auto& [name, code] : codeByName) {
        const LanguageRole role = GetRole(name);
        if (role == LanguageRole::First) {
            languages.first = code;
        } else if (role == LanguageRole::Second) {
            languages.second = code;
        }
    }
    return languages;
}

} // namespace varek
