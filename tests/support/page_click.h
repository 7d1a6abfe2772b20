// The user's click with the mouse on an element of a page in a web view.
#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

namespace varek::testing {

// Moves the pointer over `element` (a script expression that gives it) and clicks once the
// page has seen the pointer there, so that the click is the user's own in the page's eyes.
// `js` runs a script in the page and gives its value; `waitUntil` pumps events until its
// condition holds or its time runs out. False where the element has no place or the pointer
// never reached it.
inline bool ClickPageElement(wxWebView& view, const wxString& element,
                             const std::function<wxString(const wxString&)>& js,
                             const std::function<bool(const std::function<bool()>&)>& waitUntil)
{
    const wxString where = js("(function () { var r = " + element +
                              ".getBoundingClientRect(); return Math.round(r.left + r.width / "
                              "2) + ',' + Math.round(r.top + r.height / 2); })()");
    long x = 0;
    long y = 0;
    if (!where.BeforeFirst(',').ToLong(&x) || !where.AfterFirst(',').ToLong(&y)) {
        return false;
    }
    js("document.addEventListener('mousemove', function (e) { window.over = e.target; }); 1");
    const wxPoint origin = view.GetScreenPosition();
    wxUIActionSimulator mouse;
    mouse.MouseMove(origin.x + static_cast<int>(x), origin.y + static_cast<int>(y));
    if (!waitUntil([&] { return js("window.over === " + element) == "true"; })) {
        return false;
    }
    mouse.MouseClick();
    return true;
}

} // namespace varek::testing
