#pragma once

#include <wx/string.h>

#include "converter/docx_xml_tree.h"
#include "platform/text_primitives.h"

namespace varek {

// Whether `node` has a child element named `childName`. With an `attributeName` (not
// empty), the first such child carrying that attribute copies its value to `out`; children
// without it are passed over. `out` is untouched on no.
bool FindChildValue(const DocxNode& node, const wchar_t* childName, const wchar_t* attributeName,
                    wxString& out);

// The first "style" of the table whose "styleId" is `id`, or nullptr.
const DocxNode* FindStyleById(const DocxNode& stylesRoot, const wxString& id);

// Property `property` (its attribute `attribute`; empty: the property's presence) of the
// style `styleId` of type `type` ("paragraph", "character"), along its "basedOn" chain and
// then the defaults. On yes `styleId` holds the value (the property's name for a presence
// question); on no the id of the last style asked. A chain that loops answers no.
bool LookUpStyleValue(const DocxNode& stylesRoot, const wchar_t* type, const wchar_t* property,
                      const wchar_t* attribute, wxString& styleId);

// The defaults: "Normal", and when `value` is empty on entry also the document defaults
// and "Heading1". A presence question (empty `attribute`) always answers no.
bool LookUpDefaultValue(const DocxNode& stylesRoot, const wchar_t* property,
                        const wchar_t* attribute, wxString& value);

} // namespace varek
