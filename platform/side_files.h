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
// database file `path` (its real path: the engine looks beside a link's target).
//
// A side file is Own only where it is proved to be left by a write of this very file:
// - a journal whose pages are all the file's own, for a file of the size it records (playing
//   it changes nothing);
// - a side file of a write this program marked (SqliteDatabase::MarkEachWrite): each write
//   first commits a fresh random mark into page 1 alone, then starts from it, so that a mark
//   is the start of one write only. The journal keeps page 1 as the write found it; the log
//   keeps page 1 as each write left it (the mark it started from beside its own). The file's
//   page 1, which holds the marks and the write count together, either still holds the mark
//   the write started from or names it as the one before its own: then the side file is that
//   write's. A marked side file that matches neither was left by another copy of the file or
//   by a write from before the file's later ones: Foreign.
// Another database's side file (another page size, no journal's or log's header, a log beside
// a file not in log mode, another write count) is Foreign; the rest is Uncertain.
SideFileLook LookBesideDatabase(const wxString& path);

// The path with every symbolic link resolved; the path itself when it cannot be resolved.
wxString RealPathOf(const wxString& path);

// Renames `sideFile` beside itself to a name the engine never reads ("…-journal.set-aside",
// numbered when that is taken). The new name, or empty when it could not be renamed.
wxString SetSideFileAside(const wxString& sideFile);

// Copies the file `from` to `to`, reading it through the engine's own file layer, so that the
// locks this program holds on the database stay held. False when it could not be copied.
bool CopyDatabaseFile(const wxString& from, const wxString& to);

// What SqliteDatabase::Open did about a journal or log beside the file `path` that was not
// proved the file's own, in the user's words: Open never plays one into the file. One it can
// tell is not its own is set aside (renamed beside the file, never removed). One it cannot
// tell apart is set aside too and played into a copy of the file made beside it; the played
// copy takes the file's place only when it holds every record the file held (the same rows
// with the same values in every table), and the file as it was is kept under a name of its
// own; otherwise the file stays as it was and the played copy is kept for the user to look
// at. Each note is handed out once, to whichever caller asks first; empty when there was
// nothing.
wxString TakeSideFileNotes(const wxString& path);

} // namespace varek
