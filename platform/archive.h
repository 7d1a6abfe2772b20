// CArchive, the byte stream that stored objects are written to and read from (little-endian
// numbers, counted strings), and the exception a failed read or write throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <wx/string.h>

namespace varek {

// The error of a failed archive operation. Loading code lets it propagate to the caller that
// opened the file, which shows the message the user sees.
class CArchiveException : public std::exception {
public:
    enum Cause {
        genericException, // malformed data (for example nesting deeper than a reader allows)
        endOfFile,        // a read ran past the end of the data
        badIndex,         // a count or length that the data cannot hold
        badSchema,        // a version the reader does not know
    };
    explicit CArchiveException(Cause cause) : m_cause(cause) {}
    const char* what() const noexcept override;

    Cause m_cause;
};

// An MFC-compatible archive over bytes in memory: little-endian integers and IEEE doubles,
// strings in the MFC archive string form. A storing archive collects its bytes (take them
// with Bytes() and write them with WriteFileAtomically); a loading archive reads from a copy
// of the file's bytes and raises CArchiveException(endOfFile) when a read runs past the end.
//
// String form, as written: the byte 0xFF, the 16-bit tag 0xFFFE, the length in UTF-16 units
// (one byte when below 0xFF; else 0xFF and a 16-bit length when below 0xFFFE; else 0xFF,
// 0xFFFF and a 32-bit length), then the UTF-16LE units without terminator. A string without
// the tag is an 8-bit string with the same length rule, read as Windows-1251.
// Text is converted unit by unit: a surrogate pair becomes one character and a lone
// surrogate stays a character of its own, so every string read writes back byte for byte.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A storing archive, empty.
    CArchive();
    // A storing archive that hands its bytes to `sink` in order, in pieces of about
    // `pieceSize` bytes, instead of collecting them; Flush() hands over the rest. What the
    // sink raises propagates out of the write that filled the piece.
    CArchive(std::function<void(std::string_view bytes)> sink, std::size_t pieceSize);
    // A loading archive over a copy of `bytes`.
    explicit CArchive(std::string_view bytes);
    // A loading archive over `bytes` themselves: a file read whole is not held twice.
    explicit CArchive(std::string&& bytes);

    bool IsLoading() const { return loading; }
    bool IsStoring() const { return !loading; }

    // Storing. Calling these on a loading archive raises genericException.
    void WriteBytes(const void* data, std::size_t size);
    void WriteByte(std::uint8_t value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteDouble(double value);
    void WriteString(const wxString& text); // always the Unicode form
    // The bytes stored so far (with a sink: those not yet handed to it).
    const std::string& Bytes() const { return data; }
    // Hands the bytes not yet handed over to the sink; nothing without a sink.
    void Flush();
    // How many bytes were stored, those already handed to the sink included: the offset in
    // the written file of the next byte stored.
    std::uint64_t StoredSize() const { return handed + data.size(); }
    // Hands the stored bytes to the caller, leaving the archive empty.
    std::string TakeBytes() { return std::move(data); }

    // Loading. Calling these on a storing archive raises genericException.
    void ReadBytes(void* out, std::size_t size);
    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    double ReadDouble();
    wxString ReadString();
    // Bytes not yet read; a reader checks counts read from the file against it.
    std::size_t BytesLeft() const { return data.size() - position; }
    bool AtEnd() const { return position == data.size(); }

    // MFC-style shorthand: `ar << value` stores, `ar >> value` loads.
    CArchive& operator<<(std::uint8_t v)
    {
        WriteByte(v);
        return *this;
    }
    CArchive& operator<<(std::int16_t v)
    {
        WriteInt16(v);
        return *this;
    }
    CArchive& operator<<(std::uint16_t v)
    {
        WriteUInt16(v);
        return *this;
    }
    CArchive& operator<<(std::int32_t v)
    {
        WriteInt32(v);
        return *this;
    }
    CArchive& operator<<(std::uint32_t v)
    {
        WriteUInt32(v);
        return *this;
    }
    CArchive& operator<<(double v)
    {
        WriteDouble(v);
        return *this;
    }
    CArchive& operator<<(const wxString& v)
    {
        WriteString(v);
        return *this;
    }
    CArchive& operator>>(std::uint8_t& v)
    {
        v = ReadByte();
        return *this;
    }
    CArchive& operator>>(std::int16_t& v)
    {
        v = ReadInt16();
        return *this;
    }
    CArchive& operator>>(std::uint16_t& v)
    {
        v = ReadUInt16();
        return *this;
    }
    CArchive& operator>>(std::int32_t& v)
    {
        v = ReadInt32();
        return *this;
    }
    CArchive& operator>>(std::uint32_t& v)
    {
        v = ReadUInt32();
        return *this;
    }
    CArchive& operator>>(double& v)
    {
        v = ReadDouble();
        return *this;
    }
    CArchive& operator>>(wxString& v)
    {
        v = ReadString();
        return *this;
    }

private:
    void NeedLoading() const;
    void NeedStoring() const;
    void WriteLength(std::uint64_t length);

    void HandFullPiece()
    {
        if (sink && data.size() >= pieceSize) {
            Flush();
        }
    }

    bool loading;
    std::string data;
    std::size_t position = 0;
    std::function<void(std::string_view)> sink;
    std::size_t pieceSize = 0;
    std::uint64_t handed = 0; // bytes the sink has taken
};

// Text conversions used by the archive, exposed for other readers of the same encodings.
wxString TextFromUtf16Units(const std::uint16_t* units, std::size_t count);
std::u16string TextToUtf16Units(const wxString& text);
wxString TextFromWindows1251(std::string_view bytes);

} // namespace varek
