// One page of a run-time dialog in a window: controls made from the plan, placed, measured and
// their events sent to the engine; the program's choosers.
#include "interview/ui/dialog_window.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ui/text_box_height.h"
#include "interview/ui/button_images.h"
#include "interview/ui/calculator_dialog.h"
#include "interview/ui/calendar_dialog.h"
#include "interview/ui/value_list_dialog.h"

namespace varek {

namespace {

// Greedy word wrap of `text` in `width` pixels; returns the lines.
std::vector<wxString> WrapWords(wxDC& dc, const wxString& text, int width)
{
    // A line closes only when the next word would push it past the width. With room for five
    // characters "aa bb cc" gives "aa bb" and "cc". A single word wider than the width is never
    // broken and takes a line of its own.
    std::vector<wxString> lines;
    wxString line;
    wxString word;
    auto flushWord = [&]() {
        // Runs of spaces end up here with no word collected, so they collapse into one space.
        if (word.empty()) {
            return;
        }
        const wxString joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && dc.GetTextExtent(joined).x > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        word.clear();
    };
    for (wxUniChar c : text) {
        // A line break closes the line even when it is empty, so blank lines inside the text
        // count. One at the very end adds no further line.
        if (c == '\n') {
            flushWord();
            lines.push_back(line);
            line.clear();
        } else if (c == ' ') {
            flushWord();
        } else {
            word += c;
        }
    }
    flushWord();
    // Empty text still gives one empty line, so a caller that multiplies the count by a character
    // height never gets zero.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// A caption line across the page: an etched line 6 pixels from the top and the caption in
// dark blue over it.
class SeparatorLine : public wxWindow {
public:
    SeparatorLine(wxWindow* parent, int id, const wxString& caption)
        : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)
    {
        SetLabel(caption);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    }

private:
    void Paint()
    {
        wxPaintDC dc(this);
        const wxSize size = GetClientSize();
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawLine(0, 6, size.x, 6);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawLine(0, 7, size.x, 7);
        const wxString caption = GetLabel();
        // A caption of blanks leaves the bare line.
        if (wxString(caption).Trim(true).Trim(false).empty()) {
            return;
        }
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxColour(0, 0, 0x84));
        dc.SetTextBackground(GetBackgroundColour());
        // The solid background wipes out the etched line behind the letters, so the line seems to
        // stop at the caption and go on after it.
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        int top = 0;
        for (const wxString& line : WrapWords(dc, caption + " ", size.x - 10)) {
            dc.DrawText("  " + line, 7, top);
            top += dc.GetCharHeight();
        }
    }
};

// The divider between the prompts and the values: dragging it sets the prompts' width.
class ColumnDivider : public wxWindow {
public:
    ColumnDivider(wxWindow* parent, DialogEngine& engine)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(3, 10), wxBORDER_NONE),
          engine(engine)
    {
        SetCursor(wxCursor(wxCURSOR_SIZEWE));
        // The start is kept in screen coordinates because the divider itself moves during the
        // drag, which would shift its client coordinates. Grabbed at 500 with prompts 120 wide, a
        // pointer at 530 asks the engine for 150.
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            startX = ClientToScreen(e.GetPosition()).x;
            startWidth = this->engine.Geometry().labelWidth;
            CaptureMouse();
        });
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
            // The capture shows that the drag began on this divider; a pointer that merely passes
            // over with the button down moves nothing.
            if (HasCapture() && e.LeftIsDown()) {
                this->engine.MoveDivider(startWidth + ClientToScreen(e.GetPosition()).x - startX);
            }
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
            if (HasCapture()) {
                ReleaseMouse();
            }
        });
        // wxWidgets requires a window that captures the mouse to handle the loss of it. Nothing
        // needs undoing, since the motion handler stops by itself without the capture.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    }

private:
    DialogEngine& engine;
    int startX = 0;
    int startWidth = 0;
};

// Null answers false, so the result of FindFocus can be passed straight in. The id is turned back
// into an engine id before it is decoded, and the cast leaves out value controls that are not text
// boxes.
bool IsValueEdit(wxWindow* w)
{
    return w != nullptr &&
           DecodeControlId(EnginePageDialog::EngineIdOf(w->GetId())).kind == ControlRole::Value &&
           dynamic_cast<wxTextCtrl*>(w) != nullptr;
}

} // namespace

