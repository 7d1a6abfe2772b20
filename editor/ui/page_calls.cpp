// The editing view's handlers of the window.external methods its pages call.
#include "editor/ui/page_calls.h"

#include <deque>

#include <wx/app.h>
#include <wx/aui/tabmdi.h>
#include <wx/weakref.h>

#include "core/program_dialogs.h"
#include "core/program_settings.h"
#include "core/ui/open_dialogs.h"
#include "core/ui/window_placement.h"
#include "editor/document_commands.h"
#include "editor/option_switches.h"
#include "editor/page_renderer.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/header_footer_dialog.h"
#include "editor/ui/structure_editor_dialog.h"
#include "render/print_preview.h"

namespace varek {

namespace {

struct PageCallRow {
    ExternalMethod method;
    PageCallHandler handler;
};

// One row per page callback of the view. IgnoredRecordCall, Address, NewPrintMy, CountNewPage
// and unknown names have none; the header, footer and page measures of the print preview are
// served by the preview itself.

// A click on a section heading, group caption or item of the design page opens the structure
// editor at it; OK shows the changed text.
void OpenStructureEditorAtClick(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.size() != 3) {
        return;
    }
    TemplateDocument* doc = view.GetDocument();
    const std::optional<StructureEditorTarget> target = StructureEditorTargetOfClick(
        args[0], args[1], args[2], doc->templateType, GetOptionSwitches().GetDirectTextAccess(),
        doc->registerRecordId);
    if (!target) {
        return;
    }
    // Owned by the view either way: a modal editor without an owner can end up behind the
    // main window, which then looks frozen.
    if (StructureEditorDialog::Run(&view, doc, static_cast<PieceCode>(target->code), false) ==
        wxID_OK) {
        view.TemplateChanged();
    }
}

// Cards and stored documents are reached from the page that lists them: a register's own
// page, whose records are those of the register it names. A document's page (a template named
// like a register among them) and a stored document's reach none.
bool ListsItsRegister(EditingView& view)
{
    const TemplateDocument* doc = view.GetDocument();
    return IsRegisterLike(doc->templateType) && doc->registerRecordId == 0 &&
           view.GetController().ShowsRegisterPage();
}

// The rows below take their arguments only in the count the method has; the window.external
// object checks it too, but a row must never read past what it was given.
void OpenRecordCard(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.size() == 1 && ListsItsRegister(view)) {
        view.OpenRecordCard(args[0]);
    }
}

void OpenRecordDocument(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.size() == 1 && ListsItsRegister(view)) {
        view.OpenRecordDocument(args[0]);
    }
}

// The column clicked is not looked at: every heading opens the same list.
void OpenFieldList(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.size() == 1) {
        view.OpenFieldList();
    }
}

void RunMasterOnLoad(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.empty()) {
        view.RunMasterOnLoad();
    }
}

// Calls are one-way: the text has no one to go back to, but the counter still counts.
void TextRefresh(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.empty()) {
        view.GetDocument();
        static_cast<void>(NextTextRefresh());
    }
}

void NewPageSetup(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.empty() && !IsAnyDialogOpen()) {
        static_cast<void>(view.NewPageSetup());
    }
}

void SetHeaderAndFooter(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.empty() && !IsAnyDialogOpen()) {
        static_cast<void>(view.SetHeaderAndFooter());
    }
}

void ReopenHtml(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.empty()) {
        static_cast<void>(view.ReopenHTML());
    }
}

void PutZoomNumber(EditingView& view, const std::vector<std::int32_t>& args)
{
    if (args.size() == 1 && IsPreviewZoom(args[0])) {
        view.PutZoomNumber(args[0]);
    }
}

const PageCallRow kPageCalls[] = {
    {ExternalMethod::DesignPageClick, &OpenStructureEditorAtClick},
    {ExternalMethod::OpenRecordCard, &OpenRecordCard},
    {ExternalMethod::OpenRecordDocument, &OpenRecordDocument},
    {ExternalMethod::OpenFieldList, &OpenFieldList},
    {ExternalMethod::RunMasterOnLoad, &RunMasterOnLoad},
    {ExternalMethod::TextRefresh, &TextRefresh},
    {ExternalMethod::NewPageSetup, &NewPageSetup},
    {ExternalMethod::SetHeaderAndFooter, &SetHeaderAndFooter},
    {ExternalMethod::ReopenHtml, &ReopenHtml},
    {ExternalMethod::PutZoomNumber, &PutZoomNumber},
};

} // namespace

PageCallHandler FindPageCallHandler(ExternalMethod method)
{
    for (const PageCallRow& row : kPageCalls) {
        if (row.method == method) {
            return row.handler;
        }
    }
    return nullptr;
}

// --- the view's page callbacks

bool EditingView::OpenFieldList()
{
    TemplateDocument* doc = GetDocument();
    // Only a register has a field list; the card flags it sets mean nothing elsewhere.
    if (!IsRegisterLike(doc->templateType) || !GetDialogs().RunFieldList(*doc, PlaceOver(this))) {
        return false;
    }
    TemplateChanged();
    return true;
}

void EditingView::RunMasterOnLoad()
{
    TemplateDocument* doc = GetDocument();
    // A template without an interview has nothing to ask when it opens.
    if (TakeRunOnLoad(doc->runInterviewOnLoad, GetOptionSwitches().GetOptionSwitch(kCmdRunDialog),
                      doc->templateType) &&
        doc->body.interview.GetCount() > 0) {
        RunInterviewInTurn();
    }
}

namespace {

// The windows whose interviews wait for the one on screen.
std::deque<wxWeakRef<EditingView>>& WaitingInterviews()
{
    static std::deque<wxWeakRef<EditingView>> waiting;
    return waiting;
}
bool g_interviewOnScreen = false;

} // namespace

void EditingView::RunInterviewInTurn()
{
    if (g_interviewOnScreen) {
        WaitingInterviews().emplace_back(this);
        return;
    }
    g_interviewOnScreen = true;
    if (auto* frame = dynamic_cast<wxAuiMDIChildFrame*>(GetParent())) {
        frame->Activate();
    }
    OnInterview();
    g_interviewOnScreen = false;
    auto& waiting = WaitingInterviews();
    while (!waiting.empty()) {
        wxWeakRef<EditingView> next = waiting.front();
        waiting.pop_front();
        if (next) {
            wxTheApp->CallAfter([next] {
                if (next) {
                    next->RunInterviewInTurn();
                }
            });
            break;
        }
    }
}

int EditingView::SetHeaderAndFooter()
{
    HeaderFooterDialog dialog(this, *GetDocument());
    dialog.ShowModal();
    return 1;
}

wxString EditingView::ReopenHTML()
{
    GetDocument();
    OptionSwitches& switches = GetOptionSwitches();
    // The preview shows the document as printed: no direct-access marks in it.
    const DirectAccessState state = switches.GetDirectAccessState();
    switches.SetDirectAccessState(DirectAccessState::Off);
    wxString text = PrintedPageHtml();
    switches.SetDirectAccessState(state);
    return text;
}

void EditingView::PutZoomNumber(std::int32_t zoom)
{
    GetDocument();
    ProgramSettings().SetDword("ZoomNumber", static_cast<std::uint32_t>(zoom));
}

} // namespace varek
