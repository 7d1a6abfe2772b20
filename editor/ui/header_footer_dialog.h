// HeaderFooterDialog, the running header and footer of the printed pages.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "editor/format_forms.h"

class wxCheckBox;
class wxComboBox;
class wxSizer;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxTextCtrl;

namespace varek {

class TemplateDocument;

// "Header & Footer": the running header and footer of the document's printed pages. OK
// checks the distances first and writes nothing while one is out of range; Cancel writes
// nothing.
class HeaderFooterDialog : public wxDialog {
public:
    enum {
        IDD = 231,
        ID_HEADER_FACE = 1025,
        ID_FOOTER_FACE = 1038,
        ID_HEADER_SIZE = 1028,
        ID_FOOTER_SIZE = 1039,
        ID_HEADER_DISTANCE = 1251,
        ID_FOOTER_DISTANCE = 1252,
        ID_HEADER_SEPARATOR = 1040,
        ID_FOOTER_SEPARATOR = 1041,
        ID_HEADER_FIRST = 1172,
        ID_HEADER_EVEN = 1173,
        ID_FOOTER_FIRST = 1174,
        ID_FOOTER_EVEN = 1175
    };

    HeaderFooterDialog(wxWindow* parent, TemplateDocument& document);

    // OK as the button runs it: true when the form was written and the dialog closes.
    bool OnOK();

    wxTextCtrl* GetTextEdit(int paragraph, int column) const
    {
        return texts[static_cast<size_t>(paragraph)][static_cast<size_t>(column)];
    }
    wxCheckBox* GetVariantBox(int paragraph) const
    {
        return variants[static_cast<size_t>(paragraph)];
    }
    wxSpinCtrlDouble* GetDistance(bool footer) const
    {
        return footer ? footerDistance : headerDistance;
    }

private:
    wxSizer* BuildParameters(bool footer);
    wxSizer* BuildTexts(bool footer);
    void EnableVariant(int paragraph);
    HeaderFooterForm ReadControls() const;

    TemplateDocument& doc;
    wxComboBox* headerFace = nullptr;
    wxComboBox* footerFace = nullptr;
    wxSpinCtrl* headerSize = nullptr;
    wxSpinCtrl* footerSize = nullptr;
    wxSpinCtrlDouble* headerDistance = nullptr;
    wxSpinCtrlDouble* footerDistance = nullptr;
    wxCheckBox* headerSeparator = nullptr;
    wxCheckBox* footerSeparator = nullptr;
    std::array<std::array<wxTextCtrl*, 3>, 6> texts{};
    std::array<wxCheckBox*, 6> variants{};
};

} // namespace varek
