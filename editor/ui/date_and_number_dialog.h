// DateAndNumberDialog, the date of a document, its number and its register.
#pragma once

#include <functional>
#include <optional>

#include <wx/dialog.h>

#include "platform/date_format.h"

class wxTextCtrl;

namespace varek {

class TemplateDocument;

// " Date and Number": the date of a document, its number and the register it is stored in.
//
//     DateAndNumberDialog dlg(doc, parent);
//     if (dlg.ShowModal() == wxID_OK) { /* render the page again */ }
//
// OK writes the date, the number and the register into the document and marks it modified;
// a date it cannot read is refused with a message and the dialog stays open. Choosing or
// clearing the register changes the document's register at once (Cancel keeps it), and
// choosing one proposes its next number. A register whose template file is gone is cleared
// from the document when the dialog opens.
class DateAndNumberDialog : public wxDialog {
public:
    enum {
        kIdDate = 1170,
        kIdCalendar = 1246,
        kIdClearDate = 1247,
        kIdNumber = 1169,
        kIdCalculator = 1245,
        kIdClearNumber = 1248,
        kIdRegister = 1188,
        kIdChooseRegister = 1243,
        kIdClearRegister = 1249,
        kIdFrame = 1263,
    };

    DateAndNumberDialog(TemplateDocument& doc, wxWindow* parent);

    // The choosers behind the buttons (the program's dialogs; tests replace them). The
    // calendar gets the date text and gives the chosen text and the form chosen; the calculator
    // gets the number text and gives its result; the register chooser gives the name of a
    // register. False or nothing when cancelled.
    std::function<bool(const wxString& text, wxString& chosen, DatePictureForm& form)> pickDate;
    std::function<std::optional<wxString>(const wxString& text)> calculate;
    std::function<std::optional<wxString>()> chooseRegister;

    wxTextCtrl* GetDateEdit() const { return dateEdit; }
    wxTextCtrl* GetNumberEdit() const { return numberEdit; }
    wxTextCtrl* GetRegisterEdit() const { return registerEdit; }

    // What the buttons do.
    void OnCalendar();
    void OnCalculator();
    void OnChooseRegister();
    void OnClear(int id);

private:
    void OnOk(wxCommandEvent& event);

    TemplateDocument& doc;
    wxTextCtrl* dateEdit = nullptr;
    wxTextCtrl* numberEdit = nullptr;
    wxTextCtrl* registerEdit = nullptr;
};

} // namespace varek
