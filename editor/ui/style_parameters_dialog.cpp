// The Style Parameters dialog: a style's font and paragraph values.
#include "editor/ui/style_parameters_dialog.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/globals.h"
#include "core/paragraph_view.h"
#include "core/screen_facts.h"
#include "core/template_model.h"

namespace varek {

StyleParametersDialog::StyleParametersDialog(TemplateGroup& editedStyle, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Style Parameters"), style(editedStyle)
{
    const StyleForm form = ReadStyleForm(style);
    wxArrayString faces;
    for (const wxString& face : GetScreen().InstalledFontFaces()) {
        faces.Add(face);
    }
    // The style's face is offered as it is named, installed or not: the page names it so, and
    // the desktop draws it with the face it puts in its place.
    if (!form.face.empty() && faces.Index(form.face, false) == wxNOT_FOUND) {
        faces.Add(form.face);
    }

    auto* fontBox = new wxStaticBoxSizer(wxVERTICAL, this, " Font ");
    wxWindow* fb = fontBox->GetStaticBox();
    auto* fontGrid = new wxFlexGridSizer(3, 4, 4);
    auto spin = [](wxWindow* parent, int id, int value) {
        // The best width: a narrower spin box has no room for its - and + buttons.
        return new wxSpinCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxSP_ARROW_KEYS, -32768, 32767, value);
    };
    auto label = [](wxFlexGridSizer* grid, wxWindow* parent, const char* text) {
        grid->Add(new wxStaticText(parent, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
    };
    font = new wxComboBox(fb, ID_FONT, wxString(), wxDefaultPosition, wxDefaultSize, faces,
                          wxCB_DROPDOWN | wxCB_SORT);
    fontSize = spin(fb, ID_FONT_SIZE, form.fontSize);
    label(fontGrid, fb, "Font Family");
    fontGrid->Add(font, 0, wxEXPAND);
    fontGrid->AddSpacer(0);
    label(fontGrid, fb, "Font Size");
    fontGrid->Add(fontSize);
    label(fontGrid, fb, "pt");
    fontBox->Add(fontGrid, 1, wxEXPAND | wxALL, 4);

    auto* paraBox = new wxStaticBoxSizer(wxVERTICAL, this, " Paragraph ");
    wxWindow* pb = paraBox->GetStaticBox();
    auto* paraGrid = new wxFlexGridSizer(3, 4, 4);
    lineSpacing = spin(pb, ID_LINE_SPACING, form.lineSpacing);
    paragraphSpacing = spin(pb, ID_PARAGRAPH_SPACING, form.paragraphSpacing);
    indent = spin(pb, ID_INDENT, form.indent);
    const wxString alignments[] = {"Left", "Center", "Right", "Justify"};
    alignment = new wxChoice(pb, ID_ALIGNMENT, wxDefaultPosition, wxDefaultSize, 4, alignments);
    alignment->SetSelection(form.alignment);
    label(paraGrid, pb, "Line Spacing");
    paraGrid->Add(lineSpacing);
    label(paraGrid, pb, "mm");
    label(paraGrid, pb, "Paragraph Spacing");
    paraGrid->Add(paragraphSpacing);
    label(paraGrid, pb, "mm");
    label(paraGrid, pb, "Indent");
    paraGrid->Add(indent);
    label(paraGrid, pb, "mm");
    label(paraGrid, pb, "Alignment");
    paraGrid->Add(alignment, 0, wxEXPAND);
    paraGrid->AddSpacer(0);
    paraBox->Add(paraGrid, 1, wxEXPAND | wxALL, 4);

    // Shown only in the data, never on screen: the width is not edited here and the name is
    // carried through unchanged.
    width = new wxTextCtrl(this, ID_WIDTH, wxString::Format("%d", form.width));
    width->Hide();
    name = new wxTextCtrl(this, ID_NAME, ParagraphView(style.format).Name());
    name->Hide();
    name->Disable();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(fontBox, 0, wxEXPAND | wxALL, 6);
    top->Add(paraBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizerAndFit(top);

    for (unsigned i = 0; i < font->GetCount(); ++i) {
        if (font->GetString(i).IsSameAs(form.face, false)) {
            font->SetSelection(static_cast<int>(i));
            break;
        }
    }
    // As the boxes show them (a number beyond a box's range shows as its end).
    shown.face = font->GetValue();
    shown.fontSize = fontSize->GetValue();
    shown.lineSpacing = lineSpacing->GetValue();
    shown.paragraphSpacing = paragraphSpacing->GetValue();
    shown.indent = indent->GetValue();
    shown.alignment = alignment->GetSelection();
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    CentreOnParent();
}

void StyleParametersDialog::OnOK()
{
    StyleForm chosen = shown;
    chosen.face = font->GetValue();
    chosen.fontSize = fontSize->GetValue();
    chosen.lineSpacing = lineSpacing->GetValue();
    chosen.paragraphSpacing = paragraphSpacing->GetValue();
    chosen.indent = indent->GetValue();
    chosen.alignment = alignment->GetSelection();
    // Only what the user changed is written: a face left alone stays as the style names it,
    // an indent of a fraction of a millimetre keeps its fraction.
    ApplyStyleChanges(shown, chosen, style);
    ParagraphEdit(style.format).SetName(name->GetValue());
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

} // namespace varek
