// The Header & Footer dialog: texts, variants, fonts and distances of the running header and
// footer.
#include "editor/ui/header_footer_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/globals.h"
#include "core/screen_facts.h"
#include "core/template_document.h"
#include "platform/messages.h"

namespace varek {

namespace {

wxArrayString FontChoices()
{
    wxArrayString names;
    for (const wxString& name : GetScreen().InstalledFontFaces()) {
        names.Add(name);
    }
    names.Sort();
    return names;
}

void SelectFace(wxComboBox* box, const wxString& face)
{
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        if (box->GetString(i).IsSameAs(face, false)) {
            box->SetSelection(static_cast<int>(i));
            return;
        }
    }
    // A face this machine lacks (the file came from elsewhere) still shows, and OK keeps it.
    box->SetValue(face);
}

} // namespace

HeaderFooterDialog::HeaderFooterDialog(wxWindow* parent, TemplateDocument& document)
    : wxDialog(parent, wxID_ANY, "Header & Footer"), doc(document)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    wxSizer* parameters[2] = {};
    for (bool footer : {false, true}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        parameters[footer ? 1 : 0] = BuildParameters(footer);
        row->Add(parameters[footer ? 1 : 0], 0, wxEXPAND | wxRIGHT, 6);
        row->Add(BuildTexts(footer), 1, wxEXPAND);
        top->Add(row, 0, wxEXPAND | wxALL, 6);
    }
    // One width for both parameter boxes, so that the header's and footer's texts line up.
    const int width = std::max(parameters[0]->GetMinSize().x, parameters[1]->GetMinSize().x);
    for (wxSizer* box : parameters) {
        box->SetMinSize(width, -1);
    }
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizerAndFit(top);

    const HeaderFooterForm form = ReadHeaderFooterForm(doc.body.pageSetup);
    SelectFace(headerFace, form.headerFace);
    SelectFace(footerFace, form.footerFace);
    headerSize->SetValue(form.headerSize);
    footerSize->SetValue(form.footerSize);
    headerDistance->SetValue(form.headerDistance);
    footerDistance->SetValue(form.footerDistance);
    headerSeparator->SetValue(form.headerSeparator);
    footerSeparator->SetValue(form.footerSeparator);
    for (int p = 0; p < 6; ++p) {
        for (int c = 0; c < 3; ++c) {
            GetTextEdit(p, c)->ChangeValue(
                form.texts[static_cast<size_t>(p)][static_cast<size_t>(c)]);
        }
        if (wxCheckBox* box = GetVariantBox(p)) {
            box->SetValue(form.variantOn[static_cast<size_t>(p)]);
            EnableVariant(p);
        }
    }
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    CentreOnParent();
}

