#include "app/ui/currency_format_dialog.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ui/dialog_buttons.h"

namespace varek {

CurrencyFormatDialog::CurrencyFormatDialog(const CurrencyFormatTexts& initial,
                                           const wxString& sampleText, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Currency Parameters"), texts(initial), sample(sampleText)
{
    auto* grid = new wxFlexGridSizer(4, 4, 6);
    auto edit = [this](int id, const wxString& value) {
        return new wxTextCtrl(this, id, value, wxDefaultPosition, wxSize(FromDIP(110), -1));
    };
    grid->Add(new wxStaticText(this, wxID_ANY, "Symbol"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit(kIdSymbol, texts.symbol));
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(this, wxID_ANY, "Unit"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit(kIdUnit1, texts.unit1));
    grid->Add(edit(kIdUnit2, texts.unit2));
    grid->Add(edit(kIdUnit3, texts.unit3));
    grid->Add(new wxStaticText(this, wxID_ANY, "Hundredth"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit(kIdFraction1, texts.fraction1));
    grid->Add(edit(kIdFraction2, texts.fraction2));
    grid->Add(edit(kIdFraction3, texts.fraction3));
    for (int id : {kIdUnit3, kIdFraction3}) {
        FindWindow(id)->Hide();
        FindWindow(id)->Disable();
    }
    auto* placement = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* label;
    } radios[] = {{kIdBefore, "Before"}, {kIdAfter, "After"}, {kIdAfterSpace, "After+space"}};
    for (int i = 0; i < 3; ++i) {
        auto* r = new wxRadioButton(this, radios[i].id, radios[i].label, wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        r->SetValue(texts.placement == i ||
                    (i == 0 && (texts.placement < 0 || texts.placement > 2)));
        placement->Add(r, 0, wxRIGHT, 12);
        Bind(
            wxEVT_RADIOBUTTON,
            [this, i](wxCommandEvent&) {
                texts.placement = i;
                UpdateSamples();
            },
            radios[i].id);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 8);
    column->Add(placement, 0, wxALL, 8);
    column->Add(new wxStaticText(this, kIdAmountSample, ""), 0, wxLEFT | wxRIGHT, 8);
    column->Add(new wxStaticText(this, kIdWordsSample, ""), 0, wxALL, 8);
    column->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);
    UpdateSamples();

    for (int id : {kIdSymbol, kIdUnit2, kIdFraction1}) {
        Bind(
            wxEVT_TEXT, [this](wxCommandEvent&) { UpdateSamples(); }, id);
    }
    Bind(wxEVT_BUTTON, &CurrencyFormatDialog::OnOk, this, wxID_OK);
}

wxString CurrencyFormatDialog::Text(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id))->GetValue();
}

void CurrencyFormatDialog::UpdateSamples()
{
    static_cast<wxStaticText*>(FindWindow(kIdAmountSample))
        ->SetLabel(CurrencyAmountSample(Text(kIdSymbol), texts.placement, sample));
    static_cast<wxStaticText*>(FindWindow(kIdWordsSample))
        ->SetLabel(CurrencyWordsSample(Text(kIdUnit2), Text(kIdFraction1)));
}

void CurrencyFormatDialog::OnOk(wxCommandEvent&)
{
    const wxString symbol = Text(kIdSymbol).Trim(true).Trim(false);
    if (symbol.empty()) {
        FinishDialog(*this, wxID_CANCEL);
        return;
    }
    texts.symbol = symbol;
    texts.unit1 = Text(kIdUnit1);
    texts.unit2 = Text(kIdUnit2);
    texts.unit3 = Text(kIdUnit3);
    texts.fraction1 = Text(kIdFraction1);
    texts.fraction2 = Text(kIdFraction2);
    texts.fraction3 = Text(kIdFraction3);
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
