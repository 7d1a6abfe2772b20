// Scripted steps for dialogs under a display, with pixel checks of what they show.
#pragma once

// Scripts that play a user's steps against modal dialogs from timers, and pictures of what a
// window shows.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "tests/support/screen_image.h"

namespace varek::testing {

// Plays steps one after another from timers, so that a step may open a modal dialog and the
// next step works inside it. A step that has not returned is followed only from inside a modal
// loop it opened, never from inside its own waits (a screenshot that waits for its picture
// pumps events too). A watchdog cancels every modal dialog when a step does not come.
class StepPlayer {
public:
    explicit StepPlayer(std::vector<std::function<void()>> steps) : steps(std::move(steps))
    {
        watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            std::vector<wxDialog*> modal;
            for (wxWindow* w : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal()) {
                    modal.push_back(dialog);
                }
            }
            if (next >= this->steps.size() && running.empty() && modal.empty()) {
                return; // played through, nothing left open
            }
            ADD_FAILURE() << "the script stalled at step " << done;
            for (wxDialog* dialog : modal) {
                dialog->EndModal(wxID_CANCEL);
            }
        });
        watchdog.StartOnce(kStall);
        Schedule();
    }
    size_t done = 0;

private:
    static constexpr int kStall = 30000;

    // A timer of its own for each look: a timer's event does not come again while its handler
    // runs, and a step's handler runs on inside the modal loops it opens.
    void Schedule()
    {
        auto timer = std::make_unique<wxTimer>();
        timer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        timer->StartOnce(120);
        timers.push_back(std::move(timer));
    }

    void Tick()
    {
        if (next >= steps.size()) {
            return;
        }
        Schedule();
        if (!running.empty() && running.back() == wxEventLoopBase::GetActive()) {
            return;
        }
        const size_t i = next++;
        watchdog.StartOnce(kStall);
        running.push_back(wxEventLoopBase::GetActive());
        steps[i]();
        running.pop_back();
        done = std::max(done, i + 1);
    }

    std::vector<std::function<void()>> steps;
    size_t next = 0;
    // The event loops the steps still running were started in, the innermost last.
    std::vector<wxEventLoopBase*> running;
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
