#pragma once

#include <wx/string.h>

#include "core/template_file.h"

namespace varek {

class CRaz;

// The converter's own document: one template body, built around the converted section.
class ConvertedTemplate {
public:
    // Fills the body with the defaults and a template text of three sections whose middle
    // one (the main text) holds deep copies of the converted section's groups. `year` is
    // the current year; the template's date range is that year.
    void BuildSkeleton(const CRaz& section, int year);
    // The same, taking the section's groups over instead of copying them (the section is
    // left without groups): the converter's whole output is held once, not twice.
    void BuildSkeleton(CRaz&& section, int year);

    CBody body;
};

// The defaults of a converted template: version, page set-up and interview.
void SetDefaultBody(CBody& body, int year);

// The current year of the local clock.
int CurrentYear();

// Writes the document's body as a template file, atomically. False (with the reason in
// `error`) when the file could not be written; an older file then stays whole.
[[nodiscard]] bool WriteTemplateFile(const wxString& path, ConvertedTemplate& document,
                       wxString* error = nullptr);

} // namespace varek
