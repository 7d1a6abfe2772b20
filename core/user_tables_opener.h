// UserTablesOpener, the door through which an open template gets its connection to the user's
// tables ("tables.mdb" of the databases folder).
#pragma once

#include <memory>

#include "core/service_slot.h"
#include "platform/database.h"

namespace varek {

// How an open template connects to the user's tables. The databases library owns the file and
// how it is opened, and the program installs its opener at start-up; core only holds the
// connection for its views. Nothing installed: no connection, the variables show as not linked.
class UserTablesOpener {
public:
    virtual ~UserTablesOpener() = default;
    // The connection to "tables.mdb" of the current databases folder; none when the file is
    // missing or does not open (told to the user).
    virtual std::unique_ptr<SqliteDatabase> Open() const { return nullptr; }
};

inline const UserTablesOpener& GetUserTablesOpener()
{
    return InstalledOrDefault<UserTablesOpener>();
}

} // namespace varek
