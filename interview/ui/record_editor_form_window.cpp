// The record editor's form run in windows.
#include "interview/ui/record_editor_form_window.h"

#include "interview/ui/dialog_window.h"

namespace varek {

RecordEditorFormWindow* g_currentRecordEditorForm = nullptr;

RecordEditorFormWindow::RecordEditorFormWindow(wxWindow* parent)
    : DialogEngine(EngineForm::RecordEditor, PlaceOver(parent)), previous(g_currentRecordEditorForm)
{
    g_currentRecordEditorForm = this;
}

RecordEditorFormWindow::~RecordEditorFormWindow()
{
    if (g_currentRecordEditorForm == this) {
        g_currentRecordEditorForm = previous;
    }
}

DialogOutcome RecordEditorFormWindow::DoModal()
{
    return RunWithWindows(*this, WindowOf(parent));
}

} // namespace varek
