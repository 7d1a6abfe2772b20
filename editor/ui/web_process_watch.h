// WebProcessWatch, which tells when the web process behind a view ends by itself.
#pragma once

#include <functional>

class wxWebView;

namespace varek {

// Tells when the web process behind a web view ends by itself (a crash, the system's memory
// limit): the page it showed is gone and the view shows nothing until a page is loaded again.
// `ended` runs from the event loop. The engine's signal is bound at run time from the GObject
// library the web view already uses; without it nothing is watched.
class WebProcessWatch {
public:
    WebProcessWatch(wxWebView* webView, std::function<void()> ended);
    ~WebProcessWatch();
    WebProcessWatch(const WebProcessWatch&) = delete;
    WebProcessWatch& operator=(const WebProcessWatch&) = delete;

    bool IsWatching() const { return handler != 0; }

private:
    static void OnTerminated(void* webView, int reason, void* self);

    void* instance = nullptr;
    unsigned long handler = 0;
    std::function<void()> ended;
};

} // namespace varek
