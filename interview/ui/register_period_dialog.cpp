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
    pickDate = [this](const wxString& text, OleDateTime& value, bool& longForm) {
        CalendarDialog calendarDialog(text, longForm, this);
        if (calendarDialog.ShowModal() != wxID_OK) {
            return false;
        }
        value = calendarDialog.GetDate();
        longForm = calendarDialog.IsLongForm();
        return true;
    };
    const DocumentPeriod period = ReadDocumentPeriod(doc);
    start = period.start;
    end = period.end;
    const wxSize editSize(FromDIP(200), -1);
    startEdit = new wxTextCtrl(this, kIdStart, FormatCalendarDate(start, period.longForm),
                               wxDefaultPosition, editSize);
    endEdit = new wxTextCtrl(this, kIdEnd, FormatCalendarDate(end, period.longForm),
                             wxDefaultPosition, editSize);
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
    bool longForm = false;
    if (!pickDate || !pickDate(edit->GetValue(), value, longForm)) {
        return;
    }
    (isStart ? start : end) = value;
    edit->ChangeValue(FormatCalendarDate(value, longForm));
}

void RegisterPeriodDialog::OnOk(wxCommandEvent&)
{
    WriteDocumentPeriod(doc, {start, end, startEdit->GetValue().length() > 10});
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
