#include "interview/ui/interview_window.h"

#include "interview/ui/dialog_window.h"

namespace varek {

InterviewWindow::InterviewWindow(TemplateDocument* document, const wxString& levelName,
                                 const TemplateTree& shell, int startPage, wxWindow* parent)
    : InterviewDialog(document, levelName, shell, startPage, PlaceOver(parent))
{
}

int InterviewWindow::DoModal()
{
    return RunWithWindows(*this, WindowOf(parent));
}

std::unique_ptr<InterviewDialog> InterviewWindow::CreateNested(const wxString& name,
                                                               const TemplateTree& shell)
{
    const WindowPlacement owner = GetPage() != nullptr ? GetPage()->GetWindow() : parent;
    auto inner = std::make_unique<InterviewWindow>(GetDocument(), name, shell, 0, WindowOf(owner));
    inner->choosers = choosers;
    return inner;
}

void InterviewWindow::RunNested(InterviewDialog& nested)
{
    static_cast<InterviewWindow&>(nested).DoModal();
}

} // namespace varek
