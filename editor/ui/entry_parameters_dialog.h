// EntryParametersDialog, the caption and paragraph format of one piece of the template text.
#pragma once

#include <wx/dialog.h>

#include "editor/structure_model.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxSizer;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

namespace varek {

class TemplateItem;
class TemplateDocument;

// " Entry Parameters": the caption and paragraph format of one piece of the template text.
// OK writes the fields (for templates of type 2 and 3) and saves the document to its file when
// something changed and the document has a file.
class EntryParametersDialog : public wxDialog {
public:
    enum {
        kIdCaption = 1209,
        kIdAlignment = 1210,
        kIdFontFamily = 1211,
        kIdEffect = 1212,
        kIdFontSize = 1213,
        kIdWidth = 1214,
        kIdTopMargin = 1215,
        kIdLeftMargin = 1216,
        kIdIndent = 1217,
        kIdLineSpacing = 1218,
        kIdNumberStyle = 1167,
        kIdRestart = 1172,
        kIdOutline = 1173,
        kIdNumberLabel = 1058,
        kIdIndentLabel = 1059,
    };

    EntryParametersDialog(TemplateDocument& doc, PieceCode code, wxWindow* parent);

    const wxString& GetCaption() const { return caption; }

    // OK as the button runs it.
    void OnOk(wxCommandEvent& event);
    void OnOutline(wxCommandEvent& event);

private:
    wxSizer* MakeDescriptionBox();
    wxSizer* MakeFontBox();
    wxSizer* MakeParagraphBox();
    wxSizer* MakeNumberingBox();
    wxSizer* MakeButtons();
    // A register's or a document's piece shows its format and numbering; the others start
    // empty.
    void LoadPiece(const TemplateItem* piece);
    // The main part of a document takes the document's format, and parts and a register's
    // pieces are not numbered.
    void DisableWhatThePieceKeeps();
    void Load(const TemplateItem& format, int numbering);

    TemplateDocument& doc;
    PieceCode code;
    wxString caption;
    wxTextCtrl* captionEdit = nullptr;
    wxComboBox* fontFamily = nullptr;
    wxChoice* effect = nullptr;
    wxSpinCtrl* fontSize = nullptr;
    wxChoice* alignment = nullptr;
    wxSpinCtrl* lineSpacing = nullptr;
    wxSpinCtrl* topMargin = nullptr;
    wxSpinCtrl* indent = nullptr;
    wxSpinCtrl* leftMargin = nullptr;
    wxChoice* numberStyle = nullptr;
    wxCheckBox* restart = nullptr;
    wxCheckBox* outline = nullptr;
    wxStaticText* indentLabel = nullptr;
};

} // namespace varek
