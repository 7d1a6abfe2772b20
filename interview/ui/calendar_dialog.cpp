// The calendar dialog: a date shown and given back in the user's picture.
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

namespace {

wxDateTime ToWx(const OleDateTime& d)
{
    // wxDateTime counts months from zero while OleDateTime counts from one, so March, 3 here,
    // becomes 2; OnOk adds the one back.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d.GetDay()),
                      static_cast<wxDateTime::Month>(d.GetMonth() - 1), d.GetYear());
}

} // namespace

CalendarDialog::CalendarDialog(const wxString& dateText, DatePictureForm, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Calendar")
{
    // The date and the form are settled before any control is made: the calendar opens on date,
    // and the radio button set below is the one that matches form.
    date = ParseCalendarText(dateText, GetUserDateReading(), form);
    calendar = new wxCalendarCtrl(this, kIdCalendar, ToWx(date));
    auto* shortButton =
        new wxRadioButton(this, kIdShort, "Short", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* longButton = new wxRadioButton(this, kIdLong, "Long");
    (form == DatePictureForm::Long ? longButton : shortButton)->SetValue(true);
    auto* forms = new wxBoxSizer(wxHORIZONTAL);
    forms->Add(shortButton, 0, wxRIGHT, 12);
    forms->Add(longButton);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(calendar, 0, wxALL, 8);
    column->Add(forms, 0, wxLEFT | wxRIGHT, 8);
    column->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);

    // Switching the form only records it. The text is formatted in OnOk, so it stays empty until
    // then and GetText has a result only after OK.
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { form = DatePictureForm::Short; }, kIdShort);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { form = DatePictureForm::Long; }, kIdLong);
    Bind(wxEVT_BUTTON, &CalendarDialog::OnOk, this, wxID_OK);
}

void CalendarDialog::SelectDate(const OleDateTime& value)
{
    calendar->SetDate(ToWx(value));
}

void CalendarDialog::OnOk(wxCommandEvent&)
{
    const wxDateTime chosen = calendar->GetDate();
    date = OleDateTime(chosen.GetYear(), chosen.GetMonth() + 1, chosen.GetDay());
    // Formatted from the date just stored and cut to its first 124 characters, so GetText never
    // returns more than that.
    text = FormatCalendarDate(date, form).Left(124);
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
