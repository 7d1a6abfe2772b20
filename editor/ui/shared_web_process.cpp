// One web process for all the program's pages.
//
// The web view library of wxWidgets 3.2 makes each page view with webkit_web_view_new(), and
// the web engine then gives every view a web process of its own: about 58 MB for each open
// template. The engine lets a view share the process of a view it is created "related" to, so
// the program defines webkit_web_view_new itself (the library's call resolves to the
// program's definition first): a new view is created related to a view that is still open,
// with a user content manager and settings of its own, so that each view keeps its own page
// scripts and message handlers. The first view, or one made when none is open, starts a web
// process as before.
//
// A view made while an OwnWebProcess lives gets a web process of its own instead, and no later
// view shares it (editor/ui/shared_web_process.h).
//
// Every view draws its pages without the engine's compositing: a page once shown would keep
// its composited layers (tiles, surfaces, a GL context of its own) while its window's tab is
// hidden, about 30 MB for each open template, where the drawing of a document's page has no
// use for them. The drawing mode is in the settings the view is made with and is never changed
// afterwards: a view made related to another has its page in the running process at once, and
// switching that page from compositing to none there ends the whole process by a fault in the
// engine (every page sharing it goes white). So all views have the one mode from their start.
//
// The engine's functions are looked up at run time: the program links the engine only
// through the web view library. Every program linking the editor's windows gets this definition
// (the library asks the linker for it by name).

#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "editor/ui/shared_web_process.h"

namespace {

using GType = unsigned long;
using NewObject = void* (*)(GType, const char*, ...);
using TypeGetter = GType (*)();
using WeakNotify = void (*)(void* data, void* whereTheObjectWas);
using WeakRef = void (*)(void* object, WeakNotify notify, void* data);
using Unref = void (*)(void* object);
using DefaultContext = void* (*)();

// WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER.
constexpr int kNoCompositing = 2;

template <class F> F Engine(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name));
}

// The views still open, in the order they were made.
std::vector<void*>& OpenViews()
{
    static std::vector<void*> views;
    return views;
}

void ForgetView(void*, void* whereTheViewWas)
{
    auto& views = OpenViews();
    views.erase(std::remove(views.begin(), views.end(), whereTheViewWas), views.end());
}

int ownProcessScopes = 0;

} // namespace

namespace varek {

OwnWebProcess::OwnWebProcess()
{
    ++ownProcessScopes;
}

OwnWebProcess::~OwnWebProcess()
{
    --ownProcessScopes;
}

} // namespace varek

extern "C" __attribute__((visibility("default"))) void* webkit_web_view_new()
{
    static const auto newObject = Engine<NewObject>("g_object_new");
    static const auto viewType = Engine<TypeGetter>("webkit_web_view_get_type");
    static const auto settingsType = Engine<TypeGetter>("webkit_settings_get_type");
    static const auto weakRef = Engine<WeakRef>("g_object_weak_ref");
    static const auto unref = Engine<Unref>("g_object_unref");
    static const auto defaultContext = Engine<DefaultContext>("webkit_web_context_get_default");
    if (newObject == nullptr || viewType == nullptr || settingsType == nullptr ||
        weakRef == nullptr || unref == nullptr || defaultContext == nullptr) {
        return nullptr;
    }
    void* settings =
        newObject(settingsType(), "hardware-acceleration-policy", kNoCompositing, nullptr);
    if (settings == nullptr) {
        return nullptr;
    }
    auto& views = OpenViews();
    const bool related = ownProcessScopes == 0 && !views.empty();
    void* view =
        related
            ? newObject(viewType(), "related-view", views.front(), "settings", settings, nullptr)
            : newObject(viewType(), "web-context", defaultContext(), "settings", settings, nullptr);
    // The view holds its settings.
    unref(settings);
    if (view != nullptr && ownProcessScopes == 0) {
        views.push_back(view);
        weakRef(view, &ForgetView, nullptr);
    }
    return view;
}
