// The Date and Number dialog: a document's date, number and register, with the calendar and
// calculator.
#include "editor/ui/date_and_number_dialog.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/date_picture.h"
#include "core/page_setup_view.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "core/ui/dialog_buttons.h"
#include "core/work_folders.h"
#include "databases/ui/template_library_dialog.h"
#include "editor/document_commands.h"
#include "interview/calendar_dates.h"
#include "interview/ui/button_images.h"
#include "interview/ui/calculator_dialog.h"
#include "interview/ui/calendar_dialog.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/register_numbers.h"
#include "registers/registers_file.h"

namespace varek {

DateAndNumberDialog::DateAndNumberDialog(TemplateDocument& document, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Date and Number"), doc(document)
{
    // OnCalendar reaches the calendar through this callable. `chosen` and `form` are written only
    // after OK, so a cancel leaves the caller's values as they were.
    pickDate = [this](const wxString& text, wxString& chosen, DatePictureForm& form) {
        CalendarDialog calendar(text, form, this);
        if (calendar.ShowModal() != wxID_OK) {
            return false;
        }
        chosen = calendar.GetText();
        form = calendar.GetForm();
        return true;
    };
    calculate = [this](const wxString& text) -> std::optional<wxString> {
        // The number's text goes in and comes back through the calculator's static expression
        // text, so it is set before the dialog is created. A cancel gives nullopt, and the number
        // field is kept whatever that text then holds.
        CalculatorDialog::SetExpressionText(text);
        CalculatorDialog calculator(this);
        if (calculator.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return CalculatorDialog::GetExpressionText();
    };
    chooseRegister = [this]() -> std::optional<wxString> {
        TemplateLibraryDialog chooser(this, TemplateLibraryDialog::kRegistersMode);
        // The chooser can also end with another kind of file. That counts as no choice, just like
        // a cancel.
        if (chooser.ShowModal() != wxID_OK ||
            chooser.resultKind != TemplateFileKind::RegisterTemplate) {
            return std::nullopt;
        }
        return chooser.resultName;
    };

    // A register whose template file is gone can take no documents.
    PageSetupEdit pageSetup(doc.body.pageSetup);
    const wxString& registerName = pageSetup.RegisterName();
    if (!registerName.empty() && !FileExists(g_WorkFolders.GetRegisterTemplatePath(registerName))) {
        pageSetup.SetRegisterName(wxString());
    }

    auto* frame = new wxStaticBoxSizer(new wxStaticBox(this, kIdFrame, wxString()), wxVERTICAL);
    wxWindow* box = frame->GetStaticBox();
    const wxSize editSize(FromDIP(220), -1);
    // The date is written in the form last chosen in the calendar, which OnCalendar keeps in
    // g_ChosenDateForm.
    dateEdit = new wxTextCtrl(box, kIdDate, FormatCalendarDate(doc.documentDate, g_ChosenDateForm),
                              wxDefaultPosition, editSize);
    numberEdit = new wxTextCtrl(box, kIdNumber, doc.nextNumberText, wxDefaultPosition, editSize);
    // Read-only for typing: the name changes through the chooser and clear buttons, whose handlers
    // keep the page setup in step with the field.
    registerEdit =
        new wxTextCtrl(box, kIdRegister, registerName, wxDefaultPosition, editSize, wxTE_READONLY);

    auto* grid = new wxFlexGridSizer(4, FromDIP(4), FromDIP(8));
    grid->AddGrowableCol(1);
    // Adds exactly four cells, matching the grid's four columns. A cell more or less would shift
    // all the rows after it. Column 1, the growable one, holds the text fields.
    auto addRow = [&](const wxString& label, wxTextCtrl* edit, int chooserId, ButtonImage image,
                      int clearId) {
        grid->Add(new wxStaticText(box, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(edit, 1, wxEXPAND);
        grid->Add(new SmallImageButton(box, chooserId, image), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new SmallImageButton(box, clearId, ButtonImage::Clear), 0,
                  wxALIGN_CENTER_VERTICAL);
    };
    addRow("Date of Document", dateEdit, kIdCalendar, ButtonImage::Calendar, kIdClearDate);
    addRow("Document Number", numberEdit, kIdCalculator, ButtonImage::Calculator, kIdClearNumber);
    addRow("Document Register", registerEdit, kIdChooseRegister, ButtonImage::List,
           kIdClearRegister);
    frame->Add(grid, 1, wxEXPAND | wxALL, FromDIP(8));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(frame, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(8));
    column->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, FromDIP(8));
    SetSizerAndFit(column);
    CentreOnParent();

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalendar(); }, kIdCalendar);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculator(); }, kIdCalculator);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseRegister(); }, kIdChooseRegister);
    // `id` is captured by value, because the handlers run long after this loop and its variable
    // have ended.
    for (int id : {kIdClearDate, kIdClearNumber, kIdClearRegister}) {
        Bind(
            wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnClear(id); }, id);
    }
    Bind(wxEVT_BUTTON, &DateAndNumberDialog::OnOk, this, wxID_OK);
}

