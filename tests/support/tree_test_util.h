// Driving the program's trees under a display: item points, drags, check boxes, screenshots.
#pragma once

// Driving the program's trees under a display: points of items on the screen, drags through
// the tree's own drag calls, clicks on check boxes, and what the screen shows.

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "core/ui/drag_drop_tree.h"
#include "tests/support/screen_image.h"

namespace varek::testing {

// Runs events until the program has done what it was asked (rows laid out, windows shown).
inline void Pump()
{
    EXPECT_TRUE(PumpUntilSettled()) << "events kept coming";
}

// The middle of the item's label, in screen coordinates.
inline wxPoint ItemPoint(wxTreeCtrl& tree, const wxTreeItemId& item)
{
    wxRect rect;
    tree.GetBoundingRect(item, rect, true);
    return tree.ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
}

// Drags `item` onto the point and drops it there; true when the drop moved something.
inline bool DragOnto(DragDropTree& tree, const wxTreeItemId& item, const wxPoint& screenPoint,
                     bool shift = false)
{
    tree.StartDrag(item);
    tree.DragTo(screenPoint, shift);
    return tree.FinishDrag(screenPoint, shift);
}

// Where the item's check box is, in the tree's client coordinates (empty: none).
inline wxRect CheckBoxRect(wxTreeCtrl& tree, const wxTreeItemId& item)
{
    wxRect rect;
    tree.GetBoundingRect(item, rect, false);
    wxRect box;
    for (int x = 0; x < rect.GetRight(); ++x) {
        int flags = 0;
        const wxPoint point(x, rect.y + rect.height / 2);
        if (tree.HitTest(point, flags) == item && (flags & wxTREE_HITTEST_ONITEMSTATEICON)) {
            if (box.IsEmpty()) {
                box = wxRect(x, rect.y, 1, rect.height);
            } else {
                box.width = x - box.x + 1;
            }
        }
    }
    return box;
}

// A left click on the item's check box, as the mouse gives it.
inline void ClickCheckBox(wxTreeCtrl& tree, const wxTreeItemId& item)
{
    const wxRect box = CheckBoxRect(tree, item);
    if (box.IsEmpty()) {
        ADD_FAILURE() << "no check box on the item";
        return;
    }
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetPosition(wxPoint(box.x + box.width / 2, box.y + box.height / 2));
    event.SetEventObject(&tree);
    tree.GetEventHandler()->ProcessEvent(event);
}

// What the screen shows of the window's client area once the toolkit has drawn it afresh.
inline wxImage Screenshot(wxWindow& window)
{
    wxGetTopLevelParent(&window)->Raise();
    return ScreenAfterDraw(window);
}

// Not a check: keeps a picture of the window for a person to look at when VAREK_SHOTS names a
// folder.
inline void SaveShotIfAsked(wxWindow& window, const char* name)
{
    const char* folder = std::getenv("VAREK_SHOTS");
    if (folder == nullptr) {
        return;
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    Screenshot(*wxGetTopLevelParent(&window));
    ScreenImage(wxRect(wxPoint(0, 0), wxGetDisplaySize()))
        .SaveFile(wxString::FromUTF8(folder) + "/" + name, wxBITMAP_TYPE_PNG);
}

inline int Brightness(const wxImage& image, int x, int y)
{
    return (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
}

// Pixels of `rect` (client coordinates of the shot's window) darker than `below`.
inline int DarkPixels(const wxImage& image, const wxRect& rect, int below = 60)
{
    int dark = 0;
    for (int x = std::max(rect.x, 0); x <= rect.GetRight() && x < image.GetWidth(); ++x) {
        for (int y = std::max(rect.y, 0); y <= rect.GetBottom() && y < image.GetHeight(); ++y) {
            dark += Brightness(image, x, y) < below ? 1 : 0;
        }
    }
    return dark;
}

} // namespace varek::testing
