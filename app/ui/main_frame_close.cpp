// The main window's close sequence: every document asked to close (one that refuses keeps the
// window open), the options and the window's placement written, then the window goes. And the
// open documents' answers rewritten when Settings change how numbers and dates are typed.
#include "app/ui/main_frame.h"
#include "core/app_options.h"
#include "core/text_utils.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "language/date_answers.h"
#include "language/number_answers.h"
#include "language/user_formats.h"

namespace varek {

void MainFrame::KeepAnswerValues(const NumberFormat& before, const DateReading& datesBefore,
                                 TemplateDocument& settingsDocument)
{
    // Answers are kept as typed: after new separators or a short date picture with day and
    // month the other way round they would read as other values, so they are written again
    // with the new marks and order.
    const NumberFormat after = OptionsNumberFormat();
    const DateReading datesAfter = GetUserDateReading();
    for (DocumentWindow* child : GetChildFrames()) {
        TemplateDocument& doc = child->GetDocument();
        const int numbers = ConvertNumberAnswers(doc.body.interview, before, after);
        const int dates = ConvertDateAnswers(doc.body.interview, datesBefore, datesAfter);
        if (numbers + dates == 0) {
            continue;
        }
        if (&doc == &settingsDocument) {
            doc.MarkChanged(); // its caller redraws it
        } else {
            child->GetView().TemplateChanged();
        }
    }
}

bool MainFrame::CloseAllDocuments()
{
    for (DocumentWindow* child : GetChildFrames()) {
        if (!child->CloseDocument()) {
            return false;
        }
        child->Destroy();
    }
    return true;
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    closeCancelled = false;
    closing = true;
    bool closed = CloseAllDocuments();
    if (!closed) {
        closeCancelled = true;
    }
    closing = false;
    g_AppOptions.Save();
    if (closeCancelled && event.CanVeto()) {
        event.Veto();
        return;
    }
    FrameSettings::Placement placement = CurrentPlacement();
    if (placement.show != 1) {
        settings.WriteNormalRectangle(
            {1, normalRect.x, normalRect.y, normalRect.GetRight() + 1, normalRect.GetBottom() + 1});
    }
    settings.WriteOnDestroy(placement);
    recentFiles.Save();
    if (onClosing) {
        onClosing();
    }
    Destroy();
}

} // namespace varek
