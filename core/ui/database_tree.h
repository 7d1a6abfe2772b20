// DatabaseTree, the Database Manager's tree of databases and fields; it takes no drops.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/treectrl.h>

#include "core/ui/drag_drop_tree.h"

namespace varek {

// Database Manager: databases and their fields. It takes no drops.
class DatabaseTree : public DragDropTree {
public:
    static constexpr std::int64_t kDatabaseItem = 0x1323232;
    static constexpr std::int64_t kFieldItem = 0x2323232;

    DatabaseTree(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = kDefaultStyle);

    // The owner's answers to a selection change (reload its records, set its buttons) and to
    // a double click (its OK in the choice modes).
    std::function<void()> onSelectionChanged;
    std::function<void()> onDoubleClick;
};

} // namespace varek
