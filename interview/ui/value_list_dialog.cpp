// The list dialog: a list variable's earlier answers chosen, added, edited and stored.
#include "interview/ui/value_list_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "core/text_lists.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/line_entry_dialog.h"
#include "core/ui/list_text_dialog.h"
#include "core/work_folders.h"
#include "interview/value_lists.h"
#include "platform/messages.h"

namespace varek {

ValueListDialog::ValueListDialog(const wxString& variableName, const wxString& currentValue,
                                 wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "List", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      listName(ListNameForVariable(variableName)), value(currentValue)
{
    askText = [this](wxString& text) {
        ListTextDialog dlg(text, false, this);
        if (dlg.ShowModal() != wxID_OK) {
            return false;
        }
        text = dlg.GetText();
        return true;
    };

    listBox = new wxListBox(this, kIdList, wxDefaultPosition, wxSize(260, 240), 0, nullptr,
                            wxLB_SORT | wxLB_SINGLE | wxLB_NEEDED_SB);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (auto [id, label] :
         {std::pair{kIdAdd, "Add"}, std::pair{kIdEdit, "Edit"}, std::pair{kIdDelete, "Delete"}}) {
        buttons->Add(new wxButton(this, id, label), 0, wxEXPAND | wxBOTTOM, 4);
    }
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(listBox, 1, wxEXPAND | wxRIGHT, 8);
    columns->Add(buttons, 0);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, 1, wxEXPAND | wxALL, 10);
    top->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    storable = OpenValueList(g_WorkFolders.snippets.current, variableName, currentValue, list);
    FillListBox();
    SelectValue(currentValue);
    EnableEntryButtons();

    listBox->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { EnableEntryButtons(); });
    listBox->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { ChooseSelected(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseSelected(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { AddEntry(); }, kIdAdd);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EditEntry(); }, kIdEdit);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteEntry(); }, kIdDelete);
}

void ValueListDialog::FillListBox()
{
    listBox->Clear();
    for (const wxString& text : GetEntryTexts(list)) {
        listBox->Append(text);
    }
}

void ValueListDialog::SelectValue(const wxString& text)
{
    const int at = listBox->FindString(text, false);
    if (at != wxNOT_FOUND) {
        listBox->SetSelection(at);
    }
}

void ValueListDialog::StoreList()
{
    if (storable) {
        // Store tells the user when it fails; the entries stay on screen for another try.
        static_cast<void>(TextListFolder(g_WorkFolders.snippets.current).Store(listName, list));
    }
}

void ValueListDialog::EnableEntryButtons()
{
    const bool selected = listBox->GetSelection() != wxNOT_FOUND;
    FindWindow(kIdEdit)->Enable(selected);
    FindWindow(kIdDelete)->Enable(selected);
}

wxString ValueListDialog::SelectedText() const
{
    const int at = listBox->GetSelection();
    return at == wxNOT_FOUND ? wxString() : listBox->GetString(static_cast<unsigned>(at));
}

void ValueListDialog::AddEntry()
{
    wxString text;
    if (!askText(text)) {
        return;
    }
    AppendEntry(list, text);
    FillListBox();
    StoreList();
    SelectValue(text);
    EnableEntryButtons();
}

void ValueListDialog::EditEntry()
{
    const wxString oldText = SelectedText();
    wxString text = oldText;
    if (!askText(text)) {
        return;
    }
    if (ReplaceEntryText(list, oldText, text) > 0) {
        FillListBox();
        StoreList();
        SelectValue(text);
    }
    EnableEntryButtons();
}

void ValueListDialog::DeleteEntry()
{
    const int at = listBox->GetSelection();
    if (AskQuestion("Do you want to delete this item from the list?") != Answer::Yes ||
        at == wxNOT_FOUND) {
        return;
    }
    RemoveFirstEntry(list, listBox->GetString(static_cast<unsigned>(at)));
    listBox->Delete(static_cast<unsigned>(at));
    StoreList();
    EnableEntryButtons();
}

void ValueListDialog::ChooseSelected()
{
    const int at = listBox->GetSelection();
    if (at == wxNOT_FOUND) {
        FinishDialog(*this, wxID_CANCEL);
        return;
    }
    value = listBox->GetString(static_cast<unsigned>(at));
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
