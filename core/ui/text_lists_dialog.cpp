// The All Lists dialog: lists and their entries created, renamed, edited and deleted.
#include "core/ui/text_lists_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "core/ui/line_entry_dialog.h"
#include "core/ui/list_text_dialog.h"
#include "platform/message_text.h"
#include "platform/messages.h"

namespace varek {

namespace {

// Builds one captioned column and hands its list box back through `box`. The list and the buttons
// are children of the static box, not of `parent`, as wxWidgets expects for controls inside a
// wxStaticBoxSizer; the windows belong to their parents and the sizers to the sizer they are added
// to.
wxStaticBoxSizer* MakeGroup(wxWindow* parent, const wxString& caption, wxListBox*& box, int boxId,
                            std::initializer_list<std::pair<int, const char*>> buttons)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, parent, caption);
    box = new wxListBox(group->GetStaticBox(), boxId, wxDefaultPosition, wxSize(220, 260));
    group->Add(box, 1, wxEXPAND | wxALL, 4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [id, label] : buttons) {
        row->Add(new wxButton(group->GetStaticBox(), id, label), 0, wxALL, 2);
    }
    group->Add(row, 0, wxALIGN_CENTER);
    return group;
}

} // namespace

TextListsDialog::TextListsDialog(wxWindow* parent, const wxString& folderText,
                                 const wxString& listName)
    : wxDialog(parent, wxID_ANY, "All Lists"), folder(folderText), selectedListName(listName)
{
    // `value` is both the starting text and the result. It is written only after OK, so a
    // cancelled question leaves the caller's string as it was.
    askName = [this](const wxString& caption, const wxString& group, wxString& value) {
        LineEntryDialog dlg(caption, group, value, this);
        if (dlg.ShowModal() != wxID_OK) {
            return false;
        }
        value = dlg.GetValue();
        return true;
    };
    askEntry = [this](wxString& value) {
        ListTextDialog dlg(value, false, this);
        if (dlg.ShowModal() != wxID_OK) {
            return false;
        }
        value = dlg.GetText();
        return true;
    };

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(
        MakeGroup(this, " Lists ", lists, ID_LISTS,
                  {{ID_LIST_NEW, "New"}, {ID_LIST_EDIT, "Edit"}, {ID_LIST_DELETE, "Delete"}}),
        1, wxEXPAND | wxALL, 6);
    columns->Add(
        MakeGroup(this, " Items  ", items, ID_ITEMS,
                  {{ID_ITEM_NEW, "New"}, {ID_ITEM_EDIT, "Edit"}, {ID_ITEM_DELETE, "Delete"}}),
        1, wxEXPAND | wxALL, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, 1, wxEXPAND);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);

    for (const wxString& name : folder.GetListNames()) {
        lists->Append(name);
    }
    // No list is selected yet, so only the New button of the lists stays usable; OnListSelected
    // and NewList enable the others.
    EnableButtons({ID_LIST_EDIT, ID_LIST_DELETE, ID_ITEM_NEW, ID_ITEM_EDIT, ID_ITEM_DELETE}, false);
    if (!listName.empty()) {
        if (auto* ok = FindWindow(wxID_OK)) {
            ok->SetLabel("Insert");
        }
    }

    lists->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnListSelected(); });
    lists->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { RenameList(); });
    items->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        EnableButtons({ID_ITEM_EDIT, ID_ITEM_DELETE}, true);
    });
    items->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EditEntry(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { NewList(); }, ID_LIST_NEW);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { RenameList(); }, ID_LIST_EDIT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteList(); }, ID_LIST_DELETE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { NewEntry(); }, ID_ITEM_NEW);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EditEntry(); }, ID_ITEM_EDIT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteEntry(); }, ID_ITEM_DELETE);
    // This handler does not skip the event, so the dialog's own OK handling does not run and OnOk
    // alone must close the window.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

// Ids without a window in this dialog are passed over.
void TextListsDialog::EnableButtons(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) {
        if (wxWindow* w = FindWindow(id)) {
            w->Enable(enable);
        }
    }
}