EnginePageDialog::EnginePageDialog(DialogEngine& engine, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(engine.GetPlan().title).Trim(false).Trim(true),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      engine(engine)
{
    const DialogPlan& plan = engine.GetPlan();
    // The font is settled before CreateControls because children take over the dialog's font when
    // they are made. A face that is not installed, or a size of zero or less, leaves the system's
    // own.
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!plan.fontFace.empty() && wxFontEnumerator::IsValidFacename(plan.fontFace)) {
        font.SetFaceName(plan.fontFace);
    }
    if (plan.fontSize > 0) {
        // Point sizes of the old forms were meant for a 96 dpi screen at small type: one point
        // more keeps the text as readable on this platform's fonts.
        font.SetPointSize(plan.fontSize + 1);
    }
    SetFont(font);
    CreateControls(plan);

    Bind(wxEVT_CHAR_HOOK, &EnginePageDialog::OnCharHook, this);
    Bind(wxEVT_SIZE, &EnginePageDialog::OnSize, this);
    // The event is not skipped, so the close box does not end the dialog by itself: the window
    // stays until the engine calls EndPage.
    Bind(wxEVT_CLOSE_WINDOW,
         [this](wxCloseEvent&) { this->engine.OnCommand(kIdCancel, ControlEvent::Clicked); });
    // Focus events also rise from windows nested deeper, whose ids mean nothing to the engine, so
    // only direct children are remembered.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& e) {
        if (e.GetWindow() != nullptr && e.GetWindow()->GetParent() == this) {
            this->engine.RememberFocus(EngineIdOf(e.GetWindow()->GetId()));
        }
        e.Skip();
    });
}

namespace {

// Start of the block of window ids given to options. Both conversions below depend on it, and the
// engine's other ids have to stay under it, or EngineIdOf would take them for options.
constexpr int kOptionWindowIds = 20000;

} // namespace

// The offset from the first option id is kept: the option five places after the first gets window
// id 20005. Lower ids pass unchanged.
int EnginePageDialog::WindowIdOf(int engineId)
{
    constexpr int firstOption = OptionId(ItemIndex{0}, OptionIndex{0});
    return engineId >= firstOption ? engineId - firstOption + kOptionWindowIds : engineId;
}

// Reverses WindowIdOf. The block is as long as the option ids of kMaxPageItems items, and a window
// id outside it comes back as it is.
int EnginePageDialog::EngineIdOf(int windowId)
{
    constexpr int firstOption = OptionId(ItemIndex{0}, OptionIndex{0});
    constexpr int optionIds = OptionId(ItemIndex{kMaxPageItems}, OptionIndex{0}) - firstOption;
    return windowId >= kOptionWindowIds && windowId < kOptionWindowIds + optionIds
               ? windowId - kOptionWindowIds + firstOption
               : windowId;
}

wxWindow* EnginePageDialog::FindControl(int engineId) const
{
    return FindWindow(WindowIdOf(engineId));
}

EnginePageDialog::~EnginePageDialog()
{
    // Set before the base class destroys the children, so that a text box losing the focus on the
    // way out no longer calls the engine.
    ending = true;
}

