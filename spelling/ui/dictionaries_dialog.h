// DictionariesDialog, the choice of the first and second spelling language.
#pragma once

#include <wx/dialog.h>

#include "core/ui/dictionary_tree.h"
#include "core/ui/drag_drop_tree.h"
#include "spelling/language_choice.h"

class wxCommandEvent;
class wxTextCtrl;

namespace varek {

// The "Dictionaries" dialog: the installed dictionaries with check marks; the first checked
// language is the first spelling language, the second the second. OK stores the choice in the
// two given codes and in the settings values "spelllang1" and "spelllang2".
class DictionariesDialog : public wxDialog, public LanguageChoiceOwner {
public:
    enum { kTreeId = 1002, kFirstEditId = 1074, kSecondEditId = 1075, kGroupId = 1076 };

    // `language1` and `language2` (the main frame's codes) are read now and written on OK.
    DictionariesDialog(wxWindow* parent, wxString& language1, wxString& language2);
    // The dictionary codes to list instead of the installed ones (tests).
    DictionariesDialog(wxWindow* parent, wxString& language1, wxString& language2,
                       const std::vector<wxString>& codes);

    DictionaryTree* GetTree() const { return tree; }
    wxTextCtrl* GetFirstEdit() const { return firstEdit; }
    wxTextCtrl* GetSecondEdit() const { return secondEdit; }
    const LanguageChoice& GetChoice() const { return choice; }

    // The user ticked or unticked an item: the choice that follows, as marks to show.
    std::vector<bool> ChooseLanguages(const std::vector<bool>& checked) override;
    void OnOkClicked(wxCommandEvent& event);

private:
    void FillLanguageTree(const std::vector<wxString>& codes);
    void ShowChoice();
    // Writes the two edits and returns the check marks of the choice.
    std::vector<bool> ShowEditsAndGetMarks();

    wxString& language1;
    wxString& language2;
    LanguageChoice choice;
    DictionaryTree* tree = nullptr;
    wxTextCtrl* firstEdit = nullptr;
    wxTextCtrl* secondEdit = nullptr;
};

} // namespace varek
