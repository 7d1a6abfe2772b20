// Event pumping with a time limit for tests that drive real windows.
#pragma once

// Event pumping with a time limit for tests and benchmarks that drive real windows.

#include <chrono>
#include <functional>
#include <memory>
#include <source_location>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "tests/support/test_deadline.h"

namespace varek::testing {

// Runs the event loop until `done` holds or `seconds` have passed; returns `done()`. With
// `idle`, idle time runs too, as in the program: it deletes destroyed windows and updates
// command states. A test's deadline names `place` when it passes during the wait.
inline bool PumpEvents(const std::function<bool()>& done, double seconds, bool idle,
                       const std::source_location& place = std::source_location::current())
{
    WaitPlace::Set(place);
    auto end = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoopBase> own;
    std::unique_ptr<wxEventLoopActivator> activator;
    if (active == nullptr) {
        own.reset(wxTheApp->GetTraits()->CreateEventLoop());
        activator = std::make_unique<wxEventLoopActivator>(own.get());
        active = own.get();
    }
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        while (active->Pending()) {
            active->Dispatch();
        }
        wxTheApp->ProcessPendingEvents();
        if (idle) {
            wxTheApp->ProcessIdle();
        }
        wxMilliSleep(5);
    }
    return true;
}

inline bool PumpUntil(const std::function<bool()>& done, double seconds = 20,
                      const std::source_location& place = std::source_location::current())
{
    return PumpEvents(done, seconds, true, place);
}

// Without idle time: for checks that a change shows as soon as its event comes, not when the
// program next runs its idle-time updates.
inline bool DispatchUntil(const std::function<bool()>& done, double seconds = 20,
                          const std::source_location& place = std::source_location::current())
{
    return PumpEvents(done, seconds, false, place);
}

// Destroys `window` and runs the events until it is deleted: a window that outlived its test
// would get events in the next one, while the objects of the test it points to are gone.
inline bool DestroyAndWait(wxWindow* window,
                           const std::source_location& place = std::source_location::current())
{
    window->Destroy();
    return PumpUntil([window] { return !wxTheApp->IsScheduledForDestruction(window); }, 20, place);
}

} // namespace varek::testing
