// LineEntryDialog, one line of text asked under a caption; the caller checks it.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

namespace varek {

// The one-line entry dialog: the caller's caption on the window, its label on the frame around
// the edit. It checks nothing: each caller validates the text it asked for.
//
//     LineEntryDialog dlg("New List", "Name", "", parent);
//     if (dlg.ShowModal() == wxID_OK) name = dlg.GetValue();
class LineEntryDialog : public wxDialog {
public:
    enum { kIdValue = 1177, kIdFrame = 1301 };

    LineEntryDialog(const wxString& caption, const wxString& label, const wxString& value,
                    wxWindow* parent);

    wxString GetValue() const;

private:
    wxTextCtrl* edit = nullptr;
};

} // namespace varek