void EnginePageDialog::CreateControls(const DialogPlan& plan)
{
    // The plan's order matters: it becomes the tab order, and a radio button joins the group
    // opened by the last one before it that has the group flag.
    for (const PlannedControl& c : plan.controls) {
        wxWindow* w = nullptr;
        const int id = WindowIdOf(c.id);
        switch (c.type) {
        case ControlType::GroupBox:
            w = new wxStaticBox(this, id, c.text);
            break;
        case ControlType::PushButton: {
            auto* button = new wxButton(this, id, c.text);
            if (c.defaultButton) {
                button->SetDefault();
            }
            w = button;
            break;
        }
        case ControlType::Label: {
            long style = wxALIGN_RIGHT | wxST_NO_AUTORESIZE;
            if (c.ellipsize) {
                style |= wxST_ELLIPSIZE_END;
            }
            w = new wxStaticText(this, id, c.text, wxDefaultPosition, wxDefaultSize, style);
            break;
        }
        case ControlType::Edit: {
            long style = wxBORDER_SIMPLE;
            if (c.readOnly) {
                style |= wxTE_READONLY;
            }
            if (c.multiLine) {
                style |= wxTE_MULTILINE;
                // A box of the layout too low for a scroll bar scrolls with the caret alone.
                if (c.height > 0 && c.height < MultiLineBoxLeastHeight(*this)) {
                    style |= wxTE_NO_VSCROLL;
                }
            }
            auto* edit = new wxTextCtrl(this, id, c.text, wxDefaultPosition, wxDefaultSize, style);
            // Bound after the box is created with its text, so the initial value is not reported
            // as a change.
            edit->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
                if (!ending) {
                    engine.OnCommand(EngineIdOf(e.GetId()), ControlEvent::Changed);
                }
            });
            // Skipping lets the native control finish its own focus handling, which it needs to
            // hide its caret properly.
            edit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
                const int id = EngineIdOf(e.GetId());
                e.Skip();
                if (!ending) {
                    engine.OnCommand(id, ControlEvent::LostFocus);
                }
            });
            w = edit;
            break;
        }
        case ControlType::SmallButton:
            w = new SmallImageButton(this, id, c.image);
            w->SetLabel(c.text);
            break;
        case ControlType::CheckBox:
            w = new wxCheckBox(this, id, c.text);
            break;
        case ControlType::RadioButton:
            w = new wxRadioButton(this, id, c.text, wxDefaultPosition, wxDefaultSize,
                                  c.groupStart ? wxRB_GROUP : 0);
            break;
        case ControlType::SeparatorLine:
            w = new SeparatorLine(this, id, c.text);
            break;
        case ControlType::Note:
            w = new wxStaticText(this, id, c.text, wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_LEFT | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
            w->SetForegroundColour(wxColour(0, 0, 0x84));
            break;
        // A placeholder gets no window. FindControl then answers null for its id, and the methods
        // that look controls up pass over it.
        case ControlType::Placeholder:
            break;
        }
        if (w == nullptr) {
            continue;
        }
        // The enabled state is taken from the plan only here; ApplyLayout renews visibility but
        // leaves enabling to EnableControl.
        w->Show(c.visible);
        w->Enable(c.enabled);
    }
    // The divider is not part of the plan and stays hidden until ApplyLayout has a place for it.
    divider = new ColumnDivider(this, engine);
    divider->Hide();

    // Command events rise from the children to the dialog, so one handler serves them all. It does
    // not skip them, which keeps wxDialog from closing on its standard OK and Cancel ids before
    // the engine has decided.
    auto clicked = [this](wxCommandEvent& e) {
        if (!ending) {
            engine.OnCommand(EngineIdOf(e.GetId()), ControlEvent::Clicked);
        }
    };
    Bind(wxEVT_BUTTON, clicked);
    Bind(wxEVT_CHECKBOX, clicked);
    Bind(wxEVT_RADIOBUTTON, clicked);
}

wxString EnginePageDialog::GetText(int id) const
{
    wxWindow* w = FindControl(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
        return edit->GetValue();
    }
    return w != nullptr ? w->GetLabel() : wxString();
}

void EnginePageDialog::SetText(int id, const wxString& text)
{
    wxWindow* w = FindControl(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
        // ChangeValue sends no text event, unlike SetValue, so the engine does not hear its own
        // writing as a change by the user.
        edit->ChangeValue(text);
    } else if (w != nullptr) {
        w->SetLabel(text);
    }
}

void EnginePageDialog::SetFocusTo(int id)
{
    if (wxWindow* w = FindControl(id)) {
        w->SetFocus();
    }
}

void EnginePageDialog::EnableControl(int id, bool enable)
{
    if (wxWindow* w = FindControl(id)) {
        w->Enable(enable);
    }
}

void EnginePageDialog::EndPage(int code)
{
    // Comes first because closing or hiding the window takes the focus from a text box, and that
    // must not reach the engine as another LostFocus.
    ending = true;
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}

