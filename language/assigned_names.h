// AssignedNames, the hashed index of the variables a template assigns.
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

#include "language/short_text_map.h"

namespace varek {

class TemplateGroup;
class TemplateItem;

// The hashed index of the variables a template assigns (the items of the host's assigned
// group), so that assigning and reading a name costs the same however many names there are.
// The index follows the group: when the group is another one, or it has changed behind the
// interpreter's back (items removed or added by someone else), the index is made again.
class AssignedNames {
public:
    // The item whose caption is exactly `caption`; null when there is none.
    TemplateItem* FindExact(TemplateGroup& store, std::wstring_view caption);
    // The first item whose caption, without its bars and in capitals, is `key`; null when
    // there is none.
    TemplateItem* FindKey(TemplateGroup& store, std::wstring_view key);
    // A new item at the end of the group, its caption `caption`.
    TemplateItem* Add(TemplateGroup& store, const wxString& caption);

private:
    void Follow(TemplateGroup& store);
    void Index(int position, const wxString& caption);

    const TemplateGroup* indexed = nullptr;
    int count = 0;
    const TemplateItem* last = nullptr;
    wxString lastCaption;
    // Position in the group of each caption, and of the first caption of each key.
    ShortTextMap<int> exact;
    ShortTextMap<int> keys;
    std::wstring key;
};

} // namespace varek
