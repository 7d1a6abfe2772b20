// The index of the document's style table and the look-ups of a style's properties along
// the styles it is based on.

#include "converter/styles.h"

#include <cwchar>
#include <set>

namespace varek {

bool FindChildValue(const DocxNode& node, const wchar_t* childName, const wchar_t* attributeName,
                    wxString& out)
{
    for (const DocxNode& child : node.children) {
        if (!child.Is(childName)) {
            continue;
        }
        if (!attributeName || !*attributeName) {
            return true;
        }
        if (const wxString* value = child.FindAttribute(attributeName)) {
            out = *value;
            return true;
        }
    }
    return false;
}

namespace {

std::wstring_view View(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

} // namespace

StyleIndex::StyleIndex(const DocxNode& stylesRoot) : root(&stylesRoot)
{
    for (const DocxNode& child : stylesRoot.children) {
        if (child.Is(L"docDefaults")) {
            defaults.push_back(&child);
            continue;
        }
        if (!child.Is(L"style")) {
            continue;
        }
        const wxString* styleId = child.FindAttribute(L"styleId");
        if (!styleId) {
            continue;
        }
        const std::wstring id = styleId->ToStdWstring();
        firstById.emplace(id, &child);
        if (const wxString* type = child.FindAttribute(L"type")) {
            byType[type->ToStdWstring()][id].push_back(&child);
        }
    }
}

const DocxNode* StyleIndex::FindById(const wxString& id) const
{
    const auto it = firstById.find(View(id));
    return it == firstById.end() ? nullptr : it->second;
}

const std::vector<const DocxNode*>* StyleIndex::Find(const wchar_t* type, const wxString& id) const
{
    const auto ofType = byType.find(std::wstring_view(type));
    if (ofType == byType.end()) {
        return nullptr;
    }
    const auto it = ofType->second.find(View(id));
    return it == ofType->second.end() ? nullptr : &it->second;
}

const DocxNode* FindStyleById(const DocxNode& stylesRoot, const wxString& id)
{
    for (const DocxNode& child : stylesRoot.children) {
        if (child.Is(L"style")) {
            const wxString* styleId = child.FindAttribute(L"styleId");
            if (styleId && *styleId == id) {
                return &child;
            }
        }
    }
    return nullptr;
}

namespace {

bool FindInProperties(const DocxNode* style, const wchar_t* property, const wchar_t* attribute,
                      wxString& value)
{
    if (!style) {
        return false;
    }
    for (const DocxNode& child : style->children) {
        if ((child.Is(L"rPr") || child.Is(L"pPr")) &&
            FindChildValue(child, property, attribute, value)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool LookUpDefaultValue(const DocxNode& stylesRoot, const wchar_t* property,
                        const wchar_t* attribute, wxString& value)
{
    return LookUpDefaultValue(StyleIndex(stylesRoot), property, attribute, value);
}

bool LookUpDefaultValue(const StyleIndex& styles, const wchar_t* property, const wchar_t* attribute,
                        wxString& value)
{
    if (!attribute || !*attribute) {
        return false;
    }
    if (FindInProperties(styles.FindById(L"Normal"), property, attribute, value)) {
        return true;
    }
    if (!value.empty()) {
        return false;
    }
    for (const DocxNode* defaults : styles.Defaults()) {
        for (const DocxNode& group : defaults->children) {
            if (!group.Is(L"rPrDefault") && !group.Is(L"pPrDefault")) {
                continue;
            }
            for (const DocxNode& properties : group.children) {
                if ((properties.Is(L"rPr") || properties.Is(L"pPr")) &&
                    FindChildValue(properties, property, attribute, value)) {
                    return true;
                }
            }
        }
    }
    return FindInProperties(styles.FindById(L"Heading1"), property, attribute, value);
}

bool LookUpStyleValue(const DocxNode& stylesRoot, const wchar_t* type, const wchar_t* property,
                      const wchar_t* attribute, wxString& styleId)
{
    return LookUpStyleValue(StyleIndex(stylesRoot), type, property, attribute, styleId);
}

bool LookUpStyleValue(const StyleIndex& styles, const wchar_t* type, const wchar_t* property,
                      const wchar_t* attribute, wxString& styleId)
{
    // The basedOn chain is walked in a loop; a style met twice means the chain loops.
    std::set<wxString> asked;
    for (;;) {
        if (styleId.empty()) {
            return LookUpDefaultValue(styles, property, attribute, styleId);
        }
        if (!asked.insert(styleId).second) {
            return false;
        }
        bool hasParent = false;
        wxString parent;
        // Every style of the type and id, in the table's order: a table that names one
        // twice is read as it stands.
        const std::vector<const DocxNode*>* matching = styles.Find(type, styleId);
        for (size_t m = 0; matching && m < matching->size(); ++m) {
            const DocxNode& style = *(*matching)[m];
            for (const DocxNode& child : style.children) {
                if (child.Is(L"rPr") || child.Is(L"pPr")) {
                    if (attribute && *attribute) {
                        if (FindChildValue(child, property, attribute, styleId)) {
                            return true;
                        }
                    } else if (FindChildValue(child, property, attribute, styleId)) {
                        styleId = property;
                        return true;
                    }
                } else if (child.Is(L"basedOn")) {
                    if (const wxString* val = child.FindAttribute(L"val")) {
                        parent = *val;
                        hasParent = true;
                    }
                }
            }
        }
        if (!hasParent) {
            return LookUpDefaultValue(styles, property, attribute, styleId);
        }
        styleId = parent;
    }
}

} // namespace varek
