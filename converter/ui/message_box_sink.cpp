#include "converter/ui/message_box_sink.h"

#include <wx/msgdlg.h>

namespace varek {

void MessageBoxSink::Message(const wxString& text, MessageKind kind)
{
    long icon = kind == MessageKind::Error     ? wxICON_ERROR
                : kind == MessageKind::Warning ? wxICON_WARNING
                                               : wxICON_INFORMATION;
    wxMessageBox(text, "docx2kvr", wxOK | icon);
}

Answer MessageBoxSink::Ask(const wxString& text, QuestionButtons buttons)
{
    long style = buttons == QuestionButtons::YesNo         ? wxYES_NO
                 : buttons == QuestionButtons::YesNoCancel ? wxYES_NO | wxCANCEL
                                                           : wxOK | wxCANCEL;
    switch (wxMessageBox(text, "docx2kvr", style | wxICON_QUESTION)) {
    case wxYES:
        return Answer::Yes;
    case wxNO:
        return Answer::No;
    case wxOK:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

} // namespace varek
