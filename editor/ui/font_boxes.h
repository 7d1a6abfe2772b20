#pragma once

#include <wx/panel.h>

class wxComboBox;
class wxCommandEvent;

namespace varek {

class CVarekView;

// The font face (7618) and font size (7619) boxes of the ribbon's Font group. A face or size
// the user picks or types (Enter) is set on the active view's selection once; while the user
// is not in a box, the boxes show the face and size at the selection, as the page last
// reported them.
class FontBoxes : public wxPanel {
public:
    enum { ID_FONT_FACE = 7618, ID_FONT_SIZE = 7619 };

    explicit FontBoxes(wxWindow* parent);

    // Brings the boxes up to date with `view` (null: no view, the boxes are off).
    void Update(CVarekView* view);

    wxComboBox* GetFaceBox() const { return face; }
    wxComboBox* GetSizeBox() const { return size; }

private:
    void OnFace(wxCommandEvent& event);
    void OnSize(wxCommandEvent& event);

    wxComboBox* face = nullptr;
    wxComboBox* size = nullptr;
};

} // namespace varek
