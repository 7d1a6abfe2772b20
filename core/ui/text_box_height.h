// The least height of a multi-line text box in which its vertical scroll bar fits.
#pragma once

class wxWindow;

namespace varek {

// The least height of a multi-line text box in which the toolkit can lay out the box's
// vertical scroll bar: a lower box complains on the terminal each time its lines overflow.
int MultiLineBoxLeastHeight(wxWindow& parent);

} // namespace varek
