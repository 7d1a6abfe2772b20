// The hashed index of the assigned variables: names found, added, and the index rebuilt when
// the assigned group changed outside it.
#include "language/assigned_names.h"

#include "core/interview_view.h"
#include "core/template_model.h"
#include "language/text_clip.h"

namespace varek {

void AssignedNames::Follow(TemplateGroup& store)
{
    const int size = store.items.GetSize();
    if (&store == indexed && size == count &&
        (size == 0 || (store.items.GetAt(size - 1) == last &&
                       AssignedValueView(*store.items.GetAt(size - 1)).Name() == lastCaption))) {
        return;
    }
    indexed = &store;
    count = 0;
    last = nullptr;
    exact.clear();
    keys.clear();
    for (int i = 0; i < size; ++i) {
        Index(i, AssignedValueView(*store.items.GetAt(i)).Name());
    }
    count = size;
    last = size > 0 ? store.items.GetAt(size - 1) : nullptr;
    lastCaption = last != nullptr ? AssignedValueView(*last).Name() : wxString();
}

void AssignedNames::Index(int position, const wxString& caption)
{
    const std::wstring_view text(caption.wc_str(), caption.length());
    exact.try_emplace(std::wstring(text), position);
    key.clear();
    for (const wchar_t c : text) {
        if (c != L'|') {
            key += text::UpperLetter(c);
        }
    }
    keys.try_emplace(key, position);
}

TemplateItem* AssignedNames::FindExact(TemplateGroup& store, std::wstring_view caption)
{
    Follow(store);
    const auto found = exact.find(caption);
    return found != exact.end() ? store.items.GetAt(found->second) : nullptr;
}

TemplateItem* AssignedNames::FindKey(TemplateGroup& store, std::wstring_view k)
{
    Follow(store);
    const auto found = keys.find(k);
    return found != keys.end() ? store.items.GetAt(found->second) : nullptr;
}

TemplateItem* AssignedNames::Add(TemplateGroup& store, const wxString& caption)
{
    Follow(store);
    TemplateItem* item = store.items.AddNew();
    AssignedValueEdit(*item).SetName(caption);
    Index(count, caption);
    ++count;
    last = item;
    lastCaption = caption;
    return item;
}

} // namespace varek
