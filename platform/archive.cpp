// The archive's reading and writing of numbers, lengths and strings in the stored byte order,
// and the conversions of texts to and from UTF-16 units and Windows-1251 bytes.
#include "platform/archive.h"

#include <cstring>
#include <utility>
#include <vector>

namespace varek {

namespace {

// Windows-1251, bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F. 0x98 has no letter
// and maps to U+0098, as the original system's code page conversion did.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

} // namespace

const char* CArchiveException::what() const noexcept
{
    // The switch has no default: genericException breaks out of it, and so a cause with no case of
    // its own also gets the general text after the switch.
    switch (m_cause) {
    case endOfFile:
        return "unexpected end of archive";
    case badIndex:
        return "archive count or length out of range";
    case badSchema:
        return "unknown archive version";
    case genericException:
        break;
    }
    return "malformed archive";
}

wxString TextFromUtf16Units(const std::uint16_t* units, std::size_t count)
{
    std::wstring out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        char32_t u = units[i];
        // A high unit is joined only with a low unit right behind it, and i + 1 < count is tested
        // first so the look ahead stays inside the array. A surrogate without its partner passes
        // through as a character of its own, and TextToUtf16Units writes it back as the same unit.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(static_cast<wchar_t>(u));
    }
    return wxString(out);
}

