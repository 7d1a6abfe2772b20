// An organisation's name arranged as a field asks: its legal form written out, shortened or
// left out, in front of or behind the quoted name.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/text_utils.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/text_primitives.h"
#include "servicedb/abbreviation_records.h"
#include "servicedb/service_database.h"

#include <wx/filename.h>

#include <string_view>
#include <utility>

namespace varek {

using namespace declension;

namespace {

AbbreviationLookup& InstalledLookup()
{
    static AbbreviationLookup lookup;
    return lookup;
}

// A comma-separated legal form may not be a quoted name or a name with the marker ‡.
bool MayBeLegalForm(std::wstring_view form)
{
    return form.find(L'"') == std::wstring_view::npos &&
           form.find(L'‡') == std::wstring_view::npos && form.find(L'»') == std::wstring_view::npos;
}

wxString Expand(const AbbreviationLookup& lookup, const wxString& abbreviation)
{
    return lookup ? lookup(abbreviation) : abbreviation;
}

} // namespace

namespace declension {

const AbbreviationLookup& InstalledAbbreviations()
{
    return InstalledLookup();
}

} // namespace declension

AbbreviationLookup SetAbbreviationLookup(AbbreviationLookup lookup)
{
    return std::exchange(InstalledLookup(), std::move(lookup));
}

wxString ExpandAbbreviation(const wxString& abbreviation)
{
    return Expand(InstalledLookup(), abbreviation);
}

AbbreviationLookup MakeServiceDatabaseLookup(const wxString& servicePath)
{
    return [servicePath](const wxString& abbreviation) -> wxString {
        wxString full = abbreviation;
        try {
            UseServiceDatabase(servicePath, ServiceAccess::Read, [&](SqliteDatabase& database) {
                full = ReadFullForm(database, abbreviation).value_or(abbreviation);
            });
        } catch (const DatabaseError&) {
        }
        return full;
    };
}

wxString ArrangeNameParts(const wxString& value, LegalFormWriting writing)
{
    return ArrangeNameParts(value, writing, InstalledLookup());
}

wxString ArrangeNameParts(const wxString& value, LegalFormWriting writing,
                          const AbbreviationLookup& lookup)
{
    const std::wstring_view x = View(value);
    std::size_t start = 0;
    while (start < x.size() && x[start] == L' ')
        ++start;
    const std::size_t tokenEnd = std::min(x.find(L' ', start), x.size());
    const std::wstring_view token = x.substr(start, tokenEnd - start);
    const std::wstring_view rest =
        tokenEnd < x.size() ? x.substr(tokenEnd + 1) : std::wstring_view();
    if (token.empty() || rest.empty())
        return value;

    const wxString tokenText(token.data(), token.size());
    const wxString restText(rest.data(), rest.size());
    if (IsAllUpperCase(tokenText) && token.front() != L'‡') {
        const wxString full = Expand(lookup, tokenText);
        if (full == tokenText)
            return value;
        return (writing == LegalFormWriting::Expanded ? full : tokenText) + L" " + restText;
    }

    const std::size_t comma = x.rfind(L',');
    if (comma == std::wstring_view::npos)
        return value;
    const wxString name = TrimWhiteSpace(wxString(x.data(), comma));
    std::wstring_view form = x.substr(comma + 1);
    for (const wchar_t strip : {L' ', L',', L' '}) {
        while (!form.empty() && form.front() == strip)
            form.remove_prefix(1);
        while (!form.empty() && form.back() == strip)
            form.remove_suffix(1);
    }
    const wxString formText(form.data(), form.size());
    if (!IsAllUpperCase(formText) || !MayBeLegalForm(form))
        return value;
    return (writing == LegalFormWriting::Expanded ? Expand(lookup, formText) : formText) + L" " +
           name;
}

} // namespace varek
