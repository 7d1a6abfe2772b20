#pragma once

// The document's style table indexed by type and id, and the look-ups of a property along
// a style's chain of styles it is based on.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "converter/docx_xml_tree.h"
#include "platform/text_primitives.h"

namespace varek {

// The style table's styles by type and id, and its document defaults, so that a look-up
// costs a hash instead of a walk over every style a template carries; and the answers of
// the property look-ups along the "basedOn" chains, each style's answer to each question kept
// once it is known, so that a chain is walked once however many paragraphs ask. Borrows the
// tree.
class StyleIndex {
public:
    explicit StyleIndex(const DocxNode& stylesRoot);

    const DocxNode& Root() const { return *root; }
    // The first style whose id is `id`, of any type; nullptr when none.
    const DocxNode* FindById(const wxString& id) const;
    // Every style of type `type` whose id is `id`, in the table's order; nullptr when none.
    const std::vector<const DocxNode*>* Find(const wchar_t* type, const wxString& id) const;
    // The id of the first style of type `type` marked as the default of its type; empty when
    // none is.
    wxString DefaultId(const wchar_t* type) const;
    // The "docDefaults" elements, in order.
    const std::vector<const DocxNode*>& Defaults() const { return defaults; }

    // The answer of a property look-up (LookUpStyleValue) for one style: yes or no, and the
    // value or id it gives, shared by every style of a chain that gives the same; none for a
    // style inside a loop, whose answer is no with its own id.
    struct Answer {
        bool found = false;
        std::shared_ptr<const wxString> value;
    };
    // The answers kept for the question of `type`, `property` and `attribute`, by the styles
    // of an id (as Find gives them): a key costs nothing however long the id.
    using Answers = std::unordered_map<const void*, Answer>;
    Answers& AnswersTo(const wchar_t* type, const wchar_t* property,
                       const wchar_t* attribute) const;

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
    std::unordered_map<std::wstring, wxString, Hash, std::equal_to<>> defaultIds;
    // By the question's type, property and attribute, joined.
    mutable std::unordered_map<std::wstring, Answers> answers;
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
// question); on no the id of the last style asked. A paragraph style's chain ends in "Normal"
// and the document's defaults, a character style's in "Normal". A chain that loops answers no.
// Each style of a chain is asked once per question: the index keeps its answer.
bool LookUpStyleValue(const DocxNode& stylesRoot, const wchar_t* type, const wchar_t* property,
                      const wchar_t* attribute, wxString& styleId);
bool LookUpStyleValue(const StyleIndex& styles, const wchar_t* type, const wchar_t* property,
                      const wchar_t* attribute, wxString& styleId);

// The defaults: "Normal", and when `value` is empty on entry also the document defaults.
// A presence question (empty `attribute`) always answers no.
bool LookUpDefaultValue(const DocxNode& stylesRoot, const wchar_t* property,
                        const wchar_t* attribute, wxString& value);
bool LookUpDefaultValue(const StyleIndex& styles, const wchar_t* property, const wchar_t* attribute,
                        wxString& value);

} // namespace varek
