// The drawing of gallery items: colours, theme sets, fonts and style sets.
#include "editor/ui/gallery_item.h"

#include <wx/control.h>
#include <wx/dc.h>

#include "editor/ui/ribbon_galleries.h"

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

} // namespace

wxColour GalleryFace()
{
    return kFace;
}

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

    const wxString headingFace = ThemeHeadingFace(id);
    const wxString bodyFace = ThemeBodyFace(id);
    const wxFont heading(wxFontInfo(13).FaceName(headingFace));
    const wxFont body(wxFontInfo(12).FaceName(bodyFace));
    dc.SetTextForeground(*wxBLACK);
    const int bottomLine = box.GetBottom() - 5;
    dc.SetFont(heading);
    dc.DrawText("A", box.x + 5, bottomLine - dc.GetTextExtent("A").y);
    const int right = rect.GetRight() - 4;
    auto name = [&](const wxString& face, int y) {
        dc.DrawText(wxControl::Ellipsize(face, dc, wxELLIPSIZE_END, right - (rect.x + 70)),
                    rect.x + 70, y);
    };
    name(headingFace, rect.y + 17);
    dc.SetFont(body);
    dc.DrawText("a", box.x + 20, bottomLine - dc.GetTextExtent("a").y);
    name(bodyFace, rect.y + 37);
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

} // namespace varek
