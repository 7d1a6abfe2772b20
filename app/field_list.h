// The register fields a register template offers on its card, and their listing.
#pragma once

#include <vector>

#include <wx/string.h>

namespace varek {

class TemplateGroup;
class TemplateDocument;

// The register fields a register template offers on its card: the first 30 variables of the
// first interview page (fewer when the page holds fewer), each read through a VariableView
// (its name, value, kind and whether it is on the card).
inline constexpr int kRegisterFieldCount = 30;
std::vector<TemplateGroup*> RegisterFields(TemplateDocument& doc);

// A field's name as the list shows it: "{/}", "{\}" and "{}" become blanks and runs of two
// blanks one.
wxString FieldListText(const wxString& name);

// Writes the document into its own file, atomically; on failure the old file stays whole and
// the reason is shown. False when nothing was written (also for a document without a file).
[[nodiscard]] bool SaveFieldListDocument(TemplateDocument& doc);

} // namespace varek
