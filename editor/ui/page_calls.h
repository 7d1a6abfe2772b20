// FindPageCallHandler, the handler of a window.external method in the calling view.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/page_calls.h"

namespace varek {

class EditingView;

// The handler of one window.external method in the view whose page called it; the
// arguments are already checked (their count and range) by the window.external object.
using PageCallHandler = void (*)(EditingView& view, const std::vector<std::int32_t>& args);

// The one table of the view's page calls: the handler of `method`, or null when the view does nothing with it. A page callback becomes
// reachable by adding its row in page_calls.cpp.
PageCallHandler FindPageCallHandler(ExternalMethod method);

} // namespace varek
