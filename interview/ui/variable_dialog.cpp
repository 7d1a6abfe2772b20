// The variable dialog: name, prompt, options, condition, kind and lines of a variable.
#include "interview/ui/variable_dialog.h"

#include "interview/ui/variable_text_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/data_choosers.h"
#include "core/text_utils.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/text_box_height.h"
#include "core/ui/text_lists_dialog.h"
#include "core/ui/window_placement.h"
#include "interview/dialog_editing.h"
#include "interview/value_lists.h"

namespace varek {

namespace {

// Edits a working copy of one variable's fields: the controls are built in code, filled from the
// copy, and read back into it before a text is edited in its own dialog and when OK is handled.
// Text stays in the controls until ReadControls moves it, while a clicked radio button writes the
// kind at once. For a List the options box mirrors a list file; listShown and listOptionsShown
// remember what was put there, so OK can tell an untouched list from an edited one. The lists
// folder is expected between construction and showing.
struct KindButton {
    int id;
    const char* caption;
    VariableKind kind;
};

// Serves both MakeKindBox, which lays the buttons out in this order, and SetKindControls, which
// looks up the button of a kind. The Text entry must stay, because the lines box and its arrows
// are created while it is handled. Picture has no entry and is treated apart.
const KindButton kKindButtons[] = {
    {VariableDialog::kIdText, "Text of", VariableKind::Text},
    {VariableDialog::kIdDate, "Date", VariableKind::Date},
    {VariableDialog::kIdNumber, "Number", VariableKind::Number},
    {VariableDialog::kIdList, "List", VariableKind::List},
    {VariableDialog::kIdCheckBoxes, "Check Boxes", VariableKind::CheckBoxes},
    {VariableDialog::kIdRadioButtons, "Radio Buttons", VariableKind::RadioButtons},
    {VariableDialog::kIdDialog, "Dialog", VariableKind::Record},
    {VariableDialog::kIdSeparator, "Separator", VariableKind::Separator},
};

// Upper end of the arrows' range; the lines box itself is not held to it.
constexpr int kMaxLines = 50;

} // namespace

// The controls must exist before ShowFieldsAndKind runs, since it finds the radio buttons by id
// and writes through the edit pointers. The working tree and the context are kept as plain
// pointers, so both must outlive the dialog.
VariableDialog::VariableDialog(const Fields& fieldsIn, const wxString& linkedTable, bool isNew,
                               bool linked, TemplateTree* working, const TemplateGroup* context,
                               wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Variable"), fields(fieldsIn), linkedTable(linkedTable),
      nameAtOpening(fieldsIn.name), isNew(isNew), linked(linked), working(working), context(context)
{
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(MakeFieldGrid(), 1, wxEXPAND | wxALL, 10);
    body->Add(MakeKindBox(), 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND);
    top->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    ShowFieldsAndKind();
    nameEdit->SetFocus();
    BindButtons();
    // The folder is read when the chooser runs, so one set after construction is used. Cancel, and
    // OK with no list selected, both give nullopt, which leaves the name box as it is.
    chooseList = [this](const wxString& current) -> std::optional<wxString> {
        TextListsDialog lists(this, listsFolder, current);
        if (lists.ShowModal() != wxID_OK || lists.GetSelectedListName().empty()) {
            return std::nullopt;
        }
        return lists.GetSelectedListName();
    };
}

// Each addRow call fills the three columns of one row. Just the two buttons that SetKindControls
// switches on and off are kept as members; the others are reached by their ids in BindButtons.
wxSizer* VariableDialog::MakeFieldGrid()
{
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    grid->AddGrowableCol(1);
    const int boxHeight = std::max(44, MultiLineBoxLeastHeight(*this));
    auto addRow = [&](const wxString& label, int editId, int buttonId, bool multiLine) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit =
            new wxTextCtrl(this, editId, wxString(), wxDefaultPosition,
                           wxSize(300, multiLine ? boxHeight : -1), multiLine ? wxTE_MULTILINE : 0);
        grid->Add(edit, 1, wxEXPAND);
        auto* button =
            new wxButton(this, buttonId, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        grid->Add(button, 0, wxALIGN_CENTER_VERTICAL);
        return std::make_pair(edit, button);
    };
    std::tie(nameEdit, chooseButton) = addRow("Name", kIdName, kIdChooseName, false);
    promptEdit = addRow("Prompt", kIdPrompt, kIdEditPrompt, true).first;
    std::tie(optionsEdit, optionsButton) = addRow("Options", kIdOptions, kIdEditOptions, true);
    conditionEdit = addRow("Hide Condition", kIdCondition, kIdEditCondition, true).first;
    return grid;
}

wxSizer* VariableDialog::MakeKindBox()
{
    auto* kinds = new wxStaticBoxSizer(wxVERTICAL, this, " Kind ");
    wxWindow* box = kinds->GetStaticBox();
    bool first = true;
    for (const KindButton& b : kKindButtons) {
        // wxRB_GROUP on the first button alone starts one group that the later ones join; a second
        // flag would split them and allow two kinds to be checked.
        auto* radio = new wxRadioButton(box, b.id, b.caption, wxDefaultPosition, wxDefaultSize,
                                        first ? wxRB_GROUP : 0);
        first = false;
        if (b.kind == VariableKind::Text) {
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            row->Add(radio, 0, wxALIGN_CENTER_VERTICAL);
            linesEdit = new wxTextCtrl(box, kIdLines, "1", wxDefaultPosition, wxSize(40, -1));
            row->Add(linesEdit, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
            linesSpin = new wxSpinButton(box, kIdLinesSpin, wxDefaultPosition, wxDefaultSize,
                                         wxSP_VERTICAL | wxSP_ARROW_KEYS);
            linesSpin->SetRange(1, kMaxLines);
            row->Add(linesSpin, 0, wxALIGN_CENTER_VERTICAL);
            row->Add(new wxStaticText(box, wxID_ANY, "line(s)"), 0,
                     wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
            kinds->Add(row, 0, wxALL, 3);
        } else {
            kinds->Add(radio, 0, wxALL, 3);
        }
        const VariableKind kind = b.kind;
        // Runs on a user's click but not on SetValue, so SetKindControls can check a button
        // without calling itself again.
        radio->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) {
            fields.kind = kind;
            SetKindControls(kind);
        });
    }
    // ReadControls takes the number from the box, so the arrows have to write their position
    // there.
    linesSpin->Bind(wxEVT_SPIN, [this](wxSpinEvent& e) {
        linesEdit->ChangeValue(wxString::Format("%d", e.GetPosition()));
    });
    return kinds;
}

void VariableDialog::ShowFieldsAndKind()
{
    ShowFields();
    // Zero or less counts as one line. A stored 80 shows as 80 in the box while the arrows stand
    // at 50, so opening the dialog does not by itself lower the number shown.
    const int lines = fields.lines > 0 ? std::min(fields.lines, kMaxLines) : 1;
    linesEdit->ChangeValue(wxString::Format("%d", fields.lines > 0 ? fields.lines : 1));
    linesSpin->SetValue(lines);
    if (isNew) {
        static_cast<wxRadioButton*>(FindWindow(kIdList))->SetValue(true);
        SetKindControls(VariableKind::List);
    } else {
        SetKindControls(fields.kind);
    }
}

void VariableDialog::BindButtons()
{
    // Takes the place of wxDialog's own OK handling: the event is not skipped, so OnOk can leave
    // the dialog open by returning early.
    Bind(wxEVT_BUTTON, &VariableDialog::OnOk, this, wxID_OK);
    // The lists folder is given after construction.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        if (fields.kind == VariableKind::List) {
            ShowListOptions();
        }
        // Lets wxDialog's own initialization run as well.
        e.Skip();
    });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseName(); }, kIdChooseName);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EditText(VariableTextDialog::kPrompt); },
        kIdEditPrompt);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EditText(VariableTextDialog::kOptions); },
        kIdEditOptions);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EditText(VariableTextDialog::kCondition); },
        kIdEditCondition);
}