void DateAndNumberDialog::OnCalendar()
{
    wxString chosen;
    // The calendar starts from the current form. The global changes only once a date has been
    // accepted.
    DatePictureForm form = g_ChosenDateForm;
    if (!pickDate || !pickDate(dateEdit->GetValue(), chosen, form)) {
        return;
    }
    dateEdit->ChangeValue(chosen);
    g_ChosenDateForm = form;
    // The form is saved at once, as 1 for the long form and 0 for any other, without waiting for
    // this dialog's OK.
    ProgramSettings().SetDword("SysDateLongorShort", form == DatePictureForm::Long ? 1 : 0);
}

void DateAndNumberDialog::OnCalculator()
{
    if (!calculate) {
        return;
    }
    if (std::optional<wxString> result = calculate(numberEdit->GetValue())) {
        numberEdit->ChangeValue(*result);
    }
}

void DateAndNumberDialog::OnChooseRegister()
{
    if (!chooseRegister) {
        return;
    }
    std::optional<wxString> name = chooseRegister();
    // An empty name is treated as no choice. Removing the register is the task of OnClear.
    if (!name || name->empty()) {
        return;
    }
    registerEdit->ChangeValue(*name);
    // The register goes into the page setup right away, whereas date and number reach the document
    // in OnOk.
    PageSetupEdit(doc.body.pageSetup).SetRegisterName(*name);
    wxString noNumber;
    // A proposal replaces whatever number is in the field, and may come with a message for the
    // user. Without a proposal the number stays as it is.
    if (std::optional<wxString> proposal =
            ProposeRegisterNumber(RegistersFilePath(), *name, &noNumber)) {
        numberEdit->ChangeValue(*proposal);
        if (!noNumber.empty()) {
            ShowMessage(noNumber, MessageKind::Warning);
        }
    }
}

void DateAndNumberDialog::OnClear(int id)
{
    switch (id) {
    case kIdClearDate:
        dateEdit->Clear();
        break;
    case kIdClearNumber:
        numberEdit->Clear();
        break;
    case kIdClearRegister:
        registerEdit->Clear();
        // The page setup is cleared together with the field, as both must name the same register.
        // The number is left alone, even if it was proposed for that register.
        PageSetupEdit(doc.body.pageSetup).SetRegisterName(wxString());
        break;
    default:
        break;
    }
}

void DateAndNumberDialog::OnOk(wxCommandEvent&)
{
    const wxString text = dateEdit->GetValue();
    // The date is read before anything is stored, so a date that fails leaves the document's date
    // and number untouched and the dialog open for correction.
    std::optional<OleDateTime> date = ParseDocumentDate(text, GetUserDateReading());
    if (!date) {
        // A date the program cannot read would be stored as some other date.
        ShowMessage(text.Strip(wxString::both).empty()
                        ? wxString("Enter the date of the document.")
                        : "\"" + text +
                              "\" is not a date. Enter the date of the document, "
                              "for example 15.02.2015, or choose it in the calendar.",
                    MessageKind::Warning);
        dateEdit->SetFocus();
        return;
    }
    doc.documentDate = *date;
    doc.nextNumberText = numberEdit->GetValue();
    // The numeric value is derived from the text just stored, so the two always change together
    // here.
    doc.nextNumber = NumberOfNumberText(doc.nextNumberText);
    PageSetupEdit(doc.body.pageSetup).SetRegisterName(registerEdit->GetValue());
    // Set on every accepted OK, without comparing the old values with the new ones.
    doc.modified = true;
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
