// The slot each door to the program's windows is installed in, and its scoped replacement for
// tests.
#pragma once

#include <utility>

namespace varek {

// Each door through which headless code reaches the program's windows (one small interface
// per concern: messages, progress, the desktop, the screen…) has one slot. The program
// installs an implementation in each at start-up; a slot with nothing installed gives the
// door's defaults: nothing is shown or opened, questions are answered No or Cancel, choosers
// choose nothing.
template <class Door> class ServiceSlot {
public:
    // Installs `door` (borrowed; nullptr puts back the defaults); returns the one before.
    static Door* Install(Door* door) { return std::exchange(installed, door); }
    // The installed door, nullptr when none is.
    static Door* Installed() { return installed; }

private:
    static inline Door* installed = nullptr;
};

template <class Door> Door* InstallService(Door* door)
{
    return ServiceSlot<Door>::Install(door);
}

// Installing messages also routes ShowMessage and AskQuestion to them (core/user_messages.h).
class UserMessages;
template <> UserMessages* InstallService<UserMessages>(UserMessages* door);

// The installed door, else one with the defaults.
template <class Door> Door& InstalledOrDefault()
{
    static Door defaults;
    Door* door = ServiceSlot<Door>::Installed();
    return door != nullptr ? *door : defaults;
}

// `door` (borrowed) installed for the scope's lifetime; the one before comes back when it
// ends. Scopes end in the reverse order they began.
template <class Door> class ScopedService {
public:
    explicit ScopedService(Door* door) : previous(InstallService<Door>(door)) {}
    ~ScopedService() { InstallService<Door>(previous); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Door* previous;
};

} // namespace varek