void EnginePageDialog::ApplyLayout(const DialogPlan& plan)
{
    // Sizing the window below raises size events; the flag makes OnSize ignore them, or the engine
    // would be asked to lay out again in the middle of this layout.
    applying = true;
    // The old limits go first, since they fix the height of the previous layout: a page held at
    // 300 pixels could not grow to 360. Equal least and greatest heights then fix the new one,
    // while the width has only a lower limit.
    SetMinClientSize(wxSize(-1, -1));
    SetMaxClientSize(wxSize(-1, -1));
    SetClientSize(plan.clientWidth, plan.clientHeight);
    SetMinClientSize(wxSize(plan.minClientWidth, plan.clientHeight));
    SetMaxClientSize(wxSize(-1, plan.clientHeight));
    for (const PlannedControl& c : plan.controls) {
        wxWindow* w = FindControl(c.id);
        if (w == nullptr) {
            continue;
        }
        int y = c.y;
        int height = c.height;
        if ((c.type == ControlType::CheckBox || c.type == ControlType::RadioButton) && height > 0) {
            // A row lower than the box or circle and its text is given the button's own height,
            // centred on the row: the toolkit cannot lay the button out in less.
            const int least = w->GetBestSize().y;
            // For a row 14 pixels high and a button that needs 20, the top moves up by 3 and the
            // height becomes 20.
            if (height < least) {
                y -= (least - height) / 2;
                height = least;
            }
        }
        w->SetSize(c.x, y, c.width, height);
        if (c.type == ControlType::GroupBox) {
            w->SetLabel(c.text);
        }
        // Wrap puts line breaks into the label itself, so the plan's text is set afresh before
        // each wrapping; otherwise breaks for an earlier width would remain. The cast relies on
        // CreateControls making a wxStaticText for this type.
        if (c.type == ControlType::Label && !c.ellipsize) {
            auto* label = static_cast<wxStaticText*>(w);
            label->SetLabel(c.text);
            label->Wrap(c.width);
        }
        if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
            check->SetValue(c.checked);
        } else if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
            // Radio buttons are only switched on, which switches off the rest of their group. A
            // plan with none checked leaves the present choice standing.
            if (c.checked) {
                radio->SetValue(true);
            }
        }
        w->Show(c.visible);
        // The caption wraps to the window's width, so a new size needs the whole line painted
        // again, not just the uncovered strip.
        if (c.type == ControlType::SeparatorLine) {
            w->Refresh();
        }
    }
    // The divider starts 10 pixels down, so a bottom of 200 gives a height of 190. It is shown
    // only when more than 2 pixels would remain, and the height passed on is at least 1.
    const bool hasItems = plan.dividerX > 0 && plan.dividerBottom > 12;
    divider->SetSize(plan.dividerX, 10, 3, std::max(plan.dividerBottom - 10, 1));
    divider->Show(hasItems);
    applying = false;
}

// Counts lines with the same wrapping that SeparatorLine paints with, in the control's own font:
// three lines at 15 pixels give 45. Without such a control the page's font is used.
int EnginePageDialog::MeasureTextHeight(int id, const wxString& text, int width)
{
    wxWindow* w = FindControl(id);
    wxClientDC dc(w != nullptr ? w : this);
    dc.SetFont(w != nullptr ? w->GetFont() : GetFont());
    return static_cast<int>(WrapWords(dc, text, width).size()) * dc.GetCharHeight();
}

int EnginePageDialog::MeasureTextWidth(int id, const wxString& text)
{
    wxWindow* w = FindControl(id);
    wxClientDC dc(w != nullptr ? w : this);
    dc.SetFont(w != nullptr ? w->GetFont() : GetFont());
    return dc.GetTextExtent(text).x;
}

int EnginePageDialog::ScreenWidth()
{
    // The parent's display is preferred, as the page may not have been placed yet. If no display
    // is found, the first one serves.
    const int display = wxDisplay::GetFromWindow(GetParent() != nullptr ? GetParent() : this);
    return wxDisplay(display != wxNOT_FOUND ? display : 0).GetClientArea().width;
}

void EnginePageDialog::LeaveFocusedValue()
{
    wxWindow* focus = FindFocus();
    // The focus may be in another window of the program; only a value box directly on this page is
    // reported.
    if (IsValueEdit(focus) && focus->GetParent() == this) {
        engine.OnCommand(EngineIdOf(focus->GetId()), ControlEvent::LostFocus);
    }
}

