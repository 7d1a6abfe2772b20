// The Page Setup dialog's values read from and stored into the page set-up, and the paper sizes
// matched.
#include "render/page_setup.h"

#include <cstdint>

#include "core/page_geometry.h"
#include "core/template_model.h"
#include "platform/text_primitives.h"

namespace varek {

const std::array<PaperSize, 13> kPaperSizes = {{
    {" User Defined", 0, 0},
    {" Folio (216x330mm)", 216, 330},
    {" Letter (8.5 x 11 in)", 216, 279},
    {" SemiLetter (5.5 x 11 in)", 140, 216},
    {" Legal (8.5 x 14 in)", 216, 356},
    {" Executive (7.25 x 10.5 in)", 184, 267},
    {" Tabloid (11 x 17 in)", 279, 432},
    {" A3 (297x420mm)", 297, 420},
    {" A4 (210x297mm)", 210, 297},
    {" A5 (145x210mm)", 145, 210},
    {" B4 (250x353mm)", 250, 353},
    {" B5 (176x250mm)", 176, 250},
    {" C5 (162x229mm)", 162, 229},
}};

namespace {

constexpr int kDefaultWidth = 210;
constexpr int kDefaultHeight = 297;
constexpr int kDefaultMargin = 19;

} // namespace

PageSetupValues ReadPageSetupForDialog(const TemplateItem& page)
{
    const PageGeometry stored = ReadPageGeometry(page);
    PageSetupValues v;
    v.width = static_cast<int>(stored.width);
    if (v.width < 10) {
        v.width = kDefaultWidth;
    }
    // The height box shows the stored height as unsigned.
    v.height = static_cast<std::uint16_t>(stored.height);
    if (v.height < 10) {
        v.height = kDefaultHeight;
    }
    auto margin = [](int value) { return value == 0 ? kDefaultMargin : value; };
    v.top = margin(stored.margins.top);
    v.left = margin(stored.margins.left);
    v.bottom = margin(stored.margins.bottom);
    v.right = margin(stored.margins.right);
    return v;
}

int MatchPaper(int width, int height)
{
    for (size_t i = 0; i < kPaperSizes.size(); ++i) {
        if (kPaperSizes[i].width == width && kPaperSizes[i].height == height) {
            return static_cast<int>(i);
        }
    }
    for (size_t i = 0; i < kPaperSizes.size(); ++i) {
        if (kPaperSizes[i].height == width && kPaperSizes[i].width == height) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

PageOrientation OrientationOf(int width, int height, bool& decided)
{
    decided = width != 0 && height != 0;
    return width < height ? PageOrientation::Portrait : PageOrientation::Landscape;
}

bool SizeForPaper(int index, const TemplateItem& storedPage, int& width, int& height,
                  PageOrientation& orientation)
{
    if (index < 1 || index >= static_cast<int>(kPaperSizes.size())) {
        return false;
    }
    const PaperSize& paper = kPaperSizes[static_cast<size_t>(index)];
    const PageGeometry stored = ReadPageGeometry(storedPage);
    if (stored.height > stored.width) {
        width = paper.width;
        height = paper.height;
        orientation = PageOrientation::Portrait;
    } else {
        width = paper.height;
        height = paper.width;
        orientation = PageOrientation::Landscape;
    }
    return true;
}

void ApplyOrientation(PageOrientation orientation, int& width, int& height)
{
    const bool swap = orientation == PageOrientation::Portrait ? height < width : width < height;
    if (swap) {
        std::swap(width, height);
    }
}

int ReadBoxNumber(const wxString& text)
{
    return LeadingInt(text);
}

bool StorePageSetup(TemplateItem& page, PageSetupValues v)
{
    const PageGeometry stored = ReadPageGeometry(page);
    const bool changed =
        !(static_cast<double>(v.width) == stored.width && v.height == stored.height &&
          v.top == stored.margins.top && v.left == stored.margins.left &&
          v.bottom == stored.margins.bottom && v.right == stored.margins.right);
    if (v.width < 10) {
        v.width = kDefaultWidth;
    }
    if (v.height < 10) {
        v.height = kDefaultHeight;
    }
    for (int* margin : {&v.top, &v.left, &v.bottom, &v.right}) {
        if (*margin < 1) {
            *margin = kDefaultMargin;
        }
    }
    StorePageGeometry(page,
                      {static_cast<double>(v.width), v.height, {v.top, v.bottom, v.left, v.right}});
    return changed;
}

} // namespace varek
