// RecordEditorFormWindow, the record editor's form over the engine, run in windows.
#pragma once

#include "interview/dialog_engine.h"

class wxWindow;

namespace varek {

// The record editor's form, run as InterviewFormWindow is.
class RecordEditorFormWindow : public DialogEngine {
public:
    explicit RecordEditorFormWindow(wxWindow* parent);
    ~RecordEditorFormWindow() override;
    DialogOutcome DoModal();

private:
    RecordEditorFormWindow* previous;
};
extern RecordEditorFormWindow* g_currentRecordEditorForm;

} // namespace varek
