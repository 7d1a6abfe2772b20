#include "editor/ui/ribbon_galleries.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/fontenum.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/globals.h"

namespace varek {

namespace {

wxColour ToColour(RgbColor c)
{
    return wxColour((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The look every gallery shares: the popup's face, the highlight under the pointer and the
// mark of the current choice, as the ribbon's menus draw them.
const wxColour kFace(250, 250, 250);
const wxColour kHotFill(255, 226, 148);
const wxColour kHotFrame(242, 148, 54);
const wxColour kPressedFill(251, 200, 120);
const wxColour kCheckedFill(255, 213, 140);
const wxColour kCheckedFrame(239, 72, 16);
const wxColour kLabelFill(221, 231, 238);
const wxColour kLabelLine(197, 197, 197);
constexpr int kImageStrip = 24;

void DrawItemBackground(wxDC& dc, const wxRect& rect, bool enabled, bool selected, bool pressed,
                        bool checked)
{
    wxColour fill = kFace;
    wxColour frame = kFace;
    if (enabled && pressed) {
        fill = kPressedFill;
        frame = kHotFrame;
    } else if (enabled && selected) {
        fill = kHotFill;
        frame = kHotFrame;
    } else if (enabled && checked) {
        fill = kCheckedFill;
        frame = kCheckedFrame;
    }
    dc.SetPen(wxPen(frame));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(rect);
}

wxColour ItemTextColour(bool enabled)
{
    return enabled ? *wxBLACK : wxColour(141, 141, 141);
}

// One line of text from `x`, vertically centred in `rect`, cut with an ellipsis.
void DrawOneLine(wxDC& dc, const wxString& text, int x, const wxRect& rect)
{
    const int width = rect.GetRight() - x;
    if (width <= 0) {
        return;
    }
    wxString shown = wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, width);
    wxSize extent = dc.GetTextExtent(shown);
    dc.DrawText(shown, x, rect.y + (rect.height - extent.y) / 2);
}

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

int ClampSet(int set)
{
    return set >= 0 && set < kThemeColorSets ? set : 0;
}

// The installed families, read once per run: the start-up's list, else the toolkit's.
const std::vector<wxString>& InstalledFaces()
{
    static const std::vector<wxString> faces = [] {
        if (!g_FontNames.empty()) {
            return g_FontNames;
        }
        wxArrayString names = wxFontEnumerator::GetFacenames();
        names.Sort();
        return std::vector<wxString>(names.begin(), names.end());
    }();
    return faces;
}

} // namespace

// --- items

void GalleryItem::Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled,
                       bool selected, bool pressed, bool checked)
{
    DrawItemBackground(dc, rect, enabled, selected, pressed, checked);
    dc.SetFont(gallery.GetFont());
    dc.SetTextForeground(ItemTextColour(enabled));
    DrawOneLine(dc, caption, rect.x + 4, rect);
}

void GalleryLabel::Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool, bool, bool,
                        bool)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kLabelFill));
    dc.DrawRectangle(rect);
    dc.SetPen(wxPen(kLabelLine));
    dc.DrawLine(rect.x, rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
    dc.SetFont(gallery.GetFont().Bold());
    dc.SetTextForeground(wxColour(21, 66, 139));
    DrawOneLine(dc, caption, rect.x + 6, rect);
}

void StyleSetItem::Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled,
                        bool selected, bool pressed, bool checked)
{
    DrawItemBackground(dc, rect, enabled, selected, pressed, false);
    if (!(enabled && (selected || pressed))) {
        // The strip that menus keep for pictures.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(233, 238, 238)));
        dc.DrawRectangle(rect.x, rect.y, kImageStrip, rect.height);
    }
    if (checked && enabled) {
        wxRect box(rect.x + 2, rect.y + 1, kImageStrip - 4, rect.height - 2);
        dc.SetPen(wxPen(kCheckedFrame));
        dc.SetBrush(wxBrush(kCheckedFill));
        dc.DrawRectangle(box);
        dc.SetPen(wxPen(*wxBLACK, 2));
        const int cx = box.x + box.width / 2;
        const int cy = box.y + box.height / 2;
        dc.DrawLine(cx - 4, cy, cx - 1, cy + 3);
        dc.DrawLine(cx - 1, cy + 3, cx + 5, cy - 3);
    }
    dc.SetFont(gallery.GetFont());
    dc.SetTextForeground(ItemTextColour(enabled));
    DrawOneLine(dc, caption, rect.x + kImageStrip + 6, rect);
}

