#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

namespace varek {

// The one-line entry dialog: the caller's caption on the window, its label on the frame around
// the edit. It checks nothing: each caller validates the text it asked for.
//
//     CDlgSimple1 dlg("New List", "Name", "", parent);
//     if (dlg.ShowModal() == wxID_OK) name = dlg.GetValue();
class CDlgSimple1 : public wxDialog {
public:
    enum { kIdValue = 1177, kIdFrame = 1301 };

    CDlgSimple1(const wxString& caption, const wxString& label, const wxString& value,
                wxWindow* parent);

    wxString GetValue() const;

private:
    wxTextCtrl* edit = nullptr;
};

// The list-title dialog ("Title of List", one line) or the item-text dialog ("Item", several
// lines). OK checks the text (CheckFragmentText): a refused title keeps the dialog open, blanks
// only end it as Cancel.
//
//     CFragment dlg(text, false, parent);
//     if (dlg.ShowModal() == wxID_OK) text = dlg.GetText();
class CFragment : public wxDialog {
public:
    enum { kIdText = 1250 };

    CFragment(const wxString& text, bool listTitle, wxWindow* parent);

    const wxString& GetText() const { return text; }

private:
    void OnOk(wxCommandEvent& event);

    wxString text;
    bool listTitle;
    wxTextCtrl* edit = nullptr;
};

} // namespace varek
