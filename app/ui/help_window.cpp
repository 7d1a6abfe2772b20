// The help window: the help pages in a web view of its own.
#include "app/ui/help_window.h"

#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "core/ui/window_placement.h"

namespace varek {

HelpWindow::HelpWindow(wxWindow* parent, const wxString& page)
    : wxFrame(parent, wxID_ANY, "Varekdocs Help", wxDefaultPosition, wxSize(820, 700))
{
    PlaceOverParent(*this, parent, wxSize(820, 700));
    wxBeginBusyCursor();
    busy = true;
    webView = wxWebView::New(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(webView, 1, wxEXPAND);
    SetSizer(sizer);
    webView->EnableContextMenu(false);
    webView->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) {
        ++loads;
        EndBusy();
        SetTitle(webView->GetCurrentTitle().empty() ? wxString("Varekdocs Help")
                                                    : webView->GetCurrentTitle());
        event.Skip();
    });
    webView->Bind(wxEVT_WEBVIEW_ERROR, [this](wxWebViewEvent& event) {
        EndBusy();
        event.Skip();
    });
    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, wxID_CLOSE);
    SetAcceleratorTable(wxAcceleratorTable(1, &escape));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    webView->LoadURL("file://" + page);
    Show();
}

HelpWindow::~HelpWindow()
{
    EndBusy();
}

void HelpWindow::EndBusy()
{
    if (busy) {
        busy = false;
        wxEndBusyCursor();
    }
}

} // namespace varek
