// The calendar's reading and writing of dates, and the register period of a document.
#pragma once

#include <wx/string.h>

#include "platform/date_format.h"
#include "platform/ole_date.h"

namespace varek {

class TemplateDocument;

// The calendar's reading of a date text: "г." and "года" go, "евраля" becomes "евраль",
// English weekday names go, and the rest is read as `reading` says. A text that is no date, or a
// year before 1900, gives the current date and time. `form` becomes Long for a text of more
// than 10 characters, else Short.
OleDateTime ParseCalendarText(const wxString& text, const DateReading& reading,
                              DatePictureForm& form);

// A date in the user's picture of `form` (GetDateFormatPicture); "" for an invalid date.
wxString FormatCalendarDate(const OleDateTime& date, DatePictureForm form);

// The register period of a document, kept in its page set-up (PageSetupView::Period).
struct DocumentPeriod {
    OleDateTime start;
    OleDateTime end;
    DatePictureForm form = DatePictureForm::Short;
};
DocumentPeriod ReadDocumentPeriod(const TemplateDocument& doc);
void WriteDocumentPeriod(TemplateDocument& doc, const DocumentPeriod& period);

} // namespace varek
