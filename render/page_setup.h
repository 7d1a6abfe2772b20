// The paper sizes, orientation and margins the Page Setup dialog edits, and their storing.
#pragma once

#include <array>

#include <wx/string.h>

namespace varek {

class TemplateItem;

// The paper sizes the Page Setup dialog offers, portrait, in millimetres. Entry 0 is the
// user's own size; the sizes are the ones stored documents were made with (A5 is 145 wide).
struct PaperSize {
    const char* text; // the list item, beginning with a blank
    int width;
    int height;
};
extern const std::array<PaperSize, 13> kPaperSizes;

enum class PageOrientation { Portrait, Landscape };

// The six boxes of the dialog: page size and margins in whole millimetres.
struct PageSetupValues {
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const PageSetupValues&) const = default;
};

// The page is the page item of the page set-up (PageSetupView::PageItem, and
// PageSetupEdit::PageItem, which gives every document one), read and stored as a PageGeometry.

// The boxes as the dialog opens: a width or height below 10 becomes A4's, a margin of 0
// becomes 19.
PageSetupValues ReadPageSetupForDialog(const TemplateItem& page);

// The list entry of a size: the same paper, else the same paper turned, else 0.
int MatchPaper(int width, int height);
// Portrait when the page is narrower than high; nullopt-like: `decided` false when either
// side is 0 (no orientation can be told).
PageOrientation OrientationOf(int width, int height, bool& decided);

// Choosing entry `index` of the list: the boxes' new width and height and the orientation,
// which follows the page as stored (its height above its width: portrait). False for entry
// 0 and for indexes out of the list; nothing changes then.
bool SizeForPaper(int index, const TemplateItem& storedPage, int& width, int& height,
                  PageOrientation& orientation);

// The orientation buttons swap the boxes when they show the other orientation.
void ApplyOrientation(PageOrientation orientation, int& width, int& height);

// A box's number as the dialog reads it: an optional sign and digits after leading blanks;
// anything else reads as 0.
int ReadBoxNumber(const wxString& text);

// OK: compares the boxes with the stored page (true when anything differs), puts the
// defaults in place of a size below 10 or a margin below 1, and stores the values.
bool StorePageSetup(TemplateItem& page, PageSetupValues values);

} // namespace varek
