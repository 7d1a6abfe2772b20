#pragma once
// The check of a registers file before a run first writes into it, and after a read met
// damage: the engine's quick check of its pages, bounded in time. A damaged file is told by its
// name and kept read-only: nothing is stored into it, its readable records stay readable.

#include <chrono>

#include <wx/string.h>

namespace varek {

class DatabaseError;
class SqliteDatabase;

// How long the check of a file may take; a check that runs out of time finds nothing. A file of
// 100 000 records of 8 KB pages is checked well within it (bench/registers.cpp).
inline constexpr std::chrono::milliseconds kFileCheckPatience{10000};

struct FileCheck {
    enum class Outcome {
        Sound,
        Damaged, // `finding` holds the engine's first finding
        Unknown, // the check ran out of time or could not read the file: nothing is known
    };
    Outcome outcome = Outcome::Sound;
    wxString finding;
};

// Checks the pages of the open file `db` (the engine's quick check), giving up after `limit`.
// A file another program holds, or one that cannot be read for another cause, is Unknown.
FileCheck CheckRegistersFile(SqliteDatabase& db,
                             std::chrono::milliseconds limit = kFileCheckPatience);

// Empty when `db`, open on a registers file, may be written; otherwise the message telling
// that the file is damaged (DamagedFileMessage). A file is checked before the first write of
// the run, again when another file took its place or a read found it damaged; once found
// damaged it stays so for the run unless another file takes its place. A database in memory
// (the card's pending record) is never checked.
wxString RefusalToWrite(SqliteDatabase& db);

// After a read of the registers file `path` failed with `error`: an error that says the file is
// damaged has the file checked. The message telling that it is damaged, or empty (another
// error, or the check found the file sound).
wxString CheckAfterFailedRead(const wxString& path, const DatabaseError& error);

// What to tell about the error `error` of the registers file `path`: an error that says the
// file is damaged as CheckAfterFailedRead tells it, any other as DescribeRegisterError does.
wxString ExplainRegisterError(const wxString& path, const DatabaseError& error);

// Whether this run found the registers file `path` damaged (nothing is written into it).
bool FoundDamaged(const wxString& path);

// The message about the damaged registers file `path`: which file, that it is opened
// read-only, what still works and what to do, with the engine's `finding` last.
wxString DamagedFileMessage(const wxString& path, const wxString& finding);

} // namespace varek
