// HelpWindow, the program's help pages in a window where the desktop has no program for them.
#pragma once

#include <wx/frame.h>

class wxWebView;

namespace varek {

// The program's help pages in a window of its own, where the desktop has no program to show
// them: links between the pages are followed in the window, Escape closes it.
//
//     new HelpWindow(parent, programFolder + "help/guide.html");  // shows itself
//
// The window destroys itself when closed.
class HelpWindow : public wxFrame {
public:
    HelpWindow(wxWindow* parent, const wxString& page);
    ~HelpWindow() override;

    wxWebView* GetWebView() const { return webView; }
    // Pages loaded so far.
    int GetLoadCount() const { return loads; }

private:
    // The busy cursor shown until the first page is in: the web engine's first start takes
    // seconds on a slow computer, and the window would stay blank meanwhile.
    void EndBusy();

    wxWebView* webView = nullptr;
    int loads = 0;
    bool busy = false;
};

} // namespace varek
