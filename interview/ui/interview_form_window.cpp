// The interview form run in windows.
#include "interview/ui/interview_form_window.h"

#include "interview/ui/dialog_window.h"

namespace varek {

InterviewFormWindow* g_currentInterviewForm = nullptr;

InterviewFormWindow::InterviewFormWindow(wxWindow* parent)
    : DialogEngine(EngineForm::Interview, PlaceOver(parent)), previous(g_currentInterviewForm)
{
    g_currentInterviewForm = this;
}

InterviewFormWindow::~InterviewFormWindow()
{
    if (g_currentInterviewForm == this) {
        g_currentInterviewForm = previous;
    }
}

DialogOutcome InterviewFormWindow::DoModal()
{
    return RunWithWindows(*this, WindowOf(parent));
}

} // namespace varek
