// CalculatorDialog and its spin button.
#pragma once

#include <wx/dialog.h>
#include <wx/window.h>

class wxStaticText;
class wxTextCtrl;

namespace varek {

class CalculatorDialog;

// The calculator's spin button: a click in its upper half steps the last number of the
// calculator's text up, in its lower half down (32 pixels high: 1 to 14 up, 16 to 31 down).
class CalculatorSpinButton : public wxWindow {
public:
    enum { kId = 1208 };
    CalculatorSpinButton(CalculatorDialog* calculator, wxWindow* parent);
    // The click at height `y` (what a mouse-down does).
    void ClickAt(int y);

private:
    void OnPaint(wxPaintEvent& event);
    CalculatorDialog* calculator;
};

// " Calculator": a keypad over an expression. The expression lives on between uses
// (g_CalculatorExpression): set the starting text, run the dialog, read the result.
//
//     CalculatorDialog::SetExpressionText(text);
//     CalculatorDialog dlg(parent);
//     if (dlg.ShowModal() == wxID_OK) result = CalculatorDialog::GetExpressionText();
//
// A right click on the dialog closes it as Cancel.
class CalculatorDialog : public wxDialog {
public:
    enum { kIdDisplay = 1187, kIdDigitCount = 1242 };

    explicit CalculatorDialog(wxWindow* parent);

    // Keeps the text with everything the calculator cannot read removed.
    static void SetExpressionText(const wxString& text);
    static const wxString& GetExpressionText();

    // Presses the keypad key `id` (what a click on it does).
    void PressKey(int id);
    // Puts `text` in the display; it becomes the expression and the digit count follows it.
    void SetDisplayText(const wxString& text);
    wxString GetDisplayText() const;
    wxString GetDigitCountText() const;

private:
    void ShowExpression();

    wxTextCtrl* display = nullptr;
    wxStaticText* digitCount = nullptr;
};

} // namespace varek
