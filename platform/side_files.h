#pragma once
// The files the engine keeps beside a database (its rollback journal and its write-ahead log):
// whether one there belongs to the database before the engine plays it into the file, and
// setting aside one that does not.

#include <wx/string.h>

namespace varek {

// What a journal or log beside a database file is to it.
enum class SideFileVerdict {
    None,      // nothing the engine would play: no file, an empty one, one in use by a writer
    Own,       // the file's own, left by a write that stopped: played, nothing committed lost
    Foreign,   // another database's, or one from before the file was put back: never played
    Uncertain, // cannot be told apart: played over a copy kept of the file
};

struct SideFileLook {
    SideFileVerdict verdict = SideFileVerdict::None;
    wxString sideFile; // the journal or the log looked at
    wxString why;      // for Foreign: what tells it apart, in the user's words
};

// Looks at the rollback journal ("-journal") and the write-ahead log ("-wal") beside the
// database file `path`. The journal's header records the page size and the size in pages of
// the database it was written for and holds the pages as they were before the write: a
// journal whose pages are the file's own pages, for a file of the size it records, is the
// file's (a write that stopped before any page reached the file). A journal of another page
// size, one whose header is no journal's, or one whose first page is of a file another number
// of writes old is not. A log beside a file that is not in log mode is never its own.
SideFileLook LookBesideDatabase(const wxString& path);

// Renames `sideFile` beside itself to a name the engine never reads ("…-journal.set-aside",
// numbered when that is taken). The new name, or empty when it could not be renamed.
wxString SetSideFileAside(const wxString& sideFile);

// Copies the file `from` to `to`, reading it through the engine's own file layer, so that the
// locks this program holds on the database stay held. False when it could not be copied.
bool CopyDatabaseFile(const wxString& from, const wxString& to);

// What SqliteDatabase::Open did about a journal or log beside the file `path` that was not the
// file's own, in the user's words: Open never plays one it can tell is not its own, but sets
// it aside (renamed beside the file, never removed); one it cannot tell apart is played over a
// copy kept of the file, which is put back (and the side file set aside) when the file is then
// no longer the database it was (none of its tables, or damaged). Each note is handed out once,
// to whichever caller asks first; empty when there was nothing.
wxString TakeSideFileNotes(const wxString& path);

} // namespace varek
