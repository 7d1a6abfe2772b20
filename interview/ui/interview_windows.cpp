#include "interview/ui/interview_windows.h"

#include "interview/ui/dialog_window.h"

namespace varek {

namespace {

int RunInWindows(DialogEngine& engine, wxWindow* parent)
{
    if (engine.choosers == nullptr) {
        engine.choosers = &DefaultDialogChoosers();
    }
    WxPageRunner runner(parent);
    return engine.RunPages(runner);
}

} // namespace

InterviewWindow::InterviewWindow(TemplateDocument* document, const wxString& levelName,
                                 const TemplateTree& shell, int startPage, wxWindow* parent)
    : InterviewDialog(document, levelName, shell, startPage, parent)
{
}

int InterviewWindow::DoModal()
{
    return RunInWindows(*this, parent);
}

std::unique_ptr<InterviewDialog> InterviewWindow::CreateNested(const wxString& name,
                                                               const TemplateTree& shell)
{
    wxWindow* owner = GetPage() != nullptr ? GetPage()->GetWindow() : parent;
    auto inner = std::make_unique<InterviewWindow>(GetDocument(), name, shell, 0, owner);
    inner->choosers = choosers;
    return inner;
}

void InterviewWindow::RunNested(InterviewDialog& nested)
{
    static_cast<InterviewWindow&>(nested).DoModal();
}

int RegisterCardWindow::DoModal()
{
    return RunInWindows(*this, parent);
}

} // namespace varek
