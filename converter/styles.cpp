#include "converter/styles.h"

#include <set>

namespace varek {

bool FindChildValue(const DocxNode& node, const wxString& childName, const wxString& attributeName,
                    wxString& out)
{
    for (const DocxNode& child : node.children) {
        if (child.name != childName) {
            continue;
        }
        if (attributeName.empty()) {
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
        if (child.name == "style") {
            const wxString* styleId = child.FindAttribute("styleId");
            if (styleId && *styleId == id) {
                return &child;
            }
        }
    }
    return nullptr;
}

namespace {

bool FindInProperties(const DocxNode* style, const wxString& property, const wxString& attribute,
                      wxString& value)
{
    if (!style) {
        return false;
    }
    for (const DocxNode& child : style->children) {
        if ((child.name == "rPr" || child.name == "pPr") &&
            FindChildValue(child, property, attribute, value)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool LookUpDefaultValue(const DocxNode& stylesRoot, const wxString& property,
                        const wxString& attribute, wxString& value)
{
    if (attribute.empty()) {
        return false;
    }
    if (FindInProperties(FindStyleById(stylesRoot, "Normal"), property, attribute, value)) {
        return true;
    }
    if (!value.empty()) {
        return false;
    }
    for (const DocxNode& defaults : stylesRoot.children) {
        if (defaults.name != "docDefaults") {
            continue;
        }
        for (const DocxNode& group : defaults.children) {
            if (group.name != "rPrDefault" && group.name != "pPrDefault") {
                continue;
            }
            for (const DocxNode& properties : group.children) {
                if ((properties.name == "rPr" || properties.name == "pPr") &&
                    FindChildValue(properties, property, attribute, value)) {
                    return true;
                }
            }
        }
    }
    return FindInProperties(FindStyleById(stylesRoot, "Heading1"), property, attribute, value);
}

bool LookUpStyleValue(const DocxNode& stylesRoot, const wxString& type, const wxString& property,
                      const wxString& attribute, wxString& styleId)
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
            if (style.name != "style") {
                continue;
            }
            const wxString* styleType = style.FindAttribute("type");
            const wxString* id = style.FindAttribute("styleId");
            if (!styleType || *styleType != type || !id || *id != styleId) {
                continue;
            }
            for (const DocxNode& child : style.children) {
                if (child.name == "rPr" || child.name == "pPr") {
                    if (!attribute.empty()) {
                        if (FindChildValue(child, property, attribute, styleId)) {
                            return true;
                        }
                    } else if (FindChildValue(child, property, attribute, styleId)) {
                        styleId = property;
                        return true;
                    }
                } else if (child.name == "basedOn") {
                    if (const wxString* val = child.FindAttribute("val")) {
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

long LeadingInteger(const wxString& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        if (value < 100000000L) {
            value = value * 10 + (text[i] - '0');
        }
    }
    if (!any) {
        return 0;
    }
    return negative ? -value : value;
}

} // namespace varek
