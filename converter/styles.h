#pragma once

// The document's style table indexed by type and id, and the look-ups of a property along
// a style's chain of styles it is based on.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "converter/docx_xml_tree.h"
#include "platform/text_primitives.h"

namespace varek {

// The style table's styles by type and id, and its document defaults, so that a look-up
// costs a hash instead of a walk over every style a template carries. Borrows the tree.
class StyleIndex {
public:
    explicit StyleIndex(const DocxNode& stylesRoot);

    const DocxNode& Root() const { return *root; }
    // The first style whose id is `id`, of any type; nullptr when none.
    const DocxNode* FindById(const wxString& id) const;
    // Every style of type `type` whose id is `id`, in the table's order; nullptr when none.
    const std::vector<const DocxNode*>* Find(const wchar_t* type, const wxString& id) const;
    // The "docDefaults" elements, in order.
    const std::vector<const DocxNode*>& Defaults() const { return defaults; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::wstring_view text) const
        {
            return std::hash<std::wstring_view>()(text);
        }
    };
    using ById =
        std::unordered_map<std::wstring, std::vector<const DocxNode*>, Hash, std::equal_to<>>;

    const DocxNode* root;
    std::unordered_map<std::wstring, const DocxNode*, Hash, std::equal_to<>> firstById;
    std::unordered_map<std::wstring, ById, Hash, std::equal_to<>> byType;
    std::vector<const DocxNode*> defaults;
};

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
bool LookUpStyleValue(const StyleIndex& styles, const wchar_t* type, const wchar_t* property,
                      const wchar_t* attribute, wxString& styleId);

// The defaults: "Normal", and when `value` is empty on entry also the document defaults
// and "Heading1". A presence question (empty `attribute`) always answers no.
bool LookUpDefaultValue(const DocxNode& stylesRoot, const wchar_t* property,
                        const wchar_t* attribute, wxString& value);
bool LookUpDefaultValue(const StyleIndex& styles, const wchar_t* property, const wchar_t* attribute,
                        wxString& value);

} // namespace varek
