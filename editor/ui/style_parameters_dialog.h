// StyleParametersDialog, the font and paragraph parameters of one style.
#pragma once

#include <wx/dialog.h>

#include "editor/format_forms.h"

class wxChoice;
class wxComboBox;
class wxSpinCtrl;
class wxTextCtrl;

namespace varek {

class TemplateGroup;

// " Style Parameters": the font and paragraph parameters of one style, as the style has them
// (its face named even when it is not installed). OK writes into the style what was changed
// in the dialog, nothing else; Cancel leaves it untouched.
class StyleParametersDialog : public wxDialog {
public:
    enum {
        IDD = 167,
        ID_FONT = 1128,
        ID_FONT_SIZE = 1213,
        ID_LINE_SPACING = 1218,
        ID_PARAGRAPH_SPACING = 1215,
        ID_INDENT = 1217,
        ID_ALIGNMENT = 1210,
        ID_WIDTH = 1214,
        ID_NAME = 1177
    };

    StyleParametersDialog(TemplateGroup& style, wxWindow* parent);

    // OK as the button runs it.
    void OnOK();

private:
    TemplateGroup& style;
    // The values as the dialog opened with them.
    StyleForm shown;
    wxComboBox* font = nullptr;
    wxSpinCtrl* fontSize = nullptr;
    wxSpinCtrl* lineSpacing = nullptr;
    wxSpinCtrl* paragraphSpacing = nullptr;
    wxSpinCtrl* indent = nullptr;
    wxChoice* alignment = nullptr;
    wxTextCtrl* width = nullptr;
    wxTextCtrl* name = nullptr;
};

} // namespace varek
