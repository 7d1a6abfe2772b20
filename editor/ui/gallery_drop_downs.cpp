// The ribbon's colour, theme and style-set drop-downs and the colours they apply.
#include "editor/ui/gallery_drop_downs.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/ribbon/buttonbar.h>

#include "core/paragraph_view.h"
#include "core/style_sets.h"
#include "core/template_document.h"
#include "editor/ui/editing_view.h"

namespace varek {

namespace {

wxColour ToColour(RgbColor c)
{
    return wxColour((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

} // namespace

GalleryDropDowns::GalleryDropDowns(StyleSets& styleSets, std::function<EditingView*()> activeView,
                                   std::function<void(int)> applyStyleSet,
                                   std::function<int()> selectedStyleSet)
    : styleSets(styleSets), activeView(std::move(activeView)),
      applyStyleSet(std::move(applyStyleSet)), selectedStyleSet(std::move(selectedStyleSet))
{
    RebuildFontColors();
    AddHighlightColorItems(highlightColors);
    AddThemeColorSetItems(themeColorSets);
    AddThemeFontSetItems(themeFontSets);
}

GalleryDropDowns::~GalleryDropDowns()
{
    // An open popup belongs to its parent window and goes with it.
    if (popup != nullptr) {
        popup->closed = nullptr;
        popup->chosen = nullptr;
    }
}

bool GalleryDropDowns::Handles(int command)
{
    switch (command) {
    case kCmdFontColor:
    case kCmdHighlightColor:
    case kCmdThemeColors:
    case kCmdThemeFonts:
    case kCmdStyleSetGallery:
        return true;
    default:
        return false;
    }
}

bool GalleryDropDowns::IsEnabled(int command) const
{
    EditingView* view = activeView();
    switch (command) {
    case kCmdFontColor:
    case kCmdHighlightColor:
        return view != nullptr && view->viewMode == ViewMode::Edit;
    case kCmdThemeColors:
    case kCmdThemeFonts:
    case kCmdStyleSetGallery:
        return true;
    default:
        return false;
    }
}

void GalleryDropDowns::RebuildFontColors()
{
    fontColors.Clear();
    fontColors.AddLabel("Theme Colors");
    AddThemeColorItems(fontColors, themeColorSet);
    fontColors.AddLabel("Standard Colors");
    AddStandardColorItems(fontColors);
}

wxBitmap GalleryDropDowns::ButtonBitmap(int command, int size) const
{
    wxBitmap bitmap(size, size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    const int bar = std::max(3, size / 6);
    auto letters = [&](const wxString& text, int points) {
        dc.SetFont(wxFontInfo(points).Bold());
        dc.SetTextForeground(wxColour(40, 40, 40));
        wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, (size - extent.x) / 2, std::max(0, (size - bar - extent.y) / 2));
    };
    switch (command) {
    case kCmdFontColor:
    case kCmdHighlightColor: {
        const RgbColor color = command == kCmdFontColor ? textColor : highlightColor;
        letters(command == kCmdFontColor ? "A" : "ab", size > 20 ? 16 : 8);
        dc.SetPen(wxPen(wxColour(90, 90, 90)));
        dc.SetBrush(wxBrush(ToColour(color)));
        dc.DrawRectangle(1, size - bar - 1, size - 2, bar);
        break;
    }
    case kCmdThemeColors: {
        const RgbColor* colors = ThemeColors(themeColorSet);
        const int half = size / 2;
        for (int k = 0; k < 4; ++k) {
            dc.SetPen(wxPen(wxColour(0x86, 0x86, 0x86)));
            dc.SetBrush(wxBrush(ToColour(colors[k + 2])));
            dc.DrawRectangle((k % 2) * half + 1, (k / 2) * half + 1, half - 2, half - 2);
        }
        break;
    }
    default:
        letters("Aa", size > 20 ? 14 : 7);
        break;
    }
    dc.SelectObject(wxNullBitmap);
    bitmap.SetMask(new wxMask(bitmap, wxColour(255, 0, 255)));
    return bitmap;
}

void GalleryDropDowns::AddButtonBar(wxRibbonButtonBar* bar)
{
    if (std::find(buttonBars.begin(), buttonBars.end(), bar) == buttonBars.end()) {
        buttonBars.push_back(bar);
    }
    RefreshButtonBitmaps();
}

void GalleryDropDowns::RefreshButtonBitmaps()
{
    for (wxRibbonButtonBar* bar : buttonBars) {
        for (int command : {kCmdFontColor, kCmdHighlightColor, kCmdThemeColors, kCmdThemeFonts}) {
            // The gallery commands are below the window id limit: their window ids are
            // themselves.
            if (bar->GetItemById(command) != nullptr) {
                bar->SetButtonIcon(command, ButtonBitmap(command, 32), ButtonBitmap(command, 16));
            }
        }
        bar->Refresh();
    }
}

bool GalleryDropDowns::ApplyColor(int command, RgbColor color)
{
    EditingView* view = activeView();
    if (view == nullptr) {
        return false;
    }
    EditorController& controller = view->GetController();
    return command == kCmdFontColor ? controller.SetTextColor(color)
                                    : controller.SetHighlightColor(color);
}

void GalleryDropDowns::RunCommand(int command, wxWindow* anchor, const wxRect& area)
{
    if (!IsEnabled(command)) {
        return;
    }
    if (command == kCmdFontColor) {
        ApplyColor(command, textColor);
    } else if (command == kCmdHighlightColor) {
        ApplyColor(command, highlightColor);
    } else {
        OpenDropDown(command, anchor, area);
    }
}

GalleryPopup* GalleryDropDowns::OpenDropDown(int command, wxWindow* anchor, const wxRect& area)
{
    if (!IsEnabled(command) || anchor == nullptr) {
        return nullptr;
    }
    if (popup != nullptr) {
        popup->Close();
    }
    GalleryItems* items = nullptr;
    wxSize size;
    std::function<bool(const GalleryItem&)> checked;
    switch (command) {
    case kCmdFontColor:
        items = &fontColors;
        size = wxSize(10 * 17 + 4, 400);
        checked = [this](const GalleryItem& item) {
            return static_cast<const FontColorItem&>(item).color == textColor;
        };
        break;
    case kCmdHighlightColor:
        items = &highlightColors;
        size = wxSize(5 * 22 + 4, 3 * 22 + 4);
        checked = [this](const GalleryItem& item) {
            return static_cast<const FontColorItem&>(item).color == highlightColor;
        };
        break;
    case kCmdThemeColors:
        items = &themeColorSets;
        size = wxSize(304, 8 * 20 + 4);
        checked = [this](const GalleryItem& item) { return item.id == themeColorSet; };
        break;
    case kCmdThemeFonts:
        items = &themeFontSets;
        size = wxSize(304, 8 * 60 + 4);
        checked = [this](const GalleryItem& item) { return item.id == themeFontSet; };
        break;
    default: {
        items = &styleSetItems;
        styleSetItems.Clear();
        EditingView* view = activeView();
        styleSets.Attach(view != nullptr ? view->GetDocument() : nullptr);
        const OwnedList<TemplateGroup>& list = styleSets.lists[styleSets.listSelector % 2];
        for (int n = 0; n < list.GetSize() && n < 16; ++n) {
            wxString caption = ParagraphView(list.GetAt(n)->format).Name();
            if (caption.empty()) {
                caption = wxString::Format("Style %d", n + 1);
            }
            styleSetItems.Add(std::make_unique<StyleSetItem>(n, caption));
        }
        const int count = static_cast<int>(styleSetItems.GetCount());
        size = wxSize(224, std::max(1, count) * 22 + 4);
        const int current = selectedStyleSet();
        checked = [current](const GalleryItem& item) { return item.id == current; };
        break;
    }
    }

    popup = new GalleryPopup(anchor);
    auto* gallery = new GalleryControl(popup, command, *items, size);
    gallery->isChecked = checked;
    gallery->FitHeight(size.y);
    popup->AddWindow(gallery);
    popup->SetGallery(gallery);
    GalleryPopup* opened = popup;
    popup->chosen = [this, command](GalleryItem& item) { Choose(command, item); };
    popup->closed = [this, opened] {
        if (popup == opened) {
            popup = nullptr;
        }
        opened->CallAfter([opened] { opened->Destroy(); });
    };
    const wxRect below = area.IsEmpty() ? wxRect(wxPoint(0, 0), anchor->GetClientSize()) : area;
    popup->ShowAt(anchor->ClientToScreen(wxPoint(below.x, below.GetBottom() + 1)));
    return opened;
}

void GalleryDropDowns::Choose(int command, GalleryItem& item)
{
    switch (command) {
    case kCmdFontColor:
    case kCmdHighlightColor: {
        const RgbColor color = static_cast<FontColorItem&>(item).color;
        (command == kCmdFontColor ? textColor : highlightColor) = color;
        ApplyColor(command, color);
        break;
    }
    case kCmdThemeColors:
        themeColorSet = item.id;
        RebuildFontColors();
        break;
    case kCmdThemeFonts:
        themeFontSet = item.id;
        break;
    case kCmdStyleSetGallery:
        applyStyleSet(item.id);
        break;
    default:
        break;
    }
    RefreshButtonBitmaps();
}

} // namespace varek
