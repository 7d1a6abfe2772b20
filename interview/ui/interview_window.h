// InterviewWindow, the interview of a template in windows.
#pragma once

#include "interview/interview_dialog.h"

class wxWindow;

namespace varek {

// The interview of a template in windows: page after page over `parent`, nested interviews
// as windows over the page that opened them.
//
//     InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, parentWindow);
//     if (dlg.DoModal().accepted) { doc.CopyDialogFrom(dlg.GetTemplateTree()); ... }
class InterviewWindow : public InterviewDialog {
public:
    InterviewWindow(TemplateDocument* document, const wxString& levelName, const TemplateTree& tree,
                    PageIndex startPage, wxWindow* parent);
    DialogOutcome DoModal();

protected:
    std::unique_ptr<InterviewDialog> CreateNested(const wxString& name,
                                                  const TemplateTree& tree) override;
    DialogOutcome RunNested(InterviewDialog& nested) override;
};

} // namespace varek
