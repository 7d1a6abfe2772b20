// The template model: items, groups, parts and trees, and their reading and writing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "platform/object.h"

namespace varek {

class CArchive;

// The item: the leaf of every template tree, and the format item of every container.
// The meaning of each field depends on where the item sits (template text, page set-up,
// interview, text list); the names are the generic ones.
class TemplateItem : public CObject {
    VAREK_DECLARE_SERIAL(TemplateItem)
public:
    TemplateItem() { Clear(); }

    // Empties the five texts and sets every number to 0.
    void Clear();

    // Archive form: code, onOff, spacing (int16 each); caption, text, fontFace (strings);
    // fontSize, italic, bold, alignment, topMargin, leftMargin (int16 each); width, indent
    // (doubles); body, extraText (strings).
    void Serialize(CArchive& ar) override;

    // Every field copied, and every field compared (the doubles bit for bit).
    friend void CopyItem(TemplateItem& target, const TemplateItem& source);
    friend bool operator==(const TemplateItem& a, const TemplateItem& b);

private:
    // The fields mean something only where the item sits: they are read and written through
    // the views named here, and otherwise only by the archive code and the whole-item
    // operations above.
    friend class ItemArchive;
    friend class TemplateTextView;
    friend class TemplateTextEdit;
    friend class PageSetupView;
    friend class PageSetupEdit;
    friend class HeaderFooterParagraphView;
    friend class HeaderFooterParagraphEdit;
    friend class OptionView;
    friend class OptionEdit;
    friend class VariableView;
    friend class VariableEdit;
    friend class InterviewPageView;
    friend class InterviewPageEdit;
    friend class AssignedValueView;
    friend class AssignedValueEdit;
    friend class PickerNodeView;
    friend class PickerNodeEdit;
    friend class PageItemView;
    friend class PageItemEdit;
    friend class ParagraphView;
    friend class ParagraphEdit;
    friend class TextListEntryView;
    friend class TextListEntryEdit;
    friend class ClauseView;
    friend class ClauseEdit;

    std::int16_t code;
    std::int16_t onOff;
    wxString caption;
    wxString text;
    wxString fontFace;
    wxString body;
    wxString extraText;
    std::int16_t spacing;
    std::int16_t fontSize;
    std::int16_t italic;
    std::int16_t bold;
    std::int16_t alignment;
    std::int16_t topMargin;
    std::int16_t leftMargin;
    double width;
    double indent;
};

// An owned list of children (the model's CObArray): each child is owned by exactly one list.
template <class T> class OwnedList {
public:
    int GetSize() const { return static_cast<int>(children.size()); }
    bool IsEmpty() const { return children.empty(); }

    // The child at `index`, or null when the index is out of range.
    T* GetAt(int index) const
    {
        return index >= 0 && index < GetSize() ? children[static_cast<size_t>(index)].get()
                                               : nullptr;
    }

    // Inserts `child` at `index` (clamped to 0..size) and returns it.
    T* InsertAt(int index, std::unique_ptr<T> child)
    {
        index = index < 0 ? 0 : (index > GetSize() ? GetSize() : index);
        T* p = child.get();
        children.insert(children.begin() + index, std::move(child));
        return p;
    }
    T* InsertNew(int index) { return InsertAt(index, std::make_unique<T>()); }
    T* Add(std::unique_ptr<T> child) { return InsertAt(GetSize(), std::move(child)); }
    T* AddNew() { return Add(std::make_unique<T>()); }

    // Takes the child at `index` out of the list and hands it to the caller (null when out
    // of range).
    std::unique_ptr<T> Detach(int index)
    {
        if (index < 0 || index >= GetSize()) {
            return nullptr;
        }
        std::unique_ptr<T> p = std::move(children[static_cast<size_t>(index)]);
        children.erase(children.begin() + index);
        return p;
    }
    void RemoveAt(int index) { Detach(index); }
    void RemoveAll() { children.clear(); }

    auto begin() const { return children.begin(); }
    auto end() const { return children.end(); }

private:
    std::vector<std::unique_ptr<T>> children;
};

class TemplatePart;
class TemplateGroup;

// The tree container: a format item and a list of parts.
class TemplateTree : public CObject {
    VAREK_DECLARE_SERIAL(TemplateTree)
public:
    TemplateTree();
    ~TemplateTree() override;
    TemplateTree(TemplateTree&&) noexcept;
    TemplateTree& operator=(TemplateTree&&) noexcept;

