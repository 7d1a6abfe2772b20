#pragma once

#include "interview/interview_dialog.h"
#include "interview/register_card.h"

class wxWindow;

namespace varek {

// The interview of a template in windows: page after page over `parent`, nested interviews
// as windows over the page that opened them.
//
//     InterviewWindow dlg(&doc, wxString(), doc.body.interview, 0, parentWindow);
//     dlg.DoModal();
//     if (dlg.accepted) { doc.CopyDialogFrom(dlg.GetShell()); ... }
class InterviewWindow : public InterviewDialog {
public:
    InterviewWindow(TemplateDocument* document, const wxString& levelName,
                    const TemplateTree& shell, int startPage, wxWindow* parent);
    int DoModal();

protected:
    std::unique_ptr<InterviewDialog> CreateNested(const wxString& name,
                                                  const TemplateTree& shell) override;
    void RunNested(InterviewDialog& nested) override;
};

// The register card of a stored document in a window. The caller reads `result` (1 after OK
// or a deletion), the code DoModal returned (2187: open the stored text of `bookId`) and
// `keep`.
//
//     RegisterCardWindow card(registers, "Contracts", bookId, doc, false, parentWindow);
//     card.DoModal();
class RegisterCardWindow : public RegisterCard {
public:
    using RegisterCard::RegisterCard;
    int DoModal();
};

} // namespace varek
