// PageSetupDialog, the paper size, orientation and margins of a document in millimetres.
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "render/page_setup.h"

class wxChoice;
class wxRadioButton;
class wxStaticBitmap;
class wxTextCtrl;

namespace varek {

class TemplateDocument;

// The "Page Setup" dialog: paper size, orientation and the four margins of a document, in
// millimetres, read from and stored into part 0 of its page set-up tree.
//
//     PageSetupDialog dlg(parent, doc);
//     if (dlg.ShowModal() == wxID_OK && dlg.IsChanged()) { /* render the page again */ }
//
// OK marks the document modified (also when nothing changed); Cancel changes nothing.
class PageSetupDialog : public wxDialog {
public:
    enum {
        kIdPaper = 1128,
        kIdWidth = 1020,
        kIdHeight = 1019,
        kIdPortrait = 1017,
        kIdLandscape = 1018,
        kIdPicture = 1035,
        kIdTop = 1021,
        kIdLeft = 1023,
        kIdBottom = 1022,
        kIdRight = 1024,
        kIdHeaderFooter = 3,
    };

    PageSetupDialog(wxWindow* parent, TemplateDocument& doc);

    // True after OK when the page set-up changed.
    bool IsChanged() const { return changed; }

    // What the "Header && Footer" button runs: the program's header and footer dialog when the
    // services offer one (without it the button is shown disabled).
    std::function<void(wxWindow* parent, TemplateDocument& doc)> runHeaderFooter;

private:
    void OnSizeText(wxCommandEvent& event);
    void OnPaper(wxCommandEvent& event);
    void OnOrientation(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void MatchPaperOfBoxes();
    void ShowOrientation(PageOrientation orientation);
    int Box(int id) const;
    void SetBox(int id, int value);

    TemplateDocument& doc;
    bool changed = false;
    wxChoice* paper = nullptr;
    wxRadioButton* portrait = nullptr;
    wxRadioButton* landscape = nullptr;
    wxStaticBitmap* picture = nullptr;
};

} // namespace varek