    // Number of parts.
    std::int32_t GetCount() const;
    // The part at `index`, or null when the index is negative or not below the count.
    TemplatePart* GetAt(int index) const;

    // Archive form: format item, part count (int32), each part. Loading replaces the
    // content only when the whole tree was read; on CArchiveException it stays unchanged.
    void Serialize(CArchive& ar) override;

    TemplateItem format;
    OwnedList<TemplatePart> parts;
};

// The part: a format item and a list of groups.
class TemplatePart : public CObject {
    VAREK_DECLARE_SERIAL(TemplatePart)
public:
    TemplatePart();
    ~TemplatePart() override;
    TemplatePart(TemplatePart&&) noexcept;
    TemplatePart& operator=(TemplatePart&&) noexcept;

    // Number of groups cut to 16 bits; groups.GetSize() gives the full count.
    std::uint16_t GetCount() const;
    // The group at `index`, or null when out of range.
    TemplateGroup* GetAt(int index) const;

    // Archive form: format item, group count (int32), each group.
    void Serialize(CArchive& ar) override;

    TemplateItem format;
    OwnedList<TemplateGroup> groups;
};

// The group: a format item, a list of items and its nested tree `nested` (a member, not a pointer)
// through which the tree recurses.
class TemplateGroup : public CObject {
    VAREK_DECLARE_SERIAL(TemplateGroup)
public:
    TemplateGroup();
    ~TemplateGroup() override;
    TemplateGroup(TemplateGroup&&) noexcept;
    TemplateGroup& operator=(TemplateGroup&&) noexcept;

    // Number of items.
    int GetCount() const { return items.GetSize(); }
    // The item at `index` cut to unsigned 16 bits, or null when out of range.
    TemplateItem* GetAt(int index) const;

    // Archive form: format item, item count (uint16), each item, then the nested tree.
    // A group of more than 65 535 items cannot be stored: storing raises badIndex.
    void Serialize(CArchive& ar) override;

    TemplateItem format;
    OwnedList<TemplateItem> items;
    TemplateTree nested;
};

// Deepest nesting of template trees (through groups) that a loader accepts.
constexpr int kMaxTemplateTreeNesting = 64;

// Reads a template tree with a given nesting depth (0 for a template tree read on its own). Used by
// readers that embed template trees in their own files; raises CArchiveException like Serialize.
void ReadTemplateTree(CArchive& ar, TemplateTree& tree, int depth = 0);
void WriteTemplateTree(CArchive& ar, const TemplateTree& tree);

// Deep copies; the target exists and is normally empty.
// Copies every field of `source` into `target`.
void CopyItem(TemplateItem& target, const TemplateItem& source);
// Copies the format item, inserts a copy of each item at the same index, and a copy of each
// part of the nested tree at the same index of the target's nested tree (the nested
// template tree's own format item is not copied).
void CopyGroup(TemplateGroup& target, const TemplateGroup& source);
// Copies the format item and inserts a copy of each group at the same index; returns the
// number of groups copied.
int CopyPart(TemplatePart& target, const TemplatePart& source);

// Field-by-field and deep comparison.
bool operator==(const TemplateItem& a, const TemplateItem& b);
bool operator==(const TemplatePart& a, const TemplatePart& b);
bool operator==(const TemplateGroup& a, const TemplateGroup& b);
bool operator==(const TemplateTree& a, const TemplateTree& b);

} // namespace varek
