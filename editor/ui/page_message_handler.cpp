// A script message handler registered on a web view's page through the engine's own calls.
#include "editor/ui/page_message_handler.h"

#include <dlfcn.h>

#include <string>

#include <wx/webview.h>

namespace varek {

namespace {

using SignalCallback = void (*)();
using GetContentManager = void* (*)(void* webView);
using RegisterHandler = int (*)(void* manager, const char* name);
using ConnectSignal = unsigned long (*)(void* instance, const char* signal, SignalCallback callback,
                                        void* data, void (*destroy)(void*, void*), int flags);
using GetJsValue = void* (*)(void* result);
using ValueToString = char* (*)(void* value);
using Free = void (*)(void* memory);

// Searches the libraries already loaded into the process and gives null when none exports `name`.
// The cast is unchecked, so `F` must match the engine function's real signature.
template <class F> F Engine(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name));
}

struct EngineCalls {
    GetContentManager contentManager =
        Engine<GetContentManager>("webkit_web_view_get_user_content_manager");
    RegisterHandler registerHandler =
        Engine<RegisterHandler>("webkit_user_content_manager_register_script_message_handler");
    ConnectSignal connect = Engine<ConnectSignal>("g_signal_connect_data");
    GetJsValue jsValue = Engine<GetJsValue>("webkit_javascript_result_get_js_value");
    ValueToString toString = Engine<ValueToString>("jsc_value_to_string");
    Free free = Engine<Free>("g_free");

    // A single missing name makes the whole set unusable, so callers test this once and need no
    // null check at each call.
    bool Complete() const
    {
        return contentManager != nullptr && registerHandler != nullptr && connect != nullptr &&
               jsValue != nullptr && toString != nullptr && free != nullptr;
    }
};

// The lookups run once, on the first call, and their results, nulls included, are kept for the
// rest of the run.
const EngineCalls& Calls()
{
    static const EngineCalls calls;
    return calls;
}

// The signal's handler: (WebKitUserContentManager*, WebKitJavascriptResult*, user data).
void OnMessage(void* /*manager*/, void* result, void* data)
{
    auto* view = static_cast<wxWebView*>(data);
    const EngineCalls& calls = Calls();
    // The engine allocates this string for the caller, so it is released with the engine's own
    // free once the event holds a copy.
    char* text = calls.toString(calls.jsValue(result));
    wxWebViewEvent event(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, view->GetId(),
                         view->GetCurrentURL(), wxString());
    event.SetEventObject(view);
    event.SetString(text != nullptr ? wxString::FromUTF8(text) : wxString());
    calls.free(text);
    // Handlers run before this returns, so the page's message is fully dealt with inside the
    // signal.
    view->HandleWindowEvent(event);
}

} // namespace

bool AddPageMessageHandler(wxWebView& view, const wxString& name)
{
    const EngineCalls& calls = Calls();
    void* engineView = view.GetNativeBackend();
    if (!calls.Complete() || engineView == nullptr) {
        return false;
    }
    void* manager = calls.contentManager(engineView);
    const std::string handler = name.utf8_string();
    // Zero also comes back when the name is already registered on this manager, so a second call
    // for the same view and name returns false.
    if (manager == nullptr || calls.registerHandler(manager, handler.c_str()) == 0) {
        return false;
    }
    // The manager lives as long as the engine's view, which the web view destroys with itself.
    const std::string signal = "script-message-received::" + handler;
    // The part after "::" limits the callback to this handler: for the name "abc" the signal is
    // "script-message-received::abc". `view` is passed as a bare pointer without a destroy
    // function, so the connection doesn't own it.
    if (calls.connect(manager, signal.c_str(), reinterpret_cast<SignalCallback>(&OnMessage), &view,
                      nullptr, 0) == 0) {
        return false;
    }
    // The handler under its plain name too, as the library gives it.
    view.AddUserScript("window." + name + " = window.webkit.messageHandlers." + name + ";");
    return true;
}

} // namespace varek
