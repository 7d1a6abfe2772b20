#pragma once
// What the program knows of its own writes to a file of its own (the registers file, the service
// database), kept outside the file in the user's private data: the mark the file held after the
// last write the program committed to it, and the mark of a write begun since whose end it has
// not seen. Only the program writes these records, so a copy of the file, a backup put back or
// another program's journal cannot bring one along: a journal or log found beside the file is
// held against it, and one whose play would take the file back to before a write the program
// committed is not the program's own unfinished write.

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

namespace varek {

struct CommittedWrite {
    // The mark (the header's user version) the file held after the program's last commit.
    std::uint32_t committed = 0;
    // The mark of a write begun from `committed` whose commit was not seen (the program stopped
    // in the middle, or before it noted the commit); 0 when none.
    std::uint32_t writing = 0;
    // The database file itself as the program last noted a write (FileIdentity): in log mode a
    // write goes into the log and leaves the file as it is, so a file that still holds the state
    // a log begins from but is not this one was put in its place since (a backup put back), and
    // the log may have been written against another file. 0 where not known.
    std::uint64_t fileIdentity = 0;

    // Whether the file may hold `mark` as the state of a write the program committed last: the
    // committed mark, or that of the write under way, which may have committed unseen.
    bool Knows(std::uint32_t mark) const
    {
        return mark == committed || (writing != 0 && mark == writing);
    }
};

// What tells one state of the file at `realPath` from another without reading it: its device,
// inode, size and the times of its last change of bytes and of its name or mode, hashed; 0 when
// it cannot be read. A file copied back over it, even with its times kept, changes it.
std::uint64_t FileIdentity(const wxString& realPath);

// The record of the file whose real path is `realPath`; none when the program keeps none (it
// never wrote the file as this user, the record cannot be read, or is not whole).
std::optional<CommittedWrite> ReadCommittedWrite(const wxString& realPath);

// Notes, under the file's write lock, that a write marking the file `mark` began from the mark
// `from`, and the file's identity then. Nothing is synced to disk: the record must outlive the
// program, not the machine, and one that did not survive is no record (a journal that changes
// the file is then kept beside it, played into a copy, and told: the program cannot tell its
// own from a kept one).
void NoteWriteBegun(const wxString& realPath, std::uint32_t from, std::uint32_t mark);

// Notes that the write that marked `mark` ended and the file holds `holds` (the mark itself
// when it committed, the mark it began from when it was rolled back), and the file's identity
// then; left as it is when a later write was noted since.
void NoteWriteEnded(const wxString& realPath, std::uint32_t mark, std::uint32_t holds);

// Keeps `note`, what the user is to be told of the file whose real path is `realPath` (a side
// file set aside beside it), in the user's private data until a run of the program tells it:
// the run that set the side file aside may end before it tells anyone.
void KeepUntoldNote(const wxString& realPath, const wxString& note);

// The notes kept of the file and not told yet, oldest first; each is handed out once, to
// whichever run asks first.
std::vector<wxString> TakeUntoldNotes(const wxString& realPath);

// The folder of the records: $XDG_DATA_HOME/varekdocs/committed-writes (else under
// ~/.local/share).
wxString CommittedWritesFolder();

} // namespace varek