void EnginePageDialog::PressEnter()
{
    // Enter does not move the focus, so the value would not report its loss before OK. Sending it
    // first lets the engine deal with the typed text before it handles the click.
    LeaveFocusedValue();
    engine.OnCommand(kIdOk, ControlEvent::Clicked);
}

void EnginePageDialog::OnCharHook(wxKeyEvent& event)
{
    // The hook sees keys before the focused control does, which is how Enter works in a multi-line
    // value as well. With a modifier held, Enter passes on to the control.
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && event.GetModifiers() == wxMOD_NONE) {
        // A focused button takes Enter as its own click.
        if (dynamic_cast<wxButton*>(FindFocus()) != nullptr &&
            EngineIdOf(FindFocus()->GetId()) != kIdOk) {
            event.Skip();
            return;
        }
        PressEnter();
        return;
    }
    if (key == WXK_ESCAPE) {
        engine.OnCommand(kIdCancel, ControlEvent::Clicked);
        return;
    }
    event.Skip();
}

void EnginePageDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Only a resize by the user gets through: not one from ApplyLayout, from a page that is
    // closing or not yet shown, or during the engine's own layout.
    if (applying || ending || engine.IsLayingOut() || !IsShown()) {
        return;
    }
    engine.ResizeTo(GetClientSize().x);
}

// --- the runner

int WxPageRunner::RunPage(DialogEngine& engine)
{
    EnginePageDialog dialog(engine, parent);
    // Attached before OnInitDialog so that the engine already has a page to work with, and
    // detached below before the dialog goes out of scope, so that no pointer to a destroyed window
    // is left.
    engine.AttachPage(&dialog);
    engine.OnInitDialog();
    if (havePosition) {
        dialog.Move(position);
    } else {
        dialog.CentreOnParent();
    }
    const int code = dialog.ShowModal();
    // Read while the dialog still exists, for the next page of this runner.
    position = dialog.GetPosition();
    havePosition = true;
    engine.AttachPage(nullptr);
    return code;
}

// --- the choosers

std::optional<wxString> WxDialogChoosers::PickDate(const wxString& text, WindowPlacement parent)
{
    CalendarDialog dialog(text, DatePictureForm::Short, WindowOf(parent));
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetText();
}

std::optional<wxString> WxDialogChoosers::Calculate(const wxString& text, WindowPlacement parent)
{
    // The expression is passed through static functions of the class, not the constructor: it is
    // set before the dialog is made and read back after OK.
    CalculatorDialog::SetExpressionText(text);
    CalculatorDialog dialog(WindowOf(parent));
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return CalculatorDialog::GetExpressionText();
}

std::optional<wxString> WxDialogChoosers::PickListValue(const wxString& name, const wxString& text,
                                                        WindowPlacement parent)
{
    ValueListDialog dialog(name, text, WindowOf(parent));
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetValue();
}

std::optional<wxString> WxDialogChoosers::ChoosePictureFile(const wxString& startFolder,
                                                            WindowPlacement parent)
{
    // The patterns in both letter cases: file names on this system keep their case.
    // The program's windows speak English, as every other file dialog of it does.
    wxFileDialog dialog(WindowOf(parent), "Insert Picture", startFolder, wxEmptyString,
                        "Pictures (*.bmp, *.jpg, *.gif, *.png)|"
                        "*.bmp;*.BMP;*.jpg;*.JPG;*.gif;*.GIF;*.png;*.PNG",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetPath();
}

DialogChoosers& DefaultDialogChoosers()
{
    // Made on the first call and kept until the program ends, so an engine may hold the pointer
    // for as long as it likes.
    static WxDialogChoosers choosers;
    return choosers;
}

DialogOutcome RunWithWindows(DialogEngine& engine, wxWindow* parent)
{
    // Choosers the engine already has are kept. The runner lives for this one run, so window
    // positions are not carried over to the next.
    if (engine.GetDialogChoosers() == nullptr) {
        engine.SetChoosers(&DefaultDialogChoosers());
    }
    WxPageRunner runner(parent);
    return engine.RunPages(runner);
}

} // namespace varek
