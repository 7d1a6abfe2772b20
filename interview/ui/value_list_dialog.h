// ValueListDialog, the earlier answers of a list variable.
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "core/template_model.h"

class wxListBox;

namespace varek {

// " List": the earlier answers of a list variable, kept in the text list named after the
// variable without its digits. Opening adds the current value to the list; the user picks a
// value, or adds, edits and deletes entries, each change stored at once.
//
//     ValueListDialog dlg(variableName, currentValue, parent);
//     if (dlg.ShowModal() == wxID_OK) value = dlg.GetValue();
class ValueListDialog : public wxDialog {
public:
    enum { kIdList = 1239, kIdAdd = 1011, kIdEdit = 1017, kIdDelete = 1016 };

    ValueListDialog(const wxString& variableName, const wxString& currentValue, wxWindow* parent);

    // The chosen value after OK.
    const wxString& GetValue() const { return value; }
    const wxString& GetListName() const { return listName; }
    wxListBox* GetListBox() const { return listBox; }

    // Asks an entry's text (in/out) -> true on OK. The default shows the item-text dialog;
    // tests replace it.
    std::function<bool(wxString&)> askText;

    // The commands, as the buttons run them.
    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    // OK and a double click: the selected line becomes the value (none selected: Cancel).
    void ChooseSelected();

private:
    void FillListBox();
    void SelectValue(const wxString& text);
    void StoreList();
    void EnableEntryButtons();
    wxString SelectedText() const;

    wxString listName;
    wxString value;
    TemplateTree list;
    bool storable = false;
    wxListBox* listBox = nullptr;
};

} // namespace varek
