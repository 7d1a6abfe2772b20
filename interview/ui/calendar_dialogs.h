#pragma once

#include <functional>

#include <wx/calctrl.h>
#include <wx/dialog.h>

#include "platform/ole_date.h"

class wxRadioButton;
class wxTextCtrl;

namespace varek {

class TemplateDocument;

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

// " Period": the register period of a document, its two dates chosen with the calendar.
//
//     RegisterPeriodDialog dlg(doc, parent);
//     dlg.ShowModal(); // OK stores the period and the long-form flag in the document
class RegisterPeriodDialog : public wxDialog {
public:
    enum { kIdStart = 1285, kIdEnd = 1289, kIdStartButton = 1287, kIdEndButton = 1292 };

    RegisterPeriodDialog(TemplateDocument& doc, wxWindow* parent);

    // How "..." asks for a date: the edit's text in, the chosen date and form out; false when
    // cancelled. Runs CalendarDialog; tests replace it.
    std::function<bool(const wxString& text, OleDateTime& date, bool& longForm)> pickDate;

private:
    void OnPick(bool start);
    void OnOk(wxCommandEvent& event);

    TemplateDocument& doc;
    OleDateTime start;
    OleDateTime end;
    wxTextCtrl* startEdit = nullptr;
    wxTextCtrl* endEdit = nullptr;
};

} // namespace varek
