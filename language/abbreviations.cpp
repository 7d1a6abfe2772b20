// The abbreviation look-up over the service database, each answer kept for the session.
#include "language/abbreviations.h"

#include <memory>
#include <unordered_map>

#include <wx/filename.h>

namespace varek {

namespace {

AbbreviationLookup& CurrentLookup()
{
    static AbbreviationLookup lookup;
    return lookup;
}

} // namespace

AbbreviationLookup MakeCachedAbbreviationLookup(const wxString& servDbPath)
{
    auto answers = std::make_shared<std::unordered_map<wxString, wxString>>();
    AbbreviationLookup uncached = MakeServiceDatabaseLookup(servDbPath);
    return [answers, uncached, servDbPath](const wxString& text) -> wxString {
        if (auto it = answers->find(text); it != answers->end())
            return it->second;
        // Without the file there is nothing to keep: it may be deployed later.
        if (!wxFileName::FileExists(servDbPath))
            return text;
        wxString answer = uncached(text);
        answers->emplace(text, answer);
        return answer;
    };
}

void SetAbbreviationDatabase(const wxString& servDbPath)
{
    CurrentLookup() = MakeCachedAbbreviationLookup(servDbPath);
    SetAbbreviationLookup(CurrentLookup());
    // The first names of the same database tell the declension a first name from a surname.
    // An unreadable file leaves none installed; the abbreviation look-up reports the file.
    SetFirstNameTable(LoadFirstNameTable(servDbPath));
}

wxString LookUpAbbreviation(const wxString& text)
{
    const AbbreviationLookup& lookup = CurrentLookup();
    return lookup ? lookup(text) : text;
}

} // namespace varek
