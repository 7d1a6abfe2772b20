// The register period dialog: two dates picked with the calendar and stored.
#include "interview/ui/register_period_dialog.h"

#include "interview/ui/calendar_dialog.h"

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/text_utils.h"
#include "core/ui/dialog_buttons.h"
#include "interview/calendar_dates.h"

namespace varek {

RegisterPeriodDialog::RegisterPeriodDialog(TemplateDocument& document, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Period"), doc(document)
{
    pickDate = [this](const wxString& text, OleDateTime& value, DatePictureForm& form) {
        CalendarDialog calendarDialog(text, form, this);
        if (calendarDialog.ShowModal() != wxID_OK) {
            return false;
        }
        value = calendarDialog.GetDate();
        form = calendarDialog.GetForm();
        return true;
    };
    const DocumentPeriod period = ReadDocumentPeriod(doc);
    start = period.start;
    end = period.end;
    const wxSize editSize(FromDIP(200), -1);
    startEdit = new wxTextCtrl(this, kIdStart, FormatCalendarDate(start, period.form),
                               wxDefaultPosition, editSize);
    endEdit = new wxTextCtrl(this, kIdEnd, FormatCalendarDate(end, period.form), wxDefaultPosition,
                             editSize);
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    grid->Add(new wxStaticText(this, wxID_ANY, "From"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(startEdit);
    grid->Add(
        new wxButton(this, kIdStartButton, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
    grid->Add(new wxStaticText(this, wxID_ANY, "To"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(endEdit);
    grid->Add(
        new wxButton(this, kIdEndButton, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 8);
    column->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPick(true); }, kIdStartButton);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPick(false); }, kIdEndButton);
    Bind(wxEVT_BUTTON, &RegisterPeriodDialog::OnOk, this, wxID_OK);
}

void RegisterPeriodDialog::OnPick(bool isStart)
{
    wxTextCtrl* edit = isStart ? startEdit : endEdit;
    OleDateTime value;
    DatePictureForm form = DatePictureForm::Short;
    if (!pickDate || !pickDate(edit->GetValue(), value, form)) {
        return;
    }
    (isStart ? start : end) = value;
    edit->ChangeValue(FormatCalendarDate(value, form));
}

void RegisterPeriodDialog::OnOk(wxCommandEvent&)
{
    // A long start text asks for the long form, as the calendar reads it.
    const DatePictureForm form =
        startEdit->GetValue().length() > 10 ? DatePictureForm::Long : DatePictureForm::Short;
    WriteDocumentPeriod(doc, {start, end, form});
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
