#pragma once

#include <wx/dialog.h>

namespace varek {

// The about box: the program's name and version.
class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);

    // "Version " and the version of this build.
    static wxString VersionText();
};

} // namespace varek
