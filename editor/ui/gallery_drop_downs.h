// GalleryDropDowns, the ribbon's colour, theme and style-set drop-downs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/bitmap.h>

#include "editor/ribbon_colors.h"
#include "editor/ui/ribbon_galleries.h"

class wxRibbonButtonBar;
class wxWindow;

namespace varek {

class StyleSets;
class EditingView;
class EditorController;

// The ribbon's colour, theme and style-set drop-downs: their collections, the colours the
// Font Color and Highlight buttons put on the selection, and the popups. The main frame owns
// one and hands it the clicks of the commands it answers (`Handles`).
class GalleryDropDowns {
public:
    // `activeView` gives the view the colours go to (null: none); `applyStyleSet` applies a
    // style set as the Quick Styles gallery does, `selectedStyleSet` is the current one.
    GalleryDropDowns(StyleSets& styleSets, std::function<EditingView*()> activeView,
                     std::function<void(int)> applyStyleSet, std::function<int()> selectedStyleSet);
    ~GalleryDropDowns();

    static bool Handles(int command);
    // On in Edit mode, where the selection can take a colour.
    bool IsEnabled(int command) const;
    // The button's picture (32 or 16 pixels): the colour buttons show their colour.
    wxBitmap ButtonBitmap(int command, int size) const;
    // A bar that holds gallery buttons: their pictures follow the chosen colours (given again
    // as it gets more of them: their pictures are drawn now).
    void AddButtonBar(wxRibbonButtonBar* bar);

    // The main part of a button: Font Color and Highlight put their colour on the selection;
    // the other commands open their drop-down.
    void RunCommand(int command, wxWindow* anchor, const wxRect& area = {});
    // Opens the drop-down of `command` under `area` of `anchor` (client coordinates; empty:
    // the whole window); the open popup.
    GalleryPopup* OpenDropDown(int command, wxWindow* anchor, const wxRect& area = {});
    GalleryPopup* GetOpenPopup() const { return popup; }

    RgbColor GetTextColor() const { return textColor; }
    RgbColor GetHighlightColor() const { return highlightColor; }
    int GetThemeColorSet() const { return themeColorSet; }
    int GetThemeFontSet() const { return themeFontSet; }
    const GalleryItems& GetFontColorItems() const { return fontColors; }

private:
    // One drop-down: its command and items, its popup's width and height, whether it acts in
    // Edit mode only, the colour it puts on the selection with the controller's setter, or the
    // set it keeps, and how its button is drawn.
    enum class Picture { ColourBar, ThemeColours, Letters };
    struct DropDown {
        int command;
        GalleryItems GalleryDropDowns::*items;
        wxSize size;
        bool editModeOnly = false;
        RgbColor GalleryDropDowns::*colour = nullptr;
        bool (EditorController::*apply)(std::uint32_t) = nullptr;
        int GalleryDropDowns::*chosenSet = nullptr;
        Picture picture = Picture::Letters;
        const char* letters = "Aa";
        // The font colours follow the theme's colours.
        bool recolours = false;
        // The paragraph style sets, listed as the popup opens.
        bool styleSets = false;
    };
    static const DropDown kDropDowns[];
    static const DropDown* FindDropDown(int command);

    void Choose(const DropDown& dropDown, GalleryItem& item);
    void RebuildFontColors();
    void RefreshButtonBitmaps();
    bool ApplyColor(const DropDown& dropDown, RgbColor color);

    StyleSets& styleSets;
    std::function<EditingView*()> activeView;
    std::function<void(int)> applyStyleSet;
    std::function<int()> selectedStyleSet;
    std::vector<wxRibbonButtonBar*> buttonBars;

    GalleryItems fontColors{wxSize(17, 17)};
    GalleryItems highlightColors{wxSize(22, 22)};
    GalleryItems themeColorSets{wxSize(300, 20)};
    GalleryItems themeFontSets{wxSize(300, 60)};
    GalleryItems styleSetItems{wxSize(220, 22)};

    RgbColor textColor = 0xFF0000;
    RgbColor highlightColor = 0xFFFF00;
    int themeColorSet = 0;
    int themeFontSet = 0;
    GalleryPopup* popup = nullptr;
};

} // namespace varek