// Returns an empty string when no row is selected; callers use that as their test for "no list".
wxString TextListsDialog::CurrentListName() const
{
    int at = lists->GetSelection();
    return at == wxNOT_FOUND ? wxString() : lists->GetString(static_cast<unsigned>(at));
}

// Turns the outcome of a folder operation into a message. True means that the operation was
// refused and the caller must stop before it touches the boxes; Done gives false and shows
// nothing. Only Failed uses `error`, with a general sentence in its place when it is empty, as
// after a rename.
bool TextListsDialog::ReportRefusal(TextListFolder::Result result, const wxString& name,
                                    const wxString& error)
{
    switch (result) {
    case TextListFolder::Result::Done:
        return false;
    case TextListFolder::Result::InvalidName:
        ShowMessage("\"" + ValueForMessage(name) + "\" cannot be the name of a list.",
                    MessageKind::Warning);
        break;
    case TextListFolder::Result::AlreadyExists:
        ShowMessage("A list named \"" + ValueForMessage(name) + "\" already exists.",
                    MessageKind::Warning);
        break;
    case TextListFolder::Result::Failed:
        ShowMessage(error.empty() ? wxString("Cannot open the file of the list.") : error,
                    MessageKind::Error);
        break;
    }
    return true;
}

// The name must match in case too. An unknown name leaves the present selection alone.
void TextListsDialog::SelectList(const wxString& name)
{
    int at = lists->FindString(name, true);
    if (at != wxNOT_FOUND) {
        lists->SetSelection(at);
        // Selecting a row from code sends no wxEVT_LISTBOX, so the entries have to be loaded by
        // this direct call.
        OnListSelected();
    }
}

// Only moves the highlight: with `entries` false the chosen list is not loaded, which is what
// SelectList is for.
void TextListsDialog::SelectString(const wxString& text, bool entries)
{
    wxListBox* box = entries ? items : lists;
    int at = box->FindString(text, true);
    if (at != wxNOT_FOUND) {
        box->SetSelection(at);
    }
}

void TextListsDialog::OnListSelected()
{
    wxString name = CurrentListName();
    if (name.empty()) {
        return;
    }
    // Emptied before loading, so that a list without a file shows no entries instead of those of
    // the list selected before.
    list.parts.RemoveAll();
    // A list that could not be read (Load told the user) takes no new entries: storing them
    // would write over its file.
    const bool readable = !folder.Exists(name) || folder.Load(name, list);
    FillItemList();
    EnableButtons({ID_LIST_EDIT, ID_LIST_DELETE}, true);
    EnableButtons({ID_ITEM_NEW}, readable);
    // Refilling the box has dropped its selection, so there is no entry to edit or delete until
    // the user clicks one.
    EnableButtons({ID_ITEM_EDIT, ID_ITEM_DELETE}, false);
}

void TextListsDialog::FillItemList()
{
    items->Clear();
    for (const wxString& text : GetEntryTexts(list)) {
        items->Append(text);
    }
}

// Writes the whole of `list` under the name selected in the lists box, so that selection must
// still belong to the entries in memory. Without a selection nothing is written.
void TextListsDialog::StoreList()
{
    wxString name = CurrentListName();
    if (!name.empty()) {
        // Store tells the user when it fails; the entries stay on screen for another try.
        static_cast<void>(folder.Store(name, list));
    }
}

void TextListsDialog::NewList()
{
    wxString name;
    if (!askName("New List", "Name", name)) {
        return;
    }
    // `error` is passed on by reference and read only inside ReportRefusal, after Create has run,
    // so the text that Create puts there is seen. On refusal neither the box nor `list` has
    // changed.
    if (wxString error; ReportRefusal(folder.Create(name, &error), name, error)) {
        return;
    }
    list.parts.RemoveAll();
    // Append returns the new row. As this sends no selection event, the lines around it do by hand
    // what OnListSelected would do for an empty list.
    lists->SetSelection(lists->Append(name));
    items->Clear();
    EnableButtons({ID_LIST_EDIT, ID_LIST_DELETE, ID_ITEM_NEW}, true);
    EnableButtons({ID_ITEM_EDIT, ID_ITEM_DELETE}, false);
}

