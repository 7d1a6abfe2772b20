// The converter's progress window: the file being imported and a bar, repainted at each
// new position without an event loop.

#include "converter/ui/conversion_progress_dialog.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace varek {

namespace {

constexpr int kRange = 1000;

// The converter's progress goes to the dialog.
class DialogProgress : public ProgressDisplay {
public:
    explicit DialogProgress(ConversionProgressDialog& dialog)
        : dialog(dialog), previous(InstallService<ProgressDisplay>(this))
    {
    }
    ~DialogProgress() override { InstallService<ProgressDisplay>(previous); }
    DialogProgress(const DialogProgress&) = delete;
    DialogProgress& operator=(const DialogProgress&) = delete;

    void Show(int position) override { dialog.SetPosition(position); }

private:
    ConversionProgressDialog& dialog;
    ProgressDisplay* previous;
};

void DestroyDialog(ConversionProgressDialog* dialog)
{
    // No event loop would ever delete a window handed to Destroy: delete it at once.
    delete dialog;
}

} // namespace

ConversionProgressDialog::ConversionProgressDialog()
    : wxDialog(nullptr, wxID_ANY, "Import", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU)
{
    // Laid out in dialog units: 389 by 47, the text at 9,7 (373 by 11), the bar at 7,25
    // (375 by 10).
    SetClientSize(ConvertDialogToPixels(wxSize(389, 47)));
    m_text = new wxStaticText(this, wxID_ANY, wxString(), ConvertDialogToPixels(wxPoint(9, 7)),
                              ConvertDialogToPixels(wxSize(373, 11)),
                              wxALIGN_LEFT | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    m_progress = new wxGauge(this, wxID_ANY, kRange, ConvertDialogToPixels(wxPoint(7, 25)),
                             ConvertDialogToPixels(wxSize(375, 10)),
                             wxGA_HORIZONTAL | wxGA_SMOOTH | wxBORDER_SIMPLE);
    m_progressDisplay = std::make_unique<DialogProgress>(*this);
}

ConversionProgressDialog::~ConversionProgressDialog() = default;

void ConversionProgressDialog::SetTitle(const wxString& title)
{
    wxDialog::SetTitle(title);
}

void ConversionProgressDialog::SetText(const wxString& text)
{
    m_text->SetLabel(text);
    m_text->Refresh();
    Repaint();
}

void ConversionProgressDialog::SetPosition(int position)
{
    // The bar keeps its range; a position past its end shows a full bar.
    const int value = std::clamp(position, 0, kRange);
    if (value == m_progress->GetValue()) {
        return;
    }
    m_progress->SetValue(value);
    // GTK draws a changed bar only once the window is marked for drawing.
    m_progress->Refresh();
    Repaint();
}

void ConversionProgressDialog::Repaint()
{
    // Not Update(): under GTK 3 a forced synchronous paint runs before the bar's new size
    // is laid out and then leaves nothing for the frame clock to draw.
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive()) {
        active->YieldFor(wxEVT_CATEGORY_UI);
        return;
    }
    if (!m_loop) {
        m_loop = std::make_unique<wxGUIEventLoop>();
    }
    wxEventLoopActivator activate(m_loop.get());
    m_loop->YieldFor(wxEVT_CATEGORY_UI);
}

std::unique_ptr<ConversionProgressDialog, void (*)(ConversionProgressDialog*)>
ShowProgress(const wxString& path)
{
    std::unique_ptr<ConversionProgressDialog, void (*)(ConversionProgressDialog*)> dialog(
        nullptr, &DestroyDialog);
    if (path.empty()) {
        return dialog;
    }
    dialog.reset(new ConversionProgressDialog());
    dialog->SetTitle("DOCX to KVR");
    dialog->GetGauge()->SetRange(kRange);
    dialog->GetGauge()->SetValue(0);
    dialog->CentreOnScreen();
    dialog->Show();
    dialog->SetText("Importing" + path);
    return dialog;
}

} // namespace varek
