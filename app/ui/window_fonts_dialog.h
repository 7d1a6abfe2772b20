// WindowFontsDialog, the fonts of the structure and text windows and the highlight colours.
#pragma once

#include <wx/dialog.h>

namespace varek {

class AppOptions;

// "Window Fonts": the face and size of the structure window's and the text window's font,
// and the highlight colours of the template language. OK puts the choices into the options
// (not saved); Cancel changes nothing.
//
//     WindowFontsDialog dlg(parent, g_AppOptions);
//     if (dlg.ShowModal() == wxID_OK) { /* apply the fonts */ }
class WindowFontsDialog : public wxDialog {
public:
    enum {
        kIdTextFace = 1014,
        kIdStructureFace = 1015,
        kIdTextSize = 1213,
        kIdStructureSize = 1214,
    };

    WindowFontsDialog(wxWindow* parent, AppOptions& options);

private:
    void OnOk(wxCommandEvent& event);
    AppOptions& options;
};

} // namespace varek
