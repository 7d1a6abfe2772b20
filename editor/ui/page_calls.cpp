#include "editor/ui/page_calls.h"

#include "editor/ui/varek_view.h"

namespace varek {

namespace {

struct PageCallRow {
    int method;
    PageCallHandler handler;
};

// One row per page callback of the view. Methods 4, 8, 10, 12 and unknown names never reach
// the view; the first row only keeps the table from being empty.
const PageCallRow kPageCalls[] = {
    {kExternalUnknown, nullptr},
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
