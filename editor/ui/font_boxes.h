// FontBoxes, the font face and size boxes of the ribbon's Font group.
#pragma once

#include <wx/panel.h>

class wxComboBox;
class wxComboCtrl;
class wxCommandEvent;

namespace varek {

class EditingView;
class FaceGalleryPopup;
class GalleryControl;

// The font face (kCmdFontFace) and font size (kCmdFontSize) boxes of the ribbon's Font group. The
// face box drops the font face gallery (each installed face drawn in itself). A face or size the
// user picks or types (Enter) is set on the active view's selection once; while the user is not in
// a box, the boxes show the face and size at the selection, as the page last reported them.
class FontBoxes : public wxPanel {
public:
    explicit FontBoxes(wxWindow* parent);

    // Brings the boxes up to date with `view` (null: no view, the boxes are off).
    void Update(EditingView* view);

    wxComboCtrl* GetFaceBox() const { return face; }
    // The face gallery of the face box's drop-down (null until it first drops down).
    GalleryControl* GetFaceGallery() const;
    wxComboBox* GetSizeBox() const { return size; }

private:
    void OnFace(wxCommandEvent& event);
    void OnSize(wxCommandEvent& event);

    void ChooseFace(const wxString& name);

    wxComboCtrl* face = nullptr;
    FaceGalleryPopup* facePopup = nullptr;
    wxComboBox* size = nullptr;
};

} // namespace varek