wxSizer* HeaderFooterDialog::BuildParameters(bool footer)
{
    auto* sizer =
        new wxStaticBoxSizer(wxVERTICAL, this, footer ? "Footer Parameters" : "Header Parameters");
    wxWindow* box = sizer->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 4, 4);
    auto* face =
        new wxComboBox(box, footer ? ID_FOOTER_FACE : ID_HEADER_FACE, wxString(), wxDefaultPosition,
                       wxDefaultSize, FontChoices(), wxCB_DROPDOWN | wxCB_SORT);
    // The boxes take their best width: a fixed one cuts a long face name and clips the spin
    // controls' - and + buttons.
    auto* size = new wxSpinCtrl(box, footer ? ID_FOOTER_SIZE : ID_HEADER_SIZE, wxString(),
                                wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 999);
    // The range is wider than the valid one so that OK can say what is wrong with a value.
    auto* distance = new wxSpinCtrlDouble(box, footer ? ID_FOOTER_DISTANCE : ID_HEADER_DISTANCE,
                                          wxString(), wxDefaultPosition, wxDefaultSize,
                                          wxSP_ARROW_KEYS, -1000, 1000, 0, 0.1);
    distance->SetDigits(1);
    auto* separator =
        new wxCheckBox(box, footer ? ID_FOOTER_SEPARATOR : ID_HEADER_SEPARATOR, wxString());
    auto label = [&](const char* text) {
        grid->Add(new wxStaticText(box, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
    };
    label("Font Face");
    grid->Add(face, 0, wxEXPAND);
    grid->AddSpacer(0);
    label("Font Size");
    grid->Add(size);
    label("pt");
    label("Separator");
    grid->Add(separator);
    grid->AddSpacer(0);
    label(footer ? "Bottom Margin" : "Top Margin");
    grid->Add(distance);
    label("mm");
    sizer->Add(grid, 1, wxEXPAND | wxALL, 4);
    (footer ? footerFace : headerFace) = face;
    (footer ? footerSize : headerSize) = size;
    (footer ? footerDistance : headerDistance) = distance;
    (footer ? footerSeparator : headerSeparator) = separator;
    return sizer;
}

wxSizer* HeaderFooterDialog::BuildTexts(bool footer)
{
    auto* sizer = new wxStaticBoxSizer(wxVERTICAL, this, footer ? "Footer" : "Header");
    wxWindow* box = sizer->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, 4, 4);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(2);
    grid->AddGrowableCol(3);
    const int base = footer ? 3 : 0;
    const char* const rowNames[] = {"", "Different First Page", "Different Even Page"};
    const long styles[] = {wxTE_LEFT, wxTE_CENTER, wxTE_RIGHT};
    for (int r = 0; r < 3; ++r) {
        const int p = base + r;
        if (r == 0) {
            grid->AddSpacer(0);
        } else {
            const int id = footer ? (r == 1 ? ID_FOOTER_FIRST : ID_FOOTER_EVEN)
                                  : (r == 1 ? ID_HEADER_FIRST : ID_HEADER_EVEN);
            auto* check = new wxCheckBox(box, id, rowNames[r]);
            check->Bind(wxEVT_CHECKBOX, [this, p](wxCommandEvent&) { EnableVariant(p); });
            variants[static_cast<size_t>(p)] = check;
            grid->Add(check, 0, wxALIGN_CENTER_VERTICAL);
        }
        for (int c = 0; c < 3; ++c) {
            auto* edit = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition,
                                        wxSize(150, -1), styles[c]);
            texts[static_cast<size_t>(p)][static_cast<size_t>(c)] = edit;
            grid->Add(edit, 1, wxEXPAND);
        }
    }
    sizer->Add(grid, 1, wxEXPAND | wxALL, 4);
    return sizer;
}

void HeaderFooterDialog::EnableVariant(int paragraph)
{
    const bool on = GetVariantBox(paragraph)->GetValue();
    for (wxTextCtrl* edit : texts[static_cast<size_t>(paragraph)]) {
        edit->Enable(on);
    }
}

HeaderFooterForm HeaderFooterDialog::ReadControls() const
{
    HeaderFooterForm form;
    form.headerFace = headerFace->GetValue();
    form.footerFace = footerFace->GetValue();
    form.headerSize = headerSize->GetValue();
    form.footerSize = footerSize->GetValue();
    form.headerDistance = headerDistance->GetValue();
    form.footerDistance = footerDistance->GetValue();
    form.headerSeparator = headerSeparator->GetValue();
    form.footerSeparator = footerSeparator->GetValue();
    for (int p = 0; p < 6; ++p) {
        for (int c = 0; c < 3; ++c) {
            form.texts[static_cast<size_t>(p)][static_cast<size_t>(c)] =
                GetTextEdit(p, c)->GetValue();
        }
        if (const wxCheckBox* box = GetVariantBox(p)) {
            form.variantOn[static_cast<size_t>(p)] = box->GetValue();
        }
    }
    return form;
}

bool HeaderFooterDialog::OnOK()
{
    wxString error;
    if (!ApplyHeaderFooterForm(ReadControls(), doc.body.pageSetup, error)) {
        ShowMessage(error, MessageKind::Error);
        (error.Contains("Bottom") ? footerDistance : headerDistance)->SetFocus();
        return false;
    }
    doc.MarkChanged();
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
    return true;
}

} // namespace varek
