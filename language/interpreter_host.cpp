#include "language/interpreter_host.h"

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

bool InterpreterHost::FileExists(const wxString& path) const
{
    return wxFileExists(path);
}

DateLocale InterpreterHost::GetUserDateLocale() const
{
    return GetUserLocale();
}

wxString InterpreterHost::ArrangeNameParts(const wxString& value, LegalFormWriting writing)
{
    return varek::ArrangeNameParts(value, writing);
}

wxString InterpreterHost::DeclineFieldValue(const wxString& value, int valueType, int gender,
                                            int fieldCase)
{
    const NumberWordGender personGender = gender == static_cast<int>(GenderCode::Feminine)
                                              ? NumberWordGender::Feminine
                                              : NumberWordGender::Masculine;
    return varek::DeclineFieldValue(value, static_cast<ValueType>(valueType), personGender,
                                    ToFieldCase(fieldCase), Animacy::Inanimate);
}

wxString InterpreterHost::DeclineFullName(const wxString& value, int fieldCase, int gender)
{
    return varek::DeclineFullName(value, static_cast<GenderCode>(gender), ToFieldCase(fieldCase));
}

wxString InterpreterHost::DeclineSurname(const wxString& value, int gender, int fieldCase)
{
    return varek::DeclineSurname(value, static_cast<GenderCode>(gender), ToFieldCase(fieldCase));
}

} // namespace varek
