// GalleryItems, GalleryControl and GalleryPopup, the ribbon's galleries.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/popupwin.h>
#include <wx/scrolwin.h>

#include "editor/ui/gallery_item.h"

class wxSizer;
class wxStaticText;

namespace varek {

// The items of one gallery, owned, with the size every item takes unless it has its own.
class GalleryItems {
public:
    explicit GalleryItems(wxSize itemSize = wxSize(20, 20)) : itemSize(itemSize) {}

    GalleryItem& Add(std::unique_ptr<GalleryItem> item);
    GalleryItem& Insert(size_t position, std::unique_ptr<GalleryItem> item);
    GalleryItem& AddLabel(const wxString& caption);
    void Clear() { items.clear(); }
    size_t GetCount() const { return items.size(); }
    GalleryItem& GetAt(size_t index) const { return *items[index]; }
    wxSize SizeOf(const GalleryItem& item) const;

    wxSize itemSize;

private:
    std::vector<std::unique_ptr<GalleryItem>> items;
};

// The 60 cells of the font colour grid of theme colour set `set`, row by row.
void AddThemeColorItems(GalleryItems& items, int set);
// The ten standard colours, named.
void AddStandardColorItems(GalleryItems& items);
// The fifteen highlight colours.
void AddHighlightColorItems(GalleryItems& items);
// The headings "Recently Used Fonts" and "All Fonts" with the installed faces under them (the
// faces are read once per run).
void AddFontFaceItems(GalleryItems& items);
void AddFontFaceItems(GalleryItems& items, const std::vector<wxString>& installed);
// The eight theme colour sets and the eight theme font sets.
void AddThemeColorSetItems(GalleryItems& items);
void AddThemeFontSetItems(GalleryItems& items);
// The name of theme colour set `set` and the heading and body faces of theme font set `set`.
wxString ThemeColorSetName(int set);
wxString ThemeHeadingFace(int set);
wxString ThemeBodyFace(int set);

// A window that shows a collection: items flow left to right and wrap at the window's width,
// a heading takes a row of its own, and the list scrolls when it is taller than the window.
// The item under the pointer is the selected one; a click on an item chooses it.
class GalleryControl : public wxScrolledCanvas {
public:
    // `items` is borrowed and must outlive the window.
    GalleryControl(wxWindow* parent, int id, GalleryItems& items, const wxSize& size);

    GalleryItems& GetItems() const { return items; }
    // Lays the items out again after the collection changed.
    void Reload();
    // Makes the window as high as its items, up to `maxHeight`.
    void FitHeight(int maxHeight);
    // The item's rectangle in the gallery's own (unscrolled) coordinates.
    wxRect GetItemRect(size_t index) const;
    // The item at a point of the window's client area, or -1.
    int HitTest(const wxPoint& clientPoint) const;
    // The selected (highlighted) item, -1 for none.
    int GetSelectedItem() const { return selected; }
    // True while the pointer is outside the items.
    bool IsSelectionHidden() const { return selectionHidden; }
    // Highlights item `index` as the pointer does (-1: the pointer has left).
    void SetSelectedItem(int index);
    // Chooses item `index` as a click does.
    void ChooseItem(size_t index);
    // Scrolls so that item `index` is in view.
    void ScrollToItem(size_t index);

    // Which items are the current choice.
    std::function<bool(const GalleryItem&)> isChecked;
    // A click on an item that is not a heading.
    std::function<void(GalleryItem&)> onItemChosen;

protected:
    // The selected item changed.
    virtual void OnSelectedItemChanged() {}

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    GalleryItems& items;
    std::vector<wxRect> rects;
    int contentHeight = 0;
    int selected = -1;
    int pressed = -1;
    bool selectionHidden = true;
};

// A drop-down holding one gallery, opened under a ribbon control; it closes when an item is
// chosen, the user clicks elsewhere or presses Escape.
class GalleryPopup : public wxPopupTransientWindow {
public:
    explicit GalleryPopup(wxWindow* parent);

    // Adds a window made with this popup as its parent; windows stack top to bottom.
    void AddWindow(wxWindow* window);
    // The gallery whose choice closes the popup and then runs `chosen`.
    void SetGallery(GalleryControl* control);
    GalleryControl* GetGallery() const { return gallery; }
    // Shows the popup with its top-left corner at `screenPoint`.
    void ShowAt(const wxPoint& screenPoint);
    // Closes the popup as a click elsewhere does (`closed` runs).
    void Close();

    std::function<void(GalleryItem&)> chosen;
    // Run once the popup has closed.
    std::function<void()> closed;

protected:
    void OnDismiss() override;

private:
    GalleryControl* gallery = nullptr;
};

} // namespace varek
