// The Dictionaries dialog: the installed dictionaries with check marks for the two languages.
#include "spelling/ui/dictionaries_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/program_settings.h"
#include "core/ui/dictionary_tree.h"

namespace varek {

// Lets the user pick up to two spelling languages by ticking dictionary names. The constructor
// builds the controls and fills the LanguageChoice from the codes, and the tree gets one top item
// for each of its names. The choice is the single source of what is shown: after a tick,
// ChooseLanguages updates it, and both the edits and the check marks are read back from it. The
// caller's two strings keep their old values until OnOkClicked writes them.
DictionariesDialog::DictionariesDialog(wxWindow* parent, wxString& language1, wxString& language2)
    : DictionariesDialog(parent, language1, language2, FindDictionaryCodes())
{
}

// The two members are references bound to the caller's strings, so those strings must outlive the
// dialog. The tree has to exist before FillLanguageTree runs at the end.
DictionariesDialog::DictionariesDialog(wxWindow* parent, wxString& language1, wxString& language2,
                                       const std::vector<wxString>& codes)
    : wxDialog(parent, wxID_ANY, "Dictionaries"), language1(language1), language2(language2)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    tree = new DictionaryTree(this, kTreeId, wxDefaultPosition, wxSize(260, 280),
                              wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN);
    tree->SetOwner(this);
    body->Add(tree, 1, wxEXPAND | wxALL, 8);

    auto* order = new wxStaticBoxSizer(wxVERTICAL, this, "Order");
    order->Add(new wxStaticText(order->GetStaticBox(), wxID_ANY, "1st Dictionary"), 0,
               wxLEFT | wxRIGHT | wxTOP, 6);
    firstEdit = new wxTextCtrl(order->GetStaticBox(), kFirstEditId, wxString(), wxDefaultPosition,
                               wxSize(200, -1), wxTE_READONLY);
    order->Add(firstEdit, 0, wxEXPAND | wxALL, 6);
    order->Add(new wxStaticText(order->GetStaticBox(), wxID_ANY, "2nd Dictionary"), 0,
               wxLEFT | wxRIGHT | wxTOP, 6);
    secondEdit = new wxTextCtrl(order->GetStaticBox(), kSecondEditId, wxString(), wxDefaultPosition,
                                wxSize(200, -1), wxTE_READONLY);
    order->Add(secondEdit, 0, wxEXPAND | wxALL, 6);
    body->Add(order, 0, wxALL, 8);
    top->Add(body, 1, wxEXPAND);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);

    FillLanguageTree(codes);
    Bind(wxEVT_BUTTON, &DictionariesDialog::OnOkClicked, this, wxID_OK);
}

void DictionariesDialog::FillLanguageTree(const std::vector<wxString>& codes)
{
    // The choice is filled first because the items are made from its names; their order then fixes
    // which mark belongs to which item.
    choice.Fill(codes, language1, language2);
    tree->DeleteAllTopItems();
    for (const wxString& name : choice.GetNames()) {
        InsertTreeItem(*tree, {}, name, {}, -1, -1, {});
    }
    ShowChoice();
}

// Check marks and the two edits follow the choice.
void DictionariesDialog::ShowChoice()
{
    tree->ShowChecks(ShowEditsAndGetMarks());
}

// Gives one mark for each name, in the order the items were inserted: with roles on the first and
// third of three names the result is true, false, true. ChangeValue sets the edits without sending
// a text event.
std::vector<bool> DictionariesDialog::ShowEditsAndGetMarks()
{
    firstEdit->ChangeValue(choice.GetFirstName());
    secondEdit->ChangeValue(choice.GetSecondName());
    std::vector<bool> marks;
    for (const wxString& name : choice.GetNames()) {
        marks.push_back(choice.GetRole(name) != LanguageRole::None);
    }
    return marks;
}

// Returns the marks instead of setting them on the tree, as ShowChoice does, so the caller has to
// apply the result.
std::vector<bool> DictionariesDialog::ChooseLanguages(const std::vector<bool>& checked)
{
    choice.Update(checked);
    return ShowEditsAndGetMarks();
}

void DictionariesDialog::OnOkClicked(wxCommandEvent&)
{
    std::tie(language1, language2) = choice.GetLanguages();
    ProgramSettings reg;
    reg.SetString("spelllang1", language1);
    reg.SetString("spelllang2", language2);
    // EndModal may only be called while the dialog runs modally. Otherwise just the return code is
    // recorded, and the window is not hidden here.
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

} // namespace varek
