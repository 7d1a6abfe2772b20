// The web process's end watched through the engine's signal.
#include "editor/ui/web_process_watch.h"

#include <wx/dynlib.h>
#include <wx/webview.h>

namespace varek {

namespace {

// The two GObject calls used, as the C library declares them (gulong, GCallback, GConnectFlags).
using SignalCallback = void (*)();
using ConnectFunction = unsigned long (*)(void* instance, const char* signal,
                                          SignalCallback callback, void* data,
                                          void (*destroy)(void*, void*), int flags);
using DisconnectFunction = void (*)(void* instance, unsigned long handler);

struct GObjectCalls {
    ConnectFunction connect = nullptr;
    DisconnectFunction disconnect = nullptr;
};

const GObjectCalls& GetGObjectCalls()
{
    static const GObjectCalls calls = [] {
        GObjectCalls found;
        // Already loaded by the toolkit: this only takes another reference, kept for good.
        static wxDynamicLibrary library("libgobject-2.0.so.0", wxDL_DEFAULT | wxDL_QUIET);
        if (library.IsLoaded()) {
            found.connect =
                reinterpret_cast<ConnectFunction>(library.GetSymbol("g_signal_connect_data"));
            found.disconnect = reinterpret_cast<DisconnectFunction>(
                library.GetSymbol("g_signal_handler_disconnect"));
        }
        return found;
    }();
    return calls;
}

} // namespace

WebProcessWatch::WebProcessWatch(wxWebView* webView, std::function<void()> ended)
    : ended(std::move(ended))
{
    const GObjectCalls& calls = GetGObjectCalls();
    if (webView == nullptr || calls.connect == nullptr || calls.disconnect == nullptr) {
        return;
    }
    // The WebKit backend hands out its WebKitWebView.
    instance = webView->GetNativeBackend();
    if (instance == nullptr) {
        return;
    }
    handler = calls.connect(instance, "web-process-terminated",
                            reinterpret_cast<SignalCallback>(&WebProcessWatch::OnTerminated), this,
                            nullptr, 0);
}

WebProcessWatch::~WebProcessWatch()
{
    if (handler != 0) {
        GetGObjectCalls().disconnect(instance, handler);
    }
}

void WebProcessWatch::OnTerminated(void* /*webView*/, int /*reason*/, void* self)
{
    auto* watch = static_cast<WebProcessWatch*>(self);
    if (watch->ended) {
        watch->ended();
    }
}

} // namespace varek
