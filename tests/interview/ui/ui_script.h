#pragma once

// Scripts that play a user's steps against modal dialogs from timers, and pictures of what a
// window shows.

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "tests/support/screen_image.h"

namespace varek::testing {

// Plays steps one after another from timers, so that a step may open a modal dialog and the
// next step works inside it. A watchdog cancels every modal dialog when the script stalls.
class StepPlayer {
public:
    explicit StepPlayer(std::vector<std::function<void()>> steps) : steps(std::move(steps))
    {
        watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ADD_FAILURE() << "the script stalled at step " << done;
            for (wxWindow* w : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal()) {
                    dialog->EndModal(wxID_CANCEL);
                }
            }
        });
        watchdog.StartOnce(30000);
        Schedule(0);
    }
    size_t done = 0;

private:
    void Schedule(size_t i)
    {
        if (i >= steps.size()) {
            return;
        }
        auto timer = std::make_unique<wxTimer>();
        timer->Bind(wxEVT_TIMER, [this, i](wxTimerEvent&) {
            Schedule(i + 1);
            steps[i]();
            done = i + 1;
        });
        timer->StartOnce(120);
        timers.push_back(std::move(timer));
    }

    std::vector<std::function<void()>> steps;
    std::vector<std::unique_ptr<wxTimer>> timers;
    wxTimer watchdog;
};

template <class T> T* ShownDialog()
{
    for (wxWindow* w : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<T*>(w); dialog && dialog->IsShown()) {
            return dialog;
        }
    }
    return nullptr;
}

// Counts pixels of a colour family inside a rectangle of a picture.
inline int CountPixels(const wxImage& image, const wxRect& rect,
                       const std::function<bool(int r, int g, int b)>& match)
{
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom() && y < image.GetHeight(); ++y) {
        for (int x = rect.x; x < rect.GetRight() && x < image.GetWidth(); ++x) {
            if (match(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

inline bool HasRedCross(const wxImage& image, const wxRect& rect)
{
    return CountPixels(image, rect,
                       [](int r, int g, int b) { return r > 120 && g < 80 && b < 80; }) > 4;
}

// A picture of the inside of a page once the toolkit has drawn it afresh and `ready` holds for
// it (20 seconds at most). Written to $VAREK_ENGINE_SCREENSHOT-<name>.png when that variable is
// set.
inline wxImage Capture(wxWindow* page, const char* name,
                       const std::function<bool(const wxImage&)>& ready)
{
    wxImage image = ScreenAfterDraw(*page);
    if (!ready(image)) {
        image = ScreenImageWhen(
            wxRect(page->ClientToScreen(wxPoint(0, 0)), page->GetClientSize()), ready);
    }
    if (const char* target = std::getenv("VAREK_ENGINE_SCREENSHOT")) {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        image.SaveFile(wxString::FromUTF8(target) + "-" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    return image;
}

} // namespace varek::testing
