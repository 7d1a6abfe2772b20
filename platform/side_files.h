#pragma once
// The files the engine keeps beside a database (its rollback journal and its write-ahead log):
// whether one there belongs to the database before the engine plays it into the file, and
// setting aside one that does not.

#include <functional>

#include <wx/string.h>

namespace varek {

// What a journal or log beside a database file is to it, at a first look (before any play).
enum class SideFileVerdict {
    None,      // nothing the engine would play: no file, an empty one, one in use by a writer
    Unchanged, // a journal of the file's own pages: playing it changes nothing
    Foreign,   // it cannot belong to the file at all (another page size, no journal or log, a
               // log beside a file that keeps none): never played
    ToJudge,   // only playing it into a copy of the file tells what it does
};

struct SideFileLook {
    SideFileVerdict verdict = SideFileVerdict::None;
    wxString sideFile; // the journal or the log looked at
    // For Foreign: what tells it apart. For ToJudge, in a file of the program's own: what the
    // marks of its first page say against it being left by a write of this program (empty when
    // they do not object). In the user's words.
    wxString why;
    // For a journal or log of a file of the program's own: the program's record of its writes
    // shows that it was left by the program's own writes to the file as it stands.
    bool ownWrite = false;
    // For ToJudge: what objects to it where the file as it lies passes the engine's full check
    // (a file left broken half-way is made whole only by the play); empty when nothing.
    wxString whyWhereWhole;
};

// Looks at the write-ahead log ("-wal") beside the database file `path` (its real path: the
// engine looks beside a link's target), which the engine plays as a connection first opens the
// file.
//
// Another database's log (another page size, no log's header, a log beside a file not in log
// mode) is Foreign. A log a connection has open is the log of a database in use (None). The rest
// can only be judged by what playing it into a copy does (SqliteDatabase::Open does that).
//
// `ownFile`: the file is one of the program's own, every write of which begins by marking its
// first page (SqliteDatabase::MarkWritesOfOwnFile: a fresh random mark in the user version, the
// mark before it in the application id, in the write's own transaction). A log keeps the first
// page as each write left it: a log of such a file whose first pages are not all marked, or do
// not chain from the file's mark, or whose play would take the file back to before a write the
// program committed, or that follows a state of the file that was put in its place since the
// program wrote the log (a backup put back), was not left by a write of this program to this
// file as it stands; `why` says so. A copy made with cp carries the marks too, so that marks
// that chain prove nothing alone.
SideFileLook LookAtLogBeside(const wxString& path, bool ownFile);
// The same of `log`, a copy of the log beside `path` taken to be judged and played.
SideFileLook LookAtLogCopy(const wxString& path, const wxString& log, bool ownFile);

// Looks at `journal`, a copy of the rollback journal beside the database file `path` that the
// engine found hot and is about to play (under its exclusive lock of the file, so that it is
// no journal of a write under way). Only a journal whose pages are all the file's own, for a
// file of the size it records, is Unchanged: playing it changes nothing. Another database's
// (another page size, no journal's header) is Foreign. For a file of the program's own, a
// journal that holds no marked first page, or whose marks show that the file was written since
// the journal's write began, or whose play would undo a write the program committed, was not
// left by a write of this program to this file as it stands; and where the program's record of
// its writes is missing or does not know the file as it lies, it cannot be told from the
// journal of a committed store kept and put back: `why` says so. The rest is
// ToJudge: only playing it into a copy tells what it does.
SideFileLook LookAtJournalToPlay(const wxString& path, const wxString& journal, bool ownFile);

// The path with every symbolic link resolved; the path itself when it cannot be resolved.
wxString RealPathOf(const wxString& path);

// Renames `sideFile` beside itself to a name the engine never reads ("…-journal.set-aside",
// numbered on when that is taken). The new name, or empty when it could not be renamed, with
// the errno of the failure in `failure` (EEXIST when every name was taken).
wxString SetSideFileAside(const wxString& sideFile, int* failure = nullptr);
// Why a side file could not be set aside, from SetSideFileAside's `failure`, to follow "it
// cannot be set aside: ".
wxString WhyNotSetAside(int failure);

// Copies the file `from` to `to`, reading it through the engine's own file layer, so that the
// locks this program holds on the database stay held. 0 when copied; else the errno of the
// failure (ENOSPC: no room on the disk), and nothing is left at `to`.
int CopyDatabaseFile(const wxString& from, const wxString& to);

// What SqliteDatabase::Open did about a journal or log beside the file `path` that it did not
// play into the file, in the user's words. Open plays one into the file only when playing it
// into a copy first shows an effect an interrupted write of this program can have (see
// SqliteDatabase::Open). Any other is set aside (renamed beside the file, never removed), the
// copy it was played into is kept beside the file, and the file is used as it is. Each note is
// handed out once, to whichever caller asks first; empty when there was nothing.
wxString TakeSideFileNotes(const wxString& path);

// For tests: called on the thread whose connection is about to play a rollback journal, as
// the journal is judged (`judged` false: under the engine's lock, nothing copied yet) and once
// it is judged (true: right before the engine plays what was judged).
void SetJournalJudgingHookForTests(std::function<void(bool judged)> hook);

} // namespace varek