void ThemeColorsItem::Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled,
                           bool selected, bool pressed, bool checked)
{
    DrawItemBackground(dc, rect, enabled, selected, pressed, false);
    wxRect area(wxPoint(rect.x + 2, rect.y + 2), wxPoint(rect.x + 110, rect.GetBottom() - 2));
    if (checked && enabled) {
        dc.SetPen(wxPen(kCheckedFrame));
        dc.SetBrush(wxBrush(kCheckedFill));
        dc.DrawRectangle(area);
    }
    area.Deflate(2);
    const RgbColor* colors = ThemeColors(id);
    const int side = area.height;
    for (int k = 0; k < 8; ++k) {
        dc.SetPen(wxPen(wxColour(0x86, 0x86, 0x86)));
        dc.SetBrush(wxBrush(ToColour(colors[k])));
        dc.DrawRectangle(area.x + k * (side + 1), area.y, side, side);
    }
    dc.SetFont(gallery.GetFont());
    dc.SetTextForeground(ItemTextColour(enabled));
    DrawOneLine(dc, caption, rect.x + 120, rect);
}

void ThemeFontsItem::Draw(wxDC& dc, GalleryControl& gallery, const wxRect& rect, bool enabled,
                          bool selected, bool pressed, bool checked)
{
    DrawItemBackground(dc, rect, enabled, selected, pressed, checked);
    wxRect box(wxPoint(rect.x + 6, rect.y + 6), wxPoint(rect.x + 49, rect.GetBottom() - 6));
    const wxColour frames[] = {wxColour(0x61, 0x6C, 0x81), *wxWHITE, wxColour(0xC3, 0xC8, 0xD5)};
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const wxColour& frame : frames) {
        dc.SetPen(wxPen(frame));
        dc.DrawRectangle(box);
        box.Deflate(1);
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0xF3, 0xF3, 0xF4)));
    dc.DrawRectangle(box);
    box.Inflate(3);

    const int set = ClampSet(id);
    const wxFont heading(wxFontInfo(13).FaceName(kThemeFontTable[set].heading));
    const wxFont body(wxFontInfo(12).FaceName(kThemeFontTable[set].body));
    dc.SetTextForeground(*wxBLACK);
    const int bottomLine = box.GetBottom() - 5;
    dc.SetFont(heading);
    dc.DrawText("A", box.x + 5, bottomLine - dc.GetTextExtent("A").y);
    const int right = rect.GetRight() - 4;
    auto name = [&](const wxString& face, int y) {
        dc.DrawText(wxControl::Ellipsize(face, dc, wxELLIPSIZE_END, right - (rect.x + 70)),
                    rect.x + 70, y);
    };
    name(kThemeFontTable[set].heading, rect.y + 17);
    dc.SetFont(body);
    dc.DrawText("a", box.x + 20, bottomLine - dc.GetTextExtent("a").y);
    name(kThemeFontTable[set].body, rect.y + 37);
    wxUnusedVar(gallery);
}

FontColorItem::FontColorItem(RgbColor color) : GalleryItem(kCmdFontColor, wxString()), color(color)
{
}

FontColorItem::FontColorItem(RgbColor color, const wxString& caption, bool top, bool bottom)
    : GalleryItem(kCmdFontColor, caption), color(color), top(top), bottom(bottom)
{
    size = wxSize(17, 17 - (top ? 0 : 2) - (bottom ? 0 : 2));
}

void FontColorItem::Draw(wxDC& dc, GalleryControl&, const wxRect& rect, bool, bool selected, bool,
                         bool checked)
{
    wxRect cell = rect;
    cell.x += 2;
    cell.width -= 4;
    if (top) {
        cell.y += 2;
        cell.height -= 2;
    }
    if (bottom) {
        cell.height -= 2;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(color)));
    dc.DrawRectangle(cell);
    if (selected || checked) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(selected ? kHotFrame : kCheckedFrame));
        dc.DrawRectangle(cell);
        dc.SetPen(wxPen(kHotFill));
        dc.DrawRectangle(cell.Deflate(1));
        return;
    }
    dc.SetPen(wxPen(wxColour(0xC5, 0xC5, 0xC5)));
    const int left = cell.x;
    const int right = cell.GetRight();
    const int upper = cell.y;
    const int lower = cell.GetBottom();
    dc.DrawLine(left, upper, left, lower + 1);
    dc.DrawLine(right, upper, right, lower + 1);
    if (top) {
        dc.DrawLine(left, upper, right + 1, upper);
    }
    if (bottom) {
        dc.DrawLine(left, lower, right + 1, lower);
    }
}