// Brings the buttons and the enabled states in line with a kind without storing it. Only the radio
// handlers change fields.kind, so a kind that has no button is kept through OK unless the user
// clicks another.
void VariableDialog::SetKindControls(VariableKind kind)
{
    bool known = false;
    for (const KindButton& b : kKindButtons) {
        if (b.kind == kind) {
            // The radio buttons are children of the static box, not of the dialog; FindWindow
            // searches nested children too.
            static_cast<wxRadioButton*>(FindWindow(b.id))->SetValue(true);
            known = true;
        }
    }
    // A List offers its options too: they are the entries of its list file.
    bool optionsOn = kind == VariableKind::CheckBoxes || kind == VariableKind::RadioButtons ||
                     kind == VariableKind::List;
    if (!known && kind == VariableKind::Picture) {
        // No button stands for it: none shows checked and the options stay open.
        for (const KindButton& b : kKindButtons) {
            static_cast<wxRadioButton*>(FindWindow(b.id))->SetValue(false);
        }
        optionsOn = true;
    } else if (!known) {
        // Any other kind without a button shows as Text, though fields.kind still holds the real
        // one.
        static_cast<wxRadioButton*>(FindWindow(kIdText))->SetValue(true);
    }
    const bool separator = kind == VariableKind::Separator;
    nameEdit->Enable(!separator);
    optionsEdit->Enable(optionsOn);
    optionsButton->Enable(optionsOn);
    // A linked variable can choose a field for any kind but Separator; an unlinked one has a
    // chooser just for List and Record. So a linked Number gets the button and an unlinked Number
    // does not.
    const bool chooser =
        linked ? !separator : (kind == VariableKind::List || kind == VariableKind::Record);
    chooseButton->Enable(chooser);
    if (kind == VariableKind::List) {
        ShowListOptions();
    }
}

