// RegisterPeriodDialog, the register period of a document.
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "platform/date_format.h"
#include "platform/ole_date.h"

class wxTextCtrl;

namespace varek {

class TemplateDocument;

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
    std::function<bool(const wxString& text, OleDateTime& date, DatePictureForm& form)> pickDate;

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
