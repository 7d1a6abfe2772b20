#include "editor/ui/font_boxes.h"

#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>

#include "core/globals.h"
#include "editor/ui/varek_view.h"

namespace varek {

FontBoxes::FontBoxes(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    wxArrayString faces;
    for (const wxString& name : g_FontNames) {
        faces.Add(name);
    }
    if (faces.empty()) {
        faces = wxFontEnumerator::GetFacenames();
        faces.Sort();
    }
    face = new wxComboBox(this, ID_FONT_FACE, wxString(), wxDefaultPosition, wxSize(130, -1), faces,
                          wxTE_PROCESS_ENTER);
    wxArrayString sizes;
    for (int points : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32}) {
        sizes.Add(wxString::Format("%d", points));
    }
    size = new wxComboBox(this, ID_FONT_SIZE, wxString(), wxDefaultPosition, wxSize(70, -1), sizes,
                          wxTE_PROCESS_ENTER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(face, 0, wxALL, 2);
    sizer->Add(size, 0, wxALL, 2);
    SetSizerAndFit(sizer);
    face->Bind(wxEVT_COMBOBOX, &FontBoxes::OnFace, this);
    face->Bind(wxEVT_TEXT_ENTER, &FontBoxes::OnFace, this);
    size->Bind(wxEVT_COMBOBOX, &FontBoxes::OnSize, this);
    size->Bind(wxEVT_TEXT_ENTER, &FontBoxes::OnSize, this);
}

void FontBoxes::OnFace(wxCommandEvent& /*event*/)
{
    if (g_ActiveView != nullptr) {
        g_ActiveView->GetController().SetFontFace(face->GetValue());
    }
}

void FontBoxes::OnSize(wxCommandEvent& /*event*/)
{
    if (g_ActiveView != nullptr) {
        g_ActiveView->GetController().SetFontSize(size->GetValue());
    }
}

void FontBoxes::Update(CVarekView* view)
{
    const bool on = view != nullptr && view->viewMode == 2;
    face->Enable(on);
    size->Enable(on);
    if (!on) {
        return;
    }
    // The user's typing is not overwritten.
    wxWindow* focus = wxWindow::FindFocus();
    const PageStatus& status = view->GetController().GetPageStatus();
    if (focus != face && face->GetValue() != status.fontFace) {
        face->ChangeValue(status.fontFace);
    }
    if (std::optional<wxString> text = FontSizeText(status.fontSize)) {
        if (focus != size && size->GetValue() != *text) {
            size->ChangeValue(*text);
        }
    }
}

} // namespace varek
