#include "core/template_model.h"

#include <cstring>

#include "platform/archive.h"

namespace varek {

VAREK_IMPLEMENT_SERIAL(CPun, CObject, "CPun")
VAREK_IMPLEMENT_SERIAL(CRaz, CObject, "CRaz")
VAREK_IMPLEMENT_SERIAL(CPar, CObject, "CPar")
VAREK_IMPLEMENT_SERIAL(CShell, CObject, "CShell")

namespace {

// Fewest bytes each object can take in an archive (every string at least its length byte),
// used to refuse a count that the rest of the data cannot hold before creating anything.
constexpr std::size_t kMinPunBytes = 3 * 2 + 3 * 1 + 6 * 2 + 2 * 8 + 2 * 1;
constexpr std::size_t kMinShellBytes = kMinPunBytes + 4;
constexpr std::size_t kMinRazBytes = kMinPunBytes + 4;
constexpr std::size_t kMinParBytes = kMinPunBytes + 2 + kMinShellBytes;

void CheckCount(const CArchive& ar, std::int64_t count, std::size_t minBytes)
{
    if (count < 0) {
        throw CArchiveException(CArchiveException::badIndex);
    }
    if (static_cast<std::uint64_t>(count) > ar.BytesLeft() / minBytes) {
        throw CArchiveException(CArchiveException::endOfFile);
    }
}

void ReadPun(CArchive& ar, CPun& p)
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
    p.text5 = ar.ReadString();
}

void WritePun(CArchive& ar, const CPun& p)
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
    ar.WriteString(p.text5);
}

void ReadRaz(CArchive& ar, CRaz& raz, int depth);

void ReadPar(CArchive& ar, CPar& par, int depth)
{
    ReadPun(ar, par.format);
    std::uint16_t count = ar.ReadUInt16();
    CheckCount(ar, count, kMinPunBytes);
    for (int i = 0; i < count; ++i) {
        ReadPun(ar, *par.items.AddNew());
    }
    ReadShell(ar, par.shell, depth + 1);
}

void ReadRaz(CArchive& ar, CRaz& raz, int depth)
{
    ReadPun(ar, raz.format);
    std::int32_t count = ar.ReadInt32();
    CheckCount(ar, count, kMinParBytes);
    for (int i = 0; i < count; ++i) {
        ReadPar(ar, *raz.groups.AddNew(), depth);
    }
}

void WritePar(CArchive& ar, const CPar& par);

void WriteRaz(CArchive& ar, const CRaz& raz)
{
    WritePun(ar, raz.format);
    ar.WriteInt32(raz.groups.GetSize());
    for (const auto& group : raz.groups) {
        WritePar(ar, *group);
    }
}

void WritePar(CArchive& ar, const CPar& par)
{
    if (par.items.GetSize() > 0xFFFF) {
        // The count field has 16 bits: such a group would not read back.
        throw CArchiveException(CArchiveException::badIndex);
    }
    WritePun(ar, par.format);
    ar.WriteUInt16(static_cast<std::uint16_t>(par.items.GetSize()));
    for (const auto& item : par.items) {
        WritePun(ar, *item);
    }
    WriteShell(ar, par.shell);
}

} // namespace

void ReadShell(CArchive& ar, CShell& shell, int depth)
{
    if (depth > kMaxShellNesting) {
        throw CArchiveException(CArchiveException::genericException);
    }
    ReadPun(ar, shell.format);
    std::int32_t count = ar.ReadInt32();
    CheckCount(ar, count, kMinRazBytes);
    for (int i = 0; i < count; ++i) {
        ReadRaz(ar, *shell.parts.AddNew(), depth);
    }
}

void WriteShell(CArchive& ar, const CShell& shell)
{
    WritePun(ar, shell.format);
    ar.WriteInt32(shell.parts.GetSize());
    for (const auto& part : shell.parts) {
        WriteRaz(ar, *part);
    }
}

void CPun::Clear()
{
    code = onOff = spacing = fontSize = italic = bold = alignment = topMargin = leftMargin = 0;
    caption.clear();
    text.clear();
    fontFace.clear();
    body.clear();
    text5.clear();
    width = indent = 0.0;
}

void CPun::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WritePun(ar, *this);
    } else {
        CPun loaded;
        ReadPun(ar, loaded);
        *this = loaded;
    }
}

CShell::CShell() = default;
CShell::~CShell() = default;
CShell::CShell(CShell&&) noexcept = default;
CShell& CShell::operator=(CShell&&) noexcept = default;

std::int32_t CShell::GetCount() const
{
    return parts.GetSize();
}

CRaz* CShell::GetAt(int index) const
{
    return parts.GetAt(index);
}

void CShell::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteShell(ar, *this);
    } else {
        CShell loaded;
        ReadShell(ar, loaded, 0);
        *this = std::move(loaded);
    }
}

CRaz::CRaz() = default;
CRaz::~CRaz() = default;
CRaz::CRaz(CRaz&&) noexcept = default;
CRaz& CRaz::operator=(CRaz&&) noexcept = default;

std::uint16_t CRaz::GetCount() const
{
    return static_cast<std::uint16_t>(groups.GetSize());
}

CPar* CRaz::GetAt(int index) const
{
    return groups.GetAt(index);
}

void CRaz::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteRaz(ar, *this);
    } else {
        CRaz loaded;
        ReadRaz(ar, loaded, 0);
        *this = std::move(loaded);
    }
}

CPar::CPar() = default;
CPar::~CPar() = default;
CPar::CPar(CPar&&) noexcept = default;
CPar& CPar::operator=(CPar&&) noexcept = default;

CPun* CPar::GetAt(int index) const
{
    return items.GetAt(static_cast<std::uint16_t>(index));
}

void CPar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WritePar(ar, *this);
    } else {
        CPar loaded;
        ReadPar(ar, loaded, 0);
        *this = std::move(loaded);
    }
}

void CopyPun(CPun& target, const CPun& source)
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
    target.text5 = source.text5;
}

void CopyPar(CPar& target, const CPar& source)
{
    CopyPun(target.format, source.format);
    int i = 0;
    for (const auto& item : source.items) {
        CopyPun(*target.items.InsertNew(i++), *item);
    }
    i = 0;
    for (const auto& part : source.shell.parts) {
        CopyRaz(*target.shell.parts.InsertNew(i++), *part);
    }
}

int CopyRaz(CRaz& target, const CRaz& source)
{
    CopyPun(target.format, source.format);
    int i = 0;
    for (const auto& group : source.groups) {
        CopyPar(*target.groups.InsertNew(i++), *group);
    }
    return i;
}

bool operator==(const CPun& a, const CPun& b)
{
    return a.code == b.code && a.onOff == b.onOff && a.caption == b.caption && a.text == b.text &&
           a.fontFace == b.fontFace && a.body == b.body && a.text5 == b.text5 &&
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

bool operator==(const CRaz& a, const CRaz& b)
{
    return a.format == b.format && SameChildren(a.groups, b.groups);
}

bool operator==(const CPar& a, const CPar& b)
{
    return a.format == b.format && SameChildren(a.items, b.items) && a.shell == b.shell;
}

bool operator==(const CShell& a, const CShell& b)
{
    return a.format == b.format && SameChildren(a.parts, b.parts);
}

} // namespace varek
