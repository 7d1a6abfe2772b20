// The ribbon's galleries: their items, sizes and popups for colours, faces and style sets.
#include "editor/ui/ribbon_galleries.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/fontenum.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "core/globals.h"
#include "core/screen_facts.h"

namespace varek {

namespace {

// Indexed by set number, like kThemeFontTable below; both need kThemeColorSets rows.
const char* const kThemeColorSetNames[kThemeColorSets] = {
    "Classic", "Greyscale", "Lavender", "Ember", "Slate", "Harbour", "Sage", "Coral"};

struct ThemeFonts {
    const char* heading;
    const char* body;
};
const ThemeFonts kThemeFontTable[kThemeColorSets] = {
    {"Cambria", "Calibri"}, {"Arial", "Times New Roman"},           {"Verdana", "Verdana"},
    {"Georgia", "Georgia"}, {"Eras Medium ITC", "Eras Medium ITC"}, {"Constantia", "Constantia"},
    {"Corbel", "Corbel"},   {"Franklin Gothic Book", "Perpetua"},
};

// An unknown set becomes the first one, not the nearest: with eight sets, both -1 and 8 give 0.
int ClampSet(int set)
{
    return set >= 0 && set < kThemeColorSets ? set : 0;
}

// The installed families, read once per run: the start-up's list, else the toolkit's.
const std::vector<wxString>& InstalledFaces()
{
    // The lambda runs on the first call only, so a font installed later doesn't appear until the
    // next run.
    static const std::vector<wxString> faces = [] {
        std::vector<wxString> installed = GetScreen().InstalledFontFaces();
        if (!installed.empty()) {
            return installed;
        }
        wxArrayString names = wxFontEnumerator::GetFacenames();
        names.Sort();
        return std::vector<wxString>(names.begin(), names.end());
    }();
    return faces;
}

} // namespace

// --- collections

GalleryItem& GalleryItems::Add(std::unique_ptr<GalleryItem> item)
{
    // Each item is its own heap object, so the returned reference stays good when the vector
    // grows, until the item is cleared.
    items.push_back(std::move(item));
    return *items.back();
}

GalleryItem& GalleryItems::Insert(size_t position, std::unique_ptr<GalleryItem> item)
{
    // A position past the end appends instead of failing.
    position = std::min(position, items.size());
    return **items.insert(items.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
}

GalleryItem& GalleryItems::AddLabel(const wxString& caption)
{
    GalleryItem& label = Add(std::make_unique<GalleryLabel>(caption));
    // A width of 0 means "none of its own"; the layout gives a heading the full row anyway and
    // uses only the height.
    label.size = wxSize(0, 20);
    return label;
}

// Width and height fall back separately: an item of 0 by 30 in a gallery of 20 by 20 comes out as
// 20 by 30.
wxSize GalleryItems::SizeOf(const GalleryItem& item) const
{
    return wxSize(item.size.x > 0 ? item.size.x : itemSize.x,
                  item.size.y > 0 ? item.size.y : itemSize.y);
}

void AddThemeColorItems(GalleryItems& items, int set)
{
    for (const ColorCell& cell : ThemeColorGrid(set)) {
        items.Add(std::make_unique<FontColorItem>(cell.color, cell.caption, cell.top, cell.bottom));
    }
}

void AddStandardColorItems(GalleryItems& items)
{
    for (const ColorCell& cell : StandardColorCells()) {
        items.Add(std::make_unique<FontColorItem>(cell.color, cell.caption, cell.top, cell.bottom));
    }
}

void AddHighlightColorItems(GalleryItems& items)
{
    for (const ColorCell& cell : HighlightColorCells()) {
        items.Add(std::make_unique<FontColorItem>(cell.color));
    }
}

void AddFontFaceItems(GalleryItems& items)
{
    AddFontFaceItems(items, InstalledFaces());
}

void AddFontFaceItems(GalleryItems& items, const std::vector<wxString>& installed)
{
    // The gallery may already hold items, so positions count from here.
    const size_t first = items.GetCount();
    items.AddLabel("Recently Used Fonts");
    items.AddLabel("All Fonts");
    const FontFaceList list = BuildFontFaceList(installed);
    // Recent faces go in between the two headings, each pushing "All Fonts" down. From an empty
    // gallery with two recent faces, they land at 1 and 2 and "All Fonts" ends at 3; the full list
    // is then appended after it.
    size_t at = first + 1;
    for (const wxString& face : list.recent) {
        items.Insert(at++, std::make_unique<FontFaceItem>(face));
    }
    for (const wxString& face : list.all) {
        items.Add(std::make_unique<FontFaceItem>(face));
    }
}

wxString ThemeColorSetName(int set)
{
    return kThemeColorSetNames[ClampSet(set)];
}

wxString ThemeHeadingFace(int set)
{
    return kThemeFontTable[ClampSet(set)].heading;
}

wxString ThemeBodyFace(int set)
{
    return kThemeFontTable[ClampSet(set)].body;
}

void AddThemeColorSetItems(GalleryItems& items)
{
    for (int set = 0; set < kThemeColorSets; ++set) {
        items.Add(std::make_unique<ThemeColorsItem>(set, ThemeColorSetName(set)));
    }
}

void AddThemeFontSetItems(GalleryItems& items)
{
    for (int set = 0; set < kThemeColorSets; ++set) {
        items.Add(std::make_unique<ThemeFontsItem>(set, ThemeHeadingFace(set) + ", " +
                                                            ThemeBodyFace(set)));
    }
}

// --- the gallery window

GalleryControl::GalleryControl(wxWindow* parent, int id, GalleryItems& items, const wxSize& size)
    : wxScrolledCanvas(parent, id, wxDefaultPosition, size, wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      items(items)
{
    // The buffered paint DC needs this style, as OnPaint draws the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // No horizontal scrolling; vertical steps are 8 pixels, the unit ScrollToItem divides by.
    SetScrollRate(0, 8);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &GalleryControl::OnPaint, this);
    Bind(wxEVT_MOTION, &GalleryControl::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &GalleryControl::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &GalleryControl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &GalleryControl::OnLeftUp, this);
    Bind(wxEVT_SIZE, &GalleryControl::OnSize, this);
    Reload();
}

// Rebuilds `rects` with one entry per item, in the same order. Painting and hit testing use a
// rectangle's index to fetch its item, so this must run after every change to the collection,
// before either of them does.
void GalleryControl::Reload()
{
    rects.clear();
    const int margin = 2;
    // The width the items may take: the window's less a scroll bar's when the list is tall.
    int width = GetClientSize().x;
    // A window not yet laid out may have no client width; its minimum width stands in.
    if (width <= 0) {
        width = GetMinSize().x;
    }
    width -= 2 * margin;
    int x = margin;
    int y = margin;
    int rowHeight = 0;
    for (size_t i = 0; i < items.GetCount(); ++i) {
        const GalleryItem& item = items.GetAt(i);
        wxSize size = items.SizeOf(item);
        if (item.IsLabel()) {
            // A heading closes a row that has items in it before taking its own.
            if (x > margin) {
                y += rowHeight;
            }
            rects.emplace_back(margin, y, width, size.y);
            y += size.y;
            x = margin;
            rowHeight = 0;
            continue;
        }
        // An item wider than the gallery is narrowed to one full row.
        size.x = std::min(size.x, width);
        // With a client width of 104, `width` is 100 and items of 20 start at 2, 22, 42, 62 and
        // 82; the next would end at 122, past 102, and wraps. The first test keeps a row from
        // being left empty.
        if (x > margin && x + size.x > margin + width) {
            y += rowHeight;
            x = margin;
            rowHeight = 0;
        }
        rects.emplace_back(x, y, size.x, size.y);
        x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    // Adds the last row, which no wrap has closed; after a heading `rowHeight` is 0.
    contentHeight = y + rowHeight + margin;
    SetVirtualSize(GetClientSize().x, contentHeight);
    if (selected >= static_cast<int>(items.GetCount())) {
        selected = -1;
    }
    // Indexes may now mean other items, so a press begun before the reload can't choose one.
    pressed = -1;
    Refresh();
}

void GalleryControl::FitHeight(int maxHeight)
{
    // `contentHeight` comes from the last layout, so Reload must have run on the current items
    // first.
    const wxSize size(GetMinSize().x, std::min(maxHeight, contentHeight));
    SetMinSize(size);
    SetSize(size);
    Reload();
}

wxRect GalleryControl::GetItemRect(size_t index) const
{
    return index < rects.size() ? rects[index] : wxRect();
}

int GalleryControl::HitTest(const wxPoint& clientPoint) const
{
    // The rectangles are in unscrolled coordinates, so the scroll offset is added to the pointer's
    // position first.
    const wxPoint point = CalcUnscrolledPosition(clientPoint);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].Contains(point) && !items.GetAt(i).IsLabel()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GalleryControl::SetSelectedItem(int index)
{
    const bool hidden = index < 0;
    // Reload can reset `selected` to -1 while `selectionHidden` is still false; comparing both
    // lets the following -1 through, so the change is still announced.
    if (index == selected && hidden == selectionHidden) {
        return;
    }
    selected = index;
    selectionHidden = hidden;
    // `index` isn't checked against the count here; callers must pass -1 or a valid index.
    const wxString tip = index >= 0 ? items.GetAt(static_cast<size_t>(index)).tooltip : wxString();
    if (tip.empty()) {
        UnsetToolTip();
    } else if (GetToolTipText() != tip) {
        SetToolTip(tip);
    }
    Refresh();
    OnSelectedItemChanged();
}

void GalleryControl::ChooseItem(size_t index)
{
    if (index >= items.GetCount() || items.GetAt(index).IsLabel()) {
        return;
    }
    if (onItemChosen) {
        onItemChosen(items.GetAt(index));
    }
}

void GalleryControl::ScrollToItem(size_t index)
{
    if (index >= rects.size()) {
        return;
    }
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY > 0) {
        // Scroll counts in units: a top at 162 gives 162 / 8 = 20, so the view starts at 160, just
        // above the item. The -1 leaves the horizontal position alone.
        Scroll(-1, rects[index].y / unitY);
    }
}

void GalleryControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Shifts the origin by the scroll offset, so the rectangles can be drawn as stored.
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(GalleryFace()));
    dc.Clear();
    const bool enabled = IsThisEnabled();
    for (size_t i = 0; i < rects.size(); ++i) {
        GalleryItem& item = items.GetAt(i);
        const int index = static_cast<int>(i);
        item.Draw(dc, *this, rects[i], enabled, index == selected && !selectionHidden,
                  index == pressed, isChecked && isChecked(item));
    }
}

