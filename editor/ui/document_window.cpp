// The document window: made, activated and closed through the document's close path.
#include "editor/ui/document_window.h"

#include <wx/sizer.h>

#include "core/template_document.h"
#include "editor/ui/editing_view.h"

namespace varek {

DocumentWindow::DocumentWindow(wxAuiMDIParentFrame* parent,
                               std::unique_ptr<TemplateDocument> document)
    : doc(std::move(document))
{
    // Made in two steps, so that the window's own reaction to being realised is this class's.
    Create(parent, wxID_ANY, doc->GetTitle());
    view = new EditingView(this, *doc);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    SetSizer(sizer);
    // The notebook gave this window its size when it took it as a page, before the view
    // existed; without a layout now the view keeps its default size until the next resize.
    Layout();
    Bind(wxEVT_CLOSE_WINDOW, &DocumentWindow::OnClose, this);
    Bind(wxEVT_ACTIVATE, &DocumentWindow::OnActivate, this);
}

DocumentWindow::~DocumentWindow()
{
    if (g_CurrentDoc == doc.get()) {
        g_CurrentDoc = nullptr;
    }
}

bool DocumentWindow::CloseDocument()
{
    if (documentClosed) {
        return true;
    }
    if (!doc->SaveModified() || !doc->OnCloseDocument()) {
        return false;
    }
    documentClosed = true;
    return true;
}

void DocumentWindow::OnClose(wxCloseEvent& event)
{
    if (!CloseDocument() && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

void DocumentWindow::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive()) {
        view->OnActivateView();
    }
    event.Skip();
}

} // namespace varek
