// The main window's view-mode tabs: Home, Design and Edit are the ribbon's first three tabs and
// the view modes of the active document, kept one with the other whichever changes first.
#include <wx/ribbon/bar.h>

#include "app/ui/main_frame.h"
#include "editor/document_commands.h"
#include "editor/ui/editing_view.h"

namespace varek {

std::optional<ViewMode> MainFrame::GetSelectedViewMode() const
{
    return ViewModeOfRibbonTab(ribbonTab);
}

void MainFrame::SelectRibbonTab(int tab)
{
    CompleteRibbon();
    if (tab >= 0 && tab <= 2 && ribbon->GetActivePage() != tab) {
        ribbon->SetActivePage(static_cast<size_t>(tab));
    }
    ribbonTab = tab;
    if (const std::optional<ViewMode> mode = ViewModeOfRibbonTab(tab)) {
        SetViewMode(*mode);
    }
    UpdateCommandStates();
}

void MainFrame::OnRibbonPageChanged(wxRibbonBarEvent& event)
{
    int tab = ribbon->GetPageNumber(event.GetPage());
    if (tab != ribbonTab) {
        SelectRibbonTab(tab);
    }
}

void MainFrame::SetViewMode(ViewMode mode)
{
    EditingView* view = GetActiveView();
    if (view == nullptr) {
        return;
    }
    TemplateDocument& doc = *view->GetDocument();
    if (doc.viewMode == mode) {
        return;
    }
    // Leaving Edit takes the user's edits into the document first, whether the tab was picked
    // in this window or in another one whose tab this window follows when it comes to the front.
    if (view->viewMode == ViewMode::Edit && !view->CommitEditedHtml()) {
        // The edits could not be taken (the user was told why): the page stays in Edit with
        // them, and so does the ribbon.
        if (ribbon->GetActivePage() != 2) {
            ribbon->SetActivePage(static_cast<size_t>(2));
        }
        ribbonTab = 2;
        return;
    }
    doc.viewMode = mode;
    view->viewMode = mode;
    if (mode == ViewMode::Edit) {
        SetDirectAccess(0);
        view->RestartEditor();
    } else {
        // Design shows the text's pieces for direct access, Home does not.
        SetDirectAccess(mode == ViewMode::Design ? 1 : 0);
        view->LoadEditor(mode);
    }
}

void MainFrame::SyncViewModeWithRibbon()
{
    EditingView* view = GetActiveView();
    int tab = ribbon->GetActivePage();
    ribbonTab = tab;
    const std::optional<ViewMode> mode = ViewModeOfRibbonTab(tab);
    if (view != nullptr && mode && *mode != view->GetDocument()->viewMode) {
        SetViewMode(*mode);
    }
}

void MainFrame::OnViewActivated(EditingView& /*view*/)
{
    SyncViewModeWithRibbon();
    UpdateCommandStates();
}

} // namespace varek
