// FoldedGroupWatch, which looks after the drop-down of a folded ribbon group.
#pragma once

#include <wx/eventfilter.h>
#include <wx/longlong.h>
#include <wx/ribbon/panel.h>
#include <wx/weakref.h>

class wxRibbonBar;
class wxWindow;

namespace varek {

// Looks after the drop-down of a folded ribbon group: keeps it above the main window with the
// keyboard focus, and closes it once the user turns elsewhere (a click or the focus outside
// it, the main window resized, moved or activated again, another tab). The toolkit makes it a
// window that belongs to nothing and closes it only when it loses the focus, which a window
// manager need not have given it: a click in the main window then hid it behind, still holding
// the group's buttons, so that the group unfolded blank when the window grew and its next
// click only closed the hidden drop-down. Watches while it lives.
class FoldedGroupWatch : public wxEventFilter {
public:
    explicit FoldedGroupWatch(wxRibbonBar& ribbon);
    ~FoldedGroupWatch() override;
    FoldedGroupWatch(const FoldedGroupWatch&) = delete;
    FoldedGroupWatch& operator=(const FoldedGroupWatch&) = delete;

    int FilterEvent(wxEvent& event) override;

private:
    // The folded group whose drop-down is open; null when none is.
    wxRibbonPanel* OpenGroup() const;
    // Whether `window` is the open drop-down, lies inside it or hangs from it (a popup of one
    // of its buttons), or is the folded group itself, whose own click opens and closes it.
    static bool BelongsTo(wxWindow* window, wxRibbonPanel& group);

    wxRibbonBar& ribbon;
    // The group whose drop-down this watch closed last, and when.
    wxWeakRef<wxRibbonPanel> closedGroup;
    wxLongLong closedAt = 0;
    static constexpr int kSameClick = 400; // milliseconds
};

} // namespace varek
