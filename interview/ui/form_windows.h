#pragma once

#include "interview/dialog_engine.h"

class wxWindow;

namespace varek {

// The three run-time dialogs over one engine (DialogEngine): derive, answer the item queries,
// place the page in OnInitDialog (own Layout, then Relayout) and run DoModal.
//
//     class MyPage : public InterviewFormWindow {
//         void PrepareHeader() override { title = "Client"; itemCount = 2; width = 400;
//                                         labelWidth = 150; }
//         void OnInitDialog() override { InterviewFormWindow::OnInitDialog(); Layout(); Relayout();
//         } void Layout() override { PrepareHeader(); height = 200; groupBoxHeight = 100;
//                                  buttonsTop = 120; buttonsHeight = 29; rightReserve = 4; }
//         ItemKind GetItemType(int i) override { return i == 0 ? VariableKind::Text :
//         VariableKind::Date; } int GetItemTop(int i) override { return 20 + 25 * i; } wxString
//         GetItemValue(int i) override { return values[i]; } void SetItemValue(int i, const
//         wxString& v) override { values[i] = v; }
//         ...
//     };
//     MyPage dlg(parentWindow);
//     dlg.DoModal();
//     if (dlg.accepted) { ...accepted... }
//
// DoModal returns the code the first page ended with (1, 2, 2182, 2183, 2186, or the card's
// 2187); the outcome of the run is `result`. Each constructor makes its global point to the
// object and the destructor puts back what it pointed to before, so nested runs restore it.

// The interview page.
class InterviewFormWindow : public DialogEngine {
public:
    explicit InterviewFormWindow(wxWindow* parent);
    ~InterviewFormWindow() override;
    int DoModal();

private:
    InterviewFormWindow* previous;
};
extern InterviewFormWindow* g_currentInterviewForm;

// The record editor's form.
class RecordEditorFormWindow : public DialogEngine {
public:
    explicit RecordEditorFormWindow(wxWindow* parent);
    ~RecordEditorFormWindow() override;
    int DoModal();

private:
    RecordEditorFormWindow* previous;
};
extern RecordEditorFormWindow* g_currentRecordEditorForm;

// The register card: a column of OK, Cancel, Define, Text (Archive in archive mode) and
// Delete (not in archive mode) beside the card's fields.
class CardFormWindow : public DialogEngine {
public:
    explicit CardFormWindow(wxWindow* parent);
    ~CardFormWindow() override;
    int DoModal();

private:
    CardFormWindow* previous;
};
extern CardFormWindow* g_currentCardForm;

} // namespace varek
