#pragma once

// The template file the converter writes: its defaults, the three sections around the
// converted main text, and the writing of it while the main text is still being made.

#include <functional>

#include <wx/string.h>

#include "converter/conversion_result.h"
#include "core/template_file.h"

namespace varek {

// The converter's own document: one template body, built around the converted section.
class ConvertedTemplate {
public:
    // Fills the body with the defaults and a template text of three sections whose middle
    // one (the main text) holds deep copies of the converted section's groups. `year` is
    // the current year; the template's date range is that year.
    void BuildSkeleton(const TemplatePart& section, int year);
    // The same, taking the section's groups over instead of copying them (the section is
    // left without groups): the converter's whole output is held once, not twice.
    void BuildSkeleton(TemplatePart&& section, int year);

    TemplateContent body;
};

// The defaults of a converted template: version, page set-up and interview.
void SetDefaultBody(TemplateContent& body, int year);

// The current year of the local clock.
int CurrentYear();

// Writes the document's body as a template file, atomically. False (with the reason in
// `error`) when the file could not be written; an older file then stays whole.
[[nodiscard]] bool WriteTemplateFile(const wxString& path, ConvertedTemplate& document,
                                     wxString* error = nullptr);

} // namespace varek

namespace varek {

enum class StreamedWriteResult {
    Written,
    Abandoned, // the groups' maker had nothing to write
    Failed,    // `error` says why
    Exists,    // without `replaceExisting`, a file stood at the path: it was left as it is
};

// Writes the converted template of BuildSkeleton while its main text is still being made,
// so that the groups are never held all at once: `makeGroups` hands the main text's groups
// in order to the handler it is given, each stored and dropped at once (the nested tree's
// format item cleared, as a moved section has it). It returns false when there is nothing to
// write. The group count before the groups is written over a placeholder at the end. Only a
// whole file replaces the old one; a failure or an abandoned write leaves the old file as
// it was and no temporary file behind. The handler never throws: after a failure it drops
// the later groups, and the file is not written.
// `adjustBody`, when given, changes the body's defaults (its page set-up) before anything is
// written. Without `replaceExisting` a file at the path is never replaced, also one made there
// while the template was being written.
[[nodiscard]] StreamedWriteResult WriteTemplateFileAsMade(
    const wxString& path, int year, const std::function<bool(const GroupHandler&)>& makeGroups,
    wxString* error = nullptr, const std::function<void(TemplateContent&)>& adjustBody = {},
    bool replaceExisting = true);

} // namespace varek
