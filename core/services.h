// Where the doors to the windows are installed together: the program's start-up, the
// converter's main and the tests.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/application_host.h"
#include "core/data_choosers.h"
#include "core/desktop_launcher.h"
#include "core/program_dialogs.h"
#include "core/progress_display.h"
#include "core/registers_folder_filler.h"
#include "core/screen_facts.h"
#include "core/service_slot.h"
#include "core/template_windows.h"
#include "core/user_messages.h"
#include "core/user_tables_opener.h"
#include "core/view_frame.h"

// Where the doors to the windows are installed: the program's start-up, the converter's
// main and the tests. Code that uses a door includes that door's header alone.

namespace varek {

// The doors of the layers above core (declared here only so that a scope can install an
// implementation of them).
class OptionSwitches;
class EditingHost;
struct SpellLanguages;
class InterviewDefineEditor;

template <class... Doors> struct DoorList {
};
using EveryDoor =
    DoorList<UserMessages, ProgressDisplay, DesktopLauncher, ScreenFacts, ApplicationHost,
             TemplateWindows, DataChoosers, ProgramDialogs, ViewFrame, OptionSwitches, EditingHost,
             SpellLanguages, InterviewDefineEditor, RegistersFolderFiller, UserTablesOpener>;

// Doors installed for the scope's lifetime, each put back as it was when the scope ends (in
// the reverse order).
class ServiceScope {
public:
    ServiceScope() = default;
    // `object` (borrowed) installed as every door it implements.
    template <class T> explicit ServiceScope(T* object) { InstallEvery(object); }
    ~ServiceScope()
    {
        while (!undo.empty()) {
            undo.back()();
            undo.pop_back();
        }
    }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    template <class Door> void Install(Door* door)
    {
        Door* previous = InstallService<Door>(door);
        undo.push_back([previous] { InstallService<Door>(previous); });
    }
    template <class T> void InstallEvery(T* object) { InstallAs(object, EveryDoor{}); }

private:
    template <class T, class... Doors> void InstallAs(T* object, DoorList<Doors...>)
    {
        (InstallIfImplemented<Doors>(object), ...);
    }
    template <class Door, class T> void InstallIfImplemented(T* object)
    {
        if constexpr (std::is_base_of_v<Door, T>) {
            Install<Door>(static_cast<Door*>(object));
        }
    }

    std::vector<std::function<void()>> undo;
};

// `T`, installed for its lifetime as every door it implements; what was installed before
// comes back when it ends. Scopes end in the reverse order they began.
template <class T> class ScopedServices : public T {
public:
    template <class... Args>
    explicit ScopedServices(Args&&... args) : T(std::forward<Args>(args)...)
    {
        scope.InstallEvery<T>(this);
    }

private:
    ServiceScope scope;
};

} // namespace varek