void TextListsDialog::RenameList()
{
    int at = lists->GetSelection();
    if (at == wxNOT_FOUND) {
        return;
    }
    wxString oldName = lists->GetString(static_cast<unsigned>(at));
    wxString name = oldName;
    // The order of the two tests matters: a cancelled question ends here before Rename is called.
    // The entries in memory are kept, since only the name of their list changes.
    if (!askName("Rename List", "List", name) ||
        ReportRefusal(folder.Rename(oldName, name), name)) {
        return;
    }
    lists->SetString(static_cast<unsigned>(at), name);
    // The row must stay selected, because StoreList takes the new name from the selection at the
    // next change of an entry.
    lists->SetSelection(at);
}

void TextListsDialog::DeleteList()
{
    wxString name = CurrentListName();
    if (name.empty() || AskQuestion("Do you want to delete this list?") != Answer::Yes) {
        return;
    }
    // The folder is asked first; the row and the entries go only after it succeeds, so a list that
    // could not be deleted remains usable.
    if (!folder.Delete(name)) {
        ShowMessage("The list \"" + name + "\" could not be deleted (" + folder.GetListPath(name) +
                        "). It stays in the lists.",
                    MessageKind::Error);
        return;
    }
    lists->Delete(static_cast<unsigned>(lists->GetSelection()));
    items->Clear();
    list.parts.RemoveAll();
    EnableButtons({ID_LIST_EDIT, ID_LIST_DELETE, ID_ITEM_NEW, ID_ITEM_EDIT, ID_ITEM_DELETE}, false);
}

void TextListsDialog::NewEntry()
{
    wxString text;
    if (!askEntry(text)) {
        return;
    }
    AppendEntry(list, text);
    // The box is rebuilt from `list`, which loses its selection; SelectString sets it again below,
    // and the entry buttons are then enabled to match.
    FillItemList();
    StoreList();
    SelectString(text, true);
    EnableButtons({ID_ITEM_EDIT, ID_ITEM_DELETE}, true);
}

void TextListsDialog::EditEntry()
{
    int at = items->GetSelection();
    if (at == wxNOT_FOUND) {
        return;
    }
    wxString oldText = items->GetString(static_cast<unsigned>(at));
    // askEntry overwrites `text`, while `oldText` is still needed to find the entry in the list.
    wxString text = oldText;
    if (!askEntry(text)) {
        return;
    }
    ReplaceEntryText(list, oldText, text);
    FillItemList();
    StoreList();
    SelectString(text, true);
}

void TextListsDialog::DeleteEntry()
{
    int at = items->GetSelection();
    if (at == wxNOT_FOUND ||
        AskQuestion("Do you want to delete this item from the list?") != Answer::Yes) {
        return;
    }
    // The text is read from the row before the row is deleted. The entry is removed from `list`
    // first, then stored, so the file follows what is on screen.
    RemoveFirstEntry(list, items->GetString(static_cast<unsigned>(at)));
    items->Delete(static_cast<unsigned>(at));
    StoreList();
    EnableButtons({ID_ITEM_EDIT, ID_ITEM_DELETE}, false);
}

void TextListsDialog::OnOk()
{
    // The choice is copied into the fields behind GetSelectedListName and GetSelectedEntry before
    // the window closes. Either one is empty when nothing is selected in its box.
    selectedListName = CurrentListName();
    int at = items->GetSelection();
    selectedEntry = at == wxNOT_FOUND ? wxString() : items->GetString(static_cast<unsigned>(at));
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        // EndModal may be called only in a modal dialog; a modeless one records the same return
        // code and is merely hidden.
        SetReturnCode(wxID_OK);
        Hide();
    }
}

} // namespace varek
