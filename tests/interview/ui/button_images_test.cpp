// Tests of the small button pictures.
#include "interview/ui/button_images.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

using namespace varek;

namespace {

// Checks button pictures by drawing them on a white canvas and reading the pixels back. The
// picture is placed at (2, 2), so its pixel (x, y) lands on (x + 2, y + 2) and a white border
// remains around it. Magenta marks the pixels that must let the canvas show through.
wxImage DrawOnWhite(const wxBitmap& picture)
{
    wxBitmap canvas(20, 20, 24);
    {
        // The inner block destroys the DC, which releases the bitmap before it is converted.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawTransparentBitmap(dc, 2, 2, picture);
    }
    return canvas.ConvertToImage();
}

TEST(ButtonImages, MagentaStaysOutAndTheDrawingShows)
{
    wxBitmap picture(4, 4, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawPoint(1, 1);
    }
    const wxImage image = DrawOnWhite(picture);
    // The point at (1, 1) lands on (3, 3); a zero sum means all three channels are black.
    EXPECT_EQ(image.GetRed(3, 3) + image.GetGreen(3, 3) + image.GetBlue(3, 3), 0); // drawn
    EXPECT_EQ(wxColour(image.GetRed(2, 2), image.GetGreen(2, 2), image.GetBlue(2, 2)), *wxWHITE);
    EXPECT_EQ(wxColour(image.GetRed(1, 1), image.GetGreen(1, 1), image.GetBlue(1, 1)), *wxWHITE);

    // Every button picture has a transparent background and something drawn on it.
    for (ButtonImage kind :
         {ButtonImage::Clear, ButtonImage::Calendar, ButtonImage::List, ButtonImage::Calculator,
          ButtonImage::Form, ButtonImage::Picture, ButtonImage::Ellipsis}) {
        const wxImage shown = DrawOnWhite(MakeButtonImage(kind));
        EXPECT_EQ(wxColour(shown.GetRed(2, 2), shown.GetGreen(2, 2), shown.GetBlue(2, 2)),
                  *wxWHITE);
        // Counts non-white pixels in the 16 by 16 area from (2, 2), so an empty picture fails.
        int drawn = 0;
        for (int y = 2; y < 18; ++y) {
            for (int x = 2; x < 18; ++x) {
                drawn += shown.GetRed(x, y) != 255 || shown.GetGreen(x, y) != 255 ||
                                 shown.GetBlue(x, y) != 255
                             ? 1
                             : 0;
            }
        }
        EXPECT_GT(drawn, 3) << static_cast<int>(kind);
    }
}

} // namespace
