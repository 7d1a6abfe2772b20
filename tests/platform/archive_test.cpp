// Tests of the archive's byte layout, string forms and reading past the end.
#include "platform/archive.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using varek::CArchive;
using varek::CArchiveException;

namespace {

std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values) {
        s.push_back(static_cast<char>(v));
    }
    return s;
}

wxString Repeat(wchar_t c, size_t n)
{
    return wxString(n, c);
}

// Writing through a sink must give the file exactly the bytes a collecting archive would
// hold, whatever the piece size, and never sit on much more than one piece.
TEST(ArchiveTest, ASinkGetsTheSameBytesInPieces)
{
    auto store = [](CArchive& ar) {
        ar << std::int16_t(-2) << std::uint32_t(0x01020304) << 2.25;
        ar << wxString::FromUTF8("Договор") << Repeat(L'x', 1500) << wxString(L"\U0001F600")
           << wxString() << std::uint8_t(7);
    };
    CArchive whole;
    store(whole);
    for (std::size_t pieceSize :
         {std::size_t(1), std::size_t(7), std::size_t(600), std::size_t(1) << 20}) {
        SCOPED_TRACE(pieceSize);
        std::vector<std::string> pieces;
        CArchive ar([&](std::string_view bytes) { pieces.emplace_back(bytes); }, pieceSize);
        store(ar);
        // Offsets in the written file count the bytes already handed over.
        EXPECT_EQ(ar.StoredSize(), whole.Bytes().size());
        ar.Flush();
        EXPECT_TRUE(ar.Bytes().empty());
        EXPECT_EQ(ar.StoredSize(), whole.Bytes().size());
        std::string joined;
        for (const std::string& piece : pieces) {
            EXPECT_FALSE(piece.empty());
            // A piece ends at the first write that filled it; a string goes in blocks of
            // at most 512 bytes of text.
            EXPECT_LT(piece.size(), pieceSize + 1500 * 2 + 16);
            joined += piece;
        }
        EXPECT_EQ(joined, whole.Bytes());
        EXPECT_EQ(pieces.size() > 1, pieceSize < whole.Bytes().size());
        ar.Flush(); // nothing left: no empty piece
        EXPECT_FALSE(pieces.back().empty());
    }
}

TEST(ArchiveTest, NumbersAreLittleEndian)
{
    CArchive ar;
    ar << std::int16_t(-2) << std::uint16_t(0x1234) << std::int32_t(-1) << std::uint32_t(0x01020304)
       << 1.5;
    EXPECT_EQ(ar.Bytes(), Bytes({0xFE, 0xFF, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03,
                                 0x02, 0x01, 0,    0,    0,    0,    0,    0,    0xF8, 0x3F}));
    CArchive in(ar.Bytes());
    EXPECT_EQ(in.ReadInt16(), -2);
    EXPECT_EQ(in.ReadUInt16(), 0x1234);
    EXPECT_EQ(in.ReadInt32(), -1);
    EXPECT_EQ(in.ReadUInt32(), 0x01020304u);
    EXPECT_EQ(in.ReadDouble(), 1.5);
    EXPECT_TRUE(in.AtEnd());
}

// The prefix of a stored string: tag, then the length in 1, 3 or 7 bytes.
TEST(ArchiveTest, StringLengthForms)
{
    struct Case {
        size_t length;
        std::string prefix;
    } cases[] = {
        {0, Bytes({0xFF, 0xFE, 0xFF, 0x00})},
        {254, Bytes({0xFF, 0xFE, 0xFF, 0xFE})},
        {255, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        wxString text = Repeat(L'ж', c.length);
        CArchive ar;
        ar << text;
        ASSERT_EQ(ar.Bytes().size(), c.prefix.size() + 2 * c.length);
        EXPECT_EQ(ar.Bytes().substr(0, c.prefix.size()), c.prefix);
        if (c.length > 0) {
            EXPECT_EQ(ar.Bytes().substr(c.prefix.size(), 2), Bytes({0x36, 0x04}));
        }
        CArchive in(ar.Bytes());
        EXPECT_EQ(in.ReadString(), text);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(ArchiveTest, ReadsEightBitStringsAsWindows1251)
{
    struct Case {
        std::string bytes;
        const wchar_t* expected;
    } cases[] = {
        {Bytes({0x00}), L""},
        {Bytes({0x05, 'A', 0xC0, 0xFF, 0xA8, 0xB9}), L"AАяЁ№"},
        {Bytes({0x03, 0x98, 0x88, 0x96}), L"\u0098€–"},
    };
    for (const Case& c : cases) {
        CArchive in(c.bytes);
        EXPECT_EQ(in.ReadString(), wxString(c.expected));
        EXPECT_TRUE(in.AtEnd());
    }
    // The long 8-bit form: 0xFF and a 16-bit length.
    std::string longForm = Bytes({0xFF, 0x00, 0x01}) + std::string(256, '\xE6');
    CArchive in(longForm);
    EXPECT_EQ(in.ReadString(), Repeat(L'ж', 256));
}

// Surrogates: a pair is one character, a lone one stays as it is; both write back unchanged.
TEST(ArchiveTest, Utf16RoundTripsByteForByte)
{
    std::string stored = Bytes({0xFF, 0xFE, 0xFF, 0x06, 0x3D, 0xD8, 0x00, 0xDE, // U+1F600
                                0x00, 0xDC,                                     // lone low
                                0x00, 0xD8, 0x41, 0x00,                         // lone high, A
                                0x00, 0xD8});                                   // lone at the end
    CArchive in(stored);
    wxString text = in.ReadString();
    ASSERT_EQ(text.length(), 5u);
    EXPECT_EQ(static_cast<wxUniChar>(text[0]).GetValue(), 0x1F600u);
    EXPECT_EQ(static_cast<wxUniChar>(text[1]).GetValue(), 0xDC00u);
    CArchive out;
    out << text;
    EXPECT_EQ(out.Bytes(), stored);
}

TEST(ArchiveTest, ReadingPastTheEndRaisesEndOfFile)
{
    std::string valid = Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42, 0x00});
    for (size_t n = 0; n < valid.size(); ++n) {
        CArchive in(valid.substr(0, n));
        try {
            in.ReadString();
            ADD_FAILURE() << "no error for " << n << " bytes";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    CArchive in(Bytes({1, 2, 3}));
    EXPECT_THROW(in.ReadInt32(), CArchiveException);
    CArchive in2(Bytes({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_THROW(in2.ReadDouble(), CArchiveException);
}

// A length far beyond the data must fail before anything is allocated for it.
TEST(ArchiveTest, HugeLengthsFailCleanly)
{
    for (const std::string& bytes :
         {Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 0x41, 0x00}),
          Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
          Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x'})}) {
        CArchive in(bytes);
        EXPECT_THROW(in.ReadString(), CArchiveException);
    }
}

TEST(ArchiveTest, WrongDirectionIsAnError)
{
    CArchive out;
    EXPECT_TRUE(out.IsStoring());
    EXPECT_THROW(out.ReadByte(), CArchiveException);
    CArchive in(std::string("x"));
    EXPECT_TRUE(in.IsLoading());
    EXPECT_THROW(in.WriteByte(1), CArchiveException);
}

} // namespace
