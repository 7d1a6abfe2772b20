// The Window Fonts dialog: face and size of two fonts and the language's colours.
#include "app/ui/window_fonts_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/window_fonts.h"
#include "core/app_options.h"
#include "core/globals.h"
#include "core/screen_facts.h"
#include "core/ui/dialog_buttons.h"

namespace varek {

namespace {

wxSizer* FontGroup(wxWindow* parent, const wxString& title, int faceId, int sizeId,
                   const wxString& face, int size)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, parent, title);
    wxArrayString names;
    for (const wxString& n : GetScreen().InstalledFontFaces()) {
        names.Add(n);
    }
    auto* combo =
        new wxComboBox(box->GetStaticBox(), faceId, face, wxDefaultPosition, wxDefaultSize, names);
    const int index = combo->FindString(face, true);
    if (index != wxNOT_FOUND) {
        combo->SetSelection(index);
    }
    combo->SetValue(face);
    box->Add(combo, 1, wxALL, 4);
    // The best width: a narrower spin box has no room for its - and + buttons.
    box->Add(new wxSpinCtrl(box->GetStaticBox(), sizeId, wxString::Format("%d", size),
                            wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -32768, 32767, size),
             0, wxALL, 4);
    return box;
}

} // namespace

WindowFontsDialog::WindowFontsDialog(wxWindow* parent, AppOptions& opts)
    : wxDialog(parent, wxID_ANY, "Window Fonts"), options(opts)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(FontGroup(this, "Structure Window Font", kIdStructureFace, kIdStructureSize,
                          options.structureFontFace, options.structureFontSize),
                0, wxEXPAND | wxALL, 8);
    column->Add(FontGroup(this, "Text Window Font", kIdTextFace, kIdTextSize,
                          options.editorFontFace, options.editorFontSize),
                0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* swatches = new wxStaticBoxSizer(wxVERTICAL, this, " Instruction Highlight");
    for (const HighlightSwatch& s : kHighlightSwatches) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* swatch = new wxPanel(swatches->GetStaticBox(), s.id, wxDefaultPosition,
                                   wxSize(FromDIP(40), FromDIP(14)), wxBORDER_SIMPLE);
        swatch->SetBackgroundColour(wxColour(s.red, s.green, s.blue));
        row->Add(swatch, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        row->Add(new wxStaticText(swatches->GetStaticBox(), wxID_ANY, s.label), 0,
                 wxALIGN_CENTER_VERTICAL);
        swatches->Add(row, 0, wxALL, 3);
    }
    column->Add(swatches, 0, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    AddOkCancel(this, buttons);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);
    Bind(wxEVT_BUTTON, &WindowFontsDialog::OnOk, this, wxID_OK);
}

void WindowFontsDialog::OnOk(wxCommandEvent&)
{
    options.editorFontFace =
        TakeFaceName(static_cast<wxComboBox*>(FindWindow(kIdTextFace))->GetValue());
    options.editorFontSize = static_cast<wxSpinCtrl*>(FindWindow(kIdTextSize))->GetValue();
    options.structureFontFace =
        TakeFaceName(static_cast<wxComboBox*>(FindWindow(kIdStructureFace))->GetValue());
    options.structureFontSize = static_cast<wxSpinCtrl*>(FindWindow(kIdStructureSize))->GetValue();
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
