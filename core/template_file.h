// LoadTemplateFile and SaveTemplateFile, and what a load found.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "core/template_content.h"
#include "platform/object.h"

namespace varek {

class CArchive;

// Result of LoadTemplateFile.
enum class TemplateFileResult {
    Loaded,      // the body holds the file's template
    EmptyFile,   // the file has zero bytes: a valid empty template; the body is untouched
    NotReadable, // a version this program cannot read; its message was shown. Do not
                 // bind the document to this file: a save would overwrite it
    CannotOpen,  // the file cannot be opened or read
    Damaged,     // truncated, malformed or followed by other bytes; the body is untouched
    TooLarge,    // larger than kMaxTemplateFileBytes: refused unread
};

// The largest template file read: templates take kilobytes to a few megabytes, and a file is
// held whole while it is read.
inline constexpr std::uint64_t kMaxTemplateFileBytes = std::uint64_t{64} << 20;

// Reads the template file at `path` into `body`. Shows only the version messages of
// TemplateContent::Serialize; the caller reports CannotOpen and Damaged in its own words.
[[nodiscard]] TemplateFileResult LoadTemplateFile(const wxString& path, TemplateContent& body);

// Stores `body` as a template file at `path` (created or replaced) atomically. On failure the
// old file is untouched, false is returned and `error` holds the reason; nothing is shown.
[[nodiscard]] bool SaveTemplateFile(const wxString& path, TemplateContent& body,
                                    wxString* error = nullptr);

// The largest list, clause list or form description file that is read, as for templates: a
// file beyond it (or one that is no regular file) is refused before anything is read.
inline constexpr std::uint64_t kMaxObjectFileBytes = kMaxTemplateFileBytes;

// "Error opening of file" with the file and the reason, as these files' failures are told.
wxString ObjectFileErrorText(const wxString& path, const wxString& reason);

// Loads or stores `object` from or into the file at `path`, which must
// already exist; when it does not, or when it cannot be read (no regular file, larger than
// kMaxObjectFileBytes), shows "Error opening of file" with the file and the reason and returns
// false with the object unchanged. A store replaces the file atomically (a failed write is
// shown and gives false). CArchiveException raised while loading goes to the caller. True
// when done.
[[nodiscard]] bool SerializeObjectFile(CObject& object, const wxString& path,
                                       FileDirection direction);

} // namespace varek
