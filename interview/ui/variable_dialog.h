// VariableDialog, one interview variable's fields as the dialog editor edits them.
#pragma once

#include <functional>
#include <optional>

#include <wx/dialog.h>

#include "interview/dialog_editing.h"

class wxRadioButton;
class wxSizer;
class wxSpinButton;
class wxStaticBox;
class wxTextCtrl;
class wxButton;

namespace varek {

class TemplateTree;
class TemplateGroup;

// The variable dialog of the dialog editor: name, prompt, options, hide condition, kind and
// lines of one interview variable. It never touches the model: the caller reads the fields
// after OK.
class VariableDialog : public wxDialog {
public:
    enum {
        kIdName = 1177,
        kIdPrompt = 1178,
        kIdOptions = 1180,
        kIdCondition = 1181,
        kIdLines = 1280,
        kIdLinesSpin = 1168,
        kIdChooseName = 1306,
        kIdEditOptions = 1307,
        kIdEditPrompt = 1308,
        kIdEditCondition = 1309,
        kIdText = 1221,
        kIdDate = 1223,
        kIdList = 1225,
        kIdNumber = 1228,
        kIdDialog = 1230,
        kIdCheckBoxes = 1232,
        kIdRadioButtons = 1234,
        kIdSeparator = 1236,
    };

    using Fields = VariableFields;

    // `linkedTable`: the table of the variable's level (or a Dialog variable's own name less
    // digits); `linked`: the variable is a field of it; `working`: the interview being edited;
    // `context`: the variable whose level bounds the numbering of chosen names (may be null).
    VariableDialog(const Fields& fields, const wxString& linkedTable, bool isNew, bool linked,
                   TemplateTree* working, const TemplateGroup* context, wxWindow* parent);

    const Fields& GetFields() const { return fields; }

    // The lists folder the name chooser's All Lists dialog opens (the snippets folder).
    wxString listsFolder;
    // Asked on OK for the (trimmed) name of a variable that is not a separator: false keeps the
    // dialog open (the answer has told the user why). The dialog editor refuses a name another
    // variable of the level already has.
    std::function<bool(const wxString& name)> acceptName;
    // The list chooser; the default opens the All Lists dialog. Tests replace it.
    std::function<std::optional<wxString>(const wxString& current)> chooseList;

    void ChooseName();

private:
    // Name, prompt, options and hide condition, each with its "..." button.
    wxSizer* MakeFieldGrid();
    // A radio button per kind; Text with its number of lines.
    wxSizer* MakeKindBox();
    // A new variable starts as a list.
    void ShowFieldsAndKind();
    void BindButtons();
    void SetKindControls(VariableKind kind);
    void ReadControls();
    void ShowFields();
    void EditText(int mode);
    void OnOk(wxCommandEvent& event);
    wxString NumberName(const wxString& chosen) const;
    // A List shows the entries of its list file as its options (when none were typed).
    void ShowListOptions();

    Fields fields;
    wxString linkedTable;
    wxString nameAtOpening;
    bool isNew;
    bool linked;
    TemplateTree* working;
    const TemplateGroup* context;

    wxTextCtrl* nameEdit = nullptr;
    wxTextCtrl* promptEdit = nullptr;
    wxTextCtrl* optionsEdit = nullptr;
    wxTextCtrl* conditionEdit = nullptr;
    wxTextCtrl* linesEdit = nullptr;
    wxSpinButton* linesSpin = nullptr;
    wxButton* chooseButton = nullptr;
    wxButton* optionsButton = nullptr;
    wxString listShown;        // the list whose entries the options edit was given
    wxString listOptionsShown; // and those entries as shown
};

} // namespace varek
