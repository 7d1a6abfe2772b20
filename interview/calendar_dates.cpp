// Calendar dates read from and written as text, and a document's register period.
#include "interview/calendar_dates.h"

#include "core/date_picture.h"
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/text_utils.h"

namespace varek {

OleDateTime ParseCalendarText(const wxString& text, const DateReading& reading,
                              DatePictureForm& form)
{
    form = text.length() > 10 ? DatePictureForm::Long : DatePictureForm::Short;
    wxString prepared = text;
    prepared.Replace(wxString::FromUTF8("г."), "");
    prepared.Replace(wxString::FromUTF8("года"), "");
    prepared.Replace(wxString::FromUTF8("евраля"), wxString::FromUTF8("евраль"));
    prepared = RemoveWeekdayNames(prepared);
    const OleDateTime date = ParseDateTime(prepared, reading);
    if (!date.IsValid() || date.GetYear() < 1900) {
        return OleDateTime::Now();
    }
    return date;
}

wxString FormatCalendarDate(const OleDateTime& date, DatePictureForm form)
{
    if (!date.IsValid()) {
        return {};
    }
    return FormatDatePicture(date, GetDateFormatPicture(form), GetUserLocale());
}

DocumentPeriod ReadDocumentPeriod(const TemplateDocument& doc)
{
    const RegisterPeriod period = PageSetupView(doc.body.pageSetup).Period();
    return {OleDateTime(period.first), OleDateTime(period.last), period.form};
}

void WriteDocumentPeriod(TemplateDocument& doc, const DocumentPeriod& period)
{
    PageSetupEdit(doc.body.pageSetup)
        .SetPeriod({period.start.GetValue(), period.end.GetValue(), period.form});
}

} // namespace varek
