// TextListsDialog, the text lists of the snippets folder beside the entries of the chosen one.
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "core/text_lists.h"

class wxButton;
class wxListBox;

namespace varek {

// The " All Lists" dialog: the text lists of the snippets folder on the left, the entries of
// the selected list on the right; lists and entries are created, renamed or edited and
// deleted here, and OK returns the selected list and entry.
class TextListsDialog : public wxDialog {
public:
    enum {
        ID_LISTS = 1164,
        ID_ITEMS = 1163,
        ID_LIST_NEW = 1005,
        ID_LIST_EDIT = 1012,
        ID_LIST_DELETE = 1019,
        ID_ITEM_NEW = 1023,
        ID_ITEM_EDIT = 1025,
        ID_ITEM_DELETE = 1026,
    };

    // `listName`: the list to start with; when not empty the OK button reads "Insert".
    TextListsDialog(wxWindow* parent, const wxString& folder, const wxString& listName = {});

    // Asks a text: (caption, group text, value in/out) -> true on OK. The defaults show the
    // one-line entry dialog (names) and the item-text dialog (entries); tests replace them.
    std::function<bool(const wxString&, const wxString&, wxString&)> askName;
    std::function<bool(wxString&)> askEntry;

    // After OK.
    const wxString& GetSelectedListName() const { return selectedListName; }
    const wxString& GetSelectedEntry() const { return selectedEntry; }

    // The commands, as the buttons run them.
    void NewList();
    void RenameList();
    void DeleteList();
    void NewEntry();
    void EditEntry();
    void DeleteEntry();
    void SelectList(const wxString& name);
    void SelectString(const wxString& text, bool entries);

    wxListBox* GetListsBox() const { return lists; }
    wxListBox* GetItemsBox() const { return items; }

private:
    void OnListSelected();
    void OnOk();
    void FillItemList();
    void StoreList();
    void EnableButtons(std::initializer_list<int> ids, bool enable);
    wxString CurrentListName() const;
    bool ReportRefusal(TextListFolder::Result result, const wxString& name,
                       const wxString& error = {});

    TextListFolder folder;
    TemplateTree list;
    wxString selectedListName;
    wxString selectedEntry;
    wxListBox* lists = nullptr;
    wxListBox* items = nullptr;
};

} // namespace varek
