#pragma once

#include <wx/calctrl.h>
#include <wx/dialog.h>

#include "platform/ole_date.h"

class wxRadioButton;

namespace varek {

// " Calendar": shows the date of a text (today when the text is no date) and gives it back
// formatted with the user's long or short date picture.
//
//     CalendarDialog dlg(text, longForm, parent);
//     if (dlg.ShowModal() == wxID_OK) { dlg.GetDate(); dlg.IsLongForm(); dlg.GetText(); }
//
// The long form follows the text (more than 10 characters: long), whatever `longForm` says.
class CalendarDialog : public wxDialog {
public:
    enum { kIdCalendar = 1218, kIdShort = 1219, kIdLong = 1220 };

    CalendarDialog(const wxString& dateText, bool longForm, wxWindow* parent);

    const OleDateTime& GetDate() const { return date; }
    bool IsLongForm() const { return longForm; }
    const wxString& GetText() const { return text; }

    // Selects a date in the month calendar (what a click on a day does).
    void SelectDate(const OleDateTime& value);

private:
    void OnOk(wxCommandEvent& event);

    OleDateTime date;
    bool longForm = false;
    wxString text;
    wxCalendarCtrl* calendar = nullptr;
};

} // namespace varek
