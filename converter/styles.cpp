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
    if (!attribute || !*attribute) {
        return false;
    }
    if (FindInProperties(FindStyleById(stylesRoot, L"Normal"), property, attribute, value)) {
        return true;
    }
    if (!value.empty()) {
        return false;
    }
    for (const DocxNode& defaults : stylesRoot.children) {
        if (!defaults.Is(L"docDefaults")) {
            continue;
        }
        for (const DocxNode& group : defaults.children) {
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
    return FindInProperties(FindStyleById(stylesRoot, L"Heading1"), property, attribute, value);
}

bool LookUpStyleValue(const DocxNode& stylesRoot, const wchar_t* type, const wchar_t* property,
                      const wchar_t* attribute, wxString& styleId)
{
    // The basedOn chain is walked in a loop; a style met twice means the chain loops.
    std::set<wxString> asked;
    for (;;) {
        if (styleId.empty()) {
            return LookUpDefaultValue(stylesRoot, property, attribute, styleId);
        }
        if (!asked.insert(styleId).second) {
            return false;
        }
        bool hasParent = false;
        wxString parent;
        for (const DocxNode& style : stylesRoot.children) {
            if (!style.Is(L"style")) {
                continue;
            }
            const wxString* styleType = style.FindAttribute(L"type");
            const wxString* id = style.FindAttribute(L"styleId");
            if (!styleType || std::wcscmp(styleType->wc_str(), type) != 0 || !id ||
                *id != styleId) {
                continue;
            }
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
            return LookUpDefaultValue(stylesRoot, property, attribute, styleId);
        }
        styleId = parent;
    }
}

} // namespace varek
