// TemplateContent, the three template trees of a file (text, page set-up, interview), and the
// version texts of template files.
#pragma once

#include <array>

#include <wx/string.h>

#include "core/template_model.h"
#include "platform/object.h"

namespace varek {

class CArchive;

// The version texts of template files.
inline constexpr const char* kTemplateVersion = "KVR4.0";

// What the last load of a TemplateContent found in the file's version text.
enum class BodyLoadResult {
    Loaded,            // "KVR4.0" or "KVR4.5": the three template trees were read
    Outdated,          // "KVR3.0": "Outdated format" was shown
    NeedsNewerProgram, // "KVR5.0": the update message was shown
    UnknownFormat,     // anything else: "Unknown format" was shown
};

// The content of one template: a version text and three template trees. The template file
// (".kvr") is its archive form: the version string, then the page set-up, template text
// and interview trees, nothing before or after.
class TemplateContent : public CObject {
    VAREK_DECLARE_SERIAL(TemplateContent)
public:
    TemplateContent();
    ~TemplateContent() override;

    // Storing writes "KVR4.0" and the three template trees. Loading reads the version and, for
    // "KVR4.0" and "KVR4.5", the three template trees; other versions show their message and leave
    // the template trees as they were. Truncated or malformed data raises CArchiveException and
    // leaves the template trees as they were, as do bytes after the three template trees.
    // GetLoadResult tells what the load found: a caller must not later store into a file whose load
    // was not Loaded (it would destroy a template of another version).
    void Serialize(CArchive& ar) override;
    BodyLoadResult GetLoadResult() const { return loadResult; }

    // Index of the first main part of the template text; 0 when there is none.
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
    TemplateTree partiesTree; // read by the party-slot names; nothing fills it
    TemplateGroup workGroupB;
    TemplateTree workTreeB;
    std::array<TemplateGroup, 4> groupArray;
    std::array<TemplateTree, 3> workTrees;

private:
    BodyLoadResult loadResult = BodyLoadResult::Loaded;
    bool modified = false;
};

} // namespace varek