std::u16string TextToUtf16Units(const wxString& text)
{
    std::u16string out;
    // The loop pairs wx_str() with length(), which holds only when one stored element is one wide
    // character. In a UTF-8 build of wxString the elements would be bytes, so such a build must
    // stop here.
    static_assert(sizeof(wxStringCharType) == sizeof(wchar_t),
                  "wxString must hold wide characters");
    const wxStringCharType* p = text.wx_str();
    const std::size_t n = text.length();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<char32_t>(p[i]);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // The reverse of the joining above: 0x1F600 less 0x10000 is 0xF600, whose upper bits
            // 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            // Lone surrogates are kept as they are; nothing above U+10FFFF comes from a file.
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

wxString TextFromWindows1251(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    // The bytes are taken as unsigned: where char is signed, 0xC0 would come out negative and miss
    // both range tests below.
    for (unsigned char b : bytes) {
        wchar_t c = b;
        if (b >= 0xC0) {
            // This upper range runs in step with Unicode, so an offset does: 0xE0 becomes 0x0410 +
            // 0x20 = 0x0430. Bytes below 0x80 keep their value.
            c = static_cast<wchar_t>(0x0410 + (b - 0xC0));
        } else if (b >= 0x80) {
            c = static_cast<wchar_t>(kCp1251High[b - 0x80]);
        }
        out.push_back(c);
    }
    return wxString(out);
}

// A storing archive without a sink: Flush does nothing and the written bytes stay in data.
CArchive::CArchive() : loading(false) {}

CArchive::CArchive(std::function<void(std::string_view bytes)> sink, std::size_t pieceSize)
    : loading(false), sink(std::move(sink)), pieceSize(pieceSize)
{
    data.reserve(pieceSize);
}

void CArchive::Flush()
{
    if (sink && !data.empty()) {
        // The sink gets a view into data, which is cleared and filled again afterwards, so it must
        // use or copy the bytes before it returns. If it throws, data and handed stay as they
        // were.
        sink(data);
        handed += data.size();
        data.clear();
    }
}

// Loading from a view copies the bytes, so the caller's buffer may go away afterwards; the
// overload below takes over the string instead.
CArchive::CArchive(std::string_view bytes) : loading(true), data(bytes) {}

CArchive::CArchive(std::string&& bytes) : loading(true), data(std::move(bytes)) {}

void CArchive::NeedLoading() const
{
    if (!loading) {
        throw CArchiveException(CArchiveException::genericException);
    }
}

void CArchive::NeedStoring() const
{
    if (loading) {
        throw CArchiveException(CArchiveException::genericException);
    }
}

void CArchive::WriteBytes(const void* bytes, std::size_t size)
{
    // The direction is tested before anything is appended, so a write to a loading archive throws
    // and leaves its data unchanged.
    NeedStoring();
    data.append(static_cast<const char*>(bytes), size);
    HandFullPiece();
}

void CArchive::WriteByte(std::uint8_t value)
{
    WriteBytes(&value, 1);
}

void CArchive::WriteUInt16(std::uint16_t value)
{
    // Low byte first, by shifts, so the stored order does not depend on the machine: 0x1234 is
    // written as 34 12.
    const unsigned char b[2] = {static_cast<unsigned char>(value),
                                static_cast<unsigned char>(value >> 8)};
    WriteBytes(b, 2);
}

void CArchive::WriteInt16(std::int16_t value)
{
    WriteUInt16(static_cast<std::uint16_t>(value));
}

void CArchive::WriteUInt32(std::uint32_t value)
{
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    WriteBytes(b, 4);
}

void CArchive::WriteInt32(std::int32_t value)
{
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void CArchive::WriteDouble(double value)
{
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof value);
    // Copying the bits lets the shifts below fix the byte order of a double too: 1.0 is
    // 0x3FF0000000000000 and is written as six zero bytes, then F0 3F.
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) {
        b[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    WriteBytes(b, 8);
}

// The length takes the shortest form that fits, and an all-ones value in one form announces the
// next wider one: 5 is 05, 300 is FF 2C 01.
void CArchive::WriteLength(std::uint64_t length)
{
    if (length < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(length));
        return;
    }
    WriteByte(0xFF);
    // The limit is 0xFFFE and not 0xFFFF because ReadString takes 0xFFFE after an FF byte as the
    // Unicode tag. A length of 65534 therefore goes to the 32-bit form.
    if (length < 0xFFFE) {
        WriteUInt16(static_cast<std::uint16_t>(length));
        return;
    }
    WriteUInt16(0xFFFF);
    if (length < 0xFFFFFFFF) {
        WriteUInt32(static_cast<std::uint32_t>(length));
        return;
    }
    WriteUInt32(0xFFFFFFFF);
    for (int i = 0; i < 8; ++i) {
        WriteByte(static_cast<std::uint8_t>(length >> (8 * i)));
    }
}

void CArchive::WriteString(const wxString& text)
{
    // The text is appended to data directly, past WriteBytes, so the direction has to be tested
    // here.
    NeedStoring();
    static_assert(sizeof(wxStringCharType) == sizeof(wchar_t),
                  "wxString must hold wide characters");
    const wxStringCharType* p = text.wx_str();
    const std::size_t n = text.length();
    std::size_t units = n;
    for (std::size_t i = 0; i < n; ++i) {
        // The length stands before the text and counts UTF-16 units, so characters that need a
        // surrogate pair are counted twice before anything is written.
        units += static_cast<char32_t>(p[i]) >= 0x10000 ? 1 : 0;
    }
    // The tag makes ReadString take two bytes per unit; "A" is stored as FF FE FF 01 41 00.
    const unsigned char tag[3] = {0xFF, 0xFE, 0xFF};
    data.append(reinterpret_cast<const char*>(tag), 3);
    WriteLength(units);
    // Encoded through a small buffer: appending byte by byte costs a check per byte.
    char buffer[512];
    std::size_t used = 0;
    auto put = [&](char32_t u) {
        // Each unit adds two bytes and the buffer size is even, so used meets the size exactly and
        // a unit never straddles the end.
        if (used == sizeof buffer) {
            data.append(buffer, used);
            used = 0;
        }
        buffer[used++] = static_cast<char>(u & 0xFF);
        buffer[used++] = static_cast<char>((u >> 8) & 0xFF);
    };
    for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<char32_t>(p[i]);
        if (c >= 0x10000) {
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
    // What the last round left in the buffer still has to go out, before the finished string is
    // offered as a piece.
    data.append(buffer, used);
    HandFullPiece();
}

void CArchive::ReadBytes(void* out, std::size_t size)
{
    NeedLoading();
    if (size > BytesLeft()) {
        // A read that fails moves to the end and leaves out untouched, so a caller that catches
        // the exception does not go on from the middle of a value.
        position = data.size();
        throw CArchiveException(CArchiveException::endOfFile);
    }
    std::memcpy(out, data.data() + position, size);
    position += size;
}

std::uint8_t CArchive::ReadByte()
{
    std::uint8_t b;
    ReadBytes(&b, 1);
    return b;
}

std::uint16_t CArchive::ReadUInt16()
{
    unsigned char b[2];
    ReadBytes(b, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::int16_t CArchive::ReadInt16()
{
    return static_cast<std::int16_t>(ReadUInt16());
}

std::uint32_t CArchive::ReadUInt32()
{
    unsigned char b[4];
    ReadBytes(b, 4);
    std::uint32_t v = 0;
    // The lowest byte comes first in the data, so the value is built from the last byte down.
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | b[i];
    }
    return v;
}

std::int32_t CArchive::ReadInt32()
{
    return static_cast<std::int32_t>(ReadUInt32());
}

double CArchive::ReadDouble()
{
    unsigned char b[8];
    ReadBytes(b, 8);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | b[i];
    }
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

wxString CArchive::ReadString()
{
    NeedLoading();
    // One byte per character holds until the tag is met; such untagged strings are read as
    // Windows-1251.
    std::size_t charSize = 1;
    std::uint64_t length = ReadByte();
    if (length == 0xFF) {
        std::uint16_t w = ReadUInt16();
        bool decided = false;
        if (w == 0xFFFE) {
            // Unicode tag: the length starts over with one byte.
            charSize = 2;
            std::uint8_t b = ReadByte();
            if (b < 0xFF) {
                length = b;
                decided = true;
            } else {
                // A tagged length of 0xFF or more goes on in the wider forms, which the code below
                // shares with untagged strings.
                w = ReadUInt16();
            }
        }
        if (!decided) {
            if (w < 0xFFFF) {
                length = w;
            } else {
                std::uint32_t d = ReadUInt32();
                length = d;
                if (d == 0xFFFFFFFF) {
                    length = 0;
                    for (int i = 0; i < 8; ++i) {
                        length |= static_cast<std::uint64_t>(ReadByte()) << (8 * i);
                    }
                }
            }
        }
    }
    // Never allocate for a length the data cannot hold.
    if (length > BytesLeft() / charSize) {
        // The test divides the bytes left instead of multiplying the length, since a 64-bit length
        // times two could wrap round and pass.
        position = data.size();
        throw CArchiveException(CArchiveException::endOfFile);
    }
    const char* p = data.data() + position;
    position += static_cast<std::size_t>(length) * charSize;
    if (charSize == 1) {
        return TextFromWindows1251(std::string_view(p, static_cast<std::size_t>(length)));
    }
    std::vector<std::uint16_t> units(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Units are put together from unsigned bytes: a signed low byte such as 0x80 would spread
        // its sign over the high byte, and p need not be aligned for 16-bit reads.
        units[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(p[2 * i]) |
                                              (static_cast<unsigned char>(p[2 * i + 1]) << 8));
    }
    return TextFromUtf16Units(units.data(), units.size());
}

} // namespace varek
