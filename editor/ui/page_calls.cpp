#include "editor/ui/page_calls.h"

#include "editor/document_commands.h"
#include "editor/ui/tree_punkt.h"
#include "editor/ui/varek_view.h"
#include "editor/view_host.h"

namespace varek {

namespace {

struct PageCallRow {
    int method;
    PageCallHandler handler;
};

// One row per page callback of the view. Methods 4, 8, 10, 12 and unknown names never reach
// the view; the first row only keeps the table from being empty.
// A click on a section heading, group caption or item of the design page opens the structure
// editor at it; OK shows the changed text.
void Bing(CVarekView& view, const std::vector<std::int32_t>& args)
{
    if (args.size() != 3) {
        return;
    }
    CVarekDoc* doc = view.GetDocument();
    const std::optional<BingTarget> target =
        DecideBing(args[0], args[1], args[2], doc->templateType,
                   GetViewHost().GetDirectTextAccess(), doc->registerBookId);
    if (!target) {
        return;
    }
    // Owned by the view either way: a modal editor without an owner can end up behind the
    // main window, which then looks frozen.
    CTreePunkt editor(&view);
    editor.Prepare(doc, static_cast<PieceCode>(target->code), false);
    if (editor.ShowModal() != wxID_OK) {
        return;
    }
    view.RefreshEditorContent(0);
    doc->SetModifiedFlag(true);
    doc->SaveTempCopy();
}

const PageCallRow kPageCalls[] = {
    {kExternalBing, &Bing},
};

} // namespace

PageCallHandler FindPageCallHandler(int method)
{
    for (const PageCallRow& row : kPageCalls) {
        if (row.method == method) {
            return row.handler;
        }
    }
    return nullptr;
}

} // namespace varek
