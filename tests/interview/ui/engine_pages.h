// The page window an engine shows and its controls by id, for the window tests.
#pragma once

// The page window an interview shows, and its controls by id.

#include "interview/ui/dialog_window.h"
#include "interview/ui/interview_window.h"

namespace varek::testing {

inline EnginePageDialog* PageOf(DialogEngine& engine)
{
    return static_cast<EnginePageDialog*>(WindowOf(engine.GetPage()->GetWindow()));
}

inline wxWindow* ControlOf(DialogEngine& engine, int id)
{
    return PageOf(engine)->FindControl(id);
}

} // namespace varek::testing
