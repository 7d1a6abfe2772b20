// The ribbon's font face and size boxes, and the face gallery they drop.
#include "editor/ui/font_boxes.h"

#include <algorithm>

#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "core/globals.h"
#include "core/screen_facts.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/ribbon_galleries.h"

namespace varek {

namespace {
// The widest face name the face box makes room for, in pixels at 96 dots per inch.
constexpr int kWidestFaceText = 130;
} // namespace

// The face box's drop-down: the font face gallery, 290 by 508 pixels, rows 26 high.
class FaceGalleryPopup : public wxComboPopup {
public:
    explicit FaceGalleryPopup(std::function<void(const wxString&)> chosen)
        : chosen(std::move(chosen))
    {
    }

    bool Create(wxWindow* parent) override
    {
        AddFontFaceItems(items);
        gallery = new GalleryControl(parent, kCmdFontFaceGallery, items, wxSize(290, 508));
        gallery->isChecked = [this](const GalleryItem& item) { return item.caption == value; };
        gallery->onItemChosen = [this](GalleryItem& item) {
            value = item.caption;
            Dismiss();
            GetComboCtrl()->SetValue(value);
            chosen(value);
        };
        return true;
    }
    wxWindow* GetControl() override { return gallery; }
    void SetStringValue(const wxString& text) override { value = text; }
    wxString GetStringValue() const override { return value; }
    void OnPopup() override
    {
        // The current face in view, under the recently used ones.
        for (size_t i = 0; i < items.GetCount(); ++i) {
            const GalleryItem& item = items.GetAt(i);
            if (!item.IsLabel() && item.caption == value && i > 4) {
                gallery->ScrollToItem(i);
                break;
            }
        }
        gallery->Refresh();
    }
    wxSize GetAdjustedSize(int, int, int maxHeight) override
    {
        return wxSize(290, std::min(508, maxHeight));
    }

    GalleryControl* GetGallery() const { return gallery; }

private:
    std::function<void(const wxString&)> chosen;
    GalleryItems items{wxSize(270, 26)};
    GalleryControl* gallery = nullptr;
    wxString value;
};

FontBoxes::FontBoxes(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    face = new wxComboCtrl(this, kCmdFontFace, wxString(), wxDefaultPosition, wxDefaultSize,
                           wxTE_PROCESS_ENTER);
    facePopup = new FaceGalleryPopup([this](const wxString& name) { ChooseFace(name); });
    face->SetPopupControl(facePopup);
    // Wide enough for the common faces of documents and the installed ones, so that the face
    // at the caret shows whole; a longer name scrolls, as the Font group must stay unfolded
    // in a window as wide as a common screen.
    int widest = face->GetTextExtent("Times New Roman").x;
    for (const wxString& name : GetScreen().InstalledFontFaces()) {
        widest = std::max(widest, face->GetTextExtent(name).x);
    }
    widest = std::min(widest, FromDIP(kWidestFaceText));
    // Beside the name: the text box's padding, which the theme gives as much on each side as
    // above and below the line, and the drop-down button (the box is not laid out yet: its
    // parts have no sizes of their own).
    wxTextCtrl* text = face->GetTextCtrl();
    const int padding = 2 * (text->GetBestSize().y - text->GetCharHeight());
    const int button =
        std::max(face->GetBestSize().x - text->GetBestSize().x, face->GetBestSize().y * 2 / 3);
    face->SetInitialSize(wxSize(std::max(face->GetBestSize().x, widest + padding + button), -1));
    wxArrayString sizes;
    for (int points : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32}) {
        sizes.Add(wxString::Format("%d", points));
    }
    // The box's own best width holds its longest entry and its arrow.
    size = new wxComboBox(this, kCmdFontSize, wxString(), wxDefaultPosition, wxDefaultSize, sizes,
                          wxTE_PROCESS_ENTER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(face, 0, wxALL, 2);
    sizer->Add(size, 0, wxALL, 2);
    SetSizerAndFit(sizer);
    face->Bind(wxEVT_TEXT_ENTER, &FontBoxes::OnFace, this);
    size->Bind(wxEVT_COMBOBOX, &FontBoxes::OnSize, this);
    size->Bind(wxEVT_TEXT_ENTER, &FontBoxes::OnSize, this);
}

void FontBoxes::OnFace(wxCommandEvent& /*event*/)
{
    ChooseFace(face->GetValue());
}

void FontBoxes::ChooseFace(const wxString& name)
{
    if (g_ActiveView != nullptr) {
        g_ActiveView->GetController().SetFontFace(name);
    }
}

GalleryControl* FontBoxes::GetFaceGallery() const
{
    return facePopup->GetGallery();
}

void FontBoxes::OnSize(wxCommandEvent& /*event*/)
{
    if (g_ActiveView != nullptr) {
        g_ActiveView->GetController().SetFontSize(size->GetValue());
    }
}

void FontBoxes::Update(EditingView* view)
{
    const bool on = view != nullptr && view->viewMode == ViewMode::Edit;
    face->Enable(on);
    size->Enable(on);
    if (!on) {
        return;
    }
    // The user's typing is not overwritten.
    wxWindow* focus = wxWindow::FindFocus();
    const PageStatus& status = view->GetController().GetPageStatus();
    const bool inFace = focus != nullptr && (focus == face || focus->GetParent() == face);
    if (!inFace && face->GetValue() != status.fontFace) {
        face->ChangeValue(status.fontFace);
    }
    if (std::optional<wxString> text = FontSizeText(status.fontSize)) {
        if (focus != size && size->GetValue() != *text) {
            size->ChangeValue(*text);
        }
    }
}

} // namespace varek