void GalleryControl::OnMotion(wxMouseEvent& event)
{
    SetSelectedItem(HitTest(event.GetPosition()));
}

void GalleryControl::OnLeave(wxMouseEvent&)
{
    // Leaving the window cancels a press, even if the button is released back on the same item.
    pressed = -1;
    SetSelectedItem(-1);
}

void GalleryControl::OnLeftDown(wxMouseEvent& event)
{
    pressed = HitTest(event.GetPosition());
    Refresh();
}

void GalleryControl::OnLeftUp(wxMouseEvent& event)
{
    const int hit = HitTest(event.GetPosition());
    // Press and release must hit the same item; sliding off to another chooses nothing.
    const bool chosen = hit >= 0 && hit == pressed;
    // Cleared before ChooseItem, whose callback may close the popup.
    pressed = -1;
    Refresh();
    if (chosen) {
        ChooseItem(static_cast<size_t>(hit));
    }
}

void GalleryControl::OnSize(wxSizeEvent& event)
{
    // The row breaks depend on the width, so a resize needs a new layout.
    Reload();
    event.Skip();
}

// --- the drop-down

GalleryPopup::GalleryPopup(wxWindow* parent) : wxPopupTransientWindow(parent, wxBORDER_SIMPLE)
{
    SetBackgroundColour(GalleryFace());
    SetSizer(new wxBoxSizer(wxVERTICAL));
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Close();
        } else {
            event.Skip();
        }
    });
}

void GalleryPopup::AddWindow(wxWindow* window)
{
    // Windows keep their own height and stretch to the popup's width.
    GetSizer()->Add(window, 0, wxEXPAND);
}

void GalleryPopup::SetGallery(GalleryControl* control)
{
    gallery = control;
    // Replaces any callback already set on the control. `chosen` is read at the time of the click,
    // so it may be assigned after this call.
    gallery->onItemChosen = [this](GalleryItem& item) {
        // The popup goes first, so that what the choice opens is not covered by it.
        Close();
        if (chosen) {
            chosen(item);
        }
    };
}

void GalleryPopup::ShowAt(const wxPoint& screenPoint)
{
    // The size must be settled before Position, which uses it to keep the popup on the screen.
    GetSizer()->Fit(this);
    Layout();
    Position(screenPoint, wxSize(0, 0));
    Popup(gallery);
}

void GalleryPopup::Close()
{
    // Keeps `closed` from running again when the popup is already hidden.
    if (IsShown()) {
        DismissAndNotify();
    }
}

// Reached both through Close and when the toolkit dismisses the popup itself.
void GalleryPopup::OnDismiss()
{
    if (closed) {
        closed();
    }
}

} // namespace varek
