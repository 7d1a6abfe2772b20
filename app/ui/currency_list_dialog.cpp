// The list of currency formats: chosen, made, edited and deleted.
#include "app/ui/currency_list_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/ui/currency_format_dialog.h"
#include "core/app_options.h"
#include "core/ui/dialog_buttons.h"
#include "platform/database.h"
#include "platform/messages.h"

namespace varek {

CurrencyListDialog::CurrencyListDialog(const wxString& sampleText, SqliteDatabase& db,
                                       AppOptions& opts, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "List of currency formats"), sample(sampleText), serv(db),
      options(opts)
{
    // The caller's texts are overwritten after OK alone, so a cancelled edit leaves them as they
    // were.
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

    // The first fill comes after the buttons are made, because FillList ends in EnableButtons,
    // which looks Edit and Delete up by id.
    FillList();
    Bind(
        wxEVT_LISTBOX,
        [this](wxCommandEvent&) {
            // `selected` keeps the row for the next refill; with nothing selected GetSelection
            // gives wxNOT_FOUND, which is the same -1 that stands for no row here.
            selected = list->GetSelection();
            EnableButtons();
        },
        kIdList);
    Bind(wxEVT_LISTBOX_DCLICK, &CurrencyListDialog::OnChoose, this, kIdList);
    // This handler takes the place of the dialog's own closing on OK: the event is not skipped, so
    // the dialog stays open when nothing was chosen.
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnChoose, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnNew, this, kIdNew);
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnEdit, this, kIdEdit);
    Bind(wxEVT_BUTTON, &CurrencyListDialog::OnDelete, this, kIdDelete);
}

// Refills the list and `ids` side by side, so that row i of the list is the format ids[i]; add to
// or clear the two together. A database error is shown, and the rows read before it stay.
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
    // Deleting or a shorter reading can leave the old row past the end: row 3 of a list that now
    // has 3 rows (0 to 2) becomes -1.
    if (selected >= static_cast<int>(list->GetCount())) {
        selected = -1;
    }
    // Clearing the list dropped its selection. Setting it from code sends no wxEVT_LISTBOX, so the
    // buttons are updated by hand below.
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

// Asks the list itself rather than `selected` and returns -1 when no row is selected, which the
// handlers test as id < 0.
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
        // The dialog closes with OK when ChooseCurrency returns true; on false or a database error
        // it stays open for another choice.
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
        // The new row is found by its id after the refill, since its place depends on the order
        // ListCurrencies returns.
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
        // The order of the tests matters: without a selected row nothing is read, and the editor
        // opens with the stored texts after a successful read. Each early return leaves the list
        // as it is.
        if (id < 0 || !ReadCurrency(serv, id, texts) || !editCurrency || !editCurrency(texts)) {
            return;
        }
        UpdateCurrency(serv, id, texts);
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description().Left(255), MessageKind::Error);
    }
    // Reached after a caught error too, so the list shows what the database holds now.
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
        // Forgets the row once Yes was answered, even if the deletion failed; otherwise the refill
        // would select whichever format moved into its place. After No the selection is kept.
        selected = -1;
    }
    FillList();
}

} // namespace varek
