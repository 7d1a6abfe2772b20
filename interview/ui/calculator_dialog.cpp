// The calculator dialog: its keypad, display and spin button.
#include "interview/ui/calculator_dialog.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ui/dialog_buttons.h"
#include "interview/calculator_text.h"
#include "language/user_formats.h"

namespace varek {

CalculatorSpinButton::CalculatorSpinButton(CalculatorDialog* owner, wxWindow* parent)
    : wxWindow(parent, kId, wxDefaultPosition, wxSize(18, 32)), calculator(owner)
{
    SetMinSize(wxSize(18, 32));
    Bind(wxEVT_PAINT, &CalculatorSpinButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        ClickAt(e.GetY());
        e.Skip();
    });
}

void CalculatorSpinButton::ClickAt(int y)
{
    // The click height alone is passed on, and SpinCalculatorText works out the new text from it.
    // The result goes back through the dialog, so the digit count follows as well.
    calculator->SetDisplayText(SpinCalculatorText(calculator->GetDisplayText(), y));
}

void CalculatorSpinButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(*wxLIGHT_GREY_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y / 2);
    // The lower half takes the odd pixel: a height of 33 is split into 16 and 17.
    dc.DrawRectangle(0, size.y / 2, size.x, size.y - size.y / 2);
    dc.SetBrush(*wxBLACK_BRUSH);
    const int cx = size.x / 2;
    // The arrow heights are fixed for the minimum height of 32: the upper one lies between y 5 and
    // 10, the lower between 21 and 26. Only the horizontal centre follows the size.
    const wxPoint up[3] = {{cx - 4, 10}, {cx + 4, 10}, {cx, 5}};
    const wxPoint down[3] = {{cx - 4, 21}, {cx + 4, 21}, {cx, 26}};
    dc.DrawPolygon(3, up);
    dc.DrawPolygon(3, down);
}

void CalculatorDialog::SetExpressionText(const wxString& text)
{
    // The expression lives outside the dialog. Text set before the dialog is made is shown by its
    // constructor, while a display already open is not refreshed from here.
    g_CalculatorExpression = FilterCalculatorText(text);
}

const wxString& CalculatorDialog::GetExpressionText()
{
    // This refers to the live expression, which later key presses change; a caller that needs the
    // present text must copy it.
    return g_CalculatorExpression;
}

CalculatorDialog::CalculatorDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Calculator")
{
    display = new wxTextCtrl(this, kIdDisplay, "", wxDefaultPosition, wxSize(FromDIP(220), -1),
                             wxTE_READONLY | wxTE_RIGHT);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(display, 1, wxALIGN_CENTER_VERTICAL);
    top->Add(new CalculatorSpinButton(this, this), 0, wxLEFT, 4);

    const wxFont keyFont(wxFontInfo(wxSize(0, 14)).FaceName("Tahoma").Bold());
    const struct {
        int id;
        // The order here is the order on the keypad, filled row by row in five columns: 22 keys
        // make four full rows and a last one with the two brackets.
        const char* label;
    } keys[] = {
        {kCalcKey7, "7"},           {kCalcKey8, "8"},      {kCalcKey9, "9"},
        {kCalcKeyDivide, "/"},      {kCalcKeyClear, "C"},  {kCalcKey4, "4"},
        {kCalcKey5, "5"},           {kCalcKey6, "6"},      {kCalcKeyTimes, "*"},
        {kCalcKeyClearEntry, "CE"}, {kCalcKey1, "1"},      {kCalcKey2, "2"},
        {kCalcKey3, "3"},           {kCalcKeyMinus, "-"},  {kCalcKeyBackspace, "BS"},
        {kCalcKey0, "0"},           {kCalcKeyPoint, "."},  {kCalcKeyComma, ","},
        {kCalcKeyPlus, "+"},        {kCalcKeyEquals, "="}, {kCalcKeyOpen, "("},
        {kCalcKeyClose, ")"},
    };
    auto* grid = new wxGridSizer(5, 4, 4);
    for (const auto& k : keys) {
        auto* b = new wxButton(this, k.id, k.label, wxDefaultPosition, wxSize(FromDIP(40), -1));
        b->SetFont(keyFont);
        grid->Add(b, 0, wxEXPAND);
        // The id is captured by value because the key table is gone once the constructor returns.
        // The handler sits on the dialog, which button events reach by passing up from the child.
        Bind(
            wxEVT_BUTTON, [this, id = k.id](wxCommandEvent&) { PressKey(id); }, k.id);
    }

    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    countRow->Add(new wxStaticText(this, wxID_ANY, "Numerical Quantity:"), 0, wxRIGHT, 4);
    digitCount = new wxStaticText(this, kIdDigitCount, "0");
    countRow->Add(digitCount);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    AddOkCancel(this, buttons);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND | wxALL, 8);
    column->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(countRow, 0, wxALL, 8);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);

    // Needs both the display and the digit count, so it must come after they are created.
    ShowExpression();
    // The display is not typed into: focus goes on to OK.
    display->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        // Moving the focus while a focus event is still being handled is unreliable, so the move
        // waits until the event is done.
        CallAfter([this] {
            if (wxWindow* okButton = FindWindow(wxID_OK)) {
                okButton->SetFocus();
            }
        });
    });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { FinishDialog(*this, wxID_CANCEL); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { FinishDialog(*this, wxID_OK); }, wxID_OK);
}

void CalculatorDialog::PressKey(int id)
{
    // Each press changes the shared expression at once, not only on OK. The number format is asked
    // for at every press, so a changed option takes effect with the next key.
    g_CalculatorExpression = ApplyCalculatorKey(g_CalculatorExpression, id, OptionsNumberFormat());
    ShowExpression();
}

void CalculatorDialog::SetDisplayText(const wxString& text)
{
    // Taken as given, without the filter that SetExpressionText applies.
    g_CalculatorExpression = text;
    ShowExpression();
}

wxString CalculatorDialog::GetDisplayText() const
{
    return display->GetValue();
}

wxString CalculatorDialog::GetDigitCountText() const
{
    return digitCount->GetLabel();
}

void CalculatorDialog::ShowExpression()
{
    // ChangeValue sends no text event, unlike SetValue. The count is taken from the same
    // expression, so both must be refreshed together after every change.
    display->ChangeValue(g_CalculatorExpression);
    digitCount->SetLabel(wxString::Format("%d", OperandDigitCount(g_CalculatorExpression)));
}

} // namespace varek
