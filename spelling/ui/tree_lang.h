#pragma once

#include <wx/dialog.h>

#include "spelling/language_choice.h"

class wxCheckListBox;
class wxCommandEvent;
class wxTextCtrl;

namespace varek {

// The "Dictionaries" dialog: the installed dictionaries with check marks; the first checked
// language is the first spelling language, the second the second. OK stores the choice in the
// two given codes and in the settings values "spelllang1" and "spelllang2".
class CTreeLang : public wxDialog {
public:
    enum { kTreeId = 1002, kFirstEditId = 1074, kSecondEditId = 1075, kGroupId = 1076 };

    // `language1` and `language2` (the main frame's codes) are read now and written on OK.
    CTreeLang(wxWindow* parent, wxString& language1, wxString& language2);
    // The dictionary codes to list instead of the installed ones (tests).
    CTreeLang(wxWindow* parent, wxString& language1, wxString& language2,
              const std::vector<wxString>& codes);

    wxCheckListBox* GetTree() const { return tree; }
    wxTextCtrl* GetFirstEdit() const { return firstEdit; }
    wxTextCtrl* GetSecondEdit() const { return secondEdit; }
    const LanguageChoice& GetChoice() const { return choice; }

    // The user ticked or unticked an item.
    void OnItemChanged(wxCommandEvent& event);
    void OnOkClicked(wxCommandEvent& event);

private:
    void FillLanguageTree(const std::vector<wxString>& codes);
    void ShowChoice();

    wxString& language1;
    wxString& language2;
    LanguageChoice choice;
    wxCheckListBox* tree = nullptr;
    wxTextCtrl* firstEdit = nullptr;
    wxTextCtrl* secondEdit = nullptr;
};

} // namespace varek
