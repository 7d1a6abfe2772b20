// Driving dialogs without ShowModal: clicks and typing as events.
#pragma once

// Driving dialogs without ShowModal: clicks and typing as events.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace varek::testing {

inline void Click(wxWindow& dlg, int id)
{
    wxWindow* w = dlg.FindWindow(id);
    if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
        radio->SetValue(true);
        wxCommandEvent e(wxEVT_RADIOBUTTON, id);
        e.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(e);
        return;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        check->SetValue(!check->GetValue());
        wxCommandEvent e(wxEVT_CHECKBOX, id);
        e.SetInt(check->GetValue());
        e.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(e);
        return;
    }
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

// Presses the dialog's OK button as a click does.
inline void PressOk(wxDialog& dialog)
{
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
}

// Sets the text as typing would (the text event is sent).
inline void Type(wxWindow& dlg, int id, const wxString& text)
{
    wxWindow* w = dlg.FindWindow(id);
    if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
        combo->SetValue(text);
        return;
    }
    static_cast<wxTextCtrl*>(w)->SetValue(text);
}

inline bool Enabled(wxWindow& dlg, int id)
{
    return dlg.FindWindow(id)->IsEnabled();
}

inline wxString TextOf(wxWindow& dlg, int id)
{
    wxWindow* w = dlg.FindWindow(id);
    if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
        return combo->GetValue();
    }
    if (auto* text = dynamic_cast<wxTextCtrl*>(w)) {
        return text->GetValue();
    }
    return w->GetLabel();
}

} // namespace varek::testing
