// EnginePageDialog, WxPageRunner and WxDialogChoosers: the engine's pages and choosers in
// windows.
#pragma once

#include <wx/dialog.h>

#include "core/ui/window_placement.h"
#include "interview/dialog_engine.h"

namespace varek {

// One page of a run-time dialog: a wxDialog whose children are made from the engine's plan
// (no sizers: the engine places every control in pixels). It reports every control's clicks,
// changes and lost focus to the engine; Enter (also in a multi-line value) presses OK, Escape
// and the close box Cancel. The window's right edge and the divider between the prompts and
// the values resize the page; its height stays fixed.
class EnginePageDialog : public wxDialog, public DialogPage {
public:
    EnginePageDialog(DialogEngine& engine, wxWindow* parent);
    ~EnginePageDialog() override;

    // DialogPage
    wxString GetText(int id) const override;
    void SetText(int id, const wxString& text) override;
    void SetFocusTo(int id) override;
    void EnableControl(int id, bool enable) override;
    void EndPage(int code) override;
    void ApplyLayout(const DialogPlan& plan) override;
    int MeasureTextHeight(int id, const wxString& text, int width) override;
    int MeasureTextWidth(int id, const wxString& text) override;
    int ScreenWidth() override;
    WindowPlacement GetWindow() override { return PlaceOver(this); }

    // The window ids of the controls: the engine's ids, except the options, whose ids lie
    // beyond what a window id may be and are moved down (the engine never sees the change).
    static int WindowIdOf(int engineId);
    static int EngineIdOf(int windowId);
    // The control of an engine id (null when the page has none).
    wxWindow* FindControl(int engineId) const;

    // The divider between the prompts and the values (tests drag it).
    wxWindow* GetDivider() const { return divider; }
    // Presses Enter as the keyboard does: the focused value is left first, then OK.
    void PressEnter();

private:
    void CreateControls(const DialogPlan& plan);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void LeaveFocusedValue();

    DialogEngine& engine;
    wxWindow* divider = nullptr;
    bool applying = false;
    bool ending = false;
};

// Shows each page as an EnginePageDialog over `parent`; a page after the first opens where the
// previous one stood.
class WxPageRunner : public DialogPageRunner {
public:
    explicit WxPageRunner(wxWindow* parent) : parent(parent) {}
    int RunPage(DialogEngine& engine) override;

private:
    wxWindow* parent;
    bool havePosition = false;
    wxPoint position;
};

// The choosers of the program: the calendar, the calculator, the list values dialog and the
// picture file dialog.
class WxDialogChoosers : public DialogChoosers {
public:
    std::optional<wxString> PickDate(const wxString& text, WindowPlacement parent) override;
    std::optional<wxString> Calculate(const wxString& text, WindowPlacement parent) override;
    std::optional<wxString> PickListValue(const wxString& name, const wxString& text,
                                          WindowPlacement parent) override;
    std::optional<wxString> ChoosePictureFile(const wxString& startFolder,
                                              WindowPlacement parent) override;
};
DialogChoosers& DefaultDialogChoosers();

// Runs the pages of `engine` in windows over `parent`, with the default choosers when the
// engine has none; the code the first page ended with.
DialogOutcome RunWithWindows(DialogEngine& engine, wxWindow* parent);

} // namespace varek
