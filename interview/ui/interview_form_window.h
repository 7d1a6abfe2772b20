#pragma once

#include "interview/dialog_engine.h"

class wxWindow;

namespace varek {

// A run-time dialog over the engine (DialogEngine): derive, answer the item queries, place the
// page in OnInitDialog (own Layout, then Relayout) and run DoModal.
//
//     class ClientPage : public InterviewFormWindow {
//         void PrepareHeader() override
//         {
//             title = "Client";
//             itemCount = 2;
//             width = 400;
//             labelWidth = 150;
//         }
//         void OnInitDialog() override
//         {
//             InterviewFormWindow::OnInitDialog();
//             Layout();
//             Relayout();
//         }
//         ItemKind GetItemType(int i) override
//         {
//             return i == 0 ? VariableKind::Text : VariableKind::Date;
//         }
//         ...
//     };
//     ClientPage dlg(parentWindow);
//     dlg.DoModal();
//     if (dlg.accepted) { ... }
//
// DoModal returns the code the first page ended with (1, 2, 2182, 2183, 2186, or the card's
// 2187); the outcome of the run is `accepted`. The constructor makes its global point to the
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

} // namespace varek
