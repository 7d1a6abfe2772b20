// FieldDeclension, how the interpreter declines a field's value and arranges a legal person's
// name; its defaults are the declension's own.
#pragma once

#include <string_view>

#include <wx/string.h>

#include "declension/declension.h"
#include "declension/declension_codes.h"

namespace varek {

// How the interpreter declines a field's value into the case its command asks for, and
// arranges a legal person's name. The defaults are the declension's own functions; a fake
// overrides them to see what is asked or to fail.
class FieldDeclension {
public:
    virtual ~FieldDeclension() = default;
    // The parts of a legal person's name arranged, the legal form written as `writing` says.
    virtual wxString ArrangeNameParts(const wxString& value, LegalFormWriting writing);
    // `value` declined into `fieldCase`. For a person's name only Feminine is feminine; every
    // other gender is masculine. `wordInFront` is the word the template writes in front of the
    // field (в, на: в саду), empty where none.
    virtual wxString DeclineFieldValue(const wxString& value, ValueType valueType,
                                       GenderCode gender, FieldCaseCode fieldCase,
                                       std::wstring_view wordInFront = {});
    // A full name (surname, first name and patronymic in either order, two of them, or a
    // surname with initials) declined part by part; with the gender Unset the name tells it.
    virtual wxString DeclineFullName(const wxString& value, FieldCaseCode fieldCase,
                                     GenderCode gender = GenderCode::Unset);
    // A surname on its own declined as a surname; with the gender Unset the surname's ending
    // tells it.
    virtual wxString DeclineSurname(const wxString& value, GenderCode gender,
                                    FieldCaseCode fieldCase);
};

} // namespace varek
