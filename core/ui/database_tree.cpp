// The Database Manager's tree of databases and their fields.
#include "core/ui/database_tree.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "core/piece_clipboard.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/tree_moves.h"

namespace varek {

// --- Database Manager

DatabaseTree::DatabaseTree(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style)
    : DragDropTree(parent, id, pos, size, style)
{
    // The callback is looked up when the event comes, so the owner may set or change it after
    // construction. Skip lets other handlers see the event too.
    Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
        if (onSelectionChanged) {
            onSelectionChanged();
        }
        event.Skip();
    });
    // wxWidgets sends this event for activation from the keyboard as well as for a double click,
    // so both reach onDoubleClick.
    Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent& event) {
        if (onDoubleClick) {
            onDoubleClick();
        }
        event.Skip();
    });
}

} // namespace varek
