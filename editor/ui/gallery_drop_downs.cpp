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

const GalleryDropDowns::DropDown GalleryDropDowns::kDropDowns[] = {
    {kCmdFontColor, &GalleryDropDowns::fontColors, wxSize(10 * 17 + 4, 400), true,
     &GalleryDropDowns::textColor, &EditorController::SetTextColor, nullptr, Picture::ColourBar,
     "A"},
    {kCmdHighlightColor, &GalleryDropDowns::highlightColors, wxSize(5 * 22 + 4, 3 * 22 + 4), true,
     &GalleryDropDowns::highlightColor, &EditorController::SetHighlightColor, nullptr,
     Picture::ColourBar, "ab"},
    {kCmdThemeColors, &GalleryDropDowns::themeColorSets, wxSize(304, 8 * 20 + 4), false, nullptr,
     nullptr, &GalleryDropDowns::themeColorSet, Picture::ThemeColours, "", true},
    {kCmdThemeFonts, &GalleryDropDowns::themeFontSets, wxSize(304, 8 * 60 + 4), false, nullptr,
     nullptr, &GalleryDropDowns::themeFontSet},
    {kCmdStyleSetGallery, &GalleryDropDowns::styleSetItems, wxSize(224, 0), false, nullptr, nullptr,
     nullptr, Picture::Letters, "Aa", false, true},
};

const GalleryDropDowns::DropDown* GalleryDropDowns::FindDropDown(int command)
{
    for (const DropDown& dropDown : kDropDowns) {
        if (dropDown.command == command) {
            return &dropDown;
        }
    }
    return nullptr;
}

bool GalleryDropDowns::Handles(int command)
{
    return FindDropDown(command) != nullptr;
}

bool GalleryDropDowns::IsEnabled(int command) const
{
    const DropDown* dropDown = FindDropDown(command);
    if (dropDown == nullptr || !dropDown->editModeOnly) {
        return dropDown != nullptr;
    }
    EditingView* view = activeView();
    return view != nullptr && view->viewMode == ViewMode::Edit;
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
    const DropDown* dropDown = FindDropDown(command);
    switch (dropDown != nullptr ? dropDown->picture : Picture::Letters) {
    case Picture::ColourBar: {
        letters(dropDown->letters, size > 20 ? 16 : 8);
        dc.SetPen(wxPen(wxColour(90, 90, 90)));
        dc.SetBrush(wxBrush(ToColour(this->*dropDown->colour)));
        dc.DrawRectangle(1, size - bar - 1, size - 2, bar);
        break;
    }
    case Picture::ThemeColours: {
        const RgbColor* colors = ThemeColors(themeColorSet);
        const int half = size / 2;
        for (int k = 0; k < 4; ++k) {
            dc.SetPen(wxPen(wxColour(0x86, 0x86, 0x86)));
            dc.SetBrush(wxBrush(ToColour(colors[k + 2])));
            dc.DrawRectangle((k % 2) * half + 1, (k / 2) * half + 1, half - 2, half - 2);
        }
        break;
    }
    case Picture::Letters:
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
        for (const DropDown& dropDown : kDropDowns) {
            // The gallery commands are below the window id limit: their window ids are
            // themselves.
            const int command = dropDown.command;
            if (bar->GetItemById(command) != nullptr) {
                bar->SetButtonIcon(command, ButtonBitmap(command, 32), ButtonBitmap(command, 16));
            }
        }
        bar->Refresh();
    }
}

bool GalleryDropDowns::ApplyColor(const DropDown& dropDown, RgbColor color)
{
    EditingView* view = activeView();
    if (view == nullptr || dropDown.apply == nullptr) {
        return false;
    }
    return (view->GetController().*dropDown.apply)(color);
}

void GalleryDropDowns::RunCommand(int command, wxWindow* anchor, const wxRect& area)
{
    if (!IsEnabled(command)) {
        return;
    }
    const DropDown& dropDown = *FindDropDown(command);
    if (dropDown.colour != nullptr) {
        ApplyColor(dropDown, this->*dropDown.colour);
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
    const DropDown& dropDown = *FindDropDown(command);
    GalleryItems* items = &(this->*dropDown.items);
    wxSize size = dropDown.size;
    std::function<bool(const GalleryItem&)> checked;
    if (dropDown.colour != nullptr) {
        const RgbColor color = this->*dropDown.colour;
        checked = [color](const GalleryItem& item) {
            return static_cast<const FontColorItem&>(item).color == color;
        };
    } else if (dropDown.chosenSet != nullptr) {
        const int current = this->*dropDown.chosenSet;
        checked = [current](const GalleryItem& item) { return item.id == current; };
    } else if (dropDown.styleSets) {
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
        size.y = std::max(1, count) * 22 + 4;
        const int current = selectedStyleSet();
        checked = [current](const GalleryItem& item) { return item.id == current; };
    }

    popup = new GalleryPopup(anchor);
    auto* gallery = new GalleryControl(popup, command, *items, size);
    gallery->isChecked = checked;
    gallery->FitHeight(size.y);
    popup->AddWindow(gallery);
    popup->SetGallery(gallery);
    GalleryPopup* opened = popup;
    popup->chosen = [this, &dropDown](GalleryItem& item) { Choose(dropDown, item); };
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

void GalleryDropDowns::Choose(const DropDown& dropDown, GalleryItem& item)
{
    if (dropDown.colour != nullptr) {
        const RgbColor color = static_cast<FontColorItem&>(item).color;
        this->*dropDown.colour = color;
        ApplyColor(dropDown, color);
    } else if (dropDown.chosenSet != nullptr) {
        this->*dropDown.chosenSet = item.id;
        if (dropDown.recolours) {
            RebuildFontColors();
        }
    } else if (dropDown.styleSets) {
        applyStyleSet(item.id);
    }
    RefreshButtonBitmaps();
}

} // namespace varek
