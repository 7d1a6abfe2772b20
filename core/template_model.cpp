// The template trees read from and written to an archive, counts checked before anything is
// made.
#include "core/template_model.h"

#include <cstring>

#include "platform/archive.h"

namespace varek {

VAREK_IMPLEMENT_SERIAL(TemplateItem, CObject, "CPun")
VAREK_IMPLEMENT_SERIAL(TemplatePart, CObject, "CRaz")
VAREK_IMPLEMENT_SERIAL(TemplateGroup, CObject, "CPar")
VAREK_IMPLEMENT_SERIAL(TemplateTree, CObject, "CShell")

namespace {

// Fewest bytes each object can take in an archive (every string at least its length byte),
// used to refuse a count that the rest of the data cannot hold before creating anything.
constexpr std::size_t kMinItemBytes = 3 * 2 + 3 * 1 + 6 * 2 + 2 * 8 + 2 * 1;
constexpr std::size_t kMinTemplateTreeBytes = kMinItemBytes + 4;
constexpr std::size_t kMinPartBytes = kMinItemBytes + 4;
constexpr std::size_t kMinParBytes = kMinItemBytes + 2 + kMinTemplateTreeBytes;

void CheckCount(const CArchive& ar, std::int64_t count, std::size_t minBytes)
{
    if (count < 0) {
        throw CArchiveException(CArchiveException::badIndex);
    }
    if (static_cast<std::uint64_t>(count) > ar.BytesLeft() / minBytes) {
        throw CArchiveException(CArchiveException::endOfFile);
    }
}

} // namespace

// The archive form of one item; the tree's readers and writers below go through it.
class ItemArchive {
public:
    static void Read(CArchive& ar, TemplateItem& p);
    static void Write(CArchive& ar, const TemplateItem& p);
};

void ItemArchive::Read(CArchive& ar, TemplateItem& p)
{
    p.code = ar.ReadInt16();
    p.onOff = ar.ReadInt16();
    p.spacing = ar.ReadInt16();
    p.caption = ar.ReadString();
    p.text = ar.ReadString();
    p.fontFace = ar.ReadString();
    p.fontSize = ar.ReadInt16();
    p.italic = ar.ReadInt16();
    p.bold = ar.ReadInt16();
    p.alignment = ar.ReadInt16();
    p.topMargin = ar.ReadInt16();
    p.leftMargin = ar.ReadInt16();
    p.width = ar.ReadDouble();
    p.indent = ar.ReadDouble();
    p.body = ar.ReadString();
    p.extraText = ar.ReadString();
}

void ItemArchive::Write(CArchive& ar, const TemplateItem& p)
{
    ar.WriteInt16(p.code);
    ar.WriteInt16(p.onOff);
    ar.WriteInt16(p.spacing);
    ar.WriteString(p.caption);
    ar.WriteString(p.text);
    ar.WriteString(p.fontFace);
    ar.WriteInt16(p.fontSize);
    ar.WriteInt16(p.italic);
    ar.WriteInt16(p.bold);
    ar.WriteInt16(p.alignment);
    ar.WriteInt16(p.topMargin);
    ar.WriteInt16(p.leftMargin);
    ar.WriteDouble(p.width);
    ar.WriteDouble(p.indent);
    ar.WriteString(p.body);
    ar.WriteString(p.extraText);
}

namespace {

void ReadItem(CArchive& ar, TemplateItem& p)
{
    ItemArchive::Read(ar, p);
}

void WriteItem(CArchive& ar, const TemplateItem& p)
{
    ItemArchive::Write(ar, p);
}

void ReadPart(CArchive& ar, TemplatePart& raz, int depth);

void ReadPar(CArchive& ar, TemplateGroup& par, int depth)
{
    ReadItem(ar, par.format);
    std::uint16_t count = ar.ReadUInt16();
    CheckCount(ar, count, kMinItemBytes);
    for (int i = 0; i < count; ++i) {
        ReadItem(ar, *par.items.AddNew());
    }
    ReadTemplateTree(ar, par.nested, depth + 1);
}

void ReadPart(CArchive& ar, TemplatePart& raz, int depth)
{
    ReadItem(ar, raz.format);
    std::int32_t count = ar.ReadInt32();
    CheckCount(ar, count, kMinParBytes);
    for (int i = 0; i < count; ++i) {
        ReadPar(ar, *raz.groups.AddNew(), depth);
    }
}

void WritePar(CArchive& ar, const TemplateGroup& par);

void WritePart(CArchive& ar, const TemplatePart& raz)
{
    WriteItem(ar, raz.format);
    ar.WriteInt32(raz.groups.GetSize());
    for (const auto& group : raz.groups) {
        WritePar(ar, *group);
    }
}

void WritePar(CArchive& ar, const TemplateGroup& par)
{
    if (par.items.GetSize() > 0xFFFF) {
        // The count field has 16 bits: such a group would not read back.
        throw CArchiveException(CArchiveException::badIndex);
    }
    WriteItem(ar, par.format);
    ar.WriteUInt16(static_cast<std::uint16_t>(par.items.GetSize()));
    for (const auto& item : par.items) {
        WriteItem(ar, *item);
    }
    WriteTemplateTree(ar, par.nested);
}

} // namespace

void ReadTemplateTree(CArchive& ar, TemplateTree& tree, int depth)
{
    if (depth > kMaxTemplateTreeNesting) {
        throw CArchiveException(CArchiveException::genericException);
    }
    ReadItem(ar, tree.format);
    std::int32_t count = ar.ReadInt32();
    CheckCount(ar, count, kMinPartBytes);
    for (int i = 0; i < count; ++i) {
        ReadPart(ar, *tree.parts.AddNew(), depth);
    }
}

void WriteTemplateTree(CArchive& ar, const TemplateTree& tree)
{
    WriteItem(ar, tree.format);
    ar.WriteInt32(tree.parts.GetSize());
    for (const auto& part : tree.parts) {
        WritePart(ar, *part);
    }
}

void TemplateItem::Clear()
{
    code = onOff = spacing = fontSize = italic = bold = alignment = topMargin = leftMargin = 0;
    caption.clear();
    text.clear();
    fontFace.clear();
    body.clear();
    extraText.clear();
    width = indent = 0.0;
}

void TemplateItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteItem(ar, *this);
    } else {
        TemplateItem loaded;
        ReadItem(ar, loaded);
        *this = loaded;
    }
}

