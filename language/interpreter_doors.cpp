// The doors' defaults that reach other modules: a file's existence and the declension's
// functions.
#include <wx/filefn.h>

#include "core/text_utils.h"
#include "declension/declension.h"
#include "language/assembled_document.h"
#include "language/field_declension.h"
#include "language/user_formats.h"

namespace varek {

bool AssembledDocument::FileExists(const wxString& path) const
{
    return wxFileExists(path);
}

wxString FieldDeclension::ArrangeNameParts(const wxString& value, LegalFormWriting writing)
{
    return varek::ArrangeNameParts(value, writing);
}

wxString FieldDeclension::DeclineFieldValue(const wxString& value, ValueType valueType,
                                            GenderCode gender, FieldCaseCode fieldCase,
                                            std::wstring_view wordInFront)
{
    const NumberWordGender personGender =
        gender == GenderCode::Feminine ? NumberWordGender::Feminine : NumberWordGender::Masculine;
    if (wordInFront.empty())
        return varek::DeclineFieldValue(value, valueType, personGender, fieldCase,
                                        Animacy::Inanimate);
    return varek::DeclineFieldValue(value, valueType, personGender, fieldCase, Animacy::Inanimate,
                                    wordInFront);
}

wxString FieldDeclension::DeclineFullName(const wxString& value, FieldCaseCode fieldCase,
                                          GenderCode gender)
{
    return varek::DeclineFullName(value, gender, fieldCase);
}

wxString FieldDeclension::DeclineSurname(const wxString& value, GenderCode gender,
                                         FieldCaseCode fieldCase)
{
    return varek::DeclineSurname(value, gender, fieldCase);
}

} // namespace varek