// Fills the options box only while it is empty, so typed options are never overwritten. With name
// City1 it reads the list City and records both the list name and the text shown, which OnOk later
// compares. During construction the folder is still empty and nothing happens, hence the second
// call when the dialog is initialized.
void VariableDialog::ShowListOptions()
{
    const wxString name = nameEdit->GetValue();
    if (listsFolder.empty() || !optionsEdit->GetValue().empty() ||
        ListNameForVariable(name).empty()) {
        return;
    }
    listShown = ListNameForVariable(name);
    listOptionsShown = ValueListAsOptions(listsFolder, name);
    optionsEdit->ChangeValue(listOptionsShown);
}

// Copies all the text controls into fields but leaves the kind, which the radio handlers keep
// current. The name is taken as typed; OnOk normalizes it.
void VariableDialog::ReadControls()
{
    fields.name = nameEdit->GetValue();
    fields.prompt = promptEdit->GetValue();
    fields.options = optionsEdit->GetValue();
    // The box takes Enter, so options typed one per line are apart as if ";" stood between.
    if (fields.options.find_first_of("\r\n") != wxString::npos) {
        fields.options = LinesToOptions(fields.options);
    }
    fields.condition = conditionEdit->GetValue();
    fields.lines = ParseLinesField(linesEdit->GetValue());
}

void VariableDialog::ShowFields()
{
    nameEdit->ChangeValue(fields.name);
    promptEdit->ChangeValue(fields.prompt);
    optionsEdit->ChangeValue(fields.options);
    conditionEdit->ChangeValue(fields.condition);
}

// The boxes are read first, because ShowFields afterwards rewrites all four of them: without that,
// text typed since opening would be lost. On Cancel the boxes stay untouched.
void VariableDialog::EditText(int mode)
{
    ReadControls();
    wxString& target = mode == VariableTextDialog::kPrompt    ? fields.prompt
                       : mode == VariableTextDialog::kOptions ? fields.options
                                                              : fields.condition;
    VariableTextDialog dlg(target, mode, this);
    if (dlg.ShowModal() == wxID_OK) {
        target = dlg.GetText();
        ShowFields();
    }
}

// Names are numbered against the level that holds the context, or against the whole interview when
// there is no context or its level is not found. With no interview the chosen name is returned
// unchanged.
wxString VariableDialog::NumberName(const wxString& chosen) const
{
    if (working == nullptr) {
        return chosen;
    }
    const TemplateTree* level = context ? FindLevelOf(*working, context) : nullptr;
    return NumberChosenName(level ? *level : *working, chosen, nameAtOpening);
}

// The kind picks the chooser: a Record asks for a database, an unlinked List for a text list, and
// the rest, a linked List included, for a field of the linked table. Field names are taken
// unnumbered. The result goes into the name box only; fields.name follows at the next
// ReadControls.
void VariableDialog::ChooseName()
{
    // The database and field choosers are the Database Manager's, through the data choosers.
    DataChoosers& db = GetChoosers();
    std::optional<wxString> chosen;
    if (fields.kind == VariableKind::Record) {
        if (db.Offers(DataChooser::Database) &&
            (chosen = db.ChooseDatabase(linkedTable, PlaceOver(this)))) {
            chosen = NumberName(*chosen);
        }
    } else if (fields.kind == VariableKind::List && !linked) {
        if (chooseList && (chosen = chooseList(nameEdit->GetValue()))) {
            chosen = NumberName(*chosen);
        }
    } else if (!linkedTable.empty() && db.Offers(DataChooser::DatabaseField)) {
        chosen = db.ChooseDatabaseField(linkedTable, PlaceOver(this));
    }
    if (chosen) {
        nameEdit->ChangeValue(*chosen);
        // A chosen list shows its entries unless other options were typed.
        if (fields.kind == VariableKind::List && optionsEdit->GetValue() == listOptionsShown) {
            // ShowListOptions skips a box that holds text, so the old entries are cleared first.
            // If City showed "Paris; Lyon" and Country is chosen, the unchanged text gives way to
            // Country's entries; edited text would stay.
            optionsEdit->ChangeValue(wxString());
            ShowListOptions();
        }
    }
}

void VariableDialog::OnOk(wxCommandEvent&)
{
    ReadControls();
    const wxString name = NormalizeTypedName(fields.name);
    if (fields.kind == VariableKind::Separator) {
        // A separator has no name, so it leaves before the name checks, which could otherwise keep
        // the dialog open.
        fields.name.clear();
        FinishDialog(*this, wxID_OK);
        return;
    }
    // "Wrong name" is shown by the check; the dialog stays open for a correction.
    if (!IsValidVariableName(name, false) || (acceptName && !acceptName(name))) {
        return;
    }
    fields.name = name;
    if (fields.kind == VariableKind::List && !listsFolder.empty()) {
        // The options of a List live in its list file, shared by the variables of its name.
        const bool sameList = !listShown.empty() && listShown == ListNameForVariable(name);
        if (!(sameList && fields.options == listOptionsShown) &&
            !StoreOptionsAsValueList(listsFolder, name, fields.options, sameList)) {
            return;
        }
        // Cleared only after the list file is up to date; a failed store returns above with the
        // dialog open and the typed options still in the box.
        fields.options.clear();
    }
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
