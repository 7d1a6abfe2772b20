// The interview run in windows, nested interviews over the page that opened them.
#include "interview/ui/interview_window.h"

#include "interview/ui/dialog_window.h"

namespace varek {

InterviewWindow::InterviewWindow(TemplateDocument* document, const wxString& levelName,
                                 const TemplateTree& tree, PageIndex startPage, wxWindow* parent)
    : InterviewDialog(document, levelName, tree, startPage, PlaceOver(parent))
{
}

DialogOutcome InterviewWindow::DoModal()
{
    return RunWithWindows(*this, WindowOf(parent));
}

std::unique_ptr<InterviewDialog> InterviewWindow::CreateNested(const wxString& name,
                                                               const TemplateTree& tree)
{
    const WindowPlacement owner = GetPage() != nullptr ? GetPage()->GetWindow() : parent;
    auto inner =
        std::make_unique<InterviewWindow>(GetDocument(), name, tree, PageIndex{}, WindowOf(owner));
    inner->SetChoosers(GetDialogChoosers());
    return inner;
}

DialogOutcome InterviewWindow::RunNested(InterviewDialog& nested)
{
    return static_cast<InterviewWindow&>(nested).DoModal();
}

} // namespace varek
