// DocumentWindow, the window of one document in the tabbed workspace.
#pragma once

#include <memory>

#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>

namespace varek {

class TemplateDocument;
class EditingView;

// The window of one document in the tabbed workspace: it owns the document and shows its
// view. Closing it runs the document's close path, which may keep it open.
class DocumentWindow : public wxAuiMDIChildFrame {
public:
    // Takes ownership of `doc`; the tab is titled with the document's title.
    DocumentWindow(wxAuiMDIParentFrame* parent, std::unique_ptr<TemplateDocument> doc);
    ~DocumentWindow() override;

    TemplateDocument& GetDocument() const { return *doc; }
    EditingView& GetView() const { return *view; }
    // False while the window is still being made.
    bool HasView() const { return view != nullptr; }

    // Runs the document's close path; false when it refused (the user cancelled, or a save
    // failed).
    bool CloseDocument();

#ifdef __WXGTK__
    // A page of the workspace is a plain child window, though its class is a frame's: the
    // toolkit's window-of-its-own set-up (decorations, the resize grip) would be asked of a
    // widget that is no window, and the toolkit complains on every open.
    void GTKHandleRealized() override
    {
        wxWindow::GTKHandleRealized();
    }
#endif

private:
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

    std::unique_ptr<TemplateDocument> doc;
    EditingView* view = nullptr;
    bool documentClosed = false;
};

} // namespace varek
