// InterviewFormWindow, an interview page over the engine, run in windows.
#pragma once

#include "interview/dialog_engine.h"

class wxWindow;

namespace varek {

// A run-time dialog over the engine (DialogEngine): derive, answer the doors of
// interview/dialog_hooks.h the page needs (handed over with UseHooksOf), place the page in
// OnInitDialog (own Layout, then Relayout) and run DoModal.
//
//     class ClientPage : public InterviewFormWindow, public PageItemQueries {
//     public:
//         explicit ClientPage(wxWindow* parent) : InterviewFormWindow(parent)
//         {
//             UseHooksOf(*this);
//         }
//         void PrepareHeader() override
//         {
//             heading.title = "Client";
//             heading.itemCount = 2;
//             geometry.width = 400;
//             geometry.labelWidth = 150;
//         }
//         void OnInitDialog() override
//         {
//             InterviewFormWindow::OnInitDialog();
//             Layout();
//             Relayout();
//         }
//         ItemKind GetItemType(ItemIndex i) override
//         {
//             return i.value == 0 ? VariableKind::Text : VariableKind::Date;
//         }
//         ...
//     };
//     ClientPage dlg(parentWindow);
//     if (dlg.DoModal().accepted) { ... }
//
// DoModal returns the run's outcome: the code the first page ended with (1, 2, 2182, 2183,
// 2186, or the card's 2187) and whether the run was accepted. The constructor makes its global
// point to the object and the destructor puts back what it pointed to before, so nested runs
// restore it.

// The interview page.
class InterviewFormWindow : public DialogEngine {
public:
    explicit InterviewFormWindow(wxWindow* parent);
    ~InterviewFormWindow() override;
    DialogOutcome DoModal();

private:
    InterviewFormWindow* previous;
};
extern InterviewFormWindow* g_currentInterviewForm;

} // namespace varek
