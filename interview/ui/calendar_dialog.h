// CalendarDialog, the date of a text chosen on a calendar.
#pragma once

#include <wx/calctrl.h>
#include <wx/dialog.h>

#include "platform/date_format.h"
#include "platform/ole_date.h"

class wxRadioButton;

namespace varek {

// " Calendar": shows the date of a text (today when the text is no date) and gives it back
// formatted with the user's long or short date picture.
//
//     CalendarDialog dlg(text, form, parent);
//     if (dlg.ShowModal() == wxID_OK) { dlg.GetDate(); dlg.GetForm(); dlg.GetText(); }
//
// The form follows the text (more than 10 characters: long), whatever `form` says.
class CalendarDialog : public wxDialog {
public:
    enum { kIdCalendar = 1218, kIdShort = 1219, kIdLong = 1220 };

    CalendarDialog(const wxString& dateText, DatePictureForm form, wxWindow* parent);

    const OleDateTime& GetDate() const { return date; }
    DatePictureForm GetForm() const { return form; }
    const wxString& GetText() const { return text; }

    // Selects a date in the month calendar (what a click on a day does).
    void SelectDate(const OleDateTime& value);

private:
    void OnOk(wxCommandEvent& event);

    OleDateTime date;
    DatePictureForm form = DatePictureForm::Short;
    wxString text;
    wxCalendarCtrl* calendar = nullptr;
};

} // namespace varek