TemplateTree::TemplateTree() = default;
TemplateTree::~TemplateTree() = default;
TemplateTree::TemplateTree(TemplateTree&&) noexcept = default;
TemplateTree& TemplateTree::operator=(TemplateTree&&) noexcept = default;

std::int32_t TemplateTree::GetCount() const
{
    return parts.GetSize();
}

TemplatePart* TemplateTree::GetAt(int index) const
{
    return parts.GetAt(index);
}

void TemplateTree::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteTemplateTree(ar, *this);
    } else {
        TemplateTree loaded;
        ReadTemplateTree(ar, loaded, 0);
        *this = std::move(loaded);
    }
}

TemplatePart::TemplatePart() = default;
TemplatePart::~TemplatePart() = default;
TemplatePart::TemplatePart(TemplatePart&&) noexcept = default;
TemplatePart& TemplatePart::operator=(TemplatePart&&) noexcept = default;

std::uint16_t TemplatePart::GetCount() const
{
    return static_cast<std::uint16_t>(groups.GetSize());
}

TemplateGroup* TemplatePart::GetAt(int index) const
{
    return groups.GetAt(index);
}

void TemplatePart::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WritePart(ar, *this);
    } else {
        TemplatePart loaded;
        ReadPart(ar, loaded, 0);
        *this = std::move(loaded);
    }
}

TemplateGroup::TemplateGroup() = default;
TemplateGroup::~TemplateGroup() = default;
TemplateGroup::TemplateGroup(TemplateGroup&&) noexcept = default;
TemplateGroup& TemplateGroup::operator=(TemplateGroup&&) noexcept = default;

TemplateItem* TemplateGroup::GetAt(int index) const
{
    return items.GetAt(static_cast<std::uint16_t>(index));
}

void TemplateGroup::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WritePar(ar, *this);
    } else {
        TemplateGroup loaded;
        ReadPar(ar, loaded, 0);
        *this = std::move(loaded);
    }
}

void CopyItem(TemplateItem& target, const TemplateItem& source)
{
    target.code = source.code;
    target.onOff = source.onOff;
    target.spacing = source.spacing;
    target.caption = source.caption;
    target.text = source.text;
    target.fontFace = source.fontFace;
    target.fontSize = source.fontSize;
    target.italic = source.italic;
    target.bold = source.bold;
    target.alignment = source.alignment;
    target.topMargin = source.topMargin;
    target.leftMargin = source.leftMargin;
    target.width = source.width;
    target.indent = source.indent;
    target.body = source.body;
    target.extraText = source.extraText;
}

void CopyGroup(TemplateGroup& target, const TemplateGroup& source)
{
    CopyItem(target.format, source.format);
    int i = 0;
    for (const auto& item : source.items) {
        CopyItem(*target.items.InsertNew(i++), *item);
    }
    i = 0;
    for (const auto& part : source.nested.parts) {
        CopyPart(*target.nested.parts.InsertNew(i++), *part);
    }
}

int CopyPart(TemplatePart& target, const TemplatePart& source)
{
    CopyItem(target.format, source.format);
    int i = 0;
    for (const auto& group : source.groups) {
        CopyGroup(*target.groups.InsertNew(i++), *group);
    }
    return i;
}

bool operator==(const TemplateItem& a, const TemplateItem& b)
{
    return a.code == b.code && a.onOff == b.onOff && a.caption == b.caption && a.text == b.text &&
           a.fontFace == b.fontFace && a.body == b.body && a.extraText == b.extraText &&
           a.spacing == b.spacing && a.fontSize == b.fontSize && a.italic == b.italic &&
           a.bold == b.bold && a.alignment == b.alignment && a.topMargin == b.topMargin &&
           a.leftMargin == b.leftMargin && std::memcmp(&a.width, &b.width, sizeof a.width) == 0 &&
           std::memcmp(&a.indent, &b.indent, sizeof a.indent) == 0;
}

namespace {

template <class T> bool SameChildren(const OwnedList<T>& a, const OwnedList<T>& b)
{
    if (a.GetSize() != b.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        if (!(*a.GetAt(i) == *b.GetAt(i))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool operator==(const TemplatePart& a, const TemplatePart& b)
{
    return a.format == b.format && SameChildren(a.groups, b.groups);
}

bool operator==(const TemplateGroup& a, const TemplateGroup& b)
{
    return a.format == b.format && SameChildren(a.items, b.items) && a.nested == b.nested;
}

bool operator==(const TemplateTree& a, const TemplateTree& b)
{
    return a.format == b.format && SameChildren(a.parts, b.parts);
}

} // namespace varek
