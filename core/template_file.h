#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "core/template_model.h"
#include "platform/object.h"

namespace varek {

class CArchive;

// What the last load of a CBody found in the file's version text.
enum class BodyLoadResult {
    Loaded,            // "KVR4.0" or "KVR4.5": the three shells were read
    Outdated,          // "KVR3.0": "Outdated format" was shown
    NeedsNewerProgram, // "KVR5.0": the update message was shown
    UnknownFormat,     // anything else: "Unknown format" was shown
};

// The content of one template: a version text and three shell trees. The template file
// (".kvr") is its archive form: the version string, then the page set-up, template text
// and interview shells, nothing before or after.
class CBody : public CObject {
    VAREK_DECLARE_SERIAL(CBody)
public:
    CBody();
    ~CBody() override;

    // Storing writes "KVR4.0" and the three shells. Loading reads the version and, for
    // "KVR4.0" and "KVR4.5", the three shells; other versions show their message and leave
    // the shells as they were. Truncated or malformed data raises CArchiveException and
    // leaves the shells as they were, as do bytes after the three shells. GetLoadResult tells what
    // the load found: a caller must not later store into a file whose load was not Loaded (it would
    // destroy a template of another version).
    void Serialize(CArchive& ar) override;
    BodyLoadResult GetLoadResult() const { return loadResult; }

    // Index of the first part of the template text whose format item's code is 1; 0 when
    // there is none.
    int GetMainSectionIndex() const;

    // Fills an empty body with the defaults of a new template of `type` (0, 2 register,
    // 3 document; any other type is taken as 3). The register period is the current year.
    void SetDefaults(int type);
    // The same with the year given (for tests and callers that know the date).
    void SetDefaults(int type, int year);

    bool IsModified() const { return modified; }
    void SetModifiedFlag(bool value = true) { modified = value; }

    // Working group 1: the interpreter's assigned variables (one item per assigned name).
    TemplateGroup assignedVariables;
    wxString version;
    TemplateTree pageSetup;              // persistent
    OwnedList<TemplateItem> workItems;   // seven empty items
    TemplateTree templateText;           // persistent
    TemplateGroup workGroup;             // one empty item
    OwnedList<TemplateGroup> workGroups; // one empty group
    TemplateTree interview;              // persistent
    TemplateGroup workGroupA;
    TemplateTree partiesShell; // read by the party-slot names; nothing fills it
    TemplateGroup workGroupB;
    TemplateTree workShellB;
    std::array<TemplateGroup, 4> groupArray;
    std::array<TemplateTree, 3> workShells;

private:
    BodyLoadResult loadResult = BodyLoadResult::Loaded;
    bool modified = false;
};

// The version texts of template files.
inline constexpr const char* kTemplateVersion = "KVR4.0";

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
// CBody::Serialize; the caller reports CannotOpen and Damaged in its own words.
[[nodiscard]] TemplateFileResult LoadTemplateFile(const wxString& path, CBody& body);

// Stores `body` as a template file at `path` (created or replaced) atomically. On failure the
// old file is untouched, false is returned and `error` holds the reason; nothing is shown.
[[nodiscard]] bool SaveTemplateFile(const wxString& path, CBody& body, wxString* error = nullptr);

// The largest list, clause list or form description file that is read, as for templates: a
// file beyond it (or one that is no regular file) is refused before anything is read.
inline constexpr std::uint64_t kMaxObjectFileBytes = kMaxTemplateFileBytes;

// "Error opening of file" with the file and the reason, as these files' failures are told.
wxString ObjectFileErrorText(const wxString& path, const wxString& reason);

// Loads (mode 1) or stores (mode 0) `object` from or into the file at `path`, which must
// already exist; when it does not, or when it cannot be read (no regular file, larger than
// kMaxObjectFileBytes), shows "Error opening of file" with the file and the reason and returns
// false with the object unchanged. A store replaces the file atomically (a failed write is
// shown and gives false). CArchiveException raised while loading goes to the caller. True
// when done.
[[nodiscard]] bool SerializeObjectFile(CObject& object, const wxString& path, int mode);

} // namespace varek
