// The least height of a multi-line text box, measured once from its scroll bar.
#include "core/ui/text_box_height.h"

#include <wx/scrolbar.h>

namespace varek {

int MultiLineBoxLeastHeight(wxWindow& parent)
{
    // The scroll bar's own least length, measured once, and the box's frame around it.
    static const int least = [&parent] {
        auto* probe =
            new wxScrollBar(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
        probe->Hide();
        const int length = probe->GetBestSize().y;
        probe->Destroy();
        return length + 4;
    }();
    return least;
}

} // namespace varek
