#include "app/ui/currency_dialogs.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/ui/dlg_common.h"
#include "core/app_options.h"
#include "platform/database.h"
#include "platform/messages.h"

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

CurrencyListDialog::CurrencyListDialog(const wxString& sampleText, SqliteDatabase& db,
                                       AppOptions& opts, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "List of currency formats"), sample(sampleText), serv(db),
      options(opts)
{
    editCurrency = [this](CurrencyFormatTexts& texts) {
        CurrencyFormatDialog dlg(texts, sample, this);
        if (dlg.ShowModal() != wxID_OK) {
            return false;
        }
        texts = dlg.GetTexts();
        return true;
    };
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "");
    group->GetStaticBox()->SetId(kIdGroup);
    list = new wxListBox(group->GetStaticBox(), kIdList, wxDefaultPosition,
                         wxSize(FromDIP(240), FromDIP(200)));
    group->Add(list, 1, wxEXPAND | wxALL, 2);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND | wxBOTTOM, 12);
    buttons->Add(new wxButton(this, kIdNew, "New"), 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, kIdEdit, "Edit"), 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(group, 1, wxEXPAND | wxALL, 8);
    row->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(row);

    FillList();
    Bind(
        wxEVT_LISTBOX,
        [this](wxCommandEvent&) {
            selected = list->GetSelection();
            EnableButtons();
        },
        kIdList);
    Bind(wxEVT_LISTBOX_DCLICK, &CurrencyListDialog::OnChoose, this, kIdList);
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnChoose, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnNew, this, kIdNew);
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnEdit, this, kIdEdit);
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnDelete, this, kIdDelete);
}

void CurrencyListDialog::FillList()
{
    list->Clear();
    ids.clear();
    try {
        for (const CurrencyEntry& e : ListCurrencies(serv)) {
            list->Append(e.text);
            ids.push_back(e.id);
        }
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description().Left(255), MessageKind::Error);
    }
    if (selected >= static_cast<int>(list->GetCount())) {
        selected = -1;
    }
    if (selected >= 0) {
        list->SetSelection(selected);
    }
    EnableButtons();
}

void CurrencyListDialog::EnableButtons()
{
    FindWindow(kIdEdit)->Enable(selected != -1);
    FindWindow(kIdDelete)->Enable(selected != -1);
}

long CurrencyListDialog::SelectedId() const
{
    const int index = list->GetSelection();
    return index == wxNOT_FOUND ? -1 : ids[static_cast<size_t>(index)];
}

void CurrencyListDialog::OnChoose(wxCommandEvent&)
{
    const long id = SelectedId();
    if (id < 0) {
        return;
    }
    try {
        if (ChooseCurrency(serv, id, options)) {
            FinishDialog(*this, wxID_OK);
        }
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description().Left(255), MessageKind::Error);
    }
}

void CurrencyListDialog::OnNew(wxCommandEvent&)
{
    CurrencyFormatTexts texts;
    if (!editCurrency || !editCurrency(texts)) {
        return;
    }
    try {
        const long id = AddCurrency(serv, texts);
        FillList();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == id) {
                selected = static_cast<int>(i);
                list->SetSelection(selected);
            }
        }
        EnableButtons();
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description().Left(255), MessageKind::Error);
    }
}

void CurrencyListDialog::OnEdit(wxCommandEvent&)
{
    const long id = SelectedId();
    CurrencyFormatTexts texts;
    try {
        if (id < 0 || !ReadCurrency(serv, id, texts) || !editCurrency || !editCurrency(texts)) {
            return;
        }
        UpdateCurrency(serv, id, texts);
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description().Left(255), MessageKind::Error);
    }
    FillList();
}

void CurrencyListDialog::OnDelete(wxCommandEvent&)
{
    const long id = SelectedId();
    if (id < 0) {
        return;
    }
    if (AskQuestion("Do you want to delete this item?", QuestionButtons::YesNo) == Answer::Yes) {
        try {
            DeleteCurrency(serv, id);
        } catch (const DatabaseError& e) {
            ShowMessage(e.Description().Left(255), MessageKind::Error);
        }
        selected = -1;
    }
    FillList();
}

FirstNameAddedDialog::FirstNameAddedDialog(const wxString& name, NameOutcome outcome,
                                           NameGenderCode gender, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Varekdocs")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY,
                                wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
             0, wxALL, 8);
    auto* text = new wxStaticText(this, kIdText, AddNameMessage(name, outcome, gender));
    text->Wrap(FromDIP(360));
    row->Add(text, 1, wxALL, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    column->Add(ok, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);
}

} // namespace varek