wxFont FontFaceItem::GetSampleFont() const
{
    return wxFont(wxFontInfo(15).FaceName(caption));
}

void FontFaceItem::Draw(wxDC& dc, GalleryControl&, const wxRect& rect, bool enabled, bool selected,
                        bool pressed, bool checked)
{
    DrawItemBackground(dc, rect, enabled, selected, pressed, checked);
    dc.SetFont(GetSampleFont());
    dc.SetTextForeground(ItemTextColour(enabled));
    DrawOneLine(dc, caption, rect.x + 4, rect);
}

// --- collections

GalleryItem& GalleryItems::Add(std::unique_ptr<GalleryItem> item)
{
    items.push_back(std::move(item));
    return *items.back();
}

GalleryItem& GalleryItems::Insert(size_t position, std::unique_ptr<GalleryItem> item)
{
    position = std::min(position, items.size());
    return **items.insert(items.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
}

GalleryItem& GalleryItems::AddLabel(const wxString& caption)
{
    GalleryItem& label = Add(std::make_unique<GalleryLabel>(caption));
    label.size = wxSize(0, 20);
    return label;
}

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
    const size_t first = items.GetCount();
    items.AddLabel("Recently Used Fonts");
    items.AddLabel("All Fonts");
    const FontFaceList list = BuildFontFaceList(installed);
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
    SetBackgroundStyle(wxBG_STYLE_PAINT);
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

void GalleryControl::Reload()
{
    rects.clear();
    const int margin = 2;
    // The width the items may take: the window's less a scroll bar's when the list is tall.
    int width = GetClientSize().x;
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
            if (x > margin) {
                y += rowHeight;
            }
            rects.emplace_back(margin, y, width, size.y);
            y += size.y;
            x = margin;
            rowHeight = 0;
            continue;
        }
        size.x = std::min(size.x, width);
        if (x > margin && x + size.x > margin + width) {
            y += rowHeight;
            x = margin;
            rowHeight = 0;
        }
        rects.emplace_back(x, y, size.x, size.y);
        x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    contentHeight = y + rowHeight + margin;
    SetVirtualSize(GetClientSize().x, contentHeight);
    if (selected >= static_cast<int>(items.GetCount())) {
        selected = -1;
    }
    pressed = -1;
    Refresh();
}

void GalleryControl::FitHeight(int maxHeight)
{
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
    if (index == selected && hidden == selectionHidden) {
        return;
    }
    selected = index;
    selectionHidden = hidden;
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
        Scroll(-1, rects[index].y / unitY);
    }
}

void GalleryControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(kFace));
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
    const bool chosen = hit >= 0 && hit == pressed;
    pressed = -1;
    Refresh();
    if (chosen) {
        ChooseItem(static_cast<size_t>(hit));
    }
}

void GalleryControl::OnSize(wxSizeEvent& event)
{
    Reload();
    event.Skip();
}

void UndoGallery::OnSelectedItemChanged()
{
    wxWindow* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    for (wxWindow* child : parent->GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label != nullptr && label->GetId() == GetId()) {
            const int index = IsSelectionHidden() ? -1 : GetSelectedItem();
            label->SetLabel(UndoGalleryLabel(index));
            label->Refresh();
            return;
        }
    }
}

// --- the drop-down

GalleryPopup::GalleryPopup(wxWindow* parent) : wxPopupTransientWindow(parent, wxBORDER_SIMPLE)
{
    SetBackgroundColour(kFace);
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
    GetSizer()->Add(window, 0, wxEXPAND);
}

void GalleryPopup::SetGallery(GalleryControl* control)
{
    gallery = control;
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
    GetSizer()->Fit(this);
    Layout();
    Position(screenPoint, wxSize(0, 0));
    Popup(gallery);
}

void GalleryPopup::Close()
{
    if (IsShown()) {
        DismissAndNotify();
    }
}

void GalleryPopup::OnDismiss()
{
    if (closed) {
        closed();
    }
}

} // namespace varek
