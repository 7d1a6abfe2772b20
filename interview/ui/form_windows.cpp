#include "interview/ui/form_windows.h"

#include "interview/ui/dialog_window.h"

namespace varek {

InterviewFormWindow* g_currentInterviewForm = nullptr;
RecordEditorFormWindow* g_currentRecordEditorForm = nullptr;
CardFormWindow* g_currentCardForm = nullptr;

namespace {

int RunWithWindows(DialogEngine& engine, wxWindow* parent)
{
    if (engine.choosers == nullptr) {
        engine.choosers = &DefaultDialogChoosers();
    }
    WxPageRunner runner(parent);
    return engine.RunPages(runner);
}

} // namespace

InterviewFormWindow::InterviewFormWindow(wxWindow* parent)
    : DialogEngine(EngineForm::Interview, parent), previous(g_currentInterviewForm)
{
    g_currentInterviewForm = this;
}

InterviewFormWindow::~InterviewFormWindow()
{
    if (g_currentInterviewForm == this) {
        g_currentInterviewForm = previous;
    }
}

int InterviewFormWindow::DoModal()
{
    return RunWithWindows(*this, parent);
}

RecordEditorFormWindow::RecordEditorFormWindow(wxWindow* parent)
    : DialogEngine(EngineForm::RecordEditor, parent), previous(g_currentRecordEditorForm)
{
    g_currentRecordEditorForm = this;
}

RecordEditorFormWindow::~RecordEditorFormWindow()
{
    if (g_currentRecordEditorForm == this) {
        g_currentRecordEditorForm = previous;
    }
}

int RecordEditorFormWindow::DoModal()
{
    return RunWithWindows(*this, parent);
}

CardFormWindow::CardFormWindow(wxWindow* parent)
    : DialogEngine(EngineForm::Card, parent), previous(g_currentCardForm)
{
    g_currentCardForm = this;
}

CardFormWindow::~CardFormWindow()
{
    if (g_currentCardForm == this) {
        g_currentCardForm = previous;
    }
}

int CardFormWindow::DoModal()
{
    return RunWithWindows(*this, parent);
}

} // namespace varek
