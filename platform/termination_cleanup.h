// Removing temporary files and private folders when the program is ended by a signal.
#pragma once

#include <string>

namespace varek {

// What a program that is ended by a signal (SIGTERM, SIGINT, SIGHUP, SIGQUIT, and the SIGABRT
// of an exception nothing caught) must not leave behind: the temporary files its saves are
// writing, and the private folders it works in.
// The handler removes them with system calls that are safe in a signal handler, then ends the
// program by the same signal, as if it had not been caught. (SIGKILL cannot be caught: a
// temporary it leaves is removed by the next save into its folder.)

// Installs the handler; a program calls it first thing. Signals the program ignores stay
// ignored.
void RemoveTemporariesOnTermination();

// A temporary file (or, with `folder`, a folder and all it holds) to remove if a signal ends
// the program before it is Released. Paths longer than the system's limit, and more than a
// few at once, are not kept.
class RemovalOnTermination {
public:
    RemovalOnTermination(const std::string& path, bool folder);
    ~RemovalOnTermination() { Release(); }
    RemovalOnTermination(const RemovalOnTermination&) = delete;
    RemovalOnTermination& operator=(const RemovalOnTermination&) = delete;

    // The path is no longer the program's to remove (renamed into place, or removed).
    void Release();

private:
    int slot;
};

} // namespace varek
