#include "language/parser_host.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>

#include "core/text_utils.h"
#include "declension/declension.h"

namespace varek {

namespace {

FieldCaseCode ToFieldCase(int fieldCase)
{
    return static_cast<FieldCaseCode>(fieldCase);
}

} // namespace

bool ParserHost::FileExists(const wxString& path) const
{
    return wxFileExists(path);
}

DateLocale ParserHost::GetUserDateLocale() const
{
    return GetUserLocale();
}

wxString ParserHost::ArrangeNameParts(const wxString& value, int mode)
{
    return varek::ArrangeNameParts(value, mode);
}

wxString ParserHost::DeclineFieldValue(const wxString& value, int valueType, int gender,
                                       int fieldCase)
{
    const NumberWordGender personGender = gender == static_cast<int>(GenderCode::Feminine)
                                              ? NumberWordGender::Feminine
                                              : NumberWordGender::Masculine;
    return varek::DeclineFieldValue(value, static_cast<ValueType>(valueType), personGender,
                                    ToFieldCase(fieldCase), 0);
}

wxString ParserHost::DeclineFullName(const wxString& value, int fieldCase)
{
    wxArrayString words;
    for (const wxString& w : wxSplit(value, ' ')) {
        if (!w.empty()) {
            words.Add(w);
        }
    }
    const bool initials = words.size() == 3 && (words[1].EndsWith(L".") || words[2].EndsWith(L"."));
    if (words.size() != 3 || initials) {
        return DeclineFieldValue(value, static_cast<int>(ValueType::PersonName), 0, fieldCase);
    }
    // The patronymic tells the gender: Ивановна, Кызы are a woman's.
    const wxString patronymic = words[2].Lower();
    const bool feminine =
        patronymic.EndsWith(wxString(L"на")) || patronymic.EndsWith(wxString(L"кызы"));
    const NumberWordGender gender =
        feminine ? NumberWordGender::Feminine : NumberWordGender::Masculine;
    return DeclinePersonNamePart(words[0], gender, ToFieldCase(fieldCase)) + L" " +
           DeclineNamePhrase(words[1] + L" " + words[2], ToFieldCase(fieldCase));
}

} // namespace varek
