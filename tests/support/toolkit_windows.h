// The toolkit's own top-level windows (tooltips, the web engine's dialogs), which are no
// windows of the program's and so are found through the toolkit.
#pragma once

#include <dlfcn.h>

#include <vector>

#include <gtest/gtest.h>

namespace varek::testing {

struct ToolkitWindow {
    bool mapped = false;
    int typeHint = 0; // GdkWindowTypeHint
};

// The toolkit's top-level windows now; none, after a test failure, when the toolkit's window
// list cannot be read.
inline std::vector<ToolkitWindow> ToolkitWindows()
{
    struct GListNode {
        void* data;
        GListNode* next;
        GListNode* prev;
    };
    using ListToplevels = GListNode* (*)();
    using WidgetFlag = int (*)(void*);
    using FreeList = void (*)(GListNode*);
    auto listToplevels =
        reinterpret_cast<ListToplevels>(::dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    auto isMapped = reinterpret_cast<WidgetFlag>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    auto typeHint = reinterpret_cast<WidgetFlag>(::dlsym(RTLD_DEFAULT, "gtk_window_get_type_hint"));
    auto freeList = reinterpret_cast<FreeList>(::dlsym(RTLD_DEFAULT, "g_list_free"));
    if (listToplevels == nullptr || isMapped == nullptr || typeHint == nullptr ||
        freeList == nullptr) {
        ADD_FAILURE() << "the toolkit's window list cannot be read";
        return {};
    }
    std::vector<ToolkitWindow> found;
    GListNode* windows = listToplevels();
    for (GListNode* node = windows; node != nullptr; node = node->next) {
        found.push_back({isMapped(node->data) != 0, typeHint(node->data)});
    }
    freeList(windows);
    return found;
}

} // namespace varek::testing
