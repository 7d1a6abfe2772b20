// The items of the ribbon's galleries and their command numbers.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "core/command_numbers.h"
#include "editor/ribbon_colors.h"

class wxDC;

namespace varek {

class GalleryControl;

// One item of a gallery. A zero size takes the size its collection gives every item.
class GalleryItem {
public:
    GalleryItem(int id, const wxString& caption) : id(id), caption(caption), tooltip(caption) {}
    virtual ~GalleryItem() = default;

    // A heading row across the gallery; it is never chosen.
    virtual bool IsLabel() const { return false; }
    // `selected`: under the pointer; `pressed`: the mouse button is down on it; `checked`: the
    // current choice.
    virtual void Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled,
                      bool selected, bool pressed, bool checked);

    int id;
    wxString caption;
    wxString tooltip;
    wxSize size;
};

class GalleryLabel : public GalleryItem {
public:
    explicit GalleryLabel(const wxString& caption) : GalleryItem(-1, caption) {}
    bool IsLabel() const override { return true; }
    void Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled, bool selected,
              bool pressed, bool checked) override;
};

// A paragraph style set: drawn as a menu entry with a check mark.
class StyleSetItem : public GalleryItem {
public:
    using GalleryItem::GalleryItem;
    void Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled, bool selected,
              bool pressed, bool checked) override;
};

// A theme colour set (id 0 to 7): its eight colours as squares, then its name.
class ThemeColorsItem : public GalleryItem {
public:
    using GalleryItem::GalleryItem;
    void Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled, bool selected,
              bool pressed, bool checked) override;
};

// A theme font set (id 0 to 7): a sample box and the heading and body face names.
class ThemeFontsItem : public GalleryItem {
public:
    using GalleryItem::GalleryItem;
    void Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled, bool selected,
              bool pressed, bool checked) override;
};

// One colour of a colour gallery. Without a caption the cell keeps the gallery's item size;
// with one it is 17 pixels wide and 17 high less 2 for each edge flag that is clear, so that
// rows without the gap join into blocks.
class FontColorItem : public GalleryItem {
public:
    // Both edge flags set; no tooltip.
    explicit FontColorItem(RgbColor color);
    FontColorItem(RgbColor color, const wxString& caption, bool top, bool bottom);
    void Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled, bool selected,
              bool pressed, bool checked) override;

    RgbColor color;
    bool top = true;
    bool bottom = true;
};

// A font face, drawn in itself.
class FontFaceItem : public GalleryItem {
public:
    explicit FontFaceItem(const wxString& face) : GalleryItem(kCmdFontFaceGallery, face) {}
    void Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled, bool selected,
              bool pressed, bool checked) override;
    // The font the item is drawn in (15 pt of its face).
    wxFont GetSampleFont() const;
};

// The face every gallery and its drop-down are drawn on.
wxColour GalleryFace();

} // namespace varek
