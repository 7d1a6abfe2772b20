#pragma once

// The converter's progress window, shown while a long conversion runs.

#include <memory>

#include <wx/dialog.h>

#include "core/progress_display.h"

class wxEventLoopBase;
class wxGauge;
class wxStaticText;

namespace varek {

// The converter's only window: a small modeless dialog with the file being imported and a
// progress bar (0 to 1000). No event loop runs during a conversion, so each new position
// repaints the dialog by handling the pending UI events only. While it exists it receives
// the converter's progress.
class ConversionProgressDialog : public wxDialog {
public:
    ConversionProgressDialog();
    ~ConversionProgressDialog() override;

    void SetTitle(const wxString& title) override;
    // The line above the bar.
    void SetText(const wxString& text);
    void SetPosition(int position);

    wxGauge* GetGauge() const { return m_progress; }
    wxStaticText* GetTextControl() const { return m_text; }

    // Handles the pending paint and other UI events, without running an event loop of
    // the program's own.
    void Repaint();

private:
    wxStaticText* m_text = nullptr;
    wxGauge* m_progress = nullptr;
    std::unique_ptr<ProgressDisplay> m_progressDisplay; // installed while the dialog exists
    std::unique_ptr<wxEventLoopBase> m_loop;            // for handling UI events while none runs
};

// Creates and shows the progress dialog for `path` ("DOCX to KVR", "Importing" + path, the
// bar at 0) and makes it the receiver of the progress. An empty path shows nothing and
// gives nullptr.
std::unique_ptr<ConversionProgressDialog, void (*)(ConversionProgressDialog*)>
ShowProgress(const wxString& path);

} // namespace varek
