#include "interview/ui/interview_dialogs.h"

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

DynamicDlgData::DynamicDlgData(TemplateDocument* document, const wxString& levelName,
                               const TemplateTree& shell, int startPage, wxWindow* parent)
    : InterviewDialog(document, levelName, shell, startPage, parent)
{
}

int DynamicDlgData::DoModal()
{
    return RunInWindows(*this, parent);
}

std::unique_ptr<InterviewDialog> DynamicDlgData::CreateNested(const wxString& name,
                                                              const TemplateTree& shell)
{
    wxWindow* owner = GetPage() != nullptr ? GetPage()->GetWindow() : parent;
    auto inner = std::make_unique<DynamicDlgData>(GetDocument(), name, shell, 0, owner);
    inner->choosers = choosers;
    return inner;
}

void DynamicDlgData::RunNested(InterviewDialog& nested)
{
    static_cast<DynamicDlgData&>(nested).DoModal();
}

int DynamicDlgReg::DoModal()
{
    return RunInWindows(*this, parent);
}

} // namespace varek
