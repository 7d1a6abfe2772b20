// UserFormats, the options' number and currency marks and the user's date locale and pictures.
#pragma once

#include <wx/string.h>

#include "core/date_picture.h"
#include "language/number_parts.h"
#include "platform/date_format.h"

namespace varek {

// The digit marks of the user's options, as every reader of a typed number gets them.
NumberFormat OptionsNumberFormat();

// The options' number and currency marks and the user's date locale and pictures, as the
// interpreter and the interview's readers of typed values take them. The defaults: the
// built-in marks, the user's locale and its first pictures.
class UserFormats {
public:
    virtual ~UserFormats() = default;
    // Separators and currency of the options.
    virtual NumberFormat GetNumberFormat() const { return {}; }
    virtual CurrencyFormat GetCurrencyFormat() const { return {}; }
    // The user's locale: reads all-numeric dates and names months and weekdays.
    virtual DateLocale GetUserDateLocale() const;
    // The user's long or short date picture ("d MMMM yyyy", "dd.MM.yyyy").
    virtual wxString GetDatePicture(DatePictureForm form) const
    {
        return DefaultDatePicture(GetUserDateLocale(), form);
    }
    // How dates in figures are read: in the order the short picture writes them.
    DateReading GetDateReading() const
    {
        return DateReading(GetUserDateLocale(), GetDatePicture(DatePictureForm::Short));
    }
    // The form DatePictureForm::Chosen stands for: Short or Long.
    virtual DatePictureForm GetChosenDateForm() const { return DatePictureForm::Short; }
    // Changes whenever what the five getters above give may have changed, so that a parser
    // compares them only then: the currency words and date pictures are new strings at every
    // call. 0 when the formats' owner does not count its changes; they are then compared at
    // every check.
    virtual unsigned long GetFormatsVersion() const { return 0; }
};

} // namespace varek
